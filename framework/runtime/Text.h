#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

// Texts are UTF-8; lengths and cuts count characters, not bytes.

template <std::integral Integer>
std::string Str(Integer value)
{
    return std::to_string(value);
}
// The framework's default number text: up to seven significant digits.
std::string Str(double value);

int64_t Len(std::string_view text);
// The first count characters; the whole text when count reaches its length,
// "" for a count of 0 or less.
std::string Left(std::string_view text, int64_t count);
// The one-character text of a code point.
std::string Chr(int64_t codePoint);
