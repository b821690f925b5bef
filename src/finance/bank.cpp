// The bank screen: its picture, its 29 lines with the limits and steps of their amounts, the
// clicks on them and the trade-paper items of loans, transfers, salary and bonus.
#include "finance/bank.h"

#include <algorithm>

#include "base/text_utils.h"
#include "core/code_table.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "events/news_file.h"
#include "events/news_owner_writers.h"
#include "events/news_types.h"
#include "finance/ledger.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/picture_blits.h"
#include "platform/paths.h"
#include "ui/popup_panel.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

// Direction of the transfer being prepared: 0 none, 1 studio to owner, 2 owner to studio. It lives
// between clicks together with four registers: ScratchCyA is the amount to borrow, ScratchCyC to
// repay, ScratchCyD the salary and ScratchCyE the transfer. A click stores an amount or posts one,
// and DrawBankScreen then rebuilds the lines from these values and the player's record.
// OpenBankScreen clears them all, so nothing entered earlier carries over.
std::int16_t BankTransferMode = 0;

namespace {

// Button pictures of the bank's lines.
constexpr int kChooserButton = 18;
constexpr int kAmountButtons = 22;
constexpr int kPushButton = 23;
constexpr int kChosenButton = 26;

constexpr int kBonusChooser = 72;  // the pop-up kind of whole percents 0-100
constexpr long long kLargeAmount = 999999999;
const Money kBigStep(10000000);
const Money kSmallStep(1000000);
const Money kSalaryLimit(1000000000);
const Money kSmallOwnerCash(25000000);

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// Looks the record up by CurPlayer at each call, so it follows a change of player.
PlayerRec& Owner() {
    return Players[CurPlayer];
}

// The line colours of the owner: 1 buttons that can be pressed, 2 warnings, 3 ordinary text,
// 4 headings.
Colour ScreenColor(int n) {
    return Owner().StyleColors[n];
}

// Sets the caption alone and returns the item for the caller to complete. The remaining fields are
// as ResetScreenItems left them, which is why DrawBankScreen resets first.
ScreenItem& Line(int k, int text) {
    ScreenItem& it = ScreenItems[k];
    it.Caption1 = GetDictText(text);
    return it;
}

void Heading(int k, int text) {
    ScreenItem& it = Line(k, text);
    it.Heading = -1;
    it.Caption1Colour = ScreenColor(4);
}

// A spacer row: it is marked as not shown, whereas Hidden leaves that mark alone and removes texts
// and button.
void Blank(int k) {
    ScreenItems[k].Caption1 = "";
    ScreenItems[k].IsShown = 0;
}

// A line that shows nothing and takes no clicks.
void Hidden(int k) {
    ScreenItem& it = ScreenItems[k];
    it.Caption1 = "";
    it.ValueText = "";
    it.Sprite1Type = -1;
}

// With help 0 the item's help fields are left as they are.
void Button(ScreenItem& it, int picture, int help = 0) {
    it.Sprite1Type = static_cast<std::int16_t>(picture);
    if (help != 0) {
        it.HasHelp = -1;
        it.HelpNo = static_cast<std::int16_t>(help);
    }
}

// The source number goes into AmountSource. The edited amount comes back through EditAmount in
// BankScreenClick, which must store it in the register shown here.
void AmountLine(ScreenItem& it, Money value, Money upper, Money step, int source) {
    it.ValueText = FormatMoney(value);
    it.Sprite1Type = kAmountButtons;
    it.IsAmount = -1;
    it.AmountPrefix = DictMark461;
    it.MinAmount = Money(0);
    it.MaxAmount = upper;
    it.AmountStep = step;
    it.AmountSource = static_cast<std::int16_t>(source);
}

// Above 999,999,999 the caption says so, in the marks around text 1299.
void LargeAmountNote(ScreenItem& it, Money amount) {
    // Exactly 999,999,999 gets no note; 1,000,000,000 does.
    if (amount > Money(kLargeAmount))
        it.Caption1 = ItemText(it.Caption1) + " " + DictMark441 + GetDictText(1299) + DictMark442;
}

// An amount entered before its line's bound fell (the cash moved out, the credit used) is
// brought down to the bound, and to 0 where nothing is left, so the line shows what its button
// can post and a line with nothing to post shows no button.
void HoldWithin(Money& amount, Money bound) {
    // 30 million against a bound of 20 million becomes 20 million; against a bound of -5 million
    // it becomes 0. An amount within the bound is not changed.
    if (amount > bound) amount = std::max(bound, Money(0));
}

void FillItems() {
    const PlayerRec& p = Owner();
    const Money loan = p.OutstandingLoan;
    const Money cash = p.StudioCash;
    const Money personal = p.PersonalCash;
    const Money credit = CreditAvailable(p);
    // The entered amounts are cut before any line is built, because the lines below decide from
    // them whether a button appears. A repayment is bound by both the debt and the studio's cash.
    HoldWithin(ScratchCyC, std::min(loan, cash));
    HoldWithin(ScratchCyA, credit);
    // Without a direction there is no account to measure against.
    if (BankTransferMode != 0) HoldWithin(ScratchCyE, BankTransferMode == 1 ? cash : personal);

    ScreenItem& limit = Line(1, 1275);
    limit.ValueText = FormatMoney(p.CreditLimit);
    LargeAmountNote(limit, p.CreditLimit);
    Blank(2);

    Heading(3, 1276);
    ScreenItem& owed = Line(4, 1277);
    owed.ValueText = FormatMoney(loan);
    owed.ValueColour = ScreenColor(2);
    LargeAmountNote(owed, loan);
    if (loan == Money(0)) {
        Hidden(5);
    } else {
        AmountLine(Line(5, 1278), ScratchCyC, std::min(loan, cash), kBigStep, 26);
    }
    if (ScratchCyC == Money(0))
        Hidden(6);
    else
        Button(Line(6, 1279), kPushButton);
    // Repaying everything is offered when the cash covers the whole loan; with less, the partial
    // line above remains.
    if (loan > Money(0) && cash >= loan)
        Button(Line(7, 1280), kPushButton);
    else
        Hidden(7);
    Blank(8);

    Heading(9, 1281);
    ScreenItem& available = Line(10, 1282);
    available.ValueText = FormatMoney(credit);
    available.ValueColour = ScreenColor(loan == Money(0) ? 2 : 1);
    LargeAmountNote(available, loan);
    AmountLine(Line(11, 1283), ScratchCyA, credit, kBigStep, 25);
    // The interest of the amount to borrow: 1% a month, 12% a year.
    ScreenItem& monthly = Line(12, 1284);
    // Borrowing 50,000,000 shows 500,000 a month here and 6,000,000 a year on the next line.
    monthly.ValueText = FormatMoney(ScratchCyA * 0.01);
    monthly.ValueColour = ScreenColor(2);
    ScreenItem& yearly = Line(13, 1285);
    yearly.ValueText = FormatMoney(ScratchCyA * 0.12);
    yearly.ValueColour = ScreenColor(2);
    if (ScratchCyA == Money(0))
        Hidden(14);
    else
        Button(Line(14, 1286), kPushButton, 220);
    Blank(15);
    Blank(16);

    Heading(17, 1287);
    Line(18, 1288).ValueText = FormatMoney(cash);
    Line(19, 1289).ValueText = FormatMoney(personal);

    Heading(20, 1290);
    Button(Line(21, 1291), BankTransferMode == 1 ? kChosenButton : kPushButton);
    ScreenItem& fromOwner = Line(22, 1292);
    if (personal < Money(0)) {
        // An owner in debt cannot put money into the studio.
        fromOwner.ValueText = GetDictText(1293);
        fromOwner.ValueColour = ScreenColor(2);
    } else {
        Button(fromOwner, BankTransferMode == 2 ? kChosenButton : kPushButton);
    }
    if (BankTransferMode == 0) {
        Hidden(23);
    } else {
        const bool fromStudio = BankTransferMode == 1;
        // An owner with 12 million moves money in steps of 1 million; from 25 million on, and from
        // the studio at any level, the step is 10 million.
        const Money step = !fromStudio && personal < kSmallOwnerCash ? kSmallStep : kBigStep;
        AmountLine(Line(23, 1294), ScratchCyE, fromStudio ? cash : personal, step, 27);
    }
    if (ScratchCyE == Money(0))
        Hidden(24);
    else
        Button(Line(24, 1295), kPushButton, 221);
    Blank(25);
    Blank(26);

    AmountLine(Line(27, 1296), ScratchCyD, kSalaryLimit, kSmallStep, 30);
    ScreenItem& bonus = Line(28, 1297);
    bonus.ValueText = FormatSmall(p.BonusPercent) + PctMark;
    Button(bonus, kChooserButton, 378);
    // LoanStep holds the salary in force, so the button appears once the entered salary differs
    // from it.
    if (ScratchCyD == p.LoanStep)
        Hidden(29);
    else
        Button(Line(29, 1298), kPushButton, 221);
}

// One column of 30 rows: help strip, captions, buttons, values.
void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int m = ColumnMargin;
    const int left = Nearest(w * 0.293);
    const int captionEnd = Nearest(left + m + w * 0.1758);
    PictureBox* panel = Panel(ActivePanel);
    L.ColumnCount = 1;
    L.ColRows[1] = 30;
    L.ColLeft[1] = ToInt16(left);
    L.ColRight[1] = ToInt16(Nearest(left + w * 0.3907));
    L.ColTop[1] = 16;
    L.ColBottom[1] = ToInt16(Nearest((panel ? panel->Height() : ScrHeight) - 2.0));
    L.HelpLeft[1] = ToInt16(left);
    L.HelpRight[1] = ToInt16(left + m);
    L.Cap1Left[1] = ToInt16(left + m);
    L.Cap1Right[1] = ToInt16(captionEnd);
    L.Sprite1X[1] = ToInt16(captionEnd);
    L.Sprite1End[1] = ToInt16(captionEnd + m);
    L.ValueLeft[1] = ToInt16(captionEnd + m);
    L.ValueRight[1] = ToInt16(Nearest(captionEnd + m + w * 0.1758));
}

