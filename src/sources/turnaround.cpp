// The turnaround screen, putting a project into turnaround and abandoning a project.
#include "sources/turnaround.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "agenda/agenda.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "events/news_project_writers.h"
#include "finance/ledger.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/menu_bar.h"
#include "gfx/sprites.h"
#include "projects/film_end.h"
#include "projects/project_costs.h"
#include "projects/project_defaults.h"
#include "projects/project_list.h"
#include "sources/offer_meetings.h"
#include "sources/source_copy.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

constexpr int kAmountButtons = 22;
constexpr int kPriceSource = 23;
constexpr int kPriceItem = 2;
constexpr int kTurnaroundItem = 4;
constexpr int kAbandonQuestion = 328;
constexpr int kAbandonedHelp = 329;
constexpr int kTurnaroundAgendaKind = 68;
constexpr int kProjectSheetEntry = 3;
constexpr int kSourcesEntry = 5;
constexpr int kPoolSize = kTurnaroundLastRecord - kTurnaroundFirstRecord + 1;
const Money kLeastPrice(100000);
const Money kMostPrice(100000000);
const Money kPriceStep(100000);
const Money kNoPriceOffer(1100000);
// The lines of what goes back with the project, below the pay-or-play owed.
constexpr int kGivenBackFirstItem = 9;
constexpr const char* kGivenBackHeading = "Given Back";
constexpr const char* kPartnersLine = "Partners' Money";
constexpr const char* kTerritoriesLine = "Territory Sales";

bool IsSet(const Flag& f) {
    return f == Flag::True;
}

void Empty(int k) {
    ScreenItems[k].Caption1 = "";
    ScreenItems[k].Inactive = -1;
}

// Three columns across the panel; the screen's items stand in the first.
void LayOutThreeColumns() {
    ScreenLayout.ColumnCount = 3;
    const int right = ScrWidth - 10;
    LayOutOfferColumn(1, 5, 505, 16, 30);
    LayOutOfferColumn(2, 515, 515 + (right - 515) / 2, 16, 30);
    LayOutOfferColumn(3, 525 + (right - 515) / 2, right, 16, 30);
    // The price's amount buttons are wider than the room a single button leaves before the
    // value: the values start where the buttons' room ends, so the price stands clear of them.
    for (int c = 1; c <= 3; ++c) ScreenLayout.ValueLeft[c] = ScreenLayout.Sprite1End[c];
}

// The pool record that takes the project: the first of the turnaround block without a seller,
// else the one sold earliest. It is read into CurSource.
int ChoosePoolRecord() {
    int earliest = 0;
    int earliestYear = 0;
    int earliestMonth = 0;
    for (int n = kTurnaroundFirstRecord; n <= kTurnaroundLastRecord; ++n) {
        ReadGameSourceRec(n);
        if (CurSource.MarketState == 0) return n;
        const int year = CurSource.MarketValue;
        const int month = CurSource.MarketByte;
        if (earliest == 0 || year < earliestYear ||
            (year == earliestYear && month < earliestMonth)) {
            earliest = n;
            earliestYear = year;
            earliestMonth = month;
        }
    }
    // The sale fields are written over the record being replaced, not over the last one read.
    ReadGameSourceRec(earliest);
    return earliest;
}

// The office and the project list after a project has left the studio.
void ShowProjectsLeft() {
    if (Players[CurPlayer].SlotsInUse != 0) {
        DrawOfficePicture();
        ClearSubMenu();
        RefreshProjectList();
        return;
    }
    HideProjectList();
    ClearSubMenu();
    DrawOfficePicture();
    MenuItems(kProjectSheetEntry).Enabled = 0;
    BlitMenuBar();
    CurScreen = -1;
}

void RefreshMainPanel() {
    if (PictureBox* mb0 = Panel(0)) mb0->Refresh();
}

}  // namespace

Money TurnaroundBuyPrice(const SourceRec& source, int buyer) {
    return source.MarketState == buyer ? Money() : source.MarketAmount;
}

Money TurnaroundPayOrPlay(bool& anyHeld) {
    const ProjectRec& p = CurProject;
    Money total;
    anyHeld = false;
    for (int r = 1; r <= 12; ++r) {
        if (p.RoleTalentId[r] <= 0 || !IsSet(p.RolePayOrPlay[r])) continue;
        anyHeld = true;
        total += ContractOwed(p, r);
    }
    return total;
}

