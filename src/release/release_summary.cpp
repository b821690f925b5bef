// The release summary page of a premiere, and its read-only form in the film vault.
#include "release/release_summary.h"

#include <cstdio>
#include <string>

#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/backgrounds.h"
#include "gfx/bevel_box.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/picture_blits.h"
#include "gfx/sound.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "release/premiere.h"
#include "ui/panel_styles.h"
#include "ui/player_style.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

// -1 means on and 0 off, as Flip writes them. FillLeftColumn renews the copy, so a click on the
// delay toggle reaches it through the redraw.
std::int16_t DisplayDelayOn = -1;

namespace {

constexpr int kSummaryScreen = 113;
constexpr int kVaultScreen = 17;

// Items the handler acts on.
constexpr int kDelayItem = 22;
constexpr int kSoundItem = 27;
constexpr int kFirstAnswerItem = 28;
constexpr int kSecondAnswerItem = 30;

// Button pictures and the star strip's size code.
constexpr int kToggle = 20;
constexpr int kAnswerButton = 23;
constexpr int kStripSize = 12;

constexpr int kDelayHelp = 525;
constexpr int kStoredResultHelp = 527;

// The frame styles of the stored-result notice.
constexpr int kRedFrame = 4;
constexpr int kWhiteFrame = 5;

// The nine star-rating lines, by dictionary text.
constexpr int kRatingTexts[9] = {2016, 2017, 2018, 2019, 556, 2020, 2021, 2022, 625};

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

std::int16_t Word(double v) {
    return static_cast<std::int16_t>(Nearest(v));
}

ScreenItem& Item(int k) {
    return ScreenItems[k];
}

// Hides the row but leaves its number in use, so the items after it keep their fixed places.
void Spacer(int k) {
    Item(k).Caption1 = "";
    Item(k).IsShown = 0;
}

ScreenItem& Line(int k, const std::string& caption) {
    ScreenItem& it = Item(k);
    it.Caption1 = caption;
    return it;
}

ScreenItem& Heading(int k, const std::string& caption) {
    ScreenItem& it = Line(k, caption);
    it.Heading = -1;
    it.Caption1Colour = BrightTextColor();
    return it;
}

// The star count itself goes into Sprite1Type, and the size code makes it a strip instead of a
// button.
ScreenItem& Stars(int k, const std::string& caption, int stars) {
    ScreenItem& it = Line(k, caption);
    it.Sprite1Type = static_cast<std::int16_t>(stars);
    it.Sprite1Size = kStripSize;
    return it;
}

// A film booked on no screens is a straight-to-DVD release, which changes the headings and the
// answers of the page.
bool Theatrical() {
    return CurProject.Screens != 0;
}

void FillLeftColumn() {
    const ProjectRec& p = CurProject;
    const bool theatrical = Theatrical();
    // The number is the studio's premiere count plus one: after 4 premieres the page reads 5.
    const int released = Players[CurPlayer].PremiereCount + 1;
    Heading(1, theatrical ? GetDictText(1270) : std::string("Straight To DVD"));
    Heading(2, (theatrical ? GetDictText(2008) : std::string("Release #")) +
                   GroupThousands(released));
    ScreenItem& title = Line(3, TrimBlanks(p.Title.str()));
    title.Heading = -1;
    title.Caption1Colour = ItemTextColor();
    Spacer(4);
    Spacer(5);
    Heading(6, GetDictText(2009));
    Line(7, GetDictText(1111)).ValueText = FormatMoney(p.NegativeCost);
    Line(8, GetDictText(638)).ValueText = FormatMoney(p.DomesticPA);
    Line(9, GetDictText(639)).ValueText = FormatMoney(p.ForeignPA);
    Line(10, GetDictText(570)).ValueText = FormatMoney(p.OtherCost);
    ScreenItem& total = Line(11, GetDictText(600));
    total.ValueText = FormatMoney(p.TotalCost);
    total.Caption1Colour = total.ValueColour = AccentTextColor();
    Spacer(12);
    Spacer(13);
    // A zero flag means the box-office result was stored earlier. Rows 14-17 then carry the
    // notice, and DrawReleaseSummary tests the same flag to frame it, so the two must agree.
    if (FreshResultFlag == 0) {
        ScreenItem& notice = Heading(14, "THIS MOVIE HAS");
        notice.HasHelp = -1;
        notice.HelpNo = kStoredResultHelp;
        Heading(15, "ALREADY BEEN RELEASED");
        Heading(16, "Box Office Result ");
        Heading(17, "Will Always Be The Same");
    } else {
        for (int k = 14; k <= 17; ++k) Spacer(k);
    }
    for (int k = 18; k <= 20; ++k) Spacer(k);
    Heading(21, "Box Office Amount Display");
    ScreenItem& delay = Line(kDelayItem, "Delay Is On");
    delay.ValueText = YesNoText(CurGame.DelayOn);
    delay.Sprite1Type = kToggle;
    delay.HasHelp = -1;
    delay.HelpNo = kDelayHelp;
    DisplayDelayOn = CurGame.DelayOn;
    for (int k = 23; k <= 25; ++k) Spacer(k);
    // A cinema release offers the sound toggle and both answers. A DVD release has one way on,
    // placed on the second answer's item, so "Continue" leaves the page with EventFlag 0 like that
    // answer.
    if (theatrical) {
        Heading(26, GetDictText(2010));
        ScreenItem& sound = Line(kSoundItem, GetDictText(2011));
        sound.ValueText = GetDictText(SoundOn == -1 ? 2012 : 2013);
        sound.Sprite1Type = kToggle;
        Line(kFirstAnswerItem, GetDictText(267)).Sprite1Type = kAnswerButton;
        Line(kSecondAnswerItem, GetDictText(268)).Sprite1Type = kAnswerButton;
    } else {
        for (int k = 26; k <= 28; ++k) Spacer(k);
        Line(kSecondAnswerItem, "Continue").Sprite1Type = kAnswerButton;
    }
    Spacer(29);
}

// Starts at item 32 because the first column takes 31 rows in LayOutPage; the last rating is item
// 62, the end of the second column. Moving a row here means changing ColRows as well.
void FillRightColumn() {
    const ProjectRec& p = CurProject;
    auto name = [&](int role) { return TrimBlanks(p.RoleTalentName[role].str()); };
    auto bracket = [&](int k) { return GetValueBracket(p.Ratings[k]); };
    Heading(32, GetDictText(2014));
    Heading(33, GetDictText(862));
    Stars(34, name(11), bracket(11));
    Spacer(35);
    Heading(36, GetDictText(2015));
    // The writer's name comes from WritingCredit and not from the role names, though the rating
    // sits with the others at index 13.
    Stars(37, TrimBlanks(p.WritingCredit.str()), bracket(13));
    Spacer(38);
    Heading(39, GetDictText(861));
    Stars(40, name(12), bracket(12));
    Spacer(41);
    Heading(42, GetDictText(1324));
    // Role r belongs to item 42 + r. A role without a talent id of at least 1 gets a hidden row,
    // so the rest of the cast does not move up.
    for (int r = 1; r <= kCastRoles; ++r) {
        if (p.RoleTalentId[r] < 1)
            Spacer(42 + r);
        else
            Stars(42 + r, name(r), bracket(r));
    }
    Spacer(53);
    // Performance is used as the star count directly, while the talents' ratings go through
    // GetValueBracket first.
    for (int k = 1; k <= 9; ++k) Stars(53 + k, GetDictText(kRatingTexts[k - 1]), p.Performance[k]);
}

// Positions are given for a window 1024 wide and scaled to ScrWidth. At 1024 column 1 runs from
// 360 to 680 and column 2 from 685 to 1015.
void LayOutPage() {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int m = ColumnMargin;
    const PictureBox* active = Panel(ActivePanel);
    const PictureBox* main = Panel(0);
    // Either panel may be missing; the screen height then stands in for the panel's.
    const int bottom = (active ? active->Height() : ScrHeight) - 2;
    L.ColumnCount = 2;
    L.ColRows[1] = 31;
    L.ColRows[2] = 31;
    L.ColLeft[1] = Word(w * 360 / 1024);
    L.ColTop[1] = LineHeight;
    L.ColRight[1] = Word(w * 320 / 1024 + L.ColLeft[1]);
    L.ColLeft[2] = static_cast<std::int16_t>(L.ColRight[1] + 5);
    L.ColTop[2] = 0;
    L.ColRight[2] = Word(w * 330 / 1024 + L.ColLeft[2]);
    for (int c = 1; c <= 2; ++c) {
        L.ColBottom[c] = static_cast<std::int16_t>(bottom);
        // Each half of a column gives up one margin, the first to the help mark and the second to
        // the button. With column 1 at 360-680 and a margin of 20, the caption runs 380-520, the
        // button 520-540 and the value 541-681.
        const int half = (L.ColRight[c] - L.ColLeft[c]) / 2;
        L.HelpLeft[c] = L.ColLeft[c];
        L.HelpRight[c] = static_cast<std::int16_t>(L.ColLeft[c] + m);
        L.Cap1Left[c] = L.HelpRight[c];
        L.Cap1Right[c] = static_cast<std::int16_t>(L.Cap1Left[c] + half - m);
        L.Sprite1X[c] = L.Cap1Right[c];
        L.Sprite1End[c] = static_cast<std::int16_t>(L.Sprite1X[c] + m);
        L.ValueLeft[c] = static_cast<std::int16_t>(L.Sprite1End[c] + 1);
        L.ValueRight[c] = static_cast<std::int16_t>(L.ValueLeft[c] + half - m);
    }
    // Equal X values make a vertical line, inside the 5-pixel gap between the columns.
    L.LineX1[1] = L.LineX2[1] = static_cast<std::int16_t>(L.ColRight[1] + 2);
    L.LineY1[1] = 10;
    L.LineY2[1] = static_cast<std::int16_t>(main ? main->Height() : ScrHeight);
    L.LineColour[1] = 0;
}

// BevelBox is shared state that DrawBevelBox draws from, so every field used here is set anew for
// each frame.
void Frame(int left, int top, int right, int bottom, int style) {
    BevelBox.Left = static_cast<std::int16_t>(left);
    BevelBox.Top = static_cast<std::int16_t>(top);
    BevelBox.Right = static_cast<std::int16_t>(right);
    BevelBox.Bottom = static_cast<std::int16_t>(bottom);
    BevelBox.Style = static_cast<std::int16_t>(style);
    BevelBox.Target = 1;
    DrawBevelBox();
}

// The studio whose office is behind the page: the premiering one when a person plays it, else
// the first studio a person plays.
int OfficeStudio() {
    if (CurGame.HumanFlags[CurPlayer] == Flag::True) return CurPlayer;
    for (int s = 1; s <= 10; ++s)
        if (CurGame.HumanFlags[s] == Flag::True) return s;
    // With no studio played by a person, the premiering one's office is shown after all.
    return CurPlayer;
}

// Whatever is not -1 counts as off and becomes -1.
void Flip(std::int16_t& flag) {
    flag = flag == -1 ? 0 : -1;
}

}  // namespace

