// UTF-8 to Windows-1252, with the 27 printable characters of 0x80-0x9F mapped by table.
#include "text_codec.h"

#include <cstdint>
#include <cstdio>

namespace velmora::datagen {
namespace {

// Unicode code points of the bytes 0x80-0x9F; 0 where the code page leaves the byte unused.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Decodes one UTF-8 character at pos; false on a malformed sequence.
bool NextCodePoint(std::string_view text, std::size_t& pos, char32_t& out) {
    // char may be signed, so bytes from 0x80 up would turn negative and spoil the comparisons and
    // shifts below.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The caller must make sure that pos is inside the text.
    unsigned char first = byte(pos);
    int extra = 0;
    if (first < 0x80) {
        out = first;
    } else if ((first & 0xE0) == 0xC0) {
        out = first & 0x1F;
        extra = 1;
    } else if ((first & 0xF0) == 0xE0) {
        out = first & 0x0F;
        extra = 2;
    } else if ((first & 0xF8) == 0xF0) {
        out = first & 0x07;
        extra = 3;
    } else {
        return false;
    }
    if (out == 0 && extra > 0 && first == 0xC0) return false;
    // Each continuation byte adds 6 bits. For E2 82 AC the value goes from 0x02 to 0x82 to 0x20AC,
    // the euro sign. A text that ends too early fails like a wrong byte.
    for (int i = 1; i <= extra; ++i) {
        if (pos + i >= text.size() || (byte(pos + i) & 0xC0) != 0x80) return false;
        out = (out << 6) | (byte(pos + i) & 0x3F);
    }
    // pos moves only on success; after a failure it still points at the first byte of the
    // sequence.
    pos += extra + 1;
    return true;
}

// The Windows-1252 byte of a code point, or -1.
int ByteOf(char32_t cp) {
    // These ranges have the same value in both encodings. Code points 0x80 to 0x9F fall through to
    // the table, which does not list them, and so give -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == cp) return 0x80 + i;
    }
    return -1;
}

}  // namespace

std::optional<std::string> ToCp1252(std::string_view utf8) {
    std::string out;
    // Each character takes at least one byte in UTF-8, so the result is never longer than the
    // input.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        if (!NextCodePoint(utf8, pos, cp)) return std::nullopt;
        int b = ByteOf(cp);
        if (b < 0) return std::nullopt;
        out.push_back(static_cast<char>(b));
    }
    return out;
}

// Repeats the scan of ToCp1252 to name what stopped it: a malformed sequence by its first byte, an
// unmappable character by its code point. The result is empty if the whole text converts.
std::string FirstBadCharacter(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t start = pos;
        char32_t cp = 0;
        if (!NextCodePoint(utf8, pos, cp)) {
            char buf[48];
            std::snprintf(buf, sizeof buf, "invalid UTF-8 byte 0x%02X",
                          static_cast<unsigned char>(utf8[start]));
            return buf;
        }
        if (ByteOf(cp) < 0) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
            return buf;
        }
    }
    return {};
}

}  // namespace velmora::datagen

namespace velmora::datagen {

std::string FromCp1252(std::string_view bytes) {
    std::string out;
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        char32_t cp = b;
        // Bytes the code page leaves unused become "?", so every input byte yields a character.
        if (b >= 0x80 && b < 0xA0)
            cp = kHighControls[b - 0x80] != 0 ? kHighControls[b - 0x80] : U'?';
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // Two bytes, for example 0xE9 becomes C3 A9.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            // Three bytes are enough, as no table entry is above 0xFFFF.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace velmora::datagen
