#pragma once

#include <cstdint>

#include "graphics/Picture.h"

// The card picture of poem `poem` through its own accessor, or Nil for a
// number that is no poem's.
Ref<Picture> CardPictureOfPoem(int64_t poem);
