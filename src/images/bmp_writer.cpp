// 24-bit bitmap files: a 14-byte file header, a 40-byte information header and the rows from
// the bottom up, each padded to a multiple of four bytes, blue, green, red.
#include "images/bmp_writer.h"

#include <cstdint>

namespace velmora {

namespace {

void Put16(std::string& out, std::size_t at, std::uint32_t v) {
    out[at] = static_cast<char>(v & 255);
    out[at + 1] = static_cast<char>((v >> 8) & 255);
}

void Put32(std::string& out, std::size_t at, std::uint32_t v) {
    Put16(out, at, v & 0xFFFF);
    Put16(out, at + 2, v >> 16);
}

}  // namespace

std::string EncodeBmp24(const Picture& picture, int left, int top, int width, int height) {
    constexpr std::size_t kHeaders = 54;
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    const std::size_t imageBytes = rowBytes * static_cast<std::size_t>(height);
    std::string out(kHeaders + imageBytes, '\0');
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, static_cast<std::uint32_t>(out.size()));
    Put32(out, 10, kHeaders);
    Put32(out, 14, 40);
    Put32(out, 18, static_cast<std::uint32_t>(width));
    Put32(out, 22, static_cast<std::uint32_t>(height));
    Put16(out, 26, 1);   // planes
    Put16(out, 28, 24);  // bits per pixel
    Put32(out, 34, static_cast<std::uint32_t>(imageBytes));
    Put32(out, 38, 3780);  // 96 dots per inch
    Put32(out, 42, 3780);
    for (int y = 0; y < height; ++y) {
        std::size_t at = kHeaders + rowBytes * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x, at += 3) {
            const Colour c = picture.Empty() ? -1 : picture.Pixel(left + x, top + y);
            if (c < 0) continue;  // beyond the picture: black
            out[at] = static_cast<char>(BlueOf(c));
            out[at + 1] = static_cast<char>(GreenOf(c));
            out[at + 2] = static_cast<char>(RedOf(c));
        }
    }
    return out;
}

}  // namespace velmora
