// The development sheet's presses: the dispatch by item, the stage and sequel releases, the
// setting picker, the revert question, the character name, the storyline and the title change
// with its release bookings and trade-paper item; and the sheet's entries in the hook table.
#include <algorithm>
#include <string>

#include "assistant/help_text.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "events/news_file.h"
#include "gfx/main_window_values.h"
#include "gfx/text_cut.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "projects/development_sheet.h"
#include "projects/project_defaults.h"
#include "projects/rewrite_detection.h"
#include "projects/setting_picker.h"
#include "setup/calendar_tables.h"
#include "sources/source_sheet.h"
#include "turn/stage_release.h"
#include "ui/popup_panel.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"
#include "ui/text_entry_form.h"
#include "ui/text_entry_style.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

// Turns a press on the sheet, handed over in the shared registers CurItem, AmtStep and EditAmount,
// into a change of CurProject. DevelopmentSheetClick picks the handling by item number: ratings
// and cycles are stored at once, choosers open as a pop-up, and texts come back from the entry
// window in WorkText. UserChoice carries a preset into a dialog and the answer out of it, so it
// has to be set before the call and read before anything resets it. The sheet is redrawn after a
// direct change, while pop-ups reach the redraw later through the owner step that
// InstallDevelopmentSheetHooks adds.
constexpr int kProjectScreen = 3;
constexpr int kSourceScreen = 5;
constexpr int kVaultScreen = 17;
constexpr int kWriterPanel = 2;
constexpr int kNoStage = 31;
constexpr int kSets = 5;
constexpr int kRevertHelp = 17;
constexpr int kStorylineHelp = 38;
constexpr int kSameTitleHelp = 363;
constexpr int kTitleRefused = 2321;
constexpr int kTitleLength = 50;
constexpr int kNameLength = 50;
constexpr int kStorylineLimit = 300;  // the text-entry window's own limit
constexpr int kTitleChangeNews = 91;

ScreenItem& It(int k) {
    return ScreenItems[k];
}

// The clamp keeps the role inside the 1-based role arrays whatever SheetRole holds; a 0, for
// example, is treated as role 1.
int Role() {
    return std::clamp(SheetRole, 1, kCastRoles);
}

// BuildPopUpPanel takes no arguments, so the kind and the action have to be in their registers
// before it runs. Without an action, ItemAction keeps its earlier value; the role choosers pass
// the role number in it.
void OpenChooser(int kind, int action = -1) {
    if (action >= 0) ItemAction = action;
    PopUpKind = static_cast<std::int16_t>(kind);
    BuildPopUpPanel();
}

// The cycle of item k: one up, back to its lower limit past its upper limit.
template <typename Field>
void CycleField(Field& field, int k) {
    // The limits come from the sheet item and not from the field, so the item must already be laid
    // out for the current project. With limits 1 to 3, a 2 becomes 3, and a 3 becomes 4, which is
    // past the limit and so returns to 1.
    const ScreenItem& it = It(k);
    const int lo = static_cast<int>(it.MinAmount.toDouble());
    const int hi = static_cast<int>(it.MaxAmount.toDouble());
    int v = static_cast<int>(field) + 1;
    if (v > hi) v = lo;
    field = v;
}

// Zero counts as a valid step, so a rating can be taken down to nothing. For a step outside 0 to 5
// the callers leave the rating as it was.
bool StarPressed() {
    return AmtStep >= 0 && AmtStep <= 5;
}

// Story rating 1 (the number of sets) changed: every stage the project holds goes back to the
// studio, and the sets after the first lose their locations.
void ReleaseStages() {
    ProjectRec& p = CurProject;
    for (int e = 1; e <= kSets; ++e) {
        // The stage number is read before the entry is overwritten below, since it is the only
        // link to the stage to be freed. The range check keeps an entry that names no stage, such
        // as 0, away from ClearStageEntry.
        const int stage = p.SheetLevelsB[e];
        if (stage >= 1 && stage <= kStages) ClearStageEntry(stage);
        p.SheetLevelsB[e] = kNoStage;
        if (e >= 2) p.SheetLevelsA[e] = 0;
    }
}

