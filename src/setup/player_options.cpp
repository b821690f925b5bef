// The advanced options panel and its clicks.
#include "setup/player_options.h"

#include <cstdio>
#include <string>

#include "base/money.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/menu_bar.h"
#include "gfx/sound.h"
#include "gfx/window_labels.h"
#include "images/image_manager.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "setup/dimmed_office.h"
#include "setup/fanfare_chooser.h"
#include "setup/option_rows.h"
#include "setup/screen_size_entry.h"
#include "ui/main_menu_flags.h"
#include "ui/main_window_layout.h"
#include "ui/player_style_choosers.h"
#include "ui/popup_panel.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/text_fit.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

constexpr int kChooserButton = 18;  // opens a chooser or dialog
constexpr int kSwitchButton = 20;   // switches a flag
constexpr int kAmountButtons = 22;  // the pair of amount arrows
constexpr int kPlainButton = 23;
constexpr int kChosenButton = 26;  // the player whose settings are shown
// The last item the columns fill; DrawColourSample takes its height from this row, and the short
// form of the page hides the rows from 35 up to here.
constexpr int kLastItem = 82;
constexpr int kPanelTop = 267;  // mb(0)'s top on the main window
constexpr std::size_t kPictureName = 50;
const char* const kDefaultDimmed = "\\MstPics\\defaultD.jpg";

// The style colours of a player record, by their place in StyleColors.
enum StyleSlot { Mark = 1, Alt = 2, Fore = 3, Head = 4, Dim = 5, Shadow = 6, Box = 7, BoxText = 8 };

bool GameRuns() {
    return CurGame.GameRunning.get() == -1;
}

// Indexes Players by OptPlayer without a check, so OptPlayer must be 1 to 10 here. The reference
// stays with the record chosen at the call: after OptPlayer changes, it has to be fetched again.
PlayerRec& Owner() {
    return Players[OptPlayer];
}

Colour StyleColour(StyleSlot slot) {
    return Owner().StyleColors[slot];
}

// Rounds to the nearest whole number with halves going to the even one: 2.5 gives 2 and 3.5 gives
// 4.
int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// Takes its colour from the player shown, so OptPlayer must be settled before the columns are
// filled.
void Heading(int k, const std::string& caption, int help = 0) {
    OptionHeading(k, caption, StyleColour(Head), help);
}

void Blanks(int first, int last) {
    for (int k = first; k <= last; ++k) OptionBlank(k);
}

std::string TrueFalse(const Flag& flag) {
    return flag.get() == -1 ? "True" : "False";
}

// A font size as "##.#0": two decimals, no leading zero before the point.
std::string FontSizeText(float size) {
    // Two decimals are printed first and a leading zero is cut afterwards: 10 gives "10.00" and
    // 0.5 gives ".50".
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(size));
    std::string s = text;
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    return s;
}

bool HumanStudio(int s) {
    return CurGame.HumanFlags[s].get() == -1;
}

// Column 1: the ten players; only human studios can be chosen, and during a game only the
// one shown keeps its button.
void FillPlayerColumn() {
    Heading(1, GetDictText(448), 188);
    for (int n = 1; n <= 10; ++n) {
        // Player n stands in item n + 1, below the heading in item 1; RunItem turns a press back
        // with item - 1, so the two must change together.
        const int k = n + 1;
        if (n > CurGame.NumStudios) {
            OptionBlank(k);
            continue;
        }
        const PlayerRec& p = Players[n];
        // A button of -1 means none. With no game running the other human studios get the plain
        // button; during a game they keep -1, so the page cannot be switched to another player.
        int button = -1;
        if (HumanStudio(n)) {
            if (n == OptPlayer)
                button = kChosenButton;
            else if (!GameRuns())
                button = kPlainButton;
        }
        OptionRow(k, GetDictText(1597) + " " + std::to_string(n),
                  p.FirstName.trimmed() + " " + p.LastName.trimmed(), button);
    }
}

