// The five tables of choices: story fields (source or project), project fields of the
// production and marketing screens, the test-screen page, talent and negotiation terms, and
// the game options, lists and reports.
#include "ui/popup_choice.h"
#include "ui/menu_router.h"

#include <string>

#include "base/text_utils.h"
#include "core/code_table.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/window_labels.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "ui/main_menu_flags.h"
#include "ui/popup_panel.h"
#include "ui/popup_texts.h"
#include "ui/project_list_state.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

// Carries out the entry picked in a pop-up box. ApplyPopUpChoice first brings back what the box
// had put aside, then ApplyKind uses PopUpKind to find the field, register or option that receives
// PopUpValue. Owner steps then redraw the screen from the changed data, so a value must be stored
// before its step runs. The same kind can have different targets depending on CurScreen, and
// registers such as ItemAction, UserChoice, SelectedRole and OptPlayer say which row, version or
// player is meant. These must still hold what the opener of the box put there.
constexpr int kScheduleScreen = 117;
constexpr int kTestScreenPage = 118;
constexpr int kDeptHeadScreen = 8;

// Decides for the story kinds whether CurSource or CurProject is changed; these two screens edit
// the source, any other the project.
bool OnSourceEditor() {
    return CurScreen == 104 || CurScreen == 107;
}
// Shortens the calls below: a step that needs no index, value or amount gets zeros.
void Run(OwnerStep step, int a = 0, int b = 0, Money amount = Money()) {
    RunOwnerStep(step, a, b, amount);
}
// The clicked item's index (its action number), 0 when no item is clicked.
int ClickedItemIndex() {
    // Items are counted from 1, so the 0 returned for no click also fails the callers' range
    // tests, and the choice is dropped without touching an array.
    if (CurItem < 1 || CurItem > kScreenItemCount) return 0;
    return ScreenItems[CurItem].ActionNo;
}
bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}
void HidePopBack() {
    if (Hooks.PopBack) Hooks.PopBack->SetVisible(false);
}

// Table 1: a story field of the source (source editor) or of the project (elsewhere).
template <typename Write>
void StoryField(Write write) {
    // The writer is compiled for both record types, so a field it names through its argument must
    // exist in both under the same name. Kind 41 gets round this by ignoring the argument.
    if (OnSourceEditor()) {
        write(CurSource);
        Run(OwnerStep::ShowSourceDBRecord);
    } else {
        write(CurProject);
        Run(OwnerStep::DrawDevelopmentSheet);
    }
}
// A role field; the role must be one the record holds (1-10).
template <typename Write>
void RoleField(int role, Write write) {
    // A role outside the range causes neither a store nor a redraw.
    if (!InRange(role, 1, kSourceRoles)) return;
    StoryField([&](auto& rec) { write(rec, role); });
}

