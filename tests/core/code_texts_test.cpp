// Code-to-text converters: known codes, unknown codes (a setter leaves the caller's text, a
// value converter returns empty), catch-alls, normalised codes and the composed texts.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "converter_fixture.h"
#include "core/code_texts.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "gfx/graphics_host.h"

namespace velmora {
namespace {

using test::g;
using test::kCallerText;
using test::p;

// One code and the text expected for it. Because the text starts out as kCallerText, finding that
// same value afterwards means the converter did not write to it.
struct Case {
    int code;
    std::string want;  // kCallerText: the setter must leave the text alone
};

// A converter that writes through a reference and can leave the text as it was. The plain function
// pointer lets one loop run converters of the same signature, and the name serves to identify a
// failing row.
struct SetterTable {
    const char* name;
    void (*convert)(int, std::string&);
    std::vector<Case> cases;
};

// A converter that returns its text. It has no caller's text to keep, so a code outside its table
// must give the empty text or a catch-all.
struct ValueTable {
    const char* name;
    std::string (*convert)(int);
    std::vector<Case> cases;
};

class CodeTexts : public ::testing::Test {
  protected:
    void SetUp() override { test::OpenConverterDicts(); }
};

TEST_F(CodeTexts, SettersByTable) {
    // The two constants separate two results that are easily confused: keep means the setter wrote
    // nothing, none means it wrote an empty text. SourceKindText, for example, clears the text for
    // code 0 but leaves it alone for 14.
    const std::string keep = kCallerText;
    const std::string none;
    // converter, then (code, text) with keep = unchanged for codes outside the table
    const SetterTable tables[] = {
        {"RoleTraitText",
         RoleTraitText,
         {{1, g(258)},
          {2, g(256)},
          {3, g(254)},
          {4, "Sexy"},
          {5, g(281)},
          {11, g(287)},
          {12, g(814)},
          {15, g(817)},
          {16, g(288)},
          {19, g(291)},
          {0, keep},
          {20, keep}}},
        {"SourceKindText",
         SourceKindText,
         {{0, none},
          {1, g(45)},
          {2, g(48)},
          {6, g(569)},
          {7, g(46)},
          {11, g(51)},
          {12, g(848)},
          {13, g(849)},
          {20, g(684)},
          {30, g(43)},
          {40, g(44)},
          {14, keep},
          {41, keep},
          {-1, keep}}},
        {"AltRoleTypeText",
         AltRoleTypeText,
         {{1, g(308)}, {6, g(313)}, {7, g(870)}, {8, "Murderous"}, {0, keep}, {9, keep}}},
        {"SubGenreText",
         SubGenreText,
         {{0, g(224)},       {1, g(171)},  {4, g(197)},  {5, g(225)},  {7, g(227)},  {8, g(165)},
          {9, " " + g(224)}, {10, g(398)}, {12, g(177)}, {13, g(854)}, {14, g(853)}, {17, g(167)},
          {21, g(174)},      {22, g(223)}, {28, g(183)}, {31, g(189)}, {34, g(195)}, {40, g(218)},
          {41, g(744)},      {42, g(401)}, {43, g(745)}, {44, g(748)}, {45, keep},   {-1, keep}}},
        {"MonthText", MonthText, {{1, g(332)}, {12, g(343)}, {0, keep}, {13, keep}}},
        {"CodeText663", CodeText663, {{1, g(86)}, {2, g(663)}, {3, g(664)}, {4, keep}}},
        {"MusicStyleText",
         MusicStyleText,
         {{1, g(1325)},
          {5, g(1329)},
          {6, "Orchestral"},
          {7, g(1331)},
          {49, g(1373)},
          {50, g(1386)},
          {51, g(1375)},
          {60, g(1384)},
          {61, g(1385)},
          {0, g(1384)},
          {-3, g(1384)},
          {62, g(1384)},
          {SHRT_MAX, g(1384)}}},
        {"CalendarMonthText", CalendarMonthText, {{1, g(871)}, {12, g(882)}, {13, keep}}},
        {"CodeText666", CodeText666, {{0, g(666)}, {1, g(666)}, {2, g(667)}, {3, keep}}},
        {"CodeText834", CodeText834, {{1, g(834)}, {7, g(840)}, {0, keep}, {8, keep}}},
        {"RoleKindText",
         RoleKindText,
         {{0, none},
          {1, g(269)},
          {2, g(18)},
          {3, g(307)},
          {6, g(682)},
          {7, g(273)},
          {8, g(224)},
          {9, keep}}},
        {"CodeText60",
         CodeText60,
         {{0, p(60)}, {1, p(11)}, {2, p(12)}, {3, p(14)}, {4, p(15)}, {5, p(13)}, {6, keep}}},
        {"CodeText16", CodeText16, {{1, p(16)}, {4, p(19)}, {5, p(13)}, {0, keep}, {6, keep}}},
        {"StoryTypeText",
         StoryTypeText,
         {{1, g(358)}, {2, g(359)}, {3, g(665)}, {4, g(850)}, {5, g(851)}, {6, keep}}},
        {"AircraftKindText", AircraftKindText, {{1, g(818)}, {5, g(822)}, {6, keep}}},
        {"ShipKindText", ShipKindText, {{1, g(883)}, {5, g(887)}, {0, keep}}},
        {"CodeText445", CodeText445, {{0, g(445)}, {1, g(852)}, {2, keep}, {-1, keep}}},
        // clamped into 0-3: every code gives a text
        {"CodeText855",
         CodeText855,
         {{0, g(855)}, {3, g(858)}, {-1, g(855)}, {9, g(858)}, {SHRT_MIN, g(855)}}},
        // codes outside 0-4 are taken as 0
        {"CodeText224",
         CodeText224,
         {{0, g(224)}, {1, g(866)}, {4, g(869)}, {5, g(224)}, {-1, g(224)}}},
        {"CodeText841", CodeText841, {{0, none}, {1, g(841)}, {7, g(847)}, {8, g(224)}, {9, keep}}},
        {"CodeText888",
         CodeText888,
         {{1, g(888)}, {3, "3 " + g(889)}, {0, "0 " + g(889)}, {-2, "-2 " + g(889)}}},
        {"CodeText859",
         CodeText859,
         {{0, g(859)}, {1, g(860)}, {2, g(860)}, {3, g(861)}, {4, g(862)}, {5, keep}}},
        {"CodeText30", CodeText30, {{1, g(30)}, {13, g(42)}, {0, keep}, {14, keep}}},
        {"CodeText711",
         CodeText711,
         {{0, g(711)}, {1, g(86)}, {2, g(712)}, {3, g(713)}, {4, keep}}},
        {"CodeText651", CodeText651, {{1, g(651)}, {7, g(657)}, {8, g(657)}, {0, g(657)}}},
        {"CodeText87",
         CodeText87,
         {{1, g(86)}, {2, g(87)}, {3, g(89)}, {4, g(91)}, {0, keep}, {5, keep}}},
        {"CodeText658", CodeText658, {{1, g(658)}, {3, g(660)}, {4, keep}}},
        {"CodeText92", CodeText92, {{1, g(86)}, {2, g(92)}, {3, g(93)}, {4, g(94)}, {5, keep}}},
        {"GenderText", GenderText, {{2, g(252)}, {0, g(251)}, {1, g(251)}, {3, g(251)}}},
        {"GenreText",
         GenreText,
         {{0, " " + g(400)}, {1, g(165)},  {10, g(174)}, {11, g(223)}, {12, g(175)}, {13, g(176)},
          {14, g(743)},      {15, g(178)}, {20, g(183)}, {21, g(587)}, {22, g(185)}, {28, g(191)},
          {29, g(582)},      {30, g(193)}, {55, g(218)}, {56, g(744)}, {57, g(220)}, {59, g(222)},
          {60, g(228)},      {61, g(586)}, {62, g(375)}, {63, g(397)}, {64, g(401)}, {65, g(571)},
          {74, g(580)},      {75, g(583)}, {77, g(585)}, {78, g(590)}, {79, g(745)}, {82, g(748)},
          {83, keep},        {-1, keep}}},
        {"CodeText749", CodeText749, {{0, g(749)}, {6, g(755)}, {7, keep}, {-1, keep}}},
        {"CodeText153",
         CodeText153,
         {{0, none},
          {1, g(153)},
          {2, g(154)},
          {3, g(157)},
          {4, g(158)},
          {5, g(155)},
          {6, g(156)},
          {7, g(159)},
          {12, g(164)},
          {13, keep}}},
        {"CodeText265", CodeText265, {{1, g(265)}, {2, g(266)}, {3, keep}, {0, keep}}},
    };
    for (const auto& table : tables) {
        for (const auto& c : table.cases) {
            // The text is set afresh for each code. Otherwise a code that should leave it alone
            // would be compared with the result of the code before it.
            std::string text = kCallerText;
            table.convert(c.code, text);
            EXPECT_EQ(text, c.want) << table.name << " code " << c.code;
        }
    }
}

// The edges of each table are tried along with codes inside it. CodeText727 has texts for 1 to 15,
// so 0 and 16 must be empty, while TalentStandingText gives its catch-all for both 0 and 6.
// CodeText75 adds 75 to the code to find a player text, so 2 gives text 77, but code 0 gives a
// fixed word instead.
TEST_F(CodeTexts, ValueConvertersByTable) {
    // converter, then (code, result); codes outside a table give the empty text or the
    // converter's catch-all
    const ValueTable tables[] = {
        {"WritingToDoText", WritingToDoText, {{1, g(45)}, {2, g(670)}, {0, ""}, {3, ""}}},
        {"TalentStandingText",
         TalentStandingText,
         {{1, g(646)}, {4, g(649)}, {5, "Cinevale Legend"}, {0, g(650)}, {6, g(650)}}},
        {"CodeText727", CodeText727, {{1, g(727)}, {15, g(741)}, {0, ""}, {16, ""}}},
        {"CodeText661", CodeText661, {{1, g(661)}, {2, g(662)}, {3, g(756)}, {4, ""}}},
        {"CodeText672",
         CodeText672,
         {{1, g(673)},
          {2, g(674)},
          {3, g(672)},
          {4, g(675)},
          {5, g(676)},
          {6, g(679)},
          {7, g(677)},
          {8, g(678)},
          {0, ""},
          {9, ""}}},
        {"DealTermsText", DealTermsText, {{0, g(559)}, {1, g(559)}, {2, ""}, {-1, ""}}},
        {"CodeText75", CodeText75, {{0, "None"}, {1, p(76)}, {2, p(77)}, {5, p(80)}}},
    };
    for (const auto& table : tables)
        for (const auto& c : table.cases)
            EXPECT_EQ(table.convert(c.code), c.want) << table.name << " code " << c.code;
}

TEST_F(CodeTexts, YesNoVarTextTestsTheValueForZero) {
    // value, text
    const struct {
        // The values go beyond 0 and -1 because any value other than zero counts as yes. 100000
        // also needs more than 16 bits.
        long long value;
        std::string want;
    } cases[] = {{0, g(268)}, {-1, g(267)}, {1, g(267)}, {2, g(267)}, {100000, g(267)}};
    for (const auto& c : cases) {
        std::string text = kCallerText;
        YesNoVarText(c.value, text);
        EXPECT_EQ(text, c.want) << c.value;
        // The same value goes through the TaggedLong overload, which must agree with the plain
        // one.
        TaggedLong tagged;
        tagged.set(c.value);
        // Without this reset the text from the first call could pass for the result of the second.
        text = kCallerText;
        YesNoVarText(tagged, text);
        EXPECT_EQ(text, c.want) << "tagged " << c.value;
    }
}

TEST_F(CodeTexts, StorySettingText) {
    // Both settings are padded with blanks and differ from each other, so the result shows which
    // record was read and that the blanks were trimmed.
    CurProject.CustomSetting = "   Project Harbour   ";
    CurSource.CustomSetting = "  Source Lighthouse";
    // code, text (the project's custom setting on any screen but the source editors)
    const Case cases[] = {
        {1, g(139)},
        {14, g(152)},
        {15, g(120)},
        {19, g(124)},
        {20, g(109)},
        {21, g(115)},
        {22, p(91)},
        {50, p(119)},
        {0, p(69)},
        {-5, p(64)},
        {100, p(169)},
        {98, p(167)},
        {99, "Project Harbour"},
    };
    // Codes 1 and 14 give game texts at code + 138, and 15 and 19 at code + 105, while 20 and 21
    // have places of their own. The other listed codes, negative ones included, give the player
    // text at code + 69, so 22 gives 91 and -5 gives 64. Code 99 is the exception and stands for
    // the custom setting.
    for (const auto& c : cases) {
        std::string text = kCallerText;
        StorySettingText(c.code, text);
        EXPECT_EQ(text, c.want) << c.code;
    }

    // On the two source-editor screens the custom setting is the source record's.
    for (int screen : {104, 107}) {
        // The project's custom setting is still filled at this point, so the source's text can
        // only appear if the screen number decides between the two records.
        CurScreen = static_cast<std::int16_t>(screen);
        std::string text = kCallerText;
        StorySettingText(99, text);
        EXPECT_EQ(text, "Source Lighthouse") << screen;
    }
    // Player texts beyond the dictionary come back in the dictionary's out-of-range form; the
    // widest codes reach them without overflow.
    for (int code : {SHRT_MAX, SHRT_MIN, 150}) {
        std::string text = kCallerText;
        StorySettingText(code, text);
        // Code 150 asks for player text 219, and SHRT_MAX for 32836, which no longer fits in 16
        // bits, so the sum has to be made in a wider type.
        EXPECT_EQ(text, GetPlayerDictText(code + 69)) << code;
        // The comparison above would also hold if both sides found an ordinary text, so the
        // wording for a missing text is checked as well.
        EXPECT_NE(text.find("No such player text"), std::string::npos) << code;
        EXPECT_EQ(CodeText75(code), GetPlayerDictText(code + 75)) << code;
    }

    // Screen 105 lies between the two source editors but is not one of them, so the project's
    // setting applies. The source's setting is still filled, which makes an empty result proof
    // that the project's was used.
    CurScreen = 105;
    CurProject.CustomSetting = "";
    std::string text = kCallerText;
    StorySettingText(99, text);
    EXPECT_EQ(text, "") << "a blank custom setting clears the text";
}

TEST_F(CodeTexts, FilmGenreTextJoinsGenreAndSubGenre) {
    // genre, sub-genre, line
    const struct {
        // Genre 0 gives an empty line whatever the sub-genre. Sub-genres 0 and 9 add nothing after
        // a genre, although SubGenreText has a text for both. Otherwise the two are joined with
        // one blank, so 14 and 44 give texts 743 and 748, and the blank stays even when one side
        // has no text.
        int genre, subGenre;
        std::string want;
    } cases[] = {
        {0, 0, ""},
        {0, 1, ""},
        {1, 0, g(165)},
        {1, 9, g(165)},
        {1, 1, g(165) + " " + g(171)},
        {14, 44, g(743) + " " + g(748)},
        {2, 45, g(166) + " "},  // a sub-genre without text adds only the blank
        {83, 1, " " + g(171)},  // a genre without text leaves only the sub-genre
    };
    for (const auto& c : cases) {
        // FilmGenreText takes no arguments and reads both codes from the current project, so both
        // are set before each call.
        CurProject.Genre = c.genre;
        CurProject.SubGenre = c.subGenre;
        EXPECT_EQ(FilmGenreText(), c.want) << c.genre << "/" << c.subGenre;
    }
}

}  // namespace
}  // namespace velmora
