// The source randomizer: the gate of the switches and the player-defined flag, the genre
// rule, the steps that always run, animation and the age corrections.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/dictionary.h"
#include "core/dictionary_fixture.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "platform/random.h"
#include "sources/source_randomizer.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using namespace test;

// Gives each test a game dictionary on disk, every generation switch on, a blank source of kind 7
// and a fixed random seed. The record, switches and registers are globals, so a test sets its own
// case in them, calls the randomizer and reads the result back from the same globals.
class SourceRandomizer : public ::testing::Test {
  protected:
    void SetUp() override {
        std::map<int, std::string> texts = StandardGameTexts();
        // The test with all switches off expects this text as the name of a role left unnamed.
        texts[1838] = "Extra";
        WriteDataFile("MstFiles/gamedict.dat", DictionaryBytes(texts, 2200));
        OpenGameDict();
        CurGame.RetireAge = 70;
        Options(true);
        CurSource = SourceRec();
        CurSource.Kind = 7;
        // A fixed seed repeats the same draws on each run, so the tests that loop over random
        // stories give stable results.
        SeedRandom(9);
    }
    void Options(bool on) {
        for (auto& f : CurGame.SourceGenerationFlags) f = on;
    }
};

TEST_F(SourceRandomizer, AllSwitchesOffOnlyTheAlwaysStepsChangeTheRecord) {
    Options(false);
    CurSource.Genre = 44;
    CurSource.StoryLevels[1] = 4;
    CurSource.RoleAge[1] = 40;
    CurSource.RoleAge[2] = 70;
    CurSource.CharacterName[1] = "Mara";
    // SetUp does not reset this register. Still finding 0 afterwards shows that the genre draw,
    // which leaves 2001 for kind 5, did not run.
    UserChoice = 0;
    RandomizeSourceRecord();
    const SourceRec& s = CurSource;
    EXPECT_EQ(s.Genre, 44);
    EXPECT_EQ(s.StoryLevels[1], 4);
    EXPECT_EQ(UserChoice, 0);
    EXPECT_GE(s.BuzzFactor, 1);
    EXPECT_EQ(s.TargetAudience, 13);  // genre 44
    EXPECT_EQ(s.TargetAudience2, 0);
    EXPECT_EQ(s.StoryNumbers[1], 501);
    EXPECT_EQ(s.CharacterName[1].trimmed(), "Mara");
    EXPECT_EQ(s.CharacterName[2].trimmed(), "Extra");
    EXPECT_EQ(s.RoleAge[2], 23);  // 70 is past retirement - 10, and genre 44 keeps ages <= 25
    // Age 40 is well short of retirement, so only the genre 44 limit brings it down to 23.
    EXPECT_EQ(s.RoleAge[1], 23);
    EXPECT_EQ(s.HasNudity.get(), 0);
    EXPECT_EQ(s.SourceStoryCode, 0);
}

TEST_F(SourceRandomizer, HandMadeRecordKeepsItsStoryUnlessSwitch15) {
    CurGame.SourceGenerationFlags[15] = false;
    CurSource.SourceRef = Flag::True;
    CurSource.Genre = 12;
    CurSource.StoryLevels[3] = 2;
    CurSource.RoleAge[1] = 70;
    RandomizeSourceRecord();
    EXPECT_EQ(CurSource.Genre, 12);
    EXPECT_EQ(CurSource.StoryLevels[3], 2);
    // With RetireAge 70 the limit is 60, so 70 becomes 58. Genre 12 does not lower it further to
    // 23, as genre 44 does.
    EXPECT_EQ(CurSource.RoleAge[1], 58);  // ages are still corrected
    CurGame.SourceGenerationFlags[15] = true;
    bool changed = false;
    // A redraw may land on genre 12 again, so one call proves nothing. The loop stops at the first
    // different genre and allows 20 tries.
    for (int n = 0; n < 20 && !changed; ++n) {
        RandomizeSourceRecord();
        changed = CurSource.Genre != 12;
    }
    EXPECT_TRUE(changed);
}

