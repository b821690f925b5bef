// Making sequels on a small vault: the appeal bands, the carried roles, the franchise walk and
// its stop, the trade-paper lines, the counters and posting, the titles, the pair made by two
// calls with its Esc, and the two room checks (count and slot flags).
#include <gtest/gtest.h>

#include <string>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "gfx/menu_bar.h"
#include "projects/sequel_creation.h"
#include "projects/sequel_fixture.h"

namespace velmora {
namespace {

using namespace test;

class SequelCreation : public SequelWorld {
  protected:
    // Makes one sequel of vault film n with the typed title.
    void Make(int n, const std::string& title = "Next Chapter") {
        Choose(n);
        typed = title;
        CurItem = kOneSequelItem;
        SeqCount = 0;
        SeqNewSlot = 0;
        CreateSequels();
    }
    static NewsRec LastNews() {
        const long long n = NewsRecordCount(NewsFile::Headlines);
        EXPECT_GT(n, 0);
        EXPECT_TRUE(ReadNewsRec(NewsFile::Headlines, n));
        return CurNews;
    }
};

TEST_F(SequelCreation, AppealRisesWithTheDomesticGrossInBands) {
    const struct {
        long long gross;
        int fortune, buzz;
        int wantFortune, wantBuzz;
    } cases[] = {
        {99999999, 50, 2, 50, 2},    {100000000, 50, 2, 55, 3},  {199999999, 50, 2, 55, 3},
        {200000000, 50, 2, 65, 3},   {300000000, 50, 2, 65, 3},  {300000001, 50, 2, 75, 3},
        {300000001, 90, 5, 100, 5},  {150000000, 98, 4, 100, 5},
    };
    int slot = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gross);
        ProjectRec f = Film("Iron Meadow");
        f.RevenueA[1] = Money(c.gross);
        f.RandomFactor = c.fortune;
        f.BuzzFactor = c.buzz;
        Make(Store(f));
        ++slot;
        EXPECT_EQ(CurProject.ProjectIdx, slot);
        EXPECT_EQ(int(CurProject.RandomFactor), c.wantFortune);
        EXPECT_EQ(int(CurProject.BuzzFactor), c.wantBuzz);
        EXPECT_EQ(Slot(slot).RandomFactor, c.wantFortune);
    }
}

