/*
 * Builds a Windows cursor file with one 32-bit picture, and reads the hotspot back out of such
 * files. Writing appends little-endian fields to a string in file order, so the order of the Put
 * calls is the file layout. Reading checks each size before it touches the bytes behind it,
 * because the U helpers do no bounds checks.
 */
#include "shell/model/CursorFile.h"

namespace shell {

namespace {

constexpr std::size_t DirSize = 6;
constexpr std::size_t EntrySize = 16;
constexpr std::size_t InfoHeaderSize = 40;

void PutU8(std::string& out, unsigned v)
{
    out.push_back(static_cast<char>(v & 0xFF));
}
// Low byte first: 0x1234 is stored as 34 12. PutU8 masks its argument, so the higher bits may be
// passed along.
void PutU16(std::string& out, unsigned v)
{
    PutU8(out, v);
    PutU8(out, v >> 8);
}
void PutU32(std::string& out, std::uint32_t v)
{
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

unsigned U8(std::string_view b, std::size_t at)
{
    // Going through unsigned char keeps bytes from 0x80 up from turning negative where char is
    // signed.
    return static_cast<unsigned char>(b[at]);
}
unsigned U16(std::string_view b, std::size_t at)
{
    return U8(b, at) | U8(b, at + 1) << 8;
}
std::uint32_t U32(std::string_view b, std::size_t at)
{
    return U16(b, at) | static_cast<std::uint32_t>(U16(b, at + 2)) << 16;
}

} // namespace

// Returns an empty string for a side outside 1 to 256, a pixel count that does not match, or a
// hotspot outside the picture.
std::string WriteCursorFile(const CursorImage& image)
{
    const int w = image.width;
    const int h = image.height;
    if (w < 1 || w > 256 || h < 1 || h > 256 ||
        image.argb.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) ||
        image.hotspot.x < 0 || image.hotspot.x >= w || image.hotspot.y < 0 || image.hotspot.y >= h)
        return {};

    // Mask rows hold one bit per pixel, padded to a multiple of 4 bytes: 32 pixels take 4 bytes,
    // 33 take 8.
    const std::size_t maskStride = (static_cast<std::size_t>(w) + 31) / 32 * 4;
    const std::size_t pixelBytes = static_cast<std::size_t>(w) * h * 4;
    // A 32 by 32 picture gives 40 + 4096 + 128 = 4264 bytes.
    const std::size_t imageBytes = InfoHeaderSize + pixelBytes + maskStride * h;

    std::string out;
    out.reserve(DirSize + EntrySize + imageBytes);
    PutU16(out, 0); // reserved
    PutU16(out, 2); // cursor
    PutU16(out, 1); // one picture
    // One byte cannot hold 256, so the format writes it as 0; ReadCursorHotspot() turns it back.
    PutU8(out, w == 256 ? 0 : w);
    PutU8(out, h == 256 ? 0 : h);
    PutU8(out, 0); // no palette
    PutU8(out, 0);
    PutU16(out, image.hotspot.x);
    PutU16(out, image.hotspot.y);
    PutU32(out, static_cast<std::uint32_t>(imageBytes));
    PutU32(out, DirSize + EntrySize);

    // The bitmap header counts the colour picture and the mask together, hence twice the height.
    PutU32(out, InfoHeaderSize);
    PutU32(out, w);
    PutU32(out, 2 * h);
    PutU16(out, 1);  // planes
    PutU16(out, 32); // bits per pixel
    PutU32(out, 0);  // uncompressed
    PutU32(out, static_cast<std::uint32_t>(pixelBytes + maskStride * h));
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);

    // Both parts are stored bottom row first.
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = image.argb[static_cast<std::size_t>(y) * w + x];
            PutU8(out, p);       // blue
            PutU8(out, p >> 8);  // green
            PutU8(out, p >> 16); // red
            PutU8(out, p >> 24); // alpha
        }
    for (int y = h - 1; y >= 0; --y) {
        // A set bit marks a fully transparent pixel, with the leftmost pixel in the highest bit: x
        // = 10 sets 0x20 in byte 1. Padding bits stay 0.
        std::string row(maskStride, '\0');
        for (int x = 0; x < w; ++x)
            if ((image.argb[static_cast<std::size_t>(y) * w + x] >> 24) == 0)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out += row;
    }
    return out;
}

// Reports the hotspot of the first picture only, and nothing when the directory or that picture's
// start is malformed.
std::optional<CursorHotspot> ReadCursorHotspot(std::string_view bytes)
{
    if (bytes.size() < DirSize || U16(bytes, 0) != 0 || U16(bytes, 2) != 2)
        return std::nullopt;
    const std::size_t count = U16(bytes, 4);
    // The whole directory must be present, even though one entry is used.
    if (count < 1 || bytes.size() < DirSize + EntrySize * count)
        return std::nullopt;

    const std::size_t e = DirSize;
    const int width = U8(bytes, e) == 0 ? 256 : static_cast<int>(U8(bytes, e));
    const int height = U8(bytes, e + 1) == 0 ? 256 : static_cast<int>(U8(bytes, e + 1));
    const CursorHotspot hotspot{static_cast<int>(U16(bytes, e + 4)), static_cast<int>(U16(bytes, e + 6))};
    const std::uint64_t size = U32(bytes, e + 8);
    const std::uint64_t offset = U32(bytes, e + 12);
    // Both values are 64 bits wide, so their sum cannot wrap around and slip past the size check.
    if (size < 8 || offset < DirSize + EntrySize * count || offset + size > bytes.size())
        return std::nullopt;
    // The hotspot fields are read as unsigned, so only the upper bounds need testing.
    if (hotspot.x >= width || hotspot.y >= height)
        return std::nullopt;
    // The picture is a PNG or a bitmap with one of the Windows header sizes (40 to 124 bytes).
    const std::string_view picture = bytes.substr(offset, size);
    // Has to come before the bitmap checks, since a PNG does not begin with a header size.
    if (picture.substr(0, 4) == "\x89PNG")
        return hotspot;
    // Makes sure the four bytes of the header size exist before they are read.
    if (size < InfoHeaderSize)
        return std::nullopt;
    const std::uint32_t headerSize = U32(picture, 0);
    if (headerSize < InfoHeaderSize || headerSize > 124 || headerSize > size)
        return std::nullopt;
    return hotspot;
}

} // namespace shell
