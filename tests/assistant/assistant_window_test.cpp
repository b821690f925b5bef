// The assistant window: how help records, messages and reports show in it, its layout rules,
// label releases and keys, the picture picker, the companion's line, the close refresh and the
// franchise report; and renders of the window on screen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <cstring>
#include <filesystem>
#include <functional>
#include <tuple>

#include "../app/main_window_fixture.h"
#include "../events/award_fixture.h"
#include "agenda/agenda_screen.h"
#include "assistant/assistant_form.h"
#include "assistant/assistant_form_window.h"
#include "assistant/assistant_help.h"
#include "assistant/assistant_window.h"
#include "assistant/franchise_report.h"
#include "assistant/help_text.h"
#include "base/text_utils.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/main_window_values.h"
#include "platform/random.h"
#include "records/film_vault_file.h"
#include "support/mouse_clicks.h"
#include "turn/turn_engine.h"
#include "turn/turn_phases.h"
#include "ui/menu_router.h"
#include "ui/player_wait.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using namespace test;

// One record of the fixture help file.
struct HelpSpec {
    int n;
    std::string title;
    std::string body;
    int modal = 0;
    int extension = 0;
    std::string q1 = {};
    std::string q2 = {};
};

void WriteHelp(const std::vector<HelpSpec>& records) {
    std::string bytes(static_cast<std::size_t>(kHelpRecords) * kHelpRecLen, ' ');
    for (const HelpSpec& r : records) {
        HelpRec rec;
        rec.Title = r.title;
        rec.SubTitle = "";
        rec.Body = r.body;
        rec.Parse = Flag::False;
        rec.Extension = static_cast<std::int16_t>(r.extension);
        rec.ExtensionOf = 0;
        rec.Modal = r.modal == -1 ? Flag::True : Flag::False;
        for (int q = 1; q <= 4; ++q) rec.Questions[q] = "";
        rec.Questions[1] = r.q1;
        rec.Questions[2] = r.q2;
        std::memcpy(bytes.data() + static_cast<std::size_t>(r.n - 1) * kHelpRecLen,
                    RecordBytes(rec), kHelpRecLen);
    }
    WriteDataFile("MstFiles/qvr_help.dat", bytes);
}

struct AssistantWindowTest : MainWindowFixture {
    void SetUp() override {
        MainWindowFixture::SetUp();
        std::map<int, std::string> t = MainWindowTexts();
        for (int n : {10, 322, 327, 328, 329, 330, 390, 499, 557, 600, 661, 662, 756, 1213, 1214,
                      1253, 1269})
            t[n] = "T" + std::to_string(n);
        WriteDataFile("MstFiles/gamedict.dat", DictionaryBytes(t, 2200));
        OpenGameDict();
        LoadDictMarks();
        CurGame.TextColor = RGB(255, 255, 255);
        CurGame.HiliteColor = RGB(255, 0, 0);
        LoadAssistantWindow();
    }
    // The script answers every wait: by the action given (0 or 1), or by closing (-1).
    void Answer(int action) {
        SetPlayerWaitScript([this, action](std::string_view name) {
            waits.emplace_back(name);
            seenActions = AsstForm.AsstAction[0].Visible && AsstForm.AsstAction[1].Visible;
            seenExits = AsstForm.AsstExit[2].Visible;
            seenCaption = AsstForm.Caption;
            seenText = AsstForm.AsstLabel.Caption;
            if (action >= 0) {
                const WindowLabel& l = AsstForm.AsstAction[static_cast<std::size_t>(action)];
                AsstLabelDown(AsstLabelKind::Action, action, 100, 100);
                AsstLabelUp(AsstLabelKind::Action, action, 100 + l.Width / 2, 110);
            } else {
                CloseAssistantWindow();
            }
        });
    }
    std::vector<std::string> waits;
    bool seenActions = false;
    bool seenExits = false;
    std::string seenCaption;
    std::string seenText;
};

TEST_F(AssistantWindowTest, HelpRecordsShowModallyOrOnTopByTheirQuestionsAndModalFlag) {
    WriteHelp({{3, "Plain", "Body three"},
               {4, "Modal", "Body four", -1},
               {5, "Ask", "Shall we?", 0, 0, "Yes", "No"},
               {6, "Half", "One question", 0, 0, "Only one", ""}});
    const struct {
        int record;
        bool visibleBefore;
        int answer;  // the script: 0/1 an action, -1 close
        bool modal;  // a wait was asked
        bool actions;
        bool text390;
        int choice;  // UserChoice after (77 = kept)
    } cases[] = {
        {3, false, -1, false, false, true, 77},
        {4, false, -1, true, false, false, 77},
        {5, false, 1, true, true, false, 1},
        {5, false, 0, true, true, false, 0},
        {6, false, -1, false, false, true, 77},  // one question offers nothing
        // A window already up only takes the new text: no wait, no labels.
        {4, true, -1, false, false, false, 77},
        // A question over a window already up returned at once, with no action shown and the
        // old UserChoice as its answer: it waits for one of the two actions.
        {5, true, 1, true, true, false, 1},
        {5, true, 0, true, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.record << (c.visibleBefore ? " over an open window" : ""));
        waits.clear();
        AsstForm.Visible = c.visibleBefore;
        AsstForm.Caption.clear();
        UserChoice = 77;
        Answer(c.answer);
        ShowAsstHelp(c.record);
        EXPECT_EQ(!waits.empty(), c.modal);
        if (c.modal) {
            EXPECT_EQ(seenActions, c.actions);
            EXPECT_EQ(seenExits, !c.actions);  // a question hides the exit labels
            EXPECT_EQ(seenCaption, "T10");
            EXPECT_FALSE(AsstForm.Visible);  // the answer or the close ended the show
            EXPECT_EQ(AsstModal, 0);
        }
        const std::string& text = c.modal ? seenText : AsstForm.AsstLabel.Caption;
        EXPECT_EQ(text.size() >= 4 && text.substr(text.size() - 4) == "T390", c.text390) << text;
        EXPECT_EQ(UserChoice, c.choice);
        if (!c.modal && !c.visibleBefore) {
            EXPECT_TRUE(AsstForm.Visible && AsstForm.Topmost);
        }
    }
}

