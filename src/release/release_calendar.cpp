// The release calendar screen: its items, layout, clicks and the booking details text.
#include "release/release_calendar.h"

#include <cstdio>

#include "assistant/assistant_help.h"
#include "assistant/help_text.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "projects/project_budget.h"
#include "release/release_bookings.h"
#include "setup/calendar_tables.h"
#include "ui/player_style.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/text_fit.h"
#include "ui/window_chrome.h"

namespace velmora {

int CalMonthItem = 1;
int CalMonthIndex = 0;
int CalMonth = 0;
int CalYear = 0;
int CalWeek = 1;
int CalRow = 0;
int CalSpecialWeek = 0;
Array1<std::int16_t, 30> CalMonthOpen;
int CalDetailMonth = 0;
int CalDetailRow = 0;
int CalDetailWeek = 0;

namespace {

// Button pictures.
constexpr int kRowButton = 18;
constexpr int kPushButton = 23;
constexpr int kChosenButton = 26;

constexpr int kSpecialWeekHelp = 379;
constexpr int kNoProjectHelp = 443;
constexpr int kNotFinishedHeader = 2179;  // "Will Not Be Finished"
constexpr const char* kDetailsLineEnd = "\n\r";

bool OnProjectSheet() {
    return CurScreen == kProjectSheetScreen;
}

int Whole(const Money& m) {
    return static_cast<int>(m.raw() / Money::kScale);
}

std::string Month(int month) {
    std::string text;
    MonthText(month, text);
    return text;
}

// The trimmed name of studio 1-10; a number from a damaged save names nobody.
std::string StudioNameOf(int studio) {
    return studio >= 1 && studio <= 10 ? Players[studio].StudioName.trimmed() : std::string();
}

bool IsWeekHeader(int item) {
    return item >= kCalendarFirstWeekItem && item <= kCalendarLastWeekItem &&
           (item - kCalendarFirstWeekItem) % 6 == 0;
}

bool IsWeekRow(int item) {
    return item >= kCalendarFirstWeekItem && item <= kCalendarLastWeekItem && !IsWeekHeader(item);
}

void HideItem(ScreenItem& it) {
    it.IsShown = 0;
}

// Why the project sheet's film books no week of the chosen month, over the week's header: the
// earliest month it can be ready by, or what it lacks to be booked at all.
void SayWhyNoWeek(ScreenItem& it, const ReleaseReadiness& r) {
    it.Sprite1Type = -1;
    it.Caption2Colour = MainTextColor();
    it.Caption2Align = 1;
    switch (r.bar) {
        case ReleaseBar::None:
            it.Caption1 = GetDictText(1321);
            it.Caption2 = Month(r.earliest.month) + BlankLedNumber(r.earliest.year);
            break;
        case ReleaseBar::NotInProduction:
            it.Caption1 = GetDictText(987);
            it.Caption2 = GetDictText(708);
            break;
        default:
            it.Caption1 = GetDictText(r.bar == ReleaseBar::NoGreenlight ? 707 : kNotFinishedHeader);
            it.Caption2Align = 0;
            break;
    }
}

// The week header of week w of the chosen month.
void FillWeekHeader(ScreenItem& it, int w) {
    it.HasHelp = 0;
    CalSpecialWeek = 0;
    std::string suffix;
    if (w == SpecialWeekOfMonth(CalMonth)) {
        std::string name;
        CalendarMonthText(CalMonth, name);
        suffix = " " + DictMark380 + " " + name;
        CalSpecialWeek = CalMonth;
        it.HasHelp = -1;
        it.HelpNo = kSpecialWeekHelp;
    }
    it.Caption1 = "";
    it.Caption2 = "";
    it.ValueText = GetDictText(561) + BlankLedNumber(w) + suffix;
    it.ValueColour = BrightTextColor();
    // The project sheet's film books only a week it can be ready by; the menu bar's calendar,
    // without a film, opens every week to browse.
    const ReleaseReadiness r = ReleaseReadinessOf(CurProject);
    if (r.bar == ReleaseBar::NoFilm || r.ReadyBy(CalMonth, CalYear)) {
        it.Sprite1Type = kPushButton;
        it.Caption2Align = 0;
    } else {
        SayWhyNoWeek(it, r);
    }
    it.IsShown = -1;
    it.ActionNo = static_cast<std::int16_t>(w);
    it.MinAmount = Money(CalSpecialWeek);
    it.Caption1Align = 0;
}

// Row r of week w: the film booked there for the chosen month's year, or a blank line.
void FillWeekRow(ScreenItem& it, int w, int r) {
    const CalendarMonthRec& m = Calendar[CalMonthIndex];
    const int studio = m.BookedStudio(w, r);
    if (studio < 1 || m.BookedYear(w, r) != CalYear) {
        it.ValueText = "";
        it.Caption1 = "";
        it.Caption2 = "";
        it.Caption3 = "";
        it.Sprite1Type = -1;
        HideItem(it);
        return;
    }
    std::string genre;
    GenreText(m.BookedGenre(w, r), genre);
    it.ValueText = m.BookedTitle(w, r);
    it.Caption1 = genre;
    it.Caption2 = StudioNameOf(studio);
    it.Caption3 = FormatMoneyNoZero(m.BookedMarketing(w, r));
    it.Sprite1Type = kRowButton;
    const Colour yellow = MainTextColor();
    it.Caption1Colour = yellow;
    it.Caption2Colour = yellow;
    it.Caption3Colour = yellow;
    it.ValueColour = yellow;
    it.Caption1Align = 1;
    it.Caption2Align = 1;
    it.Caption3Align = 0;
    it.MinAmount = Money(CalMonthItem);
    it.MaxAmount = Money(r);
    it.AmountStep = Money(w);
    it.AmountSource = static_cast<std::int16_t>(CalYear);
    it.IsShown = -1;
    if (m.BookedPartner(w, r) > 0) {
        // A film with a distribution partner is marked in each of its four texts; a text that
        // the item cannot hold with the mark before it gives up its end, marked as cut.
        for (FixedText<50>* text : {&it.ValueText, &it.Caption1, &it.Caption2, &it.Caption3})
            *text = CutTextToLength("* " + text->trimmed(), sizeof text->chars);
    }
}

// Three columns: the months, the week grid, and the back button at the right. The week grid
// takes what the months and the back button leave: at 1,024 pixels a partnered film's row
// ("* Sword And Sorcery", a title of 27 letters, "* Bluebird Motion Pictures", "* $142,000,000")
// needs nearly all of it. Only the week headers carry help marks, so the other two columns keep
// no help strip.
void LayOutReleaseCalendar() {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int m = ColumnMargin;
    auto at = [&](double fraction) { return static_cast<int>(RoundHalfEven(w * fraction)); };
    PictureBox* panel = Panel(ActivePanel);
    const int bottom = (panel ? panel->Height() : ScrHeight) - 2;
    L.ColumnCount = 3;

    auto column = [&](int c, int rows, int left, bool help, int captionWidth, int valueWidth) {
        const int captionLeft = help ? left + m : left;
        L.ColRows[c] = ToInt16(rows);
        L.ColLeft[c] = ToInt16(left);
        L.ColTop[c] = 2;
        L.ColBottom[c] = ToInt16(bottom);
        L.HelpLeft[c] = ToInt16(left);
        L.HelpRight[c] = ToInt16(captionLeft);
        L.Cap1Left[c] = ToInt16(captionLeft);
        L.Cap1Right[c] = ToInt16(captionLeft + captionWidth);
        L.Sprite1X[c] = L.Cap1Right[c];
        L.Sprite1End[c] = ToInt16(L.Cap1Right[c] + m);
        L.ValueLeft[c] = L.Sprite1End[c];
        L.ValueRight[c] = ToInt16(L.ValueLeft[c] + valueWidth);
        L.ColRight[c] = L.ValueRight[c];
    };
    // The months: the month and year, the button, the own count, the other studios' count.
    column(1, 31, at(0.01), false, at(0.12), at(0.02));
    L.Cap2Left[1] = L.ValueRight[1];
    L.Cap2Right[1] = ToInt16(L.ValueRight[1] + at(0.025));
    L.ColRight[1] = L.Cap2Right[1];
    // The weeks: genre (or the week's notice), the button, the title, studio and budget.
    column(2, 31, at(0.2), true, at(0.15), at(0.23));
    L.Cap2Left[2] = ToInt16(L.ValueRight[2] + 6);
    L.Cap2Right[2] = ToInt16(L.Cap2Left[2] + at(0.19));
    L.Cap3Left[2] = L.Cap2Right[2];
    L.Cap3Right[2] = ToInt16(L.Cap3Left[2] + at(0.11));
    L.ColRight[2] = L.Cap3Right[2];
    // The back button alone.
    column(3, 1, at(0.93), false, 0, at(0.045));
}

// The dimmed office picture of the current studio behind the screen, loaded once.
void ShowDimmedOffice() {
    if (DimOfficeLoaded) return;
    char name[16];
    std::snprintf(name, sizeof name, "offcD%02d.bmp", CurPlayer);
    StretchPictureToPanel(DataPath + "\\PicDim\\" + name, 0);
    if (PictureBox* mb0 = Panel(0)) mb0->SetAutoRedraw(true);
    DimOfficeLoaded = true;
}

// The first free row 1-5 of week w of the chosen month; 0 when the week is full.
int FreeRowOfWeek(int w) {
    const CalendarMonthRec& m = Calendar[CalMonthIndex];
    for (int r = 1; r <= kCalendarRows; ++r)
        if (m.BookedStudio(w, r) == 0) return r;
    return 0;
}

// Shows the details of the clicked booking; the current project comes back afterwards.
void ShowClickedBooking(const ScreenItem& it) {
    const ProjectRec kept = CurProject;
    CalDetailMonth = Whole(it.MinAmount);
    CalDetailRow = Whole(it.MaxAmount);
    CalDetailWeek = Whole(it.AmountStep);
    ShowBookingDetails();
    const int slot = kept.ProjectIdx;
    if (slot >= 1 && slot <= kProjectSlots) {
        CurProject.ProjectIdx = slot;
        ReadProjectRec(slot);
    } else {
        // Without a project of its own (the calendar of the menu bar) the buffer goes back to
        // what it was, so the booked film read for its details does not close months.
        CurProject = kept;
    }
}

}  // namespace

void OpenReleaseCalendar() {
    CalendarUp = -1;
    if (!OnProjectSheet()) CurProject = ProjectRec();
    if (CurItem == 3) RecalcProjectBudget();
    CalWeek = 1;
    CalMonthItem = 1;
    CalRow = 1;
    ComputeEarliestReleaseDate();
    ResetScreenItems();
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Inactive = 0;
        it.IsShown = -1;
        it.Caption1Colour = MainTextColor();
        it.ValueColour = MainTextColor();
    }
    ShowDimmedOffice();
    CalYear = 0;
    CalMonth = 0;
    DrawReleaseCalendar();
}

