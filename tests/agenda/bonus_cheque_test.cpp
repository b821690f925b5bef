// The year-end bonus cheque: its values, where its items are printed, the fitting of long
// texts, and closing it with a press on its panel (a key leaves it open).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agenda/agenda.h"
#include "agenda/agenda_screen.h"
#include "agenda/bonus_cheque.h"
#include "agenda_fixture.h"
#include "app/key_commands.h"
#include "app/window_input.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/startup_files.h"
#include "ui/screen_fixture.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// The main panel, the cheque's panel mb(1), the shipped cheque picture and dictionary, and a
// recorder of every text printed on mb(1).
struct BonusCheque : test::ScreenFixture {
    std::unique_ptr<PictureBox> mb1 = std::make_unique<PictureBox>("mb1", 10, 10);
    std::vector<TextDrawCall> printed;

    void SetUp() override {
        test::ScreenFixture::SetUp();
        test::SetUpAgendaFolder();
        test::CopyImageFile("MstPics/QVRcheck.jpg");
        Hooks.mb[1] = mb1.get();
        ScrWidth = 1024;
        MainFontName = "Verdana";
        Players[2].StyleColors = Players[1].StyleColors;
        Players[2].LoanStep = Money(500000);  // the owner's salary
        Players[2].BonusPercent = 5;
        CurGame.GameYear = 2030;
        SetTextRecorder([this](const TextDrawCall& c) {
            if (c.box == mb1.get()) printed.push_back(c);
        });
    }
    void TearDown() override {
        SetTextRecorder({});
        Hooks.mb[1] = nullptr;
        test::ScreenFixture::TearDown();
    }
    // The year's booked bonus and total revenue of studio 2 for game year y.
    static void Book(int y, Money bonus, Money revenue) {
        Studios[2].ExpenseLedger[2].Years[y] = bonus;
        Players[2].RevenueLedger[21].Years[y] = revenue;
    }
    const TextDrawCall& Item(int n) const { return printed.at(n - 1 - (n > 14 ? 1 : 0)); }
};

TEST_F(BonusCheque, ShowsTheSalaryAndTheBookedBonusOfTheLastYear) {
    struct Case {
        const char* name;
        int yearsPlayed, percent;
        std::string salary, bonus, total, bonusLine;
    } cases[] = {
        {"first March", 0, 5, "$500,000", "$0", "$500,000",
         "2029 Year-End Bonus (5% of Studio Revenue totalling $0)"},
        {"third year", 3, 5, "$500,000", "$1,234,568", "$1,734,567",
         "2029 Year-End Bonus (5% of Studio Revenue totalling $24,691,357)"},
        {"no bonus paid", 3, 0, "$500,000", "$0", "$500,000",
         "2029 Year-End Bonus (0% of Studio Revenue totalling $24,691,357)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurGame.YearsPlayed = c.yearsPlayed;
        Players[2].BonusPercent = c.percent;
        Book(3, c.percent == 0 ? Money(0) : Money::FromDouble(1234567.89), Money(24691357));
        printed.clear();
        ShowBonusCheque();
        ASSERT_EQ(printed.size(), 16u);
        EXPECT_EQ(Item(11).text, c.salary);
        EXPECT_EQ(Item(13).text, c.bonus);
        EXPECT_EQ(Item(12).text, c.bonusLine);
        EXPECT_EQ(Item(16).text, c.total);
        EXPECT_EQ(Item(6).text, c.total);
        Money whole = c.yearsPlayed == 0 || c.percent == 0 ? Money(500000) : Money(1734567);
        EXPECT_EQ(Item(8).text, AmountInWords(whole));
        EXPECT_EQ(Item(2).text, "MARCH 2030");
        EXPECT_EQ(Item(5).text, "Dana Reyes");
    }
    EXPECT_EQ(UserChoice, kChequeOpen);
    EXPECT_TRUE(mb1->Visible());
}

TEST_F(BonusCheque, PrintsItsItemsWhereTheChequeHasRoomForThem) {
    ShowBonusCheque();
    ASSERT_EQ(printed.size(), 16u);
    EXPECT_EQ(mb1->Width(), 710);
    EXPECT_EQ(mb1->Left(), 512 - 355);
    EXPECT_EQ(mb1->Top(), 250 - mb1->Height() / 2);
    auto width = [](const TextDrawCall& c) { return c.rect.right - c.rect.left; };
    const Colour black = RGB(0, 0, 0);
    struct Place {
        int item;
        int left, right, top;  // -1: not fixed by the layout
        double size;
        bool bold;
        Colour colour;
    } places[] = {
        // item, left, right edge, top, points, bold, colour
        {1, 515, -1, 286, 8, true, black},  {2, -1, -1, 284, 10, true, black},
        {3, 60, -1, 458, 10, true, black},  {4, 33, -1, 333, 8, true, black},
        {5, -1, -1, 322, 18, false, black}, {6, -1, 662, 325, 10, true, black},
        {7, -1, 667, 362, 10, true, black}, {8, 34, -1, 362, 10, true, black},
        {9, -1, -1, 10, 10, true, black},   {10, 10, -1, 30, 10, true, black},
        {11, -1, 690, 30, 10, true, black}, {12, 10, -1, 50, 10, true, black},
        {13, -1, 690, 50, 10, true, black}, {15, 10, -1, 80, 10, true, black},
        {16, -1, 690, 80, 10, true, black}, {17, -1, 700, 5, 10, true, RGB(255, 255, 255)},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.item);
        const TextDrawCall& c = Item(p.item);
        if (p.left >= 0) {
            EXPECT_EQ(c.rect.left, p.left);
        }
        if (p.right >= 0) {
            EXPECT_EQ(c.rect.right, p.right);
        }
        EXPECT_EQ(c.rect.top, p.top);
        EXPECT_EQ(c.font.size, p.size);
        EXPECT_EQ(c.font.bold, p.bold);
        EXPECT_EQ(c.font.name, "Verdana");
        EXPECT_EQ(c.colour, p.colour);
    }
    // Items placed after another, and the centred title.
    EXPECT_EQ(Item(2).rect.left, 515 + width(Item(1)) + 10);
    EXPECT_EQ(Item(5).rect.left, 33 + width(Item(4)) + 10);
    EXPECT_EQ(Item(9).rect.left, 350 - width(Item(9)) / 2);
    EXPECT_EQ(Item(17).text, "Close");
    EXPECT_EQ(Item(3).text, UpperCaseText(GetDictText(1758)));
    // Item 14: the line under the bonus.
    EXPECT_EQ(mb1->Point(300, 75), black);
    EXPECT_EQ(mb1->Point(9, 75) == black, false);
}