std::string StudioHeadline() {
    return TrimBlanks(Owner().StudioName.str());
}

// The amount a button may still post: what was entered, at most the limit as it stands now
// (the limits bind while an amount is entered; a later action may have moved the money).
Money Capped(Money entered, Money limit) {
    return std::max(Money(0), std::min(entered, limit));
}

// Serves both repayment lines: whole selects the news item, not the amount, which is capped by
// loan and cash in either case.
void Repay(Money entered, bool whole) {
    const Money before = Owner().OutstandingLoan;
    Money amount = Capped(entered, std::min(before, Owner().StudioCash));
    if (amount > Money(0)) {
        PostLedgerEntry(Ledger::LoanRepayment, amount);
        if (whole)
            WriteBankNews(71, 0, StudioHeadline(), "", GetDictText(1302), FormatMoney(amount));
        else
            WriteBankNews(72, 0, StudioHeadline(), "",
                          GetDictText(1300) + " " + FormatMoney(amount),
                          FormatMoney(Owner().OutstandingLoan) + " " + GetDictText(1301));
    }
    // Both loan amounts are cleared even when nothing was posted.
    ScratchCyA = Money(0);
    ScratchCyC = Money(0);
}

void Borrow() {
    // The limit is taken afresh from the record, not from the line drawn earlier.
    Money amount = Capped(ScratchCyA, CreditAvailable(Owner()));
    if (amount > Money(0)) {
        PostLedgerEntry(Ledger::LoanTaken, amount);
        WriteBankNews(70, 0, StudioHeadline(), GetDictText(1303),
                      GetDictText(1304) + " " + FormatMoney(amount) + " " + GetDictText(1305),
                      GetDictText(1306));
    }
    ScratchCyA = Money(0);
}

