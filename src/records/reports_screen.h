// The reports screen (screen 7): its shared state, its opening, the studio film tally built
// from the film vault, the click handler of the statement page and the personal assets page.
#pragma once

#include <cstdint>

#include "base/field_arrays.h"
#include "base/fields.h"
#include "base/money.h"
#include "core/growable_array.h"
#include "core/hooks.h"

namespace velmora {

constexpr int kReportsScreen = 7;
constexpr int kReportMonths = 12;
constexpr int kReportGenres = 82;

// One film of the studio film tally, taken from its vault record. Entry n belongs to vault
// film n; the entries of other studios' films stay all zero.
struct ReportFilm {
    Money DomesticAncillary;
    Money ForeignAncillary;
    std::uint8_t Genre = 0;  // 1-82
    Money DomesticGross;
    Money ForeignGross;
    Money StudioDomestic;           // the studio's share of the domestic gross
    Money StudioForeign;            // the studio's share of the foreign gross
    Money WorldwideGross;           // domestic + foreign gross
    Money ProductionCost;           // talent cost + production budget - special effects
    std::uint8_t ReleaseMonth = 0;  // 1-12
    Money SfxCost;
    Money TalentPoints;
    Money DomesticPandA;
    Money ForeignPandA;
    Money OtherMarketing;
    Money TotalCost;  // points + production cost + both P & A + other marketing
};

// The studio whose reports are shown (1-10; 0 before the screen was ever opened).
extern std::uint8_t SelStudio;
// The tally: ReportFilmCount entries (the vault's films, or one empty entry).
extern GrowableArray1<ReportFilm> ReportFilms;
extern std::int16_t ReportFilmCount;
extern std::int16_t StudioFilmCount;  // entries filled for SelStudio
// SelStudio's vault films per release month, and per release month and genre.
extern Array1<std::int16_t, kReportMonths> MonthFilmCount;
extern Array2<std::int16_t, kReportMonths, kReportGenres> GenreMonthFilms;
extern Array1<std::int16_t, kReportMonths> MonthHasFilms;  // -1 when the month has films
// The box-office report's choices, filters and column switches (-1 on, 0 off).
extern Array1<std::int16_t, kReportMonths> MonthSelected;
extern ArrayRange<std::int16_t, 0, kReportGenres> GenreSelected;  // 0 = "All Genres"
extern std::int16_t GenreFilterOn;
extern std::int16_t MonthFilterOn;
extern std::int16_t ShowDomAncillary;
extern std::int16_t ShowForAncillary;
extern std::int16_t ShowDomestic;
extern std::int16_t ShowForeign;
extern std::int16_t ShowSfx;
extern std::int16_t ShowDomPandA;
extern std::int16_t ShowForPandA;
extern std::int16_t ShowTalentPoints;
extern std::int16_t ShowOtherMarketing;

// Opens the reports screen on the financial statement of the viewing player's studio for the
// current year, over the player's dimmed office picture, with the studio chooser button and
// the box-office report's switches all on and its filters off.
void OpenReports();
// Puts player `player`'s dimmed office picture ("\PicDim\offcDnn.bmp") on mb(0) and keeps
// what is drawn over it: no picture when the file is missing, and when it is there but cannot
// be read, none either, after the missing-image message when `warnUnreadable`.
void LoadDimmedOffice(int player, bool warnUnreadable);
// Rebuilds the tally, the month and genre counts and MonthHasFilms for SelStudio from the
// vault, and clears MonthSelected. Films released outside months 1-12 or in a genre outside
// 1-82 keep their entry but stay out of the month and genre counts.
void LoadStudioReportFilms();
// Shows studio s's name on the strip's first tab, the studio chooser's: in the tab's font
// stepped down as far as the name needs to fit the tab, and cut at its end with the cut mark
// where it still does not, so it never runs under the tab after it.
void ShowChosenStudioName(int s);
// The statement page's clicks: the year row opens the year chooser.
void ReportsMenuClick();
// Draws the personal assets page for SelStudio.
void ShowPersonalAssetsReport();

// The reports screen's slots of the routers and pop-up owners.
void FillReportsSlots(HookTable& h);
// Returns the reports screen's state to its start values.
void ResetReportsScreenState();

}  // namespace velmora
