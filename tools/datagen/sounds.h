// The sounds of the image: synthesised wav files, mp3 files encoded from them, MIDI music.
#pragma once

#include <filesystem>
#include <string>

namespace velmora::datagen {

// Writes the ceremony sounds, jingles, studio fanfares and film themes; encodes the mp3
// names with the given lame encoder.
void MakeSounds(const std::filesystem::path& out, const std::string& lame);

}  // namespace velmora::datagen
