#pragma once

#include <span>

#include "runtime/Runtime.h"

// The program's static initialisers, in the order the framework runs them.
std::span<const StaticInitializer> ProgramStaticInitializers();
