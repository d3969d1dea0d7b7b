// Damaged cursor files: the header reader must never read outside the bytes, and what it accepts
// must lie inside the picture it describes.
#include "shell/model/CursorFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto hotspot = shell::ReadCursorHotspot(bytes);
    if (hotspot) {
        const int width = data[6] == 0 ? 256 : data[6];
        const int height = data[7] == 0 ? 256 : data[7];
        if (hotspot->x < 0 || hotspot->x >= width || hotspot->y < 0 || hotspot->y >= height)
            std::abort();
    }
    return 0;
}
