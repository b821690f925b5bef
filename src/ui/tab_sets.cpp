// The source filter labels and the sets of tabs on the tab strip.
#include "ui/tab_sets.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "ui/main_window_layout.h"
#include "ui/player_style.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

constexpr int kSubMenuDesignHeight = 29;
// The genre label's right edge, left of the sort button on a window 1,024 pixels wide, and the
// pixels its caption keeps free before it. The label widths are measured at start-up and kept
// in saved games, and may be narrower than a genre and its count ("Romantic Comedy (148)").
constexpr int kGenreLabelRight = 995;
constexpr int kGenreCaptionMargin = 2;
const char* const kExitText = "Exit Velmora...";
// A caption of blanks gives an empty tab with a width of its own, so it takes up room in the row
// and keeps the numbers of the tabs after it.
const char* const kTenBlanks = "          ";

// The design height stands in while Hooks.SubMenu is null, so the labels can still be placed
// without the strip.
int SubMenuHeight() {
    return Hooks.SubMenu ? Hooks.SubMenu->Height() : kSubMenuDesignHeight;
}

// Tabs 1 to SubMenuMax (as far as the tabs are loaded).
int LastTab() {
    // Taking the smaller bound keeps loops over the tabs inside the loaded labels when SubMenuMax
    // is larger. Label 0 is not counted as a tab.
    return std::min<int>(CurGame.SubMenuMax, SubMenuTextCount() - 1);
}

void HideTabs() {
    for (int k = 1; k <= LastTab(); ++k) SubMenuText(k).Visible = false;
}

// Hides the labels and the amount label that a set of tabs replaces.
void HideStripLabels(bool clearGenreCaption) {
    // LayOutSet shows the tabs of its own set but hides none, so tabs left by a longer set have to
    // go here first.
    HideTabs();
    SrcTypeLabel.Visible = false;
    SrcTypeLabel.Caption.clear();
    SrcGenreLabel.Visible = false;
    // The label is hidden either way; false keeps its caption, as the vault, main menu, options
    // and breakdown sets ask.
    if (clearGenreCaption) SrcGenreLabel.Caption.clear();
    AmtLabel(ActivePanel).Visible = false;
    SubMenuText(0).Visible = false;
}

// How the tabs at the ends of a set are placed.
struct SetPlan {
    // Must not be empty: LayOutSet takes the number of tabs from it and places tab 1 and the last
    // tab without a check.
    std::vector<std::string> texts;  // text k goes to tab k
    int tab1Left = 0;
    int tab1FixedWidth = 0;  // 0: the tab's own width
    bool tab1Hilite = false;
    int tab2Gap = -1;   // >= 0: tab 2 stands this far right of tab 1 (the last tab placed left)
    int tab2Left = -1;  // >= 0: tab 2 stands here
    int rightLimit = 0;
    // False leaves each tab's Enabled as it was before the set.
    bool enableAll = false;
};

// Works in passes because each needs the one before: captions and style give the widths, the end
// tabs are placed, the middle tabs share the room between them, and one common top is set last.
// Tabs 1 to n must be loaded.
void LayOutSet(const SetPlan& plan) {
    const int n = static_cast<int>(plan.texts.size());
    for (int k = 1; k <= n; ++k) {
        WindowLabel& tab = SubMenuText(k);
        tab.Caption = plan.texts[static_cast<std::size_t>(k - 1)];
        ApplyInterfaceStyle(tab);
        tab.BackColor = StyleBackColor();
        // A set with a fixed first tab (finance, reports) leaves AutoSize off on tab 1, so it is
        // turned on again before any width is read.
        SetLabelAutoSize(tab, true);
        if (plan.enableAll) tab.Enabled = true;
    }
    WindowLabel& first = SubMenuText(1);
    // The fixed width replaces the measured one only now, so the height still comes from the
    // caption.
    if (plan.tab1FixedWidth > 0) {
        first.AutoSize = false;
        first.Width = plan.tab1FixedWidth;
    }
    first.Left = plan.tab1Left;
    // ApplyInterfaceStyle resets ForeColor to TextColor, so the highlight has to come after it.
    if (plan.tab1Hilite) first.ForeColor = CurGame.HiliteColor;
    // The number of the last tab placed from the left; the spread starts after it.
    int a = 1;
    if (plan.tab2Left >= 0 || plan.tab2Gap >= 0) {
        WindowLabel& second = SubMenuText(2);
        // tab2Left wins when both are given.
        second.Left = plan.tab2Left >= 0 ? plan.tab2Left : first.Left + first.Width + plan.tab2Gap;
        a = 2;
    }
    WindowLabel& last = SubMenuText(n);
    last.Left = plan.rightLimit - last.Width;
    // Spread the middle tabs with equal gaps (truncated); wider tabs than space overlap.
    int middle = 0;
    for (int k = a + 1; k <= n - 1; ++k) middle += SubMenuText(k).Width;
    const WindowLabel& anchor = SubMenuText(a);
    // Example with four tabs and a = 1: tab 1 ends at 120, the last starts at 854, and the middle
    // two are 120 and 130 wide. Then free is 854 - 120 - 250 = 484 and gap 484 / 3 = 161, so tab 2
    // stands at 281 and tab 3 at 562. The pixel lost by truncation ends up before the last tab.
    const int free = last.Left - (anchor.Left + anchor.Width) - middle;
    // The test avoids a division by zero when no tab follows tab a.
    const int gap = n > a ? free / (n - a) : 0;
    for (int k = a + 1; k <= n - 1; ++k) {
        const WindowLabel& prev = SubMenuText(k - 1);
        SubMenuText(k).Left = prev.Left + prev.Width + gap;
    }
    // One tab's height sets the top of the whole row, so the captions line up: tab 3, or the last
    // tab of a shorter set. A strip 29 high and a tab 16 high give 14 - 8 = 6.
    const int heightRef = SubMenuText(std::min(3, n)).Height;
    const int top = SubMenuHeight() / 2 - heightRef / 2;
    for (int k = 1; k <= n; ++k) {
        SubMenuText(k).Top = top;
        SubMenuText(k).Visible = true;
    }
}

