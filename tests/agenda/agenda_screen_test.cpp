// The agenda screen: the items it draws for agendas of different lengths, the colours of its
// rows, and presses on its page buttons, rows and assistant button through the screen engine.
#include <gtest/gtest.h>

#include <string>

#include "agenda_fixture.h"
#include "assistant/assistant_help.h"
#include "assistant/assistant_form.h"
#include "assistant/assistant_window.h"
#include "core/dictionary.h"
#include "core/registers.h"
#include "gfx/sound.h"
#include "gfx/sprites.h"
#include "platform/paths.h"
#include "agenda/agenda.h"
#include "agenda/agenda_screen.h"
#include "agenda/bonus_cheque.h"
#include "ui/menu_router.h"
#include "ui/screen_fixture.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// Item numbers of the screen.
constexpr int kAssistantItem = 31;
int RowA(int line) {
    return 33 + 3 * (line - 1);
}
int RowB(int line) {
    return RowA(line) + 1;
}

// The main panel and background of the screen-engine tests, with the agenda's dictionary,
// player 2's colours and an agenda of `count` items of kind 30 ("item n").
struct AgendaScreen : test::ScreenFixture {
    std::unique_ptr<PictureBox> mb1 = std::make_unique<PictureBox>("mb1", 10, 10);

    void SetUp() override {
        test::ScreenFixture::SetUp();
        test::SetUpAgendaFolder();
        Hooks.mb[1] = mb1.get();
        ScrWidth = 1024;
        LineHeight = 16;
        ColumnMargin = 20;
        test::MakeSpriteSheet();
        Players[2].StyleColors = Players[1].StyleColors;
        CurPlayer = 2;
    }
    void TearDown() override {
        Hooks.mb[1] = nullptr;
        test::ScreenFixture::TearDown();
    }

    static void Fill(int count) {
        ResetAgenda();
        for (int n = 1; n <= count; ++n) {
            WorkText = "text " + std::to_string(n);
            SetAgendaItem(30);
            Agenda[n].Headline = "head " + std::to_string(n);
            Agenda[n].SecondLine = "line " + std::to_string(n);
        }
    }
    // A press and release in the middle of an item, as the player's mouse gives them.
    static void Click(int item) {
        const ScreenItem& it = ScreenItems[item];
        const double x = (it.HitLeft + it.HitRight) / 2.0;
        const double y = (it.RowBox.Top + it.RowBox.Bottom) / 2.0;
        PanelMouseDown(0, 1, x, y);
        PanelMouseUp(0, 1, x, y);
    }
};

const Colour kText = RGB(234, 234, 0);
const Colour kHeading = RGB(255, 255, 255);
const Colour kAmount = RGB(255, 166, 166);
const Colour kNote = RGB(0, 230, 0);