void DrawReleaseCalendar() {
    int n = 0;
    FillCalendarMonths(n);
    FillCalendarWeeks(n);
    if (OnProjectSheet())
        AddCalendarBackButton();
    else
        StripCalendarButtons();
    LayOutReleaseCalendar();
    // A title or studio name keeps its start in its place: the page's font steps down before
    // it gives up letters at its end.
    DrawScreenRowsFitting({{2, kCalendarFirstWeekItem, kCalendarFirstWeekItem + 30}});
}

void FillCalendarMonths(int& n) {
    if (CalMonthIndex == 0) CalMonthIndex = CalMonthItem;
    const ReleaseReadiness film = ReleaseReadinessOf(CurProject);
    int month = CurGame.GameMonth[1];
    int year = CurGame.GameYear;
    for (int k = 1; k <= kStoredCalendarMonths; ++k) {
        if (k > 1 && ++month > 12) {
            month = 1;
            ++year;
        }
        ScreenItem& it = ScreenItems[++n];
        it.Caption1 = Month(month) + BlankLedNumber(year);
        it.MinAmount = Money(month);
        it.MaxAmount = Money(year);
        it.AmountStep = Money(k);
        it.Caption1Align = 0;
        it.Caption1Colour = MainTextColor();
        it.Caption2Colour = AccentTextColor();
        it.Sprite1Type = static_cast<std::int16_t>(k == CalMonthItem ? kChosenButton : kPushButton);

        int own = 0;
        int foreign = 0;
        const CalendarMonthRec& m = Calendar[k];
        for (int w = 1; w <= kCalendarColumns; ++w)
            for (int r = 1; r <= kCalendarRows; ++r) {
                if (m.BookedSlot(w, r) <= 0) continue;
                ++(m.BookedStudio(w, r) == CurPlayer ? own : foreign);
            }

        if (film.bar != ReleaseBar::NoFilm && !film.ReadyBy(month, year)) {
            CalMonthOpen[k] = 0;
            it.ValueText = "-";
            it.ValueAlign = 1;
        } else {
            CalMonthOpen[k] = -1;
            if (own > 0) {
                it.ValueText = std::to_string(own);
                it.ValueAlign = 1;
            } else {
                it.ValueText = "";
            }
        }
        it.Caption2 = foreign > 0 ? std::to_string(foreign) : std::string();
        it.Caption2Align = 0;
    }
    ScreenItem& withdraw = ScreenItems[++n];
    if (OnProjectSheet()) {
        withdraw.Caption1 = GetDictText(224);
        withdraw.Sprite1Type = kPushButton;
    } else {
        withdraw.Caption1 = "";
        HideItem(withdraw);
    }
}

