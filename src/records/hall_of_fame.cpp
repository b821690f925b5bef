// Scoring a studio for the hall of fame and entering it among the ten places.
#include "records/hall_of_fame.h"

#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/money_text.h"
#include "core/fame_hall.h"
#include "core/game_records.h"
#include "core/history_files.h"
#include "core/literal_texts.h"
#include "core/record_file.h"
#include "core/registers.h"
#include "finance/art_gallery.h"
#include "finance/ledger.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "ui/screen_items.h"

namespace velmora {

std::int16_t FameHallStudio = 0;

namespace {

constexpr const char* kFameHallFile = "\\MstFiles\\famehall.dat";
constexpr int kPlaces = 10;
constexpr int kAwardCategories = 8;
constexpr int kKinds = 5;
constexpr int kAwardsCountFromMonth = 4;  // before April the year's awards are not given yet

// Entry 0's possessions and totals; a sum too large to hold leaves the total at -1.
void ScoreWealth(FameHallRec& e, int s) {
    const PlayerRec& p = Players[s];
    int art = 0;
    Money artValue;
    for (int w = 1; w <= kArtWorks; ++w) {
        if (WealthTable.Owner[w] != s) continue;
        ++art;
        artValue += WealthTable.Price[w];
    }
    e.ArtCount = ToInt16(art);
    e.ArtValue = art > 0 ? artValue : Money();
    int aircraft = 0, ships = 0;
    Money aircraftValue, shipValue;
    for (int k = 1; k <= kKinds; ++k) {
        aircraft += p.AircraftOwned[k];
        aircraftValue += p.AircraftValue[k];
        ships += p.YachtsOwned[k];
        shipValue += p.YachtValue[k];
    }
    e.AircraftCount = ToInt16(aircraft);
    e.AircraftValue = aircraft > 0 ? aircraftValue : Money();
    e.ShipCount = ToInt16(ships);
    e.ShipValue = ships > 0 ? shipValue : Money();
    e.TotalAssetValue = ((e.ArtValue + e.AircraftValue) + e.HouseValue) + e.ShipValue;
    e.PersonalNetWorth = e.PersonalCash + e.TotalAssetValue;
    e.FameTotal = e.StudioFinalCash + e.PersonalNetWorth;
}

// A place (not empty) that holds the same studio of the same game.
bool SameEntry(const FameHallRec& a, const FameHallRec& b) {
    return !a.PlayerName.trimmed().empty() && a.GameId == b.GameId && a.StudioName.trimmed() == b.StudioName.trimmed() &&
           a.PlayerName.trimmed() == b.PlayerName.trimmed();
}

}  // namespace

void ScoreHallOfFameCandidate() {
    const int s = FameHallStudio;
    const PlayerRec& p = Players[s];
    const StudioRec& st = Studios[s];
    const GameRec& g = CurGame;
    FameHallRec& e = FameHall[0];

    const int keep = CurPlayer;
    CurPlayer = s;
    e.PlayerName = GetPlayerFullName();
    CurPlayer = keep;
    e.StudioName = p.StudioName.trimmed();
    e.GameDifficulty = ToByte(g.Difficulty);
    e.GameLengthCode = g.GameLength;
    e.GoalWinFlag = g.GoalWinOn.get();
    e.GameId = g.GameId;
    e.StudioFinalCash = p.StudioCash;
    e.StartingCash = p.StartingStudioCash;
    e.PersonalCash = p.PersonalCash;
    e.StartingPersonalCash = p.StartingPersonalCash;
    e.BestDomestic = p.PremiereAmounts[1];
    e.BestForeign = p.PremiereAmounts[2];
    e.BestWorldwide = p.PremiereAmounts[3];
    e.TotalRevenue = p.RevenueLedger[RevenueAccount::Total].Total;
    e.StandingPoints = p.StandingsValue;
    e.HouseValue = p.Home.HomeMarketValue;
    e.FilmsReleased = st.ProjectCounts[ProjectCount::Released].Total;
    e.TotalExpenses = st.ExpenseLedger[ExpenseAccount::Total].Total;
    e.StudioNet = st.NetResult.Total;

    const int years = g.YearsPlayed;
    const int counted = g.GameMonth[1] < kAwardsCountFromMonth ? years - 1 : years;
    for (int k = 1; k <= kAwardCategories; ++k) {
        int nominations = 0, statues = 0;
        for (int y = 1; y <= counted; ++y) {
            nominations += st.Nominations(y, k);
            statues += st.AwardsWon(y, k);
        }
        e.Nominations[k] = ToInt16(nominations);
        e.Statues[k] = ToInt16(statues);
    }

    e.RevenuePerFilm = Money();
    if (e.FilmsReleased > 0) {
        try {
            e.RevenuePerFilm = e.TotalRevenue / static_cast<double>(e.FilmsReleased);
        } catch (const RuntimeError&) {
            e.RevenuePerFilm = Money();
        }
    }
    try {
        ScoreWealth(e, s);
    } catch (const RuntimeError&) {
        e.FameTotal = Money(-1);
    }
}

void OpenHallOfFame() {
    if (ScratchCyC != Money(kFameScoreOnly)) return;
    ReadFameHallFile();
    FameHallStudio = ToInt16(CurPlayer);
    ScoreHallOfFameCandidate();
}

void EnterHallOfFame() {
    ReadFameHallFile();
    FameHallStudio = ToInt16(CurPlayer);
    UserChoice = 0;
    ScoreHallOfFameCandidate();
    const FameHallRec candidate = FameHall[0];
    // A game that ends again (a finished game loaded, the end chosen once more) enters no
    // studio twice.
    for (int i = 1; i <= kPlaces; ++i)
        if (SameEntry(FameHall[i], candidate)) return;
    int taken = 0;
    for (int i = 1; i <= kPlaces && taken == 0; ++i)
        if (candidate.FameTotal > FameHall[i].FameTotal && FameHall[i].GameId != candidate.GameId)
            taken = i;
    if (taken == 0) return;
    for (int f = kPlaces; f > taken; --f) FameHall[f] = FameHall[f - 1];
    FameHall[taken] = candidate;
    RecordFileScope file(kFameHallFile, kFameHallRecLen);
    for (int i = 1; i <= kPlaces; ++i) PutRecord(file.number(), i, FameHall[i]);
}

void FillHallOfFameReportItems() {
    ReadFameHallFile();
    FameHallStudio = ToInt16(CurPlayer);
    ScoreHallOfFameCandidate();
    const FameHallRec& e = FameHall[0];
    const auto set = [](int k, const std::string& caption, const std::string& value = {}) {
        ScreenItems[k].Caption1 = caption;
        ScreenItems[k].ValueText = value;
    };
    const auto count = [](int n) { return std::to_string(n); };
    set(33, e.PlayerName.trimmed());
    set(34, e.StudioName.trimmed());
    set(35, LongDateText(Now()));
    set(37, GetDictText(1604), TalentStandingText(e.GameDifficulty));
    set(38, "Game Ends At", CodeText727(e.GameLengthCode));
    set(40, GetDictText(1605), FormatMoney(e.StartingCash));
    set(41, GetDictText(1606), FormatMoney(e.StudioFinalCash));
    set(43, "Best Box Office");
    set(44, "Domestic", FormatMoney(e.BestDomestic));
    set(45, "Foreign", FormatMoney(e.BestForeign));
    set(46, "Worldwide", FormatMoney(e.BestWorldwide));
    set(48, GetDictText(1608), GroupThousands(e.FilmsReleased));
    set(49, GetDictText(641), FormatMoney(e.TotalRevenue));
    set(50, GetDictText(1112), FormatMoney(e.TotalExpenses));
    set(51, GetDictText(1609), FormatMoney(e.StudioNet));
    set(54, GetDictText(1610), "Nominations (Statues)");
    const int categoryTexts[] = {1612, 1613, 1614, 1615, 1616, 1617, 45, 1618};
    for (int k = 1; k <= kAwardCategories; ++k)
        set(54 + k, GetDictText(categoryTexts[k - 1]),
            count(e.Nominations[k]) + " " + DictMark441 + count(e.Statues[k]) + DictMark442);
    set(64, GetDictText(1619));
    set(65, GetDictText(1264), FormatMoney(e.HouseValue));
    const struct {
        int heading, text, n;
        Money value;
    } kinds[] = {{67, 1620, e.AircraftCount, e.AircraftValue},
                 {71, 1622, e.ShipCount, e.ShipValue},
                 {75, 890, e.ArtCount, e.ArtValue}};
    for (const auto& kind : kinds) {
        set(kind.heading, GetDictText(kind.text));
        set(kind.heading + 1, GetDictText(1621), count(kind.n));
        set(kind.heading + 2, GetDictText(1264), FormatMoney(kind.value));
    }
    set(79, "Personal Net Worth");
    set(80, "Personal Cash", FormatMoney(e.PersonalCash));
    set(81, "Total Asset Value", FormatMoney(e.TotalAssetValue));
    set(82, "Personal Net Worth", FormatMoney(e.PersonalNetWorth));
    set(84, "Studio Final Cash", FormatMoney(e.StudioFinalCash));
    set(85, "Personal Net Worth", FormatMoney(e.PersonalNetWorth));
}

void ResetHallOfFameState() {
    FameHallStudio = 0;
}

}  // namespace velmora