// Column 2: the font, the pictures and the fanfare.
void FillLookColumn() {
    const PlayerRec& p = Owner();
    Heading(12, GetDictText(1869), 299);
    OptionRow(13, GetDictText(1870), TrimBlanks(MainFontName), kPlainButton);
    OptionRow(14, GetDictText(1871), p.StyleFontName.trimmed(), kChooserButton);
    OptionRow(15, GetDictText(1872), FontSizeText(p.StyleFontSize.get()), kChooserButton);
    OptionRow(16, GetDictText(1873), TrueFalse(p.StyleBold), kChooserButton);
    OptionRow(17, GetDictText(1874), TrueFalse(p.StyleItalic), kChooserButton);
    Blanks(18, 19);
    OptionRow(20, GetDictText(1875), p.OfficePicture.trimmed(), kPlainButton);
    OptionRow(21, GetDictText(1876), p.AssistantPicture.trimmed(), kPlainButton);
    OptionRow(22, GetDictText(18), p.LovePicture.trimmed(), kPlainButton);
    OptionHelp(OptionRow(23, GetDictText(466), p.LogoPicture.trimmed(), kPlainButton), 189);
    OptionHelp(OptionRow(24, "Fade In Studio Logo", YesNoText(p.FadeInLogo.get()), kSwitchButton),
               455);
    OptionHelp(OptionRow(25, GetDictText(465), p.FanfareFile.trimmed(), kPlainButton), 456);
    Blanks(26, 28);
}

// Makes an option row an amount with its step and limits. The source number must match one
// registered in FillPlayerOptionsSlots: 8 studio cash, 9 credit limit, 10 loan step, 11 personal
// cash.
void AmountItem(int k, Money step, Money low, Money high, int source) {
    ScreenItem& it = ScreenItems[k];
    it.IsAmount = -1;
    it.AmountSuffix = DictMark461;
    it.AmountSource = static_cast<std::int16_t>(source);
    it.AmountStep = step;
    it.MinAmount = low;
    it.MaxAmount = high;
}

// Column 3: the names, the "Advanced Options" switch, the money figures and contract ages.
void FillOwnerColumn() {
    const PlayerRec& p = Owner();
    Heading(29, GetDictText(1877));
    OptionRow(30, GetDictText(434), p.FirstName.trimmed(), kChooserButton);
    OptionRow(31, GetDictText(436), p.LastName.trimmed(), kChooserButton);
    OptionRow(32, GetDictText(438), p.StudioName.trimmed(), kChooserButton);
    OptionBlank(33);
    OptionRow(34, "Advanced Options", "", kPlainButton);
    OptionBlank(35);
    // Text 445 for the standard figures, text 852 for the player's own or no bank.
    std::string mode;
    CodeText445(p.FinanceMode == 0 ? 0 : 1, mode);
    OptionRow(36, GetDictText(1878), mode, kSwitchButton);
    // The mode has more values than the switch in item 36 can set: 0 and 1 both show text 1880, 2
    // shows text 1881, and a higher one leaves the value blank.
    const int fm = p.FinanceMode;
    OptionRow(37, GetDictText(1879),
              fm <= 1   ? GetDictText(1880)
              : fm == 2 ? GetDictText(1881)
                        : "");
    const Money million(1000000);
    // The cash step is 1 million with the third advanced game flag set and 10 million without it.
    // It also serves as the lower limit, so the cash cannot be stepped down to 0 as the loan step
    // and personal cash can.
    const Money cashStep = CurGame.AdvancedGameFlags[3].get() == -1 ? million : million * 10;
    OptionRow(38, GetDictText(1288), FormatMoneyNoZero(p.StudioCash), kAmountButtons);
    AmountItem(38, cashStep, cashStep, million * 10000, 8);
    OptionRow(39, GetDictText(1275), FormatMoney(p.CreditLimit), kAmountButtons);
    AmountItem(39, million * 100, million * 100, million * 10000, 9);
    OptionRow(40, GetDictText(439), FormatMoney(p.LoanStep), kAmountButtons);
    AmountItem(40, million * 10, Money(0), million * 100, 10);
    OptionRow(41, GetDictText(1823), FormatMoney(p.PersonalCash), kAmountButtons);
    AmountItem(41, million * 10, Money(0), million * 1000, 11);
    OptionRow(42, "Bonus Percent", std::to_string(p.BonusPercent) + PctMark, kChooserButton);
    Blanks(43, 45);
    OptionHelp(
        OptionRow(46, "Contracts Age Plus", std::to_string(p.ContractAgePlus), kChooserButton),
        477);
    OptionRow(47, "Contracts Age Minus", std::to_string(p.ContractAgeMinus), kChooserButton);
    Blanks(48, 58);
}

