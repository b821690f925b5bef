// The casting screen: opening it on a role and building its items.
#include "casting/casting_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "casting/candidate_list.h"
#include "casting/casting_filters.h"
#include "casting/casting_items.h"
#include "casting/contract_panel.h"
#include "casting/discover.h"
#include "casting/role_panel.h"
#include "casting/talent_picture.h"
#include "casting/talent_sheet.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "projects/production_sheet.h"
#include "projects/project_costs.h"
#include "projects/project_status.h"
#include "schedules/work_schedule.h"
#include "turn/talent_ranking.h"
#include "ui/popup_panel.h"
#include "ui/project_list_state.h"
#include "ui/screen_drawing.h"
#include "ui/screen_modes.h"
#include "ui/text_fit.h"

namespace velmora {

// Opens the casting screen on a role and builds its numbered items in the shared ScreenItems
// array. OpenCastingScreen settles CurRole and CurTalentId, puts the player's list settings in
// range, ranks and fills the talent list, then hands over to DrawCastingScreen. The draw wipes the
// items and builds the sheet, the filters and the role panel, after which a chain of passes takes
// buttons away or replaces captions by project state and screen. A later pass overrides an earlier
// one, so their order decides what the player can press.
std::int16_t InCasting = 0;
std::int16_t RoleToOpen = 0;

namespace {

constexpr int kProjectSheet = 3;
constexpr int kFilmVault = 17;
constexpr int kPitchMeeting = 121;
constexpr int kPackageOffer = 123;
constexpr int kBidScreen = -700;
constexpr int kTalentPoolRole = 100;
// ActionCode holds this value while ReadinessLine asks CheckProductionReadiness, whose answer
// comes back in EventFlag.
constexpr int kCastTestCode = 4848;
constexpr int kReadinessItem = 28;
// Loses its button once production has started; it is emptied without a greenlight, and also in
// pre-production when the role has a talent.
constexpr int kFireItem = 62;
// The filter column's items and the role panel's first column: 32-62 and 63-79.
constexpr int kFirstFilterItem = 32;
constexpr int kLastRoleItem = 79;

bool OfferScreen() {
    return CurScreen == kPitchMeeting || CurScreen == kPackageOffer || CurScreen == kBidScreen;
}

// Some role 1-12 belongs to the project and has no talent attached.
bool HasOpenRole() {
    const ProjectRec& p = CurProject;
    for (int r = 1; r <= kRoles; ++r)
        if (p.RoleActive[r] == -1 && p.RoleTalentId[r] == 0) return true;
    return false;
}

// Gives each item the player's text colour and no buttons, so the builders set just what differs.
// It has to run before them, since it wipes what they write.
void ResetItems() {
    ResetScreenItems();
    const Colour text = TextColour();
    for (int n = 1; n <= kScreenItemCount; ++n) {
        ScreenItem& it = CastItem(n);
        it.Caption1Colour = it.Caption2Colour = it.Caption3Colour = it.Caption4Colour = text;
        it.ValueColour = text;
        it.Sprite1Type = -1;
        it.Sprite2Type = -1;
    }
}

void Lit(ScreenItem& it, bool on) {
    if (on) {
        it.Sprite1Type = kLitButton;
        it.ValueText = DictMark441 + std::to_string(SortCount) + DictMark442;
    } else {
        it.Sprite1Type = kPushButton23;
        it.ValueText = "";
    }
}

// Items 32-62 while the role is open: the list flags, the kind's filter rows and the symbols.
void ListFilters() {
    // The flags in places 16 to 18 come from ListC for directors and producers too; Available Now
    // below is the setting that switches to the kind's own array.
    const auto& s = Players[CurPlayer].TalentLists[1].ListC;
    const bool cast = CurRole >= 1 && CurRole <= kCastRoles;
    const ProjectRec& p = CurProject;

    ScreenItem& auditioned = CastItem(32);
    auditioned.Caption1 = "Auditioned Only";
    // Flag 16 outranks flag 17: with both at 1, New Talent Only is lit and this item is not.
    Lit(auditioned, s[17] == 1 && s[16] == 0);
    if (p.Status == ProjectStatus::CastingIncomplete && p.AutoCastDone == -1) {
        auditioned.HasHelp = -1;
        auditioned.HelpNo = 415;
    }
    ScreenItem& fresh = CastItem(33);
    fresh.Caption1 = "New Talent Only";
    Lit(fresh, s[16] == 1);
    ScreenItem& search = CastItem(34);
    search.Caption1 = "Search The List";
    Lit(search, s[16] == 0 && s[17] == 0 && s[18] == 0);

    ScreenItem& order = CastItem(35);
    order.Caption1 = "Display By";
    order.ValueText = Players[CurPlayer].ListPositions[3] != 0 ? "Name" : "Salary";
    Cycler(order);

    // A role of no gender names no kind to design: the caption stays, the button goes.
    ScreenItem& discover = CastItem(36);
    discover.Caption1 = cast ? "Discover New Talent" : "";
    discover.Sprite1Type = CanDiscoverForRole(CurRole) ? kPushButton23 : -1;
    discover.HasHelp = -1;
    discover.HelpNo = 365;

    ScreenItem& interest = CastItem(37);
    interest.Caption1 = "Expressed Interest Only";
    Lit(interest, s[18] == 1);
    interest.HasHelp = -1;
    interest.HelpNo = 366;

    ScreenItem& reset = CastItem(38);
    reset.Caption1 = cast ? "Reset" : "Reset To 1*";
    reset.Sprite1Type = kPushButton23;
    reset.HasHelp = -1;
    reset.HelpNo = 364;

    ScreenItem& now = CastItem(39);
    now.Caption1 = "Available Now";
    const auto& lists = Players[CurPlayer].TalentLists[1];
    const int available = cast            ? int(lists.ListC[1])
                          : CurRole == 11 ? int(lists.ListA[1])
                                          : int(lists.ListB[1]);
    std::string yesNo;
    YesNoVarText(static_cast<long long>(available), yesNo);
    now.ValueText = yesNo;
    Cycler(now);
    now.ActionNo = 1;

    // The filter builders append from item + 1: their 14 rows fill items 40 to 53, which leaves 54
    // as a gap before the symbols heading at 55. A builder that added a row would run into the
    // fixed numbers below.
    std::int16_t item = 39;
    if (cast)
        AddCastFilterRows(item);
    else if (CurRole == 11)
        AddDirectorFilterRows(item);
    else
        AddProducerFilterRows(item);

    NotClickable(CastItem(54));
    ScreenItem& symbols = CastItem(55);
    symbols.Caption1 = "Talent List Symbols";
    symbols.Caption1Extra = -40;
    symbols.Caption1Colour = HeadingColour();
    symbols.HasHelp = -1;
    symbols.HelpNo = 219;
    for (int n = 56; n <= 62; ++n) NotClickable(CastItem(n));
}

// The filter column's left edge.
int FilterColumnLeft() {
    // At 1,024 pixels a third is 341, so 350 applies; at 1,280 it is 426. The talent list box
    // takes its left edge from here as well and moves with the column.
    return std::max(ScrWidth / 3, 350);
}

void LayOutFilterColumn() {
    const int w = FilterColumnLeft();
    const PictureBox* box = Panel(ActivePanel);
    const int bottom = (box ? box->Height() : ScrHeight) - 2;
    // With w = 350 the column runs from 350 to 690. The button ends at 350 + 175 + 30 = 555,
    // whatever ColumnMargin is, because the margin taken off the caption width is the button's own
    // width; the value then has 555 to 675.
    LayOutCastingColumn(5, 31, w, 0, w + w - 10, bottom, w / 2 - ColumnMargin + 30, 120);
    // The filters' right-aligned captions share the column's left end with their help marks:
    // their room starts right of the marks ("Expressed Interest Only" ran under its mark in
    // the bold font at 1,024 pixels).
    ScreenLayout.Cap1Left[5] = static_cast<std::int16_t>(ScreenLayout.HelpRight[5] + 2);
}

void SeparatorLine(int slot, int x1, int y1, int x2, int y2) {
    ScreenLayoutRec& L = ScreenLayout;
    L.LineX1[slot] = static_cast<std::int16_t>(x1);
    L.LineY1[slot] = static_cast<std::int16_t>(y1);
    L.LineX2[slot] = static_cast<std::int16_t>(x2);
    L.LineY2[slot] = static_cast<std::int16_t>(y2);
}

// Reads the edges already stored for columns 2, 3 and 5, so it has to follow the steps that lay
// them out.
void SeparatorLines() {
    const ScreenLayoutRec& L = ScreenLayout;
    const int y7 = L.ColBottom[2] + 6;
    SeparatorLine(7, L.ColLeft[2] + 5, y7, ScrWidth - 20, y7);
    const int y2 = L.ColBottom[3] + 9;
    SeparatorLine(2, L.ColLeft[3] + 65, y2, L.ColRight[3], y2);
    const int top = Px(LineHeight / 2.0);
    const int bottom = LineHeight * 23 - 8;
    SeparatorLine(3, L.ColLeft[5] - 6, top, L.ColLeft[5] - 6, bottom);
    SeparatorLine(4, L.ColRight[5] - 1, top, L.ColRight[5] - 1, bottom);
}

void Empty(ScreenItem& it) {
    it.Caption1 = "";
    it.ValueText = "";
    it.Sprite1Type = -1;
    it.HasHelp = 0;
}

// Moves items 76 and 77 to the level display. NotClickable spares the picture of an item in that
// column, so running this before ScreenRules keeps both levels visible on the offer screens.
void ReadOnlyLevels() {
    CastItem(76).Sprite1Size = kLevelColumn;
    CastItem(77).Sprite1Size = kLevelColumn;
}

void Dim(ScreenItem& it) {
    it.Caption1Colour = DimColour();
    it.ValueColour = DimColour();
}

void ScreenRules() {
    if (CurScreen == kProjectSheet) {
        WriteProjectRec(CurProject.ProjectIdx);
        CurProjectCopy = CurProject;
    } else if (CurScreen == kFilmVault) {
        ReadOnlyLevels();
    } else if (OfferScreen()) {
        const ProjectRec& p = CurProject;
        for (int n = 8; n <= kScreenItemCount; ++n) {
            if (n >= 9 && n <= 31) continue;
            int role = 0;
            // Items 64 and 65 stand for roles 11 and 12, items 66-75 for roles 1-10; item 70 is
            // role 5. A role with a talent attached keeps its button, an empty one loses it.
            if (n == 64) role = 11;
            if (n == 65) role = 12;
            if (n >= 66 && n <= 75) role = n - 65;
            if (role > 0 && p.RoleTalentId[role] > 0) continue;
            NotClickable(CastItem(n));
        }
    }
}

// Items 28-30 as the project's readiness for pre-production tells them.
void ReadinessLine() {
    ActionCode = kCastTestCode;
    CheckProductionReadiness();
    // Cleared at once: OpenCastingScreen takes a positive ActionCode for a role number and would
    // open on role 4848.
    ActionCode = 0;
    const bool cast = EventFlag == -1;
    const ProjectRec& p = CurProject;
    ScreenItem& line = CastItem(kReadinessItem);
    const bool waiting = p.SequelScriptsFlag == -1;
    const bool preProduction = p.PreProductionStarted == -1;
    // The first match wins, and with no match items 28-30 keep what earlier steps wrote. For
    // example, outside the sequel status a finished cast with no greenlight, no wait for scripts
    // and no pre-production changes nothing here.
    if (p.Status != ProjectStatus::AllSequelsMustBeCast && cast && !preProduction && !waiting &&
        p.Greenlight == -1) {
        line.Caption1 = GetDictText(1038);
        line.ValueText = GetDictText(1039);
        line.Caption1Colour = line.ValueColour = TextColour();
        line.Sprite1Type = kPushButton23;
        line.Heading = 0;
        line.HasHelp = -1;
        line.HelpNo = 281;
    } else if (p.Status == ProjectStatus::AllSequelsMustBeCast && p.ShootingTwoSequels == -1) {
        line.Caption1 = "All Sequels Must Be Cast";
        line.ValueText = "";
        line.Caption1Colour = AmountColour();
        line.Heading = -1;
        line.Sprite1Type = -1;
    } else if (p.WritingToBeDone != 0 && !cast && p.Greenlight == 0) {
        // This notice stands on item 30, so the interest and audition lines above it are cleared.
        for (const int n : {28, 29}) {
            CastItem(n).Caption1 = "";
            CastItem(n).ValueText = "";
            CastItem(n).Sprite1Type = -1;
        }
        ScreenItem& writing = CastItem(30);
        writing.Caption1 = "Writing Incomplete";
        writing.ValueText = "";
        writing.Caption1Colour = NoteColour();
        writing.Heading = -1;
        writing.Sprite1Type = -1;
    } else if (cast && !preProduction && waiting) {
        line.Caption1 = "Waiting For All Screenplays";
        line.ValueText = "";
        line.Caption1Colour = AmountColour();
        line.Heading = -1;
        line.Sprite1Type = -1;
        line.HasHelp = -1;
        line.HelpNo = 405;
    } else if (cast && preProduction) {
        line.Caption1 = GetDictText(1039);
        line.ValueText = p.Scheduled == 1 ? std::string("Start Delay") : GetDictText(1040);
        line.Caption1Colour = line.ValueColour = HeadingColour();
        line.Heading = 0;
        line.Sprite1Type = -1;
    }
}

}  // namespace

void OpenCastingScreen() {
    ResetScreenItems();
    ProjectRec& p = CurProject;
    // Role 1 stays when no cast role is free. The search tests RoleHiredId, while HasOpenRole
    // tests RoleTalentId, and it leaves out director and producer.
    CurRole = 1;
    for (int r = 1; r <= kCastRoles; ++r)
        if (p.RoleActive[r] == -1 && p.RoleHiredId[r] == 0) {
            CurRole = r;
            break;
        }
    // A positive ActionCode names the role and is used up here, so the next opening chooses for
    // itself.
    if (ActionCode > 0) {
        CurRole = ActionCode;
        ActionCode = 0;
    }
    if (CurRole >= 1 && CurRole <= kRoles && p.RoleTalentId[CurRole] > 0) {
        InCasting = -1;
        CurTalentId = p.RoleTalentId[CurRole];
    } else {
        CurTalentId = 0;
        InCasting = 0;
    }
    SetUpTalentListBox();

    PlayerRec& player = Players[CurPlayer];
    ResetPlayerCounters(CurPlayer);
    auto& cast = player.TalentLists[1].ListC;
    // Brings the nine acting minimums into 1-5 before the list is ranked and filled: a stored 0
    // becomes 1, a 7 becomes 5.
    for (int k = 2; k <= 10; ++k) cast[k] = std::clamp<int>(cast[k], 1, 5);
    ScreenLayout.BlockFontSize = 0;
    InNegotiation[1] = 0;
    ProjectPanelUp = 0;

    CurTalentId = CurScreen == kFilmVault ? int(p.RoleTalentId[1]) : 1;
    cast[11] = static_cast<int>(player.ContractAgePlus);
    cast[12] = static_cast<int>(player.ContractAgeMinus);
    RankTheTalent();
    EnsureWorkBankLoaded();
    if (p.AutoCastDone == -1) cast[17] = 1;
    if (RoleToOpen > 0) {
        CurRole = RoleToOpen;
        if (RoleToOpen <= kRoles) {
            CurTalentId = p.RoleTalentId[RoleToOpen];
            if (CurTalentId > 0) ReadTalentRec();
        }
    }
    FillSortedTalentList();
    if (CurScreen == kPitchMeeting || CurScreen == kPackageOffer) CurTalentId = p.RoleTalentId[1];
    // With nobody left to cast, the talent of role 1 is taken unless RoleToOpen named a role,
    // which is why RoleToOpen is cleared after this test.
    if (!HasOpenRole() && RoleToOpen == 0) CurTalentId = p.RoleTalentId[1];
    RoleToOpen = 0;
    if (CurScreen == kPitchMeeting || CurScreen == kPackageOffer) CurRole = 1;
    // A role opened with its talent attached shows that talent on the sheet beside its
    // contract (else the sheet showed whoever the list read last, or nobody).
    if (CurRole >= 1 && CurRole <= kRoles && p.RoleTalentId[CurRole] > 0)
        CurTalentId = p.RoleTalentId[CurRole];
    DrawCastingScreen();
}

void DrawCastingScreen() {
    if (CurRole == kTalentPoolRole) return;
    ProjectRec& p = CurProject;
    PopUpState.PopPlace = 1;
    ProjectPanelUp = 0;
    // The sheet shows the role's own talent beside its contract, and nobody while the list
    // has no row picked: automatic casting, the start of pre-production and an empty list
    // leave whoever they read last, which showed a stranger or one talent's name and age over
    // another's terms.
    if (CurRole >= 1 && CurRole <= kRoles && p.RoleTalentId[CurRole] > 0)
        CurTalentId = p.RoleTalentId[CurRole];
    else if (TalList.ListIndex == -1)
        CurTalentId = 0;
    if (CurTalentId > 0) {
        ReadTalentRec();
        ProjectPanelUp = -1;
    } else {
        // An empty record keeps the previous talent's figures off the sheet.
        CurTalent = TalentRec();
    }
    WaitActive = 0;

    bool open = HasOpenRole();
    // A fully cast project gets its status worked out again and saved before the project list is
    // refreshed. AllSequelsMustBeCast is left alone.
    if (CurScreen == kProjectSheet && p.Status != ProjectStatus::AllSequelsMustBeCast && !open) {
        ComputeProjectStatus();
        WriteProjectRec(p.ProjectIdx);
        Run(Hooks.RefreshProjectList);
    }
    // Concerns the role panel alone, which gets this flag: after automatic casting a role without
    // its mark is drawn as if nothing were open.
    if (p.AutoCastDone == -1 && p.RoleAutoCastMark[CurRole] == 0 && open) open = false;

    ResetItems();
    if (!ShownFiguresSettled()) CalcProjectCastCosts();
    EnsureWorkBankLoaded();
    // The talent list stands under the filter column; the sheet's captions keep clear of it.
    TalList.Left = FilterColumnLeft() - 50;
    TalList.Top = ScrHeight - TalList.Height;
    std::int16_t item = 0;
    DrawTalentSheet(item);

    ListFilters();
    LayOutFilterColumn();
    DrawRolePanel(open);
    SeparatorLines();
    ScreenLayout.ColumnCount = 7;

    if (CurTalentId == 0)
        for (int n = 1; n <= 30; ++n) NotClickable(CastItem(n));
    if (CurRole == 11 || CurRole == 12) {
        NotClickable(CastItem(32));
        NotClickable(CastItem(36));
    }
    // Cleared before the contract panel is drawn, so the tests of InCasting further down see what
    // that step left and not the value of an earlier draw.
    InCasting = 0;

    if (p.RoleTalentId[CurRole] > 0) {
        DrawContractPanel();
        ScreenItem& action = CastItem(30);
        action.Sprite1Type = -1;
        action.HasHelp = 0;
        if (p.Greenlight == -1 && p.PreProductionStarted == -1) Empty(CastItem(kFireItem));
    } else {
        TalList.Visible = true;
        TalList.Enabled = true;
        if (Hooks.SubMenu) Hooks.SubMenu->SetVisible(true);
    }
    // No row picked and no contract up: the sheet loses its buttons, and ProjectPanelUp goes back
    // to 0 even if a talent was read above.
    if (TalList.ListIndex == -1 && InCasting == 0) {
        for (int n = 1; n <= 31; ++n) NotClickable(CastItem(n));
        ProjectPanelUp = 0;
    }
    if (p.ProductionStarted == -1) {
        CastItem(kFireItem).Sprite1Type = -1;
        ReadOnlyLevels();
    }
    if (p.Greenlight == 0) {
        Empty(CastItem(kFireItem));
        ReadOnlyLevels();
    }
    ScreenRules();
    if (CurScreen == kBidScreen)
        for (int n = 32; n <= 55; ++n) NotClickable(CastItem(n));
    // Runs after the passes that strip items 1-31; earlier, the pre-production button it may put
    // on item 28 would be removed again.
    ReadinessLine();
    // A role that automatic casting left unmarked shows filters 33-41 greyed and without buttons;
    // item 32, Auditioned Only, is not touched.
    if (p.RoleAutoCastMark[CurRole] == 0 && InCasting == 0 && p.AutoCastDone == -1)
        for (int n = 33; n <= 41; ++n) {
            ScreenItem& it = CastItem(n);
            it.Sprite1Type = -1;
            it.Sprite2Type = -1;
            it.Sprite1Size = kLevelColumn;
            Dim(it);
        }
    if ((p.RoleAutoCast[CurRole] == 0 && p.AutoCastDone == -1) || p.ShootingTwoSequels == -1) {
        CastItem(63).Sprite1Type = -1;
        Dim(CastItem(63));
    }
    if (CurScreen == kFilmVault) CastItem(8).Sprite1Type = -1;
    for (int n = 1; n <= kScreenItemCount; ++n) CastItem(n).HitLeft = CastItem(n).HitRight = 0;

    // The hired names of the director, the producer and the cast roles stand between their
    // buttons and their points: a long name ("Maximilian Ashgrove") is wider than that room.
    // The filters' and the roles' captions ("3) Featured", "Expressed Interest Only") are
    // wider than theirs in the bold font at 1,024 pixels, and a studio's name of 50 letters
    // under the sheet's "Production Deal" wider than its place even where it starts further
    // left.
    const PageColumn attributes = TalentSheetAttributeColumn();
    std::vector<ItemTextPlace> texts = LeftAlignedValues({attributes});
    // Items 64-75 go in twice, once for each caption. Headings are left out below, so they are not
    // fitted to the caption's width.
    for (int n = 64; n <= 75; ++n) texts.push_back({n, ItemPlace::Caption2});
    for (int n = kFirstFilterItem; n <= kLastRoleItem; ++n)
        if (ScreenItems[n].Heading != -1) texts.push_back({n, ItemPlace::Caption1});
    DrawScreenItemsFitting(texts, {attributes});
    LoadTalentPicture();
    // Hides the list again where the branch for an open role has just shown it; the headers belong
    // over a visible list and so come last.
    if (OfferScreen()) TalList.Visible = false;
    if (TalList.Visible) Hooks.DrawTalentListHeaders();
}

void InstallCastingScreenHooks() {
    Hooks.OpenCastingScreen = OpenCastingScreen;
    Hooks.InCasting = [] { return InCasting == -1; };
    // The handler already in the slot is copied into the lambda before the slot is overwritten, so
    // steps other than the casting draw still reach it; with none there, they are dropped.
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::DrawCastingScreen)
            DrawCastingScreen();
        else if (previous)
            previous(step, a, b, amount);
    };
}

void ResetCastingScreenState() {
    InCasting = 0;
    RoleToOpen = 0;
}

}  // namespace velmora