void OpenTurnaroundScreen() {
    if (IsSet(CurProject.PreProductionStarted)) {
        // The question names what abandoning pays off and gives back; only its first answer
        // abandons the project.
        const FilmEndSums owed = FilmEndSumsOf(CurProject);
        ScratchCyA = owed.talent;
        ScratchCyB = owed.GivenBack();
        UserChoice = -1;
        Hooks.ShowAsstHelp(kAbandonQuestion);
        const bool abandon = UserChoice == 0;
        ScratchCyA = Money();
        ScratchCyB = Money();
        if (abandon) AbandonProject();
        return;
    }
    ResetScreenItems();
    const Colour item = OfferColour(3);
    for (ScreenItem& it : ScreenItems) {
        it.Inactive = 0;
        it.IsShown = -1;
        it.Caption1Colour = item;
        it.ValueColour = item;
    }
    LayOutThreeColumns();
    DrawTurnaroundScreen();
}

void DrawTurnaroundScreen() {
    ProjectRec& p = CurProject;
    bool anyHeld = false;
    const Money owed = TurnaroundPayOrPlay(anyHeld);
    if (p.TurnaroundPrice == Money())
        p.TurnaroundPrice = p.DealAmount > Money() ? p.DealAmount : p.CostToDate;

    OfferHeading(1, GetDictText(951));
    ScreenItems[1].HasHelp = -1;
    ScreenItems[1].HelpNo = 375;

    ScreenItem& price = ScreenItems[kPriceItem];
    price.Caption1 = GetDictText(684);
    price.Sprite1Type = kAmountButtons;
    price.IsAmount = -1;
    price.AmountPrefix = DictMark461.substr(0, 1);
    price.MinAmount = kLeastPrice;
    price.MaxAmount = kMostPrice;
    price.AmountStep = kPriceStep;
    price.AmountSource = kPriceSource;
    price.ValueText = FormatMoney(p.TurnaroundPrice);

    Empty(3);
    OfferButton(kTurnaroundItem, GetDictText(952));
    Empty(5);
    if (anyHeld) {
        OfferHeading(6, GetDictText(953));
        ScreenItem& total = ScreenItems[7];
        total.Caption1 = GetDictText(954);
        total.ValueText = FormatMoney(owed);
        total.Caption1Colour = OfferColour(2);
        total.ValueColour = OfferColour(2);
    } else {
        Empty(6);
        Empty(7);
    }
    // What goes back with the project: its partners' prices and its territories' sales.
    const FilmEndSums back = FilmEndSumsOf(p);
    const bool givesBack = back.GivenBack() > Money();
    for (int k = 8; k <= kScreenItemCount; ++k) ScreenItems[k].IsShown = 0;
    if (givesBack) {
        Empty(kGivenBackFirstItem - 1);
        ScreenItems[kGivenBackFirstItem - 1].IsShown = -1;
        OfferHeading(kGivenBackFirstItem, kGivenBackHeading);
        const std::pair<const char*, Money> lines[] = {{kPartnersLine, back.partners},
                                                       {kTerritoriesLine, back.territories}};
        int k = kGivenBackFirstItem;
        for (const auto& [caption, amount] : lines) {
            ScreenItem& line = ScreenItems[++k];
            line.Caption1 = caption;
            line.ValueText = FormatMoney(amount);
            line.Caption1Colour = OfferColour(2);
            line.ValueColour = OfferColour(2);
        }
        for (k = kGivenBackFirstItem; k <= kGivenBackFirstItem + 2; ++k)
            ScreenItems[k].IsShown = -1;
    }
    DrawScreenItems();
}

void TurnaroundScreenClick() {
    if (CurItem == kPriceItem) {
        CurProject.TurnaroundPrice = EditAmount;
        DrawTurnaroundScreen();
    } else if (CurItem == kTurnaroundItem) {
        PutProjectInTurnaround();
        ResetScreenItems();
    }
}

