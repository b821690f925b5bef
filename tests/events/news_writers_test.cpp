// The news writers: every line each writer composes, with the dictionary text n reading
// "T<n>", and the type, prominence and flag it stores.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "core/project_file.h"
#include "core/registers.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "events/news_file.h"
#include "events/news_owner_writers.h"
#include "events/news_project_writers.h"
#include "finance/art_gallery.h"
#include "news_fixture.h"
#include "platform/random.h"

namespace velmora {
namespace {

using test::T;

// Must equal the first, middle and last name that OpenNewsWorld gives Players[3], joined by single
// spaces. The owner items use it as their headline and some project items inside a line, so a
// change to the name there has to be made here as well.
const std::string kOwner = "Ada Q Lovell";
const std::string kTitle = "The Long Night";
const std::string kGenre = "T166 T186";  // genre 2, sub-genre 3

// A film of studio 3 with Kit Marlow (talent 17) hired in role 1 and a director in role 11.
void SetUpFilm() {
    // Starting from a fresh record wipes whatever an earlier row changed in the film. Only
    // CurProject, CurTalentId, CurTalent and CurRole are rebuilt here. ModeCode, CurSource,
    // ScratchInt, WorkText and the human flags keep their last values, so a row that depends on
    // one of those has to set it itself.
    CurProject = ProjectRec();
    CurProject.Title = kTitle;
    CurProject.Genre = 2;
    CurProject.SubGenre = 3;
    CurProject.SourceKind = 2;  // text 48
    CurProject.SourceCost = 2000000;
    CurProject.TurnaroundPrice = 3500000;
    // The amounts differ so that a printed figure shows which fields went into it. The shooting
    // item expects 40,000,000 - 6,000,000 - 9,000,000 = $25,000,000, and the post-production item
    // expects $65,000,000, which is the production budget of 52,000,000 plus talent of 11,000,000
    // plus the source cost of 2,000,000.
    CurProject.BudgetSubtotal = 40000000;    // the five budget lines
    CurProject.BudgetItem4 = 6000000;        // the first: pre-production
    CurProject.BudgetItem7 = 9000000;        // the last: post-production
    CurProject.ProductionBudget = 52000000;  // with the talent paid so far
    CurProject.TalentCostTotal = 11000000;
    CurProject.ReleaseYear = 2005;
    CurProject.ReleaseMonth = 6;
    CurProject.ReleaseWeek = 3;
    CurProject.WriterName = "Ben Quill";
    // Equal to WriterName, which is the state the "first writer" row expects. Rows about a change
    // of writer overwrite it.
    CurProject.PrevWriterName = "Ben Quill";
    // 2 stands for a rewrite, whose items print the 4 months below. Rows that want a first draft
    // set 1, and then a fixed text appears instead of the months.
    CurProject.WritingToBeDone = 2;
    CurProject.WritingMonths = 4;
    const struct {
        int role, id;
        const char* name;
        int salary, points, kind, requirement;
    } roles[] = {
        // role, talent id, name, salary, points, role kind, requirement code
        {1, 17, "Kit Marlow", 5000000, 10, 1, 3},  {2, 25, "Rae Dunn", 3000000, 4, 2, 12},
        {5, 40, "Cy Holt", 900000, 1, 2, 5},       {6, 41, "Mo Vance", 800000, 0, 7, 2},
        {7, 42, "Lu Park", 700000, 0, 7, 11},      {8, 43, "Ed Sloan", 600000, 0, 3, 15},
        {11, 1850, "Ivo Crane", 2000000, 5, 0, 0}, {12, 1300, "Pia Stone", 1000000, 2, 0, 0},
    };
    // Roles missing from the table (3, 4, 9 and 10) keep the fresh record's values, and the cast
    // test expects their slots to be 0. Kind and requirement together select the role text of a
    // talent deal: the rows with requirement 11, 12 or 15 are the voiced parts, those with 2, 3 or
    // 5 the plain ones.
    for (const auto& r : roles) {
        CurProject.RoleTalentId[r.role] = r.id;
        CurProject.RoleTalentName[r.role] = r.name;
        CurProject.RoleSalary[r.role] = r.salary;
        CurProject.RolePoints[r.role] = r.points;
        CurProject.RoleKind[r.role] = r.kind;
        CurProject.RoleDesc5[r.role] = r.requirement;
    }
    CurTalentId = 17;
    CurTalent = TalentRec();
    // The same id as the holder of role 1, so the current talent, the current role and the film's
    // role table agree. A test that moves CurRole has to move this id too.
    CurTalent.GameDbIndex = 17;
    CurTalent.FirstName = "Kit";
    CurTalent.MiddleName = "";
    CurTalent.LastName = "Marlow";
    CurRole = 1;
}

class NewsWritersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenNewsWorld();
        // Studio 3 is the current player and counts as human by default. The game-start and
        // talent-deal tests change this flag, because what those writers store depends on it.
        CurGame.HumanFlags[3] = true;
        // Studio 2 is the other party in the tests: the seller of a turnaround project and the
        // bidder in the market offers.
        Players[2].StudioName = "Harbor Films";
        SetUpFilm();
    }
};