std::string Upper(std::string s) {
    // The cast matters for characters above 127: as a negative char they would be outside what
    // toupper accepts.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void ApplyInterfaceStyle(WindowLabel& label) {
    // Starting from a default FontSpec drops any other setting the label's font had.
    label.Font = FontSpec{};
    label.Font.name = MainFontName;
    label.Font.size = 10;
    label.Font.bold = true;
    label.ForeColor = CurGame.TextColor;
    label.Opaque = false;
    // Comes last because the size depends on the font just set. Callers that want a fixed size set
    // Width and Height after this call.
    if (label.AutoSize) AutoSizeLabel(label);
}

void StyleSourceTypeLabel() {
    WindowLabel& l = SrcTypeLabel;
    ApplyInterfaceStyle(l);
    l.BackColor = RGB(0, 0, 0);
    l.AutoSize = false;
    l.Left = 0;
    l.Top = 7;
    l.Width = CurGame.SrcLabelWidth;
    l.Height = SubMenuHeight();
    l.Indent = kKindLabelIndent;
    l.Caption = GetDictText(56);
}

void StyleSourceAmountLabel() {
    WindowLabel& l = SrcAmtLabel;
    ApplyInterfaceStyle(l);
    l.BackColor = StyleBackColor();
    l.Alignment = 2;
    // Reads the type label's position, so StyleSourceTypeLabel has to run first.
    l.Left = SrcTypeLabel.Left + CurGame.SrcLabelWidth;
    l.Top = 0;
    // What the two label widths leave of 1,023 pixels: with both at 300, the width is 423.
    l.Width = 1023 - CurGame.SrcLabelWidth - CurGame.LabelWidthMax;
    l.Height = SubMenuHeight() - 3;
    l.Caption.clear();
    l.Visible = true;
}

void StyleSourceGenreLabel() {
    HideTabs();
    WindowLabel& l = SrcGenreLabel;
    ApplyInterfaceStyle(l);
    l.BackColor = RGB(0, 0, 0);
    l.Left = kGenreLabelRight - CurGame.LabelWidthMax;
    l.Top = 7;
    l.Width = CurGame.LabelWidthMax;
    l.Height = SubMenuHeight();
    l.Indent = kGenreLabelIndent;
    l.Caption.clear();
    l.Visible = false;
}

// Call again after each change of the caption, since a shorter one brings the width back to
// LabelWidthMax. If the caption needs 320 pixels and LabelWidthMax is 300, Width becomes 320 and
// Left 995 - 320 = 675.
void FitSourceGenreLabel() {
    WindowLabel& l = SrcGenreLabel;
    PictureBox measure("GenreLabel", 1, 1);
    measure.SetFont(l.Font);
    const int need = l.Indent + measure.TextWidth(l.Caption) + kGenreCaptionMargin;
    l.Width = std::max<int>(CurGame.LabelWidthMax, need);
    l.Left = kGenreLabelRight - l.Width;
}

void StyleSourceSortLabel() {
    HideTabs();
    WindowLabel& l = SrcSortByLabel;
    ApplyInterfaceStyle(l);
    l.BackColor = StyleBackColor();
    l.Left = ScrWidth - 30;
    l.Top = 0;
    l.Width = 25;
    l.Height = SubMenuHeight();
    l.Caption.clear();
    l.Visible = false;
}

