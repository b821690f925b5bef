// The development sheet of CurProject: the story, its ratings, the ten cast roles, the minor
// roles, the picked settings, the source, writer and costs, the working title and the
// storyline, in five columns; drawn on the project screen, the offer screens, the department
// heads' own idea, the film vault and the sources screen, each with its own rules; and the
// presses on it.
#pragma once

#include <string>

namespace velmora {

// Items of the sheet that the clicks and the other screens name.
constexpr int kDevTitleItem = 94;
constexpr int kDevStorylineItem = 95;
constexpr int kDevFirstRoleTab = 35;  // role r's tab is item 34 + r
constexpr int kDevRevertItem = 86;
constexpr int kDevWriterItem = 87;
constexpr int kDevRewriteItem = 89;
constexpr int kDevItemCount = 95;

// The story-setting texts of the player dictionary start here; a lower number shows this one.
constexpr int kFirstSettingText = 501;
// ActionCode while a writer is at work on the project.
constexpr int kWritingActionCode = 543;
// ActionCode that keeps the writer page's choice list hidden (a rewrite).
constexpr int kRewriteActionCode = 343;

// The kind a cast role 1-10 may not take for its content and nudity to count: none (0) for
// role 1, kind 4 for role 2, kind 3 for role 3, kind 2 for roles 4-10.
int RestrictedRoleKind(int role);

// Clears the item list, lays out the five columns, shows the later tabs of the project screen
// while the screenplay is done, starts on role 1 and draws the sheet.
void OpenDevelopmentSheet();
// Rebuilds every item from CurProject with the rules of the screen it is on, draws it and
// stores the project where the screen asks for it (screen 3 its slot, screen 8 the own idea).
void DrawDevelopmentSheet();
// The role-dependent offering: the role column by the role's genre, kind and use, the story
// code and locale by the setting, the minor roles' levels, the storyline box; on the project
// screen the change detection once more.
void SetRoleItemStates();
// The status-dependent offering of the project screen: the revert and writer items, the
// greenlit lock, the lock while a writer is at work, the pre-production and production locks.
void SetDevelopmentItemStates();
// The set and crew items and the role's age and content items of an animated story.
void ShowAnimationLabels();

// A press on the sheet (CurItem, AmtStep, EditAmount); hands presses to the writer page while
// it is open; on the sources screen ends with the price label.
void DevelopmentSheetClick();
// Asks for role `role`'s character name in the text-entry window; the text typed is left in
// WorkText (empty when cancelled).
void EnterRoleName(int role);
// Asks for the storyline and stores a text typed.
void EditStoryline();
// Asks for a new working title. Screens 3 and 5 store it (screen 3 also renames this project's
// release bookings and sound stages, writes one trade-paper item when it has any, writes the
// project and rebuilds the list); screen 17 leaves the text in WorkText, or UserChoice 2321
// when the entry is empty or names the old title.
void ChangeProjectTitle();

// The entry of the sheet in the hook table, the pop-up owner step that redraws it and the
// amount sources of the minor-role counts.
void InstallDevelopmentSheetHooks();

}  // namespace velmora