void FillCalendarWeeks(int& n) {
    if (CalMonthIndex == 0) CalMonthIndex = 1;
    const int weeks = CalendarWeeksInMonth(CalMonth);
    for (int w = 1; w <= kCalendarColumns; ++w) {
        ScreenItem& header = ScreenItems[++n];
        if (w > weeks) {
            HideItem(header);
            for (int r = 1; r <= kCalendarRows; ++r) HideItem(ScreenItems[++n]);
            continue;
        }
        FillWeekHeader(header, w);
        for (int r = 1; r <= kCalendarRows; ++r) FillWeekRow(ScreenItems[++n], w, r);
    }
    if (CalYear == 0 || CalMonth == 0)
        for (int k = kCalendarFirstWeekItem; k <= kCalendarLastWeekItem; ++k)
            HideItem(ScreenItems[k]);
}

void AddCalendarBackButton() {
    ScreenItem& it = ScreenItems[kCalendarBackItem];
    it.Caption1 = "";
    it.ValueText = GetDictText(321);
    it.Sprite1Type = kPushButton;
    it.Caption1Colour = MainTextColor();
}

void StripCalendarButtons() {
    for (int w = 1; w <= kCalendarColumns; ++w)
        ScreenItems[kCalendarFirstWeekItem + 6 * (w - 1)].Sprite1Type = -1;
    ScreenItems[kCalendarBackItem].Sprite1Type = -1;
    HideItem(ScreenItems[kCalendarBackItem]);
}

