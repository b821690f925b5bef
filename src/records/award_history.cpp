// The award history screen: the year and studio choices, the counts, the winners, the
// acceptance speech and the statues.
#include "records/award_history.h"

#include <string>
#include <vector>

#include "base/text_utils.h"
#include "core/award_files.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/picture_blits.h"
#include "gfx/sprites.h"
#include "platform/paths.h"
#include "records/report_pages.h"
#include "ui/popup_panel.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/text_fit.h"

namespace velmora {

std::int16_t AwardHistYear = 0;
std::int16_t AwardHistStudio = 1;
std::int16_t AwardHistStatYear = 0;
std::int16_t AwardHistRecNo = 0;

namespace {

constexpr int kLastYear = 101;
constexpr int kYearItem = 3;
constexpr int kYearChooser = 70;
constexpr int kYearButton = 18;
constexpr int kChosen = 26;
constexpr int kUnchosen = 23;
constexpr int kCeremonyMonth = 3;
// The first item of each category's block of winners.
const int kWinnerBlocks[kAwardCategories] = {32, 38, 44, 50, 63, 69, 75, 81};

int Month() {
    return CurGame.GameMonth[1];
}

int Px(double fraction) {
    return static_cast<int>(RoundHalfEven(static_cast<double>(ScrWidth) * fraction));
}

// The statuettes of the grid: their left edges, of a window 1,024 pixels wide, and the pixels
// kept between a statuette and a text beside it.
constexpr double kStatuetteLefts[3] = {310.0, 645.0, 980.0};
constexpr int kStatuetteGap = 4;

// The width of the statuette picture the grid shows; 0 when it is not a plain file name or
// does not load.
int StatuetteWidth() {
    const std::string name = CurGame.AwardPicFile.trimmed();
    if (name.empty() || name.find_first_of("\\/:") != std::string::npos ||
        name.find("..") != std::string::npos)
        return 0;
    return Picture::Load(DataPath + "\\PicOther\\" + name).Width();
}

// The first studio played by a person; without one, a valid earlier studio, else studio 1.
void ChooseHumanStudio() {
    for (int s = 1; s <= 10; ++s) {
        if (CurGame.HumanFlags[s].get() == -1) {
            AwardHistStudio = static_cast<std::int16_t>(s);
            return;
        }
    }
    if (AwardHistStudio < 1 || AwardHistStudio > 10) AwardHistStudio = 1;
}

void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const int m = ColumnMargin;
    const int lh = LineHeight;
    SetReportColumn(1, 10, Px(300.0 / 1024) + 10, 16, 31, 10 + m, Px(200.0 / 1024) + 10 + m);
    L.ColBottom[1] = static_cast<std::int16_t>(16 + 3 * lh);
    L.ValueLeft[1] = static_cast<std::int16_t>(L.Sprite1End[1]);
    L.ValueRight[1] = static_cast<std::int16_t>(Px(80.0 / 1024) + L.ValueLeft[1]);
    // The winners' columns stand between the statuettes, so their lines never run under one.
    const int statuette = StatuetteWidth();
    for (int c = 2; c <= 3; ++c) {
        const int left = Px(kStatuetteLefts[c - 2] / 1024) + statuette + kStatuetteGap;
        const int right = Px(kStatuetteLefts[c - 1] / 1024) - kStatuetteGap;
        SetReportColumn(c, left, right, 0, 31, left, right);
        L.HelpRight[c] = 0;
        L.HelpLeft[c] = 0;
        L.Sprite1X[c] = 0;
        L.Sprite1End[c] = 0;
    }
    L.ColumnCount = 3;
}

std::string StudioText(const FixedText<50>& studio) {
    const std::string name = studio.trimmed();
    return !name.empty() && name[0] == '0' ? std::string() : name;
}

void FillWinners(Colour head) {
    for (int k = 1; k <= kAwardCategories; ++k) {
        const int b = kWinnerBlocks[k - 1];
        int w = CurAward.Winner[k];
        if (w < 1 || w > kAwardPlaces) w = 1;  // no result, or a place no ceremony gives
        HeadingRow(b, kAwardCategoryNames[k - 1]).Caption1Colour = head;
        int row = b + 1;
        if (k > 1) HeadingRow(row++, CurAward.NomCredit(k, w).trimmed());
        HeadingRow(row++, CurAward.NomTitle(k, w).trimmed());
        HeadingRow(row++, StudioText(CurAward.NomStudioName(k, w)));
        for (; row < b + 6; ++row) EmptyReportRow(row);
    }
}

}  // namespace

void OpenAwardHistory() {
    const std::string path =
        SetMainPanelPicture(TrimBlanks(CurGame.AwardsPicFile.str()), DataPath + "\\PicOther\\");
    if (!path.empty()) StretchPictureToPanel(path, 0);
    ResetScreenItems();
    LayOut();
    const int played = CurGame.YearsPlayed;
    int n = played < 1 ? 0 : (Month() >= kCeremonyMonth ? played : played - 1);
    if (n > kLastYear) n = kLastYear;
    if (n < 1) {
        n = 0;
        ClearAwardRec();
    }
    ChooseHumanStudio();
    UserChoice = static_cast<std::int16_t>(n);
    DrawAwardHistory();
}