// What one writer call must leave as the last item of the headline file.
struct Expected {
    std::string headline, line2, line3, line4, story, line6;
    // The defaults describe an ordinary item, so most rows stop after the type. Only rows for
    // items with another prominence or finance flag, such as type 69 with 4 and -1, go on to the
    // last two members.
    int type = 0;
    int prominence = 1;
    int flag = 0;
};

void ExpectItem(const NewsRec& item, const Expected& want, int studio = 3) {
    // Text fields on disk are padded with spaces to their full width, so they are compared
    // trimmed. This hides leading spaces as well; a test that cares about them has to look at the
    // raw text.
    EXPECT_EQ(item.Headline.trimmed(), want.headline);
    EXPECT_EQ(item.Line2.trimmed(), want.line2);
    EXPECT_EQ(item.Line3.trimmed(), want.line3);
    EXPECT_EQ(item.Line4.trimmed(), want.line4);
    EXPECT_EQ(item.Story.trimmed(), want.story);
    EXPECT_EQ(item.Line6.trimmed(), want.line6);
    EXPECT_EQ(item.NewsType, want.type);
    EXPECT_EQ(item.SubType, 0);
    EXPECT_EQ(item.Prominence, want.prominence);
    EXPECT_EQ(item.FinanceFlag, want.flag);
    EXPECT_EQ(item.Studio, studio);
    // The date is the one OpenNewsWorld sets, so a test that uses this check must not move the
    // game clock before writing.
    EXPECT_EQ(item.Year, test::kNewsYear);
    EXPECT_EQ(item.Month, test::kNewsMonth);
}

// The last record of the headline file.
NewsRec LastHeadline() {
    // Records are numbered from 1, so the count is also the number of the last one. At least one
    // item must exist: a count of 0 would ask for an offset before the start of the file.
    return test::ItemOnDisk(NewsFile::Headlines, NewsRecordCount(NewsFile::Headlines));
}

// One row of a writer table. Changes to the film belong inside the write function, because
// RunWriterCases rebuilds the film just before calling it and would undo anything set earlier.
struct WriterCase {
    const char* name;
    std::function<void()> write;  // sets up what differs from the standard film, then writes
    Expected want;
};

void RunWriterCases(const std::vector<WriterCase>& cases) {
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpFilm();
        // The file keeps growing from row to row, so the check is on the increase by exactly one
        // and not on a total. This catches a writer that stores nothing, which would otherwise be
        // compared with the previous row's item, and one that stores two. A failed ASSERT leaves
        // this function, so the remaining rows are not run.
        const long long before = NewsRecordCount(NewsFile::Headlines);
        c.write();
        ASSERT_EQ(NewsRecordCount(NewsFile::Headlines), before + 1);
        ExpectItem(LastHeadline(), c.want);
    }
}