void ShowReleaseSummary() {
    // The vault shows a past release, so the flag is set to keep the stored-result notice and its
    // frames off the page. It stays set afterwards.
    if (CurScreen == kVaultScreen) FreshResultFlag = -1;
    char name[16];
    // The remainder keeps the number to two digits, so the name fits the buffer: studio 3 gives
    // "offcD03.bmp".
    std::snprintf(name, sizeof name, "offcD%02d.bmp", OfficeStudio() % 100);
    StretchPictureToPanel(SafeJoin(DataPath + "\\PicDim", name), 0);
    ApplyPlayerStyleToPanel();
    DrawReleaseSummary();
    if (PictureBox* mb0 = Panel(0)) mb0->Refresh();
}

// Draws the items without repainting the office, which ShowReleaseSummary has to put on the panel
// beforehand. The toggles call this directly for their redraw.
void DrawReleaseSummary() {
    ResetScreenItems();
    // The default colours must be set before the columns are filled, since headings, the title and
    // the total line then replace them with their own.
    for (int k = 1; k <= kScreenItemCount; ++k) {
        Item(k).Caption1Colour = MainTextColor();
        Item(k).ValueColour = MainTextColor();
    }
    FillLeftColumn();
    FillRightColumn();
    LayOutPage();
    const bool vault = CurScreen == kVaultScreen;
    // Hidden after filling, because the fill functions build the same rows for both screens. This
    // takes away the release kind and number, both toggles and the answers, which leaves the vault
    // page read-only.
    if (vault)
        for (int k : {1, 2, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}) Item(k).IsShown = 0;
    DrawScreenItems();
    // After a failed drawing neither the assistant's picture nor the frames are added.
    if (DrawFailed == -1) return;
    if (!vault) {
        BlitAssistantPicture();
        if (PictureBox* mb0 = Panel(0)) mb0->Refresh();
    }
    if (FreshResultFlag != 0) return;
    const double w = ScrWidth;
    // At a width of 1024 the box runs from 390 to 645, within the first column. Its top and bottom
    // follow LineHeight so that it keeps to the notice's rows.
    const int l = Nearest(w * 390 / 1024);
    const int r = Nearest(w * 645 / 1024);
    const int t = 13 * LineHeight;
    const int b = 19 * LineHeight;
    // Three nested frames, each 3 pixels further out on every side, in red, white and red.
    Frame(l, t, r, b, kRedFrame);
    Frame(l - 3, t - 3, r + 3, b + 3, kWhiteFrame);
    Frame(l - 6, t - 6, r + 6, b + 6, kRedFrame);
}

