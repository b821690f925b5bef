// The "Test Screen / Edit History" page of a finished film.
#include "projects/test_screen_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "assistant/help_text.h"
#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "projects/first_cut.h"
#include "release/release_rules.h"
#include "ui/panel_styles.h"
#include "ui/player_style.h"
#include "ui/screen_drawing.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/text_fit.h"
#include "ui/window_chrome.h"

namespace velmora {

// Shows the original cut and up to eight edits side by side and turns clicks into changes of
// CurProject. OpenTestScreenPage saves the screen behind it and resets the state below, then
// DrawTestScreenPage rebuilds the whole table from the project, the state and the change marks.
// TestScreenPageClick flips an editing kind directly, while the other values go through a pop-up
// that answers with the DrawTestScreenPage owner step, where ApplyTestScreenChoice updates the
// marks before the redraw. The marks decide which buttons OfferButtons leaves standing. Leave puts
// back the saved items and the earlier screen, so it relies on the opening having run first.
int EditReturnScreen = 0;
int CurEdit = 0;
int EditInProgress = 0;
Array1<std::int16_t, 10> EditChangeMarks;
int EditChangesPending = 0;
int EditDelayAdjust = 0;

namespace {

constexpr int kPageScreen = 118;
// Cuts are numbered 0-8, cut 0 being the original, and the project's edit fields are indexed by
// that number.
constexpr int kLastCut = 8;
constexpr int kLongestCut = 400;  // minutes

// Items of the first column and the Done item.
constexpr int kTitleItem = 2;
constexpr int kCreateItem = 3;
constexpr int kRunningTimeItem = 5;
constexpr int kFirstKindItem = 6;  // 6-12: the seven kinds of editing
constexpr int kLastKindItem = 12;
constexpr int kRatingItem = 13;
constexpr int kEndingItem = 14;
constexpr int kAuthorizeItem = 16;
constexpr int kCancelItem = 17;
constexpr int kFirstGroupItem = 19;  // 19-24: audience groups 1-6
constexpr int kAverageItem = 25;
constexpr int kDelayItem = 27;
constexpr int kVersionItem = 30;
constexpr int kDoneItem = 91;

// Button pictures.
constexpr int kChooser = 18;
// This picture goes on the rows that flip between -1 and 0 on a click, without a pop-up.
constexpr int kToggle = 20;
constexpr int kPageButton = 23;

// Chooser kinds.
constexpr int kRunningTimeChooser = 84;
constexpr int kRatingChooser = 83;
constexpr int kEndingChooser = 41;
constexpr int kVersionChooser = 85;

constexpr int kPageHelp = 408;
constexpr int kCreateHelp = 409;

constexpr const char* kKindRows[7] = {
    "Edit For Pace",        "Edit For Action",   "Edit For Comedy",   "Edit For Drama",
    "Edit For Love Scenes", "Edit For Language", "Edit For Violence",
};

// A length of the 1,024-pixel reference width on the present screen, to the nearest pixel.
std::int16_t Wide(int n) {
    // The product is taken as a double so that the division keeps its fraction until the rounding:
    // 355 on a screen 1,280 wide gives 443.75, which becomes 444.
    return static_cast<std::int16_t>(RoundHalfEven(static_cast<double>(ScrWidth) * n / 1024.0));
}

// The flag of edit kind 1-7 (pace to violence) of cut c.
Int16& EditFlag(ProjectRec& p, int kind, int c) {
    // The result is a reference into the project, used for reading when the page is drawn and for
    // writing on a click or a cancel. Every kind outside 1-6 lands on violence, so callers have to
    // keep to 1-7.
    switch (kind) {
        case 1:
            return p.EditPace[c];
        case 2:
            return p.EditAction[c];
        case 3:
            return p.EditComedy[c];
        case 4:
            return p.EditDrama[c];
        case 5:
            return p.EditLoveScenes[c];
        case 6:
            return p.EditLanguage[c];
        default:
            return p.EditViolence[c];
    }
}

std::string RatingText(int code) {
    // Code 0 shares the text of code 1: both read entry 76, and code 3 reads entry 78. Columns
    // that should stay empty for 0 must therefore test the code before calling, as FillEditColumns
    // does.
    return GetPlayerDictText(75 + (code == 0 ? 1 : code));
}

std::string EndingText(int code) {
    std::string text;
    CodeText651(code, text);
    return text;
}

std::string Percent(int value) {
    return std::to_string(value) + "%";
}

ScreenItem& Item(int k) {
    return ScreenItems[k];
}

void Spacer(int k) {
    Item(k).IsShown = 0;
}

ScreenItem& Row(int k, const std::string& caption, int button, int action) {
    // Sets just these three fields and hands the item back, so that callers can chain the value
    // text or colours. Everything else stays as DrawTestScreenPage reset it.
    ScreenItem& it = Item(k);
    it.Caption1 = caption;
    it.Sprite1Type = static_cast<std::int16_t>(button);
    it.ActionNo = static_cast<std::int16_t>(action);
    return it;
}

void FillFirstCutColumn() {
    // Column 1 is items 1-30. Its values come from cut 0, but the row buttons change cut CurEdit,
    // whose values stand in column 2 or 3.
    ProjectRec& p = CurProject;
    Spacer(1);
    ScreenItem& title = Row(kTitleItem, "Test Screen / Edit History", -1, 0);
    title.Heading = -1;
    title.HeadingWidth = ScrWidth;
    title.Caption1Align = 2;
    title.Caption1Colour = BrightTextColor();
    ScreenItem& create = Row(kCreateItem, "Create New Edit", kPageButton, 0);
    create.HasHelp = -1;
    create.HelpNo = kCreateHelp;
    Item(4).ValueText = "Original";
    Item(4).ValueColour = BrightTextColor();
    Row(kRunningTimeItem, "Running Time", kChooser, EditRow::RunningTime).ValueText =
        FormatRunningTime(p.EditRunningTime[0]);
    // Item and action code advance together from different starts: kind 1 is item 6 with code 2,
    // kind 7 is item 12 with code 8. The action code is also the row's index in EditChangeMarks.
    for (int kind = 1; kind <= 7; ++kind)
        Row(kFirstKindItem + kind - 1, kKindRows[kind - 1], kToggle, EditRow::Pace + kind - 1);
    Row(kRatingItem, "Film Rating", kChooser, EditRow::FilmRating).ValueText =
        RatingText(p.EditFilmRating[0]);
    Row(kEndingItem, "Story Ending", kChooser, EditRow::StoryEnding).ValueText =
        EndingText(p.EditStoryEnding[0]);
    Spacer(15);
    Row(kAuthorizeItem, "Authorize Edit And Test Screen", kPageButton, 0);
    Row(kCancelItem, "Cancel Changes", kPageButton, 0);
    Spacer(18);
    // The second index of EditTable1 is the cut, here 0. The first is the audience group, with
    // index 0 holding the average that the next row shows.
    for (int g = 1; g <= 6; ++g) {
        ScreenItem& it = Row(kFirstGroupItem + g - 1, GetDictText(2118 + g), -1, 0);
        it.ValueText = Percent(p.EditTable1(g, 0));
        it.ValueColour = AccentTextColor();
    }
    ScreenItem& average = Row(kAverageItem, GetDictText(2128), -1, 0);
    average.ValueText = Percent(p.EditTable1(0, 0));
    average.ValueColour = BrightTextColor();
    Spacer(26);

    ScreenItem& delay = Row(kDelayItem, "Release Delay", -1, 0);
    // Every two edits add a month, rounded up by the integer division: no edits give 0, edits 1
    // and 2 give 1, edit 3 gives 2 and edit 8 gives 4. EditDelayAdjust comes on top, so edit 3
    // with a changed ending shows 3.
    const int months = (CurEdit + 1) / 2 + EditDelayAdjust;
    delay.ValueText = months < 1 ? "None" : std::to_string(months) + " Months";
    Spacer(28);
    Spacer(29);
    // There is something to choose once EditVersion is above 0. OfferButtons still takes the
    // button away while an edit is open.
    ScreenItem& version =
        Row(kVersionItem, "Release Version", p.EditVersion > 0 ? kChooser : -1, 0);
    version.ValueText = p.EditVersion == 0 || p.EditByte3 == 0
                            ? std::string("Original")
                            : "Edit " + std::to_string(p.EditByte3);
    // Replaces the main text colour that DrawTestScreenPage gave every item before this function
    // ran.
    for (ScreenItem* it : {&delay, &version}) {
        it->Caption1Colour = ItemTextColor();
        it->ValueColour = ItemTextColor();
    }
    for (int k = 4; k <= kAverageItem; ++k) Item(k).ValueAlign = 1;
}

// Columns 2 and 3: cuts 1-4 and 5-8, one cut per caption.
void FillEditColumns() {
    ProjectRec& p = CurProject;
    for (int column = 2; column <= 3; ++column) {
        // Column 2 starts after item 30 and column 3 after item 60, and row r means the same as in
        // column 1. The rating in row 13 is thus item 43 or 73.
        const int first = 30 * (column - 1);
        for (int r : {1, 2, 3, 15, 16, 17, 18, 26}) Spacer(first + r);
        for (int j = 1; j <= 4; ++j) {
            // Each column carries four cuts, one per caption field: column 2 has cuts 1-4 and
            // column 3 cuts 5-8. The second caption of column 3 is cut 4 * 1 + 2 = 6.
            const int n = 4 * (column - 2) + j;
            // Picks the caption field of this cut in row r. It returns a reference, so an
            // assignment to the call writes straight into the screen item.
            auto caption = [&](int r) -> FixedText<50>& {
                ScreenItem& it = Item(first + r);
                return j == 1   ? it.Caption1
                       : j == 2 ? it.Caption2
                       : j == 3 ? it.Caption3
                                : it.Caption4;
            };
            auto colour = [&](int r) -> std::int32_t& {
                ScreenItem& it = Item(first + r);
                return j == 1   ? it.Caption1Colour
                       : j == 2 ? it.Caption2Colour
                       : j == 3 ? it.Caption3Colour
                                : it.Caption4Colour;
            };
            // The heading appears for every cut up to CurEdit, so a newly created edit gets its
            // heading before any of its values are set.
            if (CurEdit >= n) caption(4) = "Edit " + std::to_string(n);
            colour(4) = BrightTextColor();
            if (p.EditRunningTime[n] > 0) caption(5) = FormatRunningTime(p.EditRunningTime[n]);
            for (int kind = 1; kind <= 7; ++kind)
                if (EditFlag(p, kind, n) == -1) caption(5 + kind) = "Yes";
            // The test for 0 is needed because RatingText would turn 0 into the text of code 1 and
            // make an unchosen rating look chosen.
            if (p.EditFilmRating[n] != 0) caption(13) = RatingText(p.EditFilmRating[n]);
            if (p.EditStoryEnding[n] != 0) caption(14) = EndingText(p.EditStoryEnding[n]);
            for (int g = 1; g <= 6; ++g) {
                // Screening results are 1-99, so 0 means that there is no figure for this cut and
                // its place stays blank.
                if (p.EditTable1(g, n) != 0) caption(18 + g) = Percent(p.EditTable1(g, n));
                colour(18 + g) = AccentTextColor();
            }
            if (p.EditTable1(0, n) != 0) caption(25) = Percent(p.EditTable1(0, n));
            colour(25) = BrightTextColor();
        }
    }
}

void LayOutPage() {
    ScreenLayoutRec& L = ScreenLayout;
    const int m = ColumnMargin;
    PictureBox* panel = Panel(ActivePanel);
    // Without a panel the screen height stands in, so the layout can still be worked out.
    const int bottom = (panel ? panel->Height() : ScrHeight) - 2;
    L.ColumnCount = 4;
    for (int c = 1; c <= 3; ++c) {
        L.ColRows[c] = 30;
        // Each left edge builds on the right edge of the column before, so the columns must be
        // laid out in ascending order. At 1,024 pixels they span 5-360, 365-687 and 692-1014.
        L.ColLeft[c] = static_cast<std::int16_t>(c == 1 ? 5 : L.ColRight[c - 1] + 5);
        L.ColTop[c] = 0;
        L.ColRight[c] = static_cast<std::int16_t>(L.ColLeft[c] + Wide(c == 1 ? 355 : 322));
        L.ColBottom[c] = static_cast<std::int16_t>(bottom);
    }
    L.HelpLeft[1] = L.ColLeft[1];
    L.HelpRight[1] = static_cast<std::int16_t>(L.ColLeft[1] + m);
    L.Cap1Left[1] = L.HelpRight[1];
    L.Cap1Right[1] = static_cast<std::int16_t>(L.Cap1Left[1] + Wide(242));
    for (int c = 2; c <= 3; ++c) {
        const std::int16_t w = Wide(77);
        L.Cap1Left[c] = L.ColLeft[c];
        L.Cap1Right[c] = static_cast<std::int16_t>(L.Cap1Left[c] + w);
        L.Cap2Left[c] = static_cast<std::int16_t>(L.Cap1Right[c] + 5);
        L.Cap2Right[c] = static_cast<std::int16_t>(L.Cap2Left[c] + w);
        L.Cap3Left[c] = static_cast<std::int16_t>(L.Cap2Right[c] + 5);
        L.Cap3Right[c] = static_cast<std::int16_t>(L.Cap3Left[c] + w);
        L.Cap4Left[c] = static_cast<std::int16_t>(L.Cap3Right[c] + 5);
        L.Cap4Right[c] = static_cast<std::int16_t>(L.Cap4Left[c] + w);
    }
    // Three columns of 30 rows use up items 1-90, which makes item 91, the Done button, the single
    // row of column 4.
    L.ColRows[4] = 1;
    L.ColLeft[4] = Wide(900);
    L.ColTop[4] = LineHeight;
    L.ColRight[4] = Wide(1000);
    L.ColBottom[4] = static_cast<std::int16_t>(2 * LineHeight);
    L.HelpLeft[4] = L.ColLeft[4];
    L.HelpRight[4] = static_cast<std::int16_t>(L.ColLeft[4] + m);
    L.Cap1Left[4] = L.HelpRight[4];
    L.Cap1Right[4] = static_cast<std::int16_t>(L.Cap1Left[4] + Wide(70));
    // In the two columns with buttons, the button takes a strip of ColumnMargin between caption
    // and value, so the value starts where that strip ends.
    for (int c : {1, 4}) {
        L.Sprite1X[c] = L.Cap1Right[c];
        L.Sprite1End[c] = static_cast<std::int16_t>(L.Sprite1X[c] + m);
        L.ValueLeft[c] = L.Sprite1End[c];
    }
    L.ValueRight[1] = static_cast<std::int16_t>(L.ValueLeft[1] + Wide(80));
    L.ValueRight[4] = static_cast<std::int16_t>(L.ValueLeft[4] + 1);

    // The first cut's right border, then one line after each edit up to the open one.
    int x = Wide(368) + 2;
    // Draws CurEdit + 1 lines, starting at index 2. At 1,024 pixels they stand at 370, 454, 538
    // and so on; without an edit there is just the one at 370.
    for (int k = 2; k <= CurEdit + 2; ++k) {
        L.LineX1[k] = static_cast<std::int16_t>(x);
        L.LineX2[k] = static_cast<std::int16_t>(x);
        L.LineY1[k] = static_cast<std::int16_t>(3 * LineHeight);
        L.LineY2[k] = Wide(400);
        x += Wide(82) + 2;
    }
    // Each cut's texts stand between its two lines, right-aligned against the right one: a
    // rating wider than the caption's own width ("All Audiences") ran left over the line before
    // it and into the cut before.
    for (int c = 2; c <= 3; ++c) {
        std::int16_t* lefts[] = {&L.Cap1Left[c], &L.Cap2Left[c], &L.Cap3Left[c], &L.Cap4Left[c]};
        std::int16_t* rights[] = {&L.Cap1Right[c], &L.Cap2Right[c], &L.Cap3Right[c],
                                  &L.Cap4Right[c]};
        for (int j = 0; j < 4; ++j) {
            const int cut = 4 * (c - 2) + j;  // cuts before this one, after the first
            // This repeats the spacing of the lines drawn above, so both must change together. At
            // 1,024 pixels cut 6 has five cuts before it, giving a line at 370 + 5 * 84 = 790 and
            // a text from 792 to 872. For cut 8 the line is at 958, and the right edge is held at
            // 1014 instead of 1040.
            const int line = Wide(368) + 2 + cut * (Wide(82) + 2);
            *lefts[j] = static_cast<std::int16_t>(line + 2);
            *rights[j] = static_cast<std::int16_t>(std::min(line + Wide(82), ScrWidth - 10));
        }
    }

    // At most 1,000 characters of the help text go into the block; a shorter or empty text is
    // taken whole.
    L.BlockText = GetHelpText(kPageHelp).substr(0, 1000);
    L.BlockLeft = Wide(375);
    L.BlockTop = static_cast<std::int16_t>(27 * LineHeight - 8);
    L.BlockRight = Wide(900);
    L.BlockBottom = static_cast<std::int16_t>(L.BlockTop + 4 * LineHeight);
    L.BlockFormat = 16;
    L.BlockColour = 1;
}

bool AnyMark() {
    // The marks are indexed from 1 by action code, so this covers all ten editable rows.
    for (int k = 1; k <= 10; ++k)
        if (EditChangeMarks[k] == -1) return true;
    return false;
}

void NoButton(int k) {
    // Takes away the picture but leaves caption and value, so the row can still be read. Where the
    // words should go too, the caller empties the caption as well.
    Item(k).Sprite1Type = -1;
}

// Which buttons the page offers: rows only while an edit is open, Authorize and Cancel only
// with changes, Done only without; nothing new after the eighth edit.
void OfferButtons() {
    // This works on buttons that the fill functions have already placed, so it has to run after
    // them. With an edit open, starting another and choosing the version are withdrawn; with none
    // open, rows 5-14 lose their buttons instead.
    if (EditInProgress == -1) {
        NoButton(kCreateItem);
        NoButton(kVersionItem);
    } else {
        for (int k = kRunningTimeItem; k <= kEndingItem; ++k) NoButton(k);
    }
    // EditChangesPending must already match the marks at this point; DrawTestScreenPage derives it
    // before filling the page.
    if (EditChangesPending == -1) {
        Item(kAuthorizeItem).Sprite1Type = kPageButton;
        Item(kDoneItem).Caption1 = "";
        NoButton(kDoneItem);
    } else {
        NoButton(kAuthorizeItem);
        Item(kDoneItem).Sprite1Type = kPageButton;
    }
    if (!AnyMark()) {
        Item(kCancelItem).Caption1 = "";
        NoButton(kCancelItem);
    }
    // Tests EditVersion and not CurEdit, so an eighth edit that is still open can be authorized
    // while EditVersion is below 8. Coming last, it overrides the choices made above.
    if (CurProject.EditVersion == kLastCut) {
        NoButton(kCreateItem);
        NoButton(kAuthorizeItem);
        Item(kDoneItem).Sprite1Type = kPageButton;
    }
}

// Opens chooser `kind` for the row of action code `row`, up to `limit`.
void OpenChooser(int kind, int row, int limit) {
    // The pop-up takes its arguments from shared registers: the edited cut, the cut chosen for
    // release, the row and the limit. All of them have to be set before the hook runs.
    UserChoice = CurEdit;
    ScratchCyA = Money(static_cast<int>(CurProject.EditByte3));
    ActionCode = row;
    ScratchCyE = Money(limit);
    PopUpKind = static_cast<std::int16_t>(kind);
    Run(Hooks.BuildPopUpPanel);
}

int RatingLimit() {
    const ProjectRec& p = CurProject;
    // Gives the highest rating code to offer. Without nudity it is 3. With nudity it is 4, or 5 as
    // soon as StoryCode9 or one role's RoleDesc9 is above 3: a story level of 2 with a single role
    // at 4 gives 5.
    if (p.HasNudity != Flag::True) return 3;
    bool strong = p.StoryCode9 > 3;
    for (int r = 1; r <= kCastRoles; ++r) strong = strong || p.RoleDesc9[r] > 3;
    return strong ? 5 : 4;
}

void Authorize() {
    // The redraw comes last because it derives the buttons from the cleared marks and writes the
    // project. CurEdit stays on the authorized cut, so the next Create New Edit moves on to the
    // one after it.
    CurProject.ReleaseStep = 1;
    MakeFirstCut();
    EditInProgress = 0;
    ClearEditChangeMarks();
    DrawTestScreenPage();
}

void CancelChanges() {
    // The mark is the record that the ending added a month, so the month must come off before the
    // marks are cleared. EditInProgress and CurEdit are left alone: the same edit stays open with
    // its values at 0.
    if (EditChangeMarks[EditRow::StoryEnding] == -1) --EditDelayAdjust;
    ClearEditChangeMarks();
    CancelEditChanges();
    DrawTestScreenPage();
}

void Leave() {
    HidePopUpPanel1();
    ActivePanel = 0;
    // The items saved at the opening have to be back before the release display is drawn, since
    // the page used the same item array.
    RestoreScreenItems();
    CurScreen = static_cast<std::int16_t>(EditReturnScreen);
    CurGame.MenuBarReady = true;
    CurGame.ListReady = true;
    CurGame.ScreenReady = true;
    // A film that still has release delay to serve may not count as ready when its display comes
    // back.
    if (CurProject.ReleaseDelay > 0) CurProject.ReadyForRelease = false;
    Run(Hooks.DrawReleaseDisplay);
}

}  // namespace

void ClearEditChangeMarks() {
    for (int k = 1; k <= 10; ++k) EditChangeMarks[k] = 0;
}

void DrawTestScreenPage() {
    ResetScreenItems();
    // Gives every text the main colour first; the fill functions then set their exceptions, so
    // this loop must stay ahead of them.
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = Item(k);
        for (std::int32_t* c : {&it.Caption1Colour, &it.Caption2Colour, &it.Caption3Colour,
                                &it.Caption4Colour, &it.ValueColour})
            *c = MainTextColor();
    }
    // The flag is derived from the marks at each drawing, so code that changes a mark need not
    // keep it in step. It is set before OfferButtons, which reads it.
    EditChangesPending = AnyMark() ? -1 : 0;
    FillFirstCutColumn();
    FillEditColumns();
    Row(kDoneItem, "Done", kPageButton, 0).Caption1Colour = BrightTextColor();
    LayOutPage();
    OfferButtons();
    // These are row 25, the averages, of columns 2 and 3: 30 + 25 and 60 + 25.
    for (int k : {55, 85}) {
        ScreenItem& it = Item(k);
        it.Caption1Colour = it.Caption2Colour = it.Caption3Colour = it.Caption4Colour =
            BrightTextColor();
    }
    PictureBox* panel = Panel(ActivePanel);
    if (panel) panel->SetAutoRedraw(true);
    // A cut's rating and ending ("All Audiences") can be wider than its column at 1,024 pixels.
    std::vector<ItemTextPlace> cuts;
    // Rows 13 and 14 of columns 2 and 3, with four cuts each, make 16 places that are handed over
    // for fitting.
    for (int k : {43, 44, 73, 74})
        for (ItemPlace place :
             {ItemPlace::Caption1, ItemPlace::Caption2, ItemPlace::Caption3, ItemPlace::Caption4})
            cuts.push_back({k, place});
    DrawScreenItemsFitting(cuts);
    if (panel) panel->SetVisible(true);
    // Each redraw stores the project, which is why the click handlers that end in a redraw do not
    // write it themselves.
    WriteProjectRec(CurProject.ProjectIdx);
}

