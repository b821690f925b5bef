// The studio's monthly expense, bankruptcy and leaving the game, and the month's bid requests.
#include "turn/monthly_expense.h"

#include <algorithm>

#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "events/trade_paper.h"
#include "finance/ledger.h"
#include "gfx/sound.h"
#include "platform/paths.h"
#include "projects/film_end.h"
#include "projects/project_defaults.h"
#include "schedules/project_withdrawals.h"
#include "schedules/talent_hire.h"
#include "schedules/work_schedule.h"
#include "setup/calendar_tables.h"
#include "turn/game_over.h"
#include "turn/production_deals.h"

namespace velmora {

namespace {

constexpr int kDealSlots = 18;
constexpr int kBankruptMonths = 3;
constexpr int kNoExpenseSwitch = 3;  // the game-rule switch of no monthly expense
constexpr int kBankruptNewsType = 82;

bool IsHuman(int studio) {
    return CurGame.HumanFlags[studio] == Flag::True;
}

// The studio's open bids on the other studios' films are withdrawn: a studio out of the game
// becomes no new film's partner, paying no price from cash it no longer has. A partnership
// already accepted stands as agreed: its price was paid, and the film's owner keeps it.
void WithdrawBidsOfStudioLeaving(int studio) {
    for (int owner = 1; owner <= std::clamp<int>(CurGame.NumStudios, 1, 10); ++owner) {
        if (owner == studio) continue;
        const KeepCurPlayer asOwner(owner);
        for (int slot = 1; slot <= kProjectSlots; ++slot) {
            if (Players[owner].SlotFlags[slot] == Flag::True) continue;
            ErrLoop1 = slot;
            ReadProjectRec(slot);
            ProjectRec& p = CurProject;
            if (p.ProjectIdx == 0) continue;
            if (p.BidAmount[studio] == Money() && p.BidAmount2[studio] == Money()) continue;
            p.BidAmount[studio] = Money();
            p.BidAmount2[studio] = Money();
            WriteProjectRec(slot);
        }
    }
    CurProject = ProjectRec();
    MarkCurProjectFresh();
}

}  // namespace

void EmptyStudioLeavingGame(int studio) {
    PlayerRec& owner = Players[studio];
    const KeepCurPlayer keep(studio);
    for (int slot = 1; slot <= kProjectSlots; ++slot) {
        ErrLoop1 = slot;
        ReadProjectRec(slot);
        // Each film ends unpaid: its talent let go, its partners and its territories' buyers
        // given their money back, its slot free of everything it held.
        if (CurProject.ProjectIdx > 0) {
            CurProject.ProjectIdx = ToInt16(slot);
            EndFilmBeforeRelease(FilmEndRoad::StudioLeaves);
        }
        CurProject = ProjectRec();
        MarkCurProjectFresh();
        ClearProjectRecord();
        CurProject.ProjectIdx = 0;
        WriteProjectRec(slot);
        owner.SlotFlags[slot] = true;
    }
    owner.SlotsInUse = 0;
    ErrLoop1 = 0;
    WithdrawBidsOfStudioLeaving(studio);
    // The deal holders go free; CurProject is empty, so no project's auditions are touched.
    for (int k = 1; k <= kDealSlots; ++k)
        if (owner.Deals.DealTalentId[k] != 0) ClearDealSlot(k);
    // Months 1-31: month 31 is the one the calendar takes in next.
    for (int m = 1; m <= kCalendarMonths; ++m) {
        CalendarMonthRec& month = Calendar[m];
        for (int c = 1; c <= kCalendarColumns; ++c) {
            for (int r = 1; r <= kCalendarRows; ++r) {
                if (month.BookedStudio(c, r) != studio) continue;
                month.BookedSlot(c, r) = 0;
                month.BookedStudio(c, r) = 0;
                month.BookedReserved1(c, r) = 0;
                month.BookedYear(c, r) = 0;
                month.BookedReserved2(c, r) = 0;
                month.BookedTitle(c, r) = "";
                month.BookedGenre(c, r) = 0;
                month.BookedMarketing(c, r) = Money();
                month.BookedColumnValue(c, r) = 0;
                month.BookedPartner(c, r) = 0;
            }
        }
    }
}

void StudioLeavesGame(const std::string& line3) {
    // The studio is kept by number: the game's end moves CurPlayer.
    const int studio = CurPlayer;
    // A studio leaves the game once. One already out (a person's plays on, marked out; a
    // computer's has been emptied) is declared bankrupt no more, whichever count brings it here
    // again: its months in the red after its cash rose above 0, or its owner's last debt stage.
    if (Players[studio].InDebtFlag == Flag::True) return;
    const bool human = IsHuman(studio);
    SoundFile = DataPath + "\\MstFiles\\you_lose.mp3";
    PlaySoundFile();

    ClearNewsRec();
    CurNews.Year = CurGame.GameYear;
    CurNews.Month = CurGame.GameMonth[1];
    CurNews.Studio = studio;
    CurNews.Headline = GetDictText(1714);
    CurNews.Line2 = human ? GetDictText(1715) : std::string();
    CurNews.Line3 = line3;
    CurNews.Line4 = GetDictText(1717);
    CurNews.NewsType = kBankruptNewsType;
    CurNews.SubType = 0;
    CurNews.FinanceFlag = Flag::True;
    CurNews.Prominence = 4;
    WriteNewsRec();

    Players[studio].InDebtFlag = Flag::True;
    OpenDailyFlixPaper();

    if (human) {
        if (CurGame.SingleHuman == Flag::True) {
            CurGame.GameOver = Flag::True;
            DeclareGameOver();
        } else {
            CurGame.SingleHuman = Flag::True;
        }
        return;
    }
    EmptyStudioLeavingGame(studio);
}

void DeductMonthlyExpense() try {
    ErrorGuard guard("Deduct Monthly Expense");
    const int studio = CurPlayer;
    ErrPlayer = studio;
    const GameRec& g = CurGame;
    Money expense;
    ErrCallLine = 2;
    if (g.AdvancedGameFlags[kNoExpenseSwitch] == Flag::True) {
        ErrCallLine = 2002;
    } else {
        expense = g.MonthlyExpense[g.Difficulty];
    }
    PostLedgerEntry(Ledger::MonthlyExpense, expense);

    ErrCallLine = 3;
    PlayerRec& p = Players[studio];
    const Money cash = p.StudioCash;
    if (cash > Money())
        p.BankruptcyStage = 0;
    else if (cash < Money())
        p.BankruptcyStage = ToInt16(p.BankruptcyStage + 1);

    ErrCallLine = 4;
    // Once the game is over (the ledger's last year) nobody goes bankrupt any more.
    if (cash < Money() && p.BankruptcyStage == kBankruptMonths && g.GameOver != Flag::True) {
        ErrCallLine = 5;
        StudioLeavesGame(TrimBlanks(p.StudioName.trimmed()) + " BANKRUPT!");
    }
    ErrCallLine = 28;
} catch (...) {
    GuardedProcedureFailed();
}

void ClearMonthCounters() {
    for (int slot = 1; slot <= kProjectSlots; ++slot) {
        CurGame.ProjectBids(CurPlayer, slot) = 0;
        CurGame.ProjectBids2(CurPlayer, slot) = 0;
    }
}

}  // namespace velmora