// A menu-bar entry tried while a question waits (a pitch meeting at a turn's start) rang the bell
// alone: it names the two answers, as Escape over the window does.
TEST_F(AssistantWindowTest, AMenuBarEntryTriedWhileAQuestionWaitsNamesTheAnswers) {
    WriteHelp({{5, "A Pitch Meeting", "Shall I show them in?", 0, 0, "Hear the pitch",
                "Not today"}});
    CurGame.MenuBarReady = 0;  // the turn's start holds the menu bar
    const int beeps = BeepCount;
    SetPlayerWaitScript([](std::string_view) {
        ExpectMessage(AnsOk);
        MenuBarMouseDown(kEndTurnEntry);
        AsstLabelDown(AsstLabelKind::Action, 1, 100, 100);
        AsstLabelUp(AsstLabelKind::Action, 1, 100 + AsstForm.AsstAction[1].Width / 2, 110);
    });
    ShowAsstHelp(5);
    SetPlayerWaitScript(nullptr);
    EXPECT_EQ(UserChoice, 1);
    ASSERT_FALSE(ShownMessages().empty());
    EXPECT_EQ(ShownMessages().back().text,
              "Leave this window by \"Hear the pitch\" or \"Not today\".");
    EXPECT_EQ(BeepCount, beeps) << "the message, not the bell";
}

TEST_F(AssistantWindowTest, ContinuationChainsEndAtZeroAtARepeatAndOutsideTheFile) {
    WriteHelp({{100, "General", "Default help"},
               {3, "Start", "First part", 0, 5},
               {5, "", "Second part", -1, 0, "Go", "Stay"},
               {6, "Loop", "Six", 0, 7},
               {7, "", "Seven", 0, 6},
               {8, "Far", "Eight", 0, 1600}});
    Answer(1);
    EXPECT_EQ(ShowAsstHelp(3), 5);
    // The last record's flags and questions decide: a question, shown modally.
    EXPECT_EQ(AsstForm.AsstLabel.Caption, "Start\r\n\r\nFirst part\r\nSecond part\r\n");
    EXPECT_EQ(UserChoice, 1);
    SetPlayerWaitScript(nullptr);
    AsstForm.Visible = false;
    EXPECT_EQ(ShowAsstHelp(6), 7);  // 6, 7, then 6 again: the cycle stops
    EXPECT_EQ(AsstForm.AsstLabel.Caption, "Loop\r\n\r\nSix\r\nSeven\r\n\r\n\r\nT390");
    AsstForm.Visible = false;
    EXPECT_EQ(ShowAsstHelp(8), 8);  // 1,600 lies outside the file's 1,500 records
    AsstForm.Visible = false;
    EXPECT_EQ(ShowAsstHelp(0), 100);
    EXPECT_EQ(AsstHelpShown.back(), 100);
}

