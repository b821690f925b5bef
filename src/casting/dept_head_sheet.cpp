// The department heads' screen: opening it on the scratch project, and the auto-cast options
// page of the talent, director and producer heads.
#include "casting/dept_head_sheet.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "base/fields.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "projects/production_sheet.h"
#include "ui/panel_styles.h"
#include "ui/player_style.h"
#include "ui/popup_panel.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/tab_sets.h"
#include "ui/window_chrome.h"

namespace velmora {

// Runs the auto-cast options page, where the current player sets casting limits for three heads:
// talent, director and producer. StartDeptHeadOptions loads the player's scratch project and opens
// the production sheet. DrawDeptHeadOptions rebuilds the whole page from the player's
// DeptHeadSettings, and DeptHeadOptionsClick changes those settings and draws again, so the screen
// items never hold the only copy of a setting. Values picked in a pop-up come back through the
// RunOwnerStep hook that InstallDeptHeadHooks sets. CurPlayer must be 1-10 wherever the settings
// are touched.
std::int16_t DeptHeadCategory = 1;

namespace {

constexpr int kDeptHeadScreen = 8;
// The scratch record's slot is this base plus the player number, so player 3 works on record 303.
constexpr int kScratchRecordBase = 300;
constexpr int kProductionTab = 4;
constexpr int kRows = 31;
constexpr int kChooser = 18;
constexpr int kToggle = 20;
constexpr int kAmountPair = 22;
constexpr int kLockedLook = 12;
// Both messages refuse an entry that would cross the other limit; equal limits are accepted.
constexpr const char* kMinAboveMax = "Minimum cannot be more than maximum.";
constexpr const char* kMaxBelowMin = "Maximum cannot be less than Minimum.";

// Rows of one column (the item is the column's first item - 1 + the row).
enum Row {
    HeadingRow = 1,
    RestrictionRow = 2,
    SalaryHeadingRow = 4,
    MinSalaryRow = 5,
    MaxSalaryRow = 6,
    PointsHeadingRow = 8,
    MinPointsRow = 9,
    MaxPointsRow = 10,
    AttributesHeadingRow = 12,
    AvailableRow = 13,
    AgePlusRow = 14,
    AgeMinusRow = 15,
    FirstAttributeRow = 16,
    LastAttributeRow = 24,
    SequelContractRow = 25,
    SequelMinimumRow = 26,
    SequelSalaryRow = 27,
    SequelPointsRow = 28,
    AdditionalRolesRow = 30,
    MinorRolesRow = 31,
};

// Indexes Players without a check, so callers must first make sure that CurPlayer is 1-10. The
// result is a reference, and writes through it change the player's settings directly.
DeptHeadSettings& Heads() {
    return Players[CurPlayer].DeptHeads;
}

// The category of an item as the clicks and the amount sources see it: items 1-31 the
// talent, 32-61 the director, 62-93 the producer; 0 for any other item.
int CategoryOfItem(int item) {
    if (item >= 1 && item <= 31) return 1;
    if (item >= 32 && item <= 61) return 2;
    if (item >= 62 && item <= 93) return 3;
    return 0;
}

// The row of an item within its drawn column.
int RowOfItem(int item) {
    // Columns are 31 items long. Item 36 gives (36 - 1) % 31 + 1 = 5, the director's minimum
    // salary row.
    return (item - 1) % kRows + 1;
}

std::string AgeText(int years) {
    if (years == 0) return "Exact Age";
    if (years == 1) return "1 Year";
    return std::to_string(years) + " Years";
}

// The index runs from 1 to 9, and entry 0 is only padding. The director and the producer share one
// list. The talent's entry 8 is blank in the table because its name is fetched from the dictionary
// instead.
std::string AttributeName(int cat, int a) {
    static const std::array<const char*, 10> talent = {
        "", "Action", "Comedy", "Drama", "Humility", "Sex Appeal", "Screen Presence",
        "Work Ethic", "", "Takes Direction"};
    static const std::array<const char*, 10> crew = {
        "", "Action Sense", "Comedic Sense", "Dramatic Sense", "Visionary", "Authority",
        "On Time", "On Budget", "Story Sense", "With SFX"};
    if (cat == 1) return a == 8 ? GetDictText(137) : talent[static_cast<std::size_t>(a)];
    return crew[static_cast<std::size_t>(a)];
}

void Heading(ScreenItem& it, const std::string& caption) {
    it.Caption1 = caption;
    it.Heading = -1;
    it.Caption1Colour = BrightTextColor();
}

// Hides the row. DrawDeptHeadOptions sets IsShown back to -1 for all items before the next fill,
// so a hidden row does not stay hidden by accident.
void Spacer(ScreenItem& it) {
    it.Caption1 = "";
    it.IsShown = 0;
}

// Makes a row an adjustable amount. The source number must be one that InstallDeptHeadHooks
// registers, since that is how the stored value is found. The bounds here are the fixed ends of
// the scale; that the minimum stays at or below the maximum is checked in DeptHeadOptionsClick.
void Amount(ScreenItem& it, int source, long long lower, long long upper, long long step,
            long long bigStep, int bigAfter, bool dollars) {
    it.IsAmount = -1;
    it.Sprite1Type = kAmountPair;
    it.AmountSource = static_cast<std::int16_t>(source);
    it.MinAmount = Money(lower);
    it.MaxAmount = Money(upper);
    it.AmountStep = Money(step);
    it.AmountBigStep = Money(bigStep);
    it.BigStepTicks = bigAfter;
    if (dollars) it.AmountPrefix = DictMark461;
}

void FillColumn(int cat) {
    const DeptHeadSettings& d = Heads();
    const int first = (cat - 1) * kRows;
    // Maps a row of this column to its screen item: for category 2 the offset is 31, so row 5 is
    // item 36. The lambda returns a reference, so assignments reach the shared array.
    auto item = [first](int row) -> ScreenItem& { return ScreenItems[first + row]; };
    static const std::array<const char*, 4> headings = {"", "Talent Auto-Cast Options",
                                                        "Director Auto-Cast Options",
                                                        "Producer Auto-Cast Options"};
    ScreenItem& head = item(HeadingRow);
    Heading(head, headings[static_cast<std::size_t>(cat)]);
    if (cat != 3) {
        head.HasHelp = -1;
        head.HelpNo = cat == 1 ? 288 : 377;
    }
    item(RestrictionRow).Caption1 = "Restrictions";
    item(RestrictionRow).ValueText = CastRestrictionText(d.HeadMode[cat]);
    item(RestrictionRow).Sprite1Type = kChooser;
    Spacer(item(3));
    Heading(item(SalaryHeadingRow), "Salary Limits");
    item(MinSalaryRow).Caption1 = "Minimum Salary";
    item(MinSalaryRow).ValueText = FormatMoney(d.HeadAmountA[cat]);
    // Sources 45-48 stand for minimum salary, maximum salary, minimum points and maximum points.
    // The same four numbers are used for all three columns; AmountSourceValue tells the columns
    // apart by the pressed item.
    Amount(item(MinSalaryRow), 45, 50000, 100000000, 50000, 1000000, 25, true);
    item(MaxSalaryRow).Caption1 = "Maximum Salary";
    item(MaxSalaryRow).ValueText = FormatMoney(d.HeadAmountB[cat]);
    Amount(item(MaxSalaryRow), 46, 50000, 100000000, 50000, 1000000, 25, true);
    Spacer(item(7));
    Heading(item(PointsHeadingRow), "Gross Points Limits");
    item(MinPointsRow).Caption1 = "Minimum";
    item(MinPointsRow).ValueText = std::to_string(int(d.HeadByteA[cat])) + "%";
    Amount(item(MinPointsRow), 47, 0, 100, 1, 0, 0, false);
    item(MaxPointsRow).Caption1 = cat == 1 ? "Maximum Total" : "Total Points";
    item(MaxPointsRow).ValueText = std::to_string(int(d.HeadByteB[cat])) + "%";
    Amount(item(MaxPointsRow), 48, 0, 100, 1, 0, 0, false);
    Spacer(item(11));
    Heading(item(AttributesHeadingRow), "Attribute Minimums");
    item(AvailableRow).Caption1 = "Available Now";
    item(AvailableRow).ValueText = YesNoText(d.HeadFlagA[cat]);
    item(AvailableRow).Sprite1Type = kToggle;
    // The age range is stored once, not per category, and only the talent column shows it. The
    // other columns hide these two rows so that the rows below stay level across the page.
    if (cat == 1) {
        item(AgePlusRow).Caption1 = "Age Range - Plus";
        item(AgePlusRow).ValueText = AgeText(d.HeadByteC);
        item(AgePlusRow).Sprite1Type = kChooser;
        item(AgeMinusRow).Caption1 = "Age Range - Minus";
        item(AgeMinusRow).ValueText = AgeText(d.HeadByteD);
        item(AgeMinusRow).Sprite1Type = kChooser;
    } else {
        Spacer(item(AgePlusRow));
        Spacer(item(AgeMinusRow));
    }
    for (int a = 1; a <= 9; ++a) {
        ScreenItem& it = item(FirstAttributeRow + a - 1);
        it.Caption1 = AttributeName(cat, a);
        it.ValueText = "";
        // The click handler reads the attribute number back from ActionNo, so it must match the
        // index used for the minimum.
        it.ActionNo = static_cast<std::int16_t>(a);
        it.Sprite1Size = 0;
        // The sprite shows the bracket of the stored minimum, not the number itself, and the value
        // text stays empty.
        it.Sprite1Type =
            static_cast<std::int16_t>(GetValueBracket(d.HeadAttributeMinimums(cat, a)));
    }
    item(SequelContractRow).Caption1 = "Sequel Contract";
    item(SequelContractRow).ValueText = YesNoText(d.HeadFlagB[cat]);
    item(SequelContractRow).Sprite1Type = kToggle;
    item(SequelMinimumRow).Caption1 = "Sequel Minimum";
    item(SequelMinimumRow).ValueText = FormatMoney(d.HeadAmountC[cat]);
    item(SequelMinimumRow).Sprite1Type = kChooser;
    item(SequelSalaryRow).Caption1 = "Sequel Salary";
    item(SequelSalaryRow).ValueText = FormatMoney(d.HeadAmountD[cat]);
    item(SequelSalaryRow).Sprite1Type = kChooser;
    item(SequelPointsRow).Caption1 = "Sequel Points";
    item(SequelPointsRow).ValueText = std::to_string(int(d.HeadByteG[cat])) + "%";
    item(SequelPointsRow).Sprite1Type = kChooser;
    if (cat == 1) {
        Spacer(item(29));
        item(AdditionalRolesRow).Caption1 = "Additional Roles";
        // The stored choice, 1-5 when set by a click, serves directly as the sprite type.
        item(AdditionalRolesRow).Sprite1Type = static_cast<std::int16_t>(int(d.HeadByteE));
        item(MinorRolesRow).Caption1 = "Minor Roles";
        item(MinorRolesRow).Sprite1Type = static_cast<std::int16_t>(int(d.HeadByteF));
    }
}

// A category that is not restricted keeps its limits: they are shown locked.
void LockUnrestricted(int cat) {
    // Mode 1 is the restricted one. In any other mode rows 3-24 are dimmed and lose their
    // controls, while row 2 stays live so that the restriction can be switched back on, and the
    // sequel and role rows stay usable too.
    if (Heads().HeadMode[cat] == 1) return;
    const int first = (cat - 1) * kRows;
    for (int row = 3; row <= LastAttributeRow; ++row) {
        ScreenItem& it = ScreenItems[first + row];
        it.Inactive = -1;
        it.Caption1Colour = DimTextColor();
        it.ValueColour = DimTextColor();
        // This overwrites sprites and colours set by FillColumn, so locking has to come after the
        // fill.
        it.Sprite1Type = -1;
        it.Sprite1Size = kLockedLook;
    }
}

// Takes a share of the screen width. 330/1024 gives 330 pixels on a screen 1024 wide and 258 on
// one 800 wide (257.8 rounded).
int Scaled(double fraction) {
    return static_cast<int>(std::nearbyint(fraction * ScrWidth));  // halves to even
}

void LayOutColumns() {
    ScreenLayoutRec& L = ScreenLayout;
    const PictureBox* panel = Panel(ActivePanel);
    const PictureBox* mb0 = Panel(0);
    const int bottom = (panel ? panel->Height() : 0) - 2;
    // Each column starts 5 pixels after the previous one ends, so they must be laid out from left
    // to right. At a width of 1024 they span 5-335, 340-670 and 675-1005.
    for (int c = 1; c <= 3; ++c) {
        L.ColRows[c] = kRows;
        L.ColTop[c] = 0;
        L.ColLeft[c] = ToInt16(c == 1 ? 5 : L.ColRight[c - 1] + 5);
        L.ColRight[c] = ToInt16(L.ColLeft[c] + Scaled(330.0 / 1024));
        L.ColBottom[c] = ToInt16(bottom);
        // Within a column the help mark, caption, sprite and value follow each other, each
        // starting where the last one ended. A change to one width therefore moves everything to
        // its right.
        L.HelpLeft[c] = L.ColLeft[c];
        L.HelpRight[c] = ToInt16(L.HelpLeft[c] + ColumnMargin);
        L.Cap1Left[c] = L.HelpRight[c];
        L.Cap1Right[c] = ToInt16(L.Cap1Left[c] + Scaled(145.0 / 1024));
        L.Sprite1X[c] = L.Cap1Right[c];
        L.Sprite1End[c] = ToInt16(L.Sprite1X[c] + ColumnMargin);
        L.ValueLeft[c] = L.Sprite1End[c];
        L.ValueRight[c] = ToInt16(L.ValueLeft[c] + Scaled(145.0 / 1024));
    }
    for (int r = 1; r <= 2; ++r) {
        // The line stands 5 pixels left of the next column, which is the right edge of column r:
        // 335 and 670 at a width of 1024.
        L.LineX1[r] = ToInt16(L.ColLeft[r + 1] - 5);
        L.LineX2[r] = L.LineX1[r];
        L.LineY1[r] = 10;
        L.LineY2[r] = ToInt16((mb0 ? mb0->Height() : 0) - 10);
    }
    L.ColumnCount = 3;
}

void Message(const char* text) {
    MsgBox(text, MbCritical);
}

void OpenChooser(int kind) {
    // The kind is set before the panel is built, because BuildPopUpPanel takes no argument to tell
    // it what to offer.
    PopUpKind = static_cast<std::int16_t>(kind);
    BuildPopUpPanel();
}

// The stored value of an amount source of the pressed item's category.
Money AmountSourceValue(int source) {
    // The category comes from the item being pressed, not from DeptHeadCategory, which changes
    // only when the click is handled. An item outside the columns yields a default Money.
    const int cat = CategoryOfItem(CurItem);
    if (cat == 0 || CurPlayer < 1 || CurPlayer > 10) return Money();
    const DeptHeadSettings& d = Heads();
    switch (source) {
        case 45: return d.HeadAmountA[cat];
        case 46: return d.HeadAmountB[cat];
        case 47: return Money(int(d.HeadByteA[cat]));
        // Only sources 45-48 are registered, so the default case is source 48, the maximum points.
        default: return Money(int(d.HeadByteB[cat]));
    }
}

bool IsCategory(int a) {
    return a >= 1 && a <= 3;
}

}  // namespace

void StartDeptHeadOptions() {
    if (CurPlayer < 1 || CurPlayer > 10) return;
    CurSlot = kScratchRecordBase + CurPlayer;
    ReadProjectRec(CurSlot);
    // Set after the read, so that the index matches the slot whatever the record held.
    CurProject.ProjectIdx = CurSlot;
    CurScreen = kDeptHeadScreen;
    if (Hooks.SubMenu && !Hooks.SubMenu->Visible()) Hooks.SubMenu->SetVisible(true);
    // The flag makes the background load only once until something clears it. It is set even when
    // the player's picture file does not exist, in which case the present background stays.
    if (!CurGame.FreewayUp.isSet()) {
        CurGame.FreewayUp = true;
        char name[16];
        // The player number is 1-10 here, so the name is always 11 characters, such as
        // offcD03.bmp, and fits the buffer.
        std::snprintf(name, sizeof name, "offcD%02d.bmp", CurPlayer);
        const std::string path = SafeJoin(DataPath + "\\PicDim", name);
        if (FileExists(path)) StretchPictureToPanel(path, 0);
    }
    SetFinanceSubMenu();
    // Hides the finance tabs that have no use here. This has to follow SetFinanceSubMenu, which
    // sets up the menu.
    for (int tab : {1, 2, 3, 7, 8}) SubMenuText(tab).Visible = false;
    SelectSubMenuItem(kProductionTab);
    ApplyPlayerStyleToPanel();
    // The page opens on the talent head. UserChoice carries the same number and is kept equal to
    // the category by the click handler as well.
    DeptHeadCategory = 1;
    UserChoice = 1;
    EventFlag = 0;
    OpenProductionSheet();
}

void DrawDeptHeadOptions() {
    if (CurPlayer < 1 || CurPlayer > 10) return;
    ResetScreenItems();
    const Colour yellow = MainTextColor();
    // Gives every item the same starting state, so that FillColumn has to set only what differs.
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Inactive = 0;
        it.IsShown = -1;
        it.Caption1Colour = yellow;
        it.ValueColour = yellow;
        it.Caption1Align = 0;
    }
    for (int cat = 1; cat <= 3; ++cat) FillColumn(cat);
    LayOutColumns();
    // Locking runs after all columns are filled and before the items are drawn.
    for (int cat = 1; cat <= 3; ++cat) LockUnrestricted(cat);
    DrawScreenItems();
}

