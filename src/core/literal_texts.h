// Converters whose results are mostly fixed texts, composed lines, money amounts or names:
// project status lines, role types, eras, territories, refusal reasons, shooting locations,
// production factors, perks, screen counts, the money choices of pop-up lists and the
// player's full name. They keep the setter and value shapes of code_texts.h.
#pragma once

#include <cstdint>
#include <string>

#include "base/money.h"

namespace velmora {

// The life-cycle line of a project with the given status code. Dates and flags come from
// ProjectCopy when UserChoice is -100, from CurProject otherwise; status 20 (writing) sets
// UserChoice to 0 once its line is built. An unknown status gives the empty line.
void ProjectStatusText(int status, std::string& text);
// Every code gives a text: 1-8 the role types, any other code "None".
void RoleTypeText(int code, std::string& text);
// The reason of the lowest refusal bit that is set; empty for 0. The byte is not changed.
std::string RefusalReasonText(std::uint8_t bits);
std::string CastRestrictionText(int code);
std::string DifficultyText(int code);
std::string TutorialTopicText(int topic);
void TerritoryText(int territory, std::string& text);
void VoiceOverGenreText(int code, std::string& text);
void StoryEraText(int era, std::string& text);
// The line of a shooting location, with its cost factor when CurProject is shot on
// location. For locations 1-50 the factor becomes the location's factor of CurGame. A
// computer-run current studio always shows "Various".
void ShootLocationText(int location, float& factor, std::string& text);
// The production factor of code 1-24 (any other code counts as 14), its word and its line.
void CodeText823(int code, float& factor, std::string& word, std::string& line);
// Release screens: code 0 and 1 give 0 screens; codes 2-50 give 250 per code; a code above 1
// gives the line "n Screens" (above 50 from the caller's screens); a negative code does
// nothing.
void ScreenCountText(int code, std::string& text, int& screens);
// The text of a contract perk of kind 1-13 at level 0-10 and its cost from CurGame's perk
// costs (kinds 1 and 2 cost nothing). A kind or level outside the table costs 0 and leaves
// the text as it was.
void PerkText(int kind, int level, std::string& text, Money& cost);
// The cost PerkText gives, without its text.
Money PerkCost(int kind, int level);
// Code x 100,000,000 for codes 0-8, 900,000,000 for any other code.
Money HundredMillionsAmount(int code);
// (code + 1) x 1,000,000 for codes 0-30, -1 for any other code.
Money MillionsAmount(int code);
// Code 0 text 224; codes 1-14 the counts 10 to 2,000.
void CountStepText(int code, std::string& text);
// The current player's first, middle and last names joined by blanks; empty while there is
// no current player.
std::string GetPlayerFullName();

}  // namespace velmora