void OpenTestScreenPage() {
    // The current screen number must be kept before the next line replaces it, and the items must
    // be saved before they are reset. Leave depends on both.
    EditReturnScreen = CurScreen;
    CurScreen = kPageScreen;
    SaveScreenItems();
    ResetScreenItems();
    // LayOutPage and DrawTestScreenPage look up their panel through ActivePanel, so it is set
    // before any drawing.
    ActivePanel = 1;
    ApplyPlayerStyleToPanel();
    if (PictureBox* panel = Panel(1)) {
        panel->ClearPicture();
        panel->Cls();
        const int height = Panel(0) ? Panel(0)->Height() : ScrHeight;
        panel->Move(0, 1, ScrWidth, height);
        // The film-editing picture; a missing one leaves the panel bare.
        std::string name = TrimBlanks(CurGame.EditFilmPicFile.str());
        std::string path = DataPath + "\\PicOther";
        FileExistsInFolder(name, path);
        if (!path.empty()) StretchPictureToPanel(path, 1);
        panel->SetAutoRedraw(true);
    }
    // These three stay off while the page covers the screen; Leave turns them on again.
    CurGame.MenuBarReady = false;
    CurGame.ListReady = false;
    CurGame.ScreenReady = false;
    ActionCode = 0;
    UserChoice = 0;
    ScratchCyE = Money();
    ScratchCyA = Money();
    ScratchCyB = Money();
    EditInProgress = 0;
    EditChangesPending = 0;
    // Starts on the latest cut, so Create New Edit opens the next one. With two edits made,
    // CurEdit is 2 and the delay shown is one month.
    CurEdit = CurProject.EditVersion;
    EditDelayAdjust = 0;
    ClearEditChangeMarks();
    DrawTestScreenPage();
}

