#include "runtime/Text.h"

#include <cstdio>

namespace {

bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}

std::string Str(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", value);
    return buffer;
}

int64_t Len(std::string_view text)
{
    int64_t count = 0;
    for (char byte : text) {
        if (!IsContinuationByte(byte))
            ++count;
    }
    return count;
}

std::string Left(std::string_view text, int64_t count)
{
    if (count <= 0)
        return {};
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        if (!IsContinuationByte(text[end]) && count-- == 0)
            break;
    }
    return std::string(text.substr(0, end));
}

std::string Chr(int64_t codePoint)
{
    std::string text;
    auto c = static_cast<uint32_t>(codePoint);
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
    return text;
}