// Column 4: the colours; each caption is drawn in the colour its row sets.
void FillColourColumn() {
    // Not const as in the other columns, because filling this column may change the record: the
    // outline flag is cleared below.
    PlayerRec& p = Owner();
    Heading(59, GetDictText(1882), 190);
    const Colour yellow = CurGame.ItemColorYellow;
    auto sample = [&](int k, const std::string& caption, Colour colour, int button) {
        OptionRow(k, caption, "", button).Caption1Colour = colour;
    };
    // The order of the pairs fixes the item numbers, and RunItem has those numbers written out, so
    // moving or adding a pair means changing its cases as well.
    const struct {
        Colour standard;
        int text;
        StyleSlot slot;
    } pairs[] = {{yellow, 1884, Fore},
                 {CurGame.ItemColorWhite, 1885, Head},
                 {CurGame.ItemColorGreen, 1886, Mark},
                 {CurGame.ItemColorGrey, 1887, Dim},
                 {CurGame.ItemColorPink[1], 1888, Alt}};
    // Three rows go to a pair: the standard colour, the player's own, a blank. Fore takes 60 to 62
    // and Alt 72 to 74, which leaves k at 75, the shadow row below.
    int k = 60;
    for (const auto& pair : pairs) {
        sample(k, GetDictText(1883), pair.standard, kPlainButton);
        sample(k + 1, GetDictText(pair.text), p.StyleColors[pair.slot], kChooserButton);
        OptionBlank(k + 2);
        k += 3;
    }
    ScreenItem& shadow = OptionRow(75, GetDictText(1889), TrueFalse(p.StyleShadow), kSwitchButton);
    shadow.Caption1Colour = yellow;
    const bool shadowOn = p.StyleShadow.get() == -1;
    // The outline depends on the shadow: with the shadow off the flag is cleared in the record
    // itself and its row loses the button, so switching the shadow on again does not bring the
    // outline back.
    if (!shadowOn) p.StyleOutline = false;
    ScreenItem& outline =
        OptionRow(76, GetDictText(1890), TrueFalse(p.StyleOutline), shadowOn ? kSwitchButton : -1);
    outline.Caption1Colour = yellow;
    sample(77, GetDictText(1883), CurGame.ItemColorShadow, kPlainButton);
    sample(78, GetDictText(1891), p.StyleColors[Shadow], kChooserButton);
    OptionBlank(79);
    sample(80, "Default Colors", yellow, kPlainButton);
    sample(81, GetDictText(1892), yellow, kChooserButton);
    sample(82, GetDictText(1893), yellow, kChooserButton);
}

