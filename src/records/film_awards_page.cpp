// The awards page of an opened vault film.
#include "records/film_awards_page.h"

#include <string>

#include "base/money.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/picture_blits.h"
#include "gfx/sprites.h"
#include "records/report_pages.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

// The page is one column of 21 items; FillStudioAwards hides some of them to make gaps between the
// groups.
constexpr int kItems = 21;
constexpr int kCategories = 8;
constexpr int kWonMark = 267;
constexpr int kCellGap = 25;  // pixels between a right-aligned cell's text and the next cell
// Entry 0 is a filler, so that category numbers 1 to 8 index the table directly.
const int kCategoryTexts[kCategories + 1] = {0, 1612, 1613, 1614, 1615, 1616, 1617, 1954, 1955};

std::string Category(int c) {
    return GetDictText(kCategoryTexts[c]);
}

bool Set(const Flag& f) {
    return f.get() == -1;
}

// Before the ceremony of its year (January to March of the next year) a film's wins stay
// hidden.
bool SpoilerGuard(const ProjectRec& f) {
    // For a film of 1985 the wins are hidden in March 1986 and shown from April 1986.
    return f.ReleaseYear == CurGame.GameYear - 1 && CurGame.GameMonth[1] < 4;
}

// Sets texts only; colours and alignment must already be in place from the start of
// FillStudioAwards.
void Row(int item, const std::string& caption, const std::string& value,
         const std::string& second, const std::string& third) {
    ScreenItem& it = ScreenItems[item];
    it.Caption1 = caption;
    it.ValueText = value;
    it.Caption2 = second;
    it.Caption3 = third;
}

void Hidden(int item) {
    ScreenItems[item].IsShown = 0;
}

void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const int w = ScrWidth;
    const int m = ColumnMargin;
    // Scales a measure of a 1,024 wide page to the window: px(200) is 200 at a width of 1,024 and
    // 250 at 1,280. ColumnMargin and kCellGap are added unscaled.
    auto px = [w](int parts) { return static_cast<int>(RoundHalfEven(w * parts / 1024.0)); };
    const int x0 = px(130);
    const int capRight = x0 + m + px(150);
    // The row captions end where their cell ends and reach left over the page's empty margin:
    // the longest, "Best Screenplay Adaptation", needs more room than the column's own in the
    // bold font at 1,024.
    const int capLeft = px(30);
    const int valueLeft = capRight + kCellGap;
    const int valueRight = valueLeft + px(200);
    // The category starts a gap after the name that ends where its cell ends.
    const int secondLeft = valueRight + kCellGap;
    // Measured from valueRight, not from secondLeft, so the gap is taken out of the category's own
    // cell and the cell after it does not move.
    const int secondRight = valueRight + px(250);
    auto set = [](ColumnWords& words, int v) { words[1] = static_cast<std::int16_t>(v); };
    L.ColumnCount = 1;
    set(L.ColLeft, x0);
    set(L.ColRight, x0 + px(790));
    set(L.ColTop, 0);
    set(L.ColBottom, ReportPanelHeight() - 2);
    set(L.ColRows, kItems);
    set(L.HelpLeft, x0);
    set(L.HelpRight, x0 + m);
    set(L.Cap1Left, capLeft);
    set(L.Cap1Right, capRight);
    set(L.ValueLeft, valueLeft);
    set(L.ValueRight, valueRight);
    set(L.Cap2Left, secondLeft);
    set(L.Cap2Right, secondRight);
    set(L.Cap3Left, secondRight);
    set(L.Cap3Right, secondRight + px(150));
}

}  // namespace

int StatueLeft(int k, int n) {
    // Each statue takes 50 pixels, so a row of n starts 25 * n left of the middle. At a width of
    // 1,024, three statues start at 437, 487 and 537, and the row ends at 587, 75 pixels each side
    // of 512.
    return ScrWidth / 2 - 25 * n + 50 * (k - 1);
}

int StudioAwardStatues() {
    const ProjectRec& f = CurProject;
    // The same guard blanks the won marks in FillStudioAwards, so the statues and the rows keep
    // the secret together.
    if (SpoilerGuard(f)) return 0;
    int n = 0;
    // Counts the film's category flags, not the role flags that the cast rows show.
    for (int c = 1; c <= kCategories; ++c) n += Set(f.AwardFlagsB[c]) ? 1 : 0;
    return n;
}

