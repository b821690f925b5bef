// The end-credits designer: its page, entering and leaving it, its clicks and its font list.
#include "credits/end_credits_designer.h"

#include <cmath>
#include <string>

#include "base/money.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/popup_lists.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/startup_files.h"
#include "credits/end_credit_lines.h"
#include "credits/end_credits_layout.h"
#include "credits/end_credits_player.h"
#include "credits/opening_credits_designer.h"
#include "gfx/alpha_panels.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "projects/project_status.h"
#include "ui/player_style.h"
#include "ui/player_style_choosers.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/window_chrome.h"

namespace velmora {

// Holds one of the entry numbers recorded by the builder, or 2 as a mark for the "Other" page.
// PreviewEntry turns that 2 into the entry after the title.
std::int16_t CreditPreviewLine = 0;

namespace {

constexpr int kDesignerPage = 199;
constexpr int kProjectSheet = 3;
constexpr int kItems = 120;
// "Opening Titles" stands in the second column, whose captions are wide enough for it at
// every screen width; the third column's cut it at 1024 pixels.
constexpr int kOpeningTitlesItem = 41;

// Button looks of the page.
constexpr int kListButton = 18;
constexpr int kToggleButton = 20;
constexpr int kAmountButton = 22;
constexpr int kPushButton = 23;
constexpr int kLitButton = 26;

ScreenItem& Item(int k) {
    return ScreenItems[k];
}

ProjectRec& P() {
    return CurProject;
}

bool HasOpeningDesign(int status) {
    return status >= ProjectStatus::InPreProduction && status != ProjectStatus::DelayedStart;
}

// Whatever CurCreditStyle holds, the result is 1 (title) or 2 (other entries), so it can index the
// per-style arrays of the project.
int Style() {
    return CurCreditStyle == 2 ? 2 : 1;
}

std::string TrueFalse(std::int16_t flag) {
    return flag != 0 ? "True" : "False";
}

// Halves round away from zero, so 20.5 shows as 21. A size that rounds to 0 shows as an empty
// field.
std::string SizeText(float size) {
    const long long n = std::llround(size);
    return n == 0 ? std::string() : std::to_string(n);
}

std::string DirectionText(std::int32_t d) {
    switch (d) {
        case 2:
            return "LL";
        case 3:
            return "UR";
        case 4:
            return "LR";
        default:
            return "UL";  // 1, and anything else (taken as 1)
    }
}

bool BlankName(const FixedText<100>& name) {
    return name[0] == '\0' || name.trimmed().empty();
}

// Sets up one visible row and returns it, so that the caller can add a value text. A look of -1
// means no button. Colours are left alone; BuildCreditsDesigner sets them before the rows are
// filled.
ScreenItem& Line(int k, const std::string& caption, int look = -1, int code = 0) {
    ScreenItem& it = Item(k);
    it.Caption1 = caption;
    it.Sprite1Type = static_cast<std::int16_t>(look);
    it.ActionNo = static_cast<std::int16_t>(code);
    it.IsShown = -1;
    return it;
}

// The bright colour lasts only because FillItems runs after the loop in BuildCreditsDesigner that
// gives each item the main colour.
void Heading(int k, const std::string& caption, int help = 0) {
    ScreenItem& it = Line(k, caption);
    it.Heading = -1;
    it.Caption1Colour = BrightTextColor();
    if (help != 0) {
        it.HasHelp = -1;
        it.HelpNo = static_cast<std::int16_t>(help);
    }
}

void Empty(int k) {
    ScreenItem& it = Item(k);
    it.Caption1 = "";
    it.Sprite1Type = -1;
    it.IsShown = 0;
}

// Takes the button away as well as dimming the texts. It has to come after LightChoices, since Lit
// would put a button back on an inactive row.
void Grey(int k) {
    ScreenItem& it = Item(k);
    it.Sprite1Type = -1;
    it.Inactive = -1;
    it.Caption1Colour = DimTextColor();
    it.ValueColour = DimTextColor();
}

void Lit(int k) {
    Item(k).Sprite1Type = kLitButton;
}

// The source number links the field to the getters registered in InstallEndCreditsHooks and is not
// the item number: item 21 uses source 21, but item 27 uses source 31. The accepted sizes are 10
// to 100 in steps of 1.
void SizeField(int k, int style, int source) {
    ScreenItem& it = Line(k, GetDictText(2024), kAmountButton);
    it.ValueText = SizeText(P().CreditsSize[style]);
    it.IsAmount = -1;
    it.AmountSource = static_cast<std::int16_t>(source);
    it.MinAmount = Money(10);
    it.MaxAmount = Money(100);
    it.AmountStep = Money(1);
}

// Five rows in a fixed order: colour, size, then switches A, B and C. The blocks start at items 20
// and 26, and the cases in Act rely on exactly these offsets.
void StyleBlock(int first, int style, const char* colourCaption, int sizeSource) {
    const ProjectRec& p = P();
    Line(first, colourCaption, kPushButton);
    SizeField(first + 1, style, sizeSource);
    Line(first + 2, GetDictText(2025), kToggleButton).ValueText =
        TrueFalse(p.CreditsSwitchA[style].get());
    Line(first + 3, GetDictText(2026), kToggleButton).ValueText =
        TrueFalse(p.CreditsSwitchB[style].get());
    Line(first + 4, GetDictText(1161), kToggleButton).ValueText =
        TrueFalse(p.CreditsSwitchC[style].get());
}

// The item numbers written here are the same ones Act, LightChoices and the greying in
// BuildCreditsDesigner use, so moving a row means changing it in those places too. Every row is
// emptied first, so a row that is left out below, such as the opening titles, does not linger from
// an earlier page.
void FillItems() {
    const ProjectRec& p = P();
    const int s = Style();
    for (int k = 1; k <= kItems; ++k) Empty(k);

    StyleBlock(20, 1, "Title Color", 21);
    StyleBlock(26, 2, "Other Color", 31);

    Heading(31, GetDictText(2028), 376);
    Line(32, "");
    // Items 33-39 carry the layout number 1-7 as their ActionNo. Act stores that number and
    // LightChoices finds the row again as 32 plus the number.
    for (int f = 1; f <= 7; ++f) Line(32 + f, GetDictText(2029 + f), kPushButton, f);
    // The opening titles' designer, for the studio's own project once its design exists: the
    // design is built as pre-production begins, so a start booked for later (133) has none yet.
    if (CurScreen == kProjectSheet && HasOpeningDesign(CurProject.Status))
        Line(kOpeningTitlesItem, GetDictText(2007), kPushButton);
    Heading(43, "BG Design");
    Line(44, "No Design", kPushButton);
    Line(45, "See Designs", kListButton);
    Item(45).HasHelp = -1;
    Item(45).HelpNo = 526;
    Heading(48, GetDictText(2037));
    Line(49, "");
    // The same scheme as the layouts: item 50 stands for 1, 51 for 2 and 52 for 3, and further
    // down items 56-58 do so for the third choice.
    Line(50, GetDictText(2038), kPushButton, 1);
    Line(51, GetDictText(2040), kPushButton, 2);
    Line(52, GetDictText(2039), kPushButton, 3);
    Heading(54, GetDictText(2041));
    Line(55, "");
    Line(56, GetDictText(2042), kPushButton, 1);
    Line(57, GetDictText(2040), kPushButton, 2);
    Line(58, GetDictText(2043), kPushButton, 3);
    Line(60, GetDictText(1000), kToggleButton).ValueText = YesNoText(p.CreditsOn.get());

    Line(61, GetDictText(1133), kPushButton);
    Heading(67, GetDictText(2044));
    Line(68, GetDictText(304), kPushButton);
    Line(69, "Other", kPushButton);
    Heading(76, "BG Image");
    Line(77, "No Image", kPushButton);
    Line(78, "See Images", kListButton);
    Item(78).HasHelp = -1;
    Item(78).HelpNo = 508;
    Heading(81, "Dim BG Image");
    Line(82, "No Dim", kPushButton);
    Line(83, "Dim Color", kPushButton);
    Line(84, "Value" + std::to_string(CreditDimStrength(p)), kListButton);
    Line(87, GetDictText(2046), kPushButton);
    Line(89, GetDictText(2047), kPushButton);

    Heading(110, "Highlight");
    // Go by use, not by name: CreditsDirB holds the depth in pixels and CreditsPixelsB the
    // direction. The A pair below does the same for the shadow.
    Line(111, "Pixel + 1", kPushButton).ValueText =
        std::to_string(static_cast<int>(p.CreditsDirB[s]));
    Line(112, "Pixel - 1", kPushButton);
    Line(113, "Direction", kPushButton).ValueText = DirectionText(p.CreditsPixelsB[s]);
    Line(114, "Color", kPushButton);
    Heading(116, "Shadow");
    Line(117, "Pixel + 1", kPushButton).ValueText =
        std::to_string(static_cast<int>(p.CreditsDirA[s]));
    Line(118, "Pixel - 1", kPushButton);
    Line(119, "Direction", kPushButton).ValueText = DirectionText(p.CreditsPixelsA[s]);
    Line(120, "Color", kPushButton);
}

int Px(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// Four columns of 30 rows; rows 1-19 of columns 1 and 4 lie under the credits panel.
void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int m = ColumnMargin;
    // Without an active panel the screen height limits the columns instead.
    const PictureBox* panel = Panel(ActivePanel);
    const int bottom = (panel ? panel->Height() : ScrHeight) - 2;
    // Per column: left, width, caption width, value width (fractions of the screen width).
    const double cols[5][4] = {{0, 0, 0, 0},
                               {0.25390625, 0.17578125, 0.087890625, 0.048828125},
                               {0.625, 0.21484375, 0.146484375, 0.029296875},
                               {0.859375, 0.126953125, 0.087890625, 0.0048828125},
                               {0.439453125, 0.17578125, 0.087890625, 0.048828125}};
    // Column 4 stands between columns 1 and 2 on the screen. At a width of 1024 column 1 spans
    // 260-440, column 4 450-630, column 2 640-860 and column 3 880-1010.
    for (int c = 1; c <= 4; ++c) {
        const int left = Px(cols[c][0] * w);
        L.ColLeft[c] = ToInt16(left);
        L.ColRight[c] = ToInt16(Px(left + cols[c][1] * w));
        L.Cap1Left[c] = ToInt16(left + m);
        L.Cap1Right[c] = ToInt16(Px(L.Cap1Left[c] + cols[c][2] * w));
        // The parts of a column are chained: the button starts where the caption ends and is one
        // margin wide, and the value starts where the button ends.
        L.Sprite1X[c] = L.Cap1Right[c];
        L.Sprite1End[c] = ToInt16(L.Sprite1X[c] + m);
        L.ValueLeft[c] = L.Sprite1End[c];
        L.ValueRight[c] = ToInt16(Px(L.ValueLeft[c] + cols[c][3] * w));
        L.ColRows[c] = 30;
        L.ColTop[c] = 16;
        L.ColBottom[c] = ToInt16(bottom);
        L.HelpLeft[c] = L.ColLeft[c];
        L.HelpRight[c] = ToInt16(left + m);
    }
    L.ColumnCount = 4;
}

// Marks the stored choices of the current style. The upper bounds keep a stored number beyond the
// offered choices from lighting an unrelated row; a CreditsStyleB of 2 lights item 51.
void LightChoices() {
    const ProjectRec& p = P();
    const int s = Style();
    if (p.CreditsStyleA[s] <= 7) Lit(32 + p.CreditsStyleA[s]);
    if (p.CreditsStyleB[s] <= 3) Lit(49 + p.CreditsStyleB[s]);
    if (p.CreditsStyleC[s] <= 3) Lit(55 + p.CreditsStyleC[s]);
    if (CreditPreviewLine == TitleCreditLine) {
        Lit(68);
    } else if (CreditPreviewLine == 2) {
        Lit(69);
    }
    // The crew, closing and presenter pages (items 70-72) have no rows of their own.
}

// The "Use" row appears only while a list row is selected and EventFlag is -1. ScratchCyC tells
// which of the two lists is open, so the row appears under the matching heading.
void PendingPicks() {
    const bool picked = qvChangeList.ListIndex >= 0 && EventFlag == -1;
    if (picked && ScratchCyC == Money(kCreditsDesignList)) Line(46, "Use Design", kPushButton);
    if (picked && ScratchCyC == Money(kCreditsImageList)) Line(79, "Use Image", kPushButton);
}

void PreviewEntry() {
    int entry = 0;
    if (CreditPreviewLine == TitleCreditLine) {
        entry = TitleCreditLine;
    } else if (CreditPreviewLine == 2) {
        // With the title at entry 6 the "Other" page previews entry 7, which is the first cast
        // entry below the title or, when there is none, the first crew entry.
        entry = P().CreditsByte + 1;
    } else if (CreditPreviewLine == CrewCreditLine || CreditPreviewLine == ClosingCreditLine ||
               CreditPreviewLine == PresenterCreditLine) {
        entry = CreditPreviewLine;
    }
    // The range check matters after a cut, when the recorded numbers can lie beyond the single
    // entry left.
    if (entry >= 1 && entry <= CreditLineTop()) DrawCreditEntry(entry);
}

// Anything other than -1 counts as off and turns on.
void Flip(Flag& flag) {
    flag = flag.get() == -1 ? Flag::False : Flag::True;
}

// The chooser is told through the shared UserChoice which colour to set. The old value is lost, so
// a caller that still needs it has to save it, as the dim colour does.
void ChooseColour(int code) {
    UserChoice = code;
    ChoosePlayerFontColour();
}

void StepPixels(Byte& depth, int by) {
    if (by > 0) {
        // The test comes before the step, so 200 still becomes 201 and only then does a press
        // beep. At 0 a step down does nothing and makes no sound.
        if (depth <= 200) {
            depth = ToByte(depth + 1);
        } else {
            Beep();
        }
    } else if (depth > 0) {
        depth = ToByte(depth - 1);
    }
}

void NextDirection(Int32& direction) {
    // Goes 1, 2, 3, 4 and back to 1; a stored value outside that range also restarts at 1.
    const std::int32_t d = static_cast<std::int32_t>(direction) + 1;
    direction = d >= 1 && d <= 4 ? d : 1;
}

void LeaveDesigner() {
    CreditsStopRequest = -1;
    DoEvents();
    HidePanel5();
    HideTalentList();
    HideChangeList();
    CreditsPageCode = 0;
    // From here on only entry 1 exists, although TitleCreditLine and the other recorded numbers
    // keep their values. The entries have to be built again before the page is shown.
    CutEndCreditLines();
    Run(Hooks.DrawReleaseDisplay);
}

void StartPreview() {
    // A preview asked while one runs does nothing.
    if (CreditsPreviewOn == -1) return;
    // The flags are set before playback and cleared once PlayEndCredits returns, so they are up
    // for as long as the roll runs.
    WaitActive = -1;
    CreditsPreviewOn = -1;
    ActionCode = kCreditsPreviewCode;
    PlayEndCredits();
    // Over by itself: the next press on a panel is the player's own again.
    CreditsPreviewOn = 0;
    // Cleared only if it is still the preview's own code; a different code set during playback is
    // kept.
    if (ActionCode == kCreditsPreviewCode) ActionCode = 0;
}

// The item's action; false for the items that skip the common ending.
bool Act(int k) {
    ProjectRec& p = P();
    // Taken once on entry. Items 68 and 69 change CurCreditStyle afterwards, and the new style
    // takes effect when CreditsDesignerClick lays out and rebuilds the page.
    const int s = Style();
    switch (k) {
        case 20:
            ChooseColour(10);
            break;
        case 21:
            // The size typed into the amount field arrives in EditAmount, and the common ending
            // then lays the entries out with it.
            p.CreditsSize[1] = static_cast<float>(EditAmount.toDouble());
            break;
        case 22:
            Flip(p.CreditsSwitchA[1]);
            break;
        case 23:
            Flip(p.CreditsSwitchB[1]);
            break;
        case 24:
            Flip(p.CreditsSwitchC[1]);
            break;
        case 26:
            ChooseColour(9);
            break;
        case 27:
            p.CreditsSize[2] = static_cast<float>(EditAmount.toDouble());
            break;
        case 28:
            Flip(p.CreditsSwitchA[2]);
            break;
        case 29:
            Flip(p.CreditsSwitchB[2]);
            break;
        case 30:
            Flip(p.CreditsSwitchC[2]);
            break;
        case 44:
            p.CreditsBgDesign = "";
            HideChangeList();
            ComposeCreditsPanel(false);
            break;
        case 45:
            ListEndCreditsDesigns();
            break;
        case 46:
            HideChangeList();
            break;
        case 60:
            Flip(p.CreditsOn);
            break;
        case 61:
            LeaveDesigner();
            // False skips the common ending, which would lay out the entries just cut and draw the
            // page just left.
            return false;
        case kOpeningTitlesItem:
            OpenOpeningCreditsDesigner();
            break;
        case 68:
            CreditPreviewLine = TitleCreditLine;
            CurCreditStyle = 1;
            SelectCreditsFont(p.CreditsTexts[1].trimmed());
            break;
        case 69:
            // Not the producer's entry here, but the mark for the page of the other entries.
            CreditPreviewLine = 2;
            CurCreditStyle = 2;
            SelectCreditsFont(p.CreditsTexts[2].trimmed());
            break;
        case 77: {
            PictureBox& panel = CreditsPanel();
            panel.ClearPicture();
            p.CreditsBgImage = "";
            HideChangeList();
            // Removing the image leaves a chosen design in place, so its picture is loaded into
            // the cleared panel. With no design the panel stays empty.
            if (!BlankName(p.CreditsBgDesign)) {
                panel.SetAutoRedraw(true);
                LoadCreditsDesignPicture();
                panel.PictureFromImage();
                BlitBack.ClearPicture();
                EventFlag = -1;
            }
            break;
        }
        case 78:
            ListEndCreditsBackgrounds();
            break;
        case 79:
            HideChangeList();
            break;
        case 82:
            p.CreditsDim = Flag::False;
            ComposeCreditsPanel(false);
            break;
        case 83: {
            p.CreditsDim = Flag::True;
            // The chooser needs UserChoice for its own code, so the value is put back afterwards.
            const int saved = UserChoice;
            ChooseColour(14);
            UserChoice = saved;
            // The colour is read after the chooser has run. The CreditsFillColour hook takes it
            // from ScratchCyE, so it has to be there before the panel is composed.
            ScratchCyE = Money(static_cast<std::int32_t>(p.CreditsDimColour));
            ComposeCreditsPanel(true);
            break;
        }
        case 84:
            p.CreditsDim = Flag::True;
            PopUpKind = 91;
            Run(Hooks.BuildPopUpPanel);
            break;
        case 87:
            StartPreview();
            // The common ending is skipped, so the page is not laid out and redrawn after the
            // roll.
            return false;
        case 89:
            TimerTick = -1;
            CreditsStopRequest = -1;
            CreditsPanel().Cls();
            break;
        case 111:
            StepPixels(p.CreditsDirB[s], 1);
            break;
        case 112:
            StepPixels(p.CreditsDirB[s], -1);
            break;
        case 113:
            NextDirection(p.CreditsPixelsB[s]);
            break;
        case 114:
            // The slot has to be set before the chooser opens, as it names the style, title or
            // other, that the highlight colour is for.
            CreditsColourSlot = s;
            ChooseColour(15);
            break;
        case 117:
            StepPixels(p.CreditsDirA[s], 1);
            break;
        case 118:
            StepPixels(p.CreditsDirA[s], -1);
            break;
        case 119:
            NextDirection(p.CreditsPixelsA[s]);
            break;
        case 120:
            CreditsColourSlot = s;
            ChooseColour(16);
            break;
        default:
            // The row's ActionNo is the choice itself, so a click on item 35 stores 3. The cases
            // above have already dealt with item 41, which lies inside the first range.
            if (k >= 32 && k <= 43) p.CreditsStyleA[s] = ToByte(Item(k).ActionNo);
            if (k >= 49 && k <= 52) p.CreditsStyleB[s] = ToByte(Item(k).ActionNo);
            if (k >= 55 && k <= 58) p.CreditsStyleC[s] = ToByte(Item(k).ActionNo);
            break;
    }
    return true;
}

}  // namespace

// Puts the current style's font and colour on the credits panel. CreditsTexts holds the font name,
// and switches A, B and C are bold, italic and underline.
void ApplyCreditFont() {
    const ProjectRec& p = P();
    const int s = Style();
    FontSpec font;
    font.name = p.CreditsTexts[s].trimmed();
    font.size = static_cast<float>(p.CreditsSize[s]);
    font.bold = p.CreditsSwitchA[s].get() != 0;
    font.italic = p.CreditsSwitchB[s].get() != 0;
    font.underline = p.CreditsSwitchC[s].get() != 0;
    PictureBox& panel = CreditsPanel();
    panel.SetFont(font);
    panel.SetForeColor(static_cast<Colour>(static_cast<std::int32_t>(p.CreditsColour[s])));
}

// Builds, draws and saves the whole page. The order matters: base colours, then rows, then lit
// choices, and only then the rows that are removed or greyed, because each step overwrites what
// the one before it set.
void BuildCreditsDesigner() {
    ResetScreenItems();
    // A non-empty WorkText is a font name waiting to be taken over by the current style. It is cut
    // to 50 characters, applied and laid out before anything is drawn, then cleared so that the
    // next build does not store it again.
    if (!WorkText.empty()) {
        P().CreditsTexts[Style()] = WorkText.substr(0, 50);
        ApplyCreditFont();
        LayoutEndCredits();
        WorkText.clear();
    }
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = Item(k);
        it.ValueColour = MainTextColor();
        it.Caption1Colour = MainTextColor();
        it.Caption2Colour = MainTextColor();
    }
    CreditsPageCode = kDesignerPage;
    FillItems();
    LayOut();
    PendingPicks();
    LightChoices();
    // The title and presenter pages offer three layouts instead of seven. Items 34 and 35 get
    // other captions, and items 36-39 go even if LightChoices has just lit one of them.
    if (CreditPreviewLine == TitleCreditLine || CreditPreviewLine == PresenterCreditLine) {
        Item(34).Caption1 = GetDictText(2048);
        Item(35).Caption1 = GetDictText(2049);
        for (int k = 36; k <= 39; ++k) Empty(k);
    }
    // Only the block of the style on view can be used: the title page greys items 26-30, the other
    // pages items 20-24.
    const int greyFrom = CreditPreviewLine == TitleCreditLine ? 26 : 20;
    for (int k = greyFrom; k <= greyFrom + 4; ++k) Grey(k);
    // Dimming applies to a background image, so its rows are inactive until one is chosen.
    if (BlankName(P().CreditsBgImage))
        for (int k = 82; k <= 84; ++k) Grey(k);
    DrawScreenItems();
    PreviewEntry();
    // Each rebuild on the project sheet writes the record, which is how a click's change reaches
    // the file. On other screens nothing is written here.
    if (CurScreen == kProjectSheet) WriteProjectRec(P().ProjectIdx);
}