// Help record 410 missing from the help file opened a page titled "Available Help File" and
// nothing more: a record with no words says there is no help text, and the page keeps its Close.
TEST_F(AssistantWindowTest, ARecordWithNoWordsSaysSoAndKeepsItsClose) {
    WriteHelp({{9, kFreeHelpTitle, ""},
               {10, "", ""},
               {11, "Title Alone", ""},
               {12, "", "", 0, 0, "Yes", "No"}});
    const struct {
        int record;
        const char* shown;
    } cases[] = {
        // record, the text shown
        {9, "T1269\r\n\r\n\r\nT390"},   // a free record
        {10, "T1269\r\n\r\n\r\nT390"},  // a blank record
        {11, "Title Alone\r\n\r\nT1269\r\n\r\n\r\nT390"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        AsstForm.Visible = false;
        UserChoice = 77;
        ShowAsstHelp(c.record);
        EXPECT_EQ(AsstForm.AsstLabel.Caption, c.shown);
        EXPECT_TRUE(AsstForm.Visible && AsstForm.AsstExit[2].Visible) << "the page and its Close";
        EXPECT_EQ(UserChoice, 77) << "no answer was given";
    }
    // A question with no words still puts its two answers.
    AsstForm.Visible = false;
    Answer(0);
    ShowAsstHelp(12);
    EXPECT_TRUE(seenActions);
    EXPECT_EQ(seenText, "T1269\r\n");
    EXPECT_EQ(UserChoice, 0);
}

TEST_F(AssistantWindowTest, LayoutScrollBarActionCentringAndTheReleaseRule) {
    SetAsstScrollBar(450);
    EXPECT_FALSE(AsstForm.Scroll.Visible);
    SetAsstScrollBar(451);
    EXPECT_TRUE(AsstForm.Scroll.Visible);
    EXPECT_EQ(AsstForm.Scroll.Max, 1);
    EXPECT_EQ(AsstForm.AsstVS, (PixelRect{354, 32, 16, 450}));

    // An action caption of odd width is centred with the half truncated.
    WindowLabel& a = AsstForm.AsstAction[0];
    std::string caption = "I";
    for (a.Caption = caption; AutoSizeLabel(a), a.Width % 2 == 0; a.Caption = caption += "i") {
    }
    AsstForm.AsstAction[1].Caption = "Second";
    AsstForm.AsstLabel.Caption = "Some text";
    LayoutAsstLabels();
    EXPECT_EQ(a.Left, 175 - (a.Width - 1) / 2);
    EXPECT_EQ(a.Top, AsstForm.AsstLabel.Top + AsstForm.AsstLabel.Height + 10);
    EXPECT_EQ(AsstForm.AsstAction[1].Top, a.Top + a.Height + 10);

    // The release counts from the press point: x within the width, y less than 22 below.
    const LabelPress press{100, 200, 40, true};
    const struct {
        int x, y;
        bool inside;
    } releases[] = {{100, 200, true},  {140, 200, true},  {141, 200, false}, {99, 200, false},
                    {100, 221, true},  {100, 222, false}, {100, 199, false}};
    for (const auto& r : releases)
        EXPECT_EQ(ReleaseInside(press, r.x, r.y), r.inside) << r.x << "," << r.y;

    // A press on an exit label closes the picker even when the release falls outside.
    AsstForm.Picture1Visible = true;
    AsstLabelDown(AsstLabelKind::Exit, 1, 10, 10);
    EXPECT_FALSE(AsstForm.Picture1Visible);
    EXPECT_EQ(AsstForm.AsstExit[1].ForeColor, CurGame.HiliteColor);
    AsstLabelUp(AsstLabelKind::Exit, 1, 10, 40);
    EXPECT_FALSE(AsstForm.Picture1Visible);
    EXPECT_EQ(AsstForm.AsstExit[1].ForeColor, CurGame.HiliteColor);
}

TEST_F(AssistantWindowTest, KeysByModeModalFlagAndTheCloseCode) {
    // told: a close key, Enter or a function key refused says how the window is left (by its
    // Close: no action offered); Enter, F1 and F2 rang the bell alone.
    const struct {
        int mode, modal, choice, key;
        bool closes, told;
    } cases[] = {
        {0, -1, 5, 27, true, false},    {0, -1, 5, 32, true, false},
        {-1, -1, 5, 27, false, true},   {-1, -1, 5, 32, false, true},
        {-1, -1, 5, 65, false, false},  {-1, -1, 1322, 32, true, false},
        {-1, 0, 5, 27, true, false},    {-1, 0, 5, 65, false, false},
        {-1, -1, 1322, 65, false, false},
        {-1, -1, 5, 13, false, true},   {-1, -1, 5, 112, false, true},
        {-1, -1, 5, 113, false, true},
    };
    AsstForm.AsstExit[2].Visible = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.modal << " " << c.choice << " "
                                        << c.key);
        AsstForm.Visible = true;
        AsstMode = c.mode;
        AsstModal = static_cast<std::int16_t>(c.modal);
        UserChoice = c.choice;
        const std::size_t shown = ShownMessages().size();
        if (c.told) ExpectMessage();
        const int left = AsstFormKeyUp(c.key);
        EXPECT_EQ(!AsstForm.Visible, c.closes);
        EXPECT_EQ(left == 0, c.closes);
        ASSERT_EQ(ShownMessages().size(), shown + (c.told ? 1 : 0));
        if (c.told) {
            EXPECT_EQ(ShownMessages().back().text,
                      "Leave this window by \"" + TrimBlanks(AsstForm.AsstExit[2].Caption) +
                          "\".");
        }
    }
}

TEST_F(AssistantWindowTest, HiringAndCancellingAnAssistantPicture) {
    WriteHelp({{1, "Hired", "Welcome"}, {2, "Kept", "No change"}});
    WriteSolidPicture("PicAsst/alpha.bmp", 60, 80, RGB(200, 100, 50));
    WriteSolidPicture("PicAsst/Beta.JPG", 40, 40, RGB(10, 100, 50));
    WriteSolidPicture("PicAsst/notes.txt", 4, 4, 0);
    std::filesystem::create_directories(DataDir() / "PicDim");
    Players[1].DimLevel = 100;
    PrepareAsstWindow();
    ShowAsstPictureList();
    const std::vector<std::string>& files = AsstForm.File1.Files;
    ASSERT_EQ(files.size(), 2u);  // any letter case of the two kinds, nothing else
    const int alpha = files[0] == "alpha.bmp" ? 0 : 1;
    EXPECT_EQ(files[static_cast<std::size_t>(1 - alpha)], "Beta.JPG");
    AsstFileClicked(alpha);
    EXPECT_EQ(AsstPicBox().Width(), 60);  // the preview takes the picture's own size
    AsstLabelDown(AsstLabelKind::Picker, 0, 10, 10);
    AsstLabelUp(AsstLabelKind::Picker, 0, 12, 12);
    EXPECT_EQ(Players[1].AssistantPicture.trimmed(), "alpha.bmp");
    EXPECT_EQ(AsstHelpShown.back(), 1);
    const Picture dim = Picture::Load(DataPath + "\\PicDim\\AsstDim01.bmp");
    ASSERT_FALSE(dim.Empty());
    EXPECT_NE(dim.Pixel(5, 5), RGB(200, 100, 50));  // darkened
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "PicDim/AsstDim01.bmp.tmp"));
    EXPECT_FALSE(AsstForm.Picture1Visible);

    // Cancel with a stored picture that has gone: the picture empties, help 2.
    Players[1].AssistantPicture = "gone.jpg";
    ShowAsstPictureList();
    AsstFileClicked(1 - alpha);
    AsstLabelDown(AsstLabelKind::Picker, 1, 10, 10);
    AsstLabelUp(AsstLabelKind::Picker, 1, 10, 10);
    EXPECT_TRUE(AsstPicBox().GetPicture().Empty());
    EXPECT_EQ(AsstHelpShown.back(), 2);
    EXPECT_EQ(Players[1].AssistantPicture.trimmed(), "gone.jpg");
}

