// The production-schedule page: the drawn items for a cast role and a director, the locked
// cases, a booking that reads nothing, the return screens and the start-date change with the
// assistant's two answers; and an offscreen render of the page in the main window.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <QImage>
#include <QLabel>
#include <QWidget>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "assistant/assistant_form.h"
#include "assistant/assistant_form_window.h"
#include "assistant/assistant_help.h"
#include "base/text_utils.h"
#include "casting/casting_screen_fixture.h"
#include "casting/talent_picture.h"
#include "core/code_texts.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "data/data_image.h"
#include "finance/ledger.h"
#include "gfx/text_cut.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "projects/project_schedule.h"
#include "schedules/production_schedule.h"
#include "schedules/schedule_window.h"
#include "schedules/work_schedule.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/mouse_clicks.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "support/test_support.h"
#include "ui/player_style.h"
#include "ui/player_wait.h"

namespace velmora {
namespace {

constexpr int kSlot = 4;
constexpr int kRival = 2;
constexpr int kOtherSlot = 7;
constexpr int kAnn = 1;          // the cast member of role 1
constexpr int kDirector = 1801;  // the director of role 11

// Books months from-to of talent id for (studio, slot).
void Book(int id, int from, int to, int studio, int slot, int jobs) {
    CurTalentId = id;
    LoadWorkBank();
    SetWorkBooking(from, to,
                   WorkBooking{static_cast<std::uint8_t>(jobs), static_cast<std::uint8_t>(studio),
                               static_cast<std::uint8_t>(slot),
                               static_cast<std::uint8_t>(to - from + 1)});
    StoreWorkBank();
}

// The casting game's project with phases of 2, 4 and 2 months from July (schedule month 3),
// Ann in role 1 and the director hired, and studio 2's film in its slot 7.
void MakeScheduleGame() {
    ClearWorkBanks();
    CurGame.GameMonth[2] = 5;  // months played, for the trade paper's month index
    Players[1].StudioName = "Northern Lights";
    Players[kRival].StudioName = "Rival Pictures";
    ProjectRec& p = CurProject;
    const int lengths[] = {2, 4, 2};
    for (int ph = 1; ph <= 3; ++ph) p.PhaseMonths[ph] = static_cast<std::uint8_t>(lengths[ph - 1]);
    p.PhaseStartMonth[1] = 7;
    p.PhaseStartYear[1] = 2004;
    p.ScriptDone = true;
    test::CastingScreenFixture::Attach(1, kAnn, 5000000);
    p.RolePayOrPlay[1] = true;
    test::CastingScreenFixture::Attach(11, kDirector, 2000000);
    CurPlayer = 1;
    WriteProjectRec(kSlot);
    CurPlayer = kRival;
    CurProject = ProjectRec();
    CurProject.ProjectIdx = kOtherSlot;
    CurProject.Title = "Other Film";
    WriteProjectRec(kOtherSlot);
    CurPlayer = 1;
    ReadProjectRec(kSlot);
}

// Opens the page on role `role` for its talent, from screen `screen`.
void OpenPage(int role, int screen) {
    CurPlayer = 1;
    ReadProjectRec(kSlot);
    CurTalentId = CurProject.RoleTalentId[role];
    ReadTalentRec();
    CurRole = role;
    ComputeScheduleWindow();
    CurScreen = static_cast<std::int16_t>(screen);
    OpenProductionSchedule();
}

// A month of 2004 as the page names it.
std::string MonthCaption(int month) {
    std::string name;
    MonthText(month, name);
    return TrimBlanks(name + " 2004");
}

void Click(int item) {
    CurItem = static_cast<std::int16_t>(item);
    ProductionScheduleClick();
}

struct SchedulePage : test::CastingScreenFixture {
    std::unique_ptr<PictureBox> mb3 = std::make_unique<PictureBox>("mb3", 10, 10);
    std::vector<int> helps;
    std::vector<std::tuple<int, int, Money>> postings;
    int answer = 0;

    void SetUp() override {
        CastingScreenFixture::SetUp();
        Hooks.mb[3] = mb3.get();
        Hooks.ShowAsstHelp = [this](int n) {
            helps.push_back(n);
            UserChoice = static_cast<std::int16_t>(answer);
        };
        LedgerPostingRecorder = [this](int category, int studio, Money amount) {
            postings.emplace_back(category, studio, amount);
        };
        MakeScheduleGame();
    }
    void TearDown() override {
        LedgerPostingRecorder = nullptr;
        Hooks.mb[3] = nullptr;
        CastingScreenFixture::TearDown();
    }

