// The trade-paper window's state and handlers, without the toolkit.
#include "events/trade_paper.h"

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/startup_files.h"
#include "events/news_file.h"
#include "events/paper_pages.h"
#include "gfx/main_window_values.h"
#include "gfx/sound.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/player_style.h"

namespace velmora {

namespace {

constexpr int kSpaceKey = 32;
constexpr Colour kBlack = RGB(0, 0, 0);
constexpr Colour kYellow = RGB(255, 255, 0);  // colour 14 of the 16-colour palette
constexpr int kAlignLeft = 0;
constexpr int kAlignRight = 1;
constexpr int kAlignCentre = 2;
// The month chooser's designed place and width (6,315, 1,965 and 3,000 twips).
constexpr int kComboLeft = 421;
constexpr int kComboTop = 131;
constexpr int kComboWidth = 200;

FontSpec LabelFont() {
    FontSpec font;
    font.name = MainFontName;
    font.size = 10;
    font.bold = true;
    return font;
}

// Measures texts in the labels' font.
class LabelMeasure {
  public:
    // Measuring uses a picture box of its own, so the fonts of the window's pictures are left
    // alone.
    LabelMeasure() { box_.SetFont(LabelFont()); }
    int Width(const std::string& text) { return box_.TextWidth(text); }
    int Height(const std::string& text) { return box_.TextHeight(text); }