// Opens the designer on the title page. The entries must be built before CreditPreviewLine is set,
// because the builder records TitleCreditLine, and laid out before BuildCreditsDesigner draws one
// of them.
void PrepareEndCredits() {
    // Emptied so that text left by another screen is not taken for a font name by
    // BuildCreditsDesigner.
    WorkText = "";
    CurCreditStyle = 1;
    PictureBox& panel = CreditsPanel();
    const PictureBox* main = Panel(0);
    panel.Move(5, (main ? main->Top() : 0) + 5, 560, 315);
    panel.SetBackColor(RGB(0, 0, 0));
    panel.ZOrder();
    panel.SetVisible(true);
    // The stored dim strength and colour are put in the shared registers before the background is
    // loaded; the fill colour hook reads the second one.
    ScratchCyB = Money(CreditDimStrength(P()));
    ScratchCyE = Money(static_cast<std::int32_t>(P().CreditsDimColour));
    WaitActive = 0;
    // 0 gives the crew entries the fixed name, so no crew names are drawn for the designer.
    BuildEndCreditLines(0);
    CreditPreviewLine = TitleCreditLine;
    FillCreditsFontList();
    TalList.Enabled = true;
    TalList.Visible = true;
    LayoutEndCredits();
    LoadCreditsBackground();
    BuildCreditsDesigner();
}