TEST_F(AgendaScreen, TheItemListFollowsTheAgendaAndThePage) {
    struct Case {
        int count, page, selected;
        int pages, filledLines, firstIndex;
        std::string text;
    } cases[] = {
        // items, page, picked, pages, filled lines, first line's item, text box
        {0, 1, 1, 1, 0, 0, ""},
        {10, 1, 4, 1, 10, 1, "text 4"},
        {11, 2, 11, 2, 1, 11, "text 11"},
        {23, 3, 2, 3, 3, 21, "text 2"},
        {300, 30, 300, 30, 10, 291, "text 300"},
        {23, 5, 1, 3, 0, 0, "text 1"},  // a page past the last: blank lines, no error
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " items, page " + std::to_string(c.page));
        Fill(c.count);
        OpenAgendaScreen();
        AgendaPage = static_cast<std::int16_t>(c.page);
        AgendaSelected = static_cast<std::int16_t>(c.selected);
        ShowAgendaItem();
        EXPECT_EQ(CurScreen, 101);
        for (int k = 1; k <= 30; ++k) {
            const ScreenItem& it = ScreenItems[k];
            if (k <= c.pages) {
                EXPECT_EQ(ItemText(it.Caption1), GetDictText(1236) + " " + std::to_string(k));
                EXPECT_EQ(it.Sprite1Type, k == c.page ? 26 : 23);
            } else {
                EXPECT_EQ(ItemText(it.Caption1), "");
                EXPECT_EQ(it.Sprite1Type, -1);
            }
        }
        EXPECT_EQ(ItemText(ScreenItems[kAssistantItem].Caption1), GetDictText(320));
        EXPECT_EQ(ScreenItems[kAssistantItem].Sprite1Type, 23);
        EXPECT_EQ(ScreenItems[32].Sprite1Type, -1);
        for (int j = 1; j <= 10; ++j) {
            const bool filled = j <= c.filledLines;
            const int i = c.firstIndex + j - 1;
            const ScreenItem& a = ScreenItems[RowA(j)];
            const ScreenItem& b = ScreenItems[RowB(j)];
            EXPECT_EQ(ItemText(a.Caption1), filled ? "head " + std::to_string(i) : "");
            EXPECT_EQ(ItemText(b.Caption1), filled ? "line " + std::to_string(i) : "");
            EXPECT_EQ(a.Sprite1Type, -1);
            EXPECT_EQ(b.ActionNo, filled ? i : 0);
            EXPECT_EQ(b.Sprite1Type, !filled ? -1 : i == c.selected ? 26 : 23);
            EXPECT_EQ(ScreenItems[RowB(j) + 1].Sprite1Type, -1);
        }
        EXPECT_EQ(ItemText(ScreenLayout.BlockText), c.text);
        EXPECT_EQ(ScreenLayout.BlockFormat, 2064);
        EXPECT_EQ(ScreenLayout.ColumnCount, 2);
        EXPECT_EQ(ScreenLayout.ColLeft[1], 230);
        EXPECT_EQ(ScreenLayout.ColLeft[2], ScreenLayout.ColRight[1] + 5);
        EXPECT_EQ(ScreenLayout.BlockLeft, ScreenLayout.ColRight[2] + 10);
        EXPECT_EQ(ScreenLayout.BlockRight, 1024 - 15);
        EXPECT_EQ(ScreenLayout.LineX1[2], ScreenLayout.ColRight[2] + 2);
    }
}

TEST_F(AgendaScreen, RowsTakeTheirColoursFromTheItem) {
    CurGame.HumanFlags[4] = -1;
    struct Case {
        int kind, studio, partner;
        Colour headline, secondLine;
    } cases[] = {
        // kind, studio, partner, headline colour, second line colour
        {30, 0, 0, kText, kText},        {30, 3, 0, kAmount, kAmount},
        {1, 0, 0, kText, kHeading},      {17, 0, 0, kHeading, kHeading},
        {19, 5, 0, kHeading, kHeading},  {257, 0, 0, kAmount, kText},
        {68, 0, 0, kText, kNote},        {68, 2, 0, kAmount, kAmount},
        {436, 2, 4, kHeading, kHeading},  // the partner is a person
        {436, 2, 5, kAmount, kAmount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Fill(1);
        Agenda[1].Kind = c.kind;
        Agenda[1].Studio = c.studio;
        Agenda[1].PartnerStudio = c.partner;
        ShowAgendaItem();
        EXPECT_EQ(ScreenItems[RowA(1)].Caption1Colour, c.headline);
        EXPECT_EQ(ScreenItems[RowB(1)].Caption1Colour, c.secondLine);
    }
    // The text box is drawn in the heading colour when the first item is a deal's purchase.
    Fill(2);
    Agenda[1].Kind = 18;
    ShowAgendaItem();
    EXPECT_EQ(ScreenLayout.BlockColour, 1);
    Agenda[1].Kind = 30;
    ShowAgendaItem();
    EXPECT_EQ(ScreenLayout.BlockColour, 0);
}

TEST_F(AgendaScreen, PressesOnThePageButtonsAndRowsMoveThePageAndThePick) {
    struct Case {
        const char* name;
        int count;
        int item;  // the item pressed
        int page, selected;
    } cases[] = {
        {"page 3", 25, 3, 3, 1},
        {"row 4", 25, RowB(4), 1, 4},
        {"headline row", 25, RowA(4), 1, 1},   // no button: the press picks nothing
        {"page past the agenda", 5, 7, 1, 1},  // no button there either
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.count);
        OpenAgendaScreen();
        Click(c.item);
        EXPECT_EQ(AgendaPage, c.page);
        EXPECT_EQ(AgendaSelected, c.selected);
    }
    // A page button keeps the pick: the text of item 4 stays on the box of page 2.
    Fill(15);
    OpenAgendaScreen();
    Click(RowB(4));
    Click(2);
    EXPECT_EQ(AgendaPage, 2);
    EXPECT_EQ(ItemText(ScreenLayout.BlockText), "text 4");
    EXPECT_EQ(ItemText(ScreenItems[RowB(1)].Caption1), "line 11");
}

