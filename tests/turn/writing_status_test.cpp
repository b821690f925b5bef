// The monthly writing check: jobs handed in, months counted, sets of sequels, exceptional arcs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dictionary.h"
#include "events/news_file.h"
#include "platform/random.h"
#include "turn/deal_world.h"
#include "turn/writing_status.h"

namespace velmora {
namespace {

using test::kDealStudio;
using test::kNewsMonth;
using test::kNewsYear;
using test::ProjectOnDisk;

constexpr int kWriter = 42;

class WritingCheck : public ::testing::Test {
  protected:
    // The world is opened first because Fresh writes project records through it.
    void SetUp() override {
        test::OpenDealWorld();
        Fresh();
    }

    // Every slot empty, no agenda, the writer busy and no exceptional value used.
    void Fresh() {
        // WriteProjectRec is given only a slot and takes the studio from CurPlayer, so this has to
        // be set before the loop.
        CurPlayer = kDealStudio;
        for (int slot = 1; slot <= kProjectSlots; ++slot) {
            CurProject = ProjectRec();
            WriteProjectRec(slot);
        }
        ResetAgenda();
        // The allowance for exceptional arcs is 25 minus the difficulty, so 5 leaves room for 20.
        CurGame.Difficulty = 5;
        Players[kDealStudio].WritingStatusValue = 0;
        WriterNames.Names[kWriter] = "Penn Harlow";
        // The writer starts out busy, so a later -1 shows that the hand-in released him.
        WriterNames.Available[kWriter] = false;
    }

    // A project in `slot` with a job ending in (month, year); a first draft unless rewrite.
    ProjectRec Job(int slot, int month, int year, bool rewrite = false) {
        // The record is only built here, so a test can still change fields before Put stores it.
        // The writing start is fixed at month 1 of the current year, and only the end date decides
        // whether the job is due.
        ProjectRec p;
        // Put uses this number as the slot to write to, and 0 would mean an empty slot.
        p.ProjectIdx = static_cast<std::int16_t>(slot);
        p.Title = "Script " + std::to_string(slot);
        p.SourceKind = 3;
        p.Status = 20;
        // The value 1 is a first draft and 2 a rewrite. A rewrite also needs a finished script
        // behind it, which is why ScriptDone and WriterValue change along with it.
        p.WritingToBeDone = rewrite ? 2 : 1;
        p.ScriptDone = rewrite;
        p.WriterValue = rewrite ? 1 : 0;
        p.WritingToMonth = static_cast<std::int16_t>(month);
        p.WritingToYear = static_cast<std::int16_t>(year);
        p.WritingFromMonth = 1;
        p.WritingFromYear = static_cast<std::int16_t>(kNewsYear);
        p.WritingMonths = 4;
        // Three of four months are done. A job that is not yet due goes to 4 of 4 and still stays
        // open, because the month count does not end it.
        p.WritingMonthsDone = 3;
        p.WriterMonthlyFee = Money(1000000);
        p.WriterName = "Penn Harlow";
        p.WritingCredit = "";
        p.PrevWriterName = "";
        // The check releases a writer by this table number and not by WriterName.
        p.WritingValue2 = kWriter;
        for (int k = 3; k <= 7; ++k) p.StoryLevels[k] = 3;
        return p;
    }

    // Goes through CurProject, so whatever that global held before is lost.
    void Put(const ProjectRec& p) {
        CurPlayer = kDealStudio;
        CurProject = p;
        WriteProjectRec(p.ProjectIdx);
    }