// After most items the entries are laid out again and the page rebuilt, so a change shows at once.
// Leaving the designer and playing the preview end here instead.
void CreditsDesignerClick() {
    if (!Act(CurItem)) return;
    LayoutEndCredits();
    BuildCreditsDesigner();
}

void FillCreditsFontList() {
    const std::string remembered = P().CreditsTexts[Style()].trimmed();
    WindowList& list = TalList;
    StyleCreditsList(list, 175);
    // PopSort is a shared helper list, so it is emptied before use and again afterwards. Each
    // family's index in the font vector travels along as item data and stays with its name
    // whatever row it ends up in.
    PopSort.Clear();
    const std::vector<std::string> fonts = ScreenFontFamilies();
    for (std::size_t n = 0; n < fonts.size(); ++n) PopSort.AddItem(fonts[n], static_cast<int>(n));
    for (int r = 0; r < PopSort.ListCount(); ++r)
        AddListItem(list, TrimBlanks(PopSort.List(r)), PopSort.ItemData(r));
    PopSort.Clear();
    SelectCreditsFont(remembered);
}

// Names are compared without outer blanks but with case. When the font is not installed the list
// keeps its present selection.
void SelectCreditsFont(std::string_view name) {
    const std::string wanted = TrimBlanks(name);
    for (std::size_t r = 0; r < TalList.Items.size(); ++r) {
        if (TrimBlanks(TalList.Items[r]) == wanted) {
            TalList.ListIndex = static_cast<int>(r);
            return;
        }
    }
}

