// A mono 16-bit PCM wave file of silence, for the tests that play sounds.
#pragma once

#include <cstdint>
#include <string>

namespace velmora::test {

// The bytes of a wav at 8,000 samples a second lasting ms milliseconds.
inline std::string SilentWav(int ms) {
    const int rate = 8000;
    const int dataBytes = rate * ms / 1000 * 2;
    std::string w = "RIFF";
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) w += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](std::uint16_t v) {
        w += static_cast<char>(v & 0xFF);
        w += static_cast<char>(v >> 8);
    };
    u32(36 + dataBytes);
    w += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    w += "data";
    u32(dataBytes);
    w.append(static_cast<std::size_t>(dataBytes), '\0');
    return w;
}

}  // namespace velmora::test