TEST_F(NewsWritersTest, OwnerWritersComposeTheirLines) {
    WealthTable.Title[7] = "Blue Harbour";
    const std::string price = T(1310) + " $1,250,000";
    const Money amount = 1250000;
    // Kinds select consecutive texts: home 2 gives 749 + 2 = 751, aircraft 3 and 5 give 817 + 3 =
    // 820 and 822, ships 1 and 5 give 882 + 1 = 883 and 887. For aircraft and ships the second
    // argument chooses the wording, -1 for a purchase and 0 for a sale. The last two rows expect
    // the same item from two writers, and 1234.5 shows that half a dollar is rounded up, to
    // $1,235.
    RunWriterCases({
        // name, writer, {headline, line 2, line 3, line 4, story, line 6, type, prominence, flag}
        {"home sold", [&] { WriteNewsHomeSold(amount); }, {kOwner, "", T(1473), price, "", "", 10}},
        {"home bought",
         [&] {
             // A named variable is needed because the writer takes the kind by reference and may
             // change it.
             int kind = 2;
             WriteNewsHomeBought(amount, kind);
         },
         {kOwner, T(1423), T(1422) + " " + T(751), price, "", "", 11}},
        {"aircraft bought",
         [&] { WriteNewsAircraftDeal(amount, -1, 3); },
         {kOwner, T(1416), T(1417) + " " + T(820), price, "", "", 12}},
        {"aircraft sold",
         [&] { WriteNewsAircraftDeal(amount, 0, 5); },
         {kOwner, T(1418), T(1419) + " " + T(822), price, "", "", 13}},
        {"ship bought",
         [&] { WriteNewsShipDeal(amount, -1, 1); },
         {kOwner, T(1452), T(1417) + " " + T(883), price, "", "", 16}},
        {"ship sold",
         [&] { WriteNewsShipDeal(amount, 0, 5); },
         {kOwner, T(1453), T(1419) + " " + T(887), price, "", "", 17}},
        {"art sold",
         [&] {
             ScratchInt = 7;
             WriteNewsArtSold(amount);
         },
         {kOwner, T(1471), T(1472), price, "", "Blue Harbour", 14}},
        {"art bought",
         [&] {
             ScratchInt = 7;
             WriteNewsArtBought(amount);
         },
         {kOwner, T(1420), T(1421), price, "", "Blue Harbour", 15}},
        {"transfer to studio",
         [] { WriteNewsTransferToStudio(Money(5000000)); },
         {kOwner, "", T(1309), T(1310) + " $5,000,000", "", "", 69, 4, -1}},
        {"the bank screen's name for the transfer, amount rounded to dollars",
         [] { WriteNewsBankLoan(Money::FromDouble(1234.5)); },
         {kOwner, "", T(1309), T(1310) + " $1,235", "", "", 69, 4, -1}},
    });
}

TEST_F(NewsWritersTest, HomeBoughtRepairsAKindOutsideTheTable) {
    // kind given, kind afterwards (also in the caller's variable)
    const std::pair<int, int> kinds[] = {{0, 0}, {6, 6}, {7, 3}, {-1, 3}, {200, 3}};
    for (auto [given, repaired] : kinds) {
        SCOPED_TRACE(given);
        int kind = given;
        WriteNewsHomeBought(Money(900000), kind);
        EXPECT_EQ(kind, repaired);
        EXPECT_EQ(LastHeadline().Line3.trimmed(), T(1422) + " " + T(749 + repaired));
    }
}

TEST_F(NewsWritersTest, GameStartWritesOneItemPerHumanStudio) {
    Players[1].FirstName = "Bo";
    Players[1].MiddleName = "";
    Players[1].LastName = "Reyes";
    // The spaces around the name check that the writer trims it before joining it to text 1474.
    // The empty middle name above checks that "Bo Reyes" gets one space and not two.
    Players[1].StudioName = "  Lantern Works  ";
    // No studio is current on entry. The items must still carry studios 1 and 3, and CurPlayer
    // must be 0 again afterwards, so the writer may switch the current player only while it works.
    CurPlayer = 0;
    CurGame.HumanFlags[1] = true;
    CurGame.HumanFlags[2] = false;
    CurGame.HumanFlags[4] = false;
    WriteNewsGameStart();
    EXPECT_EQ(CurPlayer, 0);
    ASSERT_EQ(NewsRecordCount(NewsFile::Headlines), 2);
    // Items come in order of studio number, with studios 2 and 4 skipped because their human flags
    // are off.
    ExpectItem(test::ItemOnDisk(NewsFile::Headlines, 1),
               {"Bo Reyes", "", "", T(1474) + " Lantern Works", "", "", 1}, 1);
    ExpectItem(test::ItemOnDisk(NewsFile::Headlines, 2),
               {kOwner, "", "", T(1474) + " Northstar Pictures", "", "", 1}, 3);

    // With no studio played by a person there is nothing to report.
    std::filesystem::remove(test::DataDir() / "SavedGames" / "SG000" / "DailyFlix.dat");
    CurGame.HumanFlags[1] = false;
    CurGame.HumanFlags[3] = false;
    WriteNewsGameStart();
    EXPECT_EQ(CurPlayer, 0);
    // The file was removed above and is created only by a first item, so a length of -1 proves
    // that nothing was written at all.
    EXPECT_EQ(test::NewsFileLength(NewsFile::Headlines), -1);
}

