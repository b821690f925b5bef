// A computer studio's money steps.
#include "rivals/rival_finances.h"

#include <algorithm>
#include <string>

#include "agenda/agenda.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "events/news_owner_writers.h"
#include "finance/art_gallery.h"
#include "finance/bank.h"
#include "finance/ledger.h"
#include "finance/personal_wealth.h"
#include "rivals/waiting_periods.h"
#include "setup/dice.h"
#include "turn/debt_stages.h"

namespace velmora {

namespace {

// Runs one computer studio through its money steps in a fixed order, from bonus and forced sales
// to loan and salary. RunAIFinances passes the record of CurPlayer by reference, so a later step
// sees the cash and loan that earlier ledger posts left. The steps test the conditions, post the
// money and write the messages, while small functions without game state hold the figures. Pairs
// of an interval and a month count space out the bonus, the salary and the owner's billion.
constexpr const char* kTitle = "AI Finances";
constexpr const char* kCrLf = "\r\n";
constexpr const char* kBankInsider = "An insider at the Velmora Bank & Trust has revealed that";
constexpr int kKinds = 5;
constexpr int kBonusCeiling = 46;  // percents from this one up never rise here
constexpr int kBonusStep = 5;
constexpr int kBonusMost = 50;
constexpr int kBonusDraw = 94;
constexpr int kSalaryDraw = 88;
// Shared by the large-loan limit, the owner's transfer, the mortgage and the repayment steps, so a
// change here moves them all.
const Money kBillion = Money(1000000000);
const Money kOwnerKeeps = Money(100000000);

// The agenda kinds of this step.
constexpr int kBonusAgenda = 13;
constexpr int kSalaryAgenda = 14;
constexpr int kRepaidAgenda = 30;
constexpr int kBillionAgenda = 31;
constexpr int kMortgageAgenda = 32;
constexpr int kArtSoldAgenda = 33;
constexpr int kShipSoldAgenda = 34;
constexpr int kAircraftSoldAgenda = 35;
constexpr int kTransferAgenda = 36;

PlayerRec& Studio() {
    return Players[CurPlayer];
}

std::string StudioName() {
    return TrimBlanks(Studio().StudioName.str());
}

// An interval of 0 means the wait was never started, so the step is open at once; otherwise the
// month count must have reached the interval.
bool PairOpen(const PlayerRec& p, WaitingPeriod period) {
    return PeriodInterval(p, period) == 0 || PeriodMonths(p, period) >= PeriodInterval(p, period);
}

// The interval is stored in one byte, hence the clamp. Bonus at difficulty 3 gives 40 - 3, a wait
// of 37 months.
void Restart(PlayerRec& p, WaitingPeriod period, int interval) {
    PeriodInterval(p, period) = static_cast<std::uint8_t>(std::clamp(interval, 0, 255));
    PeriodMonths(p, period) = 0;
}

void Agenda(int kind, std::string text) {
    WorkText = std::move(text);
    SetAgendaItem(kind);
}

void RaiseBonus(PlayerRec& p) {
    if (!PairOpen(p, WaitingPeriod::Bonus) || !BonusMayRise(p.BonusPercent)) return;
    ErrCallLine = 1;
    // Draws 94 to 100 pass, seven in a hundred. A failed draw leaves the waiting pair alone, so
    // the studio draws again on its next run.
    if (Roll1To100() < kBonusDraw) return;
    Restart(p, WaitingPeriod::Bonus, 40 - CurGame.Difficulty);
    const int old = p.BonusPercent;
    const int now = RaisedBonus(old);
    p.BonusPercent = static_cast<std::uint8_t>(now);
    ErrValue1 = Money(now);
    WriteBankNews(66, CurPlayer, GetPlayerFullName(), StudioName(), GetDictText(961),
                  GetDictText(963) + " " + std::to_string(old) + "%" + " " + GetDictText(562) +
                      " " + std::to_string(now) + "%");
    Agenda(kBonusAgenda, StudioName() + kCrLf + kCrLf + GetPlayerFullName() + " " +
                             "has a new bonus percent:" + " " + std::to_string(now) + "%.");
}

void SellArt(PlayerRec& p) {
    // Tested once, before the loop: when the sale starts, every work the studio owns goes,
    // whatever the loan is by then.
    if (!LoanIsLarge(p.OutstandingLoan)) return;
    for (int w = kArtWorks; w >= 1; --w) {
        ErrCallLine = 2;
        ErrLoop1 = w;
        if (WealthTable.Owner[w] != CurPlayer) continue;
        Money value = WealthTable.Price[w];
        ErrValue1 = value;
        ScratchCyA = value;
        PostLedgerEntry(Ledger::ArtSale, value);
        ScratchInt = w;
        WriteNewsArtSold(value);
        SetAgendaItem(kArtSoldAgenda);
        // Cleared only after the news and the agenda item are made. The owner, the price paid and
        // the studio's count change together, or the count would no longer match the table.
        WealthTable.Owner[w] = 0;
        WealthTable.PurchasePaid[w] = Money();
        p.ArtworksOwned -= Money(1);
    }
}

// One craft of each kind held, largest kind first, while the loan is large or the owner's
// cash is below zero.
void SellCrafts(PlayerRec& p, const CraftFamily& family, int agendaKind) {
    if (!LoanIsLarge(p.OutstandingLoan) && !(p.PersonalCash < Money())) return;
    ScratchCyA = Money();
    ScratchInt = 0;
    // Set before the first sale and kept for the whole loop, so it tells whether the owner's cash
    // was below zero at the start.
    EventFlag = p.PersonalCash < Money() ? Flag::True : Flag::False;
    for (int k = kKinds; k >= 1; --k) {
        ErrLoop1 = k;
        // TradeCraft is called once for each kind held, so a studio with three of kind 5 gives up
        // one of them in this run.
        if ((p.*family.count)[k] < 1) continue;
        ScratchCyA = (CurGame.*family.prices)[k];
        ErrValue1 = ScratchCyA;
        TradeCraft(family, k, false);
        SetAgendaItem(agendaKind);
    }
}

void OwnerCashToStudio(const PlayerRec& p) {
    if (!LoanIsLarge(p.OutstandingLoan) || !(p.PersonalCash > kOwnerKeeps)) return;
    ErrCallLine = 5;
    // Only the part above $100,000,000 moves: with $350,000,000 of personal cash, $250,000,000
    // goes to the studio.
    Money amount = p.PersonalCash - kOwnerKeeps;
    ErrValue1 = amount;
    PostLedgerEntry(Ledger::TransferFromOwner, amount);
    WriteNewsTransferToStudio(amount);
    ScratchCyA = amount;
    SetAgendaItem(kTransferAgenda);
    ScratchCyA = Money();
}

void BillionToOwner(PlayerRec& p) {
    const GameRec& g = CurGame;
    // All four conditions must hold, the years played being at least 3. At difficulty 2 the studio
    // needs more than $5,000,000,000, and the next transfer waits 30 months.
    if (!PairOpen(p, WaitingPeriod::Transfer) || !(p.PersonalCash > p.StartingPersonalCash) ||
        !(p.StudioCash > BillionThreshold(g.Difficulty)) || g.YearsPlayed <= 2)
        return;
    ErrCallLine = 6;
    // The news and agenda texts spell this amount out in words, so a different amount needs both
    // texts changed too.
    Money amount = kBillion;
    ErrValue1 = amount;
    PostLedgerEntry(Ledger::TransferToOwner, amount);
    Restart(p, WaitingPeriod::Transfer, 32 - g.Difficulty);
    WriteBankNews(68, CurPlayer, GetPlayerFullName(), "", GetDictText(1307),
                  "One Billion Dollars To Be Exact!");
    Agenda(kBillionAgenda, std::string(kBankInsider) + kCrLf + kCrLf + GetPlayerFullName() +
                               kCrLf + StudioName() + kCrLf + kCrLf + "has transfered" + " " +
                               "ONE BILLION DOLLARS" + " " + "from the Studio Cash Account to" +
                               " " + "a Personal Cash Account!");
}

// Returns whether the studio took a mortgage.
bool Mortgage(const PlayerRec& p) {
    Money amount = MortgageAmount(p.StudioCash, p.OutstandingLoan);
    if (!(amount > Money())) return false;
    ErrCallLine = 7;
    ErrValue1 = amount;
    // Posted before the texts are built, because the agenda message prints OutstandingLoan as the
    // loan after the borrowing.
    PostLedgerEntry(Ledger::LoanTaken, amount);
    WriteBankNews(70, 0, StudioName(), GetDictText(1303),
                  GetDictText(1304) + " " + FormatMoney(amount) + " " + GetDictText(1305),
                  GetDictText(1306));
    Agenda(kMortgageAgenda, std::string(kBankInsider) + " " + GetPlayerFullName() + " " +
                                "has mortgaged the studio for" + " " + FormatMoney(amount) +
                                "!" + kCrLf + kCrLf + "The studio's Loan Amount is now:" +
                                kCrLf + kCrLf + FormatMoney(p.OutstandingLoan));
    return true;
}

void Repay(const PlayerRec& p) {
    if (!(p.OutstandingLoan > Money())) return;
    bool whole = false;
    Money amount = RepaymentAmount(p.StudioCash, p.OutstandingLoan, whole);
    if (!(amount > Money())) return;
    ErrCallLine = 8;
    ErrValue1 = amount;
    if (whole) {
        ErrValue2 = p.OutstandingLoan;
        PostLedgerEntry(Ledger::LoanRepayment, amount);
        WriteBankNews(71, 0, StudioName(), "", GetDictText(1302), FormatMoney(amount));
        Agenda(kRepaidAgenda, StudioName() + kCrLf + kCrLf + "An insider at the" + " " +
                                  "Velmora Bank & Trust" + " " + "has revealed that the studio" +
                                  " " + "has repaid its entire loan of" + kCrLf +
                                  FormatMoney(amount) + "!");
        return;
    }
    ScratchCyA = amount;
    PostLedgerEntry(Ledger::LoanRepayment, amount);
    // Read after the post, so both texts give the balance left. With $600,000,000 of cash and a
    // loan of $900,000,000, the studio pays $200,000,000 and the texts show $700,000,000.
    const std::string loanNow = FormatMoney(p.OutstandingLoan);
    WriteBankNews(72, 0, StudioName(), "", GetDictText(1300) + " " + FormatMoney(amount),
                  loanNow + " " + GetDictText(1301));
    Agenda(kRepaidAgenda, std::string(kBankInsider) + kCrLf + kCrLf + StudioName() + kCrLf +
                              kCrLf + "has repaid" + " " + FormatMoney(amount) + " " +
                              "on its loan." + kCrLf + kCrLf +
                              "It now has an outstanding balance of" + kCrLf + loanNow + ".");
}

void RaiseSalary(PlayerRec& p) {
    if (CurGame.YearsPlayed <= 0 || !PairOpen(p, WaitingPeriod::Salary)) return;
    ErrCallLine = 9;
    if (Roll1To100() < kSalaryDraw) return;
    Restart(p, WaitingPeriod::Salary, 25 - CurGame.Difficulty);
    const Money old = p.LoanStep;  // the owner's yearly salary
    // A second draw, separate from the one that allowed the raise, picks its size.
    p.LoanStep = old + SalaryRaise(Roll1To100());
    const Money now = p.LoanStep;
    ErrValue1 = now;
    WriteBankNews(64, CurPlayer, GetPlayerFullName(), "", GetDictText(1311),
                  GetDictText(963) + " " + FormatMoney(old) + " " + GetDictText(562) + " " +
                      FormatMoney(now));
    Agenda(kSalaryAgenda, StudioName() + kCrLf + kCrLf + GetPlayerFullName() + " " +
                              "has a new salary:" + " " + FormatMoney(now) + ".");
}

}  // namespace

bool BonusMayRise(int percent) {
    return percent < kBonusCeiling;
}

// RaiseBonus passes at most 45, which gives exactly 50; the cap matters for higher percents, such
// as 48.
int RaisedBonus(int percent) {
    return std::min(percent + kBonusStep, kBonusMost);
}

// Exactly $1,000,000,000 is not large, so a first mortgage taken with no loan forces no sales by
// itself.
bool LoanIsLarge(Money loan) {
    return loan > kBillion;
}

Money BillionThreshold(int difficulty) {
    return kBillion * static_cast<double>(difficulty + 3);
}

Money MortgageAmount(Money cash, Money loan) {
    const Money most = Money(5000000000LL);
    if (!(cash < Money(50000000)) || !(loan < most)) return Money();
    // Near the limit only the gap is borrowed: a loan of $4,800,000,000 takes $200,000,000 more.
    return loan >= Money(4700000000LL) ? most - loan : kBillion;
}

Money RepaymentAmount(Money cash, Money loan, bool& whole) {
    // The margin must be exceeded: $1,400,000,000 of cash against a loan of $1,000,000,000 leaves
    // exactly $400,000,000, so the $500,000,000 step is paid instead.
    whole = cash - loan > Money(400000000);
    if (whole) return loan;
    Money step;
    if (cash >= Money(1500000000))
        step = kBillion;
    else if (cash >= kBillion)
        step = Money(500000000);
    else if (cash >= Money(500000000))
        step = Money(200000000);
    else if (cash >= Money(200000000))
        step = Money(100000000);
    // A step never takes the loan below zero.
    return std::max(Money(), std::min(step, loan));
}

Money SalaryRaise(int d100) {
    // Draws outside the three bands, 1 to 70 and 96 to 100, give the $10,000,000 at the end.
    if (d100 >= 71 && d100 <= 80) return Money(20000000);
    if (d100 >= 81 && d100 <= 90) return Money(30000000);
    if (d100 >= 91 && d100 <= 95) return Money(40000000);
    return Money(10000000);
}

void RunAIFinances() try {
    ErrorGuard guard(kTitle);
    PlayerRec& p = Studio();
    RaiseBonus(p);
    SellArt(p);
    ErrCallLine = 3;
    SellCrafts(p, ShipFamily(), kShipSoldAgenda);
    ErrCallLine = 4;
    SellCrafts(p, AircraftFamily(), kAircraftSoldAgenda);
    ScratchCyA = Money();
    ScratchInt = 0;
    OwnerCashToStudio(p);
    BillionToOwner(p);
    const bool mortgaged = Mortgage(p);
    // Without this test a fresh mortgage would be partly paid back at once: cash of $40,000,000
    // plus the borrowed billion would fall into the $500,000,000 step.
    if (!mortgaged) Repay(p);
    RaiseSalary(p);
    ErrCallLine = 10;
    CheckPersonalCash();
    ErrProcName = kTitle;
} catch (...) {
    // A failure in one step skips the steps after it; nothing here takes back what was already
    // posted.
    GuardedProcedureFailed();
}

}  // namespace velmora
