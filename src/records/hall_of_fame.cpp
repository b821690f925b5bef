// Scoring a studio for the hall of fame and entering it among the ten places.
#include "records/hall_of_fame.h"

#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/award_files.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/money_text.h"
#include "core/fame_hall.h"
#include "core/game_records.h"
#include "core/history_files.h"
#include "core/literal_texts.h"
#include "core/record_file.h"
#include "core/registers.h"
#include "core/error_trace.h"
#include "core/helpers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "finance/art_gallery.h"
#include "finance/ledger.h"
#include "gfx/backgrounds.h"
#include "gfx/bevel_box.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "records/report_pages.h"
#include "setup/master_files.h"
#include "ui/panel_styles.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/text_fit.h"
#include "ui/wrapped_text.h"

namespace velmora {

std::int16_t FameHallStudio = 0;
std::uint8_t FameHallPick = 0;
Money FameHallDollars;

namespace {

constexpr const char* kFameHallFile = "\\MstFiles\\famehall.dat";
constexpr int kPlaces = 10;
constexpr int kAwardYears = 101;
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
    return !a.PlayerName.trimmed().empty() && a.GameId == b.GameId &&
           a.StudioName.trimmed() == b.StudioName.trimmed() &&
           a.PlayerName.trimmed() == b.PlayerName.trimmed();
}

}  // namespace