// Reads the captions from the items as they were last filled, so the sentence matches the page: a
// DVD release gives: Go on with the premiere by "Continue".
std::string ReleaseSummaryWayOn() {
    if (CurScreen != kSummaryScreen) return {};
    std::string ways;
    for (const int k : {kFirstAnswerItem, kSecondAnswerItem}) {
        const ScreenItem& it = Item(k);
        const std::string caption = TrimBlanks(ItemText(it.Caption1));
        // On a DVD release the first answer is a hidden spacer and is passed over here.
        if (it.IsShown == 0 || it.Sprite1Type != kAnswerButton || caption.empty()) continue;
        if (!ways.empty()) ways += " or ";
        ways += "\"" + caption + "\"";
    }
    return ways.empty() ? std::string() : "Go on with the premiere by " + ways + ".";
}

void ReleaseSummaryClick() {
    switch (CurItem) {
        case kDelayItem: {
            std::int16_t delay = CurGame.DelayOn;
            Flip(delay);
            CurGame.DelayOn = delay;
            DrawReleaseSummary();
            break;
        }
        // The new state goes to SoundOn, from which the page takes its label, and to the game
        // record, so that both hold the same setting.
        case kSoundItem: {
            std::int16_t sound = static_cast<std::int16_t>(SoundOn);
            Flip(sound);
            SoundOn = sound;
            CurGame.SoundOn = sound;
            DrawReleaseSummary();
            break;
        }
        // The answer is handed on in EventFlag, -1 for the first and 0 for the second. CurScreen
        // -1 ends the page, after which ReleaseSummaryWayOn returns an empty text.
        case kFirstAnswerItem:
            EventFlag = -1;
            CurScreen = -1;
            break;
        case kSecondAnswerItem:
            EventFlag = 0;
            CurScreen = -1;
            break;
        default:
            break;
    }
}

void InstallReleaseSummaryHooks() {
    Hooks.ShowReleaseSummary = ShowReleaseSummary;
    Hooks.DrawReleaseSummary = DrawReleaseSummary;
    Hooks.ReleaseSummaryClick = ReleaseSummaryClick;
}

void ResetReleaseSummaryState() {
    DisplayDelayOn = -1;
}

}  // namespace velmora