TEST_F(BonusCheque, LongTextsShrinkUntilTheyFit) {
    Players[2].FirstName = "Maximiliana-Alexandrina";
    Players[2].MiddleName = "Bartholomea";
    Players[2].LastName = "Featherstonehaugh-Worthington";
    Players[2].LoanStep = Money(777777777777777LL);  // words far wider than the cheque
    ShowBonusCheque();
    const TextDrawCall& payee = Item(5);
    const TextDrawCall& words = Item(8);
    EXPECT_LT(payee.font.size, 18);
    EXPECT_LE(payee.rect.right - payee.rect.left, 710);
    // Fault: the fitting had no floor; it now stops at 6 points, still on one line.
    EXPECT_EQ(words.font.size, 6);
    EXPECT_EQ(words.text.find('\n'), std::string::npos);
    EXPECT_EQ(Item(6).rect.right, 662);
}

// Fault: a cheque picture that could not be loaded still took the panel and the open code.
TEST_F(BonusCheque, AMissingPictureShowsNothingAndChangesNothing) {
    std::filesystem::remove(test::DataDir() / "MstPics" / "QVRcheck.jpg");
    UserChoice = 7;
    mb1->SetVisible(true);
    ShowBonusCheque();
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(UserChoice, 7);
    EXPECT_TRUE(mb1->Visible());
}

TEST_F(BonusCheque, APressOnThePanelClosesItAndRedrawsTheAgendaAKeyDoesNot) {
    InstallPanelPressHandler();
    ResetAgenda();
    SetAgendaItem(2);
    OpenAgendaScreen();
    CurItem = 34;  // the cheque item's row
    AgendaScreenClick();
    ASSERT_EQ(UserChoice, kChequeOpen);
    ASSERT_TRUE(mb1->Visible());

    HandleMainKeys('A');
    EXPECT_TRUE(mb1->Visible());
    EXPECT_EQ(UserChoice, kChequeOpen);

    ScreenItems[2].Caption1 = "mark";
    PanelMouseDown(1, 2, 100, 100);  // any button, anywhere on the cheque
    EXPECT_FALSE(mb1->Visible());
    EXPECT_EQ(mb1->Width(), 10);
    EXPECT_EQ(ItemText(ScreenItems[2].Caption1), "");  // the agenda was drawn again
    EXPECT_EQ(CurScreen, 101);
}

}  // namespace
}  // namespace velmora
