// The source sheet, its items and its price label.
#include "sources/source_sheet.h"

#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/window_labels.h"
#include "projects/project_budget.h"
#include "sources/source_copy.h"
#include "sources/source_list.h"
#include "sources/turnaround.h"
#include "ui/panel_styles.h"
#include "ui/player_style.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

constexpr int kScratchRecordBase = 300;
constexpr int kDealScreen = 115;
constexpr int kLockedLook = 12;
constexpr int kAmountArrows = 22;
constexpr int kResaleSource = 24;  // amount source: the current source's resale price
constexpr int kBudgetItem = 89;
constexpr int kResaleItem = 92;
constexpr Colour kLightGreen = RGB(0, 255, 0);  // colour 10 of the 16-colour palette

// The range test runs first, so a CurPlayer outside 1-10 never indexes HumanFlags. A flag of -1 is
// the true value.
bool HumanStudio() {
    return CurPlayer >= 1 && CurPlayer <= 10 && CurGame.HumanFlags[CurPlayer] == -1;
}

// The style goes on before the hook runs. LoadSourceIntoProject asks for it only with a stored
// source; a new idea opens unstyled.
void OpenSheet(bool styled) {
    if (styled) ApplyPlayerStyleToPanel();
    Run(Hooks.OpenDevelopmentSheet);
}

}  // namespace

void ReadScratchProject() {
    ReadProjectRec(kScratchRecordBase + CurPlayer);
    // The hook takes no argument and so relies on the record read just above; with no hook
    // installed the count is 0.
    CurProject.Screens = ToInt16(Hooks.CalcMaxScreenCount ? Hooks.CalcMaxScreenCount() : 0);
}

// Each branch overwrites parts of the scratch project, which is therefore read first.
// SheetSourceNo is set even before that, because the price label and the click handler use it
// later. A mode that is neither own ideas nor 1 to kTurnaroundMode leaves the plain scratch
// project loaded and opens nothing.
void LoadSourceIntoProject(int n) try {
    ErrorGuard guard("Load Source Into Project");
    SheetSourceNo = n;
    ReadScratchProject();
    ErrCallLine = 2;
    if (ModeCode == kOwnIdeaKind && n == 0) {
        // No record is read for a new idea, so CurSource gets its link, kind and author by hand.
        // Its Price is not touched; the price label shows 0 for source 0 instead.
        CurSource.SourceRef = 0;
        CurProject.Title = GetDictText(305);
        CurProject.Storyline = GetDictText(306);
        CurProject.SourceKind = kOwnIdeaKind;
        CurSource.Kind = kOwnIdeaKind;
        const std::string author = GetPlayerFullName();
        CurSource.Author = author;
        CurProject.SourceAuthor = author;
        if (HumanStudio()) OpenSheet(false);
    } else if (ModeCode == kOwnIdeaKind && n > 0) {
        ReadPlayerSourceRec(n);
        CopySourceToProject();
        // Set after the copy, so the project counts as an own idea whatever the copied record
        // says.
        CurProject.SourceKind = kOwnIdeaKind;
        if (HumanStudio()) OpenSheet(true);
    } else if (ModeCode >= 1 && ModeCode <= kTurnaroundMode) {
        ReadGameSourceRec(n);
        // Works from CurSource, so the record has to be read first.
        CopySourceToProject();
        if (HumanStudio() && CurScreen != kDealScreen) OpenSheet(true);
    }
} catch (...) {
    GuardedProcedureFailed();
}

