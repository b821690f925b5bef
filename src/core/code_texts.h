// Code-to-text converters: the display words of the small codes records keep (genres,
// months, story types, role kinds, ...), mostly numbered texts of the two dictionaries.
//
// Two call shapes. A setter takes the code and the caller's text and assigns the text only
// for a code it knows; for any other code the text stays exactly as the caller had it, so a
// caller that reuses one variable clears it first. A value converter returns the text: the
// empty text for a code it does not know, unless it names a catch-all. Codes are 16-bit
// values widened to int; no converter changes a caller's code, keeps state or shows a message.
#pragma once

#include <string>

#include "core/game_records.h"

namespace velmora {

// Setters.
void RoleTraitText(int code, std::string& text);
void SourceKindText(int code, std::string& text);  // kind of a story source
void AltRoleTypeText(int code, std::string& text);
// Game text 268 when the value is 0, text 267 otherwise.
void YesNoVarText(const TaggedLong& value, std::string& text);
void YesNoVarText(long long value, std::string& text);
void SubGenreText(int code, std::string& text);
void MonthText(int code, std::string& text);  // months 1-12
void CodeText663(int code, std::string& text);
// Every code gives a text: codes outside 1-61 give game text 1384.
void MusicStyleText(int code, std::string& text);
void CalendarMonthText(int code, std::string& text);  // the release calendar's months
void CodeText666(int code, std::string& text);
void CodeText834(int code, std::string& text);
void RoleKindText(int code, std::string& text);
void CodeText60(int code, std::string& text);
void CodeText16(int code, std::string& text);  // production kind
void StoryTypeText(int code, std::string& text);
void AircraftKindText(int code, std::string& text);
void ShipKindText(int code, std::string& text);
void CodeText445(int code, std::string& text);
void CodeText855(int code, std::string& text);  // the code clamped into 0-3
void CodeText224(int code, std::string& text);  // a code outside 0-4 taken as 0
void CodeText841(int code, std::string& text);
// Text 888 for 1; for any other code the code, a blank and text 889; trimmed.
void CodeText888(int code, std::string& text);
void CodeText859(int code, std::string& text);
void CodeText30(int code, std::string& text);
// Story setting: 99 is the record's own setting text (the source record's on the two
// source-editor screens, the current project's elsewhere); 1-21 game texts; every other code
// player text code + 69.
void StorySettingText(int code, std::string& text);
void CodeText711(int code, std::string& text);
void CodeText651(int code, std::string& text);  // other codes: text 657
void CodeText87(int code, std::string& text);
void CodeText658(int code, std::string& text);
void CodeText92(int code, std::string& text);
void GenderText(int code, std::string& text);  // 2 text 252, any other code text 251
void GenreText(int code, std::string& text);
void CodeText749(int code, std::string& text);
void CodeText153(int code, std::string& text);
void CodeText265(int code, std::string& text);

// Value converters.
std::string WritingToDoText(int code);
std::string TalentStandingText(int code);  // other codes: text 650
std::string CodeText727(int code);
std::string CodeText661(int code);
std::string CodeText672(int code);
std::string DealTermsText(int code);
std::string CodeText75(int code);  // film rating: "None" for 0, player text 75 + code
// The genre line of CurProject: the genre's text and, for a sub-genre above 0 other than 9,
// a blank and the sub-genre's text; empty for genre 0.
std::string FilmGenreText();

}  // namespace velmora
