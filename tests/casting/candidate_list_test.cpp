// The casting screen's candidate list: the filter matrix on a small talent file (every filter,
// a nude role and the under-18s, the auditioned-only age rule, after automatic casting, hired
// entries), the row texts, both orders with ties, the reselection and the schedule tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/money.h"
#include "casting/candidate_list.h"
#include "casting/talent_picture.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "gfx/main_window_boxes.h"
#include "gfx/text_cut.h"
#include "platform/files.h"
#include "schedules/work_schedule.h"

namespace velmora {
namespace {

constexpr int kStudio = 2;
constexpr int kSlot = 4;

struct Person {
    int id;
    const char* first;
    const char* last;
    long long salary;
    int age;
};

// Actors 1-13, actresses 601-602, directors 1801-1803 and producers 1201-1202.
const Person kPeople[] = {
    {1, "Ann", "Lee", 5000000, 30},     {2, "Bob", "Ray", 3000000, 28},
    {3, "Cid", "Fox", 5000000, 32},     {4, "Ann", "Lee", 5000000, 30},  // the same as 1
    {5, "Dee", "Moe", 0, 29},           {6, "Eve", "Ng", 900000, 16},
    {7, "Gus", "Tan", 800000, 50},      {8, "Hal", "Vo", 700000, 30},   // retired
    {9, "Ian", "Wu", 600000, 30},       {10, "Jay", "Xu", 500000, 30},  // dead, out of play
    {11, "Kim", "Orr", 1000000, 31},    {12, "Lou", "Bay", 2000000, 30},
    {13, "Max", "Cole", 4000000, 30},   {1801, "Dia", "One", 2000000, 50},
    {1802, "Dov", "Two", 3000000, 50},  {1803, "Dun", "Three", 1000000, 50},
    {1201, "Pia", "Prod", 1500000, 45}, {1202, "Pem", "Lowe", 2500000, 45},
    {601, "Ada", "Roe", 2000000, 30},   {602, "Bea", "Sim", 3000000, 45},  // too old
};

class CandidateList : public ::testing::Test {
  protected:
    void SetUp() override {
        test::MakeWorkingFolder();
        test::OpenTestGameDict({{386, ","},
                                {461, "$"},
                                {2003, "Deal With Your Studio"},
                                {2004, "Under Deal Elsewhere"},
                                {2005, "New Talent"},
                                {2065, "Interested In The Role"}});
        test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                            std::string(2400LL * kTalentRecLen, '\0'));
        OpenTalentFile();
        for (int k = 1; k <= 4; ++k) CurGame.TalentKindFirstId[k] = (k - 1) * 600 + 1;
        CurGame.TalentKindFirstId[3] = 1201;
        CurGame.TalentKindFirstId[4] = 1801;
        CurGame.GameMonth[1] = 5;
        CurGame.GameYear = 2004;
        SetMonthsOut();
        for (const Person& p : kPeople) Write(p);
        Base();
    }

    // The standard state of one fill: studio 2's slot 4 on the casting tab, no filter but an
    // age range of five years either way, a live-action film with roles aged 30, and no row
    // picked yet.
    static void Base() {
        ResetTalentTables();
        ResetWorkScheduleState();
        SetMonthsOut();
        for (const Person& p : kPeople) TalentMarks.Mark[p.id] = p.age;
        Players[kStudio] = PlayerRec();
        CurPlayer = kStudio;
        CurSlot = kSlot;
        CurRole = 1;
        CurScreen = 3;
        CurPage = 5;
        SortLimit = -1;
        auto& f = Players[kStudio].TalentLists[1];
        for (int i = 2; i <= 10; ++i) f.ListC[i] = f.ListA[i] = f.ListB[i] = 1;
        f.ListC[11] = 5;
        f.ListC[12] = 5;
        CurProject = ProjectRec();
        CurProject.StoryType = 1;
        for (int r = 1; r <= 10; ++r) {
            CurProject.RoleTalentKind[r] = 1;
            CurProject.RoleAge[r] = 30;
        }
        // pre-production May-June, production July-September, post-production October
        const int starts[] = {5, 7, 10}, lengths[] = {2, 3, 1};
        for (int ph = 1; ph <= 3; ++ph) {
            CurProject.PhaseStartMonth[ph] = starts[ph - 1];
            CurProject.PhaseStartYear[ph] = 2004;
            CurProject.PhaseMonths[ph] = lengths[ph - 1];
        }
    }