void ApplyStoryType(int v) {
    StoryField([&](auto& rec) { rec.StoryType = v; });
    // Only the source editor goes on from here, and only for types other than 1 and 3: active
    // roles get 10 in RoleDesc5 and the source gets story code 2. Roles that are not active keep
    // their value.
    if (!OnSourceEditor() || v == 1 || v == 3) return;
    for (int r = 1; r <= kSourceRoles; ++r)
        if (CurSource.RoleActive[r] == -1) CurSource.RoleDesc5[r] = 10;
    CurSource.SourceStoryCode = 2;
}
// Stores the genre or subgenre, then runs the check step before the redraw, so the sheet is drawn
// after the check has dealt with the new combination. Source and project each have a check step of
// their own.
void ApplyGenre(int v, bool sub) {
    if (OnSourceEditor()) {
        sub ? (CurSource.SubGenre = v) : (CurSource.Genre = v);
        Run(OwnerStep::IsSourceGenreAllowed);
        Run(OwnerStep::ShowSourceDBRecord);
    } else {
        sub ? (CurProject.SubGenre = v) : (CurProject.Genre = v);
        Run(OwnerStep::CheckSourceGenreAllowed);
        Run(OwnerStep::DrawDevelopmentSheet);
    }
}
void ApplySetting(int v) {
    if (OnSourceEditor()) {
        // Codes up to 21 are stored as they are. A higher one, such as 30, is turned into its
        // text, which goes into CustomSetting while Setting becomes 99 to mark it.
        if (v <= 21) {
            CurSource.Setting = v;
        } else {
            std::string text;
            StorySettingText(v, text);
            CurSource.CustomSetting = text;
            CurSource.Setting = 99;
        }
        Run(OwnerStep::ShowSourceDBRecord);
        return;
    }
    // Screen 5 drops a code outside 1-50 without a redraw. On the other project screens such a
    // code is stored as 99, so 60 becomes 99.
    if (CurScreen == 5) {
        if (!InRange(v, 1, 50)) return;
        CurProject.Setting = v;
    } else {
        CurProject.Setting = InRange(v, 1, 50) ? v : 99;
    }
    Run(OwnerStep::DrawDevelopmentSheet);
}
void ApplyRoleKind(int v) {
    // The source editor passes the role in ItemAction, the project screens in SelectedRole.
    const int role = OnSourceEditor() ? ItemAction : SelectedRole;
    RoleField(role, [&](auto& rec, int r) {
        rec.RoleKind[r] = v;
        // Kind 8 switches the role off and any other kind switches it on, so the two fields must
        // be changed together.
        rec.RoleActive[r] = v != 8;
    });
}

// Table 3: the test-screen page; version UserChoice, release version ScratchCyA.
int ReleaseVersion() {
    // The version number travels in a money register, so its fraction is cut off before it serves
    // as an index.
    return static_cast<int>(Truncate(ScratchCyA.toDouble()));
}
void ApplyTestScreen(int kind, int v) {
    // Both versions are read at the start because the registers that hold them are also used to
    // talk to the drawing step and are cleared at the end.
    const int version = UserChoice;
    const int release = ReleaseVersion();
    if (!InRange(version, 0, 8) || !InRange(release, 0, 8)) return;
    // Kind 41 sets this register itself further down; for the other kinds it must be zero when the
    // page is drawn.
    if (kind != 41) ScratchCyB = Money();
    int releaseValue = 0;
    if (kind == 41) {
        // The store comes before the release value is read. If the edited version is the release
        // version, both are then equal and no difference is reported.
        CurProject.EditStoryEnding[version] = v;
        releaseValue = CurProject.EditStoryEnding[release];
    } else if (kind == 83) {
        CurProject.EditFilmRating[version] = v;
        releaseValue = CurProject.EditFilmRating[release];
    } else {
        CurProject.EditRunningTime[version] = v;
        releaseValue = CurProject.EditRunningTime[release];
    }
    // Tells the drawing step whether the edited version now differs from the release version. With
    // 3 chosen and 1 in the release version, EventFlag is -1 and, for kind 41, ScratchCyB is 1;
    // with equal values they are 0 and -1.
    EventFlag = v != releaseValue ? -1 : 0;
    if (kind == 41) ScratchCyB = Money(v == releaseValue ? -1 : 1);
    Run(OwnerStep::DrawTestScreenPage);
    // The registers are cleared only after the page is drawn, since the step may read them.
    // ScratchCyA, with the release version, is cleared for kind 41 alone and survives kinds 83 and
    // 84.
    ActionCode = 0;
    UserChoice = 0;
    EventFlag = 0;
    if (kind == 41) {
        ScratchCyE = Money();
        ScratchCyA = Money();
    }
}