void FillStudioAwards() {
    const ProjectRec& f = CurProject;
    const Colour normal = ViewerColour(1, NormalColor);
    const Colour highlight = ViewerColour(1, HighlightColor);
    // The reset comes first, because everything after it changes the items from this common state.
    ResetReportItems(normal);
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Caption4Colour = normal;
        it.ValueAlign = 1;
        it.Caption2Align = 1;
        it.Caption3Align = 1;
        it.Caption4Align = 1;
    }
    const std::string won = GetDictText(kWonMark);

    ScreenItems[1].Caption1 = std::to_string(static_cast<int>(f.ReleaseYear));
    ScreenItems[2].Caption1 = "Velmora Awards";
    for (int item : {1, 2}) {
        ScreenItems[item].Heading = -1;
        ScreenItems[item].Caption1Colour = highlight;
    }
    Hidden(3);
    // The headings over the nomination and won cells. They are on item 4, which the blanking at
    // the end of this function must not reach.
    Row(4, "", "", GetDictText(1970), GetDictText(1971));
    ScreenItems[4].ValueColour = highlight;
    ScreenItems[4].Caption2Colour = highlight;
    ScreenItems[4].Caption3Colour = highlight;

    // The A flags hold nominations and the B flags wins. Both helpers give an empty text when the
    // flag is not set, so the cell stays blank.
    auto nominated = [&](int c) { return Set(f.AwardFlagsA[c]) ? Category(c) : std::string(); };
    auto wonMark = [&](int c) { return Set(f.AwardFlagsB[c]) ? won : std::string(); };
    Row(5, Category(1), f.Title.trimmed(), nominated(1), wonMark(1));
    Hidden(6);
    Row(7, GetDictText(862), f.RoleTalentName[11].trimmed(), nominated(2), wonMark(2));
    Hidden(8);
    for (int r = 1; r <= kCastRoles; ++r) {
        const int item = 8 + r;
        if (!Set(f.RoleActive[r])) {
            // An unused role hides its own item, and the roles after it keep their item numbers.
            Hidden(item);
            continue;
        }
        std::string kind;
        RoleKindText(f.RoleKind[r], kind);
        const bool male = f.RoleTalentKind[r] == 1;
        // Roles 1 and 2 compete in categories 3 (male) and 4, all later roles in 5 (male) and 6. A
        // male role 2 gives 3, a male role 3 gives 5.
        const int category = r <= 2 ? (male ? 3 : 4) : (male ? 5 : 6);
        Row(item, kind, f.RoleTalentName[r].trimmed(),
            Set(f.RoleAwardFlagsA[r]) ? Category(category) : "",
            Set(f.RoleAwardFlagsB[r]) ? won : "");
    }
    Hidden(19);
    Hidden(20);
    // The source decides both the row's caption and which of the two screenplay categories, 7 or
    // 8, is looked up.
    const bool original = f.SourceKind == 1 || f.SourceKind == 40;
    const int screenplay = original ? 7 : 8;
    Row(21, GetDictText(original ? 45 : 1618), f.WritingCredit.trimmed(), nominated(screenplay),
        wonMark(screenplay));

    // Runs after the rows are filled, or they would write the won marks again. Nominations stay
    // visible.
    if (SpoilerGuard(f))
        for (int item = 5; item <= kItems; ++item) ScreenItems[item].Caption3 = "";
    LayOut();
}

void DrawStudioAwards() {
    FillStudioAwards();
    // The items are drawn before the statues, so the statues end up on top.
    DrawScreenItems();
    PictureBox* mb0 = Panel(0);
    const int n = StudioAwardStatues();
    if (mb0 && n > 0) {
        // The height is a share of the panel: 444 in a panel 600 high.
        const int y = static_cast<int>(RoundHalfEven(mb0->Height() * 370 / 500.0));
        for (int k = 1; k <= n; ++k) {
            // BlitOtherPicture takes no arguments; its position is passed in the shared SpriteX
            // and SpriteY, which must be set before each call.
            SpriteX = static_cast<std::int16_t>(StatueLeft(k, n));
            SpriteY = static_cast<std::int16_t>(y);
            BlitOtherPicture();
        }
    }
    if (mb0) mb0->Refresh();
}

}  // namespace velmora