void DrawAwardHistory() {
    const Colour text = ViewerColour(1, NormalColor);
    const Colour head = ViewerColour(1, HighlightColor);
    RestyleReportItems(text);
    if (UserChoice > 0) {
        std::int16_t y = static_cast<std::int16_t>(UserChoice > kLastYear ? kLastYear : UserChoice);
        AwardHistYear = static_cast<std::int16_t>(CurGame.FirstYears[0] - 1 + y);
        if (AwardHistYear == CurGame.GameYear - 1 && Month() < 4) {
            ClearAwardRec();  // the ceremony of March has not been held yet
        } else {
            AwardHistRecNo = y;
            AwardHistStatYear = y;
            ReadAwardDB(y);
        }
    }
    UserChoice = 0;
    if (AwardHistStudio < 1 || AwardHistStudio > 10) AwardHistStudio = 1;
    const int s = AwardHistStudio;
    const StudioRec& st = Studios[s];

    HeadingRow(1, "Velmora Awards").Caption1Colour = head;
    EmptyReportRow(2);
    ScreenItem& year =
        ReportRow(kYearItem, "Year",
                  AwardHistRecNo < 1 ? std::string("None") : std::to_string(AwardHistYear));
    year.Sprite1Type = static_cast<std::int16_t>(AwardHistRecNo < 1 ? -1 : kYearButton);
    EmptyReportRow(4);
    HeadingRow(5, "Studios");
    const int numStudios = CurGame.NumStudios;
    const int studios = numStudios < 10 ? numStudios : 10;
    for (int i = 1; i <= studios; ++i) {
        ScreenItem& row = ReportRow(5 + i, Players[i].StudioName.trimmed());
        row.SplitOffset = 0;  // the names end where their buttons stand, in line
        row.ActionNo = static_cast<std::int16_t>(i);
        row.Sprite1Type = static_cast<std::int16_t>(i == s ? kChosen : kUnchosen);
    }
    for (int k = 6 + studios; k <= 16; ++k) EmptyReportRow(k);
    HeadingRow(17, Players[s].StudioName.trimmed()).Caption1Colour = head;
    HeadingRow(18, (AwardHistYear > 0 ? std::to_string(AwardHistYear) + " " : std::string()) +
                       "Nominations (Statues)")
        .Caption1Colour = head;
    const int statYear = AwardHistStatYear > kLastYear ? kLastYear : AwardHistStatYear;
    for (int k = 1; k <= kAwardCategories; ++k)
        ReportRow(18 + k, kAwardCategoryNames[k - 1],
                  statYear < 1 ? std::string()
                               : std::to_string(st.Nominations(statYear, k)) + " " + DictMark441 +
                                     std::to_string(st.AwardsWon(statYear, k)) + DictMark442);
    EmptyReportRow(27);
    HeadingRow(28, "History").Caption1Colour = head;
    ReportRow(29, "Award Nominations", std::to_string(st.TotalNominations));
    ReportRow(30, "Award Statues", std::to_string(st.TotalAwards));
    EmptyReportRow(31);
    FillWinners(head);
    for (int k = 56; k <= 62; ++k) EmptyReportRow(k);

    const std::string speech = CurAward.AcceptanceSpeech.trimmed();
    ScreenItem& speechHead = ReportRow(
        55, speech.empty() ? std::string() : UpperCaseText("Best Picture Acceptance Speech"));
    speechHead.Caption1Colour = CurGame.ItemColorWhite;
    speechHead.Caption1Align = 1;
    speechHead.IsShown = -1;
    speechHead.Heading = 0;
    ScreenLayoutRec& L = ScreenLayout;
    L.BlockText = speech;
    L.BlockFormat = 16;
    L.BlockColour = 1;
    L.BlockFontSize = 8;
    const PictureBox* mb0 = Panel(0);
    const int d = mb0 ? mb0->Height() : ScrHeight;
    L.BlockLeft = static_cast<std::int16_t>(Px(330.0 / 1024));
    L.BlockTop = static_cast<std::int16_t>(RoundHalfEven(d * 382.0 / 500));
    L.BlockRight = static_cast<std::int16_t>(Px(1015.0 / 1024));
    L.BlockBottom = static_cast<std::int16_t>(d);

    if ((AwardHistYear == CurGame.GameYear - 1 && Month() < 4) || AwardHistYear == 0) {
        ScreenItems[29].ValueText = "";
        ScreenItems[30].ValueText = "";
    }
    // A studio's name or a winner's line keeps its start in its place: the page's font
    // steps down before it gives up letters at its end. The studios' names stand right-aligned
    // before their buttons and do not move their splits, so the buttons stay in line and clear
    // of the statuettes; the other rows move theirs from where the layout puts them.
    const std::vector<PageColumn> columns = {{1, 1, 31}, {2, 32, 62}, {3, 63, 93}};
    DrawScreenItemsFitting(RowTexts(columns), {{1, 1, 5}, {1, 16, 31}, columns[1], columns[2]},
                           SplitStart::Layout);
    DrawAwardIconGrid();
}

void AwardHistoryClick() {
    const int item = CurItem;
    if (item == kYearItem) {
        PopUpState.PopPlace = 1;
        PopUpKind = kYearChooser;
        Run(Hooks.BuildPopUpPanel);
        return;
    }
    if (item < 1 || item > kScreenItemCount) return;
    const int s = ScreenItems[item].ActionNo;
    if (s < 1 || s > 10) return;
    AwardHistStudio = static_cast<std::int16_t>(s);
    DrawAwardHistory();
}

void DrawAwardIconGrid() {
    const int lh = LineHeight;
    for (double x : kStatuetteLefts) {
        for (int y : {2, 2 + 6 * lh, 2 + 12 * lh, 2 + 18 * lh}) {
            SpriteX = static_cast<std::int16_t>(Px(x / 1024));
            SpriteY = static_cast<std::int16_t>(y);
            BlitOtherPicture();
        }
    }
    if (PictureBox* box = Panel(ActivePanel)) box->Refresh();
}

void ResetAwardHistoryState() {
    AwardHistYear = 0;
    AwardHistStudio = 1;
    AwardHistStatYear = 0;
    AwardHistRecNo = 0;
}

}  // namespace velmora