// Table 2: kinds 42, 29 and 55.
void ApplyStage(int v) {
    const int slot = ItemAction;
    if (!InRange(slot, 1, 5)) return;
    // Values 1-30 have a booking of their own, so the old one is released before the new one is
    // made. If slot 2 held 7 and 12 is chosen, 7 is cleared, 12 stored and then booked with
    // CurSlot. Values 31 and 32 are stored without a booking.
    const int held = CurProject.SheetLevelsB[slot];
    if (InRange(held, 1, 30)) Run(OwnerStep::ClearStageEntry, held);
    CurProject.SheetLevelsB[slot] = v;
    if (InRange(v, 1, 30)) Run(OwnerStep::BookStage, v, CurSlot);
    // Value 32 acts on all five slots: each booking still held is released and every slot ends at
    // 31. The slot just chosen holds 32 by now, so it is not released a second time.
    if (v == 32) {
        for (int s = 1; s <= 5; ++s) {
            if (InRange(CurProject.SheetLevelsB[s], 1, 30))
                Run(OwnerStep::ClearStageEntry, CurProject.SheetLevelsB[s]);
            CurProject.SheetLevelsB[s] = 31;
        }
    }
    Run(OwnerStep::DrawProductionSheet);
}
void ApplyPartner(int v, bool foreign) {
    // The value is the bidder's index into the bid arrays, so anything outside 1-10 is dropped
    // before it is used.
    if (!InRange(v, 1, 10)) return;
    const Money amount = foreign ? CurProject.BidAmount2[v] : CurProject.BidAmount[v];
    if (foreign) {
        CurProject.ForeignPartnerAmount = amount;
        CurProject.ForeignPartner = v;
        // The accepted bid is kept twice, as the partner's amount and as element 3 of the revenue,
        // and a change to one must reach the other. The ledger, news and calendar steps follow
        // once the project is up to date.
        CurProject.RevenueB[3] = amount;
    } else {
        CurProject.DomesticPartnerAmount = amount;
        CurProject.DomesticPartner = v;
        CurProject.RevenueA[3] = amount;
    }
    Run(OwnerStep::PostLedgerEntry, foreign ? 31 : 30, 0, amount);
    Run(OwnerStep::WriteNewsMarketBid, foreign ? 2 : 1, v, amount);
    Run(OwnerStep::SetCalendarBookingStatus, v, CurProject.ProjectIdx);
    Run(OwnerStep::DrawMarketingScreen);
}

// A choice made on the advanced options outside a game is at once the next start's default.
void KeepPlayerChoice() {
    // Only -1 means that a game is running. During a game the change stays in memory as far as
    // this function goes.
    if (CurGame.GameRunning.get() != -1) WritePlayerMaster();
}

// Table 4: the redraw after a term of the department heads or of the negotiation.
void AfterTerm() {
    Run(CurScreen == kDeptHeadScreen ? OwnerStep::DrawDeptHeadOptions
                                     : OwnerStep::BuildAgentNegotiationText);
}
// One pair of kinds serves three places: the department heads' terms, the contract limits of
// player OptPlayer on screen 1, and the casting list elsewhere. For the steps, 1 stands for the
// plus side and 2 for the minus side.
void ApplyAgeRange(int v, bool plus) {
    if (CurScreen == kDeptHeadScreen) {
        Run(OwnerStep::SetDeptHeadAgeRange, plus ? 1 : 2, v);
        Run(OwnerStep::DrawDeptHeadOptions);
    } else if (CurScreen == 1) {
        if (!InRange(OptPlayer, 1, 10)) return;
        (plus ? Players[OptPlayer].ContractAgePlus : Players[OptPlayer].ContractAgeMinus) = v;
        KeepPlayerChoice();
        Run(OwnerStep::DrawAdvancedOptionsPanel);
    } else {
        Run(OwnerStep::SetCastingListAgeRange, plus ? 1 : 2, v);
        // The list is refilled after its range is set and before the screen is drawn; the other
        // way round, the old selection would be shown.
        Run(OwnerStep::FillSortedTalentList);
        Run(OwnerStep::DrawCastingScreen);
        if (Hooks.ShowTalList) Hooks.ShowTalList();
    }
}
// On screen 3 a visible panel 4 decides that the negotiation text is rebuilt and not the casting
// screen. Screens other than 3 and 18 redraw nothing.
void AfterTalentInfo() {
    if (CurScreen == 3) {
        Run(Panel(4) && Panel(4)->Visible() ? OwnerStep::BuildAgentNegotiationText
                                            : OwnerStep::DrawCastingScreen);
    } else if (CurScreen == 18) {
        Run(OwnerStep::BuildTalentPoolList);
    }
}

