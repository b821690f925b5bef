// The chosen-database check: the message for each set of missing databases, in the new-game
// and the saved-game wording, names found whatever their letter case, unsafe names and short
// talent databases.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/game_records.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "setup/database_check.h"
#include "setup/default_records.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using namespace test;

// Runs CheckChosenDatabases once for each row of a table and compares its result and its message
// box with the row. WriteChosenDatabases first brings the files and the names in CurGame into a
// state that passes, the row's arrange step then spoils part of it, and LoadingGame selects the
// wording. All of this goes through the shared CurGame and the data directory, so the reset must
// come before arrange. The length here is 600 records of 1471 bytes, 882,600 in all; one byte less
// leaves 599 whole records.
constexpr long long kTalentDbBytes = 600LL * 1471;

// resize_file needs an existing file, so an empty one is written first and then extended with zero
// bytes. Only the length matters to these tests, not what the records hold.
void WriteTalentDb(const std::string& name, long long bytes) {
    WriteDataFile("TalentDB/" + name, "");
    std::filesystem::resize_file(DataDir() / "TalentDB" / name, bytes);
}

// Every chosen database present: the default names, full-length talent databases.
void WriteChosenDatabases() {
    CurGame.ActorDBFile = "QVR_Actor.tdb";
    CurGame.ActressDBFile = "QVR_Actress.tdb";
    CurGame.DirectorDBFile = "QVR_Director.tdb";
    CurGame.ProducerDBFile = "QVR_Producer.tdb";
    SetDefaultSourceDBNames();
    for (const char* name :
         {"QVR_Actor.tdb", "QVR_Actress.tdb", "QVR_Director.tdb", "QVR_Producer.tdb"})
        WriteTalentDb(name, kTalentDbBytes);
    // Slots run from 1 to 13 and slot 0 is left alone. One byte per source file is enough for the
    // check to pass; only the talent databases are given a full length.
    for (int k = 1; k <= 13; ++k)
        WriteDataFile("SourceDB/" + CurGame.SourceDBFiles[k].trimmed(), "s");
}

// Each ending carries its own line break. Talent lines are closed by one extra break and the
// source lines by another, so a lone director has two breaks before the closing line, while lone
// songs have one.
const std::string kNew = " database selected.\r\n";
const std::string kLoad = " file for this saved game.\r\n";
const std::string kBack = "Returning to Main Menu.";
const std::string kMayNot = "It may not be possible to continue this saved game.\r\n\r\n";

struct Case {
    const char* what;
    int loadingSlot;  // 0 = a new game
    std::function<void()> arrange;
    std::string message;  // empty: the check passes without a message
};

TEST(ChosenDatabases, EachSetOfMissingDatabasesGetsItsMessage) {
    const Case cases[] = {
        {"all present", 0, [] {}, ""},
        {"all present while loading", 4, [] {}, ""},
        {"the director database", 0, [] { CurGame.DirectorDBFile = "Gone.tdb"; },
         "Cannot find the Director" + kNew + "\r\n\r\n" + kBack},
        {"the songs database", 0, [] { CurGame.SourceDBFiles[9] = "Gone.sdb"; },
         "Cannot find the Songs" + kNew + "\r\n" + kBack},
        {"talent and sources, new game", 0,
         [] {
             CurGame.ActorDBFile = "Gone.tdb";
             CurGame.ProducerDBFile = "Gone.tdb";
             // Slot 13 is spoiled before slot 3, yet Games is expected first: the lines follow the
             // slot order, not the order of these assignments.
             CurGame.SourceDBFiles[13] = "Gone.sdb";
             CurGame.SourceDBFiles[3] = "Gone.sdb";
         },
         "Cannot find the Actor" + kNew + "Cannot find the Producer" + kNew + "\r\n" +
             "Cannot find the Games" + kNew + "Cannot find the Foreign Remakes" + kNew + "\r\n" +
             kBack},
        {"talent and sources, loading", 2,
         [] {
             CurGame.ActressDBFile = "Gone.tdb";
             CurGame.SourceDBFiles[11] = "Gone.sdb";
             CurGame.SourceDBFiles[1] = "Gone.sdb";
         },
         "Cannot find the Actress" + kLoad + "\r\nCannot find the Screenplay" + kLoad +
             "Cannot find the TV Shows" + kLoad + "\r\n" + kMayNot + kBack},
        {"talent only, loading", 7,
         [] { std::filesystem::remove(DataDir() / "TalentDB/QVR_Producer.tdb"); },
         "Cannot find the Producer" + kLoad + "\r\n\r\n" + kMayNot + kBack},
        {"sources only, loading", 7, [] { CurGame.SourceDBFiles[12] = "Gone.sdb"; },
         "Cannot find the Domestic Remakes" + kLoad + "\r\n" + kMayNot + kBack},
        // Regression: names were matched with their letter case, so a case-variant name
        // stopped the start although the file opens.
        {"names in another letter case, with blanks around", 0,
         [] {
             CurGame.ActorDBFile = "  qvr_ACTOR.TDB ";
             CurGame.SourceDBFiles[5] = "qvrsourcema.SDB";
         },
         ""},
        {"unsafe names", 0,
         [] {
             // Both paths lead back to files that WriteChosenDatabases has just created, so the
             // message shows that a name with folder parts is refused, not followed.
             CurGame.ActressDBFile = "..\\TalentDB\\QVR_Actress.tdb";
             CurGame.SourceDBFiles[2] = "../SourceDB/QVRsourceCB.sdb";
             CurGame.SourceDBFiles[4] = "";
         },
         "Cannot find the Actress" + kNew + "\r\nCannot find the Comic Books" + kNew +
             "Cannot find the Graphic Novels" + kNew + "\r\n" + kBack},
        // Regression: a talent database of fewer than 600 records was taken, and the game's
        // talent file got empty records past its end.
        {"a 599-record talent database for a new game", 0,
         [] { WriteTalentDb("QVR_Director.tdb", kTalentDbBytes - 1); },
         "The Director database selected holds 599 of its 600 talent.\r\n\r\n\r\n" + kBack},
        {"a 599-record talent database for a saved game", 3,
         [] { WriteTalentDb("QVR_Director.tdb", kTalentDbBytes - 1); }, ""},
    };
    const std::filesystem::path data = DataDir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier row may have deleted or shortened a file, so both folders are rebuilt for
        // each row.
        std::filesystem::remove_all(data / "TalentDB");
        std::filesystem::remove_all(data / "SourceDB");
        WriteChosenDatabases();
        CurGame.LoadingGame = c.loadingSlot;
        c.arrange();
        // The list of shown messages grows over the rows, so each row is judged by the increase.
        const std::size_t shown = ShownMessages().size();
        if (!c.message.empty()) ExpectMessage(AnsOk);

        const bool passed = CheckChosenDatabases();

        EXPECT_EQ(passed, c.message.empty());
        if (c.message.empty()) {
            EXPECT_EQ(ShownMessages().size(), shown);
            continue;
        }
        // This must stop the test on failure, or back() below could read the message of an earlier
        // row.
        ASSERT_EQ(ShownMessages().size(), shown + 1);
        const MessageRequest& m = ShownMessages().back();
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.style, MbOkOnly);
        EXPECT_EQ(m.title, AppTitle);
    }
}

}  // namespace
}  // namespace velmora
