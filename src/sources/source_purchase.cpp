// Buying a story source and starting a project from it.
#include "sources/source_purchase.h"

#include <algorithm>
#include <string>

#include "assistant/help_text.h"
#include "base/money.h"
#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/talent_tables.h"
#include "events/news_project_writers.h"
#include "finance/ledger.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/menu_bar.h"
#include "gfx/sprites.h"
#include "gfx/window_labels.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "projects/project_list.h"
#include "projects/project_status.h"
#include "setup/game_list.h"
#include "sources/own_idea_sheet.h"
#include "sources/source_list.h"
#include "sources/turnaround.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

constexpr int kTemplateRecord = 1;  // the own-idea database's new-idea record
constexpr int kDealScreen = 115;
constexpr int kPitchScreen = 121;
constexpr int kPackageScreen = 123;
constexpr int kOneForOneMode = 3;
constexpr int kProjectSheetEntry = 3;
constexpr int kSourcesEntry = 5;
constexpr int kFullSlotsHelp = 39;
constexpr int kSourcesScreen = 5;
// The list could not be brought up to date after a purchase: its counts, or its row. The first
// pair says the price was paid, the second serves a project that cost nothing.
constexpr int kCountsFailedHelp = 361;
constexpr int kListFailedHelp = 362;
constexpr int kCountsFailedFreeHelp = 528;
constexpr int kListFailedFreeHelp = 529;
constexpr int kNoSlotText = 1972;

bool HumanStudio() {
    return CurPlayer >= 1 && CurPlayer <= 10 && CurGame.HumanFlags[CurPlayer] == -1;
}

bool OfferScreen() {
    return CurScreen == kDealScreen || CurScreen == kPitchScreen || CurScreen == kPackageScreen;
}

void RefreshMenuBar() {
    if (Hooks.MenuBar) Hooks.MenuBar->Refresh();
}

// Removes the first row of the source list whose item data is `id`.
void RemoveListRow(long long id) {
    for (std::size_t row = 0; row < SrcList.ItemData.size(); ++row) {
        if (SrcList.ItemData[row] != id) continue;
        SrcList.ItemData.erase(SrcList.ItemData.begin() + static_cast<long>(row));
        if (row < SrcList.Items.size())
            SrcList.Items.erase(SrcList.Items.begin() + static_cast<long>(row));
        return;
    }
}

// A market source leaves the market: its offer entry and its Available flag are cleared and
// the record written back. Market kinds only (list modes 1-13).
void TakeMarketSourceOffMarket() {
    if (ModeCode < 1 || ModeCode >= kTurnaroundMode) return;
    AgentSystem.PoolSlotTaken(CurSource.Kind, CurSource.KindDbIndex) = Flag::False;
    CurSource.Available = Flag::False;
    WriteGameSourceRec(CurSourceId);
}

// A failure while the list and the market are brought up to date: the source still leaves the
// market, so it cannot be bought a second time, then the help text is shown.
void ReportListFailure(int help) {
    try {
        TakeMarketSourceOffMarket();
    } catch (...) {
        // The message below is shown whether or not the record could be written.
    }
    MsgBox(GetHelpText(help), MbCritical, AppTitle);
}

// The amount the buyer pays, posted to the ledger (a turnaround seller is paid first).
Money ChargePrice() {
    Money amount;
    if (ModeCode == kOwnIdeaKind) {
        CurProject.CostToDate = Money();
        return amount;
    }
    const int seller = CurSource.MarketState;
    if (seller > 0) {
        amount = TurnaroundBuyPrice(CurSource, CurPlayer);
        if (seller != CurPlayer) {
            const KeepCurPlayer asSeller(seller);
            Money paid = amount;
            PostLedgerEntry(Ledger::TurnaroundSale, paid);
        }
    } else {
        amount = CurScreen == kDealScreen ? Money() : CurSource.Price;
    }
    if (amount > Money(0)) {
        Money charged = amount;
        PostLedgerEntry(Ledger::SourcePurchase, charged);
    }
    return amount;
}

