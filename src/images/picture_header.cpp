// Picture sizes from BMP and JPEG headers.
#include "images/picture_header.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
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

// A BMP is whole when the file reaches the end of its pixel rows (or, for a compressed one, of
// the image size its header gives).
bool BmpWhole(const std::string& b) {
    if (b.size() < 30) return false;
    const auto* h = reinterpret_cast<const unsigned char*>(b.data());
    const long long offset = static_cast<std::uint32_t>(Le32(h + 10));
    const std::int32_t info = Le32(h + 14);
    long long width = 0, height = 0, bits = 0, compression = 0, imageSize = 0;
    if (info == 12) {
        width = Le16(h + 18);
        height = Le16(h + 20);
        bits = Le16(h + 24);
    } else if (info >= 40 && b.size() >= 38) {
        width = Le32(h + 18);
        height = std::llabs(static_cast<long long>(Le32(h + 22)));
        bits = Le16(h + 28);
        compression = Le32(h + 30);
        imageSize = static_cast<std::uint32_t>(Le32(h + 34));
    } else {
        return false;
    }
    const bool plain = compression == 0 || compression == 3;  // rows as they are, or bit fields
    const long long rows = plain ? ((width * bits + 31) / 32) * 4 * height : imageSize;
    return static_cast<long long>(b.size()) >= offset + rows;
}

// A JPEG is whole when its image data runs to the end-of-image marker: the markers are walked
// to each scan, and each scan's data to the marker that ends it.
bool JpegWhole(const std::string& b) {
    const auto* d = reinterpret_cast<const unsigned char*>(b.data());
    const std::size_t n = b.size();
    std::size_t i = 2;
    while (i + 1 < n) {
        if (d[i] != 0xFF) return false;
        const unsigned char m = d[i + 1];
        i += 2;
        if (m == 0xFF) {  // fill byte
            --i;
            continue;
        }
        if (m == 0xD9) return true;
        if (m == 0xD8 || (m >= 0xD0 && m <= 0xD7) || m == 0x01) continue;
        if (i + 1 >= n) return false;
        const std::size_t length = (static_cast<std::size_t>(d[i]) << 8) | d[i + 1];
        if (length < 2 || i + length > n) return false;
        i += length;
        if (m != 0xDA) continue;
        // The scan's data: stuffed zeros and restart markers belong to it; any other marker
        // ends it.
        while (i + 1 < n &&
               !(d[i] == 0xFF && d[i + 1] != 0x00 && (d[i + 1] < 0xD0 || d[i + 1] > 0xD7)))
            ++i;
        if (i + 1 >= n) return false;
    }
    return false;
}

}  // namespace

bool PictureFileWhole(std::string_view gamePath) {
    std::ifstream in(ResolvePath(gamePath), std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return BmpWhole(bytes);
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8)
        return JpegWhole(bytes);
    return false;
}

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