void DeptHeadOptionsClick() {
    PopUpState.PopPlace = 1;
    const int item = CurItem;
    const int clicked = CategoryOfItem(item);
    // A click anywhere in a column makes its head the current one, even when the row itself does
    // nothing.
    if (clicked != 0) DeptHeadCategory = static_cast<std::int16_t>(clicked);
    UserChoice = DeptHeadCategory;
    const int cat = DeptHeadCategory;
    // With no valid player or an item outside the columns there is nothing to change, so the page
    // is only redrawn.
    if (CurPlayer < 1 || CurPlayer > 10 || clicked == 0) {
        DrawDeptHeadOptions();
        return;
    }
    DeptHeadSettings& d = Heads();
    const int row = RowOfItem(item);
    const bool talent = cat == 1;
    // Items 60-62 and 91-93 are blank rows of the director's and producer's columns.
    const bool crewBlank = !talent && row >= 29;
    if (!crewBlank) {
        if (row == RestrictionRow) {
            OpenChooser(76);
        } else if (row == MinSalaryRow) {
            // The new minimum is checked against the stored maximum. With a maximum of $1,000,000,
            // an entry of $1,050,000 is refused and the old minimum stays, which the redraw then
            // shows again.
            if (EditAmount <= d.HeadAmountB[cat])
                d.HeadAmountA[cat] = EditAmount;
            else
                Message(kMinAboveMax);
        } else if (row == MaxSalaryRow) {
            if (EditAmount >= d.HeadAmountA[cat])
                d.HeadAmountB[cat] = EditAmount;
            else
                Message(kMaxBelowMin);
        } else if (row == MinPointsRow) {
            // The points are bytes, so the limit is turned into Money for the comparison, and the
            // accepted entry is rounded to a whole percentage before it is stored.
            if (EditAmount > Money(int(d.HeadByteB[cat])))
                Message(kMinAboveMax);
            else
                d.HeadByteA[cat] = static_cast<std::uint8_t>(RoundHalfEven(EditAmount.toDouble()));
        } else if (row == MaxPointsRow) {
            if (EditAmount < Money(int(d.HeadByteA[cat])))
                Message(kMaxBelowMin);
            else
                d.HeadByteB[cat] = static_cast<std::uint8_t>(RoundHalfEven(EditAmount.toDouble()));
        } else if (row == AvailableRow) {
            // Flips the flag; any value other than True becomes true.
            d.HeadFlagA[cat] = d.HeadFlagA[cat] != Flag::True;
        } else if (talent && row == AgePlusRow) {
            OpenChooser(50);
        } else if (talent && row == AgeMinusRow) {
            OpenChooser(51);
        } else if (row >= FirstAttributeRow && row <= LastAttributeRow) {
            // The lowest attribute value for each sprite step: pressing step 3 stores 41, and step
            // 1 stores 0, which sets no minimum. Entry 0 is padding, as steps count from 1.
            static constexpr int kStarFloor[6] = {0, 0, 21, 41, 61, 81};
            const int a = ScreenItems[item].ActionNo;
            // Both numbers index arrays, so a step outside 1-5 or an attribute outside 1-9 is
            // ignored.
            if (AmtStep >= 1 && AmtStep <= 5 && a >= 1 && a <= 9)
                d.HeadAttributeMinimums(cat, a) = kStarFloor[AmtStep];
        } else if (row == SequelContractRow) {
            d.HeadFlagB[cat] = d.HeadFlagB[cat] != Flag::True;
        } else if (row == SequelMinimumRow) {
            // The sequel terms are not changed here. The pop-up's choice arrives later through
            // RunOwnerStep.
            OpenChooser(57);
        } else if (row == SequelSalaryRow) {
            OpenChooser(59);
        } else if (row == SequelPointsRow) {
            OpenChooser(80);
        } else if (talent && row == AdditionalRolesRow && AmtStep >= 1 && AmtStep <= 5) {
            // Here the step itself is stored, not a floor, because FillColumn uses the number as
            // the sprite type.
            d.HeadByteE = static_cast<std::uint8_t>(AmtStep);
        } else if (talent && row == MinorRolesRow && AmtStep >= 1 && AmtStep <= 5) {
            d.HeadByteF = static_cast<std::uint8_t>(AmtStep);
        }
    }
    // Redraws after refused entries too, so the page shows the stored value again.
    DrawDeptHeadOptions();
}

