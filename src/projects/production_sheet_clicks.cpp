// The production budget sheet's presses, typed amounts, greenlight and readiness, and its
// entries in the hook table.
#include <algorithm>
#include <string>

#include "assistant/assistant_help.h"
#include "casting/audition_candidates.h"
#include "casting/dept_head_sheet.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "events/news_project_writers.h"
#include "platform/message_box.h"
#include "projects/production_sheet.h"
#include "projects/project_defaults.h"
#include "projects/project_page_colours.h"
#include "projects/project_schedule.h"
#include "projects/project_status.h"
#include "schedules/greenlight_schedules.h"
#include "schedules/talent_hire.h"
#include "setup/calendar_tables.h"
#include "ui/popup_panel.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {

namespace {

// Turns presses on the production budget sheet into changes of CurProject and decides which of its
// items can be pressed. A press either changes the project directly, opens a chooser, stores a
// typed amount, or runs the greenlight or the start of pre-production; most changes end in a
// redraw, and the redraw calls back into the readiness check here. The press arrives in globals:
// CurItem names the item, AmtStep the level box and EditAmount the typed amount.
// InstallProductionSheetHooks has to run before the hook table can reach any of this.
constexpr int kCastTestCode = 4848;
constexpr int kStateButton = 23;
constexpr int kLockedLook = 12;
// Must equal the constant of the same name in the drawing code, which gives booked stages back
// from this class up.
constexpr int kFirstStagelessClass = 19;
constexpr int kUsualClass = 14;
constexpr int kHomeLocation = 11;
constexpr int kDirectorRole = 11;
constexpr int kProducerRole = 12;

// Pop-up kinds the sheet opens.
constexpr int kLocationChooser = 24;
constexpr int kOptionChooser = 35;
constexpr int kAddOnAChooser = 38;
constexpr int kAddOnBChooser = 39;
constexpr int kStageChooser = 42;
constexpr int kClassChooser = 53;
constexpr int kPostTierChooser = 74;
constexpr int kRunningTimeChooser = 84;

constexpr int kLongestRunningTime = 400;
const Money kAmountLimit(1000000000);

ScreenItem& It(int k) {
    return ScreenItems[k];
}

bool IsSet(const Flag& f) {
    return f.get() == Flag::True;
}

// The kind has to be set before the panel is built, and callers must have put ItemAction or the
// scratch values in place by then too.
void OpenChooser(int kind) {
    PopUpKind = static_cast<std::int16_t>(kind);
    BuildPopUpPanel();
}

// Every active cast role, the director and the producer hired.
bool FullyCast(const ProjectRec& p) {
    // Compares two totals: 5 active roles against 4 hires is not fully cast. With no active role
    // at all, a director and a producer are enough.
    int active = 0, filled = 0;
    for (int r = 1; r <= kCastRoles; ++r) {
        if (IsSet(p.RoleActive[r])) ++active;
        if (p.RoleHiredId[r] > 0) ++filled;
    }
    return filled >= active && p.RoleHiredId[kDirectorRole] > 0 && p.RoleHiredId[kProducerRole] > 0;
}

void SwitchBudgetMode() {
    ProjectRec& p = CurProject;
    if (IsSet(p.OnLocation)) {
        p.OnLocation = false;
        // A typed budget starts empty, with all seven lines at zero, so the sheet reports a
        // missing budget until the player has entered the amounts it needs.
        for (Money* line : {&p.BudgetItem1, &p.BudgetItem7, &p.BudgetItem5, &p.BudgetItem3,
                            &p.BudgetItem4, &p.BudgetItem2, &p.BudgetItem6})
            *line = Money();
        p.BudgetFactor = 1.0f;
        p.BudgetFactor2 = 1.0f;
        // Class 14 also sets the step of the typed amounts, which is 1,000,000 for classes 6-14.
        p.SheetByte6 = kUsualClass;
    } else {
        // Going back to a computed budget needs no amounts, as the redraw that follows works them
        // out. Set 1 returns to the home location, set 2 to none, and sets 3-5 keep theirs.
        p.OnLocation = true;
        p.SheetLevelsA[1] = kHomeLocation;
        p.SheetLevelsA[2] = 0;
    }
}

// Scans roles 1-12 of `p`: each active role with a hired talent gets RoleNoFire `noFire`; the
// first active role without one ends the scan and makes the film incomplete (false).
bool MarkCastRoles(ProjectRec& p, bool noFire) {
    for (int r = 1; r <= kRoles; ++r) {
        if (!IsSet(p.RoleActive[r])) continue;
        // Roles already passed keep their new mark; the later ones are not touched.
        if (p.RoleHiredId[r] <= 0) return false;
        p.RoleNoFire[r] = noFire;
    }
    return true;
}

// Slot numbers travel through the Money scratch values, so they are converted back here, dropping
// any fraction.
int SlotIn(Money m) {
    return static_cast<int>(m.toDouble());
}

bool IsSlot(int s) {
    return s >= 1 && s <= 30;
}

// After the booking of a two-film set: locks the cast of the film in CurProject, frees the
// partner's, and marks the film whose partner still lacks a talent "All Sequels Must Be Cast".
void ExamineSetCast() {
    // Kept in a local because each ReadProjectRec replaces CurProject.
    const int gSlot = CurProject.ProjectIdx;
    const bool gComplete = MarkCastRoles(CurProject, true);
    // The marks must be written before the partner is read into CurProject, or they would be lost.
    WriteProjectRec(gSlot);
    int pSlot = 0;
    // Looks for the sibling that is not the film itself: slot 7 with siblings 7 and 12 gives 12.
    // If nothing is found the slot stays 0 and the partner's steps are skipped.
    for (int i = 1; i <= 2 && pSlot == 0; ++i)
        if (CurProject.SiblingSlots[i] != gSlot) pSlot = CurProject.SiblingSlots[i];
    if (IsSlot(pSlot)) {
        ReadProjectRec(pSlot);
        const bool pComplete = MarkCastRoles(CurProject, false);
        WriteProjectRec(pSlot);
        // The film that waits is the other one: if the film just booked lacks a talent, its
        // partner is marked; if just the partner lacks one, the booked film is. When both are
        // incomplete the partner alone is marked, and when both are complete neither is.
        const int waiting = !gComplete ? pSlot : (!pComplete ? gSlot : 0);
        if (waiting != 0) {
            ReadProjectRec(waiting);
            CurProject.Status = ProjectStatus::AllSequelsMustBeCast;
            WriteProjectRec(waiting);
        }
        // Puts the film the player is working on back into CurProject for the code that follows.
        ReadProjectRec(gSlot);
    }
    Hooks.ShowAsstHelp(447);
}

// The greenlight of the film in CurProject (item 80). A film whose start has passed is not
// greenlit; a film of a two-film set is, as its booking lays both films out afresh from the
// first month that suits them.
void Greenlight() {
    const bool sequel = IsSet(CurProject.sqIsSequel);
    const bool twoFilmSet = IsSet(CurProject.ShootingTwoSequels);
    if (!twoFilmSet && StartHasPassed()) {
        SayStartHasPassed("be greenlit", "greenlight it");
        return;
    }
    // Starts as granted, since a film that is not a sequel needs no schedule check. The sequel
    // branches set it to 0 first and go on only if the check or the booking turns it to -1.
    std::int16_t ok = -1;
    bool booked = false;
    if (sequel && !twoFilmSet) {
        ok = 0;
        CheckGreenlightSchedules(ok);
    } else if (sequel) {
        ok = 0;
        BookGreenlitSchedules(ok);
        booked = true;
        if (ok == -1) ExamineSetCast();
    }
    if (ok != -1) return;

    WriteNewsSequelsShooting();
    if (booked && IsSlot(SlotIn(ScratchCyB))) {
        ReadProjectRec(SlotIn(ScratchCyB));
        WriteNewsSequelsShooting();
    }
    ProjectRec& p = CurProject;
    // A film of a two-film set skips this block, as its booking has been done by
    // BookGreenlitSchedules.
    if (!IsSet(p.ShootingTwoSequels)) {
        p.Greenlight = true;
        // The status a greenlit film starts with; for a sequel ComputeProjectStatus then works it
        // out anew before the record is written.
        p.Status = ProjectStatus::CastingIncomplete;
        if (IsSet(p.sqIsSequel)) ComputeProjectStatus();
        WriteProjectRec(p.ProjectIdx);
        CheckProjectTypeReady();
    }
    if (IsSet(p.sqIsSequel)) {
        // Roles held by a sequel contract lose their no-fire mark. For a two-film set this comes
        // after ExamineSetCast has set the marks, so it has the last word on those roles.
        for (int r = 1; r <= kRoles; ++r)
            if (IsSet(p.RoleSequelContract[r])) p.RoleNoFire[r] = false;
        WriteProjectRec(p.ProjectIdx);
    }
    Run(Hooks.RefreshProjectList);
}

// Books stage `stage` for project slot `slot` under the current title's first 30 characters.
void BookStage(int stage, int slot) {
    if (stage < 1 || stage > kStages) return;
    StageTable.StageProjectSlot[stage] = ToInt16(slot);
    StageTable.StageTitle[stage] = CurProject.Title.str();
}

// Slot 0 means the stage is free. For a free or unknown stage the result is false and the name is
// left unchanged.
bool StageOccupant(int stage, std::string& name) {
    if (stage < 1 || stage > kStages || StageTable.StageProjectSlot[stage] == 0) return false;
    name = StageTable.StageTitle[stage].rtrimmed();
    return true;
}

// A hint in place of the start item: the reason in the caption, help 405.
void Hint(ScreenItem& it, const std::string& caption) {
    it.Caption1 = caption;
    it.Caption1Colour = ColorHighlight();
    it.Heading = -1;
    it.Sprite1Type = -1;
    it.ValueText = "";
    it.IsShown = -1;
    it.HasHelp = -1;
    it.HelpNo = 405;
}

// Leaves the item inactive and without a button. A state that can be pressed has to restore both
// after this call.
void StartState(ScreenItem& it, int caption, const std::string& value, Colour colour) {
    it.Caption1 = GetDictText(caption);
    it.ValueText = value;
    it.Caption1Colour = colour;
    it.ValueColour = colour;
    it.Sprite1Type = -1;
    it.Inactive = -1;
}

// Item 81: why pre-production cannot start yet, or the press that starts it.
void SetStartItem(bool cast) {
    const ProjectRec& p = CurProject;
    const bool g = IsSet(p.Greenlight), started = IsSet(p.PreProductionStarted);
    const bool waiting = IsSet(p.SequelScriptsFlag);
    ScreenItem& it = It(kSheetStartItem);
    // Clears the help number the drawing gave the item; the Hint states set their own.
    it.HasHelp = 0;
    it.HelpNo = 0;
    // The states are tried in order and the first that fits is shown. This one is a greenlit film
    // that still needs talent.
    if (!cast && g && !started) {
        StartState(it, 1036, GetDictText(1037), ColorHeading());
        it.Inactive = 0;
    } else if (p.WritingToBeDone > 0 && !cast && !g) {
        Hint(it, "Writing Incomplete");
    } else if (!cast && !g && !started && waiting) {
        Hint(it, kWaitingForScreenplaysText);
    } else if (!cast && !g && !started) {
        StartState(it, 1038, GetDictText(1039), ColorNormal());
    } else if (p.Status == ProjectStatus::AllSequelsMustBeCast) {
        // The text number 0 has no meaning here, as the caption is replaced on the next line.
        StartState(it, 0, "", ColorHighlight());
        it.Caption1 = kAllSequelsMustBeCastText;
        it.Heading = -1;
    } else if (cast && g && !started && !waiting) {
        StartState(it, 1038, GetDictText(1039), ColorNormal());
        it.Sprite1Type = kStateButton;
        it.Sprite1Size = 0;
        it.Inactive = 0;
    } else if (cast && g && !started && waiting) {
        Hint(it, "Waiting For All Sreenplays");
    } else if (started && p.Scheduled.get() == 0) {
        StartState(it, 1039, GetDictText(1040), ColorHeading());
    } else if (started && p.Scheduled.get() == 1) {
        StartState(it, 1039, "Start Delay", ColorHeading());
    } else if (cast && !g && IsSet(p.sqIsSequel)) {
        StartState(it, 1038, GetDictText(1039), ColorDim());
        it.Inactive = 0;
    } else if (!g || started) {
        // No state fits: the item keeps its look, but only a greenlit film that has not
        // started may start its pre-production.
        it.Sprite1Type = -1;
    }
}

}  // namespace

