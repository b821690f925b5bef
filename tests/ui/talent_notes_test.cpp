// Players' notes on talent: one record per player and talent, emptied notes freed and reused.
#include <gtest/gtest.h>

#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "platform/files.h"
#include "ui/talent_notes.h"

namespace velmora {
namespace {

// Runs the note editor against real files and checks the records and flags it leaves on disk. Note
// selects a player and talent and installs a hook that plays the text-entry window: it keeps the
// text offered, then puts the new text in WorkText. Records and FlagOnDisk read the results back.
// Calls to Note within a test build on the same file, so their order decides which record a note
// lands in.
class TalentNotes : public ::testing::Test {
  protected:
    void SetUp() override {
        test::MakeWorkingFolder();
        test::OpenTestGameDict({{1541, "Characters allowed:"},
                                {1542, "Your notes on"},
                                {1543, "Only you see these."},
                                {1544, "Escape keeps them."}});
        // Zero bytes give 2400 blank talent records, so the ids used below can be read and their
        // note flags start at 0. The file must exist before OpenTalentFile.
        test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                            std::string(2400LL * kTalentRecLen, '\0'));
        OpenTalentFile();
        CurPlayer = 1;
    }
    // Player p writes `text` on talent id.
    void Note(int p, int id, const std::string& text) {
        CurPlayer = p;
        CurTalentId = id;
        ReadTalentRec();
        // Filled in after the read, which would otherwise replace these values.
        CurTalent.GameDbIndex = static_cast<std::int16_t>(id);
        CurTalent.FirstName = "Mara";
        CurTalent.LastName = "Quill";
        // The text is captured by copy, because the hook stays installed after Note returns.
        Hooks.ShowTextEntry = [this, text] {
            offered = WorkText;
            WorkText = text;
        };
        EditTalentNotes();
    }
    std::vector<TalentNoteRec> Records() {
        std::vector<TalentNoteRec> out;
        const int f = FreeFile();
        OpenRandomFile(f, kNotesFile, sizeof(TalentNoteRec));
        // Record numbers start at 1, so recs[0] in the tests is record 1.
        for (long long i = 1; i <= RecordCount(f); ++i) {
            TalentNoteRec r;
            GetRecord(f, i, r);
            out.push_back(r);
        }
        CloseFile(f);
        return out;
    }
    int FlagOnDisk(int id, int player) {
        TalentRec t;
        GetRecord(CurGame.TalentFileNo, id, t);
        return t.PlayerHasNote[player];
    }
    std::string offered;
};

TEST_F(TalentNotes, NotesAreKeptPerPlayerAndTalent) {
    Note(1, 7, "Great in westerns");
    auto recs = Records();
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].Note.trimmed(), "Great in westerns");
    EXPECT_EQ(recs[0].Player + 0, 1);
    EXPECT_EQ(recs[0].TalentId.get(), 7);
    EXPECT_EQ(FlagOnDisk(7, 1), -1);
    EXPECT_EQ(test::FileSize("SavedGames/SG000/pnotes.dat"), 1003);

    Note(1, 7, "  Better in comedies\r\n ");  // the same record, trimmed, no line break
    Note(2, 7, "Too expensive");
    recs = Records();
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].Note.trimmed(), "Better in comedies");
    EXPECT_EQ(recs[1].Player + 0, 2);
    EXPECT_EQ(FlagOnDisk(7, 2), -1);

    Note(2, 7, "Too expensive");
    // The hook saved this before replacing it, so it is the note stored by the earlier edit.
    EXPECT_EQ(offered, "Too expensive");  // each player sees only his own note
    Note(1, 7, "Better in comedies");
    EXPECT_EQ(offered, "Better in comedies");
}

TEST_F(TalentNotes, EmptiedNotesFreeTheirRecordsAndTheLastFreeOneIsReused) {
    Note(1, 3, "a");
    Note(1, 4, "b");
    Note(1, 5, "c");
    Note(1, 3, "");  // record 1 freed
    Note(1, 5, "");  // record 3 freed
    auto recs = Records();
    // A freed record stays in the file with player and talent set to 0, so later records keep
    // their numbers.
    EXPECT_EQ(recs[0].Player + 0, 0);
    EXPECT_EQ(recs[0].TalentId.get(), 0);
    EXPECT_TRUE(recs[0].Note.trimmed().empty());
    EXPECT_EQ(FlagOnDisk(3, 1), 0);

    Note(4, 9, "new");  // the highest free record takes it
    recs = Records();
    // Records 1 and 3 were free; the note went into 3 and the file did not grow.
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[2].Player + 0, 4);
    EXPECT_EQ(recs[2].TalentId.get(), 9);
}

TEST_F(TalentNotes, OpeningAndClosingWithoutANoteWritesAFreeRecord) {
    Note(1, 11, "");
    auto recs = Records();
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].Player + 0, 0);
    EXPECT_EQ(FlagOnDisk(11, 1), 0);
    Note(1, 12, "");  // the free record is used again, not appended
    EXPECT_EQ(Records().size(), 1u);
    EXPECT_EQ(ActionCode, 23332);
}

}  // namespace
}  // namespace velmora