// The four columns: a help strip, captions, a button and values; widths scale with W.
void LayOutColumns() {
    // Column places are worked out from the left: help strip, caption, button, value, where both
    // strip and button are one ColumnMargin wide. LineHeight must be set before, as column 2
    // starts at twelve lines.
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int m = ColumnMargin;
    PictureBox* panel = Panel(ActivePanel);
    const int bottom = Nearest((panel ? panel->Height() : ScrHeight - kPanelTop) - 2.0);
    // Here a, cw and vw are widths of the column, caption and value in 1024ths of the screen. For
    // column 1 on a 1,024 pixel screen with margin m: right edge 305, caption from 5 + m to 85 +
    // m, value from 85 + 2m to 265 + 2m.
    auto column = [&](int c, int rows, int left, int top, int colBottom, int a, int cw, int vw) {
        L.ColLeft[c] = ToInt16(left);
        L.ColTop[c] = ToInt16(top);
        L.ColBottom[c] = ToInt16(colBottom);
        L.ColRows[c] = ToInt16(rows);
        L.ColRight[c] = ToInt16(Nearest(left + w * a / 1024));
        L.HelpLeft[c] = L.ColLeft[c];
        L.HelpRight[c] = ToInt16(left + m);
        L.Cap1Left[c] = L.HelpRight[c];
        L.Cap1Right[c] = ToInt16(Nearest(L.Cap1Left[c] + w * cw / 1024));
        L.Sprite1X[c] = L.Cap1Right[c];
        L.Sprite1End[c] = ToInt16(L.Sprite1X[c] + m);
        L.ValueLeft[c] = L.Sprite1End[c];
        L.ValueRight[c] = ToInt16(Nearest(L.ValueLeft[c] + w * vw / 1024));
    };
    column(1, 11, 5, 16, 200, 300, 80, 180);
    // Column 2 shares the left edge of column 1 and starts below its eleven rows. The row counts
    // 11, 17, 30 and 30 cut the items into 1-11, 12-28, 29-58 and 59-88, so they must agree with
    // the item numbers of the Fill methods.
    column(2, 17, 5, 12 * LineHeight, bottom, 300, 150, 210);
    // Placed from the right edge of column 2, which therefore has to be laid out first. At 1,024
    // pixels column 3 runs from 315 to 715 and column 4 from 725 to 1015.
    column(3, 30, L.ColRight[2] + 10, 16, bottom, 400, 150, 210);
    column(4, 30, L.ColRight[3] + 10, 16, bottom, 290, 150, 90);
    L.ColumnCount = 4;
}

// Takes the button away and makes the row inactive while its caption and value stay readable. It
// must follow the Fill methods, which would otherwise set the buttons again.
void Lock(int first, int last) {
    for (int k = first; k <= last; ++k) {
        ScreenItems[k].Sprite1Type = -1;
        ScreenItems[k].Inactive = -1;
    }
}

// The player's dimmed office is made by the shared maker; a save that fails leaves the
// default picture.
std::string MadeBackground(int player) {
    MakeDimmedOffice(player);
    return FileExists(DimmedOfficePath(player)) ? DimmedOfficePath(player)
                                                : DataPath + kDefaultDimmed;
}

void ShowBackground() {
    PictureBox* mb0 = Panel(0);
    if (!mb0) return;
    mb0->Move(0, kPanelTop, ScrWidth, ScrHeight - kPanelTop);
    std::string file;
    // Making a missing dimmed picture can raise a runtime error; the page then opens on the
    // default picture instead of failing.
    try {
        file = AdvancedOptionsBackground();
    } catch (const RuntimeError&) {
        file = DataPath + kDefaultDimmed;
    }
    // Stretched over the whole panel, as the other options pages have theirs: loaded as it is, a
    // picture 1,024 pixels wide left the rest of a wider window black.
    if (Picture::Load(file).Empty()) file = DataPath + kDefaultDimmed;
    mb0->SetBackColor(RGB(0, 0, 0));
    StretchPictureToPanel(file, 0);
    mb0->SetVisible(true);
}

