// The reports screen: opening it, the studio film tally and the router slots of its pages.
#include "records/reports_screen.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/award_history.h"
#include "records/box_office_report.h"
#include "records/film_vault_file.h"
#include "records/financial_statement.h"
#include "records/hall_of_fame.h"
#include "records/personal_assets.h"
#include "records/standings_panel.h"
#include "records/studio_cash_report.h"
#include "records/studio_comparison.h"
#include "records/top_ten.h"
#include "ui/screen_items.h"
#include "ui/tab_sets.h"
#include "ui/text_fit.h"
#include "ui/window_chrome.h"

namespace velmora {

// Opens the reports screen, tallies the chosen studio's films from the vault file and enters the
// report pages in the hook table. The tally is made for SelStudio, so that has to be set before
// LoadStudioReportFilms runs, and the tally holds for that studio until the next run. OpenReports
// keeps this order, then prepares the tab strip and draws the financial statement. Flags here are
// -1 for on and 0 for off.
std::uint8_t SelStudio = 0;
// Indexed by the film's record number in the vault, not packed: if films 1 and 3 of three are the
// studio's, entry 2 stays blank, StudioFilmCount is 2 and ReportFilmCount is 3.
GrowableArray1<ReportFilm> ReportFilms;
// At least 1 even with an empty vault, so it does not tell whether there are films.
std::int16_t ReportFilmCount = 1;
std::int16_t StudioFilmCount = 0;
Array1<std::int16_t, kReportMonths> MonthFilmCount;
// The month is the first index, the genre the second.
Array2<std::int16_t, kReportMonths, kReportGenres> GenreMonthFilms;
Array1<std::int16_t, kReportMonths> MonthHasFilms;
Array1<std::int16_t, kReportMonths> MonthSelected;
ArrayRange<std::int16_t, 0, kReportGenres> GenreSelected;
std::int16_t GenreFilterOn = 0;
std::int16_t MonthFilterOn = 0;
std::int16_t ShowDomAncillary = -1;
std::int16_t ShowForAncillary = -1;
std::int16_t ShowDomestic = -1;
std::int16_t ShowForeign = -1;
std::int16_t ShowSfx = -1;
std::int16_t ShowDomPandA = -1;
std::int16_t ShowForPandA = -1;
std::int16_t ShowTalentPoints = -1;
std::int16_t ShowOtherMarketing = -1;

namespace {

constexpr int kYearChooser = 75;
constexpr int kYearRow = 2;
constexpr int kChooserButton = 18;
constexpr int kMissingImageKind = 3;

// Goes through the stored elements rather than indexes, so it serves one and two dimensions as
// well as GenreSelected, which starts at 0.
template <typename A>
void Clear(A& array) {
    for (auto& v : array.items) v = 0;
}

// Opening the screen and resetting its state both go through this list, so a switch left out of it
// would keep its old value in both cases.
void SetSwitches(std::int16_t on) {
    for (std::int16_t* s :
         {&ShowDomAncillary, &ShowForAncillary, &ShowDomestic, &ShowForeign, &ShowSfx,
          &ShowDomPandA, &ShowForPandA, &ShowTalentPoints, &ShowOtherMarketing})
        *s = on;
}

// The tally entry of a vault film.
ReportFilm TallyEntry(const ProjectRec& film) {
    ReportFilm f;
    f.DomesticAncillary = film.FranchiseValue1;
    f.ForeignAncillary = film.FranchiseValue2;
    f.Genre = film.Genre;
    f.DomesticGross = film.RevenueA[1];
    f.ForeignGross = film.RevenueB[1];
    f.StudioDomestic = film.RevenueA[2];
    f.StudioForeign = film.RevenueB[2];
    // Adds the two gross figures from element 1; the studio's own figures from element 2 are kept
    // apart.
    f.WorldwideGross = f.DomesticGross + f.ForeignGross;
    f.SfxCost = film.BudgetItem7;  // the special-effects cost
    // Needs SfxCost to be set already. With talent 20, a production budget of 50 and effects of 15
    // this gives 55.
    f.ProductionCost = film.TalentCostTotal + film.ProductionBudget - f.SfxCost;
    f.ReleaseMonth = film.ReleaseMonth;
    f.TalentPoints = film.RevenueTotal3;
    f.DomesticPandA = film.DomesticPA;
    f.ForeignPandA = film.ForeignPA;
    f.OtherMarketing = film.OtherCost;
    f.TotalCost =
        f.TalentPoints + f.ProductionCost + f.DomesticPandA + f.ForeignPandA + f.OtherMarketing;
    return f;
}

void ShowStudioChooserButton() {
    PictureBox* strip = Hooks.SubMenu;
    SrcTypeLabel.Left = 0;
    SrcTypeLabel.Top = 7;
    // The label takes the presses of the chooser's button and the studio's name beside it: it
    // ends where the strip's second tab begins, or it would take that tab's presses too.
    SrcTypeLabel.Width = std::min<int>(CurGame.SrcLabelWidth, SubMenuText(2).Left);
    // Without a strip the label keeps the height it had.
    SrcTypeLabel.Height = strip ? strip->Height() : SrcTypeLabel.Height;
    SrcTypeLabel.Opaque = false;
    SrcTypeLabel.Indent = kKindLabelIndent;
    if (strip) strip->SetAutoRedraw(true);
    DrawTabSprite(kChooserButton, kKindChooserX);
    if (strip) {
        strip->Refresh();
        strip->SetAutoRedraw(false);
    }
    SrcTypeLabel.Visible = true;
    if (strip) strip->SetVisible(true);
}

}  // namespace

// Player 3 gets "offcD03.bmp". The path goes into the lookup as a folder and is read afterwards as
// the picture's own path, empty when there is none. A missing file passes silently, an unreadable
// one is reported if the caller asks for it, and in both cases the panel is cleared so that no
// earlier picture stays behind the report.
void LoadDimmedOffice(int player, bool warnUnreadable) {
    char name[16];
    std::snprintf(name, sizeof name, "offcD%02d.bmp", player);
    std::string file = name;
    std::string path = DataPath + "\\PicDim\\";
    FileExistsInFolder(file, path);
    PictureBox* mb0 = Panel(0);
    if (!mb0) return;
    if (path.empty() || !mb0->LoadPicture(path)) {
        if (!path.empty() && warnUnreadable) ShowMissingImageMsg(path, kMissingImageKind);
        mb0->ClearPicture();
    }
    mb0->SetAutoRedraw(true);
}

void OpenReports() {
    LoadDimmedOffice(CurPlayer, true);
    ActivePanel = 0;
    // A CurPlayer outside 1-10 opens the screen on studio 1, which keeps the later lookups in
    // Players within range.
    SelStudio = static_cast<std::uint8_t>(CurPlayer >= 1 && CurPlayer <= 10 ? CurPlayer : 1);
    // A studio number left over here would make the personal assets page switch to that studio.
    UserChoice = 0;
    LoadStudioReportFilms();
    GenreFilterOn = 0;
    MonthFilterOn = 0;
    SetSwitches(-1);
    // The strip's tabs have to exist before the next steps: the studio's name goes into tab 1, and
    // the chooser's label is measured against tab 2.
    SetReportsSubMenu();
    SelectSubMenuItem(2);
    ShowChosenStudioName(SelStudio);
    ShowStudioChooserButton();
    Clear(GenreSelected);
    DrawFinancialStatement();
}

// Does nothing while the strip has fewer than two tabs or the studio number is outside 1-10. A
// long name is first given a smaller font; if it is still too wide, its text is cut.
void ShowChosenStudioName(int s) {
    if (SubMenuTextCount() < 2 || s < 1 || s > 10) return;
    WindowLabel& tab = SubMenuText(1);
    ApplyInterfaceStyle(tab);  // the tab's own font, as the strip's tabs are laid out
    const std::string name = Players[s].StudioName.trimmed();
    // This one-pixel box is never shown; it serves to measure text.
    PictureBox measure("StudioTab", 1, 1);
    tab.Font = StepFontDownToFit(tab.Font, tab.Width, [&](const FontSpec& font) {
        measure.SetFont(font);
        return measure.TextWidth(name);
    });
    // The measuring box still holds the last font tried, so the chosen one is set again before the
    // cut is worked out.
    measure.SetFont(tab.Font);
    SetLabelCaption(tab, CutTextToFit(measure, name, tab.Width));
}

void LoadStudioReportFilms() {
    OpenFilmVaultFile();
    ReportFilmCount = static_cast<std::int16_t>(VaultCount > 0 ? VaultCount : 1);
    // Emptied before resizing so that no entries of the studio tallied before remain.
    ReportFilms.Empty();
    ReportFilms.Resize(ReportFilmCount);
    Clear(MonthSelected);
    Clear(MonthFilmCount);
    Clear(GenreMonthFilms);
    StudioFilmCount = 0;
    for (int n = 1; n <= VaultCount; ++n) {
        // The shared record is blanked before each read, so nothing of the previous film can carry
        // over. Whatever OtherProject held before the tally is lost.
        OtherProject = ProjectRec();
        GetRecord(VaultFileNo, n, OtherProject);
        if (OtherProject.OwnerStudio != SelStudio) continue;
        ++StudioFilmCount;
        const ReportFilm f = TallyEntry(OtherProject);
        ReportFilms[n] = f;
        // A film kept with a month or genre the counts have no room for stays out of them.
        if (f.ReleaseMonth < 1 || f.ReleaseMonth > kReportMonths) continue;
        if (f.Genre < 1 || f.Genre > kReportGenres) continue;
        // Reached only with both month and genre in range, so the month counts can add up to less
        // than StudioFilmCount.
        ++MonthFilmCount[f.ReleaseMonth];
        ++GenreMonthFilms(f.ReleaseMonth, f.Genre);
    }
    CloseFilmVaultFile();
    for (int m = 1; m <= kReportMonths; ++m) MonthHasFilms[m] = MonthFilmCount[m] > 0 ? -1 : 0;
    Clear(MonthSelected);
}

// Rows other than the year row are ignored. The hook takes no arguments, so the action and the
// kind of pop-up must be set before it runs.
void ReportsMenuClick() {
    if (CurItem != kYearRow) return;
    ActionCode = 1;  // the year chooser answers the statement
    PopUpKind = kYearChooser;
    Run(Hooks.BuildPopUpPanel);
}

void ShowPersonalAssetsReport() {
    // Passed by reference, so a studio picked for this page stays the chosen one for the whole
    // screen.
    DrawPersonalAssetsReport(SelStudio);
}

void FillReportsSlots(HookTable& h) {
    h.OpenReports = OpenReports;
    h.DrawFinancialStatement = DrawFinancialStatement;
    h.ShowPersonalAssetsReport = ShowPersonalAssetsReport;
    h.ReportsMenuClick = ReportsMenuClick;
    h.ReportsScreenClick = ReportsScreenClick;
    h.DrawStudioCashReport = DrawStudioCashReport;
    h.DrawBoxOfficeReport = DrawBoxOfficeReport;
    h.BoxOfficeReportClick = BoxOfficeReportClick;
    h.OpenStudioComparison = OpenStudioComparison;
    h.StudioComparisonClick = StudioComparisonClick;
    h.DrawStandingsPanel = DrawStandingsPanel;
    h.DrawHallOfFame = DrawHallOfFame;
    h.HallOfFameClick = HallOfFameClick;
    h.OpenAwardHistory = OpenAwardHistory;
    h.AwardHistoryClick = AwardHistoryClick;
    h.DrawAwardIconGrid = DrawAwardIconGrid;
    h.OpenTopTen = OpenTopTen;
    h.TopTenClick = TopTenClick;
    // The year chooser's answer to the comparison (ActionCode 2) sets the compared year.
    h.RunOwnerStep = [previous = h.RunOwnerStep](OwnerStep step, int a, int b, Money amount) {
        if (step == OwnerStep::DrawStudioComparison)
            ApplyComparisonYear();
        else if (step == OwnerStep::DrawAwardHistory)
            DrawAwardHistory();
        else if (previous)
            previous(step, a, b, amount);
    };
}

// Brings back the starting values, including those of the pages that keep their own state.
// ReportFilms is left without elements, so it must be tallied again before being indexed.
void ResetReportsScreenState() {
    SelStudio = 0;
    ReportFilms.Empty();
    ReportFilmCount = 1;
    StudioFilmCount = 0;
    Clear(MonthFilmCount);
    Clear(GenreMonthFilms);
    Clear(MonthHasFilms);
    Clear(MonthSelected);
    Clear(GenreSelected);
    GenreFilterOn = 0;
    MonthFilterOn = 0;
    SetSwitches(-1);
    ResetFinancialStatementState();
    ResetStudioComparisonState();
    ResetAwardHistoryState();
    ResetTopTenState();
}

}  // namespace velmora