TEST_F(NewsWritersTest, ProjectWritersComposeTheirLines) {
    const std::string paid = T(1310) + " $2,500,000";
    const Money price = 2500000;
    // In the market offers the first argument tells how to read the second. With 1 (domestic) and
    // 2 (foreign) it is a studio number, so 2 gives "Harbor Films"; with 3 it is a territory, so 7
    // gives "France". With 4 the offer line stays, but no buyer and no closing text follow.
    RunWriterCases({
        // name, writer, {headline, line 2, line 3, line 4, story, line 6, type}
        {"a source bought",
         [&] {
             ModeCode = 5;
             WriteNewsBuysTurnaroundProject(price);
         },
         {kTitle, kGenre, T(48) + " " + T(1454), paid, "", "", 50}},
        {"a project out of a studio's turnaround",
         [&] {
             // In mode 20, MarketState is the number of the selling studio, here 2 for "Harbor
             // Films". The price paid is followed by MarketAmount in brackets, which are
             // themselves dictionary texts (441 and 442).
             ModeCode = 20;
             CurSource.MarketState = 2;
             CurSource.MarketAmount = 3000000;
             WriteNewsBuysTurnaroundProject(price);
         },
         {kTitle, kGenre, "Harbor Films " + T(1455), paid + " (" + T(1456) + " $3,000,000)", "", "",
          50}},
        {"a turnaround project with no selling studio",
         [&] {
             ModeCode = 20;
             CurSource.MarketState = 0;
             WriteNewsBuysTurnaroundProject(price);
         },
         {kTitle, kGenre, "Buys Turnaround Project", "", "", "", 50}},
        {"an own idea",
         [&] {
             ModeCode = 40;
             WriteNewsBuysTurnaroundProject(price);
         },
         {kTitle, kGenre, kOwner, T(1457), "", "", 50}},
        {"another mode",
         [&] {
             ModeCode = 30;
             WriteNewsBuysTurnaroundProject(price);
         },
         {kTitle, kGenre, "", "", "", "", 50}},
        {"a production deal's project",
         [&] { WriteNewsProductionDealWith(price); },
         {kTitle, kGenre, T(48) + " " + T(1454), paid, "Production Deal With Kit Marlow", "", 50}},
        {"turnaround bought",
         [] { WriteNewsTurnaroundBought(); },
         {kTitle, kGenre, T(952), T(1476) + " $3,500,000", "", "", 52}},
        {"two sequels and a trilogy: the trilogy wins",
         [] {
             // Both flags are set on purpose: the item has one story line, so the writer has to
             // choose, and the trilogy must come first.
             CurProject.ShootingTwoSequels = true;
             CurProject.ShootingTrilogy = true;
             WriteNewsSequelsShooting();
         },
         {kTitle, kGenre, T(1424), kOwner + " " + T(1425), "Shooting A Trilogy", "", 53}},
        {"two sequels",
         [] {
             CurProject.ShootingTwoSequels = true;
             WriteNewsSequelsShooting();
         },
         {kTitle, kGenre, T(1424), kOwner + " " + T(1425), "Shooting 2 Sequels", "", 53}},
        {"neither",
         [] { WriteNewsSequelsShooting(); },
         {kTitle, kGenre, T(1424), kOwner + " " + T(1425), "", "", 53}},
        {"release date set, not ready, no featured week",
         [] { WriteNewsReleaseDateSet(); },
         {kTitle, kGenre, T(1468), T(1469) + " $52,000,000", "Release Date Set!",
          T(337) + " 2005 " + T(561) + " 3", 55}},
        {"release date set, ready, in a featured week",
         [] {
             CurProject.ReadyForRelease = true;
             CurProject.ReleaseByte = 1;
             WriteNewsReleaseDateSet();
         },
         {kTitle, kGenre, T(1468), T(1470), "Release Date Set!", T(876) + " " + T(337) + " 2005",
          55}},
        {"release date cleared",
         [] { WriteNewsReleaseDateCleared(); },
         {kTitle, kGenre, T(1467), "", "", "", 56}},
        {"shooting starts: the budget between the first and last lines",
         [] { WriteNewsProductionStarted(); },
         {kTitle, kGenre, T(1450), T(1451) + " $25,000,000", "", "", 59}},
        {"wrapped with post-production to come",
         [] { WriteNewsFilmingWrapped(); },
         {kTitle, kGenre, T(1464), T(1451) + " $9,000,000", "", "", 60}},
        {"wrapped with no post-production budget",
         [] {
             CurProject.BudgetItem7 = 0;
             WriteNewsFilmingWrapped();
         },
         {kTitle, kGenre, T(1464), T(1465), "", "", 60}},
        {"post-production done",
         [] { WriteNewsPostProductionDone(); },
         {kTitle, kGenre, T(1463), "$65,000,000 " + T(1087), "", "", 61}},
        {"a rewrite handed in",
         [] { WriteNewsScriptFinished(); },
         {kTitle, kGenre, "4" + T(1449), T(1475), "Ben Quill hands in finished script.", "", 62}},
        {"a first draft handed in",
         [] {
             CurProject.WritingToBeDone = 1;
             WriteNewsScriptFinished();
         },
         {kTitle, kGenre, T(1477), T(1475), "Ben Quill hands in finished script.", "", 62}},
        {"a studio's domestic offer",
         [] { WriteNewsMarketBid(1, 2, Money(8000000)); },
         {kTitle, "$8,000,000 " + T(1458), "Harbor Films", T(1459), "", "", 80}},
        {"a studio's foreign offer",
         [] { WriteNewsMarketBid(2, 2, Money(8000000)); },
         {kTitle, "$8,000,000 " + T(1458), "Harbor Films", T(1460), "", "", 80}},
        {"a territory's offer",
         [] { WriteNewsMarketBid(3, 7, Money(8000000)); },
         {kTitle, "$8,000,000 " + T(1458), "France " + T(1461), T(1462), "", "", 80}},
        {"another buyer kind",
         [] { WriteNewsMarketBid(4, 7, Money(8000000)); },
         {kTitle, "$8,000,000 " + T(1458), "", "", "", "", 80}},
        {"pitch deal",
         [&] {
             // The pitch item takes the person's name from WorkText, which SetUpFilm does not
             // fill, so the caller has to set it before the call.
             WorkText = "Kit Marlow";
             WriteNewsPitchDeal(price);
         },
         {kTitle, kGenre, T(48) + " " + T(1454), paid, "Pitch Deal With Kit Marlow", "", 88}},
        {"package deal",
         [&] { WriteNewsPackageDeal(price); },
         {kTitle, kGenre, T(48) + " " + T(1454), paid, "Package Deal Complete", "", 90}},
        // Genre 0: the writers of types 50, 88 and 90 print its text; the others nothing.
        {"package deal, no genre",
         [&] {
             CurProject.Genre = 0;
             CurProject.SubGenre = 0;
             WriteNewsPackageDeal(price);
         },
         {kTitle, T(400), T(48) + " " + T(1454), paid, "Package Deal Complete", "", 90}},
        {"release date cleared, no genre",
         [] {
             CurProject.Genre = 0;
             WriteNewsReleaseDateCleared();
         },
         {kTitle, "", T(1467), "", "", "", 56}},
    });
}