TEST_F(AssistantWindowTest, CompanionLinesAreCountedFromTheFileAtEachPick) {
    const auto writeLines = [](int count) {
        std::string bytes(static_cast<std::size_t>(count) * 500, ' ');
        for (int n = 1; n <= count; ++n) {
            const std::string line = "Line " + std::to_string(n);
            bytes.replace(static_cast<std::size_t>(n - 1) * 500, line.size(), line);
        }
        WriteDataFile("MstFiles/qvr_love.dat", bytes);
    };
    CurGame.LoveLineCount = 0;  // the count taken at start-up is not used
    const struct {
        int lines;
        float draw;
        std::string text;
    } cases[] = {{0, 0.5f, ""}, {1, 0.99f, "Line 1"}, {3, 0.0f, "Line 1"}, {3, 0.7f, "Line 3"},
                 {5, 0.9f, "Line 5"}};  // the file grew after start-up
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        writeLines(c.lines);
        ScriptRandomDraws({c.draw});
        AsstForm.Visible = false;
        PickLoveLine();
        EXPECT_EQ(AsstMessageShown, c.text);
        EXPECT_EQ(AsstMode, 0);
    }
}

TEST_F(AssistantWindowTest, CloseRefreshesTheScreenBeneathByItsCode) {
    std::vector<std::string> calls;
    Hooks.DrawProjectSummary = [&] { calls.push_back("summary"); };
    Hooks.DrawStudioBungalows = [&] { calls.push_back("bungalows"); };
    Hooks.DrawReleaseSummary = [&] { calls.push_back("release"); };
    Hooks.ShowMainMenuPanel = [&] { calls.push_back("main menu"); };
    Hooks.LoadAgentPicture = [&] { calls.push_back("agent"); };
    Hooks.ProjectPanelUp = [] { return true; };
    const struct {
        int screen, page, item, helpNo;
        std::vector<std::string> expected;
    } cases[] = {
        {3, 2, 0, 100, {"summary"}},         {121, 2, 0, 100, {"summary"}},
        {123, 1, 0, 100, {}},                {12, 0, 0, 100, {"bungalows"}},
        {113, 0, 0, 100, {"release"}},       {105, 0, 0, 100, {"agent"}},
        {50, 0, 4, 1002, {"main menu"}},     {3, 2, 4, 1002, {"summary"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        calls.clear();
        CurScreen = static_cast<std::int16_t>(c.screen);
        CurPage = static_cast<std::int16_t>(c.page);
        CurItem = static_cast<std::int16_t>(c.item);
        if (c.item > 0) ScreenItems[c.item].HelpNo = static_cast<std::int16_t>(c.helpNo);
        AsstForm.Visible = true;
        AsstForm.Picture1Visible = true;
        AsstForm.AsstLabel.Caption = "text";
        CloseAssistantWindow();
        EXPECT_FALSE(AsstForm.Visible || AsstForm.Picture1Visible);
        EXPECT_TRUE(AsstForm.AsstLabel.Caption.empty());
        EXPECT_EQ(calls, c.expected);
    }
    CurScreen = 100;
    ScreenItems[7].Inactive = -1;
    CloseAssistantWindow();
    EXPECT_EQ(ScreenItems[7].Inactive, 0);
}

TEST_F(AssistantWindowTest, ProjectItemCostsListEachPaymentKindAndTheTotal) {
    CurProject = ProjectRec{};
    ShowAsstProjectItemCosts();
    EXPECT_EQ(AsstForm.AsstLabel.Caption, "T557\r\n\r\n\r\nT600# $0");
    CurProject.HireCodes[1] = 1;
    CurProject.HireAmounts[1] = Money(1000);
    CurProject.HireCodes[3] = 3;
    CurProject.HireAmounts[3] = Money(0);
    CurProject.HireCodes[60] = 2;
    CurProject.HireAmounts[60] = Money(2500000);
    CurProject.HireTableTotal = Money(2501000);
    AsstForm.Visible = false;
    ShowAsstProjectItemCosts();
    EXPECT_EQ(AsstForm.AsstLabel.Caption,
              "T557\r\n\r\nT661# $1,000\r\nT756# $\r\nT662# $2,500,000\r\n\r\nT600# $2,501,000");
}

// Vault films: n titled "Film n", grosses, ancillaries, release date; film 1 the original.
void WriteFranchise(const std::vector<std::pair<int, int>>& sequels, int films) {
    std::string bytes;
    for (int n = 1; n <= films; ++n) {
        ProjectRec f;
        f.Title = FilmTitle(n);
        f.VaultNo = static_cast<std::int16_t>(n);
        f.sqOrigVDX = n == 1 ? 0 : 1;
        f.ReleaseYear = static_cast<std::int16_t>(2000 + n);
        f.ReleaseMonth = 3;
        f.RevenueA[1] = Money(n == 1 ? 1000001 : 1000 * n);
        f.RevenueB[1] = Money(n == 1 ? 3 : 100 * n);
        f.FranchiseValue1 = Money(10 * n);
        f.FranchiseValue2 = Money(n);
        if (n == 1)
            for (const auto& [slot, no] : sequels)
                f.SequelVaultNos[slot] = static_cast<std::int16_t>(no);
        bytes.append(reinterpret_cast<const char*>(RecordBytes(f)), kVaultRecLen);
    }
    WriteDataFile(kVaultPath, bytes);
    OpenFilmVaultFile();
}

TEST_F(AssistantWindowTest, FranchiseReportListsTheOriginalAndItsReadableSequels) {
    WriteFranchise({}, 1);
    ReadVaultFilm(1);
    std::string report = BuildFranchiseReport();
    EXPECT_NE(report.find("ORIGINAL MOVIE\r\nFilm 1\r\n"), std::string::npos) << report;
    // Odd grosses: each half loses its cents.
    EXPECT_NE(report.find("Box Office: $500,001\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Studio Cash Increase: $500,012\r\n"), std::string::npos) << report;
    EXPECT_EQ(report.find("SEQUEL"), std::string::npos);
    EXPECT_EQ(report.substr(report.size() - 9), "\r\n\r\nT1253");

    // Called on a sequel, with gaps between filled slots and a slot past the vault's end.
    WriteFranchise({{1, 2}, {3, 3}, {4, 40}, {7, 2}}, 3);
    ReadVaultFilm(3);
    report = BuildFranchiseReport();
    const std::size_t s1 = report.find("SEQUEL 1\r\nFilm 2");
    const std::size_t s3 = report.find("SEQUEL 3\r\nFilm 3");
    const std::size_t s7 = report.find("SEQUEL 7\r\nFilm 2");
    EXPECT_TRUE(s1 != std::string::npos && s3 > s1 && s7 > s3) << report;
    EXPECT_EQ(report.find("SEQUEL 4"), std::string::npos);
    EXPECT_NE(report.find("Domestic Box Office: $1,007,001\r\n"), std::string::npos) << report;

    // The report gives the vault buffer back as it was, and leaves UserChoice at 1322.
    ReadVaultFilm(3);
    OtherProject.Title = "Changed in memory";
    SetPlayerWaitScript([](std::string_view) { CloseAssistantWindow(); });
    ShowFranchiseEarnings();
    EXPECT_EQ(OtherProject.Title.trimmed(), "Changed in memory");
    EXPECT_EQ(UserChoice, 1322);
    EXPECT_FALSE(AsstForm.AsstExit[0].Visible);
}

// A turn-over offer came up on a stale picture list: the list left open ("New Assistant") by
// another road stayed under the window's next use, so a pitch meeting showed the list and its
// Close, its answers nowhere on the screen, and the next person's turn opened on it.
TEST_F(AssistantWindowTest, TheWindowsNextUseShowsItsOwnPageWhateverRoadLeftThePictureList) {
    constexpr int kGeneralHelp = 100, kSheetHelp = 38, kPitchQuestion = 476, kPackageOffer = 520;
    WriteHelp({{kGeneralHelp, "Your Assistant", "At your service"},
               {kSheetHelp, "Development", "Your project sheet"},
               {kPitchQuestion, "A Pitch Meeting", "Someone is in the lobby.", 0, 0,
                "Hear the pitch", "Not today"},
               {kPackageOffer, "An Agent Calls", "A package of talent.", 0, 0, "Meet the agent",
                "Not now"}});
    WriteSolidPicture("PicAsst/asst0001.bmp", 40, 40, RGB(10, 100, 50));
    CurGame.GameRunning = Flag::True;
    CurGame.NumStudios = 2;
    // The window on screen: a page is held modal while it asks, and the list's own Close
    // (text 325) shows only while the list is open.
    QWidget owner;
    owner.resize(1024, 768);
    InstallAssistantFormWindow(&owner);
    QWidget* window = owner.findChild<QWidget*>(QStringLiteral("AsstForm"));
    ASSERT_NE(window, nullptr);
    const auto listOnScreen = [window] {
        for (const QLabel* l : window->findChildren<QLabel*>())
            if (l->text() == "T325" && l->isVisibleTo(window)) return true;
        return false;
    };

    // The roads that leave the list; a turn's road runs the window's next use at the turn start
    // of the person whose turn comes, `next`.
    enum class Road { OtherIcon, PaperOrSave, EndTurn, NextPerson };
    const struct {
        Road road;
        const char* name;
        int next;  // the person whose turn comes (End Turn's roads)
    } roads[] = {
        {Road::OtherIcon, "another menu-bar icon (the window stays up)", 1},
        {Road::PaperOrSave, "the trade paper or Save Game (their openers hide the window)", 1},
        {Road::EndTurn, "End Turn in a one-person game", 1},
        {Road::NextPerson, "End Turn in a hot-seat game: the next person's turn", 2},
    };
    // The window's next use: the text it shows, and the two answers it offers (none: a page
    // that only closes).
    const struct {
        const char* name;
        std::function<void()> use;
        std::string text;
        std::string first, second;
    } uses[] = {
        {"a help \"?\"", [] { ShowAsstHelp(kSheetHelp); }, "Development", "", ""},
        {"a pitch meeting", [] { ShowAsstHelp(kPitchQuestion); }, "A Pitch Meeting",
         "Hear the pitch", "Not today"},
        {"a talent package", [] { ShowAsstHelp(kPackageOffer); }, "An Agent Calls",
         "Meet the agent", "Not now"},
        {"a hot-seat turn start", [] { ShowAsstMessage("It is your turn, studio two."); },
         "It is your turn, studio two.", "", ""},
    };
    for (const auto& road : roads) {
        for (const auto& use : uses) {
            SCOPED_TRACE(testing::Message() << road.name << ", then " << use.name);
            CurPlayer = 1;
            CurGame.TurnIndex = 1;
            for (int s = 1; s <= 2; ++s)
                CurGame.HumanFlags[s] =
                    s == 1 || road.road == Road::NextPerson ? Flag::True : Flag::False;
            // The assistant's page, and its "New Assistant": the picture list, a picture
            // clicked and neither hired nor cancelled.
            AsstForm.Visible = false;
            ShowAsstHelp(kGeneralHelp);
            AsstLabelDown(AsstLabelKind::Exit, 1, 10, 10);
            AsstLabelUp(AsstLabelKind::Exit, 1, 10, 10);
            AsstFileClicked(0);
            RenderAssistantForm();
            ASSERT_TRUE(AsstForm.Visible && AsstForm.Picture1Visible && listOnScreen());

            // What the window shows at its next use, and the offer taken.
            struct Seen {
                bool waited = false, list = true, actions = false;
                std::string text, first, second;
                bool listOnScreen = true, modalOnScreen = false;
            } seen;
            SetPlayerWaitScript([&](std::string_view) {
                const AssistantWindowState& w = AsstForm;
                RenderAssistantForm();
                seen = {true,
                        w.Picture1Visible,
                        w.AsstAction[0].Visible && w.AsstAction[1].Visible,
                        w.AsstLabel.Caption,
                        w.AsstAction[0].Caption,
                        w.AsstAction[1].Caption,
                        listOnScreen(),
                        window->isVisible() && window->isModal()};
                if (seen.actions) {
                    AsstLabelDown(AsstLabelKind::Action, 0, 100, 100);
                    AsstLabelUp(AsstLabelKind::Action, 0, 101, 101);
                } else {
                    CloseAssistantWindow();
                }
            });
            UserChoice = 77;
            bool used = false;
            const auto useNow = [&] {
                used = true;
                use.use();
                if (!seen.waited) {  // a help left up on top of the main window
                    RenderAssistantForm();
                    seen.list = AsstForm.Picture1Visible;
                    seen.text = AsstForm.AsstLabel.Caption;
                    seen.listOnScreen = listOnScreen();
                    EXPECT_TRUE(window->isVisible());
                }
            };
            switch (road.road) {
                case Road::OtherIcon:
                    useNow();
                    break;
                case Road::PaperOrSave:
                    HideAssistantWindow();
                    EXPECT_FALSE(AsstForm.Visible || AsstForm.Picture1Visible);
                    useNow();
                    break;
                case Road::EndTurn:
                case Road::NextPerson:
                    TurnPhases = TurnPhaseSet{};
                    TurnPhases.StartHumanTurn = [&] {
                        EXPECT_EQ(CurPlayer, road.next);
                        // The page of the turn that ended is gone before the turn starts.
                        EXPECT_FALSE(AsstForm.Visible || AsstForm.Picture1Visible);
                        useNow();
                    };
                    EndGameTurn();
                    break;
            }
            SetPlayerWaitScript(nullptr);
            ASSERT_TRUE(used);
            EXPECT_FALSE(seen.list || seen.listOnScreen)
                << "the picture list stood over the use's page";
            EXPECT_EQ(seen.text.substr(0, use.text.size()), use.text);
            const bool question = !use.first.empty();
            EXPECT_EQ(seen.actions, question);
            EXPECT_EQ(seen.modalOnScreen, seen.waited) << "a page that waits is held modal";
            if (question) {
                EXPECT_EQ(seen.first, use.first);
                EXPECT_EQ(seen.second, use.second);
                EXPECT_EQ(UserChoice, 0) << "the offer was not taken";
            }
            CloseAssistantWindow();
            RenderAssistantForm();
        }
    }
    RemoveAssistantFormWindow();
}

// The window's background was never painted: its painter was an entry nothing filled, so the
// picture chosen in the options, and the skin of the picture-choice panel, were stored and
// never shown.
TEST_F(AssistantWindowTest, TheBackgroundShowsTheChosenPictureBehindTheTextPanel) {
    const auto sea = [](int x, int y) { return RGB(x / 4, y / 2, 90); };
    WritePicture("PicAsstBG/Sea.bmp", 724, 484, sea);
    WriteSolidPicture("PicBG/Skin.bmp", 400, 500, RGB(200, 10, 10));
    CurGame.AsstBGFile = "Sea.bmp";
    CurGame.SkinBGFile = "Skin.bmp";
    ActionCode = 0;
    velmora::Run(Hooks.DrawAssistantBackground);  // as the skin chooser asks for it
    PictureBox& face = AsstFaceBox();
    PictureBox& frame = AsstFrmBox();
    EXPECT_EQ(face.ShownPixel(500, 400), sea(500, 400));
    EXPECT_EQ(Picture1Box().ShownPixel(10, 10), RGB(200, 10, 10));
    // The text panel shows the part of the window's picture it lies over.
    EXPECT_EQ(frame.Width(), 350);
    EXPECT_EQ(frame.Height(), 450);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{349, 449}, std::pair{120, 300}})
        EXPECT_EQ(frame.ShownPixel(x, y), sea(x + 2, y + 32)) << x << "," << y;

    // The saved-game picture loader's mark keeps the pictures it has just put on the window.
    CurGame.AsstBGFile = "Gone.bmp";
    ActionCode = kAsstPicturesLoaded;
    DrawAssistantBackground();
    EXPECT_EQ(face.ShownPixel(500, 400), sea(500, 400));
    // A name that is no plain file name reads nothing: no picture, and the panel its colour.
    CurGame.AsstBGFile = "..\\Sea.bmp";
    ActionCode = 0;
    DrawAssistantBackground();
    EXPECT_TRUE(face.GetPicture().Empty());
    EXPECT_TRUE(frame.GetPicture().Empty());
}

