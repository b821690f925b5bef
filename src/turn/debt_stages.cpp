// The owner's personal debt stages with the forced sales, and the game-length win.
#include "turn/debt_stages.h"

#include <array>
#include <string>

#include "agenda/agenda.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "events/news_file.h"
#include "finance/art_gallery.h"
#include "gfx/sound.h"
#include "platform/paths.h"
#include "turn/game_over.h"
#include "turn/monthly_expense.h"

namespace velmora {

namespace {

constexpr int kFirstYearsCode = 9;
// Indexed by the code less kFirstYearsCode: code 12 gives index 3, so 40 years.
constexpr std::array<int, 7> kYearsByCode = {10, 20, 30, 40, 50, 75, 100};  // codes 9-15
constexpr int kLengthTestMonth = 4;
constexpr int kSaleStage = 2;
constexpr int kLeavingStage = 6;
constexpr int kKinds = 5;
constexpr int kRentedSquareFeet = 765;

// What one kind of possession brought at the forced sale.
struct SaleTally {
    int sold = 0;
    Money values;      // the items' full values
    Money saleValues;  // what they brought: half of that
};

// The news item and agenda item 154 of one kind sold.
void AnnounceKindSold(int studio, const SaleTally& t, int line3Text, int agendaText) {
    ClearNewsRec();
    CurNews.Studio = studio;
    CurNews.Headline = GetDictText(1718);
    CurNews.Line3 = std::to_string(t.sold) + " " + GetDictText(line3Text);
    CurNews.Line4 = FormatMoney(t.values - t.saleValues) + " " + GetDictText(1708);
    CurNews.NewsType = 73;
    CurNews.SubType = 0;
    CurNews.FinanceFlag = Flag::True;
    CurNews.Prominence = 0;
    WriteNewsRec();
    WorkText = GetDictText(agendaText);
    UserChoice = t.sold;
    ScratchCyA = t.values;
    ScratchCyB = t.saleValues;
    ScratchCyE = t.values - t.saleValues;
    SetAgendaItem(154);
}

// The home becomes a rented one; the guest pool stays as it was.
void RentTheHome(HomeRec& h) {
    // ForcedSales takes only a location above 0 as a home to sell, so the 0 here keeps the rented
    // home from being sold again.
    h.HomeLocation = 0;
    h.HomeSquareFeet = kRentedSquareFeet;
    h.HomeBedrooms = 1;
    h.HomeBathrooms = 1;
    h.HomeClosets = 1;
    for (Int16* f : {&h.HomeAcres, &h.HomeDecor, &h.HomeGameRooms, &h.HomeGarage,
                     &h.HomeGuestHouse, &h.HomeOutdoorStaff, &h.HomePool, &h.HomeIndoorServants,
                     &h.HomeTennisCourt})
        *f = 0;
    h.HomeTheaterCost = Money();
    h.HomePurchasePrice = Money();
    h.HomePropertyTax = Money();
    h.HomeMarketValue = Money();
}

// Stage 2: sells while the working cash is below 0, kind by kind.
void ForcedSales(int studio, Money& cash) {
    PlayerRec& p = Players[studio];
    SaleTally stage;
    // cash is the caller's working copy, so each sale counts at once in the loop tests. From -300,
    // an item worth 400 brings 200 and leaves -100, so selling goes on; a second one leaves 100
    // and ends it.
    const auto sell = [&](SaleTally& t, Money value) {
        const Money half = value * 0.5;
        cash += half;
        t.sold += 1;
        t.values += value;
        t.saleValues += half;
    };
    // Closes one kind: with nothing sold there is no news and no agenda item. The owner's running
    // total takes the proceeds, not the full values, while stage gathers both for the closing
    // item.
    const auto close = [&](const SaleTally& t, Money& total, int line3, int agenda) {
        if (t.sold == 0) return;
        total += t.saleValues;
        AnnounceKindSold(studio, t, line3, agenda);
        stage.values += t.values;
        stage.saleValues += t.saleValues;
    };
    SoundFile.clear();  // kind 154 reads it as a text; only the closing item sets one

    SaleTally aircraft;
    // Cash is tested in both loops, so the sale stops in the middle of a kind as soon as the debt
    // is covered, and the later kinds are then left alone.
    for (int k = 1; k <= kKinds && cash < Money(); ++k) {
        ErrLoop1 = k;
        while (p.AircraftOwned[k] > 0 && cash < Money()) {
            p.AircraftOwned[k] = ToInt16(p.AircraftOwned[k] - 1);
            sell(aircraft, p.AircraftValue[k]);
        }
    }
    close(aircraft, p.TotalAircraftSales, 1707, 1620);

    SaleTally ships;
    for (int k = 1; k <= kKinds && cash < Money(); ++k) {
        ErrLoop1 = k;
        while (p.YachtsOwned[k] > 0 && cash < Money()) {
            p.YachtsOwned[k] = ToInt16(p.YachtsOwned[k] - 1);
            sell(ships, p.YachtValue[k]);
        }
    }
    close(ships, p.TotalYachtSales, 1719, 1622);

    SaleTally art;
    for (int w = 1; w <= kArtWorks && cash < Money(); ++w) {
        ErrLoop1 = w;
        if (WealthTable.Owner[w] != studio) continue;
        WealthTable.Owner[w] = 0;
        sell(art, WealthTable.Price[w]);
    }
    close(art, p.TotalArtSales, 1709, 890);
    ErrLoop1 = 0;

    SaleTally house;
    if (cash < Money() && p.Home.HomeLocation > 0) {
        // Sold before RentTheHome, which sets the market value to 0; the other way round the house
        // would bring nothing.
        sell(house, p.Home.HomeMarketValue);
        RentTheHome(p.Home);
    }
    close(house, p.TotalHouseSales, 1710, 1619);
    if (house.sold > 0) {
        const std::string owner = AsStudio(studio, GetPlayerFullName);
        ClearNewsRec();
        CurNews.Studio = studio;
        CurNews.Headline = GetDictText(1711);
        CurNews.Line2 = GetDictText(1712);
        CurNews.Line3 = owner;
        CurNews.Line4 = GetDictText(1713);
        CurNews.NewsType = 81;
        CurNews.SubType = 0;
        CurNews.FinanceFlag = Flag::True;
        CurNews.Prominence = 4;
        WriteNewsRec();
    }

    // The closing item sums up the kinds sold, with UserChoice 0 in place of a count. It is not
    // posted when nothing of value was sold.
    if (stage.values > Money()) {
        WorkText = GetDictText(1720);
        SoundFile = GetDictText(1721);
        UserChoice = 0;
        ScratchCyA = stage.values;
        ScratchCyB = stage.saleValues;
        ScratchCyE = stage.values - stage.saleValues;
        SetAgendaItem(154);
    }
}

void ClearHandOverRegisters() {
    WorkText.clear();
    SoundFile.clear();
    UserChoice = 0;
    ScratchCyA = Money();
    ScratchCyB = Money();
    ScratchCyE = Money();
}

}  // namespace

int YearsOfGameLength(int code) {
    const int i = code - kFirstYearsCode;
    // Codes below 9 or above 15 fall outside the table and return 0, which CheckGameLengthWin
    // takes as no win by length.
    if (i < 0 || i >= static_cast<int>(kYearsByCode.size())) return 0;
    return kYearsByCode[static_cast<std::size_t>(i)];
}

void CheckGameLengthWin() {
    GameRec& g = CurGame;
    if (g.GameMonth[1] != kLengthTestMonth || g.GameOver == Flag::True) return;
    const int years = YearsOfGameLength(g.GameLength);
    // The years must match exactly, so with code 9 the win comes in the April when YearsPlayed is
    // 10, not in a later one.
    if (years == 0 || g.YearsPlayed != years) return;
    g.GameOver = Flag::True;
    SoundFile = DataPath + "\\MstFiles\\you_win.mp3";
    PlaySoundFile();
    DeclareGameOver();
}

void CheckPersonalCash() try {
    ErrorGuard guard("Check Personal Cash");
    // The studio is kept by number: leaving the game may end it, which moves CurPlayer.
    const int studio = CurPlayer;
    ErrPlayer = studio;
    PlayerRec& p = Players[studio];
    Money cash = p.PersonalCash;

    ErrCallLine = 2;
    // First check in debt: a person's studio is only told and returns here with its cash
    // untouched. A computer studio goes on, but stage 1 meets neither test below, so its cash is
    // stored back unchanged.
    if (cash < Money() && p.DebtStage == 0) {
        p.DebtStage = 1;
        if (CurGame.HumanFlags[studio] == Flag::True) {
            ScratchCyA = cash;
            SetAgendaItem(151);
            ScratchCyA = Money();
            return;
        }
    } else if (cash < Money()) {
        p.DebtStage = ToInt16(p.DebtStage + 1);
    } else {
        p.DebtStage = 0;
    }

    ErrCallLine = 3;
    // Sales happen at stage 2 only; stages 3 to 5 just count. A sale that lifts the cash to 0 or
    // more leaves the stage at 2 until the next check clears it.
    if (cash < Money() && p.DebtStage == kSaleStage) ForcedSales(studio, cash);

    ErrCallLine = 30;
    if (cash < Money() && p.DebtStage == kLeavingStage && CurGame.GameOver != Flag::True) {
        // The name is fetched while CurPlayer is still this studio, and the cash is stored before
        // StudioLeavesGame runs, so that the record already holds the current amount.
        const std::string owner = GetPlayerFullName();
        p.PersonalCash = cash;
        StudioLeavesGame(owner + " " + GetDictText(1716));
    }

    ErrCallLine = 38;
    p.PersonalCash = cash;
    ClearHandOverRegisters();
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