TEST_F(AgendaScreen, PickedKindsLeadOn) {
    struct Case {
        const char* name;
        int firstKind, pickedKind;
        bool cheque, redrawn, soundOn;
        int selectedAfter;
    } cases[] = {
        // name, kind of item 1, kind of item 3 (picked), cheque shown, agenda redrawn,
        // sound on, pick afterwards
        {"plain item", 30, 30, false, true, false, 3},
        {"bonus cheque", 30, 2, true, true, false, 1},
        {"cheque, then item 1 leads on", 5, 2, true, false, false, 1},
        {"award consideration", 30, 5, false, false, false, 3},
        {"nominations", 30, 6, false, false, false, 3},
        {"sound on", 30, 19, false, true, true, 3},
    };
    test::CopyImageFile("MstPics/QVRcheck.jpg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(4);
        Agenda[1].Kind = c.firstKind;
        Agenda[3].Kind = c.pickedKind;
        OpenAgendaScreen();
        UserChoice = 0;
        SoundOn = 0;
        // A mark on the page-2 place shows whether the screen was built again.
        ScreenItems[2].Caption1 = "mark";
        CurItem = ToInt16(RowB(3));
        AgendaScreenClick();
        EXPECT_EQ(UserChoice == kChequeOpen, c.cheque);
        EXPECT_EQ(ItemText(ScreenItems[2].Caption1).empty(), c.redrawn);
        EXPECT_EQ(SoundOn == -1, c.soundOn);
        EXPECT_EQ(AgendaSelected, c.selectedAfter);
        if (c.soundOn) {
            EXPECT_EQ(ScreenItems[RowB(3)].Sprite1Type, 26);
        }
        mb1->SetVisible(false);
    }
}

TEST_F(AgendaScreen, TheAssistantButtonOpensThePictureChooserAndTheGeneralHelp) {
    Fill(3);
    OpenAgendaScreen();
    ResetAssistantHelp();
    Click(kAssistantItem);
    EXPECT_EQ(AsstMode, -1);
    EXPECT_TRUE(AsstForm.Picture1Visible);
    EXPECT_EQ(AsstForm.File1.Folder, DataPath + "\\PicAsst");
    ASSERT_FALSE(AsstHelpShown.empty());
    EXPECT_EQ(AsstHelpShown.back(), 100);
    // Closing the assistant draws the agenda again.
    ScreenItems[2].Caption1 = "mark";
    CloseAssistantWindow();
    EXPECT_FALSE(AsstForm.Picture1Visible);
    EXPECT_EQ(ItemText(ScreenItems[2].Caption1), "");
}

TEST_F(AgendaScreen, AnEmptyAgendaShowsOnePageAndItsClicksLeadNowhere) {
    test::CopyImageFile("MstPics/QVRcheck.jpg");
    ResetAgenda();
    Agenda[1].Kind = 2;  // the blank element is never picked
    CurGame.MenuBarReady = -1;
    RouteMenuBarEntry(21);
    EXPECT_EQ(CurScreen, 101);
    EXPECT_EQ(ScreenItems[1].Sprite1Type, 26);
    EXPECT_EQ(ScreenItems[2].Sprite1Type, -1);
    EXPECT_EQ(ItemText(ScreenLayout.BlockText), "");
    Click(1);
    Click(kAssistantItem);
    EXPECT_NE(UserChoice, kChequeOpen);
}

// Fault: a missing dimmed office picture failed the picture load and ended the program.
TEST_F(AgendaScreen, AMissingOfficePictureOpensTheScreenWithoutABackdrop) {
    Fill(2);
    mb0->SetPicture(Picture::Solid(1024, 501, RGB(90, 10, 10)));  // the screen before
    OpenAgendaScreen();
    EXPECT_EQ(CurScreen, 101);
    EXPECT_TRUE(mb0->GetPicture().Empty());
    EXPECT_EQ(ItemText(ScreenItems[RowB(2)].Caption1), "line 2");
}

}  // namespace
}  // namespace velmora