    static void Write(const Person& p) {
        TalentRec t;
        t.GameDbIndex = p.id;
        t.Category = p.id <= 600 ? 1 : (p.id <= 1200 ? 2 : (p.id <= 1800 ? 3 : 4));
        t.Active = p.id != 10;
        t.Retired = p.id == 8;
        t.Dead = p.id == 9;
        t.FirstName = p.first;
        t.MiddleName = "";
        t.LastName = p.last;
        t.SalaryAsTalent = Money(p.salary);
        t.SalaryAsDirector = Money(p.salary);
        t.SalaryAsProducer = Money(p.salary);
        t.PointsAsTalent = 10;
        for (Byte* b : {&t.ActionRating, &t.ComedyRating, &t.DramaRating, &t.HumilityRating,
                        &t.SexAppealRating, &t.ScreenPresenceRating, &t.WorkEthicRating,
                        &t.ComposureRating, &t.TakesDirectionRating})
            *b = 50;
        for (int k = 1; k <= 9; ++k) t.DirectorAttrs[k] = t.ProducerAttrs[k] = 50;
        if (p.id == 2) t.PointsAsTalent = 5;
        if (p.id == 11) t.NewTalent = true;
        if (p.id == 12) t.ActionRating = 10;
        if (p.id == 13) t.DoesNudity = t.TakesSmallRoles = true;
        if (p.id == 1802) t.DirectorAttrs[5] = 20;  // visionary
        if (p.id == 1803) t.DirectorAttrs[4] = 20;  // authority
        if (p.id == 1202) t.ProducerAttrs[9] = 10;  // with SFX
        PutRecord(CurGame.TalentFileNo, p.id, t);
        TalentMarks.Mark[p.id] = p.age;
    }

    static auto& Cast() { return Players[kStudio].TalentLists[1].ListC; }

    // The listed ids in order, "3,1,4".
    static std::string Listed() {
        FillSortedTalentList();
        std::string s;
        for (const long long id : TalList.ItemData)
            s += (s.empty() ? "" : ",") + std::to_string(id);
        EXPECT_EQ(SortCount, static_cast<int>(TalList.Items.size()));
        return s;
    }