void WriteNews(Money paid) {
    switch (CurScreen) {
        case kDealScreen:
            WriteNewsProductionDealWith(CurSource.Price);
            break;
        case kPitchScreen:
            WriteNewsPitchDeal(CurSource.Price);
            break;
        case kPackageScreen:
            WriteNewsPackageDeal(CurSource.Price);
            break;
        default:
            WriteNewsBuysTurnaroundProject(paid);
            break;
    }
}

// The own-idea template is chosen: it makes a new idea and stays on the list.
bool OwnIdeaTemplateChosen() {
    return ModeCode == kOwnIdeaKind && CurSourceId == kTemplateRecord;
}

// The sources screen after a purchase: the menu's project sheet, the counts, the list row and
// the market. A source of every list - a market kind, turnaround, an own idea - leaves the
// list here, its counts and the genre label falling with it; the own-idea template stays, and
// so do the counts. Returns false when a step failed (its message has been shown).
bool UpdateSourcesScreen(bool filledLastSlot, Money paid) {
    const bool charged = paid > Money(0);
    if (MenuItems(kProjectSheetEntry).Enabled == 0) {
        MenuItems(kProjectSheetEntry).Enabled = -1;
        DrawScreenMenuBar();
        RefreshMenuBar();
    }

    const bool rowLeaves = !OwnIdeaTemplateChosen();
    int genreCount = 0;
    try {
        if (rowLeaves) {
            --SourceListCount;
            SourceGenreTally[0] = ToInt16(SourceGenreTally[0] - 1);
            SourceGenreTally[CurProject.Genre] = ToInt16(SourceGenreTally[CurProject.Genre] - 1);
        }
        // The genre label counts what the list shows: the chosen genre's sources under a filter,
        // every source of the kind (element 0) without one.
        genreCount = SourceGenreTally[SourceGenreFilter];
    } catch (...) {
        ReportListFailure(charged ? kCountsFailedHelp : kCountsFailedFreeHelp);
        return false;
    }

    try {
        if (rowLeaves && (ModeCode < 30 || ModeCode == kOwnIdeaKind)) {
            SheetSourceNo = CurSource.SourceIdx;
            if (SrcList.ListIndex >= 0)
                CurSourceId = ToInt16(ListItemData(SrcList, SrcList.ListIndex));
            SetLabelCaption(SrcGenreLabel, GenreCountText(SourceGenreFilter, genreCount));
            RemoveListRow(CurSourceId);
            TakeMarketSourceOffMarket();
        }
    } catch (...) {
        ReportListFailure(charged ? kListFailedHelp : kListFailedFreeHelp);
        return false;
    }

    if (filledLastSlot) {
        ClearSubMenu();
        HideSourceList();
        DrawOfficePicture();
        MenuItems(kSourcesEntry).Enabled = 0;
        BlitMenuBar();
        RefreshMenuBar();
        Hooks.ShowAsstHelp(kFullSlotsHelp);
    }
    return true;
}

// The sources screen shows a source on its sheet: the price label carries its price line and
// the list's highlighted row is the source the sheet was loaded from.
bool SheetShowsSource() {
    if (CurScreen != kSourcesScreen || ActivePanel != 0) return false;
    if (!SrcAmtLabel.Visible || TrimBlanks(SrcAmtLabel.Caption).empty()) return false;
    const bool knownMode = (ModeCode >= 1 && ModeCode <= kSourceKinds) ||
                           ModeCode == kTurnaroundMode || ModeCode == kOwnIdeaKind;
    if (!knownMode || !SrcList.Visible || SheetSourceNo < 1 || CurSourceId != SheetSourceNo)
        return false;
    const int row = SrcList.ListIndex;
    return row >= 0 && row < static_cast<int>(SrcList.Items.size()) &&
           row < static_cast<int>(SrcList.ItemData.size()) &&
           ListItemData(SrcList, row) == SheetSourceNo;
}

