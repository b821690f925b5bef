// The development sheet (least form: the sources screen's view of a source).
#include "production/development_sheet.h"

#include <string>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "production/source_sheet.h"
#include "ui/player_style.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

// Builds a source's sheet in the shared ScreenItems and ScreenLayout and draws it on panel 0; on
// other screens it does nothing. Opening hides the items, lays out three columns, fills in the
// facts from CurProject and CurSource, then lets the source sheet adjust them before the single
// draw at the end. The install step puts both entry points into Hooks.
constexpr int kRows = 31;  // rows per column: items 1-31, 32-62, 63-93
constexpr int kSourceScreen = 5;
constexpr int kResaleSource = 24;

void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const int w = ScrWidth;
    const int m = ColumnMargin;
    PictureBox* panel = Panel(ActivePanel);
    const int height = panel ? panel->Height() : ScrHeight;
    L.ColumnCount = 3;
    for (int c = 1; c <= 3; ++c) {
        // Each column takes a third of the width with 5 pixels free at either side: at width 1024
        // a third is 341, so the columns span 5-336, 346-677 and 687-1018.
        const int left = 5 + (c - 1) * (w / 3);
        const int right = left + w / 3 - 10;
        L.ColRows[c] = kRows;
        L.ColTop[c] = 16;
        L.ColBottom[c] = ToInt16(height - 2);
        L.ColLeft[c] = ToInt16(left);
        L.ColRight[c] = ToInt16(right);
        L.Cap1Left[c] = ToInt16(left + m);
        L.Cap1Right[c] = ToInt16(left + m + w * 150 / 1024);
        L.Sprite1X[c] = L.Cap1Right[c];
        L.ValueLeft[c] = ToInt16(L.Cap1Right[c] + m);
        L.ValueRight[c] = ToInt16(right);
    }
}

void Fact(int item, int captionText, const std::string& value) {
    ScreenItem& it = ScreenItems[item];
    it.Caption1 = GetDictText(captionText);
    // Keeps at most the first 50 bytes; a shorter value passes whole.
    it.ValueText = value.substr(0, 50);
    it.Caption1Colour = BrightTextColor();
    it.ValueColour = ItemTextColor();
    it.ValueAlign = 0;
    it.IsShown = -1;
}

// The source's facts in the first column: title, kind, genre and story type.
void BuildSourceFacts() {
    const ProjectRec& p = CurProject;
    std::string kind, genre, storyType;
    SourceKindText(CurSource.Kind, kind);
    GenreText(p.Genre, genre);
    StoryTypeText(p.StoryType, storyType);
    Fact(2, 619, TrimBlanks(p.Title.str()));
    Fact(3, 56, kind);
    Fact(4, 59, genre);
    Fact(5, 360, storyType);
}

}  // namespace

void OpenDevelopmentSheet() {
    if (CurScreen != kSourceScreen) return;
    // Set before LayOut, which takes the column height from the active panel.
    ActivePanel = 0;
    ResetScreenItems();
    // Everything starts hidden; Fact turns its own items back on with -1.
    for (int k = 1; k <= kScreenItemCount; ++k) ScreenItems[k].IsShown = 0;
    LayOut();
    BuildSourceFacts();
    SetSourceSheetItems();
    if (PictureBox* panel = Panel(0)) {
        panel->SetAutoRedraw(true);
        panel->Cls();
    }
    DrawScreenItems();
}

void DevelopmentSheetClick() {
    if (CurScreen != kSourceScreen) return;
    SourceSheetClick();
    ShowSourcePriceLabel();
}

void InstallDevelopmentSheetHooks() {
    Hooks.OpenDevelopmentSheet = OpenDevelopmentSheet;
    Hooks.DevelopmentSheetClick = DevelopmentSheetClick;
    // The amount is read from CurSource at each call, so it follows whichever source is current.
    SetAmountSource(kResaleSource, [] { return CurSource.MarketAmount; });
}

}  // namespace velmora
