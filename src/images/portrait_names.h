// The picture file names made from people's names (talent portraits).
#pragma once

#include <string>

namespace velmora {

// Turns a person's name into a portrait file name, in place: the trimmed name in small
// letters, each run of blanks, dots, commas, slashes, backslashes and control characters made
// one "_", and no "_" at the end ("Ann M. Lee, Jr." becomes "ann_m_lee_jr").
void MakePortraitFileName(std::string& name);

}  // namespace velmora