// The gender of a sequel's hired role changed: the talent's hire is undone.
void ReleaseSequelRole(int r) {
    ProjectRec& p = CurProject;
    // Roles without a hire, and projects that are no sequel, are left untouched, including their
    // character names.
    if (p.sqIsSequel != Flag::True || p.RoleHiredId[r] <= 0) return;
    p.RoleHiredId[r] = 0;
    p.RoleTalentId[r] = 0;
    p.RoleNoFire[r] = false;
    p.RoleAutoCastMark[r] = 0;
    p.RoleSequelContract[r] = false;
    p.RolePayOrPlay[r] = false;
    p.RoleTalentName[r] = "";
    p.CharacterName[r] = GetDictText(396);
    p.RoleSequelAmount1[r] = Money();
    p.RoleSequelAmount2[r] = Money();
    p.RoleSalary[r] = Money();
    p.RoleSequelByte[r] = 0;
    p.RolePoints[r] = 0;
}

// Setting 1 or 2 from the picker. A picker closed without a choice keeps the setting.
void PickSetting(int n) {
    UserChoice = 1;
    Run(Hooks.HideAssistantWindow);
    ShowSettingPicker();
    // kPickerOpenChoice still standing in UserChoice means nothing was picked; any other value is
    // stored as the setting's number.
    if (UserChoice != kPickerOpenChoice) CurProject.StoryNumbers[n] = UserChoice;
    UserChoice = 0;
}

// The assistant asks whether the changes should be undone; the first answer reverts. No
// answer leaves the project as it is.
void AskRevert() {
    // The first answer is 0, so the register starts at 1; otherwise a window closed without an
    // answer would read as a yes.
    UserChoice = 1;
    Hooks.ShowAsstHelp(kRevertHelp);
    // The answer must be taken before the reset on the next line, because the reset value 0 is
    // also the code for yes.
    const bool revert = UserChoice == 0;
    UserChoice = 0;
    if (revert)
        RevertProjectChanges();
    else
        DrawDevelopmentSheet();
}

void StoreMinorRoleCount(Byte& field, int k) {
    AmtLabel(ActivePanel).Visible = false;
    const ScreenItem& it = It(k);
    // The amount is limited while still a wide integer, before it is narrowed to the byte field.
    // With an upper limit of 40, an entry of 300 is stored as 40, -5 as 0 and 12.7 as 12. The
    // item's upper limit must not be below 0, as std::clamp requires ordered bounds.
    field = std::clamp<long long>(static_cast<long long>(EditAmount.toDouble()), 0,
                                  static_cast<long long>(it.MaxAmount.toDouble()));
    EditAmount = Money();
    DrawDevelopmentSheet();
    // The dispatcher works from its own copy of the item number, so clearing the register here
    // does not disturb the rest of the press.
    CurItem = 0;
}

// Fills the entry window without showing it: each caller runs the ShowTextEntry hook next and then
// reads WorkText.
void PrepareTextEntry(const std::string& text, int choice, const std::string& label0,
                      const std::string& label1, const std::string& label2, int maxLength,
                      int height) {
    OpenTextEntryDialog();
    LoadTextEntryWindow();
    TxtEntry.Text = text;
    WorkText = text;
    UserChoice = choice;
    SetLabelCaption(TxtForm.TxtLabel[0], label0);
    SetLabelCaption(TxtForm.TxtLabel[1], label1);
    SetLabelCaption(TxtForm.TxtLabel[2], label2);
    TxtForm.TxtLabel[2].ForeColor = CurGame.TextColor;
    TxtForm.MaxLength = maxLength;
    // A height of 0 keeps the window's own text height, as the storyline entry does.
    if (height > 0) TxtEntry.TextHeight = height;
}

