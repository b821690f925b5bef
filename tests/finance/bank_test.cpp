// The bank screen: its lines in every state that changes them, its layout, and what each click
// posts, leaves behind and writes in the trade paper.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/key_commands.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "events/news_fixture.h"
#include "finance/bank.h"
#include "finance/finance_hooks.h"
#include "gfx/main_window_boxes.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "support/item_clicks.h"
#include "support/test_support.h"
#include "ui/amount_field.h"
#include "ui/menu_router.h"
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"
#include "ui/screen_fixture.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// Drives the bank screen through its calls and reads the results from shared globals: the player
// records, the ScratchCy amounts, BankTransferMode and ScreenItems, as well as from the news file.
// The Bank fixture gives one studio known figures, and several case loops call SetUp again to
// return to them. Describe turns a drawn line into a short text, which is compared with BaseLines
// plus the lines a case changes. Click hands a line straight to the bank's handler, while some
// tests go through the menu and mouse presses. News is checked by counting the records before a
// step and reading those added after it.
constexpr int kOwner = 3;  // the news world's current studio
// The four values differ, so a drawn colour leads back to exactly one style slot. If two were
// equal, ColourName would report the lower slot for both.
const Colour kColours[] = {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4)};

// Gives the studio a credit limit of 5,000,000,000, no loan, 40,000,000 in cash and an owner with
// 10,000,000. BaseLines and many expected figures in the tests are worked out from these numbers,
// so a change here has to be carried over to them.
struct Bank : test::ScreenFixture {
    // Runs before each test and again inside tests that loop over cases, so it has to assign every
    // record field that a case alters. One case lowers CreditLimit to 999,999,999, for example,
    // and the next case relies on the full limit being back.
    void SetUp() override {
        test::ScreenFixture::SetUp();
        test::MakeSpriteSheet();
        test::OpenNewsWorld();  // text n reads "T<n>"; studio 3 owned by Ada Q Lovell
        // The column test ends with a width of 1280, so the width is stated again for whichever
        // test runs next.
        ScrWidth = 1024;
        PlayerRec& p = Players[kOwner];
        const PlayerRec& style = Players[1];
        // Font, size and shadow are taken from player 1, while the colours are replaced by
        // kColours. StyleColors is counted from 1, hence the shift by one in the loop.
        p.StyleFontName = style.StyleFontName.str();
        p.StyleFontSize = style.StyleFontSize;
        p.StyleShadow = style.StyleShadow;
        for (int c = 1; c <= 4; ++c) p.StyleColors[c] = kColours[c - 1];
        p.CreditLimit = Money(5000000000LL);
        p.StudioCash = Money(40000000);
        p.PersonalCash = Money(10000000);
        p.OutstandingLoan = Money(0);
        p.LoanStep = Money(1000000);  // the owner's yearly salary
        p.BonusPercent = 5;
        CurGame.HumanFlags[kOwner] = Flag::True;
    }
    static PlayerRec& Owner() { return Players[kOwner]; }
};

// Names the style slot of a colour, counted from 1 as in StyleColors, so kColours[2] gives "c3". A
// colour outside the table gives "c?", which no expected line contains, so a wrong colour fails
// the comparison.
std::string ColourName(Colour c) {
    for (int n = 0; n < 4; ++n)
        if (kColours[n] == c) return "c" + std::to_string(n + 1);
    return "c?";
}

// Divides the scaled integer by the scale, which gives plain digits without separators and cuts
// off a fraction. Bounds and steps therefore read "5000000000/10000000", unlike the formatted
// "$5,000,000,000" of a value.
std::string Amount(const Money& m) {
    return std::to_string(m.raw() / Money::kScale);
}

// One drawn line: "blank", "hidden", or its caption (headings "## "), "= value colour",
// "b<button>", "h<help>" and "amount <upper>/<step>/<source>".
std::string Describe(int k) {
    const ScreenItem& it = ScreenItems[k];
    // An item that is not shown is expected to have lost its caption too. One that kept it yields
    // a text found in no expected line, so a caption left behind is noticed.
    if (it.IsShown == 0) return ItemText(it.Caption1).empty() ? "blank" : "not shown?";
    const std::string caption = ItemText(it.Caption1);
    const std::string value = ItemText(it.ValueText);
    // The item is marked as shown but has no caption, value, sprite or help. This is settled
    // before the text is built, since an empty line could otherwise pick up a remark about its
    // caption colour.
    if (caption.empty() && value.empty() && it.Sprite1Type == -1 && it.HasHelp == 0)
        return "hidden";
    std::string s = (it.Heading == -1 ? "## " : "") + caption;
    // Caption colours are mentioned only when they are wrong: headings belong in slot 4 and other
    // captions in slot 3. The expected lines can then leave them out.
    if (it.Heading == -1 && it.Caption1Colour != kColours[3]) s += " (not c4)";
    if (it.Heading == 0 && it.Caption1Colour != kColours[2]) s += " (not c3)";
    if (!value.empty()) s += " = " + value + " " + ColourName(it.ValueColour);
    if (it.Sprite1Type != -1) s += " b" + std::to_string(it.Sprite1Type);
    if (it.HasHelp == -1) s += " h" + std::to_string(it.HelpNo);
    // In "amount 5000000000/10000000/25" the bound is 5,000,000,000, the step 10,000,000 and the
    // source 25. The prefix is mentioned only when it differs from "T".
    if (it.IsAmount == -1)
        s += " amount " + Amount(it.MaxAmount) + "/" + Amount(it.AmountStep) + "/" +
             std::to_string(it.AmountSource) + (ItemText(it.AmountPrefix) == "T" ? "" : " prefix?");
    return s;
}