// Kind 72 on the bank screen: the bonus percentage and its trade-paper item.
void ApplyBonus(int v) {
    if (!InRange(CurPlayer, 1, 10)) return;
    // The caller must have left the previous percentage in UserChoice. Going from 5 to 10 writes
    // item 66 with both figures, going down writes item 67, and an unchanged value writes no news
    // but still redraws the screen.
    const int old = UserChoice;
    Players[CurPlayer].BonusPercent = v;
    ActionCode = 0;
    if (v != old) {
        const bool rise = v > old;
        ActionCode = 20201;
        const std::string line4 = GetDictText(963) + " " + std::to_string(old) + "%" + " " +
                                  GetDictText(562) + " " + std::to_string(v) + "%";
        if (Hooks.WriteBonusNews)
            Hooks.WriteBonusNews(rise ? 66 : 67, GetPlayerFullName(), GetDictText(rise ? 961 : 962),
                                 line4);
    }
    Run(OwnerStep::DrawBankScreen);
}

// Each case stores first and redraws after, and a kind without a case is ignored. Where a value or
// register serves as an array index, the case or its helper tests the range, so a new case should
// do likewise.
void ApplyKind(int kind, int v) {
    switch (kind) {
        // Table 1.
        case 1:
            ApplyStoryType(v);
            break;
        case 2:
            StoryField([&](auto& r) { r.Era = v; });
            break;
        case 3:
            StoryField([&](auto& r) { r.StoryCode4 = v; });
            break;
        case 4:
            ApplyGenre(v, false);
            break;
        case 5:
            ApplyGenre(v, true);
            break;
        case 6:
            StoryField([&](auto& r) { r.TargetAudience = v; });
            break;
        case 7:
            StoryField([&](auto& r) { r.TargetAudience2 = v; });
            break;
        case 8:
            ApplySetting(v);
            break;
        case 9:
            StoryField([&](auto& r) { r.StoryCode3 = v; });
            break;
        case 10:
            StoryField([&](auto& r) { r.Locale = v; });
            break;
        case 11:
            RoleField(ItemAction, [&](auto& r, int n) { r.RoleDesc2[n] = v; });
            break;
        case 12:
            // On other screens this kind does nothing, not even a redraw.
            if (OnSourceEditor() || CurScreen == 3 || CurScreen == 5 || CurScreen == 8)
                RoleField(ItemAction, [&](auto& r, int n) { r.RoleAge[n] = v; });
            break;
        case 13:
        case 18:
            RoleField(ItemAction, [&](auto& r, int n) { r.RoleDesc8[n] = v; });
            break;
        case 14:
            RoleField(ItemAction, [&](auto& r, int n) { r.RoleDesc7[n] = v; });
            break;
        case 15:
            RoleField(ItemAction, [&](auto& r, int n) { r.RoleDesc5[n] = v; });
            break;
        case 16:
            StoryField([&](auto& r) { r.StoryCode7 = v; });
            break;
        case 41:
            // On the test-screen page the ending goes to the version being edited. Elsewhere it
            // goes to the source itself or to version 0 of the project.
            if (CurScreen == kTestScreenPage)
                ApplyTestScreen(41, v);
            else if (OnSourceEditor())
                StoryField([&](auto&) { CurSource.StoryEnding = v; });
            else
                StoryField([&](auto&) { CurProject.EditStoryEnding[0] = v; });
            break;
        case 54:
            ApplyRoleKind(v);
            break;
        case 63:
            // The role comes from the clicked item here, while the other role descriptions take it
            // from ItemAction.
            RoleField(ClickedItemIndex(), [&](auto& r, int n) { r.RoleDesc6[n] = v; });
            break;

        // Table 2.
        case 19: {
            if (PictureBox* panel = Panel(ActivePanel)) panel->SetAutoRedraw(true);
            CurProject.SourceKind = v;
            // No owner step redraws this one: the text of item 3 is replaced by hand and the items
            // are drawn again.
            std::string text;
            SourceKindText(v, text);
            ScreenItems[3].ValueText = text;
            DrawScreenItems();
            break;
        }
        case 24:
            if (!InRange(ItemAction, 1, 5)) break;
            CurProject.SheetLevelsA[ItemAction] = v;
            // Value 41 asks for a name of the player's own, which has to happen before the sheet
            // is drawn.
            if (v == 41) Run(OwnerStep::EditCustomLocationName, ItemAction);
            Run(OwnerStep::DrawProductionSheet);
            break;
        case 35:
            CurProject.SheetByte4 = v;
            Run(OwnerStep::DrawProductionSheet);
            break;
        case 38:
            CurProject.SheetByte2 = v;
            Run(OwnerStep::DrawProductionSheet);
            break;
        case 39:
            CurProject.SheetByte3 = v;
            Run(OwnerStep::DrawProductionSheet);
            break;
        case 74:
            CurProject.SheetByte8 = v;
            Run(OwnerStep::DrawProductionSheet);
            break;
        case 42:
            ApplyStage(v);
            break;
        case 43:
            CurProject.Screens = v;
            // The status is computed before the record is written and the list refreshed after it,
            // so neither works from old data. The department head screen skips both but still
            // saves the project.
            if (CurScreen != kDeptHeadScreen) Run(OwnerStep::ComputeProjectStatus);
            WriteProjectRec(CurProject.ProjectIdx);
            if (CurScreen != kDeptHeadScreen) Run(OwnerStep::RefreshProjectList);
            Run(OwnerStep::DrawMarketingScreen);
            break;
        case 53:
            // The value is also the index into ProductionFactors, so the test protects the read as
            // well as the stored class.
            if (!InRange(v, 1, 24)) break;
            // The budget class (the byte at 9560, beside the pre-production staff).
            CurProject.SheetByte6 = v;
            CurProject.BudgetFactor = CurGame.ProductionFactors[v];
            Run(OwnerStep::DrawProductionSheet);
            break;
        case 84:
            if (CurScreen == kTestScreenPage) {
                ApplyTestScreen(84, v);
            } else if (CurScreen == 3 || CurScreen == kDeptHeadScreen) {
                CurProject.EditRunningTime[0] = v;
                // Only screen 3 recalculates the budget; the department head screen just stores
                // the time and redraws.
                if (CurScreen == 3) Run(OwnerStep::RecalcProjectBudget);
                Run(OwnerStep::DrawProductionSheet);
            }
            break;
        case 91:
            CurProject.CreditsDimValue = v;
            // The value is also handed over in ScratchCyB, which must be set before the three
            // steps run.
            ScratchCyB = Money(v);
            Run(OwnerStep::BlendCreditsPanel);
            Run(OwnerStep::LoadCreditsBackground);
            Run(OwnerStep::BuildCreditsDesigner);
            break;
        case 25:
            CurProject.MarketingFocus = v;
            Run(OwnerStep::DrawMarketingScreen);
            break;
        case 26:
            CurProject.SecondaryFocus = v;
            Run(OwnerStep::DrawMarketingScreen);
            break;
        case 27:
            if (InRange(ClickedItemIndex(), 1, 10))
                CurProject.SoundtrackItems[ClickedItemIndex()] = v;
            Run(OwnerStep::DrawMarketingScreen);
            break;
        case 28:
            // Gives all ten items the same value, where kind 27 changes only the clicked one.
            for (int n = 1; n <= 10; ++n) CurProject.SoundtrackItems[n] = v;
            Run(OwnerStep::DrawMarketingScreen);
            break;
        case 64:
            // The first release extra is kept in the second add-on byte, the second in the first.
            if (ClickedItemIndex() == 1) CurProject.ReleaseByte2 = v;
            if (ClickedItemIndex() == 2) CurProject.ReleaseByte1 = v;
            Run(OwnerStep::DrawMarketingScreen);
            break;
        case 29:
            ApplyPartner(v, false);
            break;
        case 55:
            ApplyPartner(v, true);
            break;

        // Table 3.
        case 85:
            ScratchCyB = Money();
            CurProject.EditByte3 = v;  // the released cut
            Run(OwnerStep::DrawTestScreenPage);
            break;
        case 83:
            ApplyTestScreen(83, v);
            break;

        // Table 4.
        case 31: {
            const int perk = ClickedItemIndex();
            // Only these perks take a level. A click on 4, 9, 11 or 12 changes nothing and merely
            // rebuilds the text.
            if (perk == 1 || perk == 2 || perk == 3 || perk == 5 || perk == 6 || perk == 7 ||
                perk == 8 || perk == 10 || perk == 13)
                Run(OwnerStep::SetStudioPerkLevel, perk, v);
            Run(OwnerStep::BuildAgentNegotiationText);
            break;
        }
        case 57:
            // The department head's step needs UserChoice to know whose term is meant; the
            // studio's step works without an index. The code is turned into an amount before it is
            // passed.
            if (CurScreen == kDeptHeadScreen)
                Run(OwnerStep::SetDeptHeadSequelMinimum, UserChoice, 0, HundredMillionsAmount(v));
            else
                Run(OwnerStep::SetStudioSequelMinimum, 0, 0, HundredMillionsAmount(v));
            AfterTerm();
            break;
        case 59:
            // In the negotiation a value outside 0-30 is no amount but the choice to match the
            // agent's figure. The department heads have no such entry, so their value is always
            // converted.
            if (CurScreen == kDeptHeadScreen)
                Run(OwnerStep::SetDeptHeadSequelSalary, UserChoice, 0, MillionsAmount(v));
            else if (InRange(v, 0, 30))
                Run(OwnerStep::SetStudioSequelSalary, 0, 0, MillionsAmount(v));
            else
                Run(OwnerStep::MatchAgentSequelSalary);
            AfterTerm();
            break;
        case 80:
            Run(CurScreen == kDeptHeadScreen ? OwnerStep::SetDeptHeadSequelPoints
                                             : OwnerStep::SetStudioSequelPoints,
                UserChoice, v);
            AfterTerm();
            break;
        case 76:
            Run(OwnerStep::SetDeptHeadRestriction, UserChoice, v);
            Run(OwnerStep::DrawDeptHeadOptions);
            break;
        case 50:
            ApplyAgeRange(v, true);
            break;
        case 51:
            ApplyAgeRange(v, false);
            break;
        case 37:
            CurTalent.DealYears[1] = v;  // the studio's offer
            // The offer is saved at once, before the screen is drawn.
            WriteTalentRec();
            Run(OwnerStep::DrawProductionDealScreen);
            break;
        case 34:
            HidePopBack();
            if (CurScreen == 3 && CurRole < 100)
                Run((InNegotiation[1] != 0) ? OwnerStep::BuildAgentNegotiationText
                                            : OwnerStep::DrawCastingScreen);
            else if (CurScreen == 18)
                Run(OwnerStep::BuildTalentPoolList);
            break;
        case 77:
            Run(Panel(4) && Panel(4)->Visible() ? OwnerStep::BuildAgentNegotiationText
                                                : OwnerStep::DrawCastingScreen);
            break;
        case 78:
        case 79:
            AfterTalentInfo();
            break;
        case 56:
            Run(OwnerStep::DrawCastingScreen);
            break;
        case 49:
            if (CurScreen == 105) Hooks.SetTalListEnabled(true);
            break;

        // Table 5.
        case 47:
            CurGame.Difficulty = v;
            Run(OwnerStep::DrawGameOptionsPanel);
            break;
        case 48:
            CurGame.GameLength = v;
            // Called for its effects, the note and GoalWinOn; the target it returns is not used
            // here.
            GoalTargetForLength(v);
            Run(OwnerStep::DrawGameOptionsPanel);
            break;
        case 58:
            CurGame.NumStudios = v;
            Run(OwnerStep::DrawGameOptionsPanel);
            break;
        case 60:
            CurGame.StudioAIMode = v;
            Run(OwnerStep::DrawGameOptionsPanel);
            break;
        case 82:
            // Value 0 is kept as 0, and the others count decades: 1 gives 1900, 3 gives 1920.
            CurGame.StartYear = v == 0 ? 0 : 1890 + 10 * v;
            Run(OwnerStep::DrawGameOptionsPanel);
            break;
        case 61:
            CurGame.AgeingYears = v;
            Run(OwnerStep::DrawAdvancedGameOptions);
            break;
        case 67:
            CurGame.OptValue60 = v;
            Run(OwnerStep::DrawAdvancedGameOptions);
            break;
        case 86:
            CurGame.RetireAge = v;
            Run(OwnerStep::DrawAdvancedGameOptions);
            break;
        case 65:
            // Both indexes come from registers, so a click outside the table of 4 columns by 18
            // rows is dropped, though the panel is still redrawn.
            if (InRange(ClickedItemIndex(), 1, 18) && InRange(OptionColumn, 1, 4))
                CurGame.TierCounts(OptionColumn, ClickedItemIndex()) = v;
            Run(OwnerStep::DrawAdvancedGameOptions);
            break;
        case 72:
            // Screen 10 changes the player whose turn it is and reports it in the news; screen 1
            // changes player OptPlayer and may save it as a default.
            if (CurScreen == 10) {
                ApplyBonus(v);
            } else if (CurScreen == 1 && InRange(OptPlayer, 1, 10)) {
                Players[OptPlayer].BonusPercent = v;
                KeepPlayerChoice();
                Run(OwnerStep::DrawAdvancedOptionsPanel);
            }
            break;
        case 69:
            Run(OwnerStep::SetHouseStyle, 0, v);
            Run(OwnerStep::DrawHouseScreen);
            break;
        case 73:
            Run(OwnerStep::SetHouseDesign, 0, v);
            Run(OwnerStep::DrawHouseScreen);
            break;
        case 20: {
            // Entries 14 and 15 do not match their source kinds and are translated, 15 to 20 for
            // example. The result stays in ModeCode because kinds 21 and 23 redraw the sheet with
            // it. The genre filter starts again from 0.
            const int filter = v == 14 ? kOwnIdeaKind : v == 15 ? 20 : v;
            ModeCode = filter;
            SourceGenreFilter = 0;
            std::string text;
            SourceKindText(filter, text);
            SrcTypeLabel.Caption = text;
            HidePopUpBox();
            if (Panel(0)) Panel(0)->Refresh();
            Run(OwnerStep::DrawSourceInfoSheet, filter);
            break;
        }
        case 21: {
            // The value, index and caption are taken while the box is still up, before
            // HidePopUpBox can change its state.
            SourceGenreFilter = PopUpState.PopPressedValue;
            const int pressed = PopUpState.PopPressed;
            if (InRange(pressed, 1, PopUpItems.Count()))
                SrcGenreLabel.Caption = TrimBlanks(PopUpItems[pressed].EntryText.str());
            HidePopUpBox();
            if (Panel(0)) Panel(0)->Refresh();
            Run(OwnerStep::DrawSourceInfoSheet, ModeCode);
            break;
        }
        case 23:
            Run(OwnerStep::SetSourceSortOrder, 0, PopUpState.PopPressedValue);
            Run(OwnerStep::DrawSourceInfoSheet, ModeCode);
            break;
        case 22:
            Run(OwnerStep::SetProjectListView, 0, PopUpState.PopPressedValue);
            HidePopUpBox();
            ClearSubMenu();
            if (Panel(0)) Panel(0)->Cls();
            // Both notes of the selected slot are cleared along with the old items, so a selection
            // from the former view cannot point into the new list.
            SelectedProjectSlot = 0;
            ListScroll.PickedSlot = 0;
            ResetScreenItems();
            Run(OwnerStep::RefreshProjectList);
            break;
        case 66:
            // Values 1-5 choose the order, 7 and 8 set the switch to 0 and -1, and any other value
            // only redraws.
            if (InRange(v, 1, 5)) Run(OwnerStep::SetVaultSortOrder, 0, v);
            if (v == 7 || v == 8) Run(OwnerStep::SetVaultSwitch, 0, v == 7 ? 0 : -1);
            Run(OwnerStep::DrawVaultScreen);
            break;
        case 75:
            if (CurScreen == 17) {
                ActionCode = v;
                Run(OwnerStep::DrawVaultScreen);
            } else if (ActionCode == 1 || ActionCode == 2) {
                // The old ActionCode says which report is open, 1 for the statement and 2 for the
                // comparison. It is copied first because the same register then carries the new
                // choice to that report.
                const int code = ActionCode;
                ActionCode = v;
                Run(code == 1 ? OwnerStep::DrawFinancialStatement
                              : OwnerStep::DrawStudioComparison);
            }
            break;
        case 68:
            if (CurScreen == 7) {
                // The statement tab of the chosen studio for the current year, then drawn
                // once more.
                UserChoice = v;
                SelectSubMenuItem(2);
                Run(OwnerStep::DrawFinancialStatement);
            } else if (CurScreen == 14) {
                UserChoice = v;
                Run(OwnerStep::DrawHallOfFame);
            }
            break;
        case 70:
            UserChoice = v;
            Run(OwnerStep::DrawAwardHistory);
            break;
        case 52:
            Run(OwnerStep::ShowPersonalAssetsReport);
            break;
        case 62:
            UserChoice = v;
            Run(OwnerStep::DrawWelcomeScreen);
            break;
        case 89:
            // The page number is lent to the step in ScratchCyA and removed again before the main
            // menu is shown.
            ScratchCyA = Money(v);
            Run(OwnerStep::ShowTutorialPage);
            ScratchCyA = Money();
            Run(OwnerStep::ShowMainMenuPanel);
            break;
        default:
            break;
    }
}

}  // namespace