// Every booking of this studio's project in the release calendar that carries the old title
// takes the new one; the first renamed booking writes the trade-paper item.
void RenameBookings(const std::string& oldTitle, const std::string& newTitle) {
    // An empty old title would match untitled entries, and an empty new one would wipe the titles
    // of the bookings found.
    if (oldTitle.empty() || newTitle.empty()) return;
    const int slot = CurProject.ProjectIdx;
    bool reported = false;
    for (int m = 1; m <= kStoredCalendarMonths; ++m) {
        CalendarMonthRec& month = Calendar[m];
        for (int c = 1; c <= kCalendarColumns; ++c) {
            for (int r = 1; r <= kCalendarRows; ++r) {
                // Studio, slot and title must all agree, so a booking with the same slot number
                // under another studio keeps its title. The stored title is trimmed because the
                // caller passes the old title trimmed as well.
                if (month.BookedStudio(c, r) != CurPlayer || month.BookedSlot(c, r) != slot ||
                    month.BookedTitle(c, r).trimmed() != oldTitle)
                    continue;
                month.BookedTitle(c, r) = newTitle;
                // The title is already replaced at this point, so only the news is skipped: three
                // matching bookings give three renames and one item.
                if (reported) continue;
                reported = true;
                // Clearing first keeps fields that are not set below from carrying over from an
                // earlier news item.
                ClearNewsRec();
                CurNews.Prominence = 2;
                CurNews.Studio = 0;
                CurNews.Headline = "Title Change!";
                // The quotation marks are added before the cut, so they count toward the limit of
                // 50.
                CurNews.Line2 = CutTextToLength("\"" + newTitle + "\"", 50);
                CurNews.Line3 = "Studio Chooses New Title";
                CurNews.Line4 = "For Project Known As";
                CurNews.Story = oldTitle;
                CurNews.NewsType = kTitleChangeNews;
                WriteNewsRec();
            }
        }
    }
}

}  // namespace

void EnterRoleName(int role) {
    // This only asks; storing the name is left to the caller, which must treat an empty WorkText
    // as no change.
    const int r = std::clamp(role, 1, kCastRoles);
    PrepareTextEntry(CurProject.CharacterName[r].trimmed(), 20,
                     GetDictText(393) + "\r\n" + GetDictText(371), "Maximum Characters: 50",
                     GetDictText(427), kNameLength, 50);
    Hooks.ShowTextEntry();
}

void EditStoryline() {
    const std::string help = GetHelpText(kStorylineHelp);
    // Nothing here turns the controls on again; the caller has to do it after the entry, as the
    // dispatcher does.
    DisableSourceControls();
    // The entry keeps the window's own limit of 300 typed characters.
    PrepareTextEntry(CurProject.Storyline.trimmed(), 400,
                     GetDictText(370) + "\r\n" + GetDictText(371), GetDictText(372), help,
                     kStorylineLimit, 0);
    Hooks.ShowTextEntry();
    // An empty result keeps the old text, so a storyline cannot be blanked through this entry.
    if (!WorkText.empty()) CurProject.Storyline = WorkText;
}

void ChangeProjectTitle() {
    const std::string oldTitle = CurProject.Title.trimmed();
    // The prompt is dictionary text 384 unless ScratchCyE holds one of two marker amounts: 20303
    // selects text 2117 and 20304 selects text 2118.
    int first = 384;
    if (ScratchCyE == Money(20303)) first = 2117;
    if (ScratchCyE == Money(20304)) first = 2118;
    const bool vault = CurScreen == kVaultScreen;
    PrepareTextEntry(oldTitle, 50, GetDictText(first) + "\r\n" + GetDictText(371),
                     GetDictText(385),
                     vault ? GetDictText(1071) + "\r\n" + GetDictText(1072) : std::string(),
                     kTitleLength, 20);
    Hooks.ShowTextEntry();

    // A line break at the end leaves no blank behind.
    if (!WorkText.empty()) WorkText = TrimBlanks(CollapseWhitespace(WorkText));
    const std::string newTitle = WorkText;
    if (newTitle.empty()) {
        // Cancelled, or blanks only: nothing changes.
        if (vault) UserChoice = kTitleRefused;
        return;
    }
    if (vault) {
        // The comparison is exact, so a change of capitals alone passes as a new title. CurProject
        // is not altered on this screen.
        if (newTitle == oldTitle) {
            MsgBox(GetHelpText(kSameTitleHelp), MbCritical | MbOkOnly, AppTitle);
            UserChoice = kTitleRefused;
        }
        return;
    }
    if (CurScreen == kProjectScreen) {
        RenameBookings(oldTitle, newTitle);
        // The untrimmed title is saved before it is overwritten, because RetitleProjectStages is
        // given the old title in its stored form. RenameBookings compares trimmed titles and so
        // gets the trimmed one.
        const std::string stored = CurProject.Title.str();
        CurProject.Title = newTitle;
        RetitleProjectStages(stored);
        // The record is written once the new title is in place, and the list is rebuilt after
        // that.
        WriteProjectRec(CurProject.ProjectIdx);
        Run(Hooks.RefreshProjectList);
    } else if (CurScreen == kSourceScreen) {
        // Here the title changes only in memory; no project record is written.
        CurProject.Title = newTitle;
    }
}