void InstallDeptHeadHooks() {
    Hooks.DrawDeptHeadOptions = DrawDeptHeadOptions;
    Hooks.DeptHeadOptionsClick = DeptHeadOptionsClick;
    // Each source captures its own number by value, so one function serves all four.
    for (int source = 45; source <= 48; ++source)
        SetAmountSource(source, [source] { return AmountSourceValue(source); });
    // The earlier handler is captured before the new one replaces it, which forms a chain: steps
    // not handled here are passed on to it.
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        const bool player = CurPlayer >= 1 && CurPlayer <= 10;
        // The player is checked before Heads is called, which keeps the index in range. With no
        // valid player or category d is null, and the step is consumed without any change.
        DeptHeadSettings* d = player && IsCategory(a) ? &Heads() : nullptr;
        switch (step) {
            case OwnerStep::SetDeptHeadRestriction:
                if (d) d->HeadMode[a] = static_cast<std::uint8_t>(b);
                return;
            case OwnerStep::SetDeptHeadSequelMinimum:
                if (d) d->HeadAmountC[a] = amount;
                return;
            case OwnerStep::SetDeptHeadSequelSalary:
                if (d) d->HeadAmountD[a] = amount;
                return;
            case OwnerStep::SetDeptHeadSequelPoints:
                if (d) d->HeadByteG[a] = static_cast<std::uint8_t>(b);
                return;
            case OwnerStep::SetDeptHeadAgeRange:  // a: 1 plus, 2 minus
                // Tests the player and not d, because for this step a is a direction rather than a
                // category.
                if (player)
                    (a == 1 ? Heads().HeadByteC : Heads().HeadByteD) = static_cast<std::uint8_t>(b);
                return;
            default:
                // The first handler in the chain may have no predecessor; an unknown step is then
                // dropped.
                if (previous) previous(step, a, b, amount);
        }
    };
}

// Resets only the chosen head. The limits themselves belong to the players' records and are left
// alone.
void ResetDeptHeadState() {
    DeptHeadCategory = 1;
}

}  // namespace velmora
