// Literal-text converters and amount tables: project status lines from either project
// buffer, fixed lists, refusal reasons, era apostrophes, location and production factor
// lines, screen counts, perks, money choices and the player's full name.
#include <gtest/gtest.h>

#include <vector>

#include "converter_fixture.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "setup/default_records.h"

namespace velmora {
namespace {

using test::g;
using test::kCallerText;
using test::p;

// Opens the text dictionaries for the tests below. Texts 723 and 726 get the same words, because
// ShootLocationText shows a location blank when its text equals text 726, and location 22 is the
// case that tests it.
class LiteralTexts : public ::testing::Test {
  protected:
    void SetUp() override { test::OpenConverterDicts({{723, "Unnamed"}, {726, "Unnamed"}}); }
};

// Fills a project buffer with the dates and flags the status lines read.
void SetStatusFields(ProjectRec& rec, bool scriptDone, int base) {
    rec.ScriptDone = scriptDone;
    // base shifts the month counts and the years, so a line shows which buffer it was read from:
    // base 0 gives 0 of 4 months and 1999, base 3 gives 3 of 7 and 2002.
    rec.WritingMonthsDone = base;
    rec.WritingMonths = base + 4;
    rec.WritingToMonth = 2;
    rec.WritingToYear = 1999 + base;
    for (int phase = 1; phase <= 3; ++phase) {
        // Phases 1 to 3 end in months 5, 6 and 7, which the lines show as texts 336 to 338: the
        // word of month m is text 331 + m.
        rec.PhaseEndMonth[phase] = 4 + phase;
        rec.PhaseEndYear[phase] = 2000 + base + phase;
    }
    rec.EditValueA = 11;
    rec.EditValueB = 2010 + base;
}

std::string Status(int status) {
    // Starts from the caller's text, so the empty results for codes such as 131 prove that the
    // converter clears what it was given.
    std::string text = kCallerText;
    ProjectStatusText(status, text);
    return text;
}

TEST_F(LiteralTexts, ProjectStatusLines) {
    SetStatusFields(CurProject, false, 0);
    // status, line (from CurProject)
    const struct {
        int status;
        std::string want;
    } cases[] = {
        {1, "No Screenplay"},
        {10, "Rewrite Required"},
        {20, "First Draft (0 of 4 Months) To " + g(333) + " 1999"},
        {25, "Waiting For Other Sequel"},
        {26, "Waiting For Entire Trilogy"},
        {29, "Writing Complete   "},
        {30, "No Production Greenlight"},
        {100, "Greenlight"},
        {101, "Casting Incomplete - Production Deal"},
        {102, "Casting Incomplete - Pitch Deal"},
        {103, "Casting Incomplete - Package Deal"},
        {110, "Casting Incomplete"},
        {111, "No Producer"},
        {112, "No Director"},
        {120, "All Sequels Must Be Cast"},
        {130, "No Start Date In Production"},
        {132, "In Pre-Production to " + g(336) + " 2001"},
        {133, "Delayed Pre-Prod Start Date"},
        {135, "In Production to " + g(337) + " 2002"},
        {141, "In Post-Production to " + g(338) + " 2003"},
        {150, "No Marketing Focus"},
        {240, "No Advertising Budget"},
        {244, "Re-Edit To " + g(342) + " 2010"},
        {245, "No Release Date"},
        {255, "Awaiting Release"},
        {0, ""},
        {131, ""},
        {140, ""},
        {200, ""},
        {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Status(c.status), c.want) << c.status;
}

TEST_F(LiteralTexts, ProjectStatusReadsTheCopyBufferWhenUserChoiceIsMinus100) {
    SetStatusFields(CurProject, false, 0);
    SetStatusFields(ProjectCopy, true, 3);

    // -100 is the switch to ProjectCopy; with 0 or 5, as further down, the lines come from
    // CurProject.
    UserChoice = -100;
    EXPECT_EQ(Status(132), "In Pre-Production to " + g(336) + " 2004");
    EXPECT_EQ(Status(244), "Re-Edit To " + g(342) + " 2013");
    EXPECT_EQ(UserChoice, -100) << "only the writing line resets UserChoice";
    // The writing line reads the copy first and then sets UserChoice to 0. A caller that wants a
    // further line from ProjectCopy has to set -100 again after status 20.
    EXPECT_EQ(Status(20), "Rewrite (3 of 7 Months) To " + g(333) + " 2002");
    EXPECT_EQ(UserChoice, 0);
    // With UserChoice reset the next line comes from CurProject again.
    EXPECT_EQ(Status(20), "First Draft (0 of 4 Months) To " + g(333) + " 1999");

    UserChoice = 5;
    EXPECT_EQ(Status(141), "In Post-Production to " + g(338) + " 2003");
    EXPECT_EQ(UserChoice, 5);
}

TEST_F(LiteralTexts, ProjectStatusWithAMonthOutsideTheYear) {
    // A month outside 1-12 has no word; the blanks around it stay.
    CurProject.WritingMonths = 4;
    CurProject.WritingToMonth = 13;
    CurProject.WritingToYear = 1999;
    CurProject.PhaseEndMonth[1] = 0;
    CurProject.PhaseEndYear[1] = 2001;
    CurProject.EditValueA = -1;
    CurProject.EditValueB = -3;
    EXPECT_EQ(Status(20), "First Draft (0 of 4 Months) To  1999");
    EXPECT_EQ(Status(132), "In Pre-Production to  2001");
    // The blank before a year belongs to the number and gives way to a minus sign: 2001 is shown
    // as a blank and its digits, -3 without the blank. So one blank is left here where status 132
    // has two.
    EXPECT_EQ(Status(244), "Re-Edit To -3");
}

TEST_F(LiteralTexts, FixedListsByTable) {
    const std::string keep = kCallerText;
    // setter, then (code, text) with keep = unchanged
    const struct {
        const char* name;
        // These setters write into the caller's text. For an unknown code four of them leave it
        // alone, while RoleTypeText writes None.
        void (*convert)(int, std::string&);
        // Story eras 5 and 6 take texts 100 and 99, crossed, although 1, 4 and 7 fit 94 + code, so
        // the dictionary number cannot be reckoned from the code by one sum.
        std::vector<std::pair<int, std::string>> cases;
    } setters[] = {
        {"RoleTypeText",
         RoleTypeText,
         {{1, "Heavy/Villain"},
          {2, "Lead"},
          {3, "Support"},
          {4, "Friend"},
          {5, "Nerd"},
          {6, "Idiot"},
          {7, "Loser"},
          {8, "Bad Boy/Girl"},
          {0, "None"},
          {9, "None"},
          {-1, "None"}}},
        {"TerritoryText",
         TerritoryText,
         {{1, "Argentina"},
          {2, "Asia (Other)"},
          {6, "Europe (Other)"},
          {10, "Hong Kong"},
          {16, "New Zealand"},
          {17, "South Africa"},
          {20, "United Kingdom"},
          {0, keep},
          {21, keep}}},
        {"VoiceOverGenreText",
         VoiceOverGenreText,
         {{1, g(165)},
          {2, g(171)},
          {3, g(176)},
          {4, g(259)},
          {9, g(264)},
          {10, g(356)},
          {11, "V.O. - Action"},
          {14, "V.O. - Action & Comedy"},
          {19, "V.O. - Drama & Comedy"},
          {0, keep},
          {20, keep}}},
        {"StoryEraText",
         StoryEraText,
         {{1, g(95)},
          {4, g(98)},
          {5, g(100)},
          {6, g(99)},
          {7, g(101)},
          {8, "1200\x92s"},
          {14, "1710's"},
          {15, "1720\x92s"},
          {24, "1810's"},
          {34, "1910's"},
          {42, "1990\x92s"},
          {43, "21st Century"},
          {47, "25th Century"},
          {58, "Fantasy Current Era"},
          {69, "Unknown"},
          {70, "Various"},
          {0, keep},
          {71, keep}}},
        {"CountStepText",
         CountStepText,
         {{0, g(224)},
          {1, "10"},
          {3, "50"},
          {12, "500"},
          {13, "1,000"},
          {14, "2,000"},
          {15, keep},
          {-1, keep}}},
    };
    for (const auto& table : setters) {
        for (const auto& [code, want] : table.cases) {
            std::string text = kCallerText;
            table.convert(code, text);
            EXPECT_EQ(text, want) << table.name << " code " << code;
        }
    }

    // value converter, then (code, text); other codes give the empty text
    const struct {
        const char* name;
        std::string (*convert)(int);
        std::vector<std::pair<int, std::string>> cases;
    } values[] = {
        {"CastRestrictionText",
         CastRestrictionText,
         {{0, "No Restrictions"}, {1, "Restricted"}, {2, "Do Not Auto-Cast"}, {3, ""}}},
        {"DifficultyText",
         DifficultyText,
         {{1, "Diff Level x 1"}, {2, "Diff Level x 2"}, {3, "One-For-One"}, {0, ""}, {4, ""}}},
        {"TutorialTopicText",
         TutorialTopicText,
         {{1, "Making Your First Movie"}, {4, "Writing A Screenplay"}, {0, ""}, {5, ""}}},
    };
    for (const auto& table : values)
        for (const auto& [code, want] : table.cases)
            EXPECT_EQ(table.convert(code), want) << table.name << " code " << code;
}

TEST_F(LiteralTexts, DecadesUseTheTypographicApostropheButThreeOfThem) {
    for (int era = 8; era <= 42; ++era) {
        std::string text;
        StoryEraText(era, text);
        const bool plain = era == 14 || era == 24 || era == 34;
        // Codes 8 to 13 step by centuries and the later ones by decades: 8 is 1200, 13 is 1700, 14
        // is 1710 and 42 is 1990.
        const int year = era <= 13 ? 1200 + 100 * (era - 8) : 1700 + 10 * (era - 13);
        // Byte 0x92 is the right single quote of Windows-1252, so the texts are single-byte and
        // not UTF-8.
        EXPECT_EQ(text, std::to_string(year) + (plain ? "'s" : "\x92s")) << era;
    }
}

TEST_F(LiteralTexts, RefusalReasonIsThatOfTheLowestBitSet) {
    // refusal byte, reason
    const struct {
        // The lowest bit set wins over those above it: 6 is 4 + 2 and gives the reason of 2, 0xC0
        // is 128 + 64 and gives that of 64.
        int bits;
        const char* want;
    } cases[] = {
        {0, ""},
        {128, "Not Interested"},
        {64, "Not Happy With Sequel Terms"},
        {32, "Studio Low-Balled Salary Offer"},
        {16, "Talent Wants Approvals"},
        {8, "Not Happy With Offer"},
        {4, "Not Happy Salary/Points"},
        {2, "Won't Work With Talent Hired"},
        {1, "Won't Work With Director Hired"},
        {6, "Won't Work With Talent Hired"},
        {129, "Won't Work With Director Hired"},
        {0xC0, "Not Happy With Sequel Terms"},
        {255, "Won't Work With Director Hired"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefusalReasonText(static_cast<std::uint8_t>(c.bits)), c.want) << c.bits;
}

class LocationsAndFactors : public LiteralTexts {
  protected:
    void SetUp() override {
        // The override replaces the base set-up, so that is called by name; without it the
        // dictionaries would not be opened for these tests.
        LiteralTexts::SetUp();
        SetDefaultGameRecord();  // the new-game factor and perk tables; studio 1 human
        // Has to be the human studio, as a computer studio gets Various in place of a location.
        CurPlayer = 1;
    }
};

TEST_F(LocationsAndFactors, ShootLocationText) {
    // location, caller's factor, on location, factor after, line
    const struct {
        int location;
        // The factor goes in and out. 9.0 is the factor of no location listed, so it shows whether
        // the call wrote one: location 9 has no text but still sets 1.0, while 0, 51 and -4 keep
        // the caller's factor and only clear the text.
        float factorIn;
        bool onLocation;
        float factor;
        std::string want;
    } cases[] = {
        {1, 9.0f, false, 0.8f, g(714)},
        {1, 9.0f, true, 0.8f, g(714) + " [x 0.80]"},
        {8, 9.0f, true, 0.8f, g(721) + " [x 0.80]"},
        {9, 9.0f, true, 1.0f, ""},
        {11, 9.0f, false, 1.0f, "Los Angeles"},
        {12, 9.0f, true, 0.65f, "Vancouver [x 0.65]"},
        {21, 9.0f, true, 1.25f, g(722) + " [x 1.25]"},
        {22, 9.0f, true, 1.5f, ""},  // its text equals text 726: shown blank
        {26, 9.0f, false, 0.8f, "Inver Grove Heights, MN"},
        {27, 9.0f, false, 1.2f, "Hawaiin Islands"},
        {29, 9.0f, true, 1.0f, ""},
        {31, 9.0f, false, 0.8f, p(71)},
        {35, 9.0f, false, 0.8f, p(75)},
        {41, 9.0f, false, 1.25f, g(724)},
        {42, 9.0f, false, 1.25f, g(724)},
        {50, 9.0f, true, 1.0f, g(725) + " [x 1.00]"},
        {0, 9.0f, true, 9.0f, ""},
        {51, 2.5f, true, 2.5f, ""},
        {-4, 2.5f, true, 2.5f, ""},
    };
    for (const auto& c : cases) {
        // The bracketed factor depends on this flag in CurProject: location 1 shows it only when
        // the flag is set, though the factor is 0.8 either way.
        CurProject.OnLocation = c.onLocation;
        float factor = c.factorIn;
        std::string text = kCallerText;
        ShootLocationText(c.location, factor, text);
        EXPECT_EQ(text, c.want) << c.location;
        EXPECT_FLOAT_EQ(factor, c.factor) << c.location;
    }
}

TEST_F(LocationsAndFactors, AComputerStudioShowsVariousForEveryLocation) {
    CurPlayer = 2;
    CurProject.OnLocation = true;
    // 0 and 60 are outside the range of locations, so the answer for a computer studio does not
    // depend on a valid one.
    for (int location : {0, 1, 22, 29, 60}) {
        float factor = 0;
        std::string text = kCallerText;
        ShootLocationText(location, factor, text);
        EXPECT_EQ(text, "Various") << location;
    }
}

TEST_F(LocationsAndFactors, ProductionFactorWordAndLine) {
    // code, factor, word, line; codes outside 1-24 count as 14
    const struct {
        int code;
        // Code 14 is the neutral 1.0 and a step away from it changes the factor by 0.1: code 5
        // gives 1.9, code 21 gives 0.3. The ends leave that scale, with 5.0 at code 1 and 0.01 at
        // code 24.
        float factor;
        std::string word;
    } cases[] = {
        {1, 5.0f, g(823)},  {4, 2.0f, g(826)},  {5, 1.9f, g(827)},  {9, 1.5f, g(827)},
        {10, 1.4f, g(828)}, {13, 1.1f, g(828)}, {14, 1.0f, g(829)}, {15, 0.9f, g(830)},
        {21, 0.3f, g(830)}, {22, 0.2f, g(831)}, {23, 0.1f, g(832)}, {24, 0.01f, g(833)},
        {0, 1.0f, g(829)},  {25, 1.0f, g(829)}, {-9, 1.0f, g(829)},
    };
    for (const auto& c : cases) {
        float factor = -1;
        std::string word, line;
        CodeText823(c.code, factor, word, line);
        EXPECT_FLOAT_EQ(factor, c.factor) << c.code;
        EXPECT_EQ(word, c.word) << c.code;
        char shown[16];
        // The line shows two decimals, so the 0.01 of code 24 does not round away to zero.
        std::snprintf(shown, sizeof shown, "%.2f", c.factor);
        EXPECT_EQ(line, c.word + " [x " + shown + "]") << c.code;
    }
}

TEST_F(LiteralTexts, ScreenCountText) {
    // code, caller's screens, screens after, text (keep = unchanged)
    const struct {
        // From code 2 to 50 the count is code x 250: 10 gives 2,500 and 50 gives 12,500. Codes 0
        // and 1 have texts of their own and set 0. Above 50 the caller's count is shown, so it
        // must be set before the call; -1 changes neither count nor text.
        int code;
        int screensIn;
        int screens;
        std::string want;
    } cases[] = {
        {0, 99, 0, g(668)},
        {1, 99, 0, g(669)},
        {2, 99, 500, "500 Screens"},
        {10, 99, 2500, "2,500 Screens"},
        {50, 99, 12500, "12,500 Screens"},
        {51, 777, 777, "777 Screens"},  // above 50: the caller's screens
        {400, 4000, 4000, "4,000 Screens"},
        {-1, 99, 99, kCallerText},
    };
    for (const auto& c : cases) {
        int screens = c.screensIn;
        std::string text = kCallerText;
        ScreenCountText(c.code, text, screens);
        EXPECT_EQ(screens, c.screens) << c.code;
        EXPECT_EQ(text, c.want) << c.code;
    }
}

TEST_F(LocationsAndFactors, PerkTextAndCost) {
    // kind, level, cost, text (keep = unchanged)
    const std::string keep = kCallerText;
    const struct {
        int kind, level;
        // Cost and text are settled apart: kind 11 at level 3 costs 50,000 although it has no text
        // and the caller's stays.
        long long cost;
        std::string want;
    } cases[] = {
        {1, 0, 0, g(757)},
        {1, 1, 0, g(758)},
        {1, 2, 0, g(759)},  // the table holds 10,000, but kinds 1 and 2 cost nothing
        {1, 4, 0, g(761)},
        {1, 5, 0, keep},
        {2, 2, 0, g(764)},
        {3, 0, 0, g(765)},
        {3, 4, 50000, g(769)},
        {5, 1, 5000, g(771)},
        {6, 2, 10000, g(775)},
        {7, 9, 1000000, g(785)},
        {7, 10, 0, keep},
        {8, 2, 50000, g(788)},
        {10, 4, 50000, g(804)},
        {13, 2, 15000, g(813)},
        {4, 1, 0, keep},
        {11, 3, 50000, keep},
        {12, 6, 1000000, keep},
        // outside the cost table: nothing to pay, nothing shown
        {0, 1, 0, keep},
        {14, 1, 0, keep},
        {7, 11, 0, keep},
        {7, -1, 0, keep},
    };
    for (const auto& c : cases) {
        // Not 0, so the rows that cost nothing prove that the cost is written even for a kind or
        // level outside the table.
        Money cost(123);
        std::string text = kCallerText;
        PerkText(c.kind, c.level, text, cost);
        EXPECT_EQ(cost, Money(c.cost)) << c.kind << "/" << c.level;
        EXPECT_EQ(text, c.want) << c.kind << "/" << c.level;
    }
}

TEST_F(LiteralTexts, MoneyChoiceAmounts) {
    // code, hundreds of millions, millions
    const struct {
        // The two lists read a code differently. Hundreds of millions are code x 100,000,000 up to
        // code 9, and the codes above it and -1 give 900,000,000. Millions are (code + 1) x
        // 1,000,000 up to code 30, and -1 marks a code outside the list. Code 12 gives 900,000,000
        // and 13,000,000.
        int code;
        long long hundredMillions, millions;
    } cases[] = {
        {0, 0, 1000000},          {1, 100000000, 2000000},   {8, 800000000, 9000000},
        {9, 900000000, 10000000}, {12, 900000000, 13000000}, {30, 900000000, 31000000},
        {31, 900000000, -1},      {-1, 900000000, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HundredMillionsAmount(c.code), Money(c.hundredMillions)) << c.code;
        EXPECT_EQ(MillionsAmount(c.code), Money(c.millions)) << c.code;
    }
}

TEST_F(LiteralTexts, PlayerFullName) {
    // first, middle, last, full name
    const struct {
        // The blank before the last name is there whatever stands beside it, so a player with no
        // names gives one blank; a check for a missing name has to trim first.
        const char* first;
        const char* middle;
        const char* last;
        const char* want;
    } cases[] = {
        {"  Ann", "B.", "Lee  ", "Ann B. Lee"},
        {"Ann", "", "Lee", "Ann Lee"},
        {"", "B.", "Lee", "B. Lee"},
        {"Ann", "", "", "Ann "},
        {"", "", "", " "},
    };
    CurPlayer = 3;
    for (const auto& c : cases) {
        Players[3].FirstName = c.first;
        Players[3].MiddleName = c.middle;
        Players[3].LastName = c.last;
        EXPECT_EQ(GetPlayerFullName(), c.want) << c.want;
    }
    CurPlayer = 0;
    // Without a current player the text is truly empty, unlike the single blank of a player
    // without names.
    EXPECT_EQ(GetPlayerFullName(), "") << "no current player";
}

}  // namespace
}  // namespace velmora
