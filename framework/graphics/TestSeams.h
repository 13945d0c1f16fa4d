#pragma once

// The picture seams, for tests, the install probe and the benchmarks: the
// loader behind Picture._OpenFromApp, and the default loader's rules applied
// to another folder. A layer of its own, as the runtime's seams below it
// cannot name pictures.
#include <functional>
#include <string>

#include "runtime/Ref.h"

class Picture;

// Tests replace the loader to count loads, to fail or to raise; an empty
// loader puts the default back.
using PictureLoader = std::function<Ref<Picture>(const std::string& fileName)>;
void RuntimeSetPictureLoader(PictureLoader loader);

// LoadPictureFromResources's rules for another folder.
Ref<Picture> LoadPictureFromFolder(const std::string& folder, const std::string& fileName);
// The folder LoadPictureFromResources reads.
std::string RuntimeResourcesFolder();