TEST_F(NewsWritersTest, WriterReplacedByTheNamesOnTheProject) {
    const std::string months = T(1310) + " 4" + T(1449);
    RunWriterCases({
        // name, writer, {headline, line 2, line 3, line 4, story, line 6, type}
        {"the project's first writer",
         [] { WriteNewsWriterReplaced("Ben Quill"); },
         {kTitle, kGenre, "Ben Quill " + T(1446), months, "", "", 57}},
        {"a first draft",
         [] {
             CurProject.WritingToBeDone = 1;
             WriteNewsWriterReplaced("Ben Quill");
         },
         {kTitle, kGenre, "Ben Quill " + T(1446), T(1448), "", "", 57}},
        {"a new writer brushes the previous one aside",
         [] {
             CurProject.PrevWriterName = "Old Hand";
             WriteNewsWriterReplaced("Ben Quill");
         },
         {kTitle, kGenre, "Ben Quill " + T(1447), months, "Previous Writer Old Hand brushed aside!",
          "", 57}},
        {"the previous writer put back on",
         [] {
             CurProject.PrevWriterName = "Old Hand";
             // The spaces around the name check that names are compared trimmed. Taken literally,
             // it would match neither name on the project.
             WriteNewsWriterReplaced("  Old Hand ");
         },
         {kTitle, kGenre, "", months, "", "", 57}},
        {"no previous writer to brush aside",
         [] {
             // The new writer still gets text 1447, as the names differ, but the story must stay
             // empty and not announce a nameless previous writer.
             CurProject.PrevWriterName = "";
             WriteNewsWriterReplaced("Ben Quill");
         },
         {kTitle, kGenre, "Ben Quill " + T(1447), months, "", "", 57}},
        // Regression: a name padded to its 50-character field left no room for the words
        // after it.
        {"a name padded to its field",
         [] {
             CurProject.PrevWriterName = "Old Hand";
             // The name arrives with its padding, and the result must match the unpadded "brushed
             // aside" row exactly.
             WriteNewsWriterReplaced(FixedText<50>("Ben Quill").str());
         },
         {kTitle, kGenre, "Ben Quill " + T(1447), months, "Previous Writer Old Hand brushed aside!",
          "", 57}},
    });
}

