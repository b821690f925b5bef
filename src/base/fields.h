// Record field types: alignment-1, little-endian storage with checked conversions,
// so record layouts are plain structs whose bytes are the file's bytes.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/runtime_error.h"

namespace velmora {

static_assert(std::endian::native == std::endian::little, "record files are little-endian");
static_assert(std::numeric_limits<float>::is_iec559, "Single must be an IEEE float");
static_assert(std::numeric_limits<double>::is_iec559, "double must be an IEEE double");

// Checked narrowing: a value that does not fit raises the overflow error; it never wraps.
template <typename To, typename From>
constexpr To CheckedNarrow(From v) {
    if constexpr (std::is_floating_point_v<From>) {
        if (!(v >= static_cast<From>(std::numeric_limits<To>::min()) &&
              v <= static_cast<From>(std::numeric_limits<To>::max())))
            RaiseError(ErrOverflow);
        return static_cast<To>(v);
    } else {
        if (!std::in_range<To>(v)) RaiseError(ErrOverflow);
        return static_cast<To>(v);
    }
}
inline std::uint8_t ToByte(long long v) { return CheckedNarrow<std::uint8_t>(v); }
inline std::int16_t ToInt16(long long v) { return CheckedNarrow<std::int16_t>(v); }
inline std::int32_t ToInt32(long long v) { return CheckedNarrow<std::int32_t>(v); }

// A little-endian integer field of type T stored as bytes (alignment 1).
template <typename T>
struct LeInt {
    static_assert(std::is_integral_v<T>);
    using value_type = T;
    unsigned char bytes[sizeof(T)]{};

    LeInt() = default;
    // Any integral value is taken through the checked conversion.
    template <typename I,
              typename = std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>>
    LeInt(I v) {  // NOLINT: fields take integer values implicitly
        set(CheckedNarrow<T>(v));
    }

    T get() const {
        T v;
        std::memcpy(&v, bytes, sizeof(T));
        return v;
    }
    void set(T v) { std::memcpy(bytes, &v, sizeof(T)); }
    operator T() const { return get(); }  // NOLINT

    // Any integral value is stored through the checked conversion.
    template <typename I,
              typename = std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>>
    LeInt& operator=(I v) {
        set(CheckedNarrow<T>(v));
        return *this;
    }
    template <typename I>
    LeInt& operator+=(I v) { return *this = static_cast<long long>(get()) + v; }
    template <typename I>
    LeInt& operator-=(I v) { return *this = static_cast<long long>(get()) - v; }
    template <typename I>
    LeInt& operator*=(I v) { return *this = static_cast<long long>(get()) * v; }
    LeInt& operator++() { return *this += 1; }
    LeInt& operator--() { return *this -= 1; }
};

using Int16 = LeInt<std::int16_t>;
using Int32 = LeInt<std::int32_t>;
static_assert(sizeof(Int16) == 2 && alignof(Int16) == 1);
static_assert(sizeof(Int32) == 4 && alignof(Int32) == 1);

// An unsigned byte field; stores through the checked conversion.
struct Byte {
    std::uint8_t value = 0;
    Byte() = default;
    template <typename I,
              typename = std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>>
    Byte(I v) : value(CheckedNarrow<std::uint8_t>(v)) {}  // NOLINT
    operator std::uint8_t() const { return value; }  // NOLINT
    template <typename I,
              typename = std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>>
    Byte& operator=(I v) {
        value = CheckedNarrow<std::uint8_t>(v);
        return *this;
    }
    template <typename I>
    Byte& operator+=(I v) { return *this = static_cast<long long>(value) + v; }
    template <typename I>
    Byte& operator-=(I v) { return *this = static_cast<long long>(value) - v; }
};
static_assert(sizeof(Byte) == 1);

// A single-precision real field stored as 4 bytes.
struct Single {
    unsigned char bytes[4]{};
    Single() = default;
    Single(float v) { set(v); }  // NOLINT
    float get() const {
        float v;
        std::memcpy(&v, bytes, 4);
        return v;
    }
    void set(float v) { std::memcpy(bytes, &v, 4); }
    operator float() const { return get(); }  // NOLINT
    // A value beyond the single-precision range raises the overflow error.
    Single& operator=(double v) {
        if (v > std::numeric_limits<float>::max() || v < -std::numeric_limits<float>::max())
            RaiseError(ErrOverflow);
        set(static_cast<float>(v));
        return *this;
    }
    Single& operator+=(double v) { return *this = static_cast<double>(get()) + v; }
    Single& operator-=(double v) { return *this = static_cast<double>(get()) - v; }
    Single& operator*=(double v) { return *this = static_cast<double>(get()) * v; }
};
static_assert(sizeof(Single) == 4 && alignof(Single) == 1);

// A 16-bit flag word: -1 true, 0 false (other values read as true).
struct Flag : LeInt<std::int16_t> {
    static constexpr std::int16_t True = -1;
    static constexpr std::int16_t False = 0;
    Flag() = default;
    Flag(bool b) { set(b ? True : False); }  // NOLINT
    Flag& operator=(bool b) {
        set(b ? True : False);
        return *this;
    }
    using LeInt<std::int16_t>::operator=;
    bool isSet() const { return get() != 0; }
};
static_assert(sizeof(Flag) == 2 && alignof(Flag) == 1);

// A fixed-width text of N Windows-1252 bytes, blank-padded when assigned.
template <std::size_t N>
struct FixedText {
    char chars[N]{};

