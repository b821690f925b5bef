// The talent pool screen: its opening and its item list.
#include "deals/pool_screen.h"

#include <cstdio>
#include <string>

#include "base/runtime_error.h"
#include "casting/agent_picture.h"
#include "casting/candidate_list.h"
#include "casting/casting_filters.h"
#include "casting/casting_items.h"
#include "casting/casting_screen.h"
#include "casting/talent_picture.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "deals/deal_list.h"
#include "deals/pool_list.h"
#include "deals/pool_panel.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "platform/paths.h"
#include "turn/talent_ranking.h"
#include "ui/popup_panel.h"
#include "ui/screen_drawing.h"
#include "ui/screen_modes.h"

namespace velmora {

namespace {

constexpr int kScaleColumn = 0;   // the minimum scale: rows 0-5 of sheet column 0
constexpr int kAmountArrows = 22;

// The number is used without a check, so callers keep it within 1 to kScreenItemCount.
ScreenItem& Item(int n) {
    return ScreenItems[n];
}

// Steps first and returns the item it lands on, so the counter holds the last item filled, not the
// next free one. A caller that wants to begin at item 41 passes 40.
ScreenItem& Next(std::int16_t& item) {
    ++item;
    return ScreenItems[item];
}

// Hides the row and blanks caption 1 alone. The other captions, the value and the sprites stay as
// ResetPoolItems left them, so that reset has to come first.
void EmptyRow(ScreenItem& it) {
    it.Caption1 = "";
    it.IsShown = 0;
}

// Step 3 of every build: each item back to the pool's plain row.
void ResetPoolItems() {
    const Colour text = TextColour();
    for (int n = 1; n <= kScreenItemCount; ++n) {
        ScreenItem& it = Item(n);
        it.Caption1 = it.Caption2 = it.Caption3 = it.Caption4 = "";
        it.ValueText = "";
        it.ValueColour = it.Caption1Colour = it.Caption2Colour = it.Caption3Colour =
            it.Caption4Colour = text;
        it.HasHelp = 0;
        // The items' flags use -1 for yes and 0 for no, so an item is shown until EmptyRow hides
        // it.
        it.IsShown = -1;
        it.SplitOffset = 0;
        it.Heading = 0;
        // No button is -1 and not 0, because Scale uses 0 as a real row of the sheet.
        it.Sprite1Type = -1;
        it.Sprite1Size = 0;
        it.Sprite2Type = -1;
        it.Caption1Align = 0;
        it.HitLeft = it.HitRight = 0;
    }
}

std::string CountText() {
    return DictMark441 + std::to_string(SortCount) + DictMark442;
}

// An unlit choice gets no value here and shows the blank text left by ResetPoolItems, so the count
// moves with the lit choice from one build to the next.
void ChoiceButton(ScreenItem& it, const std::string& caption, bool lit) {
    it.Caption1 = caption;
    it.Sprite1Type = static_cast<std::int16_t>(lit ? kLitButton : kPushButton23);
    if (lit) it.ValueText = CountText();
}

// Gives the item arrows and an amount running from 0 to high in steps of 1. The sources passed in,
// 41 to 43, equal the numbers of the three age items themselves.
void AmountItem(ScreenItem& it, int source, int high) {
    it.Sprite1Type = kAmountArrows;
    it.IsAmount = -1;
    it.AmountSource = static_cast<std::int16_t>(source);
    it.MinAmount = Money(0);
    it.MaxAmount = Money(high);
    it.AmountStep = Money(1);
}

// Shows a setting as a picture instead of a number: Sprite1Size carries the sheet's column and
// Sprite1Type its row, so a setting of 3 gives column 0, row 3. With text 0 the caption is left to
// the caller, which is how both search builders use it.
void Scale(ScreenItem& it, int text, int value) {
    if (text != 0) it.Caption1 = GetDictText(text);
    it.ValueText = "";
    it.Sprite1Size = kScaleColumn;
    it.Sprite1Type = static_cast<std::int16_t>(value);
}

std::string YesNoOf(int value) {
    std::string text;
    YesNoVarText(static_cast<long long>(value), text);
    return text;
}

// The search items of the pool take their captions from the game dictionary; the deal
// screen's write them as they stand and carry their setting's element as action code.
std::string SearchCaption(bool deal, int text, const char* words) {
    // Null words fall back to the dictionary on the deal screen too; the eighth scale of the
    // actors' search, text 137, gets its caption that way.
    return deal && words ? std::string(words) : GetDictText(text);
}

// On the pool screen this does nothing, and the item keeps the ActionNo it has.
void Code(ScreenItem& it, bool deal, int element) {
    if (deal) it.ActionNo = static_cast<std::int16_t>(element);
}

// On the deal screen 1 gives "1 Year", 3 gives "3 Years" and 0 means that the age must match
// exactly.
std::string AgeRangeText(bool deal, int years) {
    if (!deal) return PoolAgeRangeText(years);
    if (years == 0) return "Exact Age";
    return std::to_string(years) + (years == 1 ? " Year" : " Years");
}

// Fills fourteen items: three ages, nine scales and two yes/no cyclers. CrewFilterItems fills the
// same number, so the symbols heading at item 55 follows either one. The searched age comes from
// the shared TalentSearchAge, the other thirteen values from the settings in f.
void ActorSearchItems(std::int16_t& item, const Array1<Int16, 20>& f, bool deal) {
    ScreenItem& age = Next(item);
    age.Caption1 = SearchCaption(deal, 2103, "Search Age");
    age.ValueText = std::to_string(TalentSearchAge);
    AmountItem(age, 41, 100);
    ScreenItem& plus = Next(item);
    plus.Caption1 = SearchCaption(deal, 2104, "Age Range - Plus");
    plus.ValueText = AgeRangeText(deal, f[11]);
    AmountItem(plus, 42, 10);
    Code(plus, deal, 11);
    ScreenItem& minus = Next(item);
    minus.Caption1 = SearchCaption(deal, 2106, "Age Range - Minus");
    minus.ValueText = AgeRangeText(deal, f[12]);
    AmountItem(minus, 43, 10);
    Code(minus, deal, 12);
    static constexpr int kTexts[9] = {165, 171, 176, 2084, 2085, 2086, 2087, 137, 2088};
    static constexpr const char* kWords[9] = {"Action",     "Comedy",          "Drama",
                                              "Humility",   "Sex Appeal",      "Screen Presence",
                                              "Work Ethic", nullptr,           "Takes Direction"};
    // Setting k + 2 goes with text k. Entered with item 40, the loop fills items 44 to 52 from
    // elements 2 to 10; k = 3, for instance, puts element 5 under "Humility" on item 47. A change
    // to the order of one table has to be made in the other as well.
    for (int k = 0; k < 9; ++k) {
        ScreenItem& it = Next(item);
        Scale(it, 0, f[k + 2]);
        it.Caption1 = SearchCaption(deal, kTexts[k], kWords[k]);
        Code(it, deal, k + 2);
    }
    ScreenItem& nudity = Next(item);
    nudity.Caption1 = SearchCaption(deal, 1590, "Does Nudity");
    nudity.ValueText = YesNoOf(f[13]);
    nudity.Sprite1Type = kCyclerButton;
    Code(nudity, deal, 13);
    ScreenItem& small = Next(item);
    small.Caption1 = SearchCaption(deal, 1591, "Takes Small Roles");
    small.ValueText = YesNoOf(f[14]);
    small.Sprite1Type = kCyclerButton;
    Code(small, deal, 14);
}

// The three empty rows in front and the two behind stand where the actors have their ages and
// cyclers. The nine scales therefore fall on items 44 to 52 for crew as well, and no button of the
// actors' search stays visible after a change of kind.
void CrewFilterItems(std::int16_t& item, const Array1<Int16, 10>& minimums, bool deal) {
    for (int k = 0; k < 3; ++k) EmptyRow(Next(item));
    static constexpr int kTexts[9] = {2094, 2095, 2096, 2097, 2098, 2099, 2100, 2101, 2107};
    static constexpr const char* kWords[9] = {"Action Sense", "Comedic Sense", "Dramatic Sense",
                                              "Visionary",    "Authority",     "On Time",
                                              "On Budget",    "Story Sense",   "With SFX"};
    for (int k = 0; k < 9; ++k) {
        ScreenItem& it = Next(item);
        Scale(it, 0, minimums[k + 2]);
        it.Caption1 = SearchCaption(deal, kTexts[k], kWords[k]);
        Code(it, deal, k + 2);
    }
    for (int k = 0; k < 2; ++k) EmptyRow(Next(item));
}

void SearchItems() {
    // The deals filter outranks the new-talent setting: at -1 it lights the first choice whatever
    // element 16 holds. At 0, element 16 decides, 1 lighting the second choice and 0 the third.
    // That element is read from the actors' settings for every kind, producers and directors
    // included.
    const bool dealsOnly = PoolDealsOnlyFilter == -1;
    const int fresh = PoolActorFilter()[16];
    SearchColumnItems({{GetDictText(2072), GetDictText(2073), GetDictText(2074)},
                       {dealsOnly, fresh == 1 && PoolDealsOnlyFilter == 0,
                        fresh == 0 && PoolDealsOnlyFilter == 0},
                       GetDictText(2075),
                       PoolSortByName() != 0 ? std::string("Name") : GetDictText(1580),
                       GetDictText(2076),
                       GetDictText(2077)},
                      false);
}

// Fills items 63 to 98, with the four kind buttons on 66 to 69 between the heading and the note.
// The remaining items are hidden one by one, since the reset leaves them shown.
void KindItems() {
    EmptyRow(Item(63));
    EmptyRow(Item(64));
    ScreenItem& heading = Item(65);
    heading.Caption1 = GetDictText(2078);
    heading.Heading = -1;
    heading.Caption1Colour = HeadingColour();
    KindButtons({GetDictText(1571), GetDictText(1577), GetDictText(1575), GetDictText(1578)},
                " " + GetDictText(2079));
    for (int n = 70; n <= 81; ++n) EmptyRow(Item(n));
    ScreenItem& note = Item(82);
    note.Caption1 = GetDictText(2080);
    note.Caption1Extra = -75;
    note.Caption1Colour = NoteColour();
    for (int n = 83; n <= 98; ++n) EmptyRow(Item(n));
}

// Columns 5 (search settings), 6 (kinds) and 7 (the note) and the four separator lines.
void LayOutPoolColumns() {
    // Columns 1 to 4 must be laid out before this runs, because the separator lines take their
    // places from columns 1 to 3. The shared layout below also has to come before the rest, which
    // builds on the edges it sets for columns 6 and 7.
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int lh = LineHeight;
    const int m = ColumnMargin;
    const PictureBox* panel = Panel(ActivePanel);
    const std::int16_t p = static_cast<std::int16_t>((panel ? panel->Height() : ScrHeight) - 2);

    LayOutTalentListColumns(w * 65 / 1024, w * 6 / 1024);
    L.ColRows[6] = 17;
    L.ColRows[7] = 17;
    L.Cap3Left[6] = L.Cap2Right[6];
    L.Cap3Right[6] = Px(L.Cap3Left[6] + w * 30 / 1024);
    L.ValueLeft[6] = L.Cap3Right[6];
    L.ValueRight[6] = Px(L.ValueLeft[6] + w * 90 / 1024);

    L.ColTop[7] = static_cast<std::int16_t>(15 * lh);
    L.ColBottom[7] = p;
    // Half the column's width plus 20, less the button's margin. At a width of 1024 the column
    // runs from 5 to 355, so d is 195 - m; the button then ends at 5 + d + m = 200, and the value
    // starts at 200 whatever the margin is.
    const int d = (L.ColRight[7] - L.ColLeft[7]) / 2 + 20 - m;
    L.Cap1Right[7] = static_cast<std::int16_t>(5 + d);
    L.Sprite1X[7] = L.Cap1Right[7];
    L.Sprite1End[7] = static_cast<std::int16_t>(L.Sprite1X[7] + m);
    L.ValueLeft[7] = L.Sprite1End[7];
    L.ValueRight[7] = Px(L.ValueLeft[7] + d - w * 25 / 1024);
    L.ColumnCount = 7;
}

}  // namespace

// Needs both a filled list and a positive CurTalentId, so an id left over from an earlier list
// reads nothing once the list is empty. The result is passed on in ProjectPanelUp, which
// BuildTalentPoolList and ShowListedAgent test afterwards.
void ReadListedTalent() {
    PopUpState.PopPlace = 1;
    if (!TalList.Items.empty() && CurTalentId > 0) {
        ReadTalentRec();
        ProjectPanelUp = -1;
    } else {
        ProjectPanelUp = 0;
    }
}

// LoadAgentPicture takes no arguments, so the portrait's place is put in the shared Sprite
// registers before the call. Its box is a square with the height of panel 0, or of the screen when
// that panel does not exist.
void ShowListedAgent() {
    if (ProjectPanelUp != -1) return;
    const PictureBox* mb0 = Panel(0);
    SpriteX = Px(ScrWidth * 5.0 / 1024);
    SpriteY = static_cast<std::int16_t>(7 * LineHeight);
    SpriteW = SpriteH = static_cast<std::int16_t>(mb0 ? mb0->Height() : ScrHeight);
    LoadAgentPicture();
}

// Relies on ResetTalentScreenItems having run, since only the fields that differ from the plain
// row are set here. The texts come from the caller, while the search settings are picked here by
// ListMode and deal.
void SearchColumnItems(const SearchColumnTexts& texts, bool deal) {
    for (int k = 0; k < 3; ++k) ChoiceButton(Item(32 + k), texts.choices[k], texts.lit[k]);
    ScreenItem& order = Item(35);
    order.Caption1 = texts.order;
    order.ValueText = texts.orderValue;
    order.Sprite1Type = kCyclerButton;

    for (int n = 36; n <= 38; ++n) EmptyRow(Item(n));
    ScreenItem& reset = Item(39);
    reset.Caption1 = texts.reset;
    reset.Sprite1Type = kPushButton23;
    EmptyRow(Item(40));

    // Next steps before it returns, so 40 makes 41 the first search item. Kinds 1 and 2 share one
    // set of settings; 3 and 4 have their own.
    std::int16_t item = 40;
    if (ListMode == 1 || ListMode == 2)
        ActorSearchItems(item, deal ? DealActorFilter() : PoolActorFilter(), deal);
    else if (ListMode == 3)
        CrewFilterItems(item, deal ? DealProducerFilter() : PoolProducerFilter(), deal);
    else if (ListMode == 4)
        CrewFilterItems(item, deal ? DealDirectorFilter() : PoolDirectorFilter(), deal);

    ScreenItem& symbols = Item(55);
    symbols.Caption1 = texts.symbols;
    symbols.Caption1Extra = -40;
    symbols.Caption1Colour = HeadingColour();
    symbols.HasHelp = -1;
    symbols.HelpNo = 219;
    for (int n = 56; n <= 61; ++n) EmptyRow(Item(n));
}

// One k serves as ListMode value, counter index and distance from item 65, while kinds starts at
// 0. Kind 3 thus takes kinds[2], counter 3 and item 68.
void KindButtons(const std::array<std::string, 4>& kinds, const std::string& countSuffix) {
    for (int k = 1; k <= 4; ++k) {
        ScreenItem& it = Item(65 + k);
        it.Caption1 = kinds[k - 1];
        it.Sprite1Type = static_cast<std::int16_t>(ListMode == k ? kLitButton : kPushButton23);
        it.Caption2 = std::to_string(int(CurGame.NextTalentCounters[k])) + countSuffix;
        it.Caption2Align = 1;
    }
}

void LayOutSearchColumn() {
    ScreenLayoutRec& L = ScreenLayout;
    // A double keeps the fraction of each product over 1024 until Px turns it into a pixel place.
    // At a width of 1024, column 5 runs from 360 to 690 and its captions end at 550.
    const double w = ScrWidth;
    const int m = ColumnMargin;
    const PictureBox* panel = Panel(ActivePanel);
    const std::int16_t left5 = Px(w * 360 / 1024);
    L.ColRows[5] = 31;
    L.ColLeft[5] = left5;
    L.ColTop[5] = 0;
    L.ColRight[5] = Px(left5 + w * 330 / 1024);
    L.ColBottom[5] = static_cast<std::int16_t>((panel ? panel->Height() : ScrHeight) - 2);
    L.HelpLeft[5] = left5;
    L.HelpRight[5] = static_cast<std::int16_t>(left5 + m);
    L.Cap1Left[5] = left5;
    L.Cap1Right[5] = Px(left5 + w * 190 / 1024);
    L.Sprite1X[5] = L.Cap1Right[5];
    L.Sprite1End[5] = static_cast<std::int16_t>(L.Sprite1X[5] + m);
    L.ValueLeft[5] = L.Sprite1End[5];
    L.ValueRight[5] = Px(L.ValueLeft[5] + w * 120 / 1024);
}

void LayOutTalentListColumns(double countInset, double gap) {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int lh = LineHeight;
    const int m = ColumnMargin;

    LayOutSearchColumn();
    for (int c = 6; c <= 7; ++c) {
        L.ColLeft[c] = 5;
        L.ColRight[c] = Px(5 + w * 350 / 1024);
        L.Cap1Left[c] = 5;
    }
    L.ColTop[6] = 0;
    L.ColBottom[6] = static_cast<std::int16_t>(15 * lh);
    L.Cap1Right[6] = Px(5 + w * 75 / 1024);
    L.Sprite1X[6] = L.Cap1Right[6];
    L.Sprite1End[6] = static_cast<std::int16_t>(L.Sprite1X[6] + m);
    L.Cap2Left[6] = L.Sprite1End[6];
    L.Cap2Right[6] = Px(L.Cap2Left[6] + w * 130 / 1024);

    L.LineX1[1] = static_cast<std::int16_t>(L.ColLeft[2] + 5);
    L.LineY1[1] = static_cast<std::int16_t>(L.ColBottom[1] + 6);
    L.LineX2[1] = Px(w * 890 / 1024);
    L.LineY2[1] = L.LineY1[1];
    L.LineX1[2] = Px(L.ColLeft[3] + countInset);
    L.LineY1[2] = static_cast<std::int16_t>(L.ColBottom[3] + 9);
    L.LineX2[2] = L.ColRight[3];
    L.LineY2[2] = L.LineY1[2];
    L.LineX1[3] = Px(L.ColLeft[5] - gap);
    L.LineX1[4] = static_cast<std::int16_t>(L.ColRight[5] - 1);
    for (int c = 3; c <= 4; ++c) {
        L.LineY1[c] = static_cast<std::int16_t>(lh / 2);
        L.LineX2[c] = L.LineX1[c];
        L.LineY2[c] = static_cast<std::int16_t>(23 * lh - 6);
    }
}

// One year has a dictionary text of its own, 949; larger ranges use 889, and 0 shows text 2105
// without a number.
std::string PoolAgeRangeText(int years) {
    if (years == 0) return GetDictText(2105);
    return std::to_string(years) + " " + GetDictText(years == 1 ? 949 : 889);
}

void ResetTalentScreenItems() {
    ResetPoolItems();
}

// Order matters here: the talent is read first, since ProjectPanelUp decides between a filled and
// an empty panel, and the items are reset before any builder adds to them. Columns 1 to 4 are laid
// out in both branches because LayOutPoolColumns reads their edges. Drawing starts once all items
// and columns are set; the pictures and list headers follow it.
void BuildTalentPoolList() {
    ReadListedTalent();
    ResetPoolItems();
    if (ProjectPanelUp == -1) {
        std::int16_t item = 0;
        DrawPoolTalentPanel(item);
    } else {
        for (int n = 1; n <= 31; ++n) EmptyRow(Item(n));
        LayOutPoolTalentColumns();
    }
    SearchItems();
    KindItems();
    LayOutPoolColumns();

    DrawScreenWithTalentPanel();
    LoadTalentPicture();
    TalList.Visible = true;
    ShowListedAgent();
    Run(Hooks.DrawTalentListHeaders);
}

// The try block spans the whole body, so a failure at any step reaches the handler at the end.
// ErrCallLine is set ahead of the steps to mark how far the opening got.
void StartTalentPool() try {
    ErrorGuard guard("Start Talent Pool");
    ErrCallLine = 1;
    // A missing backdrop leaves the panel plain; the screen opens all the same.
    char name[16];
    // Player 3 gives OffcD03.bmp. The path sits in ErrString while the picture loads and is
    // cleared afterwards, so later steps do not carry it.
    std::snprintf(name, sizeof name, "OffcD%02d.bmp", CurPlayer);
    ErrString = DataPath + "\\PicDim\\" + name;
    StretchPictureToPanel(ErrString, 0);
    ErrString.clear();
    ErrCallLine = 2;
    ResetScreenItems();
    // The kind is set before the list is filled and built, as the builders choose their search
    // items and the lit button by ListMode.
    ListMode = 1;
    TalentSearchAge = 0;
    CurPage = 0;
    ErrCallLine = 3;
    SetUpTalentListBox();
    ErrCallLine = 5;
    ScreenLayout.BlockFontSize = 0;
    InNegotiation[1] = 0;
    CurRole = 1;
    InCasting = 0;
    ProjectPanelUp = 0;
    ErrCallLine = 6;
    ResetPlayerCounters(CurPlayer);
    ErrCallLine = 8;
    RankTheTalent();
    ErrCallLine = 9;
    // The list is filled before the build, which looks at TalList.Items for a talent to show and
    // prints SortCount beside the lit choice.
    FillTalentPoolList();
    ErrCallLine = 10;
    BuildTalentPoolList();
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