void ReleaseCalendarClick() {
    CalRow = 0;
    const int k = CurItem;
    if (k < 1 || k > kScreenItemCount) return;
    const ScreenItem& it = ScreenItems[k];
    if (k <= kStoredCalendarMonths) {
        CalMonthItem = k;
        CalMonth = Whole(it.MinAmount);
        CalYear = Whole(it.MaxAmount);
        CalMonthIndex = Whole(it.AmountStep);
        ComputeEarliestReleaseDate();
    } else if (IsWeekHeader(k)) {
        const int w = it.ActionNo;
        if (CalMonthOpen[CalMonthItem] == 0) {
            MsgBox("Invalid Release Date", MbCritical | MbOkOnly, AppTitle);
            DrawReleaseCalendar();
            return;
        }
        if (w > 0) {
            if (const int r = FreeRowOfWeek(w); r > 0) {
                CalRow = r;
                CalWeek = w;
                CalSpecialWeek = Whole(it.MinAmount);
            }
        }
    } else if (k == kCalendarWithdrawItem) {
        WithdrawProjectRelease();
    } else if (IsWeekRow(k)) {
        ShowClickedBooking(it);
    } else if (k == kCalendarBackItem && OnProjectSheet()) {
        CalendarUp = 0;
        Run(Hooks.DrawReleaseDisplay);
        return;
    }
    if (CalRow > 0 &&
        !BookProjectRelease(CalMonthIndex, CalWeek, CalRow, CalMonth, CalYear, CalSpecialWeek)) {
        MsgBox("Invalid Release Date", MbCritical | MbOkOnly, AppTitle);
    }
    DrawReleaseCalendar();
}

