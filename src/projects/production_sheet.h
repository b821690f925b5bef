// The production budget sheet of a project (tab 4 of the project sheets, tab 3 of the film
// vault): budget mode and class, running time, add-ons, sets with locations and stages, the
// crews, departments, special crews and post-production, the schedule, the greenlight and the
// start of pre-production, with the budget lines and totals; and the presses on it.
#pragma once

namespace velmora {

// Items of the sheet the clicks and the readiness check name.
constexpr int kSheetModeItem = 5;
constexpr int kSheetClassItem = 7;
constexpr int kSheetRunningTimeItem = 8;
constexpr int kSheetFirstLocationItem = 15;  // set n is item 14 + n
constexpr int kSheetFirstStageItem = 22;     // set n is item 21 + n
constexpr int kSheetPreProductionLine = 31;
constexpr int kSheetCrewLine = 48;
constexpr int kSheetDepartmentLine = 54;
constexpr int kSheetSpecialCrewLine = 62;
constexpr int kSheetPostLine = 77;
constexpr int kSheetGreenlightItem = 80;
constexpr int kSheetStartItem = 81;
constexpr int kSheetTalentPaidItem = 92;
constexpr int kSheetItemCount = 93;

// The texts the sheet shows in place of a value.
inline constexpr const char* kNoBudgetText = "No Budget(s)";
inline constexpr const char* kWaitingForScreenplaysText = "Waiting For All Screenplays";
inline constexpr const char* kAllSequelsMustBeCastText = "All Sequels Must Be Cast";

// Clears the item list, lays out three columns of 31 rows and draws the sheet.
void OpenProductionSheet();
// Rebuilds items 1-93 from CurProject (after giving back stages at class 19 and above and
// recomputing the budget, the phases, the release costs and the screen ceiling), sets the
// readiness, the screen's locks and draws; on screens 3 and 8 writes the project back, and on
// screen 3 renews CurProjectCopy.
void DrawProductionSheet();
// The press on item CurItem of the sheet.
void ProductionSheetClick();
// Stores the typed amount EditAmount into the budget line of CurItem (items 31, 48, 54, 62 and
// 77; item 31 fills the pre-production, level and location lines alike) and redraws.
void StoreProductionSheetAmount();
// With ActionCode 4848 only puts the cast test into EventFlag (-1 every active cast role, the
// director and the producer hired, else 0). Otherwise also sets the stage items, the lock of a
// greenlit film and the start item 81 of the built sheet.
void CheckProductionReadiness();
// The budget class the sheet shows and works with: a class outside 1-24 counts as 14 (the
// record keeps what it holds).
int ShownBudgetClass();
// Whether the typed budget of CurProject lacks a line it needs ("No Budget(s)"): never for a
// computed budget or a greenlit film.
bool TypedBudgetIncomplete();

// Fills the sheet's entries of the routers and the pop-up owners (the redraw, the stage
// booking and the stage names, the typed amounts' start values) and the department heads'
// menu entry that opens it.
void InstallProductionSheetHooks();

}  // namespace velmora
