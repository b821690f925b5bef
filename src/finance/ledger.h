// The studio ledger: the one road for money. Every movement of a studio's or its owner's money
// is posted by category for the current studio, and the cash label follows a human studio's cash.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/money.h"

namespace velmora {

// The ledger categories. 1-49 each name the balances and accounts that change
// and the direction; 0 and any other number post nothing.
namespace Ledger {
constexpr std::int16_t None = 0;
constexpr std::int16_t SourcePurchase = 1;        // a story source taken for a project
constexpr std::int16_t AircraftSale = 2;          // the owner sells an aircraft
constexpr std::int16_t AircraftPurchase = 3;      // the owner buys an aircraft
constexpr std::int16_t YachtSale = 4;             // the owner sells a yacht
constexpr std::int16_t YachtPurchase = 5;         // the owner buys a yacht
constexpr std::int16_t HouseSale = 6;             // the owner's home sold for another
constexpr std::int16_t HousePurchase = 7;         // the owner buys a house
constexpr std::int16_t ArtPurchase = 8;           // the owner buys a work of art
constexpr std::int16_t ArtSale = 9;               // the owner sells a work of art
constexpr std::int16_t WriterFee = 10;            // a writer hired for a project
constexpr std::int16_t ProducerPay = 11;          // role 12's pay
constexpr std::int16_t DirectorPay = 12;          // role 11's pay
constexpr std::int16_t PreProductionCost = 13;    // the pre-production budget
constexpr std::int16_t CastPay = 14;              // a cast member's pay (roles 1-10)
constexpr std::int16_t TurnaroundTalentPay = 15;  // hired talent paid off at turnaround
constexpr std::int16_t ProductionCost = 16;       // the production part of the budget
constexpr std::int16_t TalentCost = 17;           // talent pay due at pre-production/production
constexpr std::int16_t PostProductionCost = 18;   // the post-production budget
constexpr std::int16_t SoundTrackCost = 19;       // at the premiere
constexpr std::int16_t DvdCost = 20;              // at the premiere
constexpr std::int16_t NextGenDvdCost = 21;       // at the premiere
constexpr std::int16_t PandACost = 22;            // at the premiere
constexpr std::int16_t ForeignPandACost = 23;     // at the premiere
constexpr std::int16_t TalentParticipation = 24;  // at the premiere; no project cost
constexpr std::int16_t TurnaroundSale = 25;       // paid to the owner of a property in turnaround
constexpr std::int16_t LoanTaken = 26;            // the bank lends
constexpr std::int16_t LoanRepayment = 27;        // part or all of the loan repaid
constexpr std::int16_t TransferToOwner = 28;      // studio cash to the owner
constexpr std::int16_t TransferFromOwner = 29;    // the owner's money to the studio
constexpr std::int16_t DomesticPartnerPayment = 30;  // paid by the project's domestic partner
constexpr std::int16_t ForeignPartnerPayment = 31;   // paid by the project's foreign partner
constexpr std::int16_t FilmRevenue = 32;             // a film's revenue at its premiere
constexpr std::int16_t OwnerBonus = 33;              // March, for the year just ended
constexpr std::int16_t OwnerSalary = 34;             // March
constexpr std::int16_t PutInDevelopment = 35;        // counter; the amount is ignored
constexpr std::int16_t PutInTurnaround = 36;         // counter
constexpr std::int16_t FilmReleased = 37;            // counter
constexpr std::int16_t LoanInterest = 38;            // 1% of the loan, monthly
constexpr std::int16_t DealSubsidy = 39;             // a production deal's payments
constexpr std::int16_t AircraftMaintenance = 40;     // March, the owner's money
constexpr std::int16_t YachtMaintenance = 41;        // March, the owner's money
constexpr std::int16_t PropertyTax = 42;             // March, the owner's money
constexpr std::int16_t HouseStaffCost = 43;          // March, the owner's money
constexpr std::int16_t MonthlyExpense = 44;          // the studio's running cost; no net refresh
constexpr std::int16_t DomesticPartnerRefund = 45;   // the reverse of 30
constexpr std::int16_t ForeignPartnerRefund = 46;    // the reverse of 31
constexpr std::int16_t ForeignTerritorySale = 47;    // a foreign territory's offer accepted
constexpr std::int16_t CashGrant = 48;               // the money key
constexpr std::int16_t ForeignTerritoryRefund = 49;  // the reverse of 47: a sale given back
constexpr std::int16_t Last = 49;
}  // namespace Ledger

// Elements of PlayerRec::RevenueLedger (the studio's revenue accounts).
namespace RevenueAccount {
constexpr int CableTv = 1;
constexpr int MerchandiseAndLicensing = 2;  // "M & L"
constexpr int DomesticPartner = 3;          // "Partner"
constexpr int PayPerView = 4;
constexpr int Rental = 5;
constexpr int SoundTrack = 6;
constexpr int TotalDomestic = 7;
constexpr int BroadcastTv = 8;
constexpr int Dvd = 9;
constexpr int TransfersIn = 10;  // "Money Transfers In"
constexpr int Turnaround = 11;
constexpr int ForeignCableTv = 12;
constexpr int ForeignMerchandiseAndLicensing = 13;
constexpr int ForeignPartner = 14;
constexpr int ForeignPayPerView = 15;
constexpr int ForeignRental = 16;
constexpr int ForeignSoundTrack = 17;
constexpr int TotalForeign = 18;
constexpr int ForeignBroadcastTv = 19;
constexpr int ForeignDvd = 20;
constexpr int Total = 21;  // "Total Revenue": every revenue posting lands here as well
}  // namespace RevenueAccount

// Elements of StudioRec::ExpenseLedger (the studio's expense accounts).
namespace ExpenseAccount {
constexpr int Talent = 1;
constexpr int Bonus = 2;
constexpr int IncreaseInCosts = 3;
constexpr int Dvd = 4;
constexpr int Development = 5;
constexpr int LoanInterest = 6;
constexpr int PandA = 7;
constexpr int ForeignPandA = 8;
constexpr int PreProduction = 9;
constexpr int Production = 10;
constexpr int PartnerProduction = 11;
constexpr int PostProduction = 12;
constexpr int Promotional = 13;  // posted by no ledger category
constexpr int Salary = 14;
constexpr int SoundTrack = 15;
constexpr int Source = 16;
constexpr int PayrollOther = 17;  // "Studio Payroll/Other"
constexpr int BungalowSubsidy = 18;
constexpr int TalentParticipation = 19;
constexpr int Total = 20;         // "Total Expenses": every expense posting lands here as well
constexpr int TransfersOut = 21;  // "Money Transfers Out"
constexpr int NextGenDvd = 22;
}  // namespace ExpenseAccount

// Elements of StudioRec::ProjectCounts (yearly project counters).
namespace ProjectCount {
constexpr int InDevelopment = 1;  // "Put In Development"
constexpr int Turnaround = 2;
constexpr int Released = 3;
}  // namespace ProjectCount

// The studio whose number PostLedgerEntry keeps while it posts a partner's side.
extern std::int16_t LedgerSavedPlayer;

// Sees every posting that is made, with its category, studio and whole-unit amount, in order
// (tests set it); empty by default.
extern std::function<void(int category, int studio, Money amount)> LedgerPostingRecorder;

// A posting that belongs to a film: its count as a project put in development (which begins
// it), a cost of the film (one that adds to its cost to date), its talent's points, its revenue
// at the premiere, a partner's payment for it or its refund, a territory sold or its sale given
// back. The film is CurProject when the posting is made, named by the studio that holds it (its
// OwnerStudio, else the studio posting) and its record id (ProjectId).
struct FilmPosting {
    int category = 0;
    int payer = 0;   // the studio whose books moved (a partner carries some release costs)
    int studio = 0;  // the film's studio
    int slot = 0;    // the film's slot 1-30 when the posting was made
    Money filmId;
    Money amount;  // in whole units, as posted
    int role = 0;  // the role 1-12 whose contract a contract payment pays, else 0
};

// Whether postings of `category` belong to the film in CurProject.
bool IsFilmCategory(int category);

// Sees every posting that belongs to a film, with the film, in order (a check of each film's
// books sets it); empty by default.
extern std::function<void(const FilmPosting&)> FilmPostingRecorder;

// Sees every change the ledger and the premiere's revenue posting make to a studio's cash,
// with the studio and the signed change (a check of the whole game sets it); empty by default.
extern std::function<void(int studio, Money change)> StudioCashRecorder;

// Posts `amount` under `category` for studio CurPlayer into year cell YearsPlayed + 1. The
// amount is first cut to whole units, also in the caller's variable (every call, whatever is
// posted). Once 99 years have been played, the first posting ends the game instead; when the
// game is over nothing is posted. A human studio's cash label is redrawn afterwards.
// Guarded ("Studio Accounting"): a run-time failure ends the program with the report.
void PostLedgerEntry(int category, Money& amount);
// The year that closes when 99 years have been played is the ledger's last: the game ends with
// it (GameOver -1, the winning sound, DeclareGameOver), so that no studio plays a month whose
// first posting would end the game halfway through the step that made it. Nothing once the game
// is over or while the ledger has a year to come.
void EndGameAfterLastLedgerYear();
// Posts a contract's pay as the screens show the salary: its whole dollars rounded as shown
// (ShownWholeDollars), where PostLedgerEntry alone cuts the cents off, so "Salary $45,000" of
// $44,999.9994 costs $45,000. The caller's amount becomes what was posted. `role` is the role
// of CurProject (1-12) whose contract is paid; the film's books see it with the posting.
void PostContractPay(int category, Money& amount, int role);
// Takes back the count a counter category (35-37) raised for studio CurPlayer in this year's
// cell and in all, for a project given up in the step that counted it (the first of a sequel
// pair taken back at the second title). Never below 0.
void TakeBackProjectCount(int category);

// Recomputes cell `year` (1-101) and the total of the current studio's net result: revenue
// total less expense total and the outstanding loan.
void UpdateYearNetTotals(int year);

// The cash label's text for a cash amount, as ShowPlayerCash writes it.
std::string CashLabelText(Money cash);

// Shows the current studio's cash on the main window's cash label when a person plays it;
// a fraction of that studio's stored cash is dropped downward first (12.5 becomes 12, -12.5
// becomes -13). A computer-run studio leaves the label and its cash alone.
void ShowPlayerCash();

void ResetLedgerState();

}  // namespace velmora