// Direction and amount are cleared at the end whatever happened, so the player must choose a
// direction again for the next transfer. With direction 0 nothing is posted.
void Transfer() {
    if (BankTransferMode == 1) {
        Money amount = Capped(ScratchCyE, Owner().StudioCash);
        if (amount > Money(0)) {
            PostLedgerEntry(Ledger::TransferToOwner, amount);
            WriteBankNews(68, CurPlayer, GetPlayerFullName(), "", GetDictText(1307),
                          FormatMoney(amount) + " " + GetDictText(1308));
        }
    } else if (BankTransferMode == 2) {
        Money amount = Capped(ScratchCyE, Owner().PersonalCash);
        if (amount > Money(0)) {
            PostLedgerEntry(Ledger::TransferFromOwner, amount);
            WriteNewsBankLoan(amount);
        }
    }
    BankTransferMode = 0;
    ScratchCyE = Money(0);
}

// Puts the entered salary into force without a ledger entry. The caller passes the old salary
// because the record is overwritten first. A change from 2 to 3 million writes news type 64, a cut
// type 65, and an equal amount writes nothing.
void ApplySalary(Money old) {
    Owner().LoanStep = ScratchCyD;
    const Money now = Owner().LoanStep;
    if (now == old) return;
    WriteBankNews(now > old ? 64 : 65, CurPlayer, GetPlayerFullName(), "",
                  GetDictText(now > old ? 1311 : 1312),
                  GetDictText(963) + " " + FormatMoney(old) + " " + GetDictText(562) + " " +
                      FormatMoney(now));
}

}  // namespace