TEST_F(SequelCreation, ANewSequelProjectIsCountedPostedAndAnnounced) {
    CurGame.StudioAIMode = 3;
    CurGame.MonthProjectCount = 4;
    Players[kStudio].SlotsInUse = 2;
    Players[kStudio].SlotFlags[1] = Flag::False;
    Players[kStudio].SlotFlags[2] = Flag::False;
    Players[7].SourceBuysLeft = 1;
    MenuItems(3).Enabled = 0;
    ProjectRec f = Film("Iron Meadow");
    Earn(f, 50000000);
    f.ScriptDone = true;
    f.Status = 255;
    f.Greenlight = true;
    f.RevenueTotal10 = Money(9);
    f.AwardFlagsB[1] = true;
    f.AttrSource[5] = 7;
    f.AttrChangeB[5] = 7;
    f.Storyline = "A storm over the meadow.";
    const int n = Store(f);
    Make(n, "Iron Meadow Returns");

    const ProjectRec s = Slot(3);
    EXPECT_EQ(s.ProjectIdx, 3);
    EXPECT_EQ(CurSlot, 3);
    EXPECT_EQ(s.Title.trimmed(), "Iron Meadow Returns");
    EXPECT_EQ(s.Storyline.trimmed(), "A storm over the meadow.");
    EXPECT_EQ(int(s.Status), 1);
    EXPECT_FALSE(s.ScriptDone.isSet());
    EXPECT_FALSE(s.Greenlight.isSet());
    EXPECT_EQ(int(s.SourceKind), 30);
    EXPECT_EQ(s.RevenueTotal10, Money());
    EXPECT_FALSE(s.AwardFlagsB[1].isSet());
    EXPECT_EQ(s.AttrSource[5], 0);
    EXPECT_EQ(s.AttrChangeB[5], 7);  // not one of the writing tables a sequel starts afresh
    EXPECT_EQ(s.RevenueA[2], Money());
    EXPECT_EQ(s.sqAnchor, 0);
    EXPECT_TRUE(s.sqIsSequel.isSet());
    EXPECT_EQ(s.sqOrigVDX, n);
    EXPECT_EQ(s.sqOrigTitle.trimmed(), "Iron Meadow");
    EXPECT_GT(s.ProjectId, Money());
    EXPECT_TRUE(s.RoleActive[11].isSet());
    EXPECT_EQ(int(s.SheetLevelsA[1]), 11);
    EXPECT_EQ(s.DvdCostsC[2], Money(-1));
    EXPECT_EQ(s.SequelScheduleByte, 0);
    EXPECT_FALSE(s.ShootingTwoSequels.isSet());
    EXPECT_FALSE(VaultFilmShown);

    EXPECT_EQ(Players[kStudio].SlotsInUse, 3);
    EXPECT_EQ(Players[kStudio].SlotFlags[3], Flag::False);
    EXPECT_EQ(CurGame.MonthProjectCount, 5);
    EXPECT_EQ(int(Players[7].SourceBuysLeft), 2);
    EXPECT_EQ(postings, (std::vector<Posting>{{35, 0}}));
    EXPECT_EQ(MenuItems(3).Enabled, -1);
    EXPECT_TRUE(helps.empty());

    const NewsRec news = LastNews();
    EXPECT_EQ(int(news.NewsType), 51);
    EXPECT_EQ(int(news.SubType), 0);
    EXPECT_EQ(news.Studio, kStudio);
    EXPECT_EQ(news.Year, kNewsYear);
    EXPECT_EQ(news.Headline.trimmed(), "Iron Meadow Returns");
    CurProject = s;
    EXPECT_EQ(news.Line2.trimmed(), TrimBlanks(FilmGenreText()));
    EXPECT_EQ(news.Line3.trimmed(), "");
    EXPECT_EQ(news.Line4.trimmed(), "T950 t562 1999T1988");
    EXPECT_EQ(news.Story.trimmed(), "Iron Meadow");
}

TEST_F(SequelCreation, TheMonthsThirtyFirstProjectStillMakesTheSequel) {
    CurGame.StudioAIMode = 3;
    CurGame.MonthProjectCount = 30;
    Make(Store(Film("Iron Meadow")));
    EXPECT_EQ(CurGame.MonthProjectCount, 31);
    EXPECT_EQ(int(Players[1].SourceBuysLeft), 0);
    EXPECT_EQ(Slot(1).Status, 1);
}

TEST_F(SequelCreation, AnEmptyTitleGivesTheDefaultAndEscMakesNothing) {
    const int n = Store(Film("Iron Meadow"));
    Make(n, "");
    EXPECT_EQ(Slot(1).Title.trimmed(), "Iron Meadow 1 SQ");

    escape = true;
    Make(n, "");
    EXPECT_EQ(Slot(2).ProjectIdx, 0);
    EXPECT_EQ(Players[kStudio].SlotsInUse, 1);
    EXPECT_EQ(Players[kStudio].SlotFlags[2], Flag::True);
    EXPECT_EQ(NewsRecordCount(NewsFile::Headlines), 1);
}