int ShownBudgetClass() {
    const int c = CurProject.SheetByte6;
    return c >= 1 && c <= 24 ? c : kUsualClass;
}

void CheckProductionReadiness() {
    const ProjectRec& p = CurProject;
    const bool cast = FullyCast(p);
    // In this mode no screen item is touched, so the cast can be tested while another page is on
    // the screen.
    if (ActionCode == kCastTestCode) {
        EventFlag = cast ? -1 : 0;
        return;
    }
    for (int k = kSheetFirstStageItem; k < kSheetFirstStageItem + 5; ++k) {
        ScreenItem& it = It(k);
        // Class 18 leaves the stage rows open to presses; class 19 takes away their buttons and
        // makes them inactive.
        if (ShownBudgetClass() < kFirstStagelessClass) {
            it.Inactive = 0;
        } else {
            it.Sprite1Size = 0;
            it.Sprite1Type = -1;
            it.Inactive = -1;
        }
    }
    if (IsSet(p.Greenlight)) {
        for (int k = 1; k <= kScreenItemCount; ++k) {
            if (k == kSheetTalentPaidItem) continue;
            ScreenItem& it = It(k);
            // Pictures 0-5 are star levels and stay visible in the locked look. From 6 up they are
            // choosers, switches and other buttons, which a greenlit film loses.
            if (it.Sprite1Type >= 6)
                it.Sprite1Type = -1;
            else
                it.Sprite1Size = kLockedLook;
            it.Inactive = -1;
        }
    }
    // Comes after the lock, which has just removed this item's button too. Done earlier, a
    // greenlit film could never show its start button.
    SetStartItem(cast);
}

