// The master settings files created with their defaults when they are missing, and the
// per-game defaults applied after the master game record is read.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/dictionary_fixture.h"
#include "core/game_records.h"
#include "setup/default_records.h"
#include "support/test_support.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Each test puts known or stale values into the global records, runs one default-setting call, and
// checks the records, the files' sizes, or both. The first two also read the files back, which
// shows which values survive storage and which are replaced on reading. A game dictionary is
// opened first in each test, since captions are taken from it, and the player test adds a player
// dictionary for the names. CurGame, Players and Studios are shared globals, so stale values are
// set just before the call under test.
TEST(MasterDefaults, DefaultGameRecordIsWrittenAndReadsBack) {
    fs::create_directories(test::DataDir() / "MstFiles");
    test::OpenStandardGameDict();
    SetDefaultGameRecord();
    const auto file = test::DataDir() / "MstFiles" / "game.mst";
    ASSERT_EQ(fs::file_size(file), 15379u);
    // Month and difficulty are zeroed in memory only, so the values expected below must come back
    // through ReadGameMaster. The size is that of the whole member, which clears each of its
    // elements.
    std::memset(static_cast<void*>(&CurGame.GameMonth), 0, sizeof CurGame.GameMonth);
    CurGame.Difficulty = 0;
    ReadGameMaster();
    const GameRec& g = CurGame;
    EXPECT_EQ(g.RevisionNumber, kProgramRevision);
    EXPECT_EQ(g.GameMonth[1], 1);
    EXPECT_EQ(g.GameMonth[2], 1);
    EXPECT_EQ(g.GameYear, 0);
    EXPECT_EQ(g.Difficulty, 1);
    EXPECT_EQ(g.GameLength, 4);
    EXPECT_EQ(g.NumStudios, 6);
    EXPECT_EQ(g.HumanFlags[1], Flag::True);
    for (int i = 2; i <= 10; ++i) EXPECT_EQ(g.HumanFlags[i], Flag::False);
    EXPECT_EQ(g.RetireAge, 70);
    EXPECT_EQ(g.StudioAIMode, 1);
    EXPECT_EQ(g.AgeingYears, 1);
    EXPECT_EQ(g.LineHeight, 16);
    EXPECT_EQ(g.SubMenuMax, 15);
    EXPECT_EQ(g.AwardPicFile.trimmed(), "award.bmp");
    EXPECT_EQ(g.SkinName.trimmed(), "DefaultGold");
    EXPECT_EQ(g.MenuBarPicFile.trimmed(), "mBar.bmp");
    EXPECT_EQ(g.OwnIdeaDBFiles[1].trimmed(), "MyDB01.sdb");
    EXPECT_EQ(g.OwnIdeaDBFiles[10].trimmed(), "MyDB10.sdb");
    EXPECT_EQ(g.DealSlotNames[18].trimmed(), "Deal kind 18");
    EXPECT_EQ(g.TypedAmounts[7].get(), 200000);
    EXPECT_EQ(g.TypedAmounts[10].get(), 1000000);
    // The float comparison allows for rounding, as 0.01 has no exact binary form.
    EXPECT_FLOAT_EQ(g.ProductionFactors[24], 0.01f);
    EXPECT_FLOAT_EQ(g.LocationFactors[22], 1.5f);
    EXPECT_EQ(g.PerkCosts(7, 9), 1000000);
    EXPECT_EQ(g.PerkCosts(1, 1), 0);
    EXPECT_EQ(g.SourcePoolFirst[1], 1);
    // Each of the 13 ranges starts one past the end of the range before it. With a first record of
    // 1 and a last of 1320, they cover the source pool without gaps or overlaps.
    for (int k = 2; k <= 13; ++k) EXPECT_EQ(g.SourcePoolFirst[k], g.SourcePoolLast[k - 1] + 1);
    EXPECT_EQ(g.SourcePoolLast[13], 1320);
}