    FixedText() = default;
    FixedText(std::string_view s) { assign(s); }  // NOLINT
    FixedText& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    // Stores the first N bytes of s, padding with blanks.
    void assign(std::string_view s) {
        const std::size_t n = std::min(N, s.size());
        // An empty view may carry no pointer at all, which memcpy must not be given.
        if (n > 0) std::memcpy(chars, s.data(), n);
        std::memset(chars + n, ' ', N - n);
    }
    static constexpr std::size_t size() { return N; }
    // All N bytes, as stored.
    std::string str() const { return std::string(chars, N); }
    // Leading and trailing blanks removed (only blanks: zero bytes stay).
    std::string trimmed() const {
        std::string_view v(chars, N);
        const auto first = v.find_first_not_of(' ');
        if (first == std::string_view::npos) return {};
        const auto last = v.find_last_not_of(' ');
        return std::string(v.substr(first, last - first + 1));
    }
    // Trailing blanks removed.
    std::string rtrimmed() const {
        std::string_view v(chars, N);
        const auto last = v.find_last_not_of(' ');
        return last == std::string_view::npos ? std::string() : std::string(v.substr(0, last + 1));
    }
    char& operator[](std::size_t i) { return chars[i]; }
    char operator[](std::size_t i) const { return chars[i]; }
    bool operator==(const FixedText& o) const { return std::memcmp(chars, o.chars, N) == 0; }
};

// An array numbered from Lo to Hi; an index outside raises "Subscript out of range".
template <typename T, int Lo, int Hi>
struct ArrayRange {
    static_assert(Hi >= Lo);
    static constexpr int kLow = Lo;
    static constexpr int kHigh = Hi;
    static constexpr int kCount = Hi - Lo + 1;
    T items[kCount]{};

    static void check(long long i) {
        if (i < Lo || i > Hi) RaiseError(ErrSubscriptOutOfRange);
    }
    T& operator[](long long i) {
        check(i);
        return items[i - Lo];
    }
    const T& operator[](long long i) const {
        check(i);
        return items[i - Lo];
    }
    T& operator()(long long i) { return (*this)[i]; }
    const T& operator()(long long i) const { return (*this)[i]; }
    static constexpr int low() { return Lo; }
    static constexpr int high() { return Hi; }
    static constexpr int count() { return kCount; }
    T* begin() { return items; }
    T* end() { return items + kCount; }
    const T* begin() const { return items; }
    const T* end() const { return items + kCount; }
};

// An array numbered from 1 to N.
template <typename T, int N>
using Array1 = ArrayRange<T, 1, N>;

// Views any record as its bytes (records are read and written as their bytes).
template <typename R>
unsigned char* RecordBytes(R& rec) {
    static_assert(std::is_trivially_copyable_v<R> && alignof(R) == 1,
                  "records are plain alignment-1 structs");
    return reinterpret_cast<unsigned char*>(&rec);
}
template <typename R>
const unsigned char* RecordBytes(const R& rec) {
    static_assert(std::is_trivially_copyable_v<R> && alignof(R) == 1,
                  "records are plain alignment-1 structs");
    return reinterpret_cast<const unsigned char*>(&rec);
}

}  // namespace velmora
