// The studio ledger: the category table, posting, the yearly net result and the cash label.
#include "finance/ledger.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "gfx/sound.h"
#include "gfx/window_labels.h"
#include "platform/paths.h"
#include "turn/game_over.h"

namespace velmora {

std::int16_t LedgerSavedPlayer = 0;
std::function<void(int, int, Money)> LedgerPostingRecorder;
std::function<void(int, Money)> StudioCashRecorder;
std::function<void(const FilmPosting&)> FilmPostingRecorder;

namespace {

// The last year cell a posting may fill: the game ends at the first posting after it.
constexpr int kLastLedgerYear = 99;

enum class Book : std::uint8_t { None, Revenue, Expense };

// What one studio's side of a category changes. Signs are +1, -1 or 0; the account's sign also
// applies to the book's total account. An owner's running total is always added to.
struct LedgerSide {
    std::int8_t cash = 0;
    std::int8_t personal = 0;
    std::int8_t loan = 0;
    Money PlayerRec::*ownerTotal = nullptr;
    Book book = Book::None;
    int account = 0;
    std::int8_t accountSign = 0;
};

enum class Partner : std::uint8_t { None, Domestic, Foreign };

// One category: the current studio's side, the project cost, the yearly counter, the net
// refresh, and the partner studio's side.
struct LedgerRow {
    LedgerSide self;
    bool projectCost = false;   // the amount is added to CurProject.CostToDate
    bool refreshNet = false;    // UpdateYearNetTotals follows
    int counter = 0;            // ProjectCounts element raised by one; 0 none
    bool previousYear = false;  // the owner's bonus: year cell n - 1, total account's total only
    bool film = false;          // the posting belongs to the film in CurProject
    Partner partner = Partner::None;
    LedgerSide partnerSide;  // posted for the partner studio, whose net is refreshed too
};

// A side that moves the studio's cash, the owner's cash and the loan by these signs and posts
// to one account of a book (and its total) with a plus sign.
constexpr LedgerSide Side(int cash, int personal, int loan, Book book = Book::None,
                          int account = 0) {
    LedgerSide s;
    s.cash = static_cast<std::int8_t>(cash);
    s.personal = static_cast<std::int8_t>(personal);
    s.loan = static_cast<std::int8_t>(loan);
    s.book = book;
    s.account = account;
    s.accountSign = book == Book::None ? 0 : 1;
    return s;
}
constexpr LedgerSide Expense(int account) {
    return Side(-1, 0, 0, Book::Expense, account);
}
constexpr LedgerSide Revenue(int account) {
    return Side(+1, 0, 0, Book::Revenue, account);
}
// The owner is paid from the studio's cash.
constexpr LedgerSide PaidToOwner(int account) {
    return Side(-1, +1, 0, Book::Expense, account);
}
// The owner's own money and one of the owner's running totals.
constexpr LedgerSide Owner(int sign, Money PlayerRec::*total) {
    LedgerSide s = Side(0, sign, 0);
    s.ownerTotal = total;
    return s;
}
constexpr LedgerSide Reversed(LedgerSide s) {
    s.cash = static_cast<std::int8_t>(-s.cash);
    s.personal = static_cast<std::int8_t>(-s.personal);
    s.loan = static_cast<std::int8_t>(-s.loan);
    s.accountSign = static_cast<std::int8_t>(-s.accountSign);
    return s;
}

// Rows.
constexpr LedgerRow Plain(LedgerSide self) {
    LedgerRow r;
    r.self = self;
    return r;
}
constexpr LedgerRow WithNet(LedgerSide self) {
    LedgerRow r = Plain(self);
    r.refreshNet = true;
    return r;
}
// A row whose postings belong to the film in CurProject.
constexpr LedgerRow OfFilm(LedgerRow r) {
    r.film = true;
    return r;
}
constexpr LedgerRow ProjectExpense(int account) {
    LedgerRow r = WithNet(Expense(account));
    r.projectCost = true;
    return OfFilm(r);
}
constexpr LedgerRow Counter(int element) {
    LedgerRow r;
    r.counter = element;
    return r;
}
// The owner's bonus lands in last year's cell of its account.
constexpr LedgerRow LastYearBonus() {
    LedgerRow r = WithNet(PaidToOwner(ExpenseAccount::Bonus));
    r.previousYear = true;
    return r;
}
// The partner pays the current studio; a refund moves the same money back.
constexpr LedgerRow PartnerPayment(int account, Partner partner, bool refund) {
    const LedgerSide self = Revenue(account);
    const LedgerSide other = Expense(ExpenseAccount::PartnerProduction);
    LedgerRow r = WithNet(refund ? Reversed(self) : self);
    r.partner = partner;
    r.partnerSide = refund ? Reversed(other) : other;
    return r;
}

namespace E = ExpenseAccount;
namespace R = RevenueAccount;
using P = PlayerRec;

const std::array<LedgerRow, Ledger::Last + 1> kLedgerRows = {
    /*  0 */ LedgerRow(),
    /*  1 */ ProjectExpense(E::Source),
    /*  2 */ Plain(Owner(+1, &P::TotalAircraftSales)),
    /*  3 */ Plain(Owner(-1, &P::AircraftPurchase)),
    /*  4 */ Plain(Owner(+1, &P::TotalYachtSales)),
    /*  5 */ Plain(Owner(-1, &P::YachtPurchase)),
    /*  6 */ Plain(Owner(+1, &P::TotalHouseSales)),
    /*  7 */ Plain(Owner(-1, &P::HousePurchase)),
    /*  8 */ Plain(Owner(-1, &P::ArtPurchase)),
    /*  9 */ Plain(Owner(+1, &P::TotalArtSales)),
    /* 10 */ ProjectExpense(E::Development),
    /* 11 */ ProjectExpense(E::IncreaseInCosts),
    /* 12 */ ProjectExpense(E::IncreaseInCosts),
    /* 13 */ ProjectExpense(E::PreProduction),
    /* 14 */ ProjectExpense(E::IncreaseInCosts),
    /* 15 */ ProjectExpense(E::IncreaseInCosts),
    /* 16 */ ProjectExpense(E::Production),
    /* 17 */ ProjectExpense(E::Talent),
    /* 18 */ ProjectExpense(E::PostProduction),
    /* 19 */ ProjectExpense(E::SoundTrack),
    /* 20 */ ProjectExpense(E::Dvd),
    /* 21 */ ProjectExpense(E::NextGenDvd),
    /* 22 */ ProjectExpense(E::PandA),
    /* 23 */ ProjectExpense(E::ForeignPandA),
    /* 24 */ OfFilm(WithNet(Expense(E::TalentParticipation))),
    /* 25 */ WithNet(Revenue(R::Turnaround)),
    /* 26 */ WithNet(Side(+1, 0, +1)),
    /* 27 */ WithNet(Side(-1, 0, -1)),
    /* 28 */ WithNet(PaidToOwner(E::TransfersOut)),
    /* 29 */ WithNet(Side(+1, -1, 0, Book::Revenue, R::TransfersIn)),
    /* 30 */ OfFilm(PartnerPayment(R::DomesticPartner, Partner::Domestic, false)),
    /* 31 */ OfFilm(PartnerPayment(R::ForeignPartner, Partner::Foreign, false)),
    /* 32 */ OfFilm(WithNet(Revenue(R::Total))),
    /* 33 */ LastYearBonus(),
    /* 34 */ WithNet(PaidToOwner(E::Salary)),
    /* 35 */ OfFilm(Counter(ProjectCount::InDevelopment)),
    /* 36 */ Counter(ProjectCount::Turnaround),
    /* 37 */ Counter(ProjectCount::Released),
    /* 38 */ WithNet(Expense(E::LoanInterest)),
    /* 39 */ WithNet(Expense(E::BungalowSubsidy)),
    /* 40 */ Plain(Owner(-1, &P::AircraftMaintenance)),
    /* 41 */ Plain(Owner(-1, &P::YachtMaintenance)),
    /* 42 */ Plain(Owner(-1, &P::PropertyTax)),
    /* 43 */ Plain(Owner(-1, &P::StaffCost)),
    /* 44 */ WithNet(Expense(E::PayrollOther)),  // the statement's net follows every expense
    /* 45 */ OfFilm(PartnerPayment(R::DomesticPartner, Partner::Domestic, true)),
    /* 46 */ OfFilm(PartnerPayment(R::ForeignPartner, Partner::Foreign, true)),
    /* 47 */ OfFilm(WithNet(Revenue(R::ForeignPartner))),
    /* 48 */ WithNet(Side(+1, 0, 0)),
    /* 49 */ OfFilm(WithNet(Reversed(Revenue(R::ForeignPartner)))),
};

void AddSigned(Money& field, int sign, Money amount) {
    if (sign > 0)
        field += amount;
    else if (sign < 0)
        field -= amount;
}

// Year cell `year` (or none when 0) and the total of one account.
void PostToAccount(LedgerAccount& account, int year, int sign, Money amount) {
    if (year > 0) AddSigned(account.Years[year], sign, amount);
    AddSigned(account.Total, sign, amount);
}

// One side of a row for the current studio, in year cell n (the owner's bonus: n - 1).
void PostSide(const LedgerSide& side, Money amount, int n, bool previousYear) {
    PlayerRec& p = Players[CurPlayer];
    StudioRec& s = Studios[CurPlayer];
    AddSigned(p.StudioCash, side.cash, amount);
    if (StudioCashRecorder && side.cash != 0)
        StudioCashRecorder(CurPlayer, side.cash > 0 ? amount : -amount);
    AddSigned(p.PersonalCash, side.personal, amount);
    AddSigned(p.OutstandingLoan, side.loan, amount);
    if (side.ownerTotal != nullptr) p.*side.ownerTotal += amount;
    if (side.book == Book::None) return;
    const bool revenue = side.book == Book::Revenue;
    auto account = [&](int k) -> LedgerAccount& {
        return revenue ? p.RevenueLedger[k] : s.ExpenseLedger[k];
    };
    const int total = revenue ? R::Total : E::Total;
    PostToAccount(account(side.account), previousYear ? n - 1 : n, side.accountSign, amount);
    // The bonus reaches back a year in its own account; the expense total keeps its year cells.
    if (side.account != total)
        PostToAccount(account(total), previousYear ? 0 : n, side.accountSign, amount);
}

// The role (1-12) whose contract the posting being made pays, 0 for any other posting.
int gContractRole = 0;

// Tells the film's books of a posting that belongs to CurProject.
void RecordFilmPosting(int category, Money amount) {
    if (!FilmPostingRecorder) return;
    const ProjectRec& p = CurProject;
    FilmPosting f;
    f.category = category;
    f.payer = CurPlayer;
    f.studio = p.OwnerStudio >= 1 ? static_cast<int>(p.OwnerStudio) : CurPlayer;
    f.slot = p.ProjectIdx;
    f.filmId = p.ProjectId;
    f.amount = amount;
    f.role = gContractRole;
    FilmPostingRecorder(f);
}

void PostRow(const LedgerRow& row, Money amount, int n) {
    PostSide(row.self, amount, n, row.previousYear);
    if (row.projectCost) CurProject.CostToDate += amount;
    if (row.counter != 0) {
        YearCount& count = Studios[CurPlayer].ProjectCounts[row.counter];
        count.Years[n] += 1;
        count.Total += 1;
    }
    if (row.refreshNet) UpdateYearNetTotals(row.previousYear ? n - 1 : n);
    if (row.partner == Partner::None) return;
    const int partner = row.partner == Partner::Domestic ? CurProject.DomesticPartner.get()
                                                         : CurProject.ForeignPartner.get();
    // The partner's side is posted with CurPlayer on the partner, given back however it ends.
    LedgerSavedPlayer = ToInt16(CurPlayer);
    const KeepCurPlayer onPartner(partner);
    PostSide(row.partnerSide, amount, n, false);
    UpdateYearNetTotals(n);
}

// The first posting after the last ledger year ends the game. The game's end gives CurPlayer
// back, so the step that posted finishes on its own studio.
void EndGameAfterLastYear() {
    CurGame.GameOver = Flag::True;
    SoundFile = DataPath + "\\MstFiles\\you_win.mp3";
    PlaySoundFile();
    DeclareGameOver();
}

bool PlayedByPerson(int player) {
    return CurGame.HumanFlags[player].get() == Flag::True;
}

}  // namespace

void TakeBackProjectCount(int category) {
    if (category < 1 || category > Ledger::Last) return;
    const int element = kLedgerRows[static_cast<std::size_t>(category)].counter;
    const int n = CurGame.YearsPlayed + 1;
    if (element == 0 || n > kLastLedgerYear) return;
    YearCount& count = Studios[CurPlayer].ProjectCounts[element];
    count.Years[n] = ToInt16(std::max(0, count.Years[n] - 1));
    count.Total = ToInt16(std::max(0, count.Total - 1));
}

void PostLedgerEntry(int category, Money& amount) try {
    ErrorGuard guard("Studio Accounting");
    amount = TruncateMoney(amount);
    // The posting works on its own copy, so an amount that is itself a balance the category
    // changes (the whole loan repaid) is posted in full.
    const Money posted = amount;
    // Once the game is over nothing more is posted, and the game-over steps are not repeated.
    if (CurGame.GameOver.get() == Flag::True) return;
    GameChangedSinceSave = true;
    const int n = CurGame.YearsPlayed + 1;
    if (n > kLastLedgerYear) {
        EndGameAfterLastYear();
        return;
    }
    ErrValue1 = n;
    ErrValue2 = category;
    if (category >= 1 && category <= Ledger::Last) {
        if (LedgerPostingRecorder) LedgerPostingRecorder(category, CurPlayer, posted);
        const LedgerRow& row = kLedgerRows[static_cast<std::size_t>(category)];
        if (row.film) RecordFilmPosting(category, posted);
        PostRow(row, posted, n);
    }
    if (PlayedByPerson(CurPlayer)) ShowPlayerCash();
} catch (...) {
    GuardedProcedureFailed();
}

void EndGameAfterLastLedgerYear() {
    if (CurGame.GameOver.get() == Flag::True) return;
    if (CurGame.YearsPlayed + 1 > kLastLedgerYear) EndGameAfterLastYear();
}

bool IsFilmCategory(int category) {
    return category >= 1 && category <= Ledger::Last &&
           kLedgerRows[static_cast<std::size_t>(category)].film;
}

void PostContractPay(int category, Money& amount, int role) {
    amount = ShownWholeDollars(amount);
    struct RoleScope {
        explicit RoleScope(int r) { gContractRole = r; }
        ~RoleScope() { gContractRole = 0; }
        RoleScope(const RoleScope&) = delete;
        RoleScope& operator=(const RoleScope&) = delete;
    } scope(role);
    PostLedgerEntry(category, amount);
}

void UpdateYearNetTotals(int year) {
    const PlayerRec& p = Players[CurPlayer];
    StudioRec& s = Studios[CurPlayer];
    const LedgerAccount& revenue = p.RevenueLedger[R::Total];
    const LedgerAccount& expense = s.ExpenseLedger[E::Total];
    s.NetResult.Years[year] = revenue.Years[year] - (expense.Years[year] + p.OutstandingLoan);
    s.NetResult.Total = revenue.Total - (expense.Total + p.OutstandingLoan);
}

std::string CashLabelText(Money cash) {
    std::string text = FormatMoney(cash);
    // The length of the whole amount's plain text, a minus sign included, picks the suffix.
    const std::size_t digits = std::to_string(cash.raw() / Money::kScale).size();
    if (digits >= 10 && digits <= 12)
        text += " " + GetDictText(1234);
    else if (digits >= 13 && digits <= 15)
        text += " " + GetDictText(1235);
    return text;
}

void ShowPlayerCash() {
    if (CurGame.HumanFlags[CurPlayer].get() == 0) return;
    Money& cash = Players[CurPlayer].StudioCash;
    // A fraction is dropped downward: toward zero for a positive cash, away from it below.
    const std::int64_t fraction = cash.raw() % Money::kScale;
    if (fraction != 0) cash = Money::FromRaw(cash.raw() - std::llabs(fraction));
    SetLabelCaption(MoneyLabel, CashLabelText(cash));
}

void ResetLedgerState() {
    LedgerSavedPlayer = 0;
    LedgerPostingRecorder = nullptr;
    StudioCashRecorder = nullptr;
    FilmPostingRecorder = nullptr;
}

}  // namespace velmora
