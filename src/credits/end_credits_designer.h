// The end-credits designer on the release tab of the project sheets: its page of 120 items in
// four columns over and beside the credits panel, entering it, its clicks, the font list under
// the panel, and leaving it.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

// The entry the designer's preview shows: TitleCreditLine for the title page, 2 for the entry
// after the title entry.
extern std::int16_t CreditPreviewLine;

// Builds the designer page from CurProject's end-credits settings (a font picked in TalList
// arrives in WorkText and goes to the edited style), draws it, previews the page's entry and,
// on the project sheet (screen 3), stores the project.
void BuildCreditsDesigner();
// The credits panel's font and colour from the edited style.
void ApplyCreditFont();

// Opens the designer for CurProject from the release display.
void PrepareEndCredits();
// Acts on the designer item CurItem.
void CreditsDesignerClick();
// Fills TalList under the credits panel with the fonts the screen offers (sorted; item data the
// font's number) and selects the edited style's font.
void FillCreditsFontList();
// Selects the first TalList row whose trimmed text equals the trimmed name exactly; none when
// no row does.
void SelectCreditsFont(std::string_view name);

// Fills the hook-table entries, the pop-up steps, the amount sources and the premiere's
// services the end credits own.
void InstallEndCreditsHooks();
// The end credits' shared values back to their start state (test support).
void ResetEndCreditsState();

}  // namespace velmora