// The box in the owner's box colour beside item 82's button with text 1894 in the box-text
// colour.
void DrawColourSample() {
    PictureBox* mb0 = Panel(0);
    if (!mb0) return;
    const PlayerRec& p = Owner();
    const int left = ScreenLayout.ValueLeft[4];
    // The height comes from the drawn row of the last item, so this runs after the rows are drawn
    // and while that row is shown.
    const int top = ScreenItems[kLastItem].SpriteBox.Top[0];
    mb0->FilledBox(left, top, ScrWidth - 25, top + LineHeight, p.StyleColors[Box]);
    // The panel's font and colour are kept and put back at the end, as later printing on the same
    // panel relies on them.
    const FontSpec kept = mb0->Font();
    const Colour keptColour = mb0->ForeColor();
    mb0->SetFont(FontSpec{TrimBlanks(MenuFontName), 10});
    mb0->SetForeColor(p.StyleColors[BoxText]);
    mb0->SetCurrentX(left + 15);
    mb0->SetCurrentY(top + 1);
    mb0->Print(GetDictText(1894));
    mb0->SetFont(kept);
    mb0->SetForeColor(keptColour);
}

// Goes through the hook slot, which FillPlayerOptionsSlots points at DrawAdvancedOptionsPanel, and
// so rebuilds the whole page from the records after a change.
void Redraw() {
    Run(Hooks.DrawAdvancedOptionsPanel);
}

// -1 becomes 0; any other value -1.
void Toggle(Flag& flag) {
    flag = flag.get() != -1;
}

void OpenPopUp(int kind) {
    PopUpKind = static_cast<std::int16_t>(kind);
    Run(Hooks.BuildPopUpPanel);
}

// What one picture item asks of the image manager. The field is a pointer to a member, so
// ChoosePicture serves the four picture names of a player, which share the type FixedText<50>.
struct PictureChoice {
    FixedText<50> PlayerRec::*field;
    int title;
    int width;  // 0: the screen's width
    int height;
    int category;
    int mode;
    const char* folder;
};

// The image manager picks a file of the item's folder; closing it without a choice hands
// back the old name. Only a plain file name is kept, cut to the field's 50 characters.
void ChoosePicture(const PictureChoice& c) {
    // The request travels in globals, so the title, size, category, mode, old name and folder must
    // be in place before the hook runs; the answer comes back in ImgFileName.
    ImgTitle = GetDictText(c.title).substr(0, 200);
    ImgTargetWidth = c.width == 0 ? ScrWidth : c.width;
    ImgTargetHeight = c.height;
    ImgCategory = c.category;
    UserChoice = c.mode;
    FixedText<50>& field = Owner().*c.field;
    ImgFileName = field.trimmed();
    ImgFolder = DataPath + c.folder;
    ImagePickMode = -1;
    Run(Hooks.OpenImageManager);
    const std::string chosen = TrimBlanks(ImgFileName).substr(0, kPictureName);
    // A name that fails the check is dropped and the record keeps its earlier picture.
    if (IsSafeName(chosen)) field = chosen;
}

// The chosen office picture dimmed anew for the player shown, then the home office drawn.
void RemakeDimmedOffice() {
    // The dimmed picture has to be made anew here, because AdvancedOptionsBackground takes an
    // existing one as it is and would go on showing the old office.
    MakeDimmedOffice(OptPlayer);
    DoEvents();
    DimOfficeLoaded = false;
    DrawOfficePicture();
}

void ChooseFanfare() {
    // The player, the mode and the present file name are handed to the chooser in globals, so they
    // must be set before the call; the sound is stopped once it returns.
    TargetPlayer = OptPlayer;
    UserChoice = 2;
    WorkText = Owner().FanfareFile.rtrimmed();
    ChooseFanfareMusic();
    StopSound();
    ScratchCyC = Money(0);
}