TEST(MasterDefaults, DefaultPlayerRecordsAndStudioRecordsAreWritten) {
    fs::create_directories(test::DataDir() / "MstFiles");
    test::OpenStandardGameDict();
    // Sixty texts are enough, as the highest one checked is number 59, the fourth name of player
    // 10.
    test::OpenNumberedPlayerDict(60);
    // A leftover award total shows that the call for the players also clears the studio records.
    Studios[2].TotalAwards = 5;
    SetDefaultPlayerRecords();
    EXPECT_EQ(fs::file_size(test::DataDir() / "MstFiles" / "player.mst"), 10u * 21036);
    EXPECT_EQ(fs::file_size(test::DataDir() / "MstFiles" / "studio.mst"), 10u * 22708);
    EXPECT_EQ(Studios[2].TotalAwards, 0);

    // player, first, last, fourth name text, two-digit number
    const struct {
        // The first name of player n is text 20 + 4(n - 1), the last name lies two further and the
        // fourth name three further. Player 3 thus gets 28, 30 and 31.
        int n, first, last, fourth;
        const char* nn;
    } cases[] = {{1, 20, 22, 23, "01"}, {3, 28, 30, 31, "03"}, {10, 56, 58, 59, "10"}};
    for (const auto& c : cases) {
        const PlayerRec& p = Players[c.n];
        const std::string nn = c.nn;
        EXPECT_EQ(p.FirstName.trimmed(), "Player text " + std::to_string(c.first));
        EXPECT_EQ(p.LastName.trimmed(), "Player text " + std::to_string(c.last));
        EXPECT_EQ(p.FourthName.trimmed(), "Player text " + std::to_string(c.fourth));
        EXPECT_EQ(p.FanfareFile.trimmed(), "qvr_fanfare" + nn + ".mp3");
        EXPECT_EQ(p.AssistantPicture.trimmed(), "asst00" + nn + ".jpg");
        EXPECT_EQ(p.OfficePicture.trimmed(), "office" + nn + ".jpg");
        EXPECT_EQ(p.LogoPicture.trimmed(), "QVRlogo" + nn + ".jpg");
        EXPECT_EQ(p.LovePicture.trimmed(), "love0000.jpg");
        EXPECT_EQ(p.PersonalCash, Money(10000000));
        EXPECT_EQ(p.StudioCash, Money(1000000000));
        EXPECT_EQ(p.CreditLimit, Money(5000000000LL));
        EXPECT_EQ(p.DimLevel, 170);
        EXPECT_FLOAT_EQ(p.StyleFontSize, 10.0f);
    }
    // Straight after the defaults are set, player 1 has a fixed studio name, while player 3
    // already has its dictionary text.
    EXPECT_EQ(Players[1].StudioName.trimmed(), "Velmora");
    EXPECT_EQ(Players[3].StudioName.trimmed(), "Player text 3");

    // Read back, studio names come from the player dictionary.
    ReadPlayerMaster();
    EXPECT_EQ(Players[1].StudioName.trimmed(), "Player text 1");
    EXPECT_EQ(Players[3].FanfareFile.trimmed(), "qvr_fanfare03.mp3");
}

TEST(MasterDefaults, PerGameDefaultsCloseEveryFileButTheGameDictionary) {
    test::OpenStandardGameDict();  // the reset reads the deal-kind captions
    const int dictNo = CurGame.GameDictFileNo;
    // These numbers and flags are set by hand with no file opened, so the test covers only the
    // bookkeeping in the record.
    CurGame.WriterFileNo = 4;
    CurGame.WriterFileOpen = Flag::True;
    CurGame.PlayerSourceOpen[7] = Flag::True;
    CurGame.TalentFileOpen = Flag::True;
    CurGame.SpareFileWords[2] = 3;
    ResetNewGameGlobals();
    EXPECT_EQ(CurGame.GameDictFileNo, dictNo);
    EXPECT_EQ(CurGame.GameDictOpen, Flag::True);
    EXPECT_EQ(CurGame.WriterFileNo, 0);
    EXPECT_EQ(CurGame.WriterFileOpen, Flag::False);
    EXPECT_EQ(CurGame.PlayerSourceOpen[7], Flag::False);
    EXPECT_EQ(CurGame.TalentFileOpen, Flag::False);
    EXPECT_EQ(CurGame.SpareFileWords[2], 0);
    EXPECT_EQ(CurGame.LayoutWords[2], 128);
    EXPECT_EQ(CurGame.ProjectLayoutValue, 151);
    EXPECT_EQ(CurGame.SourceDBRecCount[1], 5000);
    EXPECT_EQ(CurGame.SourceDBRecCount[6], 500);
    EXPECT_EQ(CurGame.TalentBands[4], 2400);
}

}  // namespace
}  // namespace velmora
