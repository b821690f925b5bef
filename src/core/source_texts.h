// The story-source screens' code-to-text setters (target audiences, marketing focus, source
// settings, role source types, story details, the five-step rating words and a role's yes/no
// code) and the record range of a source kind's pool. Each setter assigns the
// text only for a code it knows (TargetAudienceText has a catch-all), like the setters of
// core/code_texts.h; the caller's code is never changed.
#pragma once

#include <string>

namespace velmora {

// 1 "Children", 2-8 the male age bands, 11 "Families", 12-18 the female bands; any other
// code "None".
void TargetAudienceText(int code, std::string& text);
// Codes 0-8: "General" to "Family Event".
void SourceFocusText(int code, std::string& text);
// 0 empty; 1-16 game texts; 17 "Cityscape".
void SourceSettingText(int code, std::string& text);
// 1-8 game texts 242-249.
void SourceTypeText(int code, std::string& text);
// 0 a blank and game text 224; 1-14 game texts.
void SourceDetailText(int code, std::string& text);
// 1-5 game texts 507-511 (a rating bracket).
void SourceCodeText(int code, std::string& text);
// Role table 13's code: 1 game text 268, 2 game text 267.
void YesNoCodeText(int code, std::string& text);

// The first and last GameSource.sdb record of market kind 1-13's pool block, from the game
// record; any other kind raises "Subscript out of range".
void GetSourceKindRange(int kind, int& first, int& last);

}  // namespace velmora
