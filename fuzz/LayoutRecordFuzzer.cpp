#include <cstddef>
#include <cstdint>
#include <string_view>

#include "layout/LayoutRecord.h"
#include "runtime/Exceptions.h"

// Whatever the bytes, the reader either returns entries or raises
// UnsupportedFormatException; anything else (a crash, a read past the end,
// another exception) is a fault.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    try {
        ReadLayoutRecord(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const UnsupportedFormatException&) {
    }
    return 0;
}