  private:
    PictureBox box_{"measure", 1, 1};
};

// A label in the window's style, sized to its caption.
PaperLabel ButtonLabel(LabelMeasure& measure, const std::string& caption) {
    PaperLabel label;
    label.Caption = caption;
    label.Font = LabelFont();
    label.ForeColor = CurGame.TextColor;
    label.Alignment = kAlignRight;
    label.Width = measure.Width(caption);
    label.Height = measure.Height(caption);
    return label;
}

// The counter's numbers: groups of three digits, at least one digit.
std::string CountText(long long n) {
    return GroupThousands(n);
}

// The option number is also the index into HeadlineOption: 1 is the obituaries, any other value
// the headlines.
NewsFile FileOf(int option) {
    return option == 1 ? NewsFile::Obituaries : NewsFile::Headlines;
}

}  // namespace

TradePaper::TradePaper() : face("FlixForm", kFlixFormWidth, kFlixFormHeight), flixPic("flixPic") {}

PaperLabel& TradePaper::Label(PaperButton button) {
    switch (button) {
        case PaperButton::First:
            return fButton[0];
        case PaperButton::Previous:
            return fButton[1];
        case PaperButton::Next:
            return fButton[2];
        case PaperButton::Last:
            return fButton[3];
        case PaperButton::Headlines:
            return HeadlineOption[0];
        case PaperButton::Obituaries:
            return HeadlineOption[1];
        case PaperButton::Close:
            return flixClose;
        // Print leaves the switch and reaches the return at the end, which gives the function a
        // result on every path.
        case PaperButton::Print:
            break;
    }
    return flixPrintButton;
}

// Lays out the whole window. The paper picture is loaded first, because its width and height place
// the counter, the last browse label, the two options and the print label.
void TradePaper::SetUpControls() {
    // The background: the skin's picture, when its name is a plain file name.
    face.SetAutoRedraw(true);
    const std::string skin = CurGame.SkinBGFile.trimmed();
    if (IsSafeName(skin)) face.LoadPicture(SafeJoin(DataPath + "\\PicBG", skin));
    face.Cls();

    // The paper takes the size of its picture.
    flixPic.SetAutoSize(true);
    flixPic.LoadPicture(DataPath + kFlixPaperPicture);
    // Moved only after loading, when the box has taken the picture's size; Move then passes that
    // same size back.
    flixPic.Move(kFlixPaperLeft, kFlixPaperTop, flixPic.Width(), flixPic.Height());
    flixPic.SetForeColor(kBlack);
    const int p = flixPic.Width();
    const int h = flixPic.Height();

    LabelMeasure measure;
    NumHeadlines = PaperLabel();
    NumHeadlines.Font = LabelFont();
    NumHeadlines.Left = 10;
    NumHeadlines.Top = 5;
    NumHeadlines.Width = p;
    // The caption is still empty here, so a single digit stands in for the height of the line.
    NumHeadlines.Height = measure.Height("0");
    NumHeadlines.Alignment = kAlignCentre;
    NumHeadlines.Opaque = true;
    NumHeadlines.BackColor = kBlack;
    NumHeadlines.ForeColor = kYellow;

    for (int i = 0; i < 4; ++i) {
        // Texts 1184 to 1187 follow the order of fButton: first, previous, next, last.
        fButton[static_cast<std::size_t>(i)] = ButtonLabel(measure, GetDictText(1184 + i));
    }
    // The step between the first three: two widths of the designed caption "Button".
    const int step = 2 * measure.Width("Button");
    const int top = kFlixPaperTop - 5 - fButton[0].Height;
    for (PaperLabel& b : fButton) b.Top = top;
    fButton[0].Left = 60;
    fButton[1].Left = fButton[0].Left + step;
    fButton[2].Left = fButton[1].Left + step;
    // Puts the label's right edge at p - 40. With a paper 400 wide and a label 40 wide, Left is
    // 320 and the label ends at 360.
    fButton[3].Left = 10 + p - fButton[3].Width - 50;
    // On a narrow paper the last label keeps clear of the next one rather than covering it.
    const int clear = fButton[2].Left + fButton[2].Width + 8;
    if (fButton[3].Left < clear) fButton[3].Left = clear;

    HeadlineOption[0] = ButtonLabel(measure, GetDictText(1188));
    HeadlineOption[0].Left = 10 + p + 10;
    HeadlineOption[0].Top = kFlixPaperTop;
    HeadlineOption[1] = ButtonLabel(measure, GetDictText(1189));
    HeadlineOption[1].Left = HeadlineOption[0].Left;
    HeadlineOption[1].Top = HeadlineOption[0].Top + HeadlineOption[0].Height + 10;
    HeadlineOption[1].Visible = CurGame.NewsWrittenFlag.isSet();

    flixClose = ButtonLabel(measure, GetDictText(321));
    flixClose.Top = 5;
    flixClose.Left = kFlixFormWidth - 15 - flixClose.Width;

    flixPrintButton = ButtonLabel(measure, GetDictText(1190));
    flixPrintButton.Alignment = kAlignCentre;
    flixPrintButton.Left = 10;
    // Replaces the width fitted to the caption, so the centred caption sits in the middle of the
    // paper.
    flixPrintButton.Width = p;
    flixPrintButton.Top = kFlixPaperTop + h + 5;

    ComboLeft = kComboLeft;
    ComboTop = kComboTop;
    ComboWidth = kComboWidth;
    ComboFont = LabelFont();
    // The chooser takes the player's colours only for players 1 to 10; for any other number its
    // colours stay as they were.
    if (CurPlayer >= 1 && CurPlayer <= 10) {
        ComboBackColor = StyleBackColor();
        ComboForeColor = MainTextColor();
    }
}

void TradePaper::Load() {
    // Centred across the screen, its middle 518 pixels below the main window's top.
    FormWidth = kFlixFormWidth;
    FormHeight = kFlixFormHeight;
    // Halves are whole numbers, and the added 1 rounds an odd screen width up: 1024 gives a middle
    // of 512, 1025 gives 513.
    FormLeft = (ScrWidth + 1) / 2 - kFlixFormWidth / 2;
    FormTop = 518 - kFlixFormHeight / 2;
    SetUpControls();
    Closed = false;

    // The register selects the dollars page, which stands alone: browsing, options, counter and
    // chooser are hidden, and the return comes before any news file is opened.
    if (ScratchCyD == kDollarsPageTrigger) {
        DollarsPage = true;
        flixPic.SetAutoRedraw(true);
        flixPic.Cls();
        for (PaperLabel& b : fButton) b.Visible = false;
        for (PaperLabel& o : HeadlineOption) o.Visible = false;
        NumHeadlines.Visible = false;
        Combo1.Visible = false;
        PrintFlixDollars(flixPic);
        return;
    }

    // Remembers the unshifted places of the browse labels before any press can move them; MouseUp
    // puts them back from here.
    for (std::size_t i = 0; i < 4; ++i) home_[i] = {fButton[i].Left, fButton[i].Top};
    // A set EventFlag opens the paper on the obituaries, and OpenFlixFile may still turn that back
    // to the headlines.
    FlixOption = EventFlag != 0 ? 1 : 0;
    Combo1.Visible = FlixOption == 0;
    HiliteFlixOptions();
    FormHeight = kFlixOpenHeight;
    face.SetHeight(FormHeight);
    face.Cls();
    FillMonthChooser();

    OpenFlixFile();
    HiliteFlixOptions();  // the obituaries may have fallen back to the headlines
    PrintFlixCaption();
    flixMoveOnOff();
    PrintFlix();

    // The chooser shows the latest past month, and the paper stays on the last item.
    if (Combo1.ListCount() > 0) {
        // Called for the row it names, with no message about lost items. On the headlines it may
        // also move to that month's first item, so the next lines return to the opening record and
        // read it again.
        SelectMonth(Combo1.ListCount() - 1, false);
        FlixRecNo = openedOn_;
        ShowItem();
        UnnameCurrentMonth();
    }
}

void TradePaper::UnnameCurrentMonth() {
    // The chooser lists past months only, so an item of the current month has no row and the
    // selection is cleared. CurNews must already hold the item shown.
    if (FlixOption == 0 && FileOpen && CurNews.Year == CurGame.GameYear &&
        CurNews.Month == CurGame.GameMonth[1])
        Combo1.SetListIndex(-1);
}

void TradePaper::FillMonthChooser() {
    Combo1.Clear();
    const int monthsPlayed = CurGame.GameMonth[2];
    const int firstYear = CurGame.FirstYears[0];
    // Month k counts from the start of the game. The current month is left out, so nothing is
    // listed in the first month, and the list stops at kNewsMonths.
    for (int k = 1; k <= monthsPlayed - 1 && k <= kNewsMonths; ++k) {
        // Month 12 gives December of the first year; month 13 gives January, with the year one
        // higher.
        const int month = (k - 1) % 12 + 1;
        const int year = firstYear + (k - 1) / 12;
        std::string word;
        MonthText(month, word);
        const long long first = NewsMonthFirstRecord(k);
        // The row carries the number of the month's first record, which SelectMonth reads back to
        // jump there; below 1 it means a month without headlines.
        Combo1.AddItem(word + " " + std::to_string(year), static_cast<int>(first));
    }
}

void TradePaper::Unload() {
    // With this false, ReadFlixFile and PrintFlix do nothing.
    FileOpen = false;
    Combo1.Clear();
}

// Opens the file of FlixOption at its last record and draws it. FlixOption can change in here, so
// callers must read it again afterwards.
void TradePaper::OpenFlixFile() {
    FileOpen = false;
    FlixRecCount = NewsRecordCount(FileOf(FlixOption));
    if (FlixRecCount == 0 && FlixOption == 1) {
        // No obituaries: the window is on the headlines, and they come with their month
        // chooser as when the player switches to them.
        FlixOption = 0;
        Combo1.Visible = true;
        FlixRecCount = NewsRecordCount(FileOf(FlixOption));
    }
    if (FlixRecCount == 0) {
        // Nothing to show: the bare paper, a count of 0 and no browsing.
        FlixRecNo = 0;
        // Load returns to this record after the chooser has been set, so it is kept in step with
        // FlixRecNo in both outcomes.
        openedOn_ = 0;
        flixPic.SetAutoRedraw(true);
        flixPic.Cls();
        return;
    }
    FileOpen = true;
    FlixRecNo = FlixRecCount;
    openedOn_ = FlixRecNo;
    // The page is drawn from CurNews, so the record must be read before printing.
    ReadFlixFile();
    PrintFlix();
}

void TradePaper::ReadFlixFile() {
    if (FileOpen) ReadNewsRec(FileOf(FlixOption), FlixRecNo);
}

void TradePaper::PrintFlixCaption() {
    NumHeadlines.Caption = CountText(FlixRecNo) + " " + GetDictText(1074) + " " +
                           CountText(FlixRecCount) + " " + GetDictText(1191) + ".";
}

void TradePaper::flixMoveOnOff() {
    // Needed for the empty file: there the record number is 0, which differs from 1 and would
    // otherwise show the first two labels.
    const bool any = FlixRecCount > 0;
    fButton[0].Visible = fButton[1].Visible = any && FlixRecNo != 1;
    fButton[2].Visible = fButton[3].Visible = any && FlixRecNo != FlixRecCount;
}

void TradePaper::HiliteFlixOptions() {
    // Both go back to the plain colour first, so that just the chosen one stands out.
    for (PaperLabel& o : HeadlineOption) o.ForeColor = CurGame.TextColor;
    HeadlineOption[static_cast<std::size_t>(FlixOption)].ForeColor = CurGame.SubMenuHiColor;
}

void TradePaper::PrintFlix() {
    // Comes before the test for an open file, so the chooser is hidden in the first month even
    // over a bare paper.
    if (FlixRecCount == 1 || CurGame.GameMonth[2] == 1) Combo1.Visible = false;
    if (!FileOpen) return;  // the empty paper stays bare
    PrintPaperPage(flixPic);
}

void TradePaper::ShowItem() {
    // Reading comes first, because the page shows what CurNews holds; the caption and the browse
    // labels follow FlixRecNo.
    ReadFlixFile();
    PrintFlixCaption();
    flixMoveOnOff();
    PrintFlix();
}

bool TradePaper::Acts(const PaperLabel& label, int screenX, int screenY) const {
    // The release area starts at the point of the press, not at the label's edge. A press at x 100
    // on a label 60 wide acts when released from 100 to 160, and not at 99.
    return screenX >= label.PressX && screenX <= label.PressX + label.PressWidth &&
           screenY >= label.PressY && screenY <= label.PressY + kFlixReleaseBand;
}

void TradePaper::MouseDown(PaperButton button, int screenX, int screenY) {
    PaperLabel& label = Label(button);
    // A second press before the release is ignored; it would save the shifted place as the label's
    // home.
    if (!label.Visible || label.Pressed) return;
    if (button == PaperButton::Headlines || button == PaperButton::Obituaries) {
        const int index = button == PaperButton::Headlines ? 0 : 1;
        if (index == FlixOption) return;  // the chosen option does not move
    }
    label.Pressed = true;
    label.PressX = screenX;
    label.PressY = screenY;
    label.PressLeft = label.Left;
    label.PressTop = label.Top;
    label.PressWidth = label.Width;
    label.Left += kFlixPressShift;
    label.Top += kFlixPressShift;
}

void TradePaper::MouseUp(PaperButton button, int screenX, int screenY) {
    PaperLabel& label = Label(button);
    if (!label.Visible) return;
    const bool option = button == PaperButton::Headlines || button == PaperButton::Obituaries;
    const int optionIndex = button == PaperButton::Headlines ? 0 : 1;
    // Tested before Pressed, because MouseDown does not mark the chosen option as pressed and the
    // beep would never be reached.
    if (option && optionIndex == FlixOption) {
        Beep();
        return;
    }
    if (!label.Pressed) return;
    // The label goes back to its place before the release point is tested, so a release elsewhere
    // cancels the action without leaving it shifted.
    label.Pressed = false;
    label.Left = label.PressLeft;
    label.Top = label.PressTop;
    if (!Acts(label, screenX, screenY)) return;

    switch (button) {
        case PaperButton::First:
        case PaperButton::Previous:
        case PaperButton::Next:
        case PaperButton::Last: {
            if (button == PaperButton::First) FlixRecNo = 1;
            // Held at the first record: from 1, the step to 0 gives 1 again. Next is held at
            // FlixRecCount in the same way.
            if (button == PaperButton::Previous) FlixRecNo = FlixRecNo - 1 < 1 ? 1 : FlixRecNo - 1;
            if (button == PaperButton::Next)
                FlixRecNo = FlixRecNo + 1 > FlixRecCount ? FlixRecCount : FlixRecNo + 1;
            if (button == PaperButton::Last) FlixRecNo = FlixRecCount;
            for (std::size_t i = 0; i < 4; ++i) {
                fButton[i].Left = home_[i][0];
                fButton[i].Top = home_[i][1];
            }
            ShowItem();
            break;
        }
        case PaperButton::Headlines:
        case PaperButton::Obituaries:
            FlixOption = optionIndex;
            FileOpen = false;
            // Falls back to the headlines when there are no obituaries, so the lines below use
            // FlixOption rather than optionIndex. The chooser is shown before PrintFlix, which may
            // hide it again.
            OpenFlixFile();
            UnnameCurrentMonth();
            Combo1.Visible = FlixOption == 0;
            PrintFlixCaption();
            HiliteFlixOptions();
            flixMoveOnOff();
            PrintFlix();
            break;
        case PaperButton::Print:
            // Any item can be drawn as a top-ten page; the next browse draws it as it is.
            if (FileOpen || DollarsPage) PrintFlixTopTen(flixPic);
            break;
        case PaperButton::Close:
            StopSound();
            Closed = true;
            break;
    }
}

void TradePaper::ComboClick(int row) {
    // A choice by the player reports lost items, unlike the selection made while loading.
    SelectMonth(row, true);
}

void TradePaper::SelectMonth(int row, bool tellLoss) {
    // Also turns away -1, the index that stands for no selection.
    if (row < 0 || row >= Combo1.ListCount()) return;
    Combo1.SetListIndex(row);
    const long long n = Combo1.ItemData(row);
    // The stored numbers count records of the headline file, so on the obituaries the row is
    // selected but the item stays.
    if (FlixOption != 0) return;
    // For example, a month that starts at item 120 cannot be shown when the file holds 100; the
    // item on the paper stays.
    if (n > FlixRecCount) {
        // The month index names an item the headline file no longer holds: it was cut.
        if (tellLoss)
            MsgBox("The trade paper's file DailyFlix.dat holds " + GroupThousands(FlixRecCount) +
                       " items, so the items of " + Combo1.List(row) + " (from item " +
                       GroupThousands(n) + " on) are lost.",
                   MbExclamation, AppTitle);
        return;
    }
    // A past month without headlines changes nothing.
    if (n < 1) return;
    // Here n lies between 1 and FlixRecCount, so it can be read as a record number.
    FlixRecNo = n;
    ShowItem();
}

void TradePaper::KeyDown(int keyCode) {
    if (keyCode == kSpaceKey) Closed = true;
}

void OpenDailyFlixPaper() {
    Run(Hooks.OpenDailyFlixPaper);
}

}  // namespace velmora