// Also restyles the type and genre labels and hides the tabs, because the widths are measured in
// the labels' own fonts. The labels take the new widths only when their style procedures run
// again.
void MeasureSourceTypeLabels() {
    PictureBox scratch("LabelWidths", 1, 1);
    PictureBox* panel = Panel(ActivePanel);
    // Without an active panel, a one-pixel box does the measuring.
    if (!panel) panel = &scratch;
    auto widest = [&](const WindowLabel& label, const std::vector<std::string>& candidates) {
        panel->SetFont(label.Font);
        int w = 0;
        for (const std::string& c : candidates) w = std::max(w, panel->TextWidth(c));
        return w;
    };

    StyleSourceTypeLabel();
    // The label's own caption is a candidate too, with a blank before it.
    std::vector<std::string> kinds{" " + GetDictText(56)};
    for (int kind = 1; kind <= 13; ++kind) {
        std::string name;
        SourceKindText(kind, name);
        kinds.push_back(name);
    }
    const int kindWidth = widest(SrcTypeLabel, kinds) + 100;

    StyleSourceGenreLabel();
    const std::string suffix = " " + GetDictText(505);
    std::vector<std::string> genres;
    for (int genre = 0; genre <= 82; ++genre) {
        std::string name;
        GenreText(genre, name);
        genres.push_back(name + suffix);
    }
    const int genreWidth = widest(SrcGenreLabel, genres) + 100;

    // Measuring changed the panel's font, so the panel is left with the interface font.
    FontSpec f;
    f.name = MainFontName;
    f.size = 10;
    f.bold = true;
    panel->SetFont(f);
    // Widest texts of 180 and 210 pixels give 280 and 310, and both fields become 310.
    const int both = std::max(kindWidth, genreWidth);
    CurGame.SrcLabelWidth = both;
    CurGame.LabelWidthMax = both;
}

void SetFinanceSubMenu() {
    // Set before HideStripLabels, so that HideTabs reaches tab 15 or the last one loaded.
    CurGame.SubMenuMax = 15;
    HideStripLabels(true);
    SetPlan plan;
    plan.texts = {"$555,555,555,555", "Overview",        GetDictText(64),  GetDictText(1049),
                  GetDictText(1809),  GetDictText(1811), GetDictText(1812)};
    // Later tests overrule earlier ones, so the screen code wins over Greenlight. When none
    // applies, the set has seven tabs and tab 8 stays hidden.
    std::optional<std::string> tab8;
    if (CurProject.Greenlight.get() == -1) tab8 = GetDictText(1813);
    if (CurProject.Greenlight.get() == 0) tab8 = GetDictText(951);
    if (CurScreen == -700) tab8 = GetDictText(1814);
    if (CurScreen == 121 || CurScreen == 123) tab8 = "Yes/No";
    if (tab8) plan.texts.push_back(*tab8);
    plan.tab1Left = 5;
    plan.tab1FixedWidth = 140;
    plan.tab1Hilite = true;
    plan.tab2Left = 160;
    plan.rightLimit = ScrWidth - 8;
    plan.enableAll = true;
    LayOutSet(plan);

    // Tab 1 is a blank slot in the highlight colour; its sizing text only gave it its height.
    WindowLabel& first = SubMenuText(1);
    // With AutoSize off, the emptied label keeps its width of 140.
    first.AutoSize = false;
    first.Caption.clear();
    if (tab8) {
        // The last test that applies decides, so a package or pitch deal hides the tab even on
        // screens -700, 121 and 123. A hidden tab 8 keeps its place, and the other tabs do not
        // move.
        bool shown = true;
        if (CurGame.PurchaseCounter.get() == 480) shown = false;
        if (CurProject.ProductionDeal.get() == -1) shown = false;
        if (CurScreen == -700) shown = true;
        if (CurScreen == 121 || CurScreen == 123) shown = true;
        if (CurProject.PackageDeal.get() == -1 || CurProject.PitchDeal.get() == -1) shown = false;
        SubMenuText(8).Visible = shown;
    }
}

void SetVaultSubMenu() {
    HideStripLabels(false);
    SrcSortByLabel.Visible = true;
    SetPlan plan;
    plan.texts = {"Overview"};
    // The order is bound to the route table of screen 17: "Overview" is page 1, text 64 page 2,
    // and so on to text 1958 as page 10.
    for (int t : {64, 1049, 1809, 1811, 1812, 1824, 1825, 1826, 1958})
        plan.texts.push_back(GetDictText(t));
    plan.tab1Left = 120;
    plan.tab1Hilite = true;
    // Ends the last tab 20 pixels before the sort label, which starts at ScrWidth - 30.
    plan.rightLimit = ScrWidth - 50;
    plan.enableAll = true;
    LayOutSet(plan);
}