// Uses the same table and the same code limits as GameLengthTarget, but takes the code as an
// argument instead of reading CurGame.GameLength. A change to the targets has to be made in both.
// Code 8 gives 500 with the goal on, code 9 gives 10 with it off.
int GoalTargetForLength(int code) {
    static constexpr int kGoals[] = {0,  25, 50, 75, 100, 200, 300, 400, 500,
                                     10, 20, 30, 40, 50,  75,  100, 150};
    if (code >= 1 && code <= 8) {
        CurGame.GoalWinOn = true;
        MsgBox(
            "Please Note:\r\n\r\nA game of Velmora cannot last more than 100 years,\r\nregardless "
            "of the "
            "number of movies you want to release.",
            MbInformation, AppTitle);
    } else {
        CurGame.GoalWinOn = false;
    }
    return code >= 1 && code <= 16 ? kGoals[code] : 0;
}

// Entry point once an entry has been picked. The kind and value are read from PopUpKind and
// PopUpValue, which must be set before the call.
void ApplyPopUpChoice() {
    // The schedule screen knows a single kind and leaves before the menu bar, side panel or talent
    // list is touched.
    if (CurScreen == kScheduleScreen) {
        if (PopUpKind == 81) Run(Hooks.DrawProductionSchedule);
        return;
    }
    if (CurScreen != kTestScreenPage) {
        OpenMenuBarIfAGameRuns();
        CurGame.ListReady = true;
    }
    // The flag says that the box hid the side panel. It is cleared even when there is no panel to
    // show, so the next choice does not bring it back again.
    if (SidePanelHiddenByPopUp == -1) {
        if (PictureBox* side = Panel(2)) side->SetVisible(true);
        SidePanelHiddenByPopUp = 0;
    }
    ApplyKind(PopUpKind, PopUpValue);
    // Asked only after the choice has been applied, because the steps may have changed the state.
    // Outside casting a visible talent list is enabled again; during casting it is left as it is.
    const bool inCasting = Hooks.InCasting && Hooks.InCasting();
    if (!inCasting && TalList.Visible) Hooks.SetTalListEnabled(true);
}

}  // namespace velmora
