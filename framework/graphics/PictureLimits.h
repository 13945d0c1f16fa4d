#pragma once

// What the picture loader accepts. The cards are 140 x 320 BMPs of about
// 134 KB; the bounds leave room for art several times that size, yet a file
// at the bound reads and decodes in a few milliseconds and a few megabytes,
// so a wrong file in the resources cannot stall a deal or fill memory.
#include <cstdint>

inline constexpr int64_t kPictureMaxFileBytes = 1 << 20;
inline constexpr int kPictureMaxSide = 1024;
// Qt counts its limit in whole megabytes: the largest picture in 32-bit pixels.
inline constexpr int kPictureAllocationLimitMegabytes
    = int(int64_t(kPictureMaxSide) * kPictureMaxSide * 4 / (1 << 20));