    static Colour Green() { return ItemTextColor(); }
    static Colour Pink() { return AccentTextColor(); }
    static Colour Yellow() { return MainTextColor(); }
    static Colour White() { return BrightTextColor(); }
    static std::string Cap3(int n) { return ItemText(ScreenItems[n].Caption3); }
};

// A name of 40 letters lost its end to the heading's field of 50 letters, at 1,280 pixels as at
// 1,024, though the page had room for it: the whole name and "Work Schedule" after it stand
// side by side, centred together across the page, in the plain and the bold font.
TEST_F(SchedulePage, TheHeadingShowsTheWholeNameAndItsWordsCentredTogether) {
    CurTalentId = kAnn;
    ReadTalentRec();
    CurTalent.FirstName = "Annabellerose";
    CurTalent.MiddleName = "Marguerite";
    CurTalent.LastName = "Leighton-Wright";
    PutRecord(CurGame.TalentFileNo, kAnn, CurTalent);
    const std::string name = "Annabellerose Marguerite Leighton-Wright";
    for (const ScreenSize size : test::kRenderSizes) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(testing::Message() << size.width << (bold ? " bold" : " plain"));
            test::SetScreenSize(size);
            mb3 = std::make_unique<PictureBox>("mb3", size.width, size.height);
            Hooks.mb[3] = mb3.get();
            Players[1].StyleBold = bold ? Flag::True : Flag::False;
            const test::DrawnBoxes drawn(mb3.get());
            OpenPage(1, 3);
            EXPECT_EQ(Cap(61), name);
            EXPECT_EQ(Cap2(61), "Work Schedule");
            const TextRect whole = drawn.TextBox(name);
            const TextRect words = drawn.TextBox("Work Schedule");
            ASSERT_GT(whole.Width(), 0);
            EXPECT_GT(words.left, whole.right) << "the words after the name";
            EXPECT_EQ(words.top, whole.top);
            EXPECT_NEAR(whole.left - 10, size.width - 10 - words.right, 2) << "centred together";
            for (const std::string& cut : drawn.CutTexts())
                EXPECT_TRUE(cut != name && cut != "Work Schedule") << cut << " is cut";
            for (const std::string& unfit : drawn.UnfitTexts()) {
                EXPECT_EQ(unfit.find(name), std::string::npos) << unfit;
                EXPECT_EQ(unfit.find("Work Schedule"), std::string::npos) << unfit;
            }
            Click(73);
        }
    }
}

TEST_F(SchedulePage, ACastRoleShowsItsMonthsItsConflictsAndThePickableStarts) {
    Book(kAnn, 6, 6, kRival, kOtherSlot, JobAct);
    OpenPage(1, 3);
    ASSERT_EQ(WindowStart, 3);
    EXPECT_EQ(CurScreen, 117);
    EXPECT_EQ(ActivePanel, 3);
    EXPECT_EQ(CurGame.SchedulePageFlag.get(), 0);
    EXPECT_EQ(CurGame.MenuBarReady.get(), 0);
    for (int i = 1; i <= 30; ++i) {
        SCOPED_TRACE(i);
        const Colour want = i >= 5 && i <= 8 ? White() : i >= 3 && i <= 10 ? Green() : Yellow();
        EXPECT_EQ(ScreenItems[i].Caption1Colour, want);
        EXPECT_EQ(Button(i), i >= 2 && i <= 23 ? 23 : -1);  // the last start is 31 - 8
    }
    EXPECT_EQ(Cap(3), MonthCaption(7));
    // Month 6 is another film's, inside the production months the role needs.
    EXPECT_EQ(Cap(36), "Other Film");
    EXPECT_EQ(Cap2(36), "Act");
    EXPECT_EQ(Cap3(36), "Rival Pictures");
    EXPECT_EQ(ScreenItems[36].Caption1Colour, Pink());
    EXPECT_EQ(ScreenItems[36].Caption3Colour, Pink());
    EXPECT_EQ(Button(36), 18);
    EXPECT_EQ(Cap(37), "Available");
    EXPECT_EQ(ScreenItems[37].Caption1Colour, White());
    EXPECT_EQ(Cap(42), "Available");
    EXPECT_EQ(ScreenItems[42].Caption1Colour, Yellow());
    EXPECT_EQ(Button(37), -1);
    EXPECT_EQ(Cap(61), "Ann Lee");
    EXPECT_EQ(Cap2(61), "Work Schedule");
    EXPECT_EQ(Cap(73), "Done");
    EXPECT_EQ(Button(73), 23);
    // The project's side.
    EXPECT_EQ(Value(76), "2 Months");
    EXPECT_EQ(Value(77), "4 Months");
    EXPECT_EQ(Value(78), "2 Months");
    EXPECT_EQ(Value(82), "4 Months");
    EXPECT_EQ(Value(83), "8 Months");
    EXPECT_EQ(Cap(87), MonthCaption(7));
    EXPECT_EQ(Cap(89), "To Change Start Date");
    EXPECT_EQ(ScreenItems[89].HelpNo, 395);
    EXPECT_EQ(ScreenItems[89].HasHelp, -1);
    EXPECT_EQ(Cap(90), "For PRE-PRODUCTION");
    EXPECT_EQ(Cap(91), "Select New Date");
    EXPECT_EQ(ScreenItems[74].IsShown, 0);
    // The page leaves the casting screen's project current.
    EXPECT_EQ(CurPlayer, 1);
    EXPECT_EQ(CurProject.Title.trimmed(), "Night Shift");
}