// The lines of the screen with no loan, nothing entered and no direction chosen.
std::map<int, std::string> BaseLines() {
    return {
        {1, "T1275 (T1299) = $5,000,000,000 c3"},
        {2, "blank"},
        {3, "## T1276"},
        {4, "T1277 = $0 c2"},
        {5, "hidden"},
        {6, "hidden"},
        {7, "hidden"},
        {8, "blank"},
        {9, "## T1281"},
        {10, "T1282 = $5,000,000,000 c2"},
        {11, "T1283 = $0 c3 b22 amount 5000000000/10000000/25"},
        {12, "T1284 = $0 c2"},
        {13, "T1285 = $0 c2"},
        {14, "hidden"},
        {15, "blank"},
        {16, "blank"},
        {17, "## T1287"},
        {18, "T1288 = $40,000,000 c3"},
        {19, "T1289 = $10,000,000 c3"},
        {20, "## T1290"},
        {21, "T1291 b23"},
        {22, "T1292 b23"},
        {23, "hidden"},
        {24, "hidden"},
        {25, "blank"},
        {26, "blank"},
        {27, "T1296 = $1,000,000 c3 b22 amount 1000000000/1000000/30"},
        {28, "T1297 = 5% c3 b18 h378"},
        {29, "hidden"},
    };
}

