// Reading fields out of a record's bytes by file offset, for the offset-checked tables of
// the default-record tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace velmora::test {

// The width and kind of a field in a record file.
enum class Field { I16, I32, U8, Cash, Real, Text };

// One row of an offset-checked table: a field at an offset and what it must hold. Cash is
// whole dollars; Text is the trimmed text in a field of `width` blank-padded bytes.
struct FieldCheck {
    int offset;
    Field kind;
    double value = 0;
    std::string text{};
    int width = 0;
};

inline FieldCheck I16(int offset, int v) {
    return {offset, Field::I16, double(v)};
}
inline FieldCheck I32(int offset, long v) {
    return {offset, Field::I32, double(v)};
}
inline FieldCheck U8(int offset, int v) {
    return {offset, Field::U8, double(v)};
}
inline FieldCheck Cash(int offset, double dollars) {
    return {offset, Field::Cash, dollars};
}
inline FieldCheck Real(int offset, double v) {
    return {offset, Field::Real, v};
}
inline FieldCheck Text(int offset, int width, std::string s) {
    return {offset, Field::Text, 0, std::move(s), width};
}
inline int Rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

template <typename T>
T ReadAt(const std::string& bytes, std::size_t offset) {
    T v;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

// Checks every row against the record that starts at `base` in bytes.
inline void ExpectFields(const std::string& bytes, std::size_t base,
                         const std::vector<FieldCheck>& rows, const std::string& what) {
    static constexpr int kWidth[] = {2, 4, 1, 8, 4, 0};
    for (const FieldCheck& r : rows) {
        SCOPED_TRACE(what + " offset " + std::to_string(r.offset));
        const std::size_t at = base + static_cast<std::size_t>(r.offset);
        const int width = r.kind == Field::Text ? r.width : kWidth[static_cast<int>(r.kind)];
        ASSERT_LE(at + static_cast<std::size_t>(width), bytes.size());
        switch (r.kind) {
            case Field::I16:
                EXPECT_EQ(ReadAt<std::int16_t>(bytes, at), r.value);
                break;
            case Field::I32:
                EXPECT_EQ(ReadAt<std::int32_t>(bytes, at), r.value);
                break;
            case Field::U8:
                EXPECT_EQ(ReadAt<std::uint8_t>(bytes, at), r.value);
                break;
            case Field::Cash:
                EXPECT_EQ(ReadAt<std::int64_t>(bytes, at),
                          static_cast<std::int64_t>(r.value * 10000));
                break;
            case Field::Real:
                EXPECT_FLOAT_EQ(ReadAt<float>(bytes, at), float(r.value));
                break;
            case Field::Text: {
                std::string expected = r.text;
                expected.resize(r.width, ' ');
                EXPECT_EQ(bytes.substr(at, r.width), expected);
                break;
            }
        }
    }
}

// True when every byte of [from, to] is the given value.
inline bool AllBytesAre(const std::string& bytes, std::size_t from, std::size_t to, char v) {
    for (std::size_t i = from; i <= to; ++i)
        if (bytes[i] != v) return false;
    return true;
}

}  // namespace velmora::test