// The image manager's refusal of a character ("Not In A File Name") could not be closed: the
// manager holds the input modally and the note stood outside it, so its Close, Escape and Space
// did nothing until the manager was left.
TEST_F(AssistantWindowTest, ANoteOverAWindowHoldingTheInputClosesByItsKeysAndLabels) {
    WriteHelp({{47, "Not In A File Name", "Letters, digits, _ and - only."}});
    QWidget owner;
    owner.resize(1024, 768);
    InstallAssistantFormWindow(&owner);
    QWidget* note = owner.findChild<QWidget*>(QStringLiteral("AsstForm"));
    ASSERT_NE(note, nullptr);
    // The note shown over the open manager, or already up when the manager opened; closed by a
    // key released over it or by a click on its Close label.
    enum class Close { Escape, Space, Label };
    for (const bool noteFirst : {false, true}) {
        for (const Close how : {Close::Escape, Close::Space, Close::Label}) {
            QDialog manager(&owner);
            manager.setModal(true);
            if (!noteFirst) manager.show();
            ShowAsstHelp(47);
            RenderAssistantForm();  // the window follows the state
            if (noteFirst) {
                manager.show();
                RenderAssistantForm();
            }
            ASSERT_TRUE(AsstForm.Visible);
            QWindow* window = note->windowHandle();
            ASSERT_NE(window, nullptr);
            if (how == Close::Label) {
                const WindowLabel& close = AsstForm.AsstExit[2];
                test::ClickThroughWindow(note, QPoint(close.Left + 3, close.Top + 3));
            } else {
                QKeyEvent release(QEvent::KeyRelease,
                                  how == Close::Escape ? Qt::Key_Escape : Qt::Key_Space,
                                  Qt::NoModifier);
                QCoreApplication::sendEvent(window, &release);
            }
            EXPECT_FALSE(AsstForm.Visible)
                << "note first " << noteFirst << ", way " << static_cast<int>(how);
            AsstForm.Visible = false;
            RenderAssistantForm();
        }
    }
    RemoveAssistantFormWindow();
}