// Each case changes the state after the page is opened, draws it again and compares all 29 lines.
// Lines that a case does not list must still read as in BaseLines, so a side effect on another
// line fails as well.
TEST_F(Bank, TheLinesInEachState) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because these lambdas capture nothing and work on
        // globals.
        void (*prepare)();
        std::map<int, std::string> changed;  // lines that differ from BaseLines
    };
    const Case cases[] = {
        {"no loan", [] {}, {}},
        {"loan above cash",
         [] {
             Owner().OutstandingLoan = Money(30000000);
             Owner().StudioCash = Money(20000000);
         },
         {{4, "T1277 = $30,000,000 c2"},
          {5, "T1278 = $0 c3 b22 amount 20000000/10000000/26"},
          {10, "T1282 = $4,970,000,000 c1"},
          {11, "T1283 = $0 c3 b22 amount 4970000000/10000000/25"},
          {18, "T1288 = $20,000,000 c3"}}},
        {"loan at cash",
         [] {
             Owner().OutstandingLoan = Money(30000000);
             Owner().StudioCash = Money(30000000);
         },
         {{4, "T1277 = $30,000,000 c2"},
          {5, "T1278 = $0 c3 b22 amount 30000000/10000000/26"},
          {7, "T1280 b23"},
          {10, "T1282 = $4,970,000,000 c1"},
          {11, "T1283 = $0 c3 b22 amount 4970000000/10000000/25"},
          {18, "T1288 = $30,000,000 c3"}}},
        {"owner overdrawn",
         [] { Owner().PersonalCash = Money(-1000); },
         {{19, "T1289 = -$1,000 c3"}, {22, "T1292 = T1293 c2"}}},
        {"studio to owner",
         [] {
             BankTransferMode = 1;
             ScratchCyE = Money(5000000);
         },
         {{21, "T1291 b26"},
          {23, "T1294 = $5,000,000 c3 b22 amount 40000000/10000000/27"},
          {24, "T1295 b23 h221"}}},
        {"owner to studio, little personal cash",
         [] {
             BankTransferMode = 2;
             Owner().PersonalCash = Money(24000000);
         },
         {{19, "T1289 = $24,000,000 c3"},
          {22, "T1292 b26"},
          {23, "T1294 = $0 c3 b22 amount 24000000/1000000/27"}}},
        {"owner to studio",
         [] {
             BankTransferMode = 2;
             Owner().PersonalCash = Money(25000000);
         },
         {{19, "T1289 = $25,000,000 c3"},
          {22, "T1292 b26"},
          {23, "T1294 = $0 c3 b22 amount 25000000/10000000/27"}}},
        {"large amounts",
         [] {
             Owner().CreditLimit = Money(999999999);
             Owner().OutstandingLoan = Money(1000000000);
         },
         {{1, "T1275 = $999,999,999 c3"},
          {4, "T1277 (T1299) = $1,000,000,000 c2"},
          {5, "T1278 = $0 c3 b22 amount 40000000/10000000/26"},
          {10, "T1282 (T1299) = -$1 c1"},
          {11, "T1283 = $0 c3 b22 amount -1/10000000/25"}}},
        {"amounts entered",
         [] {
             ScratchCyA = Money(50000000);
             ScratchCyD = Money(2000000);
         },
         {{11, "T1283 = $50,000,000 c3 b22 amount 5000000000/10000000/25"},
          {12, "T1284 = $500,000 c2"},
          {13, "T1285 = $6,000,000 c2"},
          {14, "T1286 b23 h220"},
          {27, "T1296 = $2,000,000 c3 b22 amount 1000000000/1000000/30"},
          {29, "T1298 b23 h221"}}},
        {"a repayment entered",
         [] {
             Owner().OutstandingLoan = Money(30000000);
             ScratchCyC = Money(10000000);
         },
         {{4, "T1277 = $30,000,000 c2"},
          {5, "T1278 = $10,000,000 c3 b22 amount 30000000/10000000/26"},
          {6, "T1279 b23"},
          {7, "T1280 b23"},
          {10, "T1282 = $4,970,000,000 c1"},
          {11, "T1283 = $0 c3 b22 amount 4970000000/10000000/25"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Opening resets the pending amounts and the direction, so prepare has to come after it. A
        // second draw is then needed to bring the changed state onto the lines.
        OpenBankScreen();
        c.prepare();
        DrawBankScreen();
        std::map<int, std::string> want = BaseLines();
        for (const auto& [k, line] : c.changed) want[k] = line;
        for (int k = 1; k <= 29; ++k) EXPECT_EQ(Describe(k), want[k]) << "line " << k;
        EXPECT_EQ(PopUpState.PopPlace, 1);
    }
}

TEST_F(Bank, OpeningForgetsOtherScreensAmountsAndASalaryOfZeroDoesNotStick) {
    ScratchCyA = Money(7);
    ScratchCyC = Money(8);
    ScratchCyD = Money(9);
    ScratchCyE = Money(10);
    BankTransferMode = 2;
    UserChoice = 44;
    OpenBankScreen();
    for (int k = 1; k <= 29; ++k) EXPECT_EQ(Describe(k), BaseLines()[k]) << "line " << k;
    EXPECT_EQ(UserChoice, 0);
    EXPECT_EQ(ScratchCyD, Money(1000000));

    ScratchCyD = Money(0);
    DrawBankScreen();
    EXPECT_EQ(Describe(27), BaseLines()[27]);
    EXPECT_EQ(Describe(29), "hidden");
}

// A plain file name is accepted with trailing spaces, but a name with a path in it is not, even
// where "..\PicOther\vault.bmp" leads back to the picture that exists. When no picture can be
// used, mb0 ends up empty, the page is still drawn and no message appears.
TEST_F(Bank, ThePictureComesOnlyFromAPlainNameInItsFolder) {
    std::filesystem::create_directories(test::DataDir() / "PicOther");
    PictureBox painted("painted", 40, 30);
    painted.SetAutoRedraw(true);
    painted.FilledBox(0, 0, 39, 29, RGB(200, 10, 10));
    ASSERT_TRUE(painted.SaveImageBmp(DataPath + "\\PicOther\\vault.bmp"));
    const struct {
        const char* name;
        bool shown;
    } cases[] = {
        {"vault.bmp  ", true},
        {"missing.jpg", false},
        {"..\\PicOther\\vault.bmp", false},
        {"PicOther/vault.bmp", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a picture loaded beforehand, an empty box after opening would not prove that the
        // opening had cleared it.
        mb0->LoadPicture(DataPath + "\\PicOther\\vault.bmp");  // what the screen before left
        CurGame.BankPicFile = c.name;
        OpenBankScreen();
        EXPECT_EQ(!mb0->GetPicture().Empty(), c.shown);
        EXPECT_EQ(Describe(18), BaseLines()[18]);  // the screen is drawn all the same
    }
    EXPECT_TRUE(test::ShownMessages().empty());
}

// The column's edges scale with the width: 1280 / 1024 = 1.25 takes 300 to 375 and 700 to 875. The
// button stays 20 wide at both sizes, from 500 to 520 and from 620 to 640. At 1280 the value ends
// 10 short of the column's right edge, at 1024 exactly on it.
TEST_F(Bank, TheColumnAt1024And1280) {
    const struct {
        int width;
        int left, right, captionEnd, valueLeft, valueRight;
    } cases[] = {
        // width left right caption|button  value
        {1024, 300, 700, 500, 520, 700},
        {1280, 375, 875, 620, 640, 865},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        ScrWidth = static_cast<std::int16_t>(c.width);
        DrawBankScreen();
        const ScreenLayoutRec& L = ScreenLayout;
        EXPECT_EQ(L.ColumnCount, 1);
        EXPECT_EQ(L.ColRows[1], 30);
        EXPECT_EQ(L.ColTop[1], 16);
        EXPECT_EQ(L.ColBottom[1], 499);  // mb(0) is 501 high
        EXPECT_EQ(L.ColLeft[1], c.left);
        EXPECT_EQ(L.HelpLeft[1], c.left);
        EXPECT_EQ(L.HelpRight[1], c.left + 20);
        EXPECT_EQ(L.Cap1Left[1], c.left + 20);
        EXPECT_EQ(L.ColRight[1], c.right);
        EXPECT_EQ(L.Cap1Right[1], c.captionEnd);
        EXPECT_EQ(L.Sprite1X[1], c.captionEnd);
        EXPECT_EQ(L.Sprite1End[1], c.valueLeft);
        EXPECT_EQ(L.ValueLeft[1], c.valueLeft);
        EXPECT_EQ(L.ValueRight[1], c.valueRight);
        // Row 30 ends inside the panel.
        EXPECT_LE(L.ColTop[1] + 30 * LineHeight, L.ColBottom[1]);
    }
}

// The trade-paper items written since `from`, read back from the file.
std::vector<NewsRec> ItemsFrom(long long from) {
    std::vector<NewsRec> items;
    // Items are counted from 1, so the file length divided by the record length is also the number
    // of the last item. Callers take this count before a step and pass it plus one; if nothing was
    // written, the loop does not run and the list is empty.
    const long long count = test::NewsFileLength(NewsFile::Headlines) / kNewsRecLen;
    for (long long n = from; n <= count; ++n)
        items.push_back(test::ItemOnDisk(NewsFile::Headlines, n));
    return items;
}

// An item as the bank writes it: prominence 4, May 2004, sub-type 0, the money flag.
NewsRec BankItem(int type, int studio, const std::string& l1, const std::string& l2,
                 const std::string& l3, const std::string& l4) {
    NewsRec r;
    r.Prominence = 4;
    r.Year = test::kNewsYear;
    r.Month = test::kNewsMonth;
    r.Studio = studio;
    r.Headline = l1;
    r.Line2 = l2;
    r.Line3 = l3;
    r.Line4 = l4;
    // Texts that stay empty are assigned too, because ExpectItem compares the whole record byte by
    // byte.
    r.Story = "";
    r.Line6 = "";
    r.NewsType = type;
    r.SubType = 0;
    r.FinanceFlag = Flag::True;
    return r;
}

// The main fields are compared one at a time so that a failure names the one that differs. The
// byte comparison then covers the rest, such as the date, the prominence and the money flag.
void ExpectItem(const NewsRec& want, const NewsRec& got) {
    EXPECT_EQ(got.NewsType, want.NewsType);
    EXPECT_EQ(got.Studio, want.Studio);
    EXPECT_EQ(got.Headline.str(), want.Headline.str());
    EXPECT_EQ(got.Line2.str(), want.Line2.str());
    EXPECT_EQ(got.Line3.str(), want.Line3.str());
    EXPECT_EQ(got.Line4.str(), want.Line4.str());
    EXPECT_EQ(0, std::memcmp(&want, &got, sizeof(NewsRec))) << "the item's other bytes differ";
}

// One click: the item, the amount left in the amount field.
void Click(int item, long long edited = 0) {
    // The handler takes the line from CurItem and the entered amount from EditAmount. No amount
    // field is opened and no bound is applied here, so a test can hand over more than the line
    // would allow.
    CurItem = static_cast<std::int16_t>(item);
    EditAmount = Money(edited);
    BankScreenClick();
}

// The steps share one opened page without a new SetUp, so each starts from the money the one
// before it left. Adding or moving a step changes the figures expected from all later ones that
// depend on it.
TEST_F(Bank, ClicksPostTheMoneyAndWriteTheTradePaper) {
    const std::string studio = "Northstar Pictures";
    const std::string owner = "Ada Q Lovell";
    struct Step {
        const char* name;
        std::vector<std::pair<int, long long>> clicks;  // item, edited amount
        long long cash, personal, loan;                 // afterwards
        long long toBorrow, toRepay, toMove, mode;      // working state afterwards
        std::vector<NewsRec> news;
    };
    // Borrowing 50,000,000 lifts the cash from 40,000,000 to 90,000,000. Repaying 20,000,000
    // leaves 70,000,000 and a loan of 30,000,000, and repaying the rest brings the cash back to
    // 40,000,000. "repay part" also enters an amount to borrow, which the repayment clears.
    // "choose a direction" enters 5,000,000 for one direction and then picks the other, which
    // drops the amount but keeps the new direction.
    const std::vector<Step> steps = {
        {"borrow",
         {{11, 50000000}, {14, 0}},
         90000000,
         10000000,
         50000000,
         0,
         0,
         0,
         0,
         {BankItem(70, 0, studio, "T1303", "T1304 $50,000,000 T1305", "T1306")}},
        {"repay part",
         {{11, 20000000}, {5, 20000000}, {6, 0}},
         70000000,
         10000000,
         30000000,
         0,
         0,
         0,
         0,
         {BankItem(72, 0, studio, "", "T1300 $20,000,000", "$30,000,000 T1301")}},
        {"repay all",
         {{7, 0}},
         40000000,
         10000000,
         0,
         0,
         0,
         0,
         0,
         {BankItem(71, 0, studio, "", "T1302", "$30,000,000")}},
        {"choose a direction",
         {{21, 0}, {23, 5000000}, {22, 0}},
         40000000,
         10000000,
         0,
         0,
         0,
         0,
         2,
         {}},
        {"studio to owner",
         {{21, 0}, {23, 5000000}, {24, 0}},
         35000000,
         15000000,
         0,
         0,
         0,
         0,
         0,
         {BankItem(68, kOwner, owner, "", "T1307", "$5,000,000 T1308")}},
        {"owner to studio",
         {{22, 0}, {23, 5000000}, {24, 0}},
         40000000,
         10000000,
         0,
         0,
         0,
         0,
         0,
         {BankItem(69, kOwner, owner, "", "T1309", "T1310 $5,000,000")}},
        {"salary raised",
         {{27, 2000000}, {29, 0}},
         40000000,
         10000000,
         0,
         0,
         0,
         0,
         0,
         {BankItem(64, kOwner, owner, "", "T1311", "T963 $1,000,000 T562 $2,000,000")}},
        {"salary unchanged", {{27, 2000000}, {29, 0}}, 40000000, 10000000, 0, 0, 0, 0, 0, {}},
        {"salary lowered",
         {{27, 1500000}, {29, 0}},
         40000000,
         10000000,
         0,
         0,
         0,
         0,
         0,
         {BankItem(65, kOwner, owner, "", "T1312", "T963 $2,000,000 T562 $1,500,000")}},
        {"no action", {{2, 0}, {18, 0}}, 40000000, 10000000, 0, 0, 0, 0, 0, {}},
    };
    OpenBankScreen();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const long long before = test::NewsFileLength(NewsFile::Headlines) / kNewsRecLen;
        for (const auto& [item, edited] : s.clicks) Click(item, edited);
        EXPECT_EQ(Owner().StudioCash, Money(s.cash));
        EXPECT_EQ(Owner().PersonalCash, Money(s.personal));
        EXPECT_EQ(Owner().OutstandingLoan, Money(s.loan));
        EXPECT_EQ(ScratchCyA, Money(s.toBorrow));
        EXPECT_EQ(ScratchCyC, Money(s.toRepay));
        EXPECT_EQ(ScratchCyE, Money(s.toMove));
        EXPECT_EQ(BankTransferMode, s.mode);
        const std::vector<NewsRec> items = ItemsFrom(before + 1);
        // Ends the test when the counts differ, as the loop below uses one index for both lists.
        ASSERT_EQ(items.size(), s.news.size());
        for (std::size_t i = 0; i < items.size(); ++i) ExpectItem(s.news[i], items[i]);
        if (s.clicks.back().first != 2 && s.clicks.back().first != 18) {
            EXPECT_EQ(Describe(18), "T1288 = " + FormatMoney(Money(s.cash)) + " c3");
        }
    }
    EXPECT_EQ(Owner().LoanStep, Money(1500000));

    // A click on a line without an action does not draw the screen again.
    ScreenItems[18].ValueText = "(kept)";
    Click(18);
    EXPECT_EQ(ItemText(ScreenItems[18].ValueText), "(kept)");
}

// Regression: after F3 granted money the page kept the old Studio Cash until it was drawn again;
// the page on screen shows the grant at once, and a page under a side panel is left alone.
TEST_F(Bank, TheFreeMoneyKeyShowsOnThePageAtOnce) {
    InstallFinanceHooks();
    CurGame.GameRunning = Flag::True;
    CurGame.Difficulty = 1;
    // Adds the grant straight to the studio's cash, so the page's figure can be worked out:
    // 40,000,000 + 1,000,000,000 = 1,040,000,000.
    KeyHost.PostLedgerEntry = [](int, Money amount) { Owner().StudioCash += amount; };
    KeyHost.ShowPlayerCash = [] {};
    OpenBankScreen();
    ASSERT_EQ(CurScreen, kBankScreen);
    ASSERT_EQ(Describe(18), "T1288 = $40,000,000 c3");
    HandleMainKeys(KeyF3);
    EXPECT_EQ(Describe(18), "T1288 = $1,040,000,000 c3");

    WindowBoxes().mb[1].SetVisible(true);  // a side panel over the page: its items are its own
    ScreenItems[18].ValueText = "(the panel's)";
    // The second grant still reaches the record, 1,040,000,000 + 1,000,000,000, but the text
    // placed in item 18 must survive because the page is not drawn.
    HandleMainKeys(KeyF3);
    EXPECT_EQ(Owner().StudioCash, Money(2040000000LL));
    EXPECT_EQ(ItemText(ScreenItems[18].ValueText), "(the panel's)");
}

TEST_F(Bank, TheBonusChooserWritesTheTradePaper) {
    OpenBankScreen();
    Click(28);
    EXPECT_EQ(PopUpKind, 72);
    EXPECT_EQ(UserChoice, 5);  // the percent before the choice
    ASSERT_EQ(PopUpItems.Count(), 101);
    const struct {
        int chosen;
        std::vector<NewsRec> news;
    } cases[] = {
        {5, {}},
        {10, {BankItem(66, kOwner, "Ada Q Lovell", "", "T961", "T963 5% T562 10%")}},
        {3, {BankItem(67, kOwner, "Ada Q Lovell", "", "T962", "T963 10% T562 3%")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        const long long before = test::NewsFileLength(NewsFile::Headlines) / kNewsRecLen;
        UserChoice = Owner().BonusPercent;
        CurScreen = kBankScreen;
        PopUpKind = 72;
        PopUpValue = c.chosen;
        ApplyPopUpChoice();
        EXPECT_EQ(Owner().BonusPercent, c.chosen);
        EXPECT_EQ(Describe(28), "T1297 = " + std::to_string(c.chosen) + "% c3 b18 h378");
        const std::vector<NewsRec> items = ItemsFrom(before + 1);
        ASSERT_EQ(items.size(), c.news.size());
        for (std::size_t i = 0; i < items.size(); ++i) ExpectItem(c.news[i], items[i]);
    }
}

// Regression: the buttons posted the pending amount unchecked, so an amount entered before
// another action could take the studio's or the owner's cash below zero through the bank, and
// a loan could pass the credit limit.
TEST_F(Bank, PendingAmountsAreCappedWhenPosted) {
    // In the first case 50,000,000 to repay is entered, then 30,000,000 of the 60,000,000 in cash
    // goes to the owner. The repayment posts the 30,000,000 that is left, and the loan ends at
    // 20,000,000. A loan of 300,000,000 asked for with 100,000,000 of credit left posts
    // 100,000,000. Where nothing can be posted, as with a loan at or past the limit, the act
    // writes no news either.
    const struct {
        const char* name;
        long long cash, personal, loan;
        std::vector<std::pair<int, long long>> clicks;
        long long cashAfter, personalAfter, loanAfter;
        std::vector<int> newsTypes;
    } cases[] = {
        {"repayment after a transfer out",
         60000000,
         0,
         50000000,
         {{5, 50000000}, {21, 0}, {23, 30000000}, {24, 0}, {6, 0}},
         0,
         30000000,
         20000000,
         {68, 72}},
        {"transfer out after a repayment",
         40000000,
         0,
         30000000,
         {{21, 0}, {23, 40000000}, {7, 0}, {24, 0}},
         0,
         10000000,
         0,
         {71, 68}},
        {"nothing left to move",
         30000000,
         0,
         30000000,
         {{21, 0}, {23, 30000000}, {7, 0}, {24, 0}},
         0,
         0,
         0,
         {71}},
        {"a loan past the credit left",
         40000000,
         0,
         4900000000LL,
         {{11, 300000000}, {14, 0}},
         140000000,
         0,
         5000000000LL,
         {70}},
        {"a loan at the limit", 40000000, 0, 5000000000LL, {{11, 200000000}, {14, 0}}, 40000000,
         0, 5000000000LL, {}},
        {"a loan past the limit", 40000000, 0, 5000000001LL, {{11, 200000000}, {14, 0}},
         40000000, 0, 5000000001LL, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Owner().StudioCash = Money(c.cash);
        Owner().PersonalCash = Money(c.personal);
        Owner().OutstandingLoan = Money(c.loan);
        const long long before = test::NewsFileLength(NewsFile::Headlines) / kNewsRecLen;
        OpenBankScreen();
        for (const auto& [item, edited] : c.clicks) Click(item, edited);
        EXPECT_EQ(Owner().StudioCash, Money(c.cashAfter));
        EXPECT_EQ(Owner().PersonalCash, Money(c.personalAfter));
        EXPECT_EQ(Owner().OutstandingLoan, Money(c.loanAfter));
        std::vector<int> types;
        // Only the types and their order are compared here; the wording is covered by
        // ClicksPostTheMoneyAndWriteTheTradePaper.
        for (const NewsRec& r : ItemsFrom(before + 1)) types.push_back(r.NewsType);
        EXPECT_EQ(types, c.newsTypes);
    }

    // The owner's money moves at most what the owner has when the button is pressed.
    SetUp();
    Owner().StudioCash = Money(0);
    Owner().PersonalCash = Money(5000000);
    OpenBankScreen();
    Click(22);
    Click(23, 5000000);
    // The cash is lowered without a draw that could also lower the pending 5,000,000, so it is the
    // posting itself that has to cut the transfer to 1,000,000.
    Owner().PersonalCash = Money(1000000);
    Click(24);
    EXPECT_EQ(Owner().StudioCash, Money(1000000));
    EXPECT_EQ(Owner().PersonalCash, Money(0));
}

// Each amount line taken to its bound with its up button held, acted on, and pressed again once
// its bound is 0 or has fallen below its amount: the line holds no more than its bound, and its
// button then posts no more. At the bound of 0 a press opens no field, and the line took the
// amount the last field had left: a second loan at the limit took the studio past it.
TEST_F(Bank, AnAmountLinePressedAgainAtItsBoundHoldsNoMore) {
    struct Case {
        const char* name;
        long long limit, loan, cash, personal;
        // This has to be a std::function, because some of the lambdas capture hold and moveAll.
        std::function<void()> toTheBound;  // the held presses and acts that bring the bound down
        int line, act;
        // Pointing at the global lets the check read its value after the presses, not the one it
        // had when the table was built.
        const Money* pending;  // the amount the line keeps
        long long holds;       // after the press again
        long long loanAfter, cashAfter, personalAfter;
    };
    // Button 0 is the up button, and -1 holds it until the line has reached its bound.
    const auto hold = [](int line) { test::HoldAmountButton(line, 0, -1); };
    // Chooses the direction, moves all there is and chooses the same direction again.
    const auto moveAll = [&](int direction) {
        test::ClickItemRow(direction);
        hold(23);
        test::ClickItemRow(24);
        test::ClickItemRow(direction);
    };
    const Case cases[] = {
        {"borrow to the credit available, then again", 200000000, 0, 40000000, 10000000,
         [&] {
             hold(11);
             // A failure here leaves only the lambda, and the checks in the loop below still run.
             ASSERT_EQ(ScratchCyA, Money(200000000));
             test::ClickItemRow(14);
         },
         11, 14, &ScratchCyA, 0, 200000000, 240000000, 10000000},
        {"borrow to the credit left, then again", 5000000000LL, 4800000000LL, 40000000, 10000000,
         [&] {
             hold(11);
             test::ClickItemRow(14);
         },
         11, 14, &ScratchCyA, 0, 5000000000LL, 240000000, 10000000},
        {"repay with all the cash, then again", 5000000000LL, 50000000, 30000000, 10000000,
         [&] {
             hold(5);
             ASSERT_EQ(ScratchCyC, Money(30000000));
             test::ClickItemRow(6);
         },
         5, 6, &ScratchCyC, 0, 20000000, 0, 10000000},
        {"repay entered, then the cash moved out below it", 5000000000LL, 50000000, 60000000,
         10000000,
         [&] {
             hold(5);
             ASSERT_EQ(ScratchCyC, Money(50000000));
             test::ClickItemRow(21);
             // Three ticks of 10,000,000 enter 30,000,000, which leaves 30,000,000 of the
             // 60,000,000 in cash. The pending repayment of 50,000,000 is now above its bound and
             // has to come down to 30,000,000.
             test::HoldAmountButton(23, 0, 3);
             test::ClickItemRow(24);
             ASSERT_EQ(Owner().StudioCash, Money(30000000));
         },
         5, 6, &ScratchCyC, 30000000, 20000000, 0, 40000000},
        {"move all the studio's cash to the owner, then again", 5000000000LL, 0, 40000000,
         10000000,
         [&] { moveAll(21); }, 23, 24, &ScratchCyE, 0, 0, 0, 50000000},
        {"move all the owner's cash to the studio, then again", 5000000000LL, 0, 40000000,
         10000000,
         [&] { moveAll(22); }, 23, 24, &ScratchCyE, 0, 0, 50000000, 0},
    };
    // With 0 ticks the button is released before any step is counted, so even the down button
    // leaves a line at its bound unchanged. The held press tries to step past the bound.
    const struct {
        const char* what;
        int button, ticks;
    } presses[] = {{"up, 0.1 s", 0, 0}, {"down, 0.1 s", 1, 0}, {"up, held", 0, 3}};
    for (const Case& c : cases)
        for (const auto& press : presses) {
            SCOPED_TRACE(std::string(c.name) + "; pressed again " + press.what);
            SetUp();
            Owner().CreditLimit = Money(c.limit);
            Owner().OutstandingLoan = Money(c.loan);
            Owner().StudioCash = Money(c.cash);
            Owner().PersonalCash = Money(c.personal);
            CurScreen = 1;
            RouteMenuBarEntry(10);
            c.toTheBound();
            ASSERT_EQ(ScreenItems[c.line].IsAmount, -1) << "the line is up";
            test::HoldAmountButton(c.line, press.button, press.ticks);
            EXPECT_EQ(*c.pending, Money(c.holds));
            // Tests both ways at once: no button when the line holds 0, and a button when it holds
            // something.
            EXPECT_EQ(ScreenItems[c.act].Sprite1Type == -1, c.holds == 0) << "the act's button";
            // The act is clicked even where its button is gone, and the money must then stay as
            // the first act left it.
            test::ClickItemRow(c.act);
            EXPECT_EQ(Owner().OutstandingLoan, Money(c.loanAfter));
            EXPECT_EQ(Owner().StudioCash, Money(c.cashAfter));
            EXPECT_EQ(Owner().PersonalCash, Money(c.personalAfter));
            EXPECT_GE(CreditAvailable(Owner()), Money(0));
        }
}

// An amount entered before its bound fell shows no more than the bound when the screen is
// drawn again, and its button goes where nothing is left to post: the sheet showed "Amount To
// Repay" with its old amount and a Repay button that posted nothing.
TEST_F(Bank, ALineWhoseBoundFellShowsNoMoreThanItsBound) {
    // All cases start with 60,000,000 in cash and a loan of 50,000,000. Moving out 20,000,000
    // leaves 40,000,000, so the repayment of 50,000,000 drops to that and keeps its button.
    // Repaying the whole loan leaves 10,000,000, which caps the 60,000,000 entered as a transfer.
    const struct {
        const char* name;
        std::vector<std::pair<int, long long>> clicks;
        int line, act;
        const Money* pending;
        long long holds;
    } cases[] = {
        {"repay entered, all the cash moved out", {{5, 50000000}, {21, 0}, {23, 60000000}, {24, 0}},
         5, 6, &ScratchCyC, 0},
        {"repay entered, part of the cash moved out",
         {{5, 50000000}, {21, 0}, {23, 20000000}, {24, 0}}, 5, 6, &ScratchCyC, 40000000},
        {"a move entered, the cash spent on the loan", {{21, 0}, {23, 60000000}, {7, 0}}, 23, 24,
         &ScratchCyE, 10000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Owner().StudioCash = Money(60000000);
        Owner().PersonalCash = Money(0);
        Owner().OutstandingLoan = Money(50000000);
        OpenBankScreen();
        for (const auto& [item, edited] : c.clicks) Click(item, edited);
        EXPECT_EQ(*c.pending, Money(c.holds));
        EXPECT_EQ(ItemText(ScreenItems[c.line].ValueText), FormatMoney(Money(c.holds)));
        EXPECT_EQ(ScreenItems[c.act].Sprite1Type == -1, c.holds == 0) << "the act's button";
    }
}

TEST_F(Bank, TheMenuBarOpensItAndPressesReachItsLines) {
    CurScreen = 1;
    RouteMenuBarEntry(10);
    EXPECT_EQ(CurScreen, kBankScreen);
    EXPECT_EQ(Describe(11), BaseLines()[11]);

    // The up button of the amount to borrow, held for two ticks, then released on it.
    const ScreenItem& borrow = ScreenItems[11];
    // The point lies just inside the button's top left corner. It is read after the page is drawn
    // and used for both press and release, so the release lands on the same button.
    const int x = borrow.SpriteBox.Left[0] + 2;
    const int y = borrow.SpriteBox.Top[0] + 5;
    PanelMouseDown(0, 1, x, y);
    AmtTimerTick();
    AmtTimerTick();
    PanelMouseUp(0, 1, x, y);
    EXPECT_EQ(ScratchCyA, Money(20000000));
    EXPECT_EQ(Describe(14), "T1286 b23 h220");

    // This button exists only once an amount is entered, so its position is read after the first
    // press is over.
    const ScreenItem& take = ScreenItems[14];
    PanelMouseDown(0, 1, take.SpriteBox.Left[0] + 2, take.SpriteBox.Top[0] + 5);
    PanelMouseUp(0, 1, take.SpriteBox.Left[0] + 2, take.SpriteBox.Top[0] + 5);
    EXPECT_EQ(Owner().OutstandingLoan, Money(20000000));
    EXPECT_EQ(Owner().StudioCash, Money(60000000));
}

}  // namespace
}  // namespace velmora