    // Books talent id into schedule months from-to of its bank.
    static void Book(int id, int from, int to) {
        std::int16_t k = static_cast<std::int16_t>(id);
        ToBankIndex(k);
        for (int m = from; m <= to; ++m) {
            WorkBanks[WorkBankOf(id)].WorkMonths(k, m) = 3;
            WorkBanks[WorkBankOf(id)].WorkStudio(k, m) = 5;
        }
    }
    static void Auditioned(int id, int role, int result, int mark = 0, int e = 1) {
        const int cell = AuditionResultsRec::Cell(e, role, kSlot);
        AuditionResults[kStudio].TalentIds[cell] = id;
        AuditionResults[kStudio].Ratings[cell] = result;
        AuditionResults[kStudio].Marks[cell] = mark;
    }
};

TEST_F(CandidateList, FilterMatrix) {
    const std::string all = "3,1,4,13,2,12,11,5";
    struct Case {
        const char* what;
        void (*setUp)();
        std::string listed;
    } cases[] = {
        {"no filter: ages 25-35 in play, by salary", [] {}, all},
        {"by name", [] { Players[kStudio].ListPositions[3] = 1; }, "12,13,3,1,4,5,11,2"},
        {"available now",
         [] {
             Cast()[1] = 1;
             Book(2, 3, 3);  // July: production
             Book(3, 1, 2);  // May-June: pre-production only
         },
         "3,1,4,13,12,11,5"},
        {"action minimum", [] { Cast()[2] = 2; }, "3,1,4,13,2,11,5"},
        {"a wider age range", [] { Cast()[11] = 20; }, "3,1,4,13,2,12,11,7,5"},
        {"animation has no age range", [] { CurProject.StoryType = 2; }, "3,1,4,13,2,12,11,6,7,5"},
        {"auditioned only ignores the age range",
         [] {
             Cast()[17] = 1;
             Auditioned(7, 1, 70);
             Auditioned(2, 5, 70);  // another role's result does not count
         },
         "7"},
        {"a nude role never lists the under-18s",
         [] {
             CurProject.RoleDesc9[1] = 1;
             CurProject.RoleAge[1] = 17;
             Cast()[11] = 40;
             Cast()[12] = 10;
         },
         "3,1,4,13,2,12,11,7,5"},
        {"does-nudity for a role aged 18 up", [] { Cast()[13] = 1; }, "13"},
        {"does-nudity not asked of a role aged 17",
         [] {
             Cast()[13] = 1;
             CurProject.RoleAge[1] = 17;
             Cast()[11] = 20;
         },
         "3,1,4,13,2,12,11,6,5"},
        {"takes small roles", [] { Cast()[14] = 1; }, "13"},
        {"new talent only", [] { Cast()[16] = 1; }, "11"},
        {"expressed interest only",
         [] {
             Cast()[18] = 1;
             AuditionList[kStudio].TalentIds[AuditionResultsRec::Cell(6, 1, kSlot)] = 2;
         },
         "2"},
        {"after automatic casting only the auditioned",
         [] {
             CurProject.AutoCastDone = true;
             Auditioned(1, 7, 40);  // a result for any role of the project
         },
         "1"},
        {"unless automatic casting failed for the role",
         [] {
             CurProject.AutoCastDone = true;
             CurProject.RoleAutoCastMark[1] = -1;
         },
         all},
        {"a role the automatic casting filled",
         [] {
             CurProject.AutoCastDone = true;
             CurProject.RoleAutoCast[1] = -1;
             CurProject.RoleAutoCastMark[1] = -1;
             Auditioned(13, 1, 40);
         },
         "13"},
        {"hired through an entry (mark 1)", [] { Auditioned(3, 1, 60, 1); }, "1,4,13,2,12,11,5"},
        {"marks 2-128 stay listed",
         [] {
             Auditioned(3, 1, 0, 2, 1);
             Auditioned(1, 1, 0, 8, 2);
             Auditioned(4, 1, 0, 128, 3);
         },
         all},
        {"an actress's role lists actresses", [] { CurProject.RoleTalentKind[1] = 2; }, "601"},
        {"mark 1 in another slot",
         [] {
             AuditionResults[kStudio].TalentIds[AuditionResultsRec::Cell(1, 1, 9)] = 3;
             AuditionResults[kStudio].Marks[AuditionResultsRec::Cell(1, 1, 9)] = 1;
         },
         all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Base();
        c.setUp();
        EXPECT_EQ(Listed(), c.listed);
    }
    // Automatic casting of the role turned "Auditioned Only" on; otherwise it stays off.
    Base();
    Listed();
    EXPECT_EQ(Cast()[17], 0);
    CurProject.AutoCastDone = true;
    CurProject.RoleAutoCast[1] = -1;
    Listed();
    EXPECT_EQ(Cast()[17], 1);
}

TEST_F(CandidateList, DirectorsAndProducers) {
    // role, filter element set to 3 (0 none), listed
    struct Case {
        int role, element;
        std::string listed;
    } cases[] = {
        {11, 0, "1802,1801,1803"},
        {11, 5, "1801,1803"},  // visionary: element 5 is the record's fifth director byte
        {11, 6, "1802,1801"},  // authority: the fourth
        {12, 0, "1202,1201"},
        {12, 10, "1201"},  // with SFX
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.role) + "/" + std::to_string(c.element));
        auto& f = Players[kStudio].TalentLists[1];
        for (int i = 2; i <= 10; ++i) f.ListA[i] = f.ListB[i] = 1;
        CurRole = c.role;
        if (c.element > 0) (c.role == 11 ? f.ListA : f.ListB)[c.element] = 3;
        EXPECT_EQ(Listed(), c.listed);
    }
    // Available now tests a director against all three phases.
    for (int i = 2; i <= 10; ++i) Players[kStudio].TalentLists[1].ListA[i] = 1;
    Players[kStudio].TalentLists[1].ListA[1] = 1;
    Book(1801, 1, 1);  // May: pre-production
    CurRole = 11;
    EXPECT_EQ(Listed(), "1802,1803");
}