// A limit of 100 million with 30 million owed leaves 70 million. The result is negative when the
// loan exceeds the limit, so callers hold it at 0 through HoldWithin or Capped.
Money CreditAvailable(const PlayerRec& p) {
    return p.CreditLimit - p.OutstandingLoan;
}

void OpenBankScreen() {
    // A name that is not one plain file name is not looked for: the panel stays without one.
    const std::string path =
        SetMainPanelPicture(TrimBlanks(CurGame.BankPicFile.str()), DataPath + "\\PicOther\\");
    StretchPictureToPanel(path, 0);
    UserChoice = 0;
    ScratchCyA = Money(0);
    ScratchCyC = Money(0);
    ScratchCyE = Money(0);
    // Zero makes DrawBankScreen take the salary in force as the starting amount.
    ScratchCyD = Money(0);
    BankTransferMode = 0;
    DrawBankScreen();
}

void DrawBankScreen() {
    ResetScreenItems();
    // The ordinary colour is set on all items first, so that FillItems can then override it for
    // headings and warnings.
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItems[k].Caption1Colour = ScreenColor(3);
        ScreenItems[k].ValueColour = ScreenColor(3);
    }
    PopUpState.PopPlace = 1;
    // An entered salary that is not 0 survives the redraws until it is applied or the screen is
    // opened again.
    if (ScratchCyD == Money(0)) ScratchCyD = Owner().LoanStep;
    FillItems();
    LayOut();
    DrawScreenItems();
}

// The case numbers are the line numbers given out in FillItems, so moving a line there means
// changing it here. Entries and actions end in a redraw, which cuts the amounts to the new
// balances; other lines return without one.
void BankScreenClick() {
    // The bonus now in force is put in UserChoice before the chooser of case 28 is built.
    UserChoice = Owner().BonusPercent;
    // Read before the switch, as ApplySalary needs the salary that was in force before it writes
    // the new one.
    const Money oldSalary = Owner().LoanStep;
    switch (CurItem) {
        case 5:
            ScratchCyC = EditAmount;
            break;
        case 6:
            Repay(ScratchCyC, false);
            break;
        case 7:
            Repay(Owner().OutstandingLoan, true);
            break;
        case 11:
            ScratchCyA = EditAmount;
            break;
        case 14:
            Borrow();
            break;
        case 21:
        case 22:
            BankTransferMode = CurItem == 21 ? 1 : 2;
            // The two directions draw on different accounts, so an amount entered for one is not
            // kept for the other.
            ScratchCyE = Money(0);
            break;
        case 23:
            ScratchCyE = EditAmount;
            break;
        case 24:
            Transfer();
            break;
        case 27:
            ScratchCyD = EditAmount;
            break;
        case 28:
            PopUpKind = kBonusChooser;
            BuildPopUpPanel();
            // Returns without a redraw, since the chooser has just been built over the lines.
            return;
        case 29:
            ApplySalary(oldSalary);
            break;
        default:
            return;
    }
    DrawBankScreen();
}

// Fills the shared CurNews record, so the clearing must come first to keep fields of an earlier
// item out, and the writing last. Loan items pass studio 0, while transfers and salary changes
// pass CurPlayer.
void WriteBankNews(int type, int studio, const std::string& headline, const std::string& line2,
                   const std::string& line3, const std::string& line4) {
    ClearNewsRec();
    CurNews.Studio = studio;
    CurNews.Headline = headline;
    CurNews.Line2 = line2;
    CurNews.Line3 = line3;
    CurNews.Line4 = line4;
    SetNewsType(type);
    WriteNewsRec();
}

// Files a bonus item under CurPlayer with the second line empty.
void WriteNewsOwnerBonus(int newsType, const std::string& headline, const std::string& line3,
                         const std::string& line4) {
    WriteBankNews(newsType, CurPlayer, headline, "", line3, line4);
}

// Clears the direction alone; the amount registers are cleared by OpenBankScreen.
void ResetBankState() {
    BankTransferMode = 0;
}

}  // namespace velmora