// Centred on the main window at 1,024 x 768 the window covered the file strip's Back To Game and
// Quit: it opens below the tab strip where the panel there has its height, centred otherwise.
TEST_F(AssistantWindowTest, TheWindowOpensClearOfTheTabStripWhereThePanelHoldsIt) {
    WriteHelp({{100, "Your Assistant", "At your service"}});
    for (const auto& [w, h, top] : {std::tuple{1024, 768, 267}, std::tuple{1280, 1024, 270}}) {
        SCOPED_TRACE(w);
        QWidget owner;
        owner.setGeometry(0, 0, w, h);
        owner.show();
        InstallAssistantFormWindow(&owner);
        QWidget* window = owner.findChild<QWidget*>(QStringLiteral("AsstForm"));
        ASSERT_NE(window, nullptr);
        AsstForm.Visible = false;
        ShowAsstHelp(100);
        RenderAssistantForm();
        ASSERT_TRUE(window->isVisible());
        // The offscreen platform may shift a shown window by its frame's two pixels.
        EXPECT_NEAR(window->pos().x(), (w - window->width()) / 2, 2);
        EXPECT_NEAR(window->pos().y(), top, 2);
        EXPECT_GE(window->pos().y(), 267) << "over the tab strip";
        RemoveAssistantFormWindow();
    }
}