TEST_F(CandidateList, RowTextsAndMarks) {
    CurGame.TalentKindFirstId[1] = 1;
    // Talent 11: new, auditioned (70), booked in production, interested, under our deal.
    Auditioned(11, 1, 70);
    Book(11, 4, 4);
    AuditionList[kStudio].TalentIds[AuditionResultsRec::Cell(2, 1, kSlot)] = 11;
    CurTalentId = 11;
    ReadTalentRec();
    CurTalent.DealStudio = kStudio;
    CurTalent.DealAnnualSubsidy[3] = Money(100000);
    PutRecord(CurGame.TalentFileNo, 11, CurTalent);
    // Talent 13 under another studio's deal.
    CurTalentId = 13;
    ReadTalentRec();
    CurTalent.DealStudio = 7;
    CurTalent.DealAnnualSubsidy[3] = Money(100000);
    PutRecord(CurGame.TalentFileNo, 13, CurTalent);

    Listed();
    const std::string blanks15(15, ' ');
    ASSERT_EQ(TalList.Items.size(), 8u);
    EXPECT_EQ(TalList.Items[1], "$  5,000,000 10% Ann Lee" + blanks15 + " |  | | | | |");
    EXPECT_EQ(TalList.Items[3],
              "$  4,000,000 10% Max Cole" + std::string(14, ' ') + " |  | | | |U|");
    EXPECT_EQ(TalList.Items[6], "$  1,000,000 10% Kim Orr" + blanks15 + " |4*|Y|I|N|D|");
    EXPECT_EQ(TalList.Items[7],
              "$" + std::string(11, ' ') + " 10% Dee Moe" + blanks15 + " |  | | | | |");
    EXPECT_EQ(TalList.Items[4], "$  3,000,000  5% Bob Ray" + blanks15 + " |  | | | | |");

    Players[kStudio].ListPositions[3] = 1;
    Listed();
    EXPECT_EQ(TalList.Items[3], "Ann Lee" + blanks15 + " $  5,000,000 10% |  | | | | |");

    // A name longer than its column lost its end unmarked; it ends with the cut mark, and the
    // columns after it keep their place.
    CurTalentId = 13;
    ReadTalentRec();
    CurTalent.FirstName = "Maximiliana";
    CurTalent.LastName = "Wolkenstein-Ray";
    PutRecord(CurGame.TalentFileNo, 13, CurTalent);
    Listed();
    const auto row = std::find_if(TalList.Items.begin(), TalList.Items.end(),
                                  [](const std::string& r) { return r.starts_with("Maxim"); });
    ASSERT_NE(row, TalList.Items.end());
    EXPECT_EQ(row->substr(0, 23), "Maximiliana Wolkenste" + std::string(kCutMark) + " ");
    EXPECT_EQ(row->substr(23, 1), "$");
}