// Acts on one pressed item by the row number the Fill methods gave it. A case that breaks ends in
// a redraw of the page; one that returns leaves the page as it stands.
void RunItem(int item) {
    PlayerRec& p = Owner();
    const GameRec& g = CurGame;
    switch (item) {
        case 13:
            p.StyleFontName = MainFontName;
            p.StyleFontSize = 10.0f;
            p.StyleBold = false;
            p.StyleItalic = false;
            break;
        case 14:
        case 15:
        case 16:
        case 17:
            UserChoice = 1;
            ChooseStyleViaDialog();
            break;
        case 20:
            ChoosePicture({&PlayerRec::OfficePicture, 1865, 0, 500, 1, 3, "\\PicOffice"});
            RemakeDimmedOffice();
            break;
        case 21:
            ChoosePicture({&PlayerRec::AssistantPicture, 1866, 350, 450, 2, 2, "\\PicAsst"});
            break;
        case 22:
            ChoosePicture({&PlayerRec::LovePicture, 1868, 350, 450, 3, 3, "\\PicLove"});
            break;
        case 23:
            ChoosePicture({&PlayerRec::LogoPicture, 1867, 560, 315, 6, 6, "\\PicLogo"});
            p.LogoNameFlag = ImgLogoShowsName;
            break;
        case 24:
            Toggle(p.FadeInLogo);
            break;
        case 25:
            ChooseFanfare();
            break;
        case 30:
        case 31:
        case 32:
            // Items 30, 31 and 32 become the choices 1, 2 and 3: first name, last name and studio
            // name.
            UserChoice = item - 29;
            EditRecordText();
            break;
        case 34:
            // Switches between the short form, items 1 to 34, and the full page; any value other
            // than -1 turns to -1.
            PlayerOptionsShowAll = PlayerOptionsShowAll == -1 ? 0 : -1;
            break;
        case 36:
            // Any mode other than 0 goes back to 0, mode 2 included. With no game running, the
            // redraw then overwrites the player's money figures with the standard ones.
            p.FinanceMode = p.FinanceMode == 0 ? 1 : 0;
            break;
        case 38:
            // The new figure is taken from EditAmount as it stands; the limits set by AmountItem
            // are not tested again here.
            p.StudioCash = EditAmount;
            break;
        case 39:
            p.CreditLimit = EditAmount;
            break;
        case 40:
            p.LoanStep = EditAmount;
            break;
        case 41:
            p.PersonalCash = EditAmount;
            break;
        case 42:
            // Returning skips the redraw, which would rebuild the page over the pop-up just
            // opened.
            OpenPopUp(72);
            return;
        case 46:
        case 47:
            // Set before OpenPopUp, which builds the panel at once; kind 50 belongs to the "plus"
            // age and 51 to the "minus" age.
            PopUpState.PopPlace = 1;
            OpenPopUp(item == 46 ? 50 : 51);
            return;
        case 60:
            p.StyleColors[Fore] = g.ItemColorYellow;
            break;
        case 63:
            p.StyleColors[Head] = g.ItemColorWhite;
            break;
        case 66:
            p.StyleColors[Mark] = g.ItemColorGreen;
            break;
        case 69:
            p.StyleColors[Dim] = g.ItemColorGrey;
            break;
        case 72:
            p.StyleColors[Alt] = g.ItemColorPink[1];
            break;
        case 75:
            Toggle(p.StyleShadow);
            break;
        case 76:
            Toggle(p.StyleOutline);
            break;
        case 77:
            p.StyleColors[Shadow] = g.ItemColorShadow;
            break;
        case 80:
            // The box and its text have no standard colour among the game's item colours as the
            // five text colours do, so their defaults are written out here.
            p.StyleColors[Box] = RGB(0, 70, 0);
            p.StyleColors[BoxText] = RGB(183, 183, 0);
            break;
        case 61:
        case 64:
        case 67:
        case 70:
        case 73:
            // The colour dialogs of the five text colours, modes 1 to 5 down the column.
            UserChoice = (item - 58) / 3;
            // Item 61 gives (61 - 58) / 3 = 1 and item 73 gives 5. These modes are not StyleSlot
            // values: the Fore row is mode 1 although Fore is slot 3.
            ChoosePlayerFontColour();
            break;
        case 78:
        case 81:
        case 82:
            UserChoice = item == 78 ? 6 : item == 81 ? 11 : 12;
            ChoosePlayerFontColour();
            break;
        default:
            // The player column: item 7 shows player 6. The redraw that follows reads the new
            // OptPlayer throughout.
            if (item >= 2 && item <= 11) {
                OptPlayer = static_cast<std::int16_t>(item - 1);
                break;
            }
            MsgBox("This function does not yet work.", MbOkOnly, AppTitle);
            return;
    }
    Redraw();
}

}  // namespace