void PutProjectInTurnaround() {
    ProjectRec& p = CurProject;
    if (p.ProjectIdx == 0) {
        RefreshMainPanel();
        return;
    }
    GameRec& g = CurGame;
    const int slot = p.ProjectIdx;

    // The agenda item names what the turnaround pays off and gives back.
    const FilmEndSums owed = FilmEndSumsOf(p);
    ScratchCyA = owed.talent;
    ScratchCyB = owed.GivenBack();
    SetAgendaItem(kTurnaroundAgendaKind);
    ScratchCyA = Money();
    ScratchCyB = Money();
    UserChoice = 0;
    WorkText.clear();
    if (p.TurnaroundPrice == Money()) p.TurnaroundPrice = kNoPriceOffer;
    g.PurchaseCounter = static_cast<std::int16_t>(std::min(kPoolSize, g.PurchaseCounter + 1));

    CurSlot = slot;
    const int record = ChoosePoolRecord();
    MakeTurnaroundSource();
    CurSource.SourceIdx = static_cast<std::int16_t>(record);
    WriteNewsTurnaroundBought();

    // The project leaves: its talent paid off (ledger 15) and let go, its partners and its
    // territories' buyers given their money back, its slot free of everything it held. What it
    // cost goes with its source, the talent paid off now among it, so that the studio takes it
    // back with its costs.
    const FilmEndSums sums = EndFilmBeforeRelease(FilmEndRoad::Turnaround);
    TurnaroundCosts costs = TurnaroundCostsOf(CurSource);
    costs.talentPaid += sums.talent;
    KeepTurnaroundCosts(CurSource, costs);
    WriteGameSourceRec(record);
    ScratchCyA = Money();
    ScratchCyB = Money();
    WorkText.clear();
    g.MonthProjectCount = static_cast<std::int16_t>(std::max(0, g.MonthProjectCount - 1));
    Money none;
    PostLedgerEntry(Ledger::PutInTurnaround, none);

    if (!IsSet(g.HumanFlags[CurPlayer])) return;
    const int count = Players[CurPlayer].SlotsInUse;
    MenuItems(kProjectSheetEntry).Enabled = count != 0 ? -1 : 0;
    MenuItems(kSourcesEntry).Enabled = count < kProjectSlots ? -1 : 0;
    ShowProjectsLeft();
}

void MakeTurnaroundSource() {
    ProjectRec& p = CurProject;
    if (p.ProjectIdx == 0) {
        RefreshMainPanel();
        return;
    }
    SourceRec& s = CurSource;
    s.MarketState = static_cast<std::uint8_t>(CurPlayer);
    s.MarketAmount = p.TurnaroundPrice;
    s.Available = true;
    s.MarketByte = static_cast<std::uint8_t>(CurGame.GameMonth[1]);
    s.MarketValue = CurGame.GameYear;
    s.HasNudity = p.HasNudity;
    s.Rating = p.ScriptRating;
    s.Price = p.SourceCost;
    s.SourceIdx = p.SourceIdx;
    s.SourceRef = p.SourceRef;
    s.BuzzFactor = p.BuzzFactor;
    s.Author = p.SourceAuthor;
    KeepTurnaroundCosts(s, TurnaroundCosts{p.WritingCost, p.HireTableTotal});
    CopyProjectStoryToSource();
}

TurnaroundCosts TurnaroundCostsOf(const SourceRec& s) {
    if (s.MarketState == 0) return {};
    return {s.ConverterFields.Amount1, s.ConverterFields.Amount2};
}

void KeepTurnaroundCosts(SourceRec& s, const TurnaroundCosts& costs) {
    s.ConverterFields = SourceConverterFields();
    s.ConverterFields.Amount1 = costs.writing;
    s.ConverterFields.Amount2 = costs.talentPaid;
}

void AbandonProject() {
    ProjectRec& p = CurProject;
    const int slot = p.ProjectIdx;
    if (slot < 1 || slot > kProjectSlots) {
        RefreshMainPanel();
        return;
    }
    // The project leaves as in turnaround, and the assistant names what was paid off and given
    // back, and the talent released.
    ScratchCyA = Money();
    ScratchCyB = Money();
    WorkText.clear();
    const FilmEndSums sums = EndFilmBeforeRelease(FilmEndRoad::Abandoned);
    ScratchCyA = sums.talent;
    ScratchCyB = sums.GivenBack();
    Hooks.ShowAsstHelp(kAbandonedHelp);
    ScratchCyA = Money();
    ScratchCyB = Money();
    WorkText.clear();
    ShowProjectsLeft();
}

void InstallTurnaroundHooks() {
    Hooks.OpenTurnaroundScreen = OpenTurnaroundScreen;
    Hooks.TurnaroundScreenClick = TurnaroundScreenClick;
    SetAmountSource(kPriceSource, [] { return CurProject.TurnaroundPrice; });
}

}  // namespace velmora