TEST_F(SchedulePage, TheDirectorNeedsTheWholeWindow) {
    Book(kDirector, 6, 6, kRival, kOtherSlot, JobDirect);
    OpenPage(11, 3);
    EXPECT_EQ(ScreenItems[36].Caption1Colour, Pink());
    EXPECT_EQ(Cap2(36), "Direct");
    for (int i : {3, 4, 9, 10}) EXPECT_EQ(ScreenItems[30 + i].Caption1Colour, White()) << i;
    EXPECT_EQ(ScreenItems[41].Caption1Colour, Yellow());
}

TEST_F(SchedulePage, NoStartCanBePickedWhereTheStartCannotMove) {
    const struct {
        const char* name;
        bool deal, started;
        int screen;
    } cases[] = {{"production deal", true, false, 3},
                 {"pre-production started", false, true, 3},
                 {"from the talent pool", false, false, 18},
                 {"from the deal screen", false, false, 105}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReadProjectRec(kSlot);
        CurProject.ProductionDeal = c.deal;
        CurProject.PreProductionStarted = c.started;
        WriteProjectRec(kSlot);
        Book(kAnn, 6, 6, kRival, kOtherSlot, JobAct);
        OpenPage(1, c.screen);
        for (int i = 1; i <= 30; ++i) EXPECT_EQ(Button(i), -1) << i;
        if (c.screen == 3) {
            EXPECT_EQ(Cap(89), c.deal ? "PRODUCTION DEAL" : "To Change Start Date");
            EXPECT_EQ(ScreenItems[89].HelpNo, c.deal ? 402 : 395);
            EXPECT_EQ(Cap(90), c.deal ? "Start Date Cannot" : "For PRE-PRODUCTION");
            EXPECT_EQ(Cap(91), c.deal ? "Be Changed" : "Select New Date");
        } else {
            // Away from the casting screen: no project side, every colour the plain one.
            EXPECT_EQ(Cap(89), "");
            EXPECT_EQ(ScreenItems[5].Caption1Colour, Yellow());
            EXPECT_EQ(ScreenItems[36].Caption1Colour, Yellow());
            EXPECT_EQ(Button(36), 18);
        }
        Click(73);
    }
}

// Fault: a film whose chosen start had passed (its talent walked off at the missed start, and
// its greenlight went) could choose no new start when the project screen was the first opened
// after a load: its greenlight was refused until a new start was chosen, and the start months
// of its talent's Work page took no click.
TEST_F(SchedulePage, AFilmWhoseStartHasPassedChoosesANewOneAlsoRightAfterALoad) {
    ReadProjectRec(kSlot);
    CurProject.Greenlight = false;
    CurProject.Scheduled = 1;
    CurProject.PhaseStartMonth[1] = 4;  // April 2004, in May
    WriteProjectRec(kSlot);
    ASSERT_TRUE(StartHasPassed());
    PrevScreen = -1;  // no screen opened since the game was loaded
    OpenPage(1, 3);
    for (int i = 2; i <= 23; ++i) EXPECT_EQ(Button(i), 23) << i;
    Click(3);  // July
    ReadProjectRec(kSlot);
    EXPECT_EQ(CurProject.PhaseStartMonth[1], 7);
    EXPECT_FALSE(StartHasPassed());
    Click(73);
}