void SetSourceSheetItems() {
    if (ModeCode < kTurnaroundMode) {
        for (int k = 1; k <= 78; ++k) {
            // Items 31-44 and 60-64 keep their buttons and looks.
            if ((k > 30 && k < 45) || (k > 59 && k < 65)) continue;
            ScreenItem& it = ScreenItems[k];
            // Type 22, for example, becomes -1 and then fails the next test, while type 3 keeps
            // its type and takes look 12. Types 6-17 pass through unchanged.
            if (it.Sprite1Type > 17) it.Sprite1Type = -1;
            if (it.Sprite1Type >= 0 && it.Sprite1Type <= 5) it.Sprite1Size = kLockedLook;
        }
        ScreenItems[82].Sprite1Type = -1;
    }
    // Not clickable: in the screen engine an item without a button takes no click.
    for (int k = 84; k <= 93; ++k) ScreenItems[k].Sprite1Type = -1;
    ScreenItems[27].Caption1 = "";
    if (ModeCode == kOwnIdeaKind) {
        ScreenItems[26].Sprite1Size = 0;
        ScreenItems[27].Sprite1Size = 0;
        for (int k = 29; k <= 31; ++k) ScreenItems[k].Sprite1Size = 6;
    }

    ShowSourcePriceLabel();
    // Has to come before the budget line is filled, as that line prints
    // CurProject.ProductionBudget.
    RecalcProjectBudget();

    ScreenItem& budget = ScreenItems[kBudgetItem];
    budget.Caption1 = GetDictText(959);
    budget.ValueText = FormatMoney(CurProject.ProductionBudget);
    budget.Caption1Colour = budget.ValueColour = ItemTextColor();
    budget.IsShown = -1;
    budget.Sprite1Type = -1;

    ScreenLayoutRec& L = ScreenLayout;
    const int y1 = 26 * LineHeight;
    const int y2 = 28 * LineHeight;
    // Both ends of a rule share one y, which keeps it horizontal. With a ScrWidth of 1024 it ends
    // at x 974.
    for (const auto& [line, y] : {std::pair{5, y1}, std::pair{6, y2}}) {
        L.LineX1[line] = ToInt16(L.Cap1Left[2] + 50);
        L.LineX2[line] = ToInt16(ScrWidth - 50);
        L.LineY1[line] = ToInt16(y);
        L.LineY2[line] = ToInt16(y);
        L.LineColour[line] = kLightGreen;
    }

    ScreenItem& resale = ScreenItems[kResaleItem];
    resale.Sprite1Type = -1;
    // MarketState 0 means no seller, so without the first test a CurPlayer of 0 would match an
    // unsold source and get the field.
    if (CurPlayer >= 1 && CurSource.MarketState == CurPlayer) {
        resale.Caption1 = GetDictText(960);
        resale.Caption1Colour = resale.ValueColour = BrightTextColor();
        resale.Sprite1Type = kAmountArrows;
        resale.IsAmount = -1;
        resale.AmountPrefix = DictMark461;
        resale.MinAmount = Money(0);
        resale.MaxAmount = Money(100000000);
        resale.AmountStep = Money(100000);
        resale.AmountSource = kResaleSource;
        resale.ValueText = FormatMoney(CurSource.MarketAmount);
        resale.IsShown = -1;
    }
}

// The kind picks the caption text, with 955 for kinds outside the listed ones. A source with a
// seller shows two amounts: what this studio would pay, then the source's own price between the
// two marks.
void ShowSourcePriceLabel() {
    const SourceRec& s = CurSource;
    const Money amount = SheetSourceNo > 0 ? s.Price : Money(0);
    const int kind = s.Kind;
    int text = 955;
    if (kind == 1)
        text = 317;
    else if (kind >= 2 && kind <= 19)
        text = 316;
    else if (kind == 30 || kind == kOwnIdeaKind)
        text = 318;
    // Comes after the kind tests because a seller overrides whatever text the kind chose.
    if (s.MarketState > 0) text = 685;
    WindowLabel& label = SrcAmtLabel;
    label.ForeColor = CurGame.TextColor;
    std::string caption = GetDictText(text) + DictMark315 + " ";
    // If studio 2 asks 1,500,000, studio 3 reads that amount here, while studio 2 reads 0 for its
    // own project.
    if (s.MarketState > 0)
        caption += FormatMoney(TurnaroundBuyPrice(s, CurPlayer)) + "  " + DictMark441 +
                   GetDictText(955) + DictMark315 + " " + FormatMoney(s.Price) + DictMark442;
    else
        caption += FormatMoney(amount);
    // Set before the caption, so that the label's height fits the text when Top is worked out from
    // it.
    label.AutoSize = true;
    SetLabelCaption(label, caption);
    const int strip = Hooks.SubMenu ? Hooks.SubMenu->Height() : 0;
    // Centres the label: a strip of 30 and a label of 16 give a Top of 7.
    label.Top = strip / 2 - label.Height / 2;
    label.Visible = true;
}

void SourceSheetClick() {
    if (CurScreen != 5 || CurItem != kResaleItem) return;
    // The same seller test as in SetSourceSheetItems, plus a source number that has a record to
    // write to.
    if (CurPlayer < 1 || CurSource.MarketState != CurPlayer || SheetSourceNo < 1) return;
    CurSource.MarketAmount = EditAmount;
    // Writes the whole of CurSource, which must therefore still hold source SheetSourceNo.
    WriteGameSourceRec(SheetSourceNo);
    // Only this field needs new text: the seller's price label shows a buying price of 0 and the
    // unchanged Price.
    ScreenItems[kResaleItem].ValueText = FormatMoney(EditAmount);
}

}  // namespace velmora