TEST_F(NewsWritersTest, CastInPlaceWritesTheCastThenTheBudget) {
    // The leading spaces let the test tell the two items apart: one writer call stores both, but
    // they treat the title differently.
    CurProject.Title = "  " + kTitle;
    WriteNewsCastInPlace();
    ASSERT_EQ(NewsRecordCount(NewsFile::Headlines), 2);
    // The order on disk matters: the cast item (type 86) is record 1 and the budget item (type
    // 54), showing BudgetItem4, is record 2.
    const NewsRec cast = test::ItemOnDisk(NewsFile::Headlines, 1);
    const NewsRec budget = test::ItemOnDisk(NewsFile::Headlines, 2);
    ExpectItem(cast, {kTitle, kGenre, "Cast In Place For", "", "", "", 86});
    ExpectItem(budget, {kTitle, kGenre, T(1466), T(1451) + " $6,000,000", "", "", 54});
    // Only the cast item trims the title line.
    EXPECT_EQ(cast.Headline.str().substr(0, 5), "The L");
    // Compared raw, since trimmed() would make both headlines look the same.
    EXPECT_EQ(budget.Headline.str().substr(0, 5), "  The");
    // role: talent id in the slot (0 where the role has nobody)
    const int ids[kNewsSlots + 1] = {0, 17, 25, 0, 0, 40, 41, 42, 43, 0, 0, 1850, 1300};
    // Slots count from 1, so entry 0 of the table is only a filler. Entries after 12 are
    // zero-initialised, which makes the loop check that slots beyond the last role stay empty.
    for (int s = 1; s <= kNewsSlots; ++s) EXPECT_EQ(cast.Slots[s], ids[s]) << s;
}