std::string BookingDetailsText() {
    const CalendarMonthRec& m = Calendar[CalDetailMonth];
    const int studio = m.BookedStudio(CalDetailWeek, CalDetailRow);
    const int slot = m.BookedSlot(CalDetailWeek, CalDetailRow);
    // A slot that names no studio's project (emptied, or damaged in a save) reads no record.
    if (studio < 1 || studio > 10 || slot < 1 || slot > kProjectSlots)
        return GetHelpText(kNoProjectHelp);
    {
        const KeepCurPlayer asOwner(studio);
        ReadProjectRec(slot);
    }
    const ProjectRec& p = CurProject;
    if (p.ProjectIdx == 0) return GetHelpText(kNoProjectHelp);

    const std::string nl = kDetailsLineEnd;
    const std::string label = DictMark315 + " ";
    std::string genre;
    GenreText(p.Genre, genre);
    std::string t = StudioNameOf(studio) + nl + nl;
    t += p.Title.trimmed() + nl;
    t += genre + nl + nl;
    t += GetDictText(1322) + " " + FormatMoneyNoZero(p.ProductionBudget) + nl;
    const int effects = p.StoryLevelsB[3];  // the special-effects level
    if (effects > 0)
        t += GetDictText(84) + label + std::to_string(effects) + DictMark380 + GetDictText(1323);
    else
        t += GetDictText(84) + label + GetDictText(224);
    t += nl + nl;
    t += GetDictText(862) + label + p.RoleTalentName[11].trimmed() + nl;
    t += GetDictText(1017) + label + p.WritingCredit.trimmed() + nl;
    t += GetDictText(861) + label + p.RoleTalentName[12].trimmed() + nl + nl;
    t += GetDictText(1324) + nl;
    for (int r = 1; r <= kCastRoles; ++r) {
        if (p.RoleTalentId[r] >= 1) t += p.RoleTalentName[r].trimmed();
        t += nl;
    }
    std::string screens;
    int screenCount = 0;
    ScreenCountText(p.Screens, screens, screenCount);
    t += "On " + screens;
    if (p.DomesticPartnerAmount > Money(0))
        t += nl + nl + "Domestic Partner: " + StudioNameOf(p.DomesticPartner);
    if (p.ForeignPartnerAmount > Money(0))
        t += nl + nl + "Foreign Partner: " + StudioNameOf(p.ForeignPartner);
    return t;
}

void ShowBookingDetails() {
    ShowAsstPrompt(BookingDetailsText(), 0);
}

void InstallReleaseCalendarHooks() {
    Hooks.OpenReleaseCalendar = OpenReleaseCalendar;
    Hooks.ReleaseCalendarClick = ReleaseCalendarClick;
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::SetCalendarBookingStatus)
            SetCalendarBookingStatus(a, b);
        else if (previous)
            previous(step, a, b, amount);
    };
}

void ResetReleaseCalendarState() {
    CalMonthItem = 1;
    CalMonthIndex = 0;
    CalMonth = 0;
    CalYear = 0;
    CalWeek = 1;
    CalRow = 0;
    CalSpecialWeek = 0;
    CalMonthOpen = {};
    CalDetailMonth = 0;
    CalDetailRow = 0;
    CalDetailWeek = 0;
    ResetReleaseBookingState();
}

}  // namespace velmora