// A booking whose studio byte is out of range reads no project and says so when clicked.
TEST_F(SchedulePage, ABookingOutOfRangeReadsNothing) {
    Book(kAnn, 9, 9, 12, kOtherSlot, JobAct);
    Book(kAnn, 10, 10, kRival, 31, JobAct);
    OpenPage(1, 3);
    EXPECT_EQ(Cap(39), "Error reading project information.");
    EXPECT_EQ(Cap(40), "Error reading project information.");
    EXPECT_EQ(CurProject.Title.trimmed(), "Night Shift");
    test::ExpectMessage();
    Click(39);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text, "Error reading project information.");
    EXPECT_EQ(test::ShownMessages()[0].icon(), MbCritical);
}

TEST_F(SchedulePage, ABookedMonthShowsItsProjectAndKeepsTheCurrentOne) {
    Book(kAnn, 6, 6, kRival, kOtherSlot, JobAct);
    OpenPage(1, 3);
    std::string shown;
    int studio = 0;
    Hooks.BuildPopUpPanel = [&] {
        EXPECT_EQ(PopUpKind, 81);
        shown = CurProject.Title.trimmed();
        studio = CurPlayer;
    };
    Click(36);
    EXPECT_EQ(shown, "Other Film");
    EXPECT_EQ(studio, kRival);
    EXPECT_EQ(CurPlayer, 1);
    EXPECT_EQ(CurProject.Title.trimmed(), "Night Shift");
}