// The picture list left open when the modal work schedules came up (F2) went over them with the
// window, as a note does, so a switch between windows showed it there and it hired a picture
// behind their back. It waits under them, also when the list was opened from a note that stood
// over them already, and follows the state again once they close.
TEST_F(AssistantWindowTest, ThePictureListWaitsUnderAModalWindowAndTakesNoPickThere) {
    WriteHelp({{100, "Your Assistant", "At your service"}});
    WriteSolidPicture("PicAsst/asst0001.bmp", 40, 40, RGB(10, 100, 50));
    QWidget owner;
    owner.resize(1024, 768);
    owner.show();
    InstallAssistantFormWindow(&owner);
    QWidget* window = owner.findChild<QWidget*>(QStringLiteral("AsstForm"));
    ASSERT_NE(window, nullptr);
    auto* list = window->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    const auto openList = [] {
        AsstLabelDown(AsstLabelKind::Exit, 1, 10, 10);
        AsstLabelUp(AsstLabelKind::Exit, 1, 10, 10);
    };
    for (const bool fromANoteOverIt : {false, true}) {
        SCOPED_TRACE(fromANoteOverIt ? "list opened on a note over the schedules"
                                     : "list open when the schedules came");
        AsstForm.Visible = false;
        RenderAssistantForm();
        ShowAsstHelp(100);
        if (!fromANoteOverIt) openList();
        RenderAssistantForm();
        QDialog schedules(&owner);
        schedules.setModal(true);
        schedules.show();
        RenderAssistantForm();
        if (fromANoteOverIt) {
            ASSERT_EQ(window->windowHandle()->transientParent(), schedules.windowHandle());
            openList();
            RenderAssistantForm();
        }
        ASSERT_TRUE(AsstForm.Visible && AsstForm.Picture1Visible && window->isVisible());
        EXPECT_NE(window->windowHandle()->transientParent(), schedules.windowHandle())
            << "the list stands over the modal window";
        ASSERT_GE(list->count(), 1);
        test::ClickThroughWindow(list->viewport(), list->visualItemRect(list->item(0)).center());
        EXPECT_EQ(AsstForm.File1.Selected, -1) << "the list took a pick under the schedules";

        // The schedules closed, the list takes its pick.
        schedules.hide();
        RenderAssistantForm();
        test::ClickThroughWindow(list->viewport(), list->visualItemRect(list->item(0)).center());
        EXPECT_EQ(AsstForm.File1.Selected, 0);
    }
    RemoveAssistantFormWindow();
}

