// Picture sizes from BMP and JPEG headers.
#include "images/picture_header.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/paths.h"

namespace velmora {

namespace {

int Le16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}

std::int32_t Le32(const unsigned char* p) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

bool BmpSize(std::ifstream& in, int& width, int& height) {
    unsigned char h[26] = {};
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    const std::int32_t info = Le32(h + 14);
    if (info == 12) {  // the old core header: 16-bit sizes
        width = Le16(h + 18);
        height = Le16(h + 20);
    } else if (info >= 40) {
        const std::int32_t w = Le32(h + 18);
        const std::int32_t hh = Le32(h + 22);
        if (w <= 0 || hh == 0 || hh == INT32_MIN) return false;
        width = w;
        height = std::abs(hh);  // a negative height is a top-down bitmap
    } else {
        return false;
    }
    return width > 0 && height > 0;
}

// Walks the JPEG markers to the first frame header (SOF0-SOF15 but DHT, JPG and DAC).
bool JpegSize(std::ifstream& in, int& width, int& height) {
    in.seekg(2);
    for (int guard = 0; guard < 10000; ++guard) {
        int c = in.get();
        if (c == EOF) return false;
        if (c != 0xFF) return false;
        do {
            c = in.get();
        } while (c == 0xFF);
        if (c == EOF) return false;
        if (c == 0xD8 || (c >= 0xD0 && c <= 0xD7) || c == 0x01) continue;  // no length
        if (c == 0xD9 || c == 0xDA) return false;  // the image data before any frame header
        unsigned char len[2];
        if (!in.read(reinterpret_cast<char*>(len), 2)) return false;
        const int length = (len[0] << 8) | len[1];
        if (length < 2) return false;
        if (c >= 0xC0 && c <= 0xCF && c != 0xC4 && c != 0xC8 && c != 0xCC) {
            unsigned char f[5];
            if (!in.read(reinterpret_cast<char*>(f), 5)) return false;
            height = (f[1] << 8) | f[2];
            width = (f[3] << 8) | f[4];
            return width > 0 && height > 0;
        }
        in.seekg(length - 2, std::ios::cur);
        if (!in) return false;
    }
    return false;
}

}  // namespace

bool ReadPictureFileSize(std::string_view gamePath, int& width, int& height) {
    width = height = 0;
    std::ifstream in(ResolvePath(gamePath), std::ios::binary);
    if (!in) return false;
    unsigned char magic[2] = {};
    if (!in.read(reinterpret_cast<char*>(magic), 2)) return false;
    if (magic[0] == 'B' && magic[1] == 'M') return BmpSize(in, width, height);
    if (magic[0] == 0xFF && magic[1] == 0xD8) return JpegSize(in, width, height);
    return false;
}

}  // namespace velmora