void InstallEndCreditsHooks() {
    Hooks.PrepareEndCredits = PrepareEndCredits;
    Hooks.CreditsDesignerClick = CreditsDesignerClick;
    Hooks.CutEndCreditLines = CutEndCreditLines;
    Hooks.CreditsFillColour = [] {
        return static_cast<Colour>(RoundHalfEven(ScratchCyE.toDouble()));
    };
    // The earlier handler is captured and called for the steps not handled here, so modules can
    // add theirs in turn. A handler installed later must pass unknown steps on too, or these three
    // stop working.
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::BlendCreditsPanel) {
            BlendCreditsPanel();
        } else if (step == OwnerStep::LoadCreditsBackground) {
            LoadCreditsBackground();
        } else if (step == OwnerStep::BuildCreditsDesigner) {
            BuildCreditsDesigner();
        } else if (previous) {
            previous(step, a, b, amount);
        }
    };
    // The numbers must match those given to SizeField by StyleBlock: 21 for the title size, 31 for
    // the other entries.
    SetAmountSource(21, [] { return Money::FromDouble(CurProject.CreditsSize[1]); });
    SetAmountSource(31, [] { return Money::FromDouble(CurProject.CreditsSize[2]); });
}

// Leaves CurCreditStyle, WorkText and the project record as they are; PrepareEndCredits sets the
// first two itself.
void ResetEndCreditsState() {
    ResetEndCreditLinesState();
    ResetEndCreditsLayoutState();
    ResetEndCreditsPlayerState();
    CreditPreviewLine = 0;
}

}  // namespace velmora