// The director's and the producer's rows showed their points as performers (0%), not the
// points the talent sheet and the negotiation ask for them in that role.
TEST_F(CandidateList, CrewRowsShowThePointsOfTheirRole) {
    const auto points = [](int id, int asTalent, int asDirector, int asProducer) {
        CurTalentId = id;
        ReadTalentRec();
        CurTalent.PointsAsTalent = asTalent;
        CurTalent.PointsAsDirector = asDirector;
        CurTalent.PointsAsProducer = asProducer;
        PutRecord(CurGame.TalentFileNo, id, CurTalent);
    };
    points(1801, 0, 12, 3);
    points(1201, 0, 4, 7);
    // role, a row of the list (Dov Two acts for 10% and has no points as director)
    struct Case {
        int role;
        std::string row;
    } cases[] = {
        {11, "$  3,000,000  0% Dov Two"},
        {11, "$  2,000,000 12% Dia One"},
        {12, "$  1,500,000  7% Pia Prod"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        CurRole = c.role;
        Listed();
        bool found = false;
        for (const std::string& item : TalList.Items)
            if (item.starts_with(c.row)) found = true;
        EXPECT_TRUE(found);
    }
}

TEST_F(CandidateList, ReselectionAndEmptyLists) {
    std::vector<std::pair<int, long long>> clicks;
    Hooks.ClickTalentList = [&](int row, long long id) { clicks.push_back({row, id}); };
    // The row picked last is picked again.
    SortLimit = 2;
    Listed();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], (std::pair<int, long long>{2, 4}));
    EXPECT_EQ(TalList.ListIndex, 2);
    // Past the last row nothing is picked and the last talent read stays current.
    clicks.clear();
    SortLimit = 8;
    Listed();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(TalList.ListIndex, -1);
    EXPECT_EQ(CurTalentId, 600);
    // No row picked yet: nothing picked and no current talent.
    SortLimit = -1;
    Listed();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(CurTalentId, 0);
    // Everybody filtered out.
    SortLimit = 0;
    Cast()[16] = 1;
    Cast()[14] = 1;
    EXPECT_EQ(Listed(), "");
    EXPECT_EQ(SortCount, 0);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(CurTalentId, 600);
    // The film vault and the department heads' screen leave the list alone.
    ProjectPanelUp = -1;
    for (const int screen : {17, 8}) {
        CurScreen = static_cast<std::int16_t>(screen);
        TalList.Items = {"kept"};
        FillSortedTalentList();
        EXPECT_EQ(TalList.Items.size(), 1u);
        EXPECT_EQ(ProjectPanelUp, -1);
    }
}

TEST_F(CandidateList, ScheduleTestsReadTheRightMonths) {
    CurTalentId = 2;
    // role, booked months, free for the project, schedule empty
    struct Case {
        int role, from, to;
        int free, empty;
    } cases[] = {
        {1, 0, -1, -1, -1}, {1, 1, 2, -1, 0},  // pre-production does not bind an actor
        {1, 3, 3, 0, 0},    {1, 5, 5, 0, 0},   // July and September
        {1, 6, 6, -1, 0},   {11, 1, 1, 0, 0},  // the director: all three phases
        {12, 6, 6, 0, 0},   {11, 7, 30, -1, 0}, {13, 3, 3, -1, 0},  // no role: no window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.role) + ": " + std::to_string(c.from));
        ResetWorkScheduleState();
        SetMonthsOut();
        if (c.from > 0) Book(2, c.from, c.to);
        CurRole = c.role;
        EXPECT_EQ(IsTalentFreeForProject(), c.free);
        EXPECT_EQ(IsTalentScheduleEmpty(), c.empty);
    }
    // The loaded copy is read while it holds the talent's bank.
    ResetWorkScheduleState();
    SetMonthsOut();
    LoadWorkBank();
    WorkCopy.WorkMonths(2, 3) = 1;
    WorkBankIndex = 77;
    CurRole = 1;
    EXPECT_EQ(IsTalentFreeForProject(), 0);
    EXPECT_EQ(WorkBankIndex, 77);
}

}  // namespace
}  // namespace velmora
