#include "graphics/BmpFile.h"

#include <cstdlib>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;

uint32_t Unsigned32(const QByteArray& bytes, int at)
{
    auto byte = [&](int i) { return uint32_t(uint8_t(bytes[at + i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

uint16_t Unsigned16(const QByteArray& bytes, int at)
{
    return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
}

// Header and pixel bytes an uncompressed bitmap needs, or 0 when the
// headers do not tell.
int64_t UncompressedSize(const QByteArray& head)
{
    if (head.size() < kFileHeaderSize + kInfoHeaderSize || Unsigned32(head, kFileHeaderSize) < kInfoHeaderSize)
        return 0;
    uint32_t compression = Unsigned32(head, 30);
    if (compression != kUncompressed && compression != kBitFields)
        return 0;
    int64_t width = int32_t(Unsigned32(head, 18));
    int64_t height = std::llabs(int32_t(Unsigned32(head, 22)));
    int64_t bitsPerPixel = Unsigned16(head, 28);
    int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return int64_t(Unsigned32(head, 10)) + rowBytes * height;
}

}

bool HasBmpSignature(const QByteArray& bytes)
{
    return bytes.startsWith("BM");
}

bool BmpHoldsWhatItDeclares(const QByteArray& file)
{
    if (file.size() < kFileHeaderSize || !HasBmpSignature(file))
        return true;
    int64_t fileSize = file.size();
    int64_t declaredFileSize = Unsigned32(file, 2);
    return fileSize >= declaredFileSize && fileSize >= UncompressedSize(file);
}