void TestScreenPageClick() {
    ProjectRec& p = CurProject;
    const int k = CurItem;
    if (k >= kFirstKindItem && k <= kLastKindItem) {
        // Items 6-12 map to kinds 1-7: item 8 is kind 3, comedy, with action code 4.
        const int kind = k - kFirstKindItem + 1;
        Int16& flag = EditFlag(p, kind, CurEdit);
        flag = flag == -1 ? 0 : -1;
        // The mark simply copies the flag, so a second click takes back both the choice and its
        // mark. Unlike the rows with choosers, it is not compared with the release cut.
        EditChangeMarks[EditRow::Pace + kind - 1] = flag.get();
        DrawTestScreenPage();
        return;
    }
    switch (k) {
        case kCreateItem:
            EditInProgress = -1;
            // The stop at eight edits is kept by OfferButtons, which withdraws this button while
            // an edit is open and once EditVersion is 8.
            ++CurEdit;
            ClearEditChangeMarks();
            DrawTestScreenPage();
            break;
        case kRunningTimeItem:
            // An edit may run up to nine minutes longer than the original, but not past 400
            // minutes: 120 allows 129, while 395 allows 400 and not 404.
            OpenChooser(kRunningTimeChooser, EditRow::RunningTime,
                        std::min(p.EditRunningTime[0] + 9, kLongestCut));
            break;
        case kRatingItem:
            OpenChooser(kRatingChooser, EditRow::FilmRating, RatingLimit());
            break;
        case kEndingItem:
            OpenChooser(kEndingChooser, EditRow::StoryEnding, 0);
            break;
        case kAuthorizeItem:
            Authorize();
            break;
        case kCancelItem:
            CancelChanges();
            break;
        case kVersionItem:
            // This chooser receives the number of the latest cut in UserChoice, where the row
            // choosers receive the cut being edited.
            UserChoice = p.EditVersion;
            PopUpKind = kVersionChooser;
            Run(Hooks.BuildPopUpPanel);
            break;
        case kDoneItem:
            Leave();
            break;
        default:
            break;
    }
}