TEST_F(NewsWritersTest, TalentDealInOneRoleOrSeveral) {
    struct Case {
        const char* name;
        int role;
        std::vector<int> alsoHeld;  // further roles given to the talent
        bool human;
        bool dealProject;
        int draw;  // the d100 draw less one, 0-99; -1: the item takes no draw
        std::string line4, story, line6;
    };
    const std::string pts = " t1445 ";  // text 1445 in lower case, between salary and points
    // A single role takes one draw, which selects the words before the salary. Several rows sit on
    // either side of a change: 10 gives text 1438 but 11 gives 1310, 60 gives 1442 but 61 gives
    // 1443, 80 gives 1444 but 81 gives 1310. With several roles the salaries are added and no draw
    // is taken, while points come from the current role alone: 5,000,000 + 2,000,000 = $7,000,000
    // with 10% when hired as actor, 5% when hired as director. Only a rival's deal project reports
    // one role despite others held.
    const Case cases[] = {
        // name, role, also held, human, deal project, draw, line 4, story, line 6
        {"lead",
         1,
         {},
         true,
         false,
         5,
         T(1431),
         T(1438) + " $5,000,000" + pts + "10%",
         "Kit Marlow"},
        {"voice of the second lead",
         2,
         {},
         true,
         false,
         15,
         T(1427),
         T(1310) + " $3,000,000" + pts + "4%",
         "Rae Dunn"},
        {"supporting",
         5,
         {},
         true,
         false,
         0,
         T(1435),
         T(1310) + " $900,000" + pts + "1%",
         "Cy Holt"},
        {"cameo", 6, {}, true, false, 10, T(1434), T(1438) + " $800,000" + pts + "0%", "Mo Vance"},
        {"voiced cameo",
         7,
         {},
         true,
         false,
         11,
         T(1429),
         T(1310) + " $700,000" + pts + "0%",
         "Lu Park"},
        {"voiced supporting",
         8,
         {},
         true,
         false,
         21,
         T(1430),
         T(1439) + " $600,000" + pts + "0%",
         "Ed Sloan"},
        {"director",
         11,
         {},
         true,
         false,
         80,
         T(1436),
         T(1444) + " $2,000,000" + pts + "5%",
         "Ivo Crane"},
        {"producer",
         12,
         {},
         true,
         false,
         81,
         T(1437),
         T(1310) + " $1,000,000" + pts + "2%",
         "Pia Stone"},
        {"draw 99",
         1,
         {},
         true,
         false,
         99,
         T(1431),
         T(1310) + " $5,000,000" + pts + "10%",
         "Kit Marlow"},
        {"draws 31-70",
         1,
         {},
         true,
         false,
         31,
         T(1431),
         T(1440) + " $5,000,000" + pts + "10%",
         "Kit Marlow"},
        {"draw 50",
         1,
         {},
         true,
         false,
         50,
         T(1431),
         T(1441) + " $5,000,000" + pts + "10%",
         "Kit Marlow"},
        {"draw 60",
         1,
         {},
         true,
         false,
         60,
         T(1431),
         T(1442) + " $5,000,000" + pts + "10%",
         "Kit Marlow"},
        {"draw 61",
         1,
         {},
         true,
         false,
         61,
         T(1431),
         T(1443) + " $5,000,000" + pts + "10%",
         "Kit Marlow"},
        {"acts and directs",
         1,
         {11},
         true,
         false,
         -1,
         "To Act and Direct",
         "$7,000,000" + pts + "10%",
         "Kit Marlow"},
        {"acts and directs, hired as director",
         11,
         {1},
         true,
         false,
         -1,
         "To Act and Direct",
         "$7,000,000" + pts + "5%",
         "Ivo Crane"},
        {"acts and produces",
         1,
         {12},
         true,
         false,
         -1,
         "To Act and Produce",
         "$6,000,000" + pts + "10%",
         "Kit Marlow"},
        {"acts, produces and directs",
         1,
         {11, 12},
         true,
         false,
         -1,
         "To Act, Produce, Direct",
         "$8,000,000" + pts + "10%",
         "Kit Marlow"},
        {"a rival's deal project: one role",
         1,
         {11},
         false,
         true,
         5,
         T(1431),
         T(1438) + " $5,000,000" + pts + "10%",
         "Kit Marlow"},
        {"a rival's own project: all roles",
         1,
         {11},
         false,
         false,
         -1,
         "To Act and Direct",
         "$7,000,000" + pts + "10%",
         "Kit Marlow"},
        {"a human's deal project: all roles",
         1,
         {11},
         true,
         true,
         -1,
         "To Act and Direct",
         "$7,000,000" + pts + "10%",
         "Kit Marlow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpFilm();
        CurRole = c.role;
        CurTalent.GameDbIndex = CurProject.RoleTalentId[c.role];
        for (int r : c.alsoHeld) CurProject.RoleTalentId[r] = CurTalent.GameDbIndex;
        // Set for each row because SetUpFilm leaves the flag alone and the previous row may have
        // turned it off.
        CurGame.HumanFlags[3] = c.human;
        CurProject.ProductionDeal = c.dealProject;
        const long long draws = RandomDrawCount();
        // The half puts the value in the middle of its hundredth, so rounding in the float cannot
        // tip it into the neighbouring one. A draw of 5 becomes 0.055, which scales to 5.5 and
        // gives 6 on the d100.
        if (c.draw >= 0) ScriptRandomDraws({(static_cast<float>(c.draw) + 0.5f) / 100.0f});
        WriteNewsTalentDeal();
        // The number of draws is checked apart from the text, because an extra draw would leave
        // this item correct and yet shift the random results that come after it.
        EXPECT_EQ(RandomDrawCount(), draws + (c.draw >= 0 ? 1 : 0));
        ExpectItem(LastHeadline(), {kTitle, kGenre, "Kit Marlow", c.line4, c.story, c.line6, 58});
    }
}

}  // namespace
}  // namespace velmora
