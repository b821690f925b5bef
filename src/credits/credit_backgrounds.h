// Random background pictures for the credit types of a design.
#pragma once

namespace velmora {

// When the design takes random pictures (RandomizeImages set, NeverIncludeImages not), and
// "\PicCreditsBG" holds more than 45 pictures named "background*.jpg" or "*.bmp" (names up
// to 50 characters, at most 10,000 of them taken), gives each credit type 1-35 a different
// one of them, in lower case, under a black dim at opacity 150. Otherwise, and on any file
// error, nothing more changes.
void ListCreditsBackgrounds();

}  // namespace velmora