void ApplyTestScreenChoice() {
    const ProjectRec& p = CurProject;
    const int k = CurEdit;
    // Values are compared with the cut chosen for release, not with the original, so picking that
    // cut's own value again clears the mark.
    const int r = p.EditByte3;
    if (k < 0 || k > kLastCut) return;
    int row = 0;
    bool differs = false;
    switch (PopUpKind) {
        case kRunningTimeChooser:
            row = EditRow::RunningTime;
            differs = p.EditRunningTime[k] != p.EditRunningTime[r];
            break;
        case kRatingChooser:
            row = EditRow::FilmRating;
            differs = p.EditFilmRating[k] != p.EditFilmRating[r];
            break;
        case kEndingChooser:
            row = EditRow::StoryEnding;
            differs = p.EditStoryEnding[k] != p.EditStoryEnding[r];
            break;
        default:
            return;  // the release version: nothing to mark
    }
    // The old mark is read before it is overwritten because the ending's month counts once. Going
    // from the release cut's ending to another adds 1, changing to a third adds nothing, and
    // returning to the first takes the 1 off again.
    const int was = EditChangeMarks[row];
    EditChangeMarks[row] = differs ? -1 : 0;
    if (row == EditRow::StoryEnding) {
        if (was == 0 && differs) ++EditDelayAdjust;
        if (was == -1 && !differs) --EditDelayAdjust;
    }
}