void DevelopmentSheetClick() {
    if (ActivePanel == kWriterPanel) {
        Run(Hooks.HireWriterPageClick);
        return;
    }
    PopUpState.PopPlace = 1;
    ProjectRec& p = CurProject;
    // The registers are copied first because handlers change them during the press, as
    // StoreMinorRoleCount does with CurItem.
    const int k = CurItem;
    const int r = Role();
    const int star = AmtStep;
    // Cleared by items that open a pop-up or another page, and by handlers that draw the sheet
    // themselves.
    bool redraw = true;

    if (k >= kDevFirstRoleTab && k < kDevFirstRoleTab + kCastRoles) {
        // Item 35 gives role 1 and item 37 gives role 3; the redraw then shows that role's column.
        SheetRole = k - kDevFirstRoleTab + 1;
    } else {
        switch (k) {
            case 3: OpenChooser(1); redraw = false; break;
            case 4: OpenChooser(4); redraw = false; break;
            case 5: OpenChooser(5); redraw = false; break;
            case 6: OpenChooser(2); redraw = false; break;
            case 7: OpenChooser(3); redraw = false; break;
            case 8: OpenChooser(6); redraw = false; break;
            case 9: OpenChooser(7); redraw = false; break;
            case 11: OpenChooser(8); redraw = false; break;
            case 12: OpenChooser(9); redraw = false; break;
            case 13: OpenChooser(10); redraw = false; break;
            case 15: case 16: case 17: case 18: case 19:
                // Items 15 to 19 land in StoryLevels 3 to 7; entries 1 and 2 belong to items 28
                // and 25.
                if (StarPressed()) p.StoryLevels[k - 12] = star;
                break;
            case 21:
                DevSheetChanged = -1;
                if (StarPressed()) p.StoryLevelsC[1] = star;
                break;
            case 22: case 23:
                if (StarPressed()) p.StoryLevelsC[k - 20] = star;
                break;
            case 25:
                if (StarPressed()) p.StoryLevels[2] = star;
                break;
            case 28:
                if (StarPressed()) p.StoryLevels[1] = star;
                DevSheetChanged = -1;
                // Any press on this item releases the stages, even one that leaves the rating as
                // it was.
                ReleaseStages();
                break;
            case 29: case 30: case 31:
                DevSheetChanged = -1;
                if (StarPressed()) p.StoryLevelsB[k - 28] = star;
                break;
            case 48:
                // Clears this rating for all the roles at once, while item 73 sets it for the
                // shown role only.
                for (int i = 1; i <= kCastRoles; ++i) p.RoleDesc9[i] = 0;
                DevSheetChanged = -1;
                break;
            case 51: CycleField(p.SourceStoryCode, k); break;
            case 52: StoreMinorRoleCount(p.StudioShare1, k); redraw = false; break;
            case 53: StoreMinorRoleCount(p.StudioShare2, k); redraw = false; break;
            case 54: if (StarPressed()) p.StoryCode9 = star; break;
            case 55: if (StarPressed()) p.StoryCode10 = star; break;
            case 56: if (StarPressed()) p.StoryCode11 = star; break;
            case 58: OpenChooser(16); redraw = false; break;
            case 60: PickSetting(1); break;
            case 61: PickSetting(2); break;
            case 66:
                SelectedRole = r;
                OpenChooser(54);
                redraw = false;
                break;
            case 67: OpenChooser(15, r); redraw = false; break;
            case 68: OpenChooser(11, r); redraw = false; break;
            case 70: OpenChooser(12, r); redraw = false; break;
            case 72: OpenChooser(14, r); redraw = false; break;
            case 69:
                ItemAction = r;
                CycleField(p.RoleTalentKind[r], k);
                ReleaseSequelRole(r);
                break;
            case 71:
                // Role 3 gets its own chooser, 18, while its kind is 4; in other cases chooser 13
                // opens.
                OpenChooser(r == 3 && p.RoleKind[3] == 4 ? 18 : 13, r);
                redraw = false;
                break;
            case 73: ItemAction = r; if (StarPressed()) p.RoleDesc9[r] = star; break;
            case 74: ItemAction = r; if (StarPressed()) p.RoleDesc11[r] = star; break;
            case 75: ItemAction = r; if (StarPressed()) p.RoleDesc10[r] = star; break;
            case 76: ItemAction = r; CycleField(p.RoleDesc12[r], k); break;
            case 77: ItemAction = r; CycleField(p.RoleDesc13[r], k); break;
            case 78: OpenChooser(63); redraw = false; break;
            case 79:
                EnterRoleName(r);
                // A cancelled entry leaves WorkText empty, and the old name stays.
                if (!WorkText.empty()) p.CharacterName[r] = WorkText;
                break;
            case 82: OpenChooser(41); redraw = false; break;
            case 85:
                Run(Hooks.ShowFranchiseEarnings);
                redraw = false;
                break;
            case kDevRevertItem:
                AskRevert();
                redraw = false;
                break;
            case kDevWriterItem:
                // While a writer is at work this item does nothing; otherwise the action code is
                // reset before the page opens.
                if (ActionCode != kWritingActionCode) {
                    ActionCode = 0;
                    Run(Hooks.OpenHireWriterPage);
                }
                redraw = false;
                break;
            case kDevRewriteItem:
                // On the sources screen this row is the budget line; the resale price has its
                // own field (item 92).
                if (CurScreen == kProjectScreen) {
                    // The rewrite code must not replace the code of a writer at work, but the page
                    // opens in both cases.
                    if (ActionCode != kWritingActionCode) ActionCode = kRewriteActionCode;
                    Run(Hooks.OpenHireWriterPage);
                }
                redraw = false;
                break;
            case kDevTitleItem:
                ChangeProjectTitle();
                EnableSourceControls();
                // WorkText is shared, so the typed title is removed before another reader can take
                // it for its own input.
                WorkText.clear();
                break;
            case kDevStorylineItem:
                EditStoryline();
                EnableSourceControls();
                break;
            default:
                redraw = false;
                break;
        }
    }
    if (redraw) DrawDevelopmentSheet();
    // On the sources screen this follows every press that gets past the writer page check, also on
    // role tabs and on items without a case above.
    if (CurScreen == kSourceScreen) {
        SourceSheetClick();
        ShowSourcePriceLabel();
    }
}

void InstallDevelopmentSheetHooks() {
    Hooks.OpenDevelopmentSheet = OpenDevelopmentSheet;
    Hooks.DevelopmentSheetClick = DevelopmentSheetClick;
    // The step handler installed earlier is captured before it is replaced, so steps other than
    // the sheet's redraw still reach it. The redraw step itself is not passed on.
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::DrawDevelopmentSheet)
            DrawDevelopmentSheet();
        else if (previous)
            previous(step, a, b, amount);
    };
    // These sources read the record each time they are called, so they follow whichever project or
    // source is current then.
    SetAmountSource(2, [] { return Money(int(CurProject.StudioShare1)); });
    SetAmountSource(3, [] { return Money(int(CurProject.StudioShare2)); });
    SetAmountSource(24, [] { return CurSource.MarketAmount; });
}

}  // namespace velmora
