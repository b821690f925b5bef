/*
 * Turns the numeric codes of a story source into the words its screens show. Some texts are fixed
 * English strings; the others come from the game dictionary, where the text number is mostly the
 * code plus an offset. The result goes into the caller's string, and apart from TargetAudienceText
 * a setter leaves that string as it was for a code it does not know, so a caller that reuses one
 * string keeps the previous text. GetSourceKindRange stands apart: it copies a kind's first and
 * last pool record from CurGame.
 */
#include "core/source_texts.h"

#include <array>

#include "core/dictionary.h"
#include "core/game_records.h"

namespace velmora {
namespace {

// Indexed by band - 1. The sixth slot only holds the place of band 6, which AudienceBand answers
// before the lookup, so that band 7 still finds "Over Age 50".
constexpr std::array<const char*, 7> kAudienceBands = {
    "Age 5 to 12", "Age 12 to 17", "Age 18 to 35", "Age 36 to 50", "Age 18 to 49", "",
    "Over Age 50",
};

// The band must be 1-7, as the index is not checked here.
std::string AudienceBand(const char* sex, const char* all, int band) {
    if (band == 6) return all;
    return std::string(sex) + ", " + kAudienceBands[static_cast<std::size_t>(band - 1)];
}

}  // namespace

// Male codes drop by 1 and female codes by 11 to reach the same bands: 4 is band 3, "Male, Age 18
// to 35", and 17 is band 6, "All Females".
void TargetAudienceText(int code, std::string& text) {
    if (code == 1)
        text = "Children";
    else if (code >= 2 && code <= 8)
        text = AudienceBand("Male", "All Males", code - 1);
    else if (code == 11)
        text = "Families";
    else if (code >= 12 && code <= 18)
        text = AudienceBand("Female", "All Females", code - 11);
    else
        text = "None";
}

void SourceFocusText(int code, std::string& text) {
    static constexpr std::array<const char*, 9> kFocus = {
        "General",   "The Movie Star",      "The Plot",     "The Director", "The Cast",
        "The Event", "The Special Effects", "A Date Movie", "Family Event",
    };
    if (code >= 0 && code <= 8) text = kFocus[static_cast<std::size_t>(code)];
}

// The offset grows by one at codes 8 and 13 because the dictionary numbers have gaps: 7 gives text
// 108, 8 gives 110, 12 gives 114 and 13 gives 116.
void SourceSettingText(int code, std::string& text) {
    if (code == 0)
        text.clear();
    else if (code >= 1 && code <= 7)
        text = GetDictText(101 + code);
    else if (code >= 8 && code <= 12)
        text = GetDictText(102 + code);
    else if (code >= 13 && code <= 16)
        text = GetDictText(103 + code);
    else if (code == 17)
        text = "Cityscape";
}

void SourceTypeText(int code, std::string& text) {
    if (code >= 1 && code <= 8) text = GetDictText(241 + code);
}

void SourceDetailText(int code, std::string& text) {
    switch (code) {
        case 0:
            text = " " + GetDictText(224);
            return;
        case 10:
            text = GetDictText(303);
            return;
        case 11:
            text = GetDictText(301);
            return;
        case 12:
            text = GetDictText(302);
            return;
        case 13:
            text = GetDictText(373);
            return;
        case 14:
            text = GetDictText(581);
            return;
        default:
            // Codes 1-9 run straight through texts 292-300; 10-14 have cases of their own because
            // their numbers do not follow on in order.
            if (code >= 1 && code <= 9) text = GetDictText(291 + code);
    }
}

void SourceCodeText(int code, std::string& text) {
    if (code >= 1 && code <= 5) text = GetDictText(506 + code);
}

void YesNoCodeText(int code, std::string& text) {
    if (code == 1)
        text = GetDictText(268);
    else if (code == 2)
        text = GetDictText(267);
}

void GetSourceKindRange(int kind, int& first, int& last) {
    first = CurGame.SourcePoolFirst[kind];
    last = CurGame.SourcePoolLast[kind];
}

}  // namespace velmora
