#pragma once

#include "runtime/Ref.h"
#include "services/FileType.h"

// The program's set of file types: one plain text type.
namespace FileTypes {

extern Ref<FileType> pText;

void _Initialize();

}