void SetReportsSubMenu() {
    HideStripLabels(true);
    SetPlan plan;
    plan.texts = {CurPlayer >= 1 && CurPlayer <= 10 ? Players[CurPlayer].StudioName.trimmed()
                                                    : std::string()};
    // These become tabs 2 to 6, the pages routed for screen 7. Tab 1 only shows the studio's name
    // and has no route.
    for (int t : {1820, 1821, 1822, 1823, 1936}) plan.texts.push_back(GetDictText(t));
    plan.tab1Left = 30;
    plan.tab1FixedWidth = 250;
    // Tab 1 covers 30 to 280 whatever the name's length, so tab 2 stands at 290.
    plan.tab2Gap = 10;
    plan.rightLimit = ScrWidth - 30;
    plan.enableAll = true;
    LayOutSet(plan);
}

void SetWealthMapSubMenu() {
    HideStripLabels(true);
    SetPlan plan;
    plan.texts = {"Real Estate Agent", "Marina Del Rey", "Santa Monica Airport",
                  "Rodeo Drive Art Gallery"};
    plan.tab1Left = 20;
    plan.rightLimit = 1004;
    LayOutSet(plan);
    if (PictureBox* strip = Hooks.SubMenu) strip->SetVisible(true);
}

void SetMainMenuSubMenu() {
    HideStripLabels(false);
    SetPlan plan;
    // The blank tab 6 has no route; it keeps the exit text on tab 7, which the route table sends
    // to AskQuit.
    plan.texts = {GetDictText(1815),        GetDictText(1816), GetDictText(1817), GetDictText(1818),
                  Upper(GetDictText(1819)), kTenBlanks,        kExitText};
    plan.tab1Left = 64;
    plan.tab1Hilite = true;
    plan.rightLimit = ScrWidth - 60;
    LayOutSet(plan);
}

void SetOptionsSubMenu() {
    HideStripLabels(false);
    SetPlan plan;
    // Screen 0 has a single route for all its tabs, so the table does not tell these apart.
    plan.texts = {GetDictText(1805), kTenBlanks, GetDictText(1806),
                  GetDictText(1807), kTenBlanks, kExitText};
    plan.tab1Left = 64;
    plan.tab1Hilite = true;
    plan.rightLimit = 960;  // a fixed place on every window width
    LayOutSet(plan);
}

void SetBreakdownSubMenu() {
    HideStripLabels(false);
    // HideStripLabels leaves the sort label alone, and the vault set may have shown it.
    SrcSortByLabel.Visible = false;
    WindowLabel& tab = SubMenuText(1);
    tab.Caption = GetDictText(1803);
    ApplyInterfaceStyle(tab);
    tab.BackColor = StyleBackColor();
    SetLabelAutoSize(tab, true);

    PictureBox* strip = Hooks.SubMenu;
    FontSpec f;
    f.name = MainFontName;
    f.size = 10;
    f.bold = true;
    // Shared by the tab and the title, so both stand on one line.
    const int y = SubMenuHeight() / 2 - tab.Height / 2;
    tab.Left = ScrWidth - 24 - tab.Width;
    tab.Enabled = true;
    tab.Top = y;
    tab.Visible = true;
    // Without a strip the tab is still placed; only the title is left out.
    if (!strip) return;
    strip->SetFont(f);
    strip->SetForeColor(CurGame.TextColor);
    strip->SetVisible(true);

    const std::string title =
        GetDictText(1804) + " " + DictMark380 + " " + CurProject.Title.trimmed();
    const int titleWidth = strip->TextWidth(title);
    // On a window 1,024 wide a title of 300 pixels runs from 362 to 662, and its box from 357 to
    // 665.
    const int x = ScrWidth / 2 - titleWidth / 2;
    const int x2 = x + titleWidth;
    const int y2 = y + strip->TextHeight("A");
    strip->SetAutoRedraw(true);
    strip->Cls();
    // Drawn before the title, which it would otherwise cover.
    strip->FilledBox(x - 5, y - 2, x2 + 3, y2 + 2, RGB(128, 0, 0));
    strip->SetCurrentX(x);
    strip->SetCurrentY(y);
    strip->SetForeColor(RGB(255, 255, 255));
    strip->Print(title);
    strip->SetAutoRedraw(false);
}

void SetBoxOfficePanelSize() {
    PictureBox* p = Panel(5);
    if (!p) return;
    p->SetVisible(false);
    p->SetBackColor(RGB(0, 0, 0));
    // Centred by half its width: on a window 1,024 wide the left edge is 512 - 280 = 232.
    p->Move(ScrWidth / 2 - 280, 27, 560, 315);
    p->SetAutoRedraw(true);
    p->Cls();
    // The premiere draws on it behind the other controls; the window keeps mb(5) at the back.
}

}  // namespace velmora