// Renders: the wide window with a question's two actions, the narrow window scrolled, and the
// picture picker, on the shipped assistant background and skin in the default skin's colours.
TEST_F(AssistantWindowTest, RendersOfTheWindow) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    const fs::path shipped = fs::path(VELMORA_BINARY_DIR) / "VelmoraData";
    for (const char* picture : {"PicAsstBG/AsstBG_DefaultGold.jpg", "PicBG/DefaultGold.jpg"}) {
        fs::create_directories((DataDir() / picture).parent_path());
        fs::copy_file(shipped / picture, DataDir() / picture, fs::copy_options::overwrite_existing);
    }
    SetDefaultSkin();
    LoadAssistantWindow();
    WritePicture("PicAsst/asst0001.jpg", 350, 450,
                 [](int x, int y) { return RGB(60 + x / 3, 80 + y / 5, 140); });
    Players[1].AssistantPicture = "asst0001.jpg";
    Players[1].AssistantSettings[1] = Flag::True;
    CurGame.GameRunning = Flag::True;
    std::string longBody;
    for (int n = 1; n <= 40; ++n)
        longBody += "Line " + std::to_string(n) + " of a long advice.\r\n";
    WriteHelp({{5, "A Pitch Meeting",
                "Someone is in the lobby with a script.\r\n\r\nShall I show them in?", 0, 0,
                "Hear the pitch", "Not today"},
               {6, "Long Advice", longBody.substr(0, 990)}});
    QWidget owner;
    owner.resize(1024, 768);
    InstallAssistantFormWindow(&owner);
    QImage wide;
    SetPlayerWaitScript([&](std::string_view) {
        wide = RenderAssistantForm();
        // A click on the second action's label answers the question.
        auto labels = owner.findChildren<QLabel*>();
        for (QLabel* l : labels)
            if (l->text() == "Not today" && l->isVisibleTo(l->window()))
                test::ClickWidget(l, QPointF(3, 3));
    });
    UserChoice = 9;
    ShowAsstHelp(5);
    EXPECT_EQ(UserChoice, 1);
    EXPECT_FALSE(AsstForm.Visible);
    ASSERT_FALSE(wide.isNull());
    EXPECT_EQ(wide.width(), 724);
    EXPECT_TRUE(wide.save(QString::fromStdString((dir / "assistant_wide_question.png").string())));

    SetPlayerWaitScript(nullptr);
    Players[1].AssistantSettings[1] = Flag::False;
    ShowAsstHelp(6);
    ASSERT_TRUE(AsstForm.Scroll.Visible);
    AsstScrolled(AsstForm.Scroll.Max / 2);
    const QImage narrow = RenderAssistantForm();
    EXPECT_EQ(narrow.width(), 372);
    EXPECT_TRUE(
        narrow.save(QString::fromStdString((dir / "assistant_narrow_scrolled.png").string())));

    Players[1].AssistantSettings[1] = Flag::True;
    AsstForm.Visible = false;
    ShowAsstHelp(6);
    ShowAsstPictureList();
    AsstFileClicked(0);
    const QImage picker = RenderAssistantForm();
    EXPECT_TRUE(picker.save(QString::fromStdString((dir / "assistant_picker.png").string())));
    RemoveAssistantFormWindow();
}

}  // namespace
}  // namespace velmora