// The source's stored record still offers what the sheet shows: the same source, on offer, at
// the price the label shows.
bool ShownSourceStillOffered() {
    const SourceRec shown = CurSource;
    try {
        if (ModeCode == kOwnIdeaKind)
            ReadPlayerSourceRec(SheetSourceNo);
        else
            ReadGameSourceRec(SheetSourceNo);
    } catch (...) {
        CurSource = shown;
        return false;
    }
    const SourceRec stored = CurSource;
    CurSource = shown;
    // An own idea costs nothing, and its sheet changes the idea the player goes on with (its
    // title, a database chosen, a save refused and cancelled): it need only still be there.
    if (ModeCode == kOwnIdeaKind) return stored.Available == -1;
    if (!(stored.Title == shown.Title) || !(stored.Price == shown.Price) ||
        stored.MarketState != shown.MarketState || !(stored.MarketAmount == shown.MarketAmount))
        return false;
    if (ModeCode == kTurnaroundMode) return stored.MarketState > 0;
    if (stored.Kind != ModeCode || stored.KindDbIndex < 1 || stored.KindDbIndex > 250) return false;
    return AgentSystem.PoolSlotTaken(stored.Kind, stored.KindDbIndex) == -1;
}

}  // namespace

void BuyShownSource() {
    if (SheetShowsSource() && ShownSourceStillOffered()) StartProjectFromSource();
}

namespace {

// The first free project slot (1-30) of CurPlayer; 0 when every slot is taken.
int FirstFreeProjectSlot() {
    for (int s = 1; s <= kProjectSlots; ++s)
        if (Players[CurPlayer].SlotFlags[s] == -1) return s;
    return 0;
}

}  // namespace

void FindFreeProjectSlot(int& slot) {
    const int s = FirstFreeProjectSlot();
    if (s == 0) return;
    Players[CurPlayer].SlotFlags[s] = Flag::False;
    slot = s;
}

void CompleteSourcePurchase() {
    if (CurProject.ProjectIdx == 0) {
        MsgBox(GetDictText(kNoSlotText), MbCritical, AppTitle);
        return;
    }
    PlayerRec& studio = Players[CurPlayer];
    const bool filledLastSlot = studio.SlotsInUse == kProjectSlots - 1;
    studio.SlotsInUse = ToInt16(studio.SlotsInUse + 1);
    Money none;
    PostLedgerEntry(Ledger::PutInDevelopment, none);

    const Money paid = ChargePrice();
    CurProject.SlotsInUse = studio.SlotsInUse;

    if (CurProject.SourceKind == 1) {
        CurProject.Status = 30;
        CurProject.ScriptDone = Flag::True;
        ComputeProjectStatus();
    } else {
        CurProject.Status = 1;
        CurProject.ScriptDone = Flag::False;
    }

    const bool human = HumanStudio();
    if (human) WriteNews(paid);

    CurProject.ScriptRating = ModeCode == kOwnIdeaKind ? 0 : int(CurSource.Rating);
    int slot = CurProject.ProjectIdx;
    WriteProjectRec(slot);

    if (human && !OfferScreen()) UpdateSourcesScreen(filledLastSlot, paid);
}

void CountPlayersNewProject() {
    CurGame.MonthProjectCount = ToInt16(CurGame.MonthProjectCount + 1);
    if (CurGame.MonthProjectCount < 31 && CurGame.StudioAIMode == kOneForOneMode) {
        for (int s = 1; s <= 10; ++s)
            Players[s].SourceBuysLeft = ToByte(Players[s].SourceBuysLeft + 1);
    }
}

void UncountPlayersNewProject() {
    if (CurGame.MonthProjectCount <= 0) return;
    if (CurGame.MonthProjectCount < 31 && CurGame.StudioAIMode == kOneForOneMode) {
        for (int s = 1; s <= 10; ++s)
            Players[s].SourceBuysLeft = ToByte(std::max(0, Players[s].SourceBuysLeft - 1));
    }
    CurGame.MonthProjectCount = ToInt16(CurGame.MonthProjectCount - 1);
}

