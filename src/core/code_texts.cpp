// Code-to-text converters: each is a table from code to dictionary number, with a few fixed
// texts, composed texts and normalised codes.
#include "core/code_texts.h"

#include <algorithm>

#include "base/text_utils.h"
#include "core/code_table.h"
#include "core/dictionary.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/source_files.h"

namespace velmora {
namespace {

using namespace code_runs;

// Turns the game's numeric codes into display text through constant tables of code runs, most of
// them pointing at numbered game or player texts. Functions that take a text reference mostly go
// through SetFromTable, so an unlisted code leaves the caller's text alone; the exceptions
// substitute a default text or bring the code into range first. Functions that return a string
// give an empty or default text instead. StorySettingText and FilmGenreText also read the current
// screen, source or project, so their results depend on that shared state as well as on any code
// passed in.
constexpr CodeRun kRoleTraits[] = {
    G(1, 258), G(2, 256), G(3, 254), Lit(4, "Sexy"), G(5, 11, 281), G(12, 15, 814), G(16, 19, 288),
};

// Code 0 is listed in order to clear the caller's text. That differs from a gap such as 14-19,
// where the caller's text stays as it was.
constexpr CodeRun kSourceKindTexts[] = {
    NoText(0),  G(1, 45),   G(2, 48),   G(3, 54),  G(4, 50),  G(5, 53),
    G(6, 569),  G(7, 46),   G(8, 55),   G(9, 49),  G(10, 47), G(11, 51),
    G(12, 848), G(13, 849), G(20, 684), G(30, 43), G(40, 44),
};

constexpr CodeRun kAltRoleTypes[] = {G(1, 6, 308), G(7, 870), Lit(8, "Murderous")};

// A run counts up from its first text: code 27 lies in G(25, 28, 180) and gives text 182. Codes 0
// and 9 both lead to text 224, 9 with a blank in front, and FilmGenreText leaves both out.
constexpr CodeRun kSubGenres[] = {
    G(0, 224),  G(1, 171),      G(2, 176),      G(3, 186),  G(4, 197),      G(5, 7, 225),
    G(8, 165),  BlankG(9, 224), G(10, 398),     G(11, 192), G(12, 177),     G(13, 854),
    G(14, 853), G(15, 208),     G(16, 17, 166), G(18, 170), G(19, 21, 172), G(22, 223),
    G(23, 175), G(24, 178),     G(25, 28, 180), G(29, 185), G(30, 31, 188), G(32, 34, 193),
    G(35, 198), G(36, 201),     G(37, 204),     G(38, 206), G(39, 212),     G(40, 218),
    G(41, 744), G(42, 401),     G(43, 745),     G(44, 748),
};

constexpr CodeRun kMonths[] = {G(1, 12, 332)};
constexpr CodeRun kCode663[] = {G(1, 86), G(2, 663), G(3, 664)};
// Code k gives text 1324 + k, but for the two codes listed first.
constexpr CodeRun kMusicStyles[] = {Lit(6, "Orchestral"), G(50, 1386), G(1, 61, 1325)};
// Used for codes outside 1-61. In the table above, the rows for 6 and 50 must stay ahead of the
// 1-61 run, or those codes would show texts 1330 and 1374.
constexpr int kOtherMusicStyle = 1384;
// A separate set of texts from kMonths: code 3 gives text 873 here and text 334 there.
constexpr CodeRun kCalendarMonths[] = {G(1, 12, 871)};
constexpr CodeRun kCode666[] = {G(0, 666), G(1, 666), G(2, 667)};
constexpr CodeRun kCode834[] = {G(1, 7, 834)};
constexpr CodeRun kRoleKinds[] = {
    NoText(0), G(1, 269), G(2, 18),  G(3, 307), G(4, 271),
    G(5, 272), G(6, 682), G(7, 273), G(8, 224),
};
// These rows number player texts, not game texts, so the same number in a G row means a different
// text.
constexpr CodeRun kCode60[] = {P(0, 60), P(1, 11), P(2, 12), P(3, 14), P(4, 15), P(5, 13)};
constexpr CodeRun kCode16[] = {P(1, 16), P(2, 17), P(3, 18), P(4, 19), P(5, 13)};
constexpr CodeRun kStoryTypes[] = {G(1, 358), G(2, 359), G(3, 665), G(4, 850), G(5, 851)};
constexpr CodeRun kWritingToDo[] = {G(1, 45), G(2, 670)};
constexpr CodeRun kAircraftKinds[] = {G(1, 5, 818)};
constexpr CodeRun kShipKinds[] = {G(1, 5, 883)};
constexpr CodeRun kCode445[] = {G(0, 445), G(1, 852)};
constexpr CodeRun kCode855[] = {G(0, 3, 855)};
constexpr CodeRun kCode224[] = {G(0, 224), G(1, 4, 866)};
constexpr CodeRun kCode841[] = {NoText(0), G(1, 7, 841), G(8, 224)};
constexpr CodeRun kCode859[] = {G(0, 859), G(1, 860), G(2, 860), G(3, 861), G(4, 862)};
constexpr CodeRun kCode30[] = {G(1, 13, 30)};
constexpr CodeRun kStorySettings[] = {G(1, 14, 139), G(15, 19, 120), G(20, 109), G(21, 115)};
constexpr int kSettingPlayerTextBase = 69;  // a setting code c not listed shows player text c + 69
// StorySettingText tests this code before the table; otherwise it would fall through to player
// text 99 + 69 = 168.
constexpr int kCustomSetting = 99;
constexpr CodeRun kCode711[] = {G(0, 711), G(1, 86), G(2, 712), G(3, 713)};
constexpr CodeRun kTalentStandings[] = {G(1, 4, 646), Lit(5, "Cinevale Legend")};
constexpr CodeRun kCode651[] = {G(1, 7, 651)};
constexpr CodeRun kCode87[] = {G(1, 86), G(2, 87), G(3, 89), G(4, 91)};
constexpr CodeRun kCode658[] = {G(1, 3, 658)};
constexpr CodeRun kCode92[] = {G(1, 86), G(2, 92), G(3, 93), G(4, 94)};
constexpr CodeRun kCode727[] = {G(1, 15, 727)};
constexpr CodeRun kGenders[] = {G(2, 252)};
// Code 40 falls in G(30, 55, 193) and gives text 203. Code 0 gives a blank and text 400, which
// FilmGenreText avoids by returning early.
constexpr CodeRun kGenres[] = {
    BlankG(0, 400), G(1, 10, 165),  G(11, 223),     G(12, 13, 175), G(14, 743), G(15, 20, 178),
    G(21, 587),     G(22, 28, 185), G(29, 582),     G(30, 55, 193), G(56, 744), G(57, 59, 220),
    G(60, 228),     G(61, 586),     G(62, 375),     G(63, 397),     G(64, 401), G(65, 74, 571),
    G(75, 77, 583), G(78, 590),     G(79, 82, 745),
};
constexpr CodeRun kCode749[] = {G(0, 6, 749)};
constexpr CodeRun kCode661[] = {G(1, 661), G(2, 662), G(3, 756)};
constexpr CodeRun kCode153[] = {
    NoText(0), G(1, 153), G(2, 154), G(3, 157), G(4, 158), G(5, 155), G(6, 156), G(7, 12, 159),
};
constexpr CodeRun kCode265[] = {G(1, 265), G(2, 266)};
// The texts do not follow the order of the codes, so each code needs its own row.
constexpr CodeRun kCode672[] = {G(1, 673), G(2, 674), G(3, 672), G(4, 675),
                                G(5, 676), G(6, 679), G(7, 677), G(8, 678)};
constexpr CodeRun kDealTerms[] = {G(0, 559), G(1, 559)};
// Code 0 must be listed here, or CodeText75 would fall back to player text 75 for it.
constexpr CodeRun kFilmRatings[] = {Lit(0, "None")};
constexpr int kFilmRatingPlayerTextBase = 75;  // rating k shows player text 75 + k

// The two screens of the source-record editor, where a custom setting is the source's own.
constexpr int kSourceEditorScreens[] = {104, 107};

}  // namespace

void RoleTraitText(int code, std::string& text) {
    SetFromTable(kRoleTraits, code, text);
}
void SourceKindText(int code, std::string& text) {
    SetFromTable(kSourceKindTexts, code, text);
}
void AltRoleTypeText(int code, std::string& text) {
    SetFromTable(kAltRoleTypes, code, text);
}

void YesNoVarText(const TaggedLong& value, std::string& text) {
    YesNoVarText(value.get(), text);
}
// Any nonzero value, negative ones included, gives text 267.
void YesNoVarText(long long value, std::string& text) {
    text = GetDictText(value == 0 ? 268 : 267);
}

void SubGenreText(int code, std::string& text) {
    SetFromTable(kSubGenres, code, text);
}
void MonthText(int code, std::string& text) {
    SetFromTable(kMonths, code, text);
}
void CodeText663(int code, std::string& text) {
    SetFromTable(kCode663, code, text);
}

// Unlike the plain setters, this one always replaces the caller's text, since a code outside the
// table gets the default.
void MusicStyleText(int code, std::string& text) {
    if (auto found = LookUpCode(kMusicStyles, code))
        text = std::move(*found);
    else
        text = GetDictText(kOtherMusicStyle);
}

void CalendarMonthText(int code, std::string& text) {
    SetFromTable(kCalendarMonths, code, text);
}
void CodeText666(int code, std::string& text) {
    SetFromTable(kCode666, code, text);
}
void CodeText834(int code, std::string& text) {
    SetFromTable(kCode834, code, text);
}
void RoleKindText(int code, std::string& text) {
    SetFromTable(kRoleKinds, code, text);
}
void CodeText60(int code, std::string& text) {
    SetFromTable(kCode60, code, text);
}
void CodeText16(int code, std::string& text) {
    SetFromTable(kCode16, code, text);
}
void StoryTypeText(int code, std::string& text) {
    SetFromTable(kStoryTypes, code, text);
}
void AircraftKindText(int code, std::string& text) {
    SetFromTable(kAircraftKinds, code, text);
}
void ShipKindText(int code, std::string& text) {
    SetFromTable(kShipKinds, code, text);
}
void CodeText445(int code, std::string& text) {
    SetFromTable(kCode445, code, text);
}

// Out-of-range codes move to the nearest end, so -2 shows text 855 and 9 shows text 858; the
// caller's text is always replaced.
void CodeText855(int code, std::string& text) {
    SetFromTable(kCode855, std::clamp(code, 0, 3), text);
}

// Out-of-range codes become 0 rather than the nearest end: 7 shows text 224, not the 869 of code
// 4.
void CodeText224(int code, std::string& text) {
    SetFromTable(kCode224, code < 0 || code > 4 ? 0 : code, text);
}

void CodeText841(int code, std::string& text) {
    SetFromTable(kCode841, code, text);
}

// Code 1 uses text 888 alone; any other code puts its number before text 889. FormatSmall keeps a
// zero visible, where FormatCount would give an empty text.
void CodeText888(int code, std::string& text) {
    text = TrimBlanks(code == 1 ? GetDictText(888) : FormatSmall(code) + " " + GetDictText(889));
}

void CodeText859(int code, std::string& text) {
    SetFromTable(kCode859, code, text);
}
void CodeText30(int code, std::string& text) {
    SetFromTable(kCode30, code, text);
}

void StorySettingText(int code, std::string& text) {
    if (code == kCustomSetting) {
        const int screen = CurScreen;
        // The same code 99 stands for two different stored texts, so the current screen decides
        // which record supplies it: CurSource on the two editor screens, CurProject everywhere
        // else.
        const bool sourceEditor =
            std::ranges::find(kSourceEditorScreens, screen) != std::end(kSourceEditorScreens);
        text =
            sourceEditor ? CurSource.CustomSetting.trimmed() : CurProject.CustomSetting.trimmed();
        return;
    }
    // Codes the table lacks go to the player texts by offset: 22 shows player text 91. No code
    // leaves the caller's text unchanged.
    if (auto found = LookUpCode(kStorySettings, code))
        text = std::move(*found);
    else
        text = GetPlayerDictText(code + kSettingPlayerTextBase);
}

void CodeText711(int code, std::string& text) {
    SetFromTable(kCode711, code, text);
}

// Codes 1-7 give texts 651-657, and any other code also gets 657, the text of code 7.
void CodeText651(int code, std::string& text) {
    if (auto found = LookUpCode(kCode651, code))
        text = std::move(*found);
    else
        text = GetDictText(657);
}

void CodeText87(int code, std::string& text) {
    SetFromTable(kCode87, code, text);
}
void CodeText658(int code, std::string& text) {
    SetFromTable(kCode658, code, text);
}
void CodeText92(int code, std::string& text) {
    SetFromTable(kCode92, code, text);
}

// Only code 2 is in the table; every other code, 0 included, gives text 251.
void GenderText(int code, std::string& text) {
    if (auto found = LookUpCode(kGenders, code))
        text = std::move(*found);
    else
        text = GetDictText(251);
}

void GenreText(int code, std::string& text) {
    SetFromTable(kGenres, code, text);
}
void CodeText749(int code, std::string& text) {
    SetFromTable(kCode749, code, text);
}
void CodeText153(int code, std::string& text) {
    SetFromTable(kCode153, code, text);
}
void CodeText265(int code, std::string& text) {
    SetFromTable(kCode265, code, text);
}

// A code other than 1 or 2 gives the empty text, the default fallback of ValueFromTable.
std::string WritingToDoText(int code) {
    return ValueFromTable(kWritingToDo, code);
}

// Codes 1-4 give texts 646-649 and 5 the fixed text; anything else gets text 650.
std::string TalentStandingText(int code) {
    if (auto found = LookUpCode(kTalentStandings, code)) return std::move(*found);
    return GetDictText(650);
}

std::string CodeText727(int code) {
    return ValueFromTable(kCode727, code);
}
std::string CodeText661(int code) {
    return ValueFromTable(kCode661, code);
}
std::string CodeText672(int code) {
    return ValueFromTable(kCode672, code);
}
std::string DealTermsText(int code) {
    return ValueFromTable(kDealTerms, code);
}

std::string CodeText75(int code) {
    if (auto found = LookUpCode(kFilmRatings, code)) return std::move(*found);
    return GetPlayerDictText(kFilmRatingPlayerTextBase + code);
}

std::string FilmGenreText() {
    const int genre = CurProject.Genre;
    // Without this return, genre 0 would yield a blank followed by text 400.
    if (genre == 0) return {};
    // GenreText leaves its argument alone for an unlisted code, so starting empty keeps stale text
    // out of the result.
    std::string text;
    GenreText(genre, text);
    const int subGenre = CurProject.SubGenre;
    // Subgenres 0 and 9 both stand for text 224 and add nothing to the name. Genre 11 with
    // subgenre 5 gives text 223, a blank and text 225; with subgenre 9 it gives text 223 alone.
    if (subGenre > 0 && subGenre != 9) {
        std::string sub;
        SubGenreText(subGenre, sub);
        text += " " + sub;
    }
    return text;
}

}  // namespace velmora
