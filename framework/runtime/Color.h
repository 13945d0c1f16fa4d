#pragma once

#include <cstdint>

// A colour as the framework stores it: a 32-bit word with blue in the lowest
// byte, then green, red, and alpha in the highest byte (0 = opaque). Layout
// records hold the word little-endian, so its bytes read blue, green, red, alpha.
struct Color {
    uint32_t value = 0;

    constexpr uint8_t Blue() const { return value & 0xFF; }
    constexpr uint8_t Green() const { return (value >> 8) & 0xFF; }
    constexpr uint8_t Red() const { return (value >> 16) & 0xFF; }
    constexpr uint8_t Alpha() const { return (value >> 24) & 0xFF; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color RGB(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 0)
{
    return Color { uint32_t(blue) | uint32_t(green) << 8 | uint32_t(red) << 16 | uint32_t(alpha) << 24 };
}