void StoreProductionSheetAmount() {
    ProjectRec& p = CurProject;
    // A negative entry becomes 0 and 1,500,000,000 becomes 1,000,000,000.
    const Money amount = std::clamp(EditAmount, Money(), kAmountLimit);
    switch (CurItem) {
        case kSheetPreProductionLine:
            p.BudgetItem4 = amount;
            // The sheet shows one pre-production line, but the completeness test asks for all
            // three fields, so each gets the full amount.
            p.BudgetItem2 = amount;
            p.BudgetItem6 = amount;
            break;
        case kSheetCrewLine:
            p.BudgetItem1 = amount;
            break;
        case kSheetDepartmentLine:
            p.BudgetItem5 = amount;
            break;
        case kSheetSpecialCrewLine:
            p.BudgetItem3 = amount;
            break;
        case kSheetPostLine:
            p.BudgetItem7 = amount;
            break;
        default:
            // For an item that is not an amount line nothing is stored, cleared or redrawn.
            // ProductionSheetClick depends on this, as it calls here after other presses too.
            return;
    }
    EditAmount = Money();
    DrawProductionSheet();
}

void ProductionSheetClick() {
    if (CreditsPageCode != 0) {
        MsgBox(GetDictText(1991), MbOkOnly);
        return;
    }
    PopUpState.PopPlace = 1;
    const int k = CurItem;
    if (k < 1 || k > kScreenItemCount) return;
    const int tag = It(k).ActionNo;

    switch (k) {
        case kSheetModeItem:
            SwitchBudgetMode();
            DrawProductionSheet();
            break;
        case kSheetClassItem:
            OpenChooser(kClassChooser);
            break;
        case kSheetRunningTimeItem:
            // The chooser takes its settings from these globals, here with the upper limit of 400
            // minutes, so they are filled in before it opens.
            ScratchCyE = Money(kLongestRunningTime);
            UserChoice = 0;
            ScratchCyA = Money();
            ActionCode = 1;
            OpenChooser(kRunningTimeChooser);
            return;
        case 9:
            OpenChooser(kOptionChooser);
            break;
        case 10:
            OpenChooser(kAddOnAChooser);
            break;
        case 11:
            OpenChooser(kAddOnBChooser);
            break;
        case kSheetGreenlightItem:
            Greenlight();
            DrawProductionSheet();
            break;
        case kSheetStartItem:
            // The date is checked at the press, because the button may have been drawn for a film
            // whose start month has already gone by.
            if (StartHasPassed())
                SayStartHasPassed("start pre-production", "start it");
            else
                AdvanceProjectToPreProduction();
            DrawProductionSheet();
            break;
        case kSheetTalentPaidItem:
            ShowAsstProjectItemCosts();
            DrawProductionSheet();
            break;
        default:
            // Items 15-19 and 22-26 carry their set number: a press on item 24 opens the stage
            // chooser for set 3.
            if (k >= kSheetFirstLocationItem && k < kSheetFirstLocationItem + 5) {
                ItemAction = tag;
                OpenChooser(kLocationChooser);
            } else if (k >= kSheetFirstStageItem && k < kSheetFirstStageItem + 5) {
                ItemAction = tag;
                OpenChooser(kStageChooser);
            }
            break;
    }

    // Reached in typed mode after most presses. It acts on the five amount lines and returns at
    // once for the rest, and the level handling below still follows.
    if (CurProject.OnLocation.get() == 0) StoreProductionSheetAmount();

    ProjectRec& p = CurProject;
    const int v = AmtStep;
    const bool level = v >= 1 && v <= 5;
    const auto all = [v](auto& levels) {
        for (auto& l : levels) l = static_cast<std::uint8_t>(v);
    };
    // The tier is picked from a list, not from level boxes, so it is handled before the test that
    // requires a level.
    if (k == 70) {
        OpenChooser(kPostTierChooser);
        return;
    }
    if (!level) return;
    if (k == 29) {
        p.SheetByte5 = v;
    } else if (k == 30) {
        p.SheetByte7 = v;
    } else if (k == 37) {
        // The set-all row of the crews covers the departments as well.
        all(p.BudgetLevels);
        all(p.SheetLevelsD);
    } else if (k >= 38 && k <= 47) {
        // The offsets mirror those used to build the rows: level 3 pressed on item 42 puts 3 into
        // BudgetLevels[5].
        p.BudgetLevels[k - 37] = v;
    } else if (k >= 50 && k <= 53) {
        p.SheetLevelsD[k - 49] = v;
    } else if (k == 57) {
        all(p.SheetLevelsC);
    } else if (k >= 58 && k <= 61) {
        p.SheetLevelsC[k - 57] = v;
    } else if (k == 71) {
        all(p.SheetLevelsE);
    } else if (k >= 72 && k <= 76) {
        p.SheetLevelsE[k - 71] = v;
    } else {
        // Other items take no level, so the sheet is not redrawn for them.
        return;
    }
    DrawProductionSheet();
}

void InstallProductionSheetHooks() {
    Hooks.OpenProductionSheet = OpenProductionSheet;
    Hooks.ProductionSheetClick = ProductionSheetClick;
    Hooks.StageOccupant = StageOccupant;
    Hooks.StartDeptHeadOptions = StartDeptHeadOptions;
    // Two steps are handled here and the rest passed to the handler installed before, which is
    // captured by value. Assigning without capturing it would cut off those other steps.
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::DrawProductionSheet) {
            DrawProductionSheet();
        } else if (step == OwnerStep::BookStage) {
            BookStage(a, b);
        } else if (previous) {
            previous(step, a, b, amount);
        }
    };
    // The typed budget lines' amount fields start from the project's lines.
    SetAmountSource(16, [] { return CurProject.BudgetItem1; });
    // These numbers are the AmountSource values the drawing gives the five amount lines and must
    // change together with them.
    SetAmountSource(17, [] { return CurProject.BudgetItem7; });
    SetAmountSource(18, [] { return CurProject.BudgetItem5; });
    SetAmountSource(19, [] { return CurProject.BudgetItem4; });
    SetAmountSource(20, [] { return CurProject.BudgetItem3; });
}

}  // namespace velmora