// Tries three pictures in turn: the default for a player outside 1 to 10 or without an office
// picture, then the dimmed file already in the folder, and last a newly made one. The range is
// tested first because Players is indexed right after it.
std::string AdvancedOptionsBackground() {
    const int player = OptPlayer;
    if (player < 1 || player > 10 || Players[player].OfficePicture.trimmed().empty())
        return DataPath + kDefaultDimmed;
    char name[16];
    // Two digits are used, so player 3 gives "OffcD03.bmp"; the eleven characters and the closing
    // zero fit the 16 of the buffer.
    std::snprintf(name, sizeof name, "OffcD%02d.bmp", player);
    std::string file = name;
    std::string folder = DataPath + "\\PicDim\\";
    // The answer is read from the folder text: empty means the file was not found, anything else
    // is returned as the picture's path.
    FileExistsInFolder(file, folder);
    if (!folder.empty()) return folder;
    return MadeBackground(player);
}

// Rebuilds the page from the records in a fixed order: background and font, line height, item
// defaults, the four columns, their layout, then the locks and hidden rows, and the drawing last.
// Later steps overwrite what earlier ones set, so they cannot be swapped freely.
void DrawAdvancedOptionsPanel() {
    CurGame.MenuBarReady = false;
    CurGame.ScreenReady = false;
    if (Hooks.MenuBar) Hooks.MenuBar->SetVisible(false);
    ShowScreenSizeBoxes(false);  // the main menu's, left up when its tab strip leads here
    ShowBackground();
    // Owner() is used from here on and needs a real player number, so an unset choice becomes
    // player 1.
    if (OptPlayer == 0) OptPlayer = 1;

    ActivePanel = 0;
    if (PictureBox* panel = Panel(ActivePanel)) {
        const PlayerRec& style = Owner();
        FontSpec f;
        f.name = style.StyleFontName.trimmed();
        f.size = style.StyleFontSize.get();
        f.bold = style.StyleBold.get() != 0;
        f.italic = style.StyleItalic.get() != 0;
        panel->SetFont(f);
        panel->SetForeColor(style.StyleColors[Fore]);
    }
    const int top = Panel(ActivePanel) ? Panel(ActivePanel)->Top() : kPanelTop;
    // The height below the panel's top is shared among 31 lines, one more than the longest column
    // has rows. With a height of 768 and a top of 267 it is 501 / 31, rounded to 16.
    LineHeight = ToInt16(Nearest((ScrHeight - top) / 31.0));

    ResetScreenItems();
    // A computer studio's settings are not shown: the first human studio takes its place, and if
    // there is none the choice stays as it was. This has to happen before the style colour and the
    // record are fetched below.
    if (!HumanStudio(OptPlayer)) {
        for (int s = 1; s <= 10; ++s) {
            if (HumanStudio(s)) {
                OptPlayer = static_cast<std::int16_t>(s);
                break;
            }
        }
    }
    const Colour fore = StyleColour(Fore);
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Inactive = 0;
        // Items past the four columns are never laid out, so no press can land on them.
        it.IsShown = k <= 88 ? -1 : 0;
        // A starting colour for the texts of the row; headings and the colour samples set their
        // own caption colour afterwards.
        it.Caption1Colour = it.Caption2Colour = it.ValueColour = fore;
    }
    PlayerRec& p = Owner();
    // Mode 0 stands for the standard figures, which are put into the record before the owner
    // column reads them. A running game is left out, as this would overwrite the money it is
    // played with.
    if (p.FinanceMode == 0 && !GameRuns()) {
        const Money million(1000000);
        p.StudioCash = million * 1000;
        p.CreditLimit = million * 5000;
        p.LoanStep = million * 10;
        p.PersonalCash = million * 10;
        p.BonusPercent = 0;
    }
    FillPlayerColumn();
    FillLookColumn();
    FillOwnerColumn();
    FillColourColumn();
    LayOutColumns();

    // Holds 400 while the rows are drawn and goes back to 1 below, the screen this page belongs
    // to.
    CurScreen = 400;
    // Takes the switch between standard and own figures off its row; it must follow
    // FillOwnerColumn, which sets that button.
    if (CurGame.DefaultGameSetup.get() == -1) ScreenItems[36].Sprite1Type = -1;
    // Standard figures cannot be edited: the money rows and the bonus percent lose their buttons,
    // while the contract ages in 46 and 47 stay open.
    if (p.FinanceMode == 0) Lock(37, 45);
    if (PlayerOptionsShowAll == 0) {
        // Starts after item 34, the "Advanced Options" button, so that the hidden rows can be
        // brought back.
        for (int k = 35; k <= kLastItem; ++k) {
            ScreenItems[k].Caption1 = "";
            ScreenItems[k].IsShown = 0;
        }
    }
    if (GameRuns()) {
        // During a game the names and the money rows are locked. Item 34 between the two ranges
        // stays usable, as do the contract ages, the look and the colours.
        Lock(30, 33);
        Lock(35, 45);
    } else {
        // The current player follows the one shown only while no game runs; during a game
        // CurPlayer is left untouched.
        CurPlayer = OptPlayer;
    }
    // An owner's or studio's name keeps its start in its place: the page's font steps down
    // before a name gives up letters at its end.
    DrawScreenRowsFitting({{1, 1, 11}, {2, 12, 28}, {3, 29, 58}});
    // The master files are the defaults of the next start: a running game's settings travel
    // with the saved game instead.
    if (!GameRuns()) WriteGameMaster();
    CurScreen = 1;
    // Item 82 is hidden in the short form, so the sample beside it is left out as well.
    if (PlayerOptionsShowAll == -1) DrawColourSample();
    if (Hooks.SubMenu) Hooks.SubMenu->SetVisible(true);
}

void AdvancedOptionsClick() {
    // The amount label is put away before the item acts, since the redraw that usually follows
    // would not clear it.
    AmtLabel(0).Visible = false;
    AmtLabel(0).Caption.clear();
    RunItem(CurItem);
    // Saved after the item has changed the record, so the master file holds the new value. During
    // a game the change stays in memory, and the defaults for the next start keep their earlier
    // values.
    if (!GameRuns()) WritePlayerMaster();
}

void FillPlayerOptionsSlots(HookTable& h) {
    h.DrawAdvancedOptionsPanel = DrawAdvancedOptionsPanel;
    h.AdvancedOptionsClick = AdvancedOptionsClick;
    h.OpenImageManager = OpenImageManager;
    // The numbers 8 to 11 are those AmountItem gets in FillOwnerColumn. OptPlayer is read when a
    // source is called, not when it is registered, so the amounts follow the player shown.
    SetAmountSource(8, [] { return Players[OptPlayer].StudioCash; });
    SetAmountSource(9, [] { return Players[OptPlayer].CreditLimit; });
    SetAmountSource(10, [] { return Players[OptPlayer].LoanStep; });
    SetAmountSource(11, [] { return Players[OptPlayer].PersonalCash; });
}

}  // namespace velmora