TEST_F(SourceRandomizer, KindTwoIsGenre35AndOtherKindsDrawAGenre) {
    for (int n = 0; n < 50; ++n) {
        CurSource = SourceRec();
        CurSource.Kind = 2;
        // Cleared on every pass because the kind 5 half below leaves 2001 behind.
        UserChoice = 0;
        RandomizeSourceRecord();
        // The story type is drawn too, so a kind 2 source can come out animated, and then genre 19
        // replaces 35.
        if (CurSource.StoryType == 1)
            EXPECT_EQ(CurSource.Genre, 35);
        else
            EXPECT_EQ(CurSource.Genre, 19);  // animated
        EXPECT_EQ(UserChoice, 0);
        CurSource = SourceRec();
        CurSource.Kind = 5;
        RandomizeSourceRecord();
        EXPECT_EQ(UserChoice, 2001);
    }
}

TEST_F(SourceRandomizer, AnimatedStoryIsGenre19WithAgelessRolesAndNoNudity) {
    int animated = 0;
    for (int n = 0; n < 400; ++n) {
        CurSource = SourceRec();
        CurSource.Kind = 1;
        RandomizeSourceRecord();
        const SourceRec& s = CurSource;
        if (s.StoryType != 2) continue;
        ++animated;
        EXPECT_EQ(s.Genre, 19);
        EXPECT_EQ(s.SubGenre, 1);
        EXPECT_EQ(s.TargetAudience, 11);
        EXPECT_EQ(s.TargetAudience2, 1);
        EXPECT_EQ(s.HasNudity.get(), 0);
        EXPECT_EQ(s.SourceStoryCode, 2);
        for (int j = 1; j <= 10; ++j) {
            EXPECT_EQ(s.RoleAge[j], 0);
            EXPECT_EQ(s.RoleDesc9[j], 0);
        }
    }
    // Guards against the loop skipping every story and checking nothing. One in twenty of 400 is
    // about 20, so more than 5 leaves a wide margin.
    EXPECT_GT(animated, 5);  // about one in twenty
}

TEST_F(SourceRandomizer, PackageScreenMakesEveryStoryLiveAction) {
    // All switches off: only the always-steps run. An animated story stays animated (and gets
    // the animation step) except on the agent package screen, which makes it live action
    // even for a hand-made record.
    Options(false);
    // The last case is a hand-made record off the package screen: it stays type 2 but keeps genre
    // 44, so the animation step passes it by.
    struct Case {
        int screen, handMade, typeAfter, genreAfter;
    } cases[] = {{5, 0, 2, 19}, {123, 0, 1, 44}, {123, -1, 1, 44}, {5, -1, 2, 44}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen) + " " + std::to_string(c.handMade));
        CurSource = SourceRec();
        CurSource.Kind = 4;
        CurSource.SourceRef = c.handMade;
        CurSource.StoryType = 2;
        CurSource.Genre = 44;
        CurScreen = static_cast<std::int16_t>(c.screen);
        RandomizeSourceRecord();
        EXPECT_EQ(int(CurSource.StoryType), c.typeAfter);
        EXPECT_EQ(int(CurSource.Genre), c.genreAfter);
    }
    // SetUp leaves the screen alone, so 123 or 5 would otherwise carry over into later tests.
    CurScreen = -1;
}

// The bands are 76, 20 and 4 draws out of 100, and each case sits on an edge of its band.
TEST_F(SourceRandomizer, RollWeighted0To2Bands) {
    // draw 0-99, value
    const std::pair<int, int> cases[] = {{0, 0}, {75, 0}, {76, 1}, {95, 1}, {96, 2}, {99, 2}};
    for (auto [d, v] : cases) {
        // The added half aims at the middle of each hundredth: 76 becomes 0.765, which scales to
        // 76.5 and cuts to 76. An exact 0.76 could fall to 75 through float rounding.
        ScriptRandomDraws({static_cast<float>((d + 0.5) / 100)});
        EXPECT_EQ(RollWeighted0To2(), v) << d;
    }
}

}  // namespace
}  // namespace velmora
