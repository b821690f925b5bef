// The talent list box's style and place, and the casting screen's filter rows.
#include "casting/casting_filters.h"

#include "base/text_utils.h"
#include "casting/casting_items.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "ui/main_window_layout.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

// Places the talent list box and builds the casting screen's filter rows. The row builders share a
// running item number that Next raises before use, so it enters as the last item taken and leaves
// as the last one filled. Cast and crew sets both take 14 items, blanks included, which keeps the
// numbers steady for the click handler. A row's ActionNo holds the element it edits, and clicks
// write back through it.
constexpr int kListWidth = 431;
constexpr int kListHeight = 115;
// The list's column headings stand this high over the list; a caption keeps this far clear of
// the list's right edge.
constexpr int kListHeadings = 22;
constexpr int kClearOfTheList = 4;

ScreenItem& Next(std::int16_t& item) {
    ++item;
    return CastItem(item);
}

void Blank(std::int16_t& item) {
    // A blank row still uses up an item number; leaving one out would shift the rows after it onto
    // other click cases.
    ScreenItem& it = Next(item);
    it.Caption1 = "";
    NotClickable(it);
}

// A yes/no row of setting `tag`, cycled by its button.
void YesNoRow(ScreenItem& it, const char* caption, int setting, int tag) {
    it.Caption1 = caption;
    std::string text;
    YesNoVarText(static_cast<long long>(setting), text);
    it.ValueText = text;
    Cycler(it);
    it.ActionNo = static_cast<std::int16_t>(tag);
}

// The nine minimum rows of a crew kind, framed by two blank rows above and three below.
void AddCrewRows(std::int16_t& item, const Array1<Int16, 10>& settings) {
    static const char* const kCaptions[9] = {"Action Sense", "Comedic Sense", "Dramatic Sense",
                                             "Visionary",    "Authority",     "On Time",
                                             "On Budget",    "Story Sense",   "With SFX"};
    Blank(item);
    Blank(item);
    for (int k = 0; k < 9; ++k) {
        ScreenItem& it = Next(item);
        it.Caption1 = kCaptions[k];
        it.Sprite1Size = 0;
        // Minimums begin at element 2 because element 1 is the availability switch: k = 0 shows
        // element 2 and k = 8 shows element 10.
        it.Sprite1Type = static_cast<std::int16_t>(settings[k + 2]);
        it.ActionNo = static_cast<std::int16_t>(k + 2);
    }
    for (int k = 0; k < 3; ++k) Blank(item);
}

}  // namespace

std::string AgeRangeText(int years) {
    // 0 gives "Exact Age", 1 gives "1 Year" and 5 gives "5 Years".
    if (years == 0) return "Exact Age";
    return std::to_string(years) + (years == 1 ? " Year" : " Years");
}

void SetUpTalentListBox() {
    WindowList& list = TalList;
    list.Font.name = TrimBlanks(MenuFontName);
    list.Font.size = 10;
    list.Font.bold = false;
    // Any other player number has no style record to read, so the list keeps the colours it has.
    if (CurPlayer >= 1 && CurPlayer <= 10) {
        const PlayerRec& p = Players[CurPlayer];
        list.BackColor = p.StyleColors[7];
        list.ForeColor = p.StyleColors[8];
    }
    list.Visible = false;
    list.Enabled = true;
    list.Height = kListHeight;
    list.Width = kListWidth;
    // Centred along the bottom edge: a screen 1024 wide puts the left side at 512 - 215 = 297.
    list.Left = ScrWidth / 2 - kListWidth / 2;
    list.Top = ScrHeight - kListHeight;
}

void KeepCaptionsRightOfTalentList(int c) {
    const PictureBox* panel = Panel(0);
    if (!panel || c < 1 || c > 11) return;
    ScreenLayoutRec& L = ScreenLayout;
    // Relies on the box already having its place from SetUpTalentListBox. With a panel 768 high
    // and a screen 1024 wide, the headings start at 768 - 115 - 22 = 631 and captions must clear
    // 297 + 431 + 4 = 732. A column reaching down to 700 with captions at 600 is moved to 732; one
    // ending at 631 or above stays put.
    const int listTop = panel->Height() - TalList.Height - kListHeadings;
    const int listRight = TalList.Left + TalList.Width + kClearOfTheList;
    if (listTop < L.ColBottom[c] && listRight > L.Cap1Left[c])
        L.Cap1Left[c] = static_cast<std::int16_t>(listRight);
}

void AddDirectorFilterRows(std::int16_t& item) {
    AddCrewRows(item, Players[CurPlayer].TalentLists[1].ListA);
}

void AddProducerFilterRows(std::int16_t& item) {
    AddCrewRows(item, Players[CurPlayer].TalentLists[1].ListB);
}

void AddCastFilterRows(std::int16_t& item) {
    const auto& s = Players[CurPlayer].TalentLists[1].ListC;
    const char* const kAgeCaptions[2] = {"Age Range - Plus", "Age Range - Minus"};
    // If item enters as 39, the age rows are 40 and 41, the minimums 42 to 50, the two yes/no rows
    // 51 and 52 and the blank 53, the numbers ListFilterClick answers.
    for (int k = 0; k < 2; ++k) {
        ScreenItem& it = Next(item);
        it.Caption1 = kAgeCaptions[k];
        it.ValueText = AgeRangeText(s[11 + k]);
        it.Sprite1Type = kDetailButton;
        it.ActionNo = static_cast<std::int16_t>(11 + k);
        it.ValueColour = TextColour();
    }
    // The order must follow elements 2 to 10 of the settings. The empty slot, element 9, takes its
    // caption from the dictionary.
    static const char* const kActing[9] = {"Action",     "Comedy",     "Drama",
                                           "Humility",   "Sex Appeal", "Screen Presence",
                                           "Work Ethic", nullptr,      "Takes Direction"};
    for (int k = 0; k < 9; ++k) {
        ScreenItem& it = Next(item);
        it.Caption1 = kActing[k] ? std::string(kActing[k]) : GetDictText(137);
        it.ValueText = "";
        it.Sprite1Size = 0;
        it.Sprite1Type = static_cast<std::int16_t>(s[k + 2]);
        it.ActionNo = static_cast<std::int16_t>(k + 2);
    }
    ScreenItem& nudity = Next(item);
    // The role range is checked first so that RoleAge is not read for a crew role. The age limit
    // matches the one in FilterActorCandidate.
    const bool offered = CurRole >= 1 && CurRole <= kCastRoles && CurProject.RoleAge[CurRole] > 17;
    if (offered) {
        YesNoRow(nudity, "Does Nudity", s[13], 13);
    } else {
        // The row keeps its item number while hidden, so the small-roles row does not move.
        nudity.Caption1 = "";
        nudity.Sprite1Type = -1;
    }
    YesNoRow(Next(item), "Takes Small Roles", s[14], 14);
    Blank(item);
}

void ReEnableMainPanels() {
    MainControlsEnabled.SubMenu = true;
    MainControlsEnabled.MenuBar = true;
    MainControlsEnabled.ProjList = true;
}

}  // namespace velmora