void ScoreHallOfFameCandidate() {
    const int s = FameHallStudio;
    const PlayerRec& p = Players[s];
    const StudioRec& st = Studios[s];
    const GameRec& g = CurGame;
    FameHallRec& e = FameHall[0];

    e.PlayerName = AsStudio(s, GetPlayerFullName);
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
    int counted = g.GameMonth[1] < kAwardsCountFromMonth ? years - 1 : years;
    if (counted > kAwardYears) counted = kAwardYears;  // a damaged game: the file holds 101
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

void EnterHallOfFame() {
    ReadFameHallFile();
    FameHallStudio = ToInt16(CurPlayer);
    UserChoice = 0;
    ScoreHallOfFameCandidate();
    const FameHallRec candidate = FameHall[0];
    // A game that ends again (a finished game loaded, the end chosen once more) keeps one place
    // for the studio: a total not above the one it holds changes nothing, a higher one takes
    // the old place out first.
    bool changed = false;
    for (int i = 1; i <= kPlaces; ++i) {
        if (!SameEntry(FameHall[i], candidate)) continue;
        if (!(candidate.FameTotal > FameHall[i].FameTotal)) return;
        for (int f = i; f < kPlaces; ++f) FameHall[f] = FameHall[f + 1];
        FameHall[kPlaces] = EmptyFameHallPlace();
        changed = true;
        break;
    }
    int taken = 0;
    for (int i = 1; i <= kPlaces && taken == 0; ++i)
        if (candidate.FameTotal > FameHall[i].FameTotal && FameHall[i].GameId != candidate.GameId)
            taken = i;
    if (taken != 0) {
        for (int f = kPlaces; f > taken; --f) FameHall[f] = FameHall[f - 1];
        FameHall[taken] = candidate;
        changed = true;
    }
    if (!changed) return;
    RecordFileScope file(kFameHallFile, kFameHallRecLen);
    for (int i = 1; i <= kPlaces; ++i) PutRecord(file.number(), i, FameHall[i]);
}

// ---- the screen ----

namespace {

constexpr long long kReportBuildOnly = 10103;  // ScratchCyE: build the items, draw nothing
constexpr int kBullet = 103;
constexpr int kLitBullet = 104;
constexpr int kPushButton = 23;
constexpr int kWordsItem = 88;
constexpr int kClearItem = 93;
constexpr int kHallPictureKind = 7;
constexpr int kRows = 31;
constexpr std::size_t kFieldChars = 50;  // the characters a caption holds

// How much further right the award category rows put the line between name and count, so
// "Best Screenplay Adaptation" fits at 1024 pixels; their counts are short.
int CategorySplitShift() {
    return static_cast<int>(RoundHalfEven(0.03 * ScrWidth));
}

bool EmptyPlace(const FameHallRec& e) {
    const std::string name = e.PlayerName.str();
    return name.empty() || name[0] == '\0' || TrimBlanks(name).empty();
}

// The hall's picture stretched over the main panel; a named picture that cannot be loaded is
// reported (image kind 7) and the panel goes without one.
void LoadHallPicture() {
    std::string name = CurGame.FameHallPicFile.str();
    name = TrimBlanks(name.substr(0, name.find('\0')));
    PictureBox* mb0 = Panel(0);
    if (!mb0) return;
    std::string file = name;
    std::string path = DataPath + "\\PicOther\\";
    FileExistsInFolder(file, path);
    const bool loaded = !name.empty() && !path.empty() && mb0->LoadPicture(path);
    if (!loaded) {
        if (!name.empty()) {
            std::string shown = DataPath + "\\PicOther\\" + name;
            ShowMissingImageMsg(shown, kHallPictureKind);
        }
        mb0->ClearPicture();
    }
    mb0->SetAutoRedraw(true);
    if (loaded) StretchPictureToPanel(path, 0);
}

void FillPlaces(Colour head) {
    ScreenItem& title = ReportRow(1, GetDictText(1601));
    title.Sprite1Type = kBullet;
    title.ActionNo = 0;
    EmptyReportRow(2);
    for (int k = 1; k <= kPlaces; ++k) {
        const FameHallRec& place = FameHall[k];
        ScreenItem& name = ScreenItems[3 * k];
        name.ActionNo = static_cast<std::int16_t>(k);
        if (EmptyPlace(place)) {
            name.Caption1 = GetDictText(1603);
            name.Sprite1Type = -1;
        } else {
            name.Caption1 = CutTextToLength(
                std::to_string(k) + DotMark + " " + place.PlayerName.trimmed(), kFieldChars);
            name.Caption1Align = 2;
            name.Caption1Colour = head;
            name.Sprite1Type = kBullet;
            ScreenItem& total = ScreenItems[3 * k + 1];
            total.Caption1 = FormatMoney(place.FameTotal);
            total.Heading = -1;
        }
        EmptyReportRow(3 * k + 2);
    }
    ScreenItems[FameHallPick == 0 ? 1 : 3 * FameHallPick].Sprite1Type = kLitBullet;
}

void FillEntry(const FameHallRec& e, Colour head, Colour gain, Colour loss) {
    for (int k : {32, 36, 39, 42, 47, 52, 53, 63, 66, 70, 74, 78, 83, 86, 87, 90, 91, 92})
        EmptyReportRow(k);
    HeadingRow(33, e.PlayerName.trimmed());
    HeadingRow(34, e.StudioName.trimmed());
    HeadingRow(35, LongDateText(Now()));
    const auto count = [](int n) { return std::to_string(n); };
    ReportRow(37, GetDictText(1604), TalentStandingText(e.GameDifficulty));
    ReportRow(38, "Game Ends At", CodeText727(e.GameLengthCode));
    ReportRow(40, GetDictText(1605), FormatMoney(e.StartingCash));
    ReportRow(41, GetDictText(1606), FormatMoney(e.StudioFinalCash));
    HeadingRow(43, "Best Box Office");
    ScreenItems[43].Caption1Colour = head;
    ReportRow(44, "Domestic", FormatMoney(e.BestDomestic));
    ReportRow(45, "Foreign", FormatMoney(e.BestForeign));
    ReportRow(46, "Worldwide", FormatMoney(e.BestWorldwide));
    ReportRow(48, GetDictText(1608), e.FilmsReleased == 0 ? "0" : GroupThousands(e.FilmsReleased));
    ReportRow(49, GetDictText(641), FormatMoney(e.TotalRevenue));
    ReportRow(50, GetDictText(1112), FormatMoney(e.TotalExpenses));
    ReportRow(51, GetDictText(1609), FormatMoney(e.StudioNet)).ValueColour =
        e.StudioNet < Money() ? loss : gain;
    ReportRow(54, GetDictText(1610), "Nominations (Statues)");
    const int categoryTexts[] = {1612, 1613, 1614, 1615, 1616, 1617, 45, 1618};
    for (int k = 1; k <= kAwardCategories; ++k)
        ReportRow(54 + k, GetDictText(categoryTexts[k - 1]),
                  count(e.Nominations[k]) + " " + DictMark441 + count(e.Statues[k]) + DictMark442)
            .SplitOffset = CategorySplitShift();
    HeadingRow(64, GetDictText(1619));
    ReportRow(65, GetDictText(1264), FormatMoney(e.HouseValue));
    const struct {
        int heading, text, n;
        Money value;
    } kinds[] = {{67, 1620, e.AircraftCount, e.AircraftValue},
                 {71, 1622, e.ShipCount, e.ShipValue},
                 {75, 890, e.ArtCount, e.ArtValue}};
    for (const auto& kind : kinds) {
        HeadingRow(kind.heading, GetDictText(kind.text));
        ReportRow(kind.heading + 1, GetDictText(1621), count(kind.n));
        ReportRow(kind.heading + 2, GetDictText(1264), FormatMoney(kind.value));
    }
    HeadingRow(79, "Personal Net Worth");
    ReportRow(80, "Personal Cash", FormatMoney(e.PersonalCash));
    ReportRow(81, "Total Asset Value", FormatMoney(e.TotalAssetValue));
    ReportRow(82, "Personal Net Worth", FormatMoney(e.PersonalNetWorth));
    for (ScreenItem* it : {&ReportRow(84, "Studio Final Cash", FormatMoney(e.StudioFinalCash)),
                           &ReportRow(85, "Personal Net Worth", FormatMoney(e.PersonalNetWorth))}) {
        it->Caption1Colour = gain;
        it->ValueColour = gain;
    }
    ReportRow(kWordsItem, "").Sprite1Type = kPushButton;
    HeadingRow(89, "");
    ReportRow(kClearItem, "Clear Hall Of Fame").Sprite1Type = kPushButton;
}

void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const int m = ColumnMargin;
    L.ColumnCount = 3;
    int left = 10;
    for (int c = 1; c <= 3; ++c) {
        const int right = EdgeAfter(left, c == 1 ? 0.2639 : 0.342);
        const int capRight = EdgeAfter(left + m, c == 1 ? 0.21975 : 0.1465);
        SetReportColumn(c, left, right, 0, kRows, left + m, capRight);
        L.ValueLeft[c] = static_cast<std::int16_t>(capRight + m);
        L.ValueRight[c] =
            static_cast<std::int16_t>(c == 1 ? capRight + m : EdgeAfter(capRight + m, 0.1465));
        left = right + (c == 1 ? 20 : 10);
    }
    const PictureBox* mb0 = Panel(0);
    L.LineX1[1] = static_cast<std::int16_t>(L.ColRight[1] + 5);
    L.LineX2[1] = L.LineX1[1];
    L.LineY1[1] = LineHeight;
    L.LineY2[1] = static_cast<std::int16_t>((mb0 ? mb0->Height() : ScrHeight) - 10);

    // No row of the screen has a help mark, so the captions take the help strip too: a long
    // place name fits column 1 at 1024 pixels, and column 2's captions start just right of
    // the rule. Its awards heading's value runs on into the empty strip before column 3's
    // captions.
    L.Cap1Left[1] = L.ColLeft[1];
    L.Cap1Left[2] = static_cast<std::int16_t>(L.LineX1[1] + 4);
    ScreenItems[54].ValueExtra = static_cast<std::int16_t>(L.Cap1Left[3] - L.ValueRight[2]);
    // The total's button stands inside the total's frame, left of the amount: at its column's
    // button place it stood on "HALL OF FAME TOTAL" and the amount.
    ScreenItems[kWordsItem].SplitOffset =
        static_cast<std::int16_t>(L.ColLeft[3] + 4 - L.Sprite1X[3]);
}

// The title and the shown total inside a double frame at the foot of column 3.
void DrawTotal(const std::string& total) {
    PictureBox* box = Panel(ActivePanel);
    if (!box) return;
    const ScreenLayoutRec& L = ScreenLayout;
    const int t = static_cast<int>(RoundHalfEven(24.0 * LineHeight - LineHeight / 2.0));
    const int left = L.ColLeft[3];
    box->SetAutoRedraw(true);
    DrawWrappedText(left, t + 5, ScrWidth, t + 65, 1, AmtFontName,
                    2, 1, UpperCaseText("Hall Of Fame Total"));
    DrawWrappedText(left, t + 2 * LineHeight, ScrWidth - 12, t + 2 * LineHeight + 60, 1,
                    AmtFontName, 4, 4, total);
    ApplyPlayerStyleToPanel();
    for (int out : {0, 5}) {
        BevelBox.Left = static_cast<std::int16_t>(left - out);
        BevelBox.Top = static_cast<std::int16_t>(t - out);
        BevelBox.Right = static_cast<std::int16_t>(ScrWidth - 12 + out);
        BevelBox.Bottom = static_cast<std::int16_t>(t + 2 * LineHeight + 45 + out);
        BevelBox.Style = 3;
        BevelBox.Target = 1;
        DrawBevelBox();
    }
    box->SetAutoRedraw(false);
}

// Builds items 1-93 for the shown entry and, when `draw`, draws them with the total.
void BuildHallOfFame(bool draw) {
    ResetScreenItems();
    const Colour text = ViewerColour(1, NormalColor);
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItems[k].Caption1Colour = text;
        ScreenItems[k].ValueColour = text;
    }
    if (UserChoice >= 1 && UserChoice <= 10) {
        FameHallStudio = ToInt16(UserChoice);
        UserChoice = 0;
        ScoreHallOfFameCandidate();
    }
    UserChoice = 0;
    if (CurGame.GameOver.get() == -1 && FameHallStudio == 0) FameHallStudio = 1;
    if (FameHallPick > kPlaces) FameHallPick = 0;
    const Colour head = ViewerColour(1, HighlightColor);
    FillPlaces(head);
    const FameHallRec& shown = FameHall[FameHallPick];
    FillEntry(shown, head, ViewerColour(1, GainColor), ViewerColour(1, WarningColor));
    LayOut();

    std::string total = "Too Much Grand Total!";
    if (shown.FameTotal != Money(-1)) {
        total = FormatMoney(shown.FameTotal);
        FameHallDollars = Money(shown.FameTotal.raw() / 10000);  // whole dollars, cut
    }
    if (!draw) return;
    if (PictureBox* mb0 = Panel(0)) mb0->SetAutoRedraw(true);
    // A place's owner and the entry's owner and studio keep their starts: the page's font steps
    // down before a name gives up letters at its end. The rows' splits start where the layout
    // above set them for the award counts and the total's button.
    const std::vector<PageColumn> columns = {
        {1, 1, kRows}, {2, kRows + 1, 2 * kRows}, {3, 2 * kRows + 1, 3 * kRows}};
    DrawScreenItemsFitting(RowTexts(columns), columns);
    DrawTotal(total);
}

}  // namespace