TEST_F(SchedulePage, DoneGoesBackToTheScreenItCameFrom) {
    std::vector<std::string> rebuilt;
    Hooks.RunOwnerStep = [&](OwnerStep step, int, int, Money) {
        if (step == OwnerStep::BuildTalentPoolList) rebuilt.push_back("pool");
    };
    Hooks.DrawProductionDealScreen = [&] { rebuilt.push_back("deals"); };
    const struct {
        int screen;
        std::vector<std::string> rebuilt;
    } cases[] = {{18, {"pool"}}, {105, {"deals"}}, {3, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        rebuilt.clear();
        OpenPage(1, c.screen);
        Click(73);
        EXPECT_EQ(CurScreen, c.screen);
        EXPECT_EQ(rebuilt, c.rebuilt);
        EXPECT_EQ(ActivePanel, 0);
        EXPECT_EQ(CurGame.SchedulePageFlag.get(), -1);
        EXPECT_EQ(CurGame.ListReady.get(), -1);
        EXPECT_FALSE(mb3->Visible());
    }
    // The casting screen is back on its project.
    EXPECT_EQ(CurProject.Title.trimmed(), "Night Shift");
}

// A new start the cast member cannot keep: the assistant asks; the first answer lets him
// withdraw, the other leaves the project as it was, byte for byte.
TEST_F(SchedulePage, TheStartChangeAsksAndGoesAheadOrUndoes) {
    Book(kAnn, 5, 8, 1, kSlot, JobAct);
    Book(kAnn, 12, 20, kRival, kOtherSlot, JobAct);
    for (int a : {1, 0}) {
        SCOPED_TRACE(a);
        answer = a;
        helps.clear();
        postings.clear();
        ProjectRec before;
        GetRecord(CurGame.ProjectFileNo, kSlot, before);
        OpenPage(1, 3);
        Click(10);  // production would run in months 12-15
        EXPECT_EQ(helps, std::vector<int>{410});
        ProjectRec after;
        GetRecord(CurGame.ProjectFileNo, kSlot, after);
        if (a == 1) {
            EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
            EXPECT_TRUE(postings.empty());
            EXPECT_EQ(Cap(35), "Night Shift");  // his months stay
        } else {
            EXPECT_EQ(after.RoleTalentId[1], 0);
            EXPECT_EQ(after.Scheduled.get(), 1);
            EXPECT_EQ(after.ScheduleValue1, MonthsOut[10].Month);
            EXPECT_EQ(after.ScheduleValue2, MonthsOut[10].Year);
            EXPECT_EQ(postings, (std::vector<std::tuple<int, int, Money>>{
                                    {Ledger::CastPay, 1, Money(5000000)}}));
            EXPECT_EQ(Cap(35), "Available");  // redrawn without his months on the project
            EXPECT_EQ(ScreenItems[10].Caption1Colour, Green());
        }
        EXPECT_EQ(CurScreen, 117);
        Click(73);
    }
}

// Help record 410 was missing from the shipped help file: the question came up with no words
// and no answers, and the move was undone unasked. Over the shipped help file the assistant
// names who withdraws and the fee paid, and a click on each answer does what it says.
TEST_F(SchedulePage, TheShippedQuestionNamesWhoWithdrawsAndEachAnswerDoesWhatItSays) {
    test::CopyImageFile("MstFiles/qvr_help.dat");
    Hooks.ShowAsstHelp = [](int n) { ShowAsstHelp(n); };
    LoadAssistantWindow();
    QWidget owner;
    owner.resize(1024, 768);
    InstallAssistantFormWindow(&owner);
    Book(kAnn, 5, 8, 1, kSlot, JobAct);
    Book(kAnn, 12, 20, kRival, kOtherSlot, JobAct);
    const std::string ann = CurProject.RoleTalentName[1].trimmed();
    const std::string title = CurProject.Title.trimmed();
    for (const int answer : {1, 0}) {
        SCOPED_TRACE(answer);
        std::string page;
        std::vector<std::string> answers;
        QImage shown;
        SetPlayerWaitScript([&](std::string_view) {
            page = AsstForm.AsstLabel.Caption;
            for (const WindowLabel& a : AsstForm.AsstAction)
                if (a.Visible) answers.push_back(a.Caption);
            shown = RenderAssistantForm();
            ASSERT_EQ(answers.size(), 2u);
            for (QLabel* l : owner.findChildren<QLabel*>())
                if (l->text().toStdString() == answers[static_cast<std::size_t>(answer)] &&
                    l->isVisibleTo(l->window()))
                    test::ClickWidget(l, QPointF(3, 3));
        });
        postings.clear();
        ProjectRec before;
        GetRecord(CurGame.ProjectFileNo, kSlot, before);
        OpenPage(1, 3);
        Click(10);  // production would run in months 12-15, Ann's months on the other film
        SetPlayerWaitScript(nullptr);
        EXPECT_EQ(AsstHelpShown, std::vector<int>{410});
        AsstHelpShown.clear();
        for (const std::string& words : {title, ann, std::string("$5,000,000")})
            EXPECT_NE(page.find(words), std::string::npos) << "\"" << words << "\" in " << page;
        EXPECT_EQ(answers.size(), 2u);
        ProjectRec after;
        GetRecord(CurGame.ProjectFileNo, kSlot, after);
        if (answer == 1) {
            EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << "the move undone";
            EXPECT_TRUE(postings.empty());
            EXPECT_EQ(Cap(35), "Night Shift");
        } else {
            EXPECT_EQ(after.RoleTalentId[1], 0) << "Ann withdrew";
            EXPECT_EQ(after.ScheduleValue1, MonthsOut[10].Month);
            EXPECT_EQ(
                postings,
                (std::vector<std::tuple<int, int, Money>>{{Ledger::CastPay, 1, Money(5000000)}}));
            EXPECT_EQ(Cap(35), "Available");
        }
        // The page to look at: build/renders/start_change_question.png.
        const std::filesystem::path renders = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
        std::filesystem::create_directories(renders);
        EXPECT_TRUE(
            shown.save(QString::fromStdString((renders / "start_change_question.png").string())));
        Click(73);
    }
}

TEST_F(SchedulePage, AStartEveryoneCanKeepMovesTheirMonths) {
    Book(kAnn, 5, 8, 1, kSlot, JobAct);
    OpenPage(1, 3);
    Click(2);  // production in months 4-7
    EXPECT_TRUE(helps.empty());
    EXPECT_EQ(Cap(34), "Night Shift");
    EXPECT_EQ(Cap(38), "Available");
    ProjectRec disk;
    GetRecord(CurGame.ProjectFileNo, kSlot, disk);
    EXPECT_EQ(disk.RoleTalentId[1], kAnn);
    EXPECT_EQ(disk.PhaseStartMonth[1], MonthsOut[2].Month);
}

// The greenlight of a sequel sets ScratchCyE: the change stops before the withdrawal pass.
TEST_F(SchedulePage, AMarkerStopsTheChangeBeforeItsPreview) {
    Book(kAnn, 12, 20, kRival, kOtherSlot, JobAct);
    ScheduleStudio = 1;
    ScheduleProject = kSlot;
    ScratchCyE = Money(10);
    CurScreen = 117;
    CurPlayer = kRival;
    SetProjectStartMonth(10);
    // Regression: the change left the studio in play on the film's own.
    EXPECT_EQ(CurPlayer, kRival) << "the studio in play given back";
    CurPlayer = 1;
    EXPECT_TRUE(helps.empty());
    ProjectRec disk;
    GetRecord(CurGame.ProjectFileNo, kSlot, disk);
    EXPECT_EQ(disk.Scheduled.get(), 1);
    EXPECT_EQ(disk.RoleTalentId[1], kAnn);
    SetProjectStartMonth(31);  // out of range: nothing
    SetProjectStartMonth(0);
}

// The page in the whole main window, to look at (build/renders/production_schedule_page.png).
TEST(SchedulePageRender, ThePageOverTheCastingScreen) {
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    test::MakeWorkingFolder();
    test::MakeCastingGame();
    MakeScheduleGame();
    Book(kAnn, 5, 8, 1, kSlot, JobAct);
    Book(kAnn, 1, 3, kRival, kOtherSlot, JobAct | JobProduce);
    Book(kAnn, 13, 18, kRival, kOtherSlot, JobAct);
    ProjectPanelUp = -1;  // the casting screen shows the talent's picture
    OpenPage(1, 3);
    EXPECT_EQ(DrawFailed, 0);
    test::SaveRender(form, "production_schedule_page.png");
}

// The cash label of the window, as the window shows it.
QLabel* CashLabelOf(Form1& form) {
    const QRect place(MoneyLabel.Left, MoneyLabel.Top, MoneyLabel.Width, MoneyLabel.Height);
    for (QLabel* l : form.findChildren<QLabel*>())
        if (l->geometry() == place && l->text().toStdString() == MoneyLabel.Caption) return l;
    return nullptr;
}

// A withdrawal's fee paid from the Work page as its start moved changed the cash label under the
// page, and the label came up over the open page: the page stays over it, and the label stands
// in front again once the page is closed (build/renders/work_page_fee_paid_<width>.png).
TEST(SchedulePageRender, ACashChangedUnderTheWorkPageDoesNotPaintOverIt) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    test::MakeCastingGame();
    for (const ScreenSize size : test::kRenderSizes) {
        SCOPED_TRACE(size.width);
        test::RenderWindow form(size);
        MakeScheduleGame();
        CurGame.HumanFlags[1] = Flag::True;
        Players[1].StudioCash = Money(90000000);
        Book(kAnn, 5, 8, 1, kSlot, JobAct);
        Book(kAnn, 12, 20, kRival, kOtherSlot, JobAct);
        Hooks.ShowAsstHelp = [](int) { UserChoice = 0; };  // she withdraws, her fee paid
        ShowPlayerCash();
        form.SyncLabels();
        QLabel* cash = CashLabelOf(form);
        ASSERT_NE(cash, nullptr);
        const QPoint centre = cash->mapTo(&form, cash->rect().center());
        EXPECT_EQ(form.childAt(centre), cash) << "the label in front of the casting screen";

        OpenPage(1, 3);
        form.SyncLabels();
        const std::string before = MoneyLabel.Caption;
        Click(10);  // production would run in months 12-15, Ann's months on the other film
        ASSERT_NE(MoneyLabel.Caption, before) << "the fee was paid";
        form.SyncLabels();
        ASSERT_EQ(CashLabelOf(form), cash);
        EXPECT_NE(form.childAt(centre), cash) << "the page stays over the changed label";
        test::SaveRender(form,
                         ("work_page_fee_paid_" + std::to_string(size.width) + ".png").c_str());

        Click(73);  // Done
        form.SyncLabels();
        EXPECT_EQ(form.childAt(centre), cash) << "the label in front again without the page";
    }
}

}  // namespace
}  // namespace velmora