void CancelEditChanges() {
    ProjectRec& p = CurProject;
    const int k = CurEdit;
    // Keeps the index within the nine cuts before anything is written.
    if (k < 0 || k > kLastCut) return;
    p.EditRunningTime[k] = 0;
    for (int kind = 1; kind <= 7; ++kind) EditFlag(p, kind, k) = 0;
    p.EditFilmRating[k] = 0;
    p.EditStoryEnding[k] = 0;
}

void InstallTestScreenPageHooks() {
    Hooks.TestScreenPageClick = TestScreenPageClick;
    Hooks.OpenTestScreenPage = OpenTestScreenPage;
    // The earlier handler is captured and called for every other step, so the pages installed
    // before this one keep working.
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::DrawTestScreenPage) {
            // The choice is applied just while this page is the current screen, and before the
            // drawing, which derives the buttons from the new marks.
            if (CurScreen == kPageScreen) ApplyTestScreenChoice();
            DrawTestScreenPage();
        } else if (previous) {
            previous(step, a, b, amount);
        }
    };
}

void ResetTestScreenPageState() {
    EditReturnScreen = 0;
    CurEdit = 0;
    EditInProgress = 0;
    ClearEditChangeMarks();
    EditChangesPending = 0;
    EditDelayAdjust = 0;
}

}  // namespace velmora