void OpenHallOfFame() {
    const bool scoreOnly = ScratchCyC == Money(kFameScoreOnly);
    if (!scoreOnly) LoadHallPicture();
    ReadFameHallFile();
    FameHallStudio = ToInt16(CurPlayer);
    FameHallPick = 0;
    UserChoice = 0;
    ScoreHallOfFameCandidate();
    if (!scoreOnly) BuildHallOfFame(true);
}

void DrawHallOfFame() {
    BuildHallOfFame(ScratchCyE != Money(kReportBuildOnly));
}

void HallOfFameClick() {
    const int item = CurItem;
    if (item >= 1 && item <= 30) {
        const int pick = ScreenItems[item].ActionNo;
        FameHallPick = static_cast<std::uint8_t>(pick >= 0 && pick <= kPlaces ? pick : 0);
    } else if (item == kWordsItem) {
        Money dollars = FameHallDollars;
        MsgBox(AmountInWords(dollars) + " Dollars!", MbExclamation, AppTitle);
    } else if (item == kClearItem) {
        const std::string ask =
            GetDictText(1598) + " " + GetDictText(1599) + "\r\n\r\n" + GetDictText(1600);
        if (MsgBox(ask, MbExclamation | MbYesNo | MbDefaultButton2, AppTitle) == AnsYes)
            CreateEmptyFameHallFile();
    }
    DrawHallOfFame();
}

void FillHallOfFameReportItems() {
    ReadFameHallFile();
    FameHallStudio = ToInt16(CurPlayer);
    UserChoice = 0;
    ScoreHallOfFameCandidate();
    // The report copies the running game's entry, whatever place the screen showed last.
    const std::uint8_t shown = FameHallPick;
    FameHallPick = 0;
    BuildHallOfFame(false);
    FameHallPick = shown;
}

void ResetHallOfFameState() {
    FameHallStudio = 0;
    FameHallPick = 0;
    FameHallDollars = Money();
}

}  // namespace velmora
