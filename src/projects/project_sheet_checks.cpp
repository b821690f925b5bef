// The audience check and the custom location name of the project sheets.
#include "projects/project_sheet_checks.h"

#include "assistant/assistant_help.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "ui/screen_modes.h"
#include "ui/text_entry_form.h"
#include "ui/text_entry_style.h"

namespace velmora {

namespace {

// Settles conflicting choices on the project held in CurProject and lets the player name its
// custom location. The checks edit the record in memory and show one advice for each rule that
// fired, a later rule seeing what an earlier one changed. Naming goes through the shared
// text-entry state: it is filled first, then the window is shown, and the text that comes back
// decides between storing a name and clearing a set's code.
constexpr int kYoungAdviceHelp = 40;
constexpr int kSettingAdviceHelp = 41;
constexpr int kSameAudienceHelp = 42;
constexpr int kMaleAge36To50 = 5;
constexpr int kNoSetting = 501;  // setting texts 501 and below count as none
constexpr int kNameLength = 50;
constexpr int kProjectScreen = 3;

bool IsYoungAudience(int code) {
    switch (code) {
        case 1:
        case 2:
        case 3:
        case 11:
        case 12:
        case 13:
            return true;
        default:
            return false;
    }
}

// Nudity a young audience may not see: the minor roles' level, or an active cast role's.
bool HasNudity(const ProjectRec& p) {
    if (p.StoryCode9 > 0) return true;
    for (int r = 1; r <= kCastRoles; ++r)
        if (p.RoleActive[r] == Flag::True && p.RoleDesc9[r] > 0) return true;
    return false;
}

}  // namespace

void CheckAudienceAdvice() {
    ProjectRec& p = CurProject;
    const bool young = IsYoungAudience(p.TargetAudience) || IsYoungAudience(p.TargetAudience2);
    if (young && HasNudity(p)) {
        p.TargetAudience = kMaleAge36To50;
        // Clearing the second audience also keeps the equality rule below quiet: codes 2 and 5
        // become 5 and 0, where 5 and 5 would bring up a second advice.
        p.TargetAudience2 = 0;
        ShowAsstHelp(kYoungAdviceHelp);
    }
    if (p.TargetAudience == p.TargetAudience2) {
        p.TargetAudience2 = 0;
        ShowAsstHelp(kSameAudienceHelp);
    }
    if (p.StoryNumbers[1] > kNoSetting && p.StoryNumbers[2] > kNoSetting &&
        p.StoryNumbers[1] == p.StoryNumbers[2]) {
        // 501 fails the test above, so a repeated check finds no conflict: 520 and 520 become 520
        // and 501.
        p.StoryNumbers[2] = kNoSetting;
        ShowAsstHelp(kSettingAdviceHelp);
    }
}

void EditCustomLocationName(int set) {
    OpenTextEntryDialog();
    LoadTextEntryWindow();
    TxtEntry.Text = CurProject.CustomLocations[1].trimmed();
    WorkText = TxtEntry.Text;
    UserChoice = kNameLength;
    SetLabelCaption(TxtForm.TxtLabel[0], GetDictText(1035) + "\r\n" + GetDictText(371));
    SetLabelCaption(TxtForm.TxtLabel[1], GetDictText(385));
    SetLabelCaption(TxtForm.TxtLabel[2], "");
    TxtForm.TxtLabel[2].ForeColor = CurGame.TextColor;
    TxtForm.MaxLength = kNameLength;
    TxtEntry.TextHeight = 20;
    Run(Hooks.HideAssistantWindow);
    Hooks.ShowTextEntry();

    WorkText = StripLineBreaks();
    // An empty text leaves the stored name alone and only zeroes the code of entry `set`; a `set`
    // outside the array's range changes nothing.
    if (!WorkText.empty()) {
        CurProject.CustomLocations[1] = WorkText;
        if (CurScreen == kProjectScreen) {
            WriteProjectRec(CurProject.ProjectIdx);
            Run(Hooks.RefreshProjectList);
        }
    } else if (set >= 1 && set <= CurProject.SheetLevelsA.high()) {
        CurProject.SheetLevelsA[set] = 0;
    }
}

}  // namespace velmora