namespace {

// Places CurProject into `slot` of CurPlayer: the record written under the studio, the slot's
// auditions cleared and a new project id given.
void PlaceInSlot(int slot) {
    CurProject.OwnerStudio = ToInt16(CurPlayer);
    CurProject.ProjectIdx = ToInt16(slot);
    WriteProjectRec(slot);
    ClearSlotAuditionEntries(CurPlayer, slot);
    CurProject.ProjectId = Money();
    RegisterGameOrProjectId(2);
    WriteProjectRec(slot);
}

// A project bought out of turnaround (CurSource) starts its cost record: the studio that put it
// there takes it back with what it had cost (its source, writing and talent paid off), another
// studio's source costs what it pays.
void TakeOverTurnaroundCosts() {
    ProjectRec& p = CurProject;
    const SourceRec& s = CurSource;
    if (s.MarketState == CurPlayer) {
        const TurnaroundCosts costs = TurnaroundCostsOf(s);
        p.SourceCost = s.Price;
        p.WritingCost = costs.writing;
        p.HireTableTotal = costs.talentPaid;
        p.CostToDate = p.SourceCost + p.WritingCost + p.HireTableTotal;
    } else {
        p.SourceCost = TurnaroundBuyPrice(s, CurPlayer);
    }
}

}  // namespace

bool TakeFreeProjectSlot() {
    int slot = 0;
    FindFreeProjectSlot(slot);
    if (slot == 0) return false;
    PlaceInSlot(slot);
    return true;
}

void StartProjectFromSource() {
    // The own-idea template's sheet takes no slot while it is up: the idea becomes a project,
    // in a slot taken then, only when the sheet is finished. Whatever leaves the sheet
    // otherwise (its Close, another screen, the end of the turn, a save) leaves every slot as
    // it was.
    if (ModeCode == kOwnIdeaKind && OwnIdeaTemplateChosen()) {
        if (FirstFreeProjectSlot() == 0) return;
        CurProject.OwnerStudio = ToInt16(CurPlayer);
        CurProject.ProjectIdx = 0;
        CurProject.ProjectId = Money();
    } else {
        int slot = 0;
        if (ScratchCyC == Money(kSlotHandOverMark)) {
            slot = static_cast<int>(RoundHalfEven(ScratchCyB.toDouble()));
        } else {
            FindFreeProjectSlot(slot);
            if (slot == 0) return;
        }
        PlaceInSlot(slot);
    }

    const bool human = HumanStudio();
    // The own-idea template becomes a project only when its sheet is finished, and counts
    // then; closing the sheet leaves the month's counts as they were.
    if (human && !OwnIdeaTemplateChosen()) CountPlayersNewProject();

    if (ModeCode == kOwnIdeaKind) {
        // The template is known by its record number: in some sort orders, or under an idea
        // whose title sorts before it, it is not the first row of the list.
        if (OwnIdeaTemplateChosen()) {
            OpenOwnIdeaSheet();
        } else {
            CurSource.Available = Flag::False;
            WritePlayerSourceRec(CurSourceId);
            ScreenLayout.ClicksBlocked = -1;
            CompleteSourcePurchase();
            SrcList.ListIndex = -1;
        }
    } else if (ModeCode == kTurnaroundMode) {
        TakeOverTurnaroundCosts();
        CompleteSourcePurchase();
        SrcList.ListIndex = -1;
        ReadGameSourceRec(CurSourceId);
        CurSource.MarketState = 0;
        CurSource.MarketByte = 0;
        CurSource.MarketValue = 0;
        CurSource.MarketAmount = Money();
        WriteGameSourceRec(CurSourceId);
        CurGame.PurchaseCounter =
            ToInt16(std::clamp(CurGame.PurchaseCounter - 1, 0, kTurnaroundLastRecord -
                                                                   kTurnaroundFirstRecord + 1));
    } else if (CurScreen == kPackageScreen) {
        CompleteSourcePurchase();
    } else {
        ScreenLayout.ClicksBlocked = -1;
        CompleteSourcePurchase();
        if (human && CurScreen != kDealScreen) SrcList.ListIndex = -1;
    }

    if (CurScreen == kPackageScreen) return;
    if (ModeCode == kOwnIdeaKind) {
        SrcAmtLabel.Visible = false;
    } else if (human) {
        SrcAmtLabel.Visible = false;
        if (PictureBox* mb0 = Panel(0)) mb0->Cls();
    }

    if (human && Players[CurPlayer].SlotsInUse == kProjectSlots) {
        Hooks.ShowAsstHelp(kFullSlotsHelp);
        DrawMenuBar();
        ResetMainScreenSelection();
        CurScreen = -1;
        HideScreenLists();
    }
}

}  // namespace velmora