    static std::string AgendaText(int i) { return Agenda[i].Text.trimmed(); }
};

// The year has to be compared before the month: month 12 of last year is overdue although 12 is
// the higher month number, and this same month of next year is not yet due.
TEST_F(WritingCheck, AJobIsHandedInInItsEndMonthOrLaterAndCountsAMonthBefore) {
    struct Case {
        const char* name;
        int month, year;
        bool handedIn;
    };
    const Case cases[] = {
        {"due this month", kNewsMonth, kNewsYear, true},
        {"due month already passed", kNewsMonth - 2, kNewsYear, true},
        {"due last year", 12, kNewsYear - 1, true},
        {"due next month", kNewsMonth + 1, kNewsYear, false},
        {"due this month next year", kNewsMonth, kNewsYear + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A hand-in releases the writer and adds an agenda item, so each case needs the starting
        // state again.
        Fresh();
        Put(Job(4, c.month, c.year));
        CheckWritingStatus();
        const ProjectRec p = ProjectOnDisk(kDealStudio, 4);
        // On hand-in the status goes from 20 to 30 and the writer's name moves to PrevWriterName.
        // It also fills WritingCredit, which was empty here. The dates, months and fee of the
        // contract return to zero so that the next job starts from a blank contract.
        if (c.handedIn) {
            EXPECT_EQ(p.WritingToBeDone, 0);
            EXPECT_EQ(p.ScriptDone.get(), -1);
            EXPECT_EQ(p.WritingDoneMark.get(), -1);
            EXPECT_EQ(p.Status, 30);
            EXPECT_EQ(WriterNames.Available[kWriter].get(), -1);
            EXPECT_EQ(p.PrevWriterName.trimmed(), "Penn Harlow");
            EXPECT_EQ(p.WritingCredit.trimmed(), "Penn Harlow");
            EXPECT_EQ(p.WriterName.trimmed(), "");
            EXPECT_EQ(p.WritingToMonth, 0);
            EXPECT_EQ(p.WritingFromYear, 0);
            EXPECT_EQ(p.WritingMonths, 0);
            EXPECT_EQ(p.WriterMonthlyFee, Money());
            EXPECT_EQ(p.ScriptRating, p.ScriptRatingCalc);
            EXPECT_GE(p.ScriptRatingCalc, 1);
            ASSERT_EQ(test::AgendaKinds(), std::vector<int>{4});
            EXPECT_EQ(AgendaText(1), "T1766\r\n\r\nT1768\r\nScript 4.\r\n\r\nT1769 T54.");
            EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, 1).NewsType, 62);
        } else {
            // Only the month count moves, from 3 to 4. Job, status and writer stay as they were
            // and the player is told nothing.
            EXPECT_EQ(p.WritingToBeDone, 1);
            EXPECT_EQ(p.WritingMonthsDone, 4);
            EXPECT_EQ(p.Status, 20);
            EXPECT_EQ(WriterNames.Available[kWriter].get(), 0);
            EXPECT_EQ(AgendaCount, 0);
        }
    }
}

TEST_F(WritingCheck, EverySlotInUseIsStoredAndEmptySlotsStayEmpty) {
    // An end date of 0/0 lies before every game date, so the cleared WritingToBeDone is all that
    // keeps this project from being handed in.
    ProjectRec idle = Job(9, 0, 0);
    idle.WritingToBeDone = 0;
    idle.Status = 30;
    Put(idle);
    // Changed in memory only: the check reads the file, so the stored record comes back.
    CurProject.Title = "Changed";
    CheckWritingStatus();
    EXPECT_EQ(ProjectOnDisk(kDealStudio, 9).Title.trimmed(), "Script 9");
    // Without a job the month count does not go up either.
    EXPECT_EQ(ProjectOnDisk(kDealStudio, 9).WritingMonthsDone, 3);
    EXPECT_EQ(ProjectOnDisk(kDealStudio, 10).ProjectIdx, 0);
}

// The rewrite writes each nonzero target over the second draft: attribute 30 goes from 5 to 7,
// while 31 has target 0 and keeps 6. The first draft keeps its 4, and the used target and
// third-draft values are cleared so they cannot be applied again.
TEST_F(WritingCheck, AGreenlitRewriteLosesItsGreenlightAndKeepsItsCredit) {
    ProjectRec p = Job(2, kNewsMonth, kNewsYear, true);
    p.Greenlight = true;
    p.WritingCredit = "First Scribe";
    p.AttrDraft1[30] = 4;
    p.AttrDraft2[30] = 5;
    p.AttrDraft2[31] = 6;
    p.AttrTarget[30] = 7;  // a change
    p.AttrTarget[31] = 0;  // no change
    p.AttrDraft3[30] = 7;
    Put(p);
    CheckWritingStatus();
    const ProjectRec q = ProjectOnDisk(kDealStudio, 2);
    EXPECT_EQ(q.Greenlight.get(), 0);
    EXPECT_EQ(q.Status, 30);
    EXPECT_EQ(q.WritingCredit.trimmed(), "First Scribe");
    EXPECT_EQ(q.AttrDraft2[30], 7);
    EXPECT_EQ(q.AttrDraft2[31], 6);
    EXPECT_EQ(q.AttrDraft1[30], 4);
    EXPECT_EQ(q.AttrTarget[30], 0);
    EXPECT_EQ(q.AttrDraft3[30], 0);
    // A rewrite opens with another line than a first draft and has no closing paragraph.
    EXPECT_EQ(AgendaText(1), "T1767\r\n\r\nT1768\r\nScript 2.");
}

TEST_F(WritingCheck, AFirstDraftTakesTheStoryValuesWithTheChangesInTheirPlace) {
    ProjectRec p = Job(3, kNewsMonth, kNewsYear);
    // Each value equals its own index, so a copy shifted by one place would show up. Only
    // attribute 5 has a target, and its 99 replaces the 5 taken from the source.
    for (int a = 1; a <= kStoryAttributes; ++a) p.AttrSource[a] = static_cast<std::int16_t>(a);
    p.AttrTarget[5] = 99;
    Put(p);
    CheckWritingStatus();
    const ProjectRec q = ProjectOnDisk(kDealStudio, 3);
    for (int a = 1; a <= kStoryAttributes; ++a)
        EXPECT_EQ(q.AttrDraft1[a], a == 5 ? 99 : a) << a;
}

// The first script of the pair waits at status 25. The hand-in of the second one lifts both to 30
// and clears the flag on both, so processing one slot also rewrites the record of the other.
TEST_F(WritingCheck, TwoSequelsFinishingApartOrInOneMonth) {
    // The two projects carry the same amount in SequelScheduleAmount, and this shared value marks
    // them as one set.
    const Money setId = Money(123456);
    auto member = [&](int slot, int month) {
        ProjectRec p = Job(slot, month, kNewsYear);
        p.ShootingTwoSequels = true;
        p.SequelScheduleByte = 2;
        p.SequelScheduleAmount = setId;
        return p;
    };
    const std::string notYet =
        "The other sequel screenplay is not yet complete. This project cannot move into "
        "Production until all screenplays are complete.";
    const std::string also =
        "The other sequel screenplay is also complete. This project can move forward to "
        "Production as all screenplays are now complete.";

    // Apart: slot 5 finishes now, slot 8 next month.
    Put(member(5, kNewsMonth));
    Put(member(8, kNewsMonth + 1));
    CheckWritingStatus();
    ProjectRec first = ProjectOnDisk(kDealStudio, 5);
    EXPECT_EQ(first.Status, 25);
    EXPECT_EQ(first.SequelScriptsFlag.get(), -1);
    EXPECT_NE(AgendaText(1).find(notYet), std::string::npos);
    // The flag is also set on the project that is still being written, while its own month count
    // goes on as usual.
    EXPECT_EQ(ProjectOnDisk(kDealStudio, 8).SequelScriptsFlag.get(), -1);
    EXPECT_EQ(ProjectOnDisk(kDealStudio, 8).WritingMonthsDone, 4);

    // A month later the second finishes: both are complete.
    CurGame.GameMonth[1] = kNewsMonth + 1;
    ResetAgenda();
    CheckWritingStatus();
    first = ProjectOnDisk(kDealStudio, 5);
    const ProjectRec second = ProjectOnDisk(kDealStudio, 8);
    EXPECT_EQ(first.Status, 30);
    EXPECT_EQ(first.SequelScriptsFlag.get(), 0);
    EXPECT_EQ(second.Status, 30);
    EXPECT_EQ(second.SequelScriptsFlag.get(), 0);
    // The lift of slot 5 to status 30 gets no item of its own; only the hand-in of slot 8 is told.
    ASSERT_EQ(AgendaCount, 1);
    EXPECT_NE(AgendaText(1).find(also), std::string::npos);

    // In one month: the first processed counts the other as complete.
    Fresh();
    // Fresh does not touch the date, so the month moved forward above has to be set back by hand.
    CurGame.GameMonth[1] = kNewsMonth;
    Put(member(5, kNewsMonth));
    Put(member(8, kNewsMonth));
    // Slot 5 comes first, while slot 8 still has its job open. Because slot 8 is due in the same
    // month it already counts as complete, so neither project stops at 25 and both texts say so.
    CheckWritingStatus();
    for (int slot : {5, 8}) {
        const ProjectRec p = ProjectOnDisk(kDealStudio, slot);
        EXPECT_EQ(p.Status, 30) << slot;
        EXPECT_EQ(p.SequelScriptsFlag.get(), 0) << slot;
        EXPECT_EQ(p.ScriptDone.get(), -1) << slot;
    }
    ASSERT_EQ(AgendaCount, 2);
    EXPECT_NE(AgendaText(1).find(also), std::string::npos);
    EXPECT_NE(AgendaText(2).find(also), std::string::npos);
}

TEST_F(WritingCheck, ExceptionalArcsAreHeldToTheAllowance) {
    // Allowance 25 - 5 = 20; 19 used: the first arc above 85 is kept, the next two drawn.
    Players[kDealStudio].WritingStatusValue = 19;
    // The roles' values lie ten attributes apart, at 26, 36, 46, 56 and 66. Once the count is at
    // 20, each value above 85 is replaced by a draw from 22 to 101 that is then held between 87
    // and 100.
    ProjectRec p = Job(6, kNewsMonth, kNewsYear);
    p.AttrTarget[26] = 95;   // role 1: kept, the count reaches 20
    p.AttrTarget[36] = 90;   // role 2: draw 22 -> raised to 87
    p.AttrTarget[46] = 99;   // role 3: draw 101 -> lowered to 100
    p.AttrTarget[56] = 85;   // role 4: not exceptional
    p.AttrTarget[66] = 88;   // role 5: draw 22 + 70 = 92, kept
    Put(p);
    // The three draws belong to roles 2, 3 and 5. Role 1 still fits the allowance and role 4 is
    // not above 85, so neither takes a draw; if one did, the later values would land on the wrong
    // role.
    ScriptRandomDraws({0.0f, 0.999f, 70.5f / 80.0f});
    CheckWritingStatus();
    const ProjectRec q = ProjectOnDisk(kDealStudio, 6);
    // Redrawn arcs do not add to the count, so it stops at the allowance even though three more
    // roles asked for an exceptional value.
    EXPECT_EQ(Players[kDealStudio].WritingStatusValue, 20);
    EXPECT_EQ(q.AttrDraft1[26], 95);
    EXPECT_EQ(q.AttrDraft1[36], 87);
    EXPECT_EQ(q.AttrDraft1[46], 100);
    EXPECT_EQ(q.AttrDraft1[56], 85);
    EXPECT_EQ(q.AttrDraft1[66], 92);
}

// WriterName still says Penn Harlow, but the number 0 fits no entry. The script is handed in all
// the same and writer 42 stays busy.
TEST_F(WritingCheck, AWriterNumberOutsideTheTableFreesNobody) {
    ProjectRec p = Job(7, kNewsMonth, kNewsYear);
    p.WritingValue2 = 0;
    Put(p);
    CheckWritingStatus();
    EXPECT_EQ(WriterNames.Available[kWriter].get(), 0);
    EXPECT_EQ(ProjectOnDisk(kDealStudio, 7).ScriptDone.get(), -1);
}

}  // namespace
}  // namespace velmora
