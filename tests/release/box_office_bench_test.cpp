// The box-office test bench: opening on F9 in developer mode, the lists selecting the current
// values with their normalisation, the 30 ordered results and the breakdown, reproducible
// runs, choices that only store, and the project and difficulty restored when it closes; an
// offscreen render to look at (build/renders).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cstring>
#include <utility>
#include <filesystem>
#include <string>
#include <vector>

#include "app/viewer_keys.h"
#include "app/key_commands.h"
#include "box_office_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "platform/random.h"
#include "release/box_office_bench.h"
#include "release/box_office_bench_window.h"
#include "support/shipped_data.h"
#include "support/test_support.h"

namespace velmora {
namespace {

// A box with nothing selected reads as an empty string, so a comparison with an item's text fails
// cleanly.
std::string Text(QComboBox* box) {
    return box->currentIndex() < 0 ? std::string() : box->currentText().toStdString();
}
// Copies the texts out of the widget. The tests compare them after the list has been filled again
// or its window deleted, when the items themselves are gone.
std::vector<std::string> Lines(QListWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    return out;
}
// The whole dollars of a money column.
long long Dollars(std::string column) {
    // Drops whatever is not a digit, so "$      1,234,567" gives 1234567. A whole breakdown line
    // may be passed too, as long as its label has no digits. Text without a digit makes stoll
    // throw, and a minus sign would be lost.
    std::string digits;
    for (char c : column)
        if (c >= '0' && c <= '9') digits += c;
    return std::stoll(digits);
}

// Sets up a film whose values differ from one another and in places do not match a list item
// exactly, so that the tests can tell which value a list read and whether opening the bench
// changed it.
class BoxOfficeBench : public ::testing::Test {
  protected:
    void SetUp() override {
        // Comes first, and with ASSERT, because the rest of the setup is pointless if the data is
        // not in place.
        ASSERT_TRUE(test::UseShippedData());
        CurGame.GameRunning = Flag::True;
        test::MakePlainFilm();
        ProjectRec& p = CurProject;
        // The leading blanks are there to be trimmed: the label is expected to begin with "Night
        // Harbor".
        p.Title = "  Night Harbor";
        p.ReleaseMonth = 7;
        p.Screens = 12;
        p.StoryLevels[2] = 5;
        p.ReleaseByte2 = 2;        // teaser level 2
        p.StoryLevelsB[1] = 0;     // no pyro effects
        p.StoryLevelsB[3] = 4;     // special effects
        p.RoleDesc6[1] = 37;       // the lead's arc
        p.Ratings[11] = 66;
        // Halfway between two items of the effects list, which go in steps of $10,000,000. Opening
        // the bench turns it into 20,000,000, so the field also shows whether a later restore went
        // back to the film before or after that change.
        p.BudgetItem7 = Money(15000000);
        p.ReleaseCostItems[1] = Money(2500000);
        p.ReleaseCostItems[5] = Money(101000000);  // beyond the list
        // Picks cut 0 as the one whose running time is shown. Cut 2 holds 250 minutes, beyond the
        // list, for the test that switches to it.
        p.EditByte3 = 0;
        p.EditRunningTime[0] = 120;
        p.EditRunningTime[2] = 250;
        p.StoryCode9 = 3;  // the film's own nudity
        for (int r = 1; r <= kRoles; ++r) p.RoleDesc9[r] = 2;
        // The first two departments differ so that the test can see the first one spread over the
        // rest.
        p.BudgetLevels[1] = 4;
        p.BudgetLevels[2] = 1;
        p.TargetAudience = 4;
        p.MarketingFocus = 3;
        CurGame.Difficulty = 3;
    }
    void TearDown() override {
        // Tests may leave the bench open, and one left over would be handed to the next test,
        // since there is one at a time.
        if (boForm* bench = BoxOfficeBenchInstance()) bench->close();
        // Qt puts off a deferred deletion until control is back in the event loop, which these
        // tests do not run. Sending the posted events by hand deletes the window now, and the
        // instance is null for the next test.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opening already normalises the project, fills the lists and makes a first run of thirty, so
    // tests read the results right after this call without pressing a button.
    static boForm* Open() {
        boForm* bench = OpenBoxOfficeBench(nullptr);
        EXPECT_NE(bench, nullptr);
        return bench;
    }
    static void Choose(boForm* bench, int box, int index) {
        bench->boOpt(box)->setCurrentIndex(index);
        // Setting the index in code does not emit activated, which Qt keeps for a choice by the
        // user, so the signal is sent by hand to reach the handler.
        emit bench->boOpt(box)->activated(index);
    }
};

TEST_F(BoxOfficeBench, F9OpensItOnlyInDeveloperModeAndWithAGame) {
    InstallInspectorKeys(nullptr);
    // There is no developer.ini with the mode switched on yet, so the key must do nothing, even
    // with a game running.
    HandleMainKeys(KeyF9);
    EXPECT_EQ(BoxOfficeBenchInstance(), nullptr);

    test::WriteDataFile("MstFiles/developer.ini", "DeveloperMode=1\r\n");
    CurGame.GameRunning = 0;
    // Announces the message before the key press that shows it.
    test::ExpectMessage();
    HandleMainKeys(KeyF9);
    EXPECT_EQ(test::ShownMessages().back().text, "Must be playing a game.");
    EXPECT_EQ(BoxOfficeBenchInstance(), nullptr);

    CurGame.GameRunning = Flag::True;
    HandleMainKeys(KeyF9);
    boForm* bench = BoxOfficeBenchInstance();
    ASSERT_NE(bench, nullptr);
    EXPECT_TRUE(bench->isVisible());
    EXPECT_TRUE(bench->isModal());
    EXPECT_EQ(bench->windowTitle().toStdString(), "Form3");
    HandleMainKeys(KeyF9);  // one at a time
    EXPECT_EQ(BoxOfficeBenchInstance(), bench);
}

TEST_F(BoxOfficeBench, EachListSelectsTheCurrentValueAndFillingNormalises) {
    boForm* bench = Open();
    const ProjectRec& p = CurProject;
    EXPECT_EQ(Text(bench->boOpt(14)).substr(0, 8), "Teaser= ");
    EXPECT_EQ(bench->boOpt(14)->currentIndex(), 2);
    EXPECT_EQ(Text(bench->boOpt(11)), "Pyro FX | None");
    EXPECT_EQ(Text(bench->boOpt(13)), "Special FX | * * * *");
    EXPECT_EQ(Text(bench->boOpt(5)), "Story Scope | * * * * *");
    EXPECT_EQ(Text(bench->boOpt(30)), "Tal 1 Arc= 37");
    EXPECT_EQ(Text(bench->boOpt(40)), "Dir Perfrm= 66");
    EXPECT_EQ(Text(bench->boOpt(20)), "Running Time= 2:00");
    // Lists of values that start at 1, such as difficulty, month and screens, sit one below the
    // value. The audience and focus lists below start at 0 and match it.
    EXPECT_EQ(bench->boOpt(2)->currentIndex(), 2);  // difficulty 3
    EXPECT_EQ(bench->boOpt(16)->currentIndex(), 4);
    EXPECT_EQ(bench->boOpt(18)->currentIndex(), 3);
    EXPECT_EQ(bench->boOpt(0)->currentIndex(), 6);  // July
    EXPECT_EQ(bench->boOpt(1)->currentIndex(), 11);
    // The effects spending opens on the nearest $10,000,000 (a half to the even one) and the
    // advertising on the whole millions below; both fields take the item's amount.
    EXPECT_EQ(Text(bench->boOpt(21)), "SFX Cost=  20000000");
    EXPECT_EQ(p.BudgetItem7, Money(20000000));
    EXPECT_EQ(Text(bench->boOpt(47)), "TV Ads= $2,000,000");
    EXPECT_EQ(p.ReleaseCostItems[1], Money(2000000));
    // A budget no item stands for selects nothing and stays.
    EXPECT_EQ(bench->boOpt(51)->currentIndex(), -1);
    EXPECT_EQ(p.ReleaseCostItems[5], Money(101000000));
    // The crew's first department decides, and every department takes it.
    EXPECT_EQ(Text(bench->boOpt(44)), "Crew Q=  4");
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(p.BudgetLevels[k], 4);
    // Only the lead's nudity stays an input.
    EXPECT_EQ(Text(bench->boOpt(25)), "Nudity=  2");
    EXPECT_EQ(p.RoleDesc9[1], 2);
    for (int r = 2; r <= kRoles; ++r) EXPECT_EQ(p.RoleDesc9[r], 0);
    EXPECT_EQ(p.StoryCode9, 0);
    // Unused boxes hold nothing; the label shows the film as it opened.
    for (int box : {26, 29, 52, 59}) EXPECT_EQ(bench->boOpt(box)->count(), 0);
    // The counts fix the ranges: 21 effects items in steps of $10,000,000 end at $200,000,000, and
    // 101 advertising items in steps of $1,000,000 end at $100,000,000. This is why the
    // $101,000,000 of the setup finds no item.
    EXPECT_EQ(bench->boOpt(20)->count(), 126);
    EXPECT_EQ(bench->boOpt(21)->count(), 21);
    EXPECT_EQ(bench->boOpt(47)->count(), 101);
    EXPECT_EQ(bench->Label1()->text().toStdString(),
              "Night Harbor\nRelease Month: " + Text(bench->boOpt(0)) + "\n" +
                  Text(bench->boOpt(1)));
}

// Works on the project through the bench functions without opening a window. The cases follow each
// other on the same film, each touching the field of its own box.
TEST_F(BoxOfficeBench, ValuesNoItemStandsForSelectNothingAndStay) {
    struct Case {
        const char* name;
        int box;
        void (*set)();
        void (*check)();
    };
    const Case cases[] = {
        {"release month 0", 0, [] { CurProject.ReleaseMonth = 0; },
         [] { EXPECT_EQ(CurProject.ReleaseMonth, 0); }},
        {"a running time of 250", 20, [] { CurProject.EditByte3 = 2; },
         [] { EXPECT_EQ(CurProject.EditRunningTime[2], 250); }},
        {"$205,000,001 of effects", 21, [] { CurProject.BudgetItem7 = Money(205000001); },
         [] { EXPECT_EQ(CurProject.BudgetItem7, Money(205000001)); }},
        {"a market focus of 9", 18, [] { CurProject.MarketingFocus = 9; },
         [] { EXPECT_EQ(CurProject.MarketingFocus, 9); }},
        {"a rating of 101", 35, [] { CurProject.Ratings[1] = 101; },
         [] { EXPECT_EQ(CurProject.Ratings[1], 101); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        // The extra dollar in the effects case matters. At 205,000,001 the nearest step is 21,
        // past the last item 20, whereas an exact 205,000,000 would be a half and go to the even
        // 20.
        EXPECT_EQ(BenchCurrentItem(c.box), -1);
        // Selecting must not write back when no item fits; the check after it would catch a value
        // forced to the nearest item.
        BenchSelectAll();
        c.check();
    }
    // $25,000,000 goes to the even $20,000,000; $24,999,999 too; $35,000,000 to $40,000,000.
    const std::pair<long long, int> sfxItems[] = {{25000000, 2}, {24999999, 2}, {35000000, 4}};
    for (auto [sfx, item] : sfxItems) {
        CurProject.BudgetItem7 = Money(sfx);
        EXPECT_EQ(BenchCurrentItem(21), item);
    }
}

TEST_F(BoxOfficeBench, ARunListsThirtyAscendingGrossesAndTheBreakdown) {
    boForm* bench = Open();
    // The first pass reads the run made on opening, the second the run started by the click at the
    // end of the first.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const std::vector<std::string> grosses = Lines(bench->List1());
        ASSERT_EQ(grosses.size(), 30u);
        for (std::size_t i = 0; i < grosses.size(); ++i) {
            // A "$" and fifteen characters for the amount, set to the right.
            EXPECT_EQ(grosses[i].size(), 16u);
            EXPECT_EQ(grosses[i][0], '$');
            if (i > 0) {
                EXPECT_LE(Dollars(grosses[i - 1]), Dollars(grosses[i]));
            }
        }
        const std::vector<std::string> lines = Lines(bench->List2());
        ASSERT_EQ(lines.size(), 30u);
        EXPECT_EQ(lines[0].substr(0, 18), "Domestic Gross | $");
        EXPECT_EQ(lines[1], "ANCILLARIES    ");
        EXPECT_EQ(lines[2].substr(0, 17), "Cable TV       | ");
        EXPECT_EQ(lines[8].substr(0, 19), "Total Ancillaries| ");
        // Two wider than the other amount lines because its label takes 19 characters and theirs
        // 17, each followed by the 16 of the money column.
        EXPECT_EQ(lines[8].size(), 35u);
        EXPECT_EQ(lines[9], std::string(15, ' '));
        EXPECT_EQ(lines[11], std::string(33, '-'));
        EXPECT_EQ(lines[21].substr(0, 15), "Foreign Ancl   ");
        EXPECT_EQ(lines[29].substr(0, 17), "Total          | ");
        for (std::size_t i : {0u, 2u, 10u, 13u, 23u, 26u, 27u, 29u})
            EXPECT_EQ(lines[i].size(), 33u);
        // The breakdown is the last run's project; its first line is one of the 30 grosses.
        const ProjectRec& p = CurProject;
        EXPECT_EQ(Dollars(lines[0]), Dollars(BenchMoneyColumn(p.RevenueA[1])));
        Money ancillaries;
        for (int k = 4; k <= 9; ++k) ancillaries += p.RevenueA[k];
        EXPECT_EQ(lines[8].substr(19), BenchMoneyColumn(ancillaries));
        EXPECT_EQ(Dollars(lines[29]), Dollars(lines[10]) + Dollars(lines[23]));
        EXPECT_EQ(Dollars(lines[26]), Dollars(lines[10]));
        // Cutting the 17 characters of the label leaves the money column in the form the first
        // list uses. The last run can stand anywhere in that list because it is sorted.
        EXPECT_NE(std::find(grosses.begin(), grosses.end(), lines[0].substr(17)), grosses.end());
        bench->Command1Click();
        EXPECT_TRUE(bench->Command1()->isEnabled());
        EXPECT_TRUE(bench->Command2()->isEnabled());
    }
}

TEST_F(BoxOfficeBench, AFixedSeedAndClockGiveTheSameThirtyGrosses) {
    const ProjectRec film = CurProject;
    // Seeded before opening, since the opening run already draws. The second half of the test
    // seeds again at the same point.
    SeedRandom(11);
    boForm* bench = Open();
    const std::vector<std::string> first = Lines(bench->List1());
    bench->Command2Click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(BoxOfficeBenchInstance(), nullptr);
    // Compares the whole record byte by byte, so a change left in a field that no test names would
    // also show. The second run depends on this: from a film still normalised or changed, equal
    // seeds would prove nothing.
    EXPECT_EQ(std::memcmp(&CurProject, &film, sizeof film), 0);
    SeedRandom(11);
    bench = Open();
    EXPECT_EQ(Lines(bench->List1()), first);
    // Not all the same: the runs draw.
    EXPECT_NE(first.front(), first.back());
}

TEST_F(BoxOfficeBench, ChoicesStoreOnlyAndClosingRestoresProjectAndDifficulty) {
    const ProjectRec film = CurProject;
    boForm* bench = Open();
    // Taken right after opening, to be compared once several choices have been stored.
    const std::vector<std::string> results = Lines(bench->List2());

    Choose(bench, 20, 45);  // 120 minutes into cut 0, the released cut
    EXPECT_EQ(CurProject.EditRunningTime[0], 120);
    Choose(bench, 20, 46);
    EXPECT_EQ(CurProject.EditRunningTime[0], 121);
    Choose(bench, 45, 5);  // every production head
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(CurProject.SheetLevelsD[k], 5);
    Choose(bench, 51, 7);
    EXPECT_EQ(CurProject.ReleaseCostItems[5], Money(7000000));
    Choose(bench, 2, 0);
    EXPECT_EQ(CurGame.Difficulty, 1);
    EXPECT_EQ(Lines(bench->List2()), results);  // no run yet
    EXPECT_EQ(bench->Label1()->text().toStdString().substr(0, 12), "Night Harbor");

    bench->Command1Click();
    // Restores the film and fills the lists again, which is why the effects cost is 20,000,000
    // here and not the 15,000,000 of the setup.
    bench->Command3Click();  // the project back, the difficulty kept
    EXPECT_EQ(CurGame.Difficulty, 1);
    EXPECT_EQ(CurProject.EditRunningTime[0], 120);
    EXPECT_EQ(CurProject.BudgetItem7, Money(20000000));  // normalised again
    for (int r = 2; r <= kRoles; ++r) EXPECT_EQ(CurProject.RoleDesc9[r], 0);
    EXPECT_EQ(bench->List1()->count(), 30);

    // Changes the film once more so that closing has something to undo.
    Choose(bench, 3, 40);
    bench->Command2Click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(BoxOfficeBenchInstance(), nullptr);
    // Closing goes back to the film from before the bench opened, without the normalised values,
    // and puts back difficulty 3, which the reset above had left at 1.
    EXPECT_EQ(std::memcmp(&CurProject, &film, sizeof film), 0);
    EXPECT_EQ(CurGame.Difficulty, 3);
}

TEST_F(BoxOfficeBench, TheMoneyColumn) {
    EXPECT_EQ(BenchMoneyColumn(Money(0)), "$              0");
    EXPECT_EQ(BenchMoneyColumn(Money(1234567)), "$      1,234,567");
    EXPECT_EQ(BenchMoneyColumn(Money(999999999999LL)), "$999,999,999,999");
    // Too wide for the column: it widens.
    EXPECT_EQ(BenchMoneyColumn(Money(1000000000000LL)), "$1,000,000,000,000");
}

TEST_F(BoxOfficeBench, RenderToLookAt) {
    boForm* bench = Open();
    EXPECT_EQ(bench->size(), QSize(1012, 714));
    // Box 29 is the last of 30 in the first column, 22 pixels each from a top of 2, so it ends at
    // 662. The 1 is added because QRect::bottom() gives the last row inside the rectangle.
    EXPECT_EQ(bench->boOpt(29)->geometry().bottom() + 1, 2 + 30 * 22);
    EXPECT_EQ(bench->boOpt(30)->x(), 425 + 287 + 5);
    EXPECT_EQ(bench->List2()->x(), 144);
    const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    // Draws the widget into a picture without needing a visible screen. The test checks just that
    // the file was saved; how it looks is left to the reader.
    EXPECT_TRUE(
        bench->grab().save(QString::fromStdString((dir / "box_office_bench.png").string())));
}

}  // namespace
}  // namespace velmora