TEST_F(SequelCreation, NoRoomStopsBeforeAnythingChanges) {
    const int n = Store(Film("Iron Meadow"));
    struct {
        const char* name;
        int count;
        bool flagsTaken;
    } cases[] = {{"thirty projects", 30, false}, {"every slot flag left taken", 5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        helps.clear();
        Players[kStudio].SlotsInUse = c.count;
        for (int s = 1; s <= kProjectSlots; ++s)
            Players[kStudio].SlotFlags[s] = c.flagsTaken ? Flag::False : Flag::True;
        CurGame.MonthProjectCount = 0;
        Make(n);
        EXPECT_EQ(helps, std::vector<int>{39});
        EXPECT_EQ(CurPage, 1);
        EXPECT_EQ(Players[kStudio].SlotsInUse, c.count);
        EXPECT_EQ(CurGame.MonthProjectCount, 0);
        EXPECT_TRUE(postings.empty());
        EXPECT_EQ(Slot(1).ProjectIdx, 0);
        EXPECT_EQ(NewsRecordCount(NewsFile::Headlines), 0);
        CurPage = 10;
    }
}

// Roles of the first film: 1 reached minimum, 2 minimum not reached, 3 dead, 4 retired, 5 no
// clause, 6 a talent out of play by the tables (a reserve a package once named), 11 a director
// whose asking terms are above the clause, 12 a producer with a minimum of 0.
TEST_F(SequelCreation, CarriedRoles) {
    TalentRec alive;
    alive.PerDiemMonthly = Money(800);
    alive.SalaryAsTalent = Money(100000);
    alive.PointsAsTalent = 1;
    PutTalent(11, alive);
    PutTalent(12, alive);
    TalentRec dead;
    dead.Dead = true;
    PutTalent(13, dead);
    TalentRec retired;
    retired.Retired = true;
    PutTalent(14, retired);
    PutTalent(15, alive);
    PutTalent(16, alive);
    TalentStatus.TalentActive[16] = false;
    TalentRec director;
    director.SalaryAsDirector = Money(3000000);
    director.PointsAsDirector = 9;
    director.SalaryAsTalent = Money(9000000);  // the acting terms do not count for role 11
    PutTalent(21, director);
    PutTalent(22, TalentRec());

    ProjectRec f = Film("Iron Meadow");
    Earn(f, 10000000);
    Hire(f, 1, 11, true, 10000000, 2000000, 6);
    Hire(f, 2, 12, true, 10000001, 2000000, 6);
    Hire(f, 3, 13, true, 0, 2000000, 6);
    Hire(f, 4, 14, true, 0, 2000000, 6);
    Hire(f, 5, 15, false, 0, 0, 0);
    Hire(f, 6, 16, true, 0, 2000000, 6);
    Hire(f, 11, 21, true, 0, 1000000, 2);
    Hire(f, 12, 22, true, 0, 500000, 1);
    for (int r : {1, 2, 3, 4, 5, 6, 11, 12}) {
        f.RoleSalary[r] = Money(1000000);
        f.RolePoints[r] = 3;
        f.RolePerDiem[r] = Money(500);
        f.RoleHireByte[r] = 70;
        f.CharacterName[r] = "Hero " + std::to_string(r);
    }
    f.RoleKind[3] = 4;
    f.RoleStunts[1] = 2;
    f.RolePerk9[1] = 3;
    f.RoleFinalCut[11] = true;
    Make(Store(f));
    const ProjectRec s = Slot(1);

    // Reached: the sequel terms; the per diem is the larger of the film's and the talent's.
    EXPECT_EQ(s.RoleHiredId[1], 11);
    EXPECT_EQ(s.RoleTalentName[1].trimmed(), "Talent 11");
    EXPECT_EQ(s.RoleSalary[1], Money(2000000));
    EXPECT_EQ(int(s.RolePoints[1]), 6);
    EXPECT_EQ(s.RolePerDiem[1], Money(800));
    EXPECT_EQ(s.RoleSequelAmount2[1], Money(2000000));
    EXPECT_TRUE(s.RoleSequelContract[1].isSet());
    EXPECT_EQ(int(s.RoleStunts[1]), 2);
    EXPECT_EQ(int(s.RolePerk9[1]), 0);
    EXPECT_EQ(s.CharacterName[1].trimmed(), "Hero 1");
    EXPECT_EQ(s.RoleHireByte[1], 70);
    EXPECT_GT(s.RoleContractCost[1], Money());
    const int cell = AuditionResultsRec::Cell(1, 1, 1);
    EXPECT_EQ(AuditionResults[kStudio].TalentIds[cell], 11);
    EXPECT_EQ(int(AuditionResults[kStudio].Ratings[cell]), 70);
    EXPECT_EQ(int(Players[kStudio].CastingCounts(1, 1)), 1);
    EXPECT_EQ(int(Players[kStudio].CastingCounts(1, 11)), 1);

    // Not reached: the film's own salary and points.
    EXPECT_EQ(s.RoleSalary[2], Money(1000000));
    EXPECT_EQ(int(s.RolePoints[2]), 3);

    // Gone (out of play): empty, with the character and definition kept.
    for (int r : {3, 4, 6}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(s.RoleHiredId[r], 0);
        EXPECT_EQ(s.RoleTalentId[r], 0);
        EXPECT_EQ(s.RoleTalentName[r].trimmed(), "");
        EXPECT_EQ(s.RoleSalary[r], Money());
        EXPECT_FALSE(s.RoleSequelContract[r].isSet());
        EXPECT_EQ(s.CharacterName[r].trimmed(), "Hero " + std::to_string(r));
    }
    EXPECT_EQ(int(s.RoleKind[3]), 4);

    // No clause: no talent, no terms, no character name.
    EXPECT_EQ(s.RoleHiredId[5], 0);
    EXPECT_EQ(s.RoleTalentId[5], 0);
    EXPECT_EQ(s.RoleSalary[5], Money());
    EXPECT_EQ(s.CharacterName[5].trimmed(), "");
    EXPECT_EQ(AuditionResults[kStudio].TalentIds[AuditionResultsRec::Cell(1, 5, 1)], 0);

    // The director's asking terms are the floor of salary, points and the sequel terms.
    EXPECT_EQ(s.RoleSalary[11], Money(3000000));
    EXPECT_EQ(int(s.RolePoints[11]), 9);
    EXPECT_EQ(s.RoleSequelAmount2[11], Money(3000000));
    EXPECT_EQ(int(s.RoleSequelByte[11]), 9);
    EXPECT_TRUE(s.RoleFinalCut[11].isSet());
    EXPECT_EQ(s.RolePerDiem[11], Money(500));
    // A minimum of 0 always gives the sequel terms.
    EXPECT_EQ(s.RoleSalary[12], Money(500000));
    EXPECT_EQ(int(s.RolePoints[12]), 1);
}

// Fault: a sequel placed in a slot emptied by turnaround or abandoning took over the old
// film's audition entries: its ratings, refusal marks and rounds.
TEST_F(SequelCreation, ASequelStartsItsCastingAfresh) {
    PutTalent(11, TalentRec());
    // The film given up in slot 1: auditions held for roles 1 (entries 1-3), 2 and 11.
    for (int r : {1, 2, 11}) {
        for (int e = 1; e <= 3; ++e) {
            const int cell = AuditionResultsRec::Cell(e, r, 1);
            AuditionResults[kStudio].TalentIds[cell] = static_cast<std::int16_t>(40 + e);
            AuditionResults[kStudio].Ratings[cell] = 55;
            AuditionResults[kStudio].Marks[cell] = 128;
            AuditionList[kStudio].TalentIds[cell] = static_cast<std::int16_t>(40 + e);
        }
        Players[kStudio].CastingCounts(1, r) = 3;
    }
    ProjectRec f = Film("Iron Meadow");
    Earn(f, 10000000);
    Hire(f, 1, 11, true, 0, 2000000, 6);  // the lead comes back under his sequel clause
    f.RoleHireByte[1] = 70;
    Make(Store(f));
    ASSERT_EQ(Slot(1).RoleHiredId[1], 11);

    for (int r : {1, 2, 11}) {
        SCOPED_TRACE(r);
        // The carried lead is the role's one audition; every other entry is empty.
        const bool carried = r == 1;
        EXPECT_EQ(int(Players[kStudio].CastingCounts(1, r)), carried ? 1 : 0);
        for (int e = 1; e <= 3; ++e) {
            SCOPED_TRACE(e);
            const int cell = AuditionResultsRec::Cell(e, r, 1);
            const bool lead = carried && e == 1;
            EXPECT_EQ(AuditionResults[kStudio].TalentIds[cell], lead ? 11 : 0);
            EXPECT_EQ(int(AuditionResults[kStudio].Ratings[cell]), lead ? 70 : 0);
            EXPECT_EQ(int(AuditionResults[kStudio].Marks[cell]), 0);
            EXPECT_EQ(AuditionList[kStudio].TalentIds[cell], 0);
        }
    }
}

// A first film of 500,000,000 and two follow-ups of 500,000,000: the walk stops after the
// first, so the news counts one follow-up and the roles come from the chosen film.
TEST_F(SequelCreation, TheFranchiseWalkStopsAbove900Million) {
    PutTalent(11, TalentRec());
    ProjectRec f = Film("Iron Meadow");
    Earn(f, 500000000);
    Hire(f, 1, 11, true, 0, 2000000, 6);
    f.CharacterName[1] = "First Hero";
    const int first = Store(f);
    ProjectRec follow = Film("Iron Meadow II");
    Earn(follow, 500000000);
    follow.sqAnchor = 0;
    follow.sqIsSequel = true;
    follow.sqOrigVDX = first;
    Hire(follow, 1, 11, true, 0, 3000000, 7);
    follow.CharacterName[1] = "Second Hero";
    const int second = Store(follow);
    follow.Title = "Iron Meadow III";
    Store(follow);

    Make(second, "Iron Meadow IV");
    const ProjectRec s = Slot(1);
    EXPECT_EQ(s.sqOrigVDX, first);
    EXPECT_EQ(s.sqOrigTitle.trimmed(), "Iron Meadow");
    EXPECT_EQ(s.CharacterName[1].trimmed(), "Second Hero");
    EXPECT_EQ(s.RoleSalary[1], Money(3000000));
    EXPECT_EQ(LastNews().Line4.trimmed(), "T2129 #2 t562 1999T1988");
    EXPECT_EQ(OtherProject.VaultNo, first);

    // The first sequel of a film without sequels takes its roles from the film itself.
    PutTalent(12, TalentRec());
    ProjectRec lone = Film("Lone Star");
    Hire(lone, 1, 12, true, 0, 4000000, 2);
    lone.CharacterName[1] = "Lone Hero";
    Make(Store(lone));
    EXPECT_EQ(Slot(2).CharacterName[1].trimmed(), "Lone Hero");
    EXPECT_EQ(Slot(2).RoleSalary[1], Money(4000000));
    EXPECT_EQ(LastNews().Line4.trimmed(), "T950 t562 1999T1988");
}

TEST_F(SequelCreation, APairIsMadeByTwoCalls) {
    const int n = Store(Film("Iron Meadow"));
    Choose(n);
    CurItem = kSequelPairItem;
    typed = "Meadow Rising";
    CreateSequels();
    EXPECT_EQ(SeqCount, 1);
    EXPECT_EQ(SeqNewSlot, 1);
    const ProjectRec a = Slot(1);
    EXPECT_TRUE(a.ShootingTwoSequels.isSet());
    EXPECT_EQ(int(a.SequelScheduleByte), 2);
    EXPECT_TRUE(a.SequelScriptsFlag.isSet());
    EXPECT_GT(a.SequelScheduleAmount, Money());
    EXPECT_EQ(NewsRecordCount(NewsFile::Headlines), 0);

    typed = "";
    CreateSequels();
    EXPECT_EQ(SeqCount, 2);
    const ProjectRec b = Slot(2);
    EXPECT_EQ(b.Title.trimmed(), "Meadow Rising 2 SQ");
    EXPECT_EQ(b.SequelScheduleAmount, a.SequelScheduleAmount);
    for (const ProjectRec& m : {Slot(1), Slot(2)}) {
        EXPECT_EQ(m.SiblingSlots[1], 1);
        EXPECT_EQ(m.SiblingSlots[2], 2);
        EXPECT_EQ(m.SiblingTitles[1].trimmed(), "Meadow Rising");
        EXPECT_EQ(m.SiblingTitles[2].trimmed(), "Meadow Rising 2 SQ");
        EXPECT_TRUE(m.ShootingTwoSequels.isSet());
    }
    EXPECT_EQ(NewsRecordCount(NewsFile::Headlines), 1);
    const NewsRec news = LastNews();
    EXPECT_EQ(news.Headline.trimmed(), "Meadow Rising, Meadow Rising 2 SQ");
    EXPECT_EQ(news.Line4.trimmed(), "T2116 t562 1999T1988");
    EXPECT_EQ(Players[kStudio].SlotsInUse, 2);
}

TEST_F(SequelCreation, EscOnTheSecondMemberOfAPairTakesTheFirstBackAndFreesItsSlot) {
    Choose(Store(Film("Iron Meadow")));
    CurItem = kSequelPairItem;
    CurGame.MonthProjectCount = 0;
    CurGame.StudioAIMode = 3;  // one for one: each new project of a person gives every studio a buy
    for (int s = 1; s <= 10; ++s) Players[s].SourceBuysLeft = 0;
    const YearCount developed = Studios[kStudio].ProjectCounts[ProjectCount::InDevelopment];
    typed = "Meadow Rising";
    CreateSequels();
    ASSERT_EQ(Slot(1).ProjectIdx, 1);
    ASSERT_EQ(CurGame.MonthProjectCount, 1);

    ASSERT_EQ(Players[kStudio].SlotsInUse, 1);
    for (int r = 1; r <= 12; ++r) Players[kStudio].CastingCounts(1, r) = 1;  // carried roles
    AuditionList[kStudio].TalentIds[AuditionResultsRec::Cell(1, 1, 1)] = 11;
    escape = true;
    CreateSequels();
    EXPECT_EQ(Slot(1).ProjectIdx, 0);
    EXPECT_EQ(Slot(1).Title.trimmed(), "");
    EXPECT_EQ(Players[kStudio].SlotFlags[1], Flag::True);
    // Fault pinned: the member taken back stayed counted, and its rounds stayed with its slot.
    EXPECT_EQ(Players[kStudio].SlotsInUse, 0);
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(Players[kStudio].CastingCounts(1, r), 0) << r;
    EXPECT_EQ(AuditionList[kStudio].TalentIds[AuditionResultsRec::Cell(1, 1, 1)], 0);
    // Nor is it counted as put in development or as the month's new project, nor does every
    // studio keep the source purchase it gave.
    const YearCount& after = Studios[kStudio].ProjectCounts[ProjectCount::InDevelopment];
    EXPECT_EQ(after.Total, developed.Total);
    EXPECT_EQ(after.Years[CurGame.YearsPlayed + 1], developed.Years[CurGame.YearsPlayed + 1]);
    EXPECT_EQ(CurGame.MonthProjectCount, 0);
    for (int s = 1; s <= 10; ++s) EXPECT_EQ(Players[s].SourceBuysLeft, 0) << s;
    EXPECT_EQ(SeqNewSlot, 0);
    EXPECT_EQ(ScratchCyE, Money());
    EXPECT_EQ(NewsRecordCount(NewsFile::Headlines), 0);
}

}  // namespace
}  // namespace velmora
