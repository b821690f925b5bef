// The production-schedule page and the change of a project's start month.
#include "schedules/production_schedule.h"

#include <algorithm>
#include <string>

#include "base/text_utils.h"
#include "casting/casting_screen.h"
#include "casting/talent_picture.h"
#include "core/code_texts.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/text_cut.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "projects/project_schedule.h"
#include "records/film_vault_file.h"
#include "release/release_bookings.h"
#include "schedules/project_withdrawals.h"
#include "schedules/schedule_window.h"
#include "schedules/work_schedule.h"
#include "ui/panel_styles.h"
#include "ui/player_style.h"
#include "ui/project_list_state.h"
#include "ui/screen_drawing.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/text_fit.h"
#include "ui/window_chrome.h"

namespace velmora {

// These page variables are set together by OpenProductionSchedule and stay put while the page is
// up, so that redraws, clicks and ClosePage work for the same project and studio whatever
// CurPlayer and CurProject hold by then. The project may be 0, so its readers test it with
// SlotInRange before reading a slot.
std::int16_t SchedulePageProject = 0;
std::int16_t SchedulePageStudio = 0;
std::int16_t SchedulePageReturn = 0;
// The talent the page was opened for; a start change may leave another one current, so the click
// handler puts this id back before it redraws.
std::int16_t ScheduleTalent = 0;

namespace {

constexpr int kPageScreen = 117;
constexpr int kPagePanel = 3;
constexpr int kCastingScreen = 3;
constexpr int kVaultScreen = 17;
constexpr int kTalentPool = 18;
constexpr int kDealScreen = 105;

constexpr int kFirstTalentMonth = 31;  // items 31-60: the talent's months
constexpr int kHeadingColumn = 3;
constexpr int kHeadingItem = 61;
constexpr int kDoneItem = 73;
constexpr int kPushButton = 23;
constexpr int kBookingButton = 18;
constexpr int kProjectInfoPopUp = 81;
constexpr int kStartQuestion = 410;

constexpr const char* kBadProject = "Error reading project information.";

bool IsSet(const Flag& f) {
    return f == Flag::True;
}
// Booking bytes are tested with this and SlotInRange before they index Players or name a slot to
// read.
bool StudioInRange(int studio) {
    return studio >= 1 && studio <= 10;
}
bool SlotInRange(int slot) {
    return slot >= 1 && slot <= kProjectSlots;
}
// Coming from the casting screen means that a project is being scheduled: the months then get
// their window colours, the project panel is filled and the project is read again from its slot.
// From elsewhere the page shows the talent's bookings in one colour.
bool FromCasting() {
    return SchedulePageReturn == kCastingScreen;
}

// The page studio's colours.
struct PageColours {
    Colour green, pink, yellow, white;
};
PageColours Colours() {
    return {ItemTextColor(), AccentTextColor(), MainTextColor(), BrightTextColor()};
}

std::string MonthName(int month) {
    std::string text;
    MonthText(month, text);
    return text;
}

std::string Months(int n) {
    return std::to_string(n) + " Months";
}

// The whole part of the window width times n / 1024.
int Frac(int n) {
    // Multiplying before dividing keeps the precision: at a width of 800, Frac(130) is 104000 /
    // 1024 = 101, and at 1024 it is 130 itself.
    return ScrWidth * n / 1024;
}

// The four flags move together: off before the page is built, on again in ClosePage once the saved
// items are back.
void SetInputFlags(bool on) {
    CurGame.ListReady = on;
    CurGame.MenuBarReady = on;
    CurGame.ScreenReady = on;
    CurGame.SchedulePageFlag = on;
}

// Column c: its rows and edges, the help badge at its left and caption 1 after it over
// `labelWidth`, the button after the caption (0 for none).
void LayOutColumn(int c, int rows, int left, int top, int right, int bottom, int labelWidth,
                  bool button) {
    // The parts follow one another from the left edge: a badge one margin wide, the caption, then
    // a button one margin wide. A caller that wants another arrangement overwrites the fields
    // after this call, as LayOutPage does.
    ScreenLayoutRec& L = ScreenLayout;
    const int m = ColumnMargin;
    L.ColRows[c] = static_cast<std::int16_t>(rows);
    L.ColLeft[c] = static_cast<std::int16_t>(left);
    L.ColTop[c] = static_cast<std::int16_t>(top);
    L.ColRight[c] = static_cast<std::int16_t>(right);
    L.ColBottom[c] = static_cast<std::int16_t>(bottom);
    L.HelpLeft[c] = static_cast<std::int16_t>(left);
    L.HelpRight[c] = static_cast<std::int16_t>(left + m);
    L.Cap1Left[c] = L.HelpRight[c];
    L.Cap1Right[c] = static_cast<std::int16_t>(L.Cap1Left[c] + labelWidth);
    // Without a button the sprite fields of the column keep whatever they held before.
    if (button) {
        L.Sprite1X[c] = L.Cap1Right[c];
        L.Sprite1End[c] = static_cast<std::int16_t>(L.Sprite1X[c] + m);
    }
}

void LayOutPage() {
    const PictureBox* panel = Panel(kPagePanel);
    const int h = (panel ? panel->Height() : 500) - 2;
    const int line = LineHeight;
    ScreenLayoutRec& L = ScreenLayout;
    // The row counts 30, 30, 1 and 31 follow the item numbers: 1-30 are the start months, 31-60
    // the talent's months, 61 the heading, and 62 onward the panel at the right. Changing a count
    // shifts the items after it.
    L.ColumnCount = 4;
    // The month names take the whole width before their buttons (the column has no help
    // badges), so that the longest of them fits the player's font.
    LayOutColumn(1, 30, 5, line, 5 + Frac(130), h, Frac(110) - ColumnMargin, true);
    // Cap1Right already stands at the left edge plus Frac(110), because the margin taken off the
    // label width cancels the badge's. Moving only the left edge gives the caption that whole
    // width: 5 to 115 at a window width of 1024, with the button from 115.
    L.Cap1Left[1] = L.ColLeft[1];
    const int left2 = L.ColRight[1] + 10;
    LayOutColumn(2, 30, left2, line, left2 + Frac(670), h, Frac(230), true);
    // This column has no value text, so its value gets zero width at the button's end and caption
    // 2 can start 10 pixels after it.
    L.ValueLeft[2] = L.ValueRight[2] = L.Sprite1End[2];
    L.Cap2Left[2] = static_cast<std::int16_t>(L.ValueRight[2] + 10);
    L.Cap2Right[2] = static_cast<std::int16_t>(L.Cap2Left[2] + Frac(200));
    L.Cap3Left[2] = static_cast<std::int16_t>(L.Cap2Right[2] + 10);
    L.Cap3Right[2] = static_cast<std::int16_t>(L.Cap3Left[2] + Frac(180));
    LayOutColumn(kHeadingColumn, 1, 10, 0, ScrWidth - 10, line, ScrWidth - 20 - ColumnMargin,
                 false);
    const int left4 = Frac(832);
    LayOutColumn(4, 31, left4, 0, left4 + Frac(185), h, Frac(70), true);
    L.ValueLeft[4] = L.Sprite1End[4];
    L.ValueRight[4] = static_cast<std::int16_t>(L.ValueLeft[4] + Frac(78));
}

// The heading's row: the talent's name in caption 1 and "Work Schedule" in caption 2, side by
// side and centred together across the page as the page's font draws them. A name wider than
// the page would leave the words their room and give way itself.
void LayOutHeading() {
    // Handed to DrawScreenItemsFitting rather than called from LayOutPage, since it measures
    // captions that DrawProductionSchedule fills in later.
    const PictureBox* box = Panel(ActivePanel);
    if (!box) return;
    ScreenLayoutRec& L = ScreenLayout;
    const ScreenItem& it = ScreenItems[kHeadingItem];
    const int name = box->TextWidth(ItemText(it.Caption1));
    const int gap = box->TextWidth(" ");
    const int words = box->TextWidth(ItemText(it.Caption2));
    const int left = L.ColLeft[kHeadingColumn];
    const int right = L.ColRight[kHeadingColumn];
    // In a column from 10 to 1014, a name of 200, a gap of 5 and words of 100 leave 699 over; half
    // of it, 349, puts the name at 359-559 and the words at 564. The max with 0 keeps a long name
    // from starting left of the column.
    const int start = left + std::max(0, (right - left - name - gap - words) / 2);
    L.Cap1Left[kHeadingColumn] = static_cast<std::int16_t>(start);
    // A name of 950 in that column starts at 10 and is cut at 1014 - 5 - 100 = 909, so the words
    // keep their 100 pixels. The outer max stops the right edge from falling left of the start.
    L.Cap1Right[kHeadingColumn] =
        static_cast<std::int16_t>(std::max(start, std::min(start + name, right - gap - words)));
    L.Cap2Left[kHeadingColumn] = static_cast<std::int16_t>(L.Cap1Right[kHeadingColumn] + gap);
    L.Cap2Right[kHeadingColumn] = static_cast<std::int16_t>(right);
}

void SetRule() {
    ScreenLayoutRec& L = ScreenLayout;
    // Equal x values make the rule vertical; it stands just left of column 4, which begins at
    // Frac(832).
    L.LineX1[1] = L.LineX2[1] = static_cast<std::int16_t>(Frac(830));
    L.LineY1[1] = LineHeight;
    L.LineY2[1] = static_cast<std::int16_t>(30 * LineHeight);
}

// The project shown: the casting screen's is read back from its slot, any other stays.
void BringPageProjectBack(const ProjectRec& shown) {
    // Needed because FillTalentMonths reads the booked films into CurProject, so after it the
    // register may hold some other studio's project.
    if (FromCasting() && SlotInRange(SchedulePageProject))
        ReadProjectRec(SchedulePageProject);
    else
        CurProject = shown;
}

void FillScheduleMonths(const PageColours& c) {
    const ProjectRec& p = CurProject;
    const PhaseCalendar phases = PhaseCalendarOf(p);
    const int ws = WindowStart, we = WindowEnd;
    // Window positions are schedule months, indexes into MonthsOut. With WindowStart 4, Offset(2)
    // 3 and Months(2) 2, production covers months 7 to 8.
    const int ps = ws + phases.Offset(2);
    const int pe = ps + phases.Months(2) - 1;
    // The last start whose window still ends by month 30: a window of 12 months gives 19, and 19 +
    // 12 - 1 = 30. A window of 30 months gives 1, which leaves no month with a button, as starts
    // begin at month 2.
    const int last = 31 - WindowMonths;
    const bool locked = IsSet(p.ProductionDeal) || IsSet(p.PreProductionStarted);
    for (int i = 1; i <= kWorkMonths; ++i) {
        ScreenItem& it = ScreenItems[i];
        it.Caption1 = MonthName(MonthsOut[i].Month) + " " + std::to_string(MonthsOut[i].Year);
        it.ActionNo = static_cast<std::int16_t>(i);
        it.Sprite1Type = static_cast<std::int16_t>(i >= 2 && i <= last ? kPushButton : -1);
        // The order of these tests matters, because the later colour wins: production lies inside
        // the window and turns its green to white, and a page not opened from casting turns both
        // to yellow.
        if (i >= ws && i <= we) it.Caption1Colour = c.green;
        if (i >= ps && i <= pe) it.Caption1Colour = c.white;
        if (!FromCasting()) it.Caption1Colour = c.yellow;
        // A production deal or a pre-production already begun fixes the start, so the buttons just
        // given are taken away again.
        if (locked) it.Sprite1Type = -1;
    }
}

// Items 31-60: the talent's own months. A booking whose studio or slot byte is out of range
// reads nothing and says so.
void FillTalentMonths(const PageColours& c) {
    const int ws = WindowStart, we = WindowEnd;
    int from = ws, to = we;
    // Cast roles are needed for the production months alone; any other role keeps the whole
    // window. The phases must be read here, before the loop below replaces CurProject with booked
    // films.
    if (CurRole >= 1 && CurRole <= kCastRoles) {
        const PhaseCalendar phases = PhaseCalendarOf(CurProject);
        from = ws + phases.Offset(2);
        to = from + phases.Months(2) - 1;
    }
    for (int i = 1; i <= kWorkMonths; ++i) {
        ScreenItem& it = ScreenItems[kFirstTalentMonth - 1 + i];
        it.ActionNo = static_cast<std::int16_t>(i);
        it.Caption1 = "";
        it.Caption2 = "";
        it.Caption3 = "";
        it.Sprite1Type = -1;
        const bool needed = i >= from && i <= to;
        // With no valid bank index there is nothing to look up, and the empty booking makes the
        // month read as available.
        const WorkBooking b = WorkBankIndex >= 1 ? GetWorkBooking(i) : WorkBooking{};
        if (b.Studio != 0) {
            if (StudioInRange(b.Studio) && SlotInRange(b.Project)) {
                // ReadProjectRec reads a slot of the current player, so the booking's studio is
                // made current for this block.
                const KeepCurPlayer asOwner(b.Studio);
                ReadProjectRec(b.Project);
                it.Caption1 = IsSet(CurProject.ShootingTwoSequels)
                                  ? std::string("Shooting 2 Sequels")
                                  : CurProject.Title.trimmed();
                it.Caption3 = Players[b.Studio].StudioName.trimmed();
            } else {
                it.Caption1 = kBadProject;
            }
            it.Caption1Align = 0;
            it.Caption2 = WorkJobText(b.Jobs);
            it.Sprite1Type = kBookingButton;
            // Pink marks a clash: the talent is booked in a month this project needs him.
            if (needed) it.Caption1Colour = it.Caption2Colour = it.Caption3Colour = c.pink;
        } else {
            it.Caption1 = "Available";
            it.Caption1Align = 1;
            it.Caption1Colour = needed ? c.white : c.yellow;
        }
        if (!FromCasting()) it.Caption1Colour = it.Caption2Colour = it.Caption3Colour = c.yellow;
    }
}

ScreenItem& Heading(int n, const std::string& text, Colour colour) {
    ScreenItem& it = ScreenItems[n];
    it.Caption1 = text;
    it.Caption1Colour = colour;
    it.Heading = -1;
    return it;
}

ScreenItem& Line(int n, const std::string& label, Colour colour, const std::string& value = {}) {
    ScreenItem& it = ScreenItems[n];
    it.Caption1 = label;
    it.Caption1Colour = colour;
    it.ValueText = value;
    return it;
}

void WithHelp(ScreenItem& it, int helpNo) {
    it.HasHelp = -1;
    it.HelpNo = static_cast<std::int16_t>(helpNo);
}

// Reads CurProject, so it must run after BringPageProjectBack has put the page's project there.
void FillProjectPanel(const PageColours& c) {
    const ProjectRec& p = CurProject;
    const PhaseCalendar phases = PhaseCalendarOf(p);
    const int pre = phases.Months(1), prod = phases.Months(2), post = phases.Months(3);
    ScreenItems[74].IsShown = 0;
    Heading(75, "Production Schedule", c.yellow);
    Line(76, "Pre-Prod", c.green, Months(pre)).ValueColour = c.green;
    Line(77, "Production", c.white, Months(prod)).ValueColour = c.white;
    Line(78, "Post-Prod", c.green, Months(post)).ValueColour = c.green;
    ScreenItems[79].IsShown = 0;
    WithHelp(Heading(80, "Consecutive Months", c.white), 393);
    Heading(81, "Available Required To", c.white);
    // An actor is needed for production alone, a director or producer for the three phases
    // together: with phases of 3, 2 and 4 months the rows read 2, 9 and 9.
    Line(82, "Act", c.yellow, Months(prod));
    Line(83, "Direct", c.yellow, Months(pre + prod + post));
    Line(84, "Produce", c.yellow, Months(pre + prod + post));
    ScreenItems[85].IsShown = 0;
    WithHelp(Heading(86, "Current Start Date", c.green), 394);
    Heading(87, MonthName(p.PhaseStartMonth[1]) + " " + std::to_string(p.PhaseStartYear[1]),
            c.green);
    ScreenItems[88].IsShown = 0;
    const bool deal = IsSet(p.ProductionDeal);
    WithHelp(Heading(89, deal ? "PRODUCTION DEAL" : "To Change Start Date", c.white),
             deal ? 402 : 395);
    Heading(90, deal ? "Start Date Cannot" : "For PRE-PRODUCTION", c.white);
    Heading(91, deal ? "Be Changed" : "Select New Date", c.white);
}

// The project of booked month i of the talent shown, in the pop-up of kind 81.
void ShowBookingProject(int i) {
    // A month or bank index out of range yields the empty booking, whose studio 0 fails the test
    // below and ends in the message, just like a booking with a bad studio or slot.
    const WorkBooking b = i >= 1 && i <= kWorkMonths && WorkBankIndex >= 1 ? GetWorkBooking(i)
                                                                           : WorkBooking{};
    if (!StudioInRange(b.Studio) || !SlotInRange(b.Project)) {
        MsgBox(kBadProject, MbCritical, AppTitle);
        return;
    }
    const KeepCurPlayer asOwner(b.Studio);
    // The casting project is set aside while the booked film occupies CurProject for the pop-up.
    // CurProjectCopy is a shared register that MoveProjectStart also uses, so the two uses must
    // not overlap.
    if (FromCasting()) CurProjectCopy = CurProject;
    ReadProjectRec(b.Project);
    PopUpKind = kProjectInfoPopUp;
    Run(Hooks.BuildPopUpPanel);
    if (FromCasting()) CurProject = CurProjectCopy;
}

void ClosePage() {
    HidePanel3();
    ActivePanel = 0;
    // The items are restored before the switch, so that the screen below is rebuilt over its own
    // items and not over the page's.
    RestoreScreenItems();
    SetInputFlags(true);
    // The screen under the page is built again for the page's studio.
    const KeepCurPlayer asPage(SchedulePageStudio);
    switch (SchedulePageReturn) {
        case kCastingScreen:
            CurScreen = kCastingScreen;
            if (SlotInRange(SchedulePageProject)) ReadProjectRec(SchedulePageProject);
            OpenCastingScreen();
            break;
        case kTalentPool:
            CurScreen = kTalentPool;
            Hooks.SetTalListEnabled(true);
            RunOwnerStep(OwnerStep::BuildTalentPoolList);
            break;
        case kDealScreen:
            CurScreen = kDealScreen;
            Hooks.SetTalListEnabled(true);
            Hooks.DrawProductionDealScreen();
            break;
        case kVaultScreen:
            CurScreen = kVaultScreen;
            // A vault film is fetched again through OtherProject's number and copied into the
            // project, not read from a project slot as for casting.
            if (ReadVaultFilm(OtherProject.ProjectIdx)) CopyVaultFilmToProject();
            OpenCastingScreen();
            break;
        default:
            break;
    }
}

}  // namespace

void OpenProductionSchedule() {
    // MoveProjectStart stops before the withdrawals while ScratchCyE is not zero. A value left
    // there by another step would make a start change skip them without a word.
    if (CurScreen == kCastingScreen) ScratchCyE = Money();
    SchedulePageProject = CurProject.ProjectIdx;
    SchedulePageStudio = static_cast<std::int16_t>(CurPlayer);
    // Must be taken before CurScreen becomes the page's own number, since ClosePage picks the
    // screen to return to from it.
    SchedulePageReturn = CurScreen;
    // ScheduleStudio and ScheduleProject are the inputs of SetProjectStartMonth, which works on
    // them and not on the page variables.
    ScheduleStudio = static_cast<std::int16_t>(CurPlayer);
    ScheduleProject = CurProject.ProjectIdx;
    ScheduleTalent = static_cast<std::int16_t>(CurTalentId);

    // The list goes out of sight under the page but keeps its rows, size and highlight: the
    // screen under the page shows them again, and its talent, when the page is done.
    TalList.Visible = false;
    CurScreen = kPageScreen;
    // Saving comes before the reset; ClosePage brings these items back.
    SaveScreenItems();
    ResetScreenItems();
    SetInputFlags(false);

    ActivePanel = kPagePanel;
    ApplyPlayerStyleToPanel();
    PictureBox* panel = Panel(kPagePanel);
    const PictureBox* main = Panel(0);
    if (panel) {
        if (main) panel->SetPicture(main->GetPicture());
        panel->Cls();
        panel->SetAutoRedraw(true);
        if (main) panel->Move(main->Left(), 0, main->Width(), main->Height());
        panel->ZOrder();
        panel->SetVisible(true);
    }
    // The panel has been moved to its final size by now, which matters because the column bottoms
    // are taken from its height.
    LayOutPage();
    EnsureWorkBankLoaded();
    DrawProductionSchedule();
}

void DrawProductionSchedule() {
    // The page is drawn for its own studio, whichever step redraws it.
    const KeepCurPlayer asPage(SchedulePageStudio);
    if (SlotInRange(SchedulePageProject) && FromCasting()) ReadProjectRec(SchedulePageProject);
    // Kept for BringPageProjectBack, which needs it when the page was not opened from casting.
    const ProjectRec shown = CurProject;
    EnsureWorkBankLoaded();
    SetTalentBankIndex();
    const PageColours c = Colours();
    if (MonthsOut[1].Month == 0 || MonthsOut[1].Year == 0) SetMonthsOut();

    // A redraw starts from common defaults, so a row hidden or coloured by the previous drawing
    // does not carry over. The fill steps below then change what differs.
    for (int n = 1; n <= kScreenItemCount; ++n) {
        ScreenItem& it = ScreenItems[n];
        it.Inactive = 0;
        it.IsShown = -1;
        it.Caption1Colour = it.Caption2Colour = it.Caption3Colour = c.yellow;
        it.ValueColour = c.yellow;
        it.Caption2Align = it.Caption3Align = 1;
        it.HitLeft = it.HitRight = 0;
    }
    // This step needs the page's project in CurProject and so goes before FillTalentMonths, which
    // overwrites it.
    FillScheduleMonths(c);
    FillTalentMonths(c);
    // The heading: a name of up to 43 letters and the words after it are more than one caption
    // holds, so the words stand in caption 2 (LayOutHeading places the two).
    ScreenItem& heading = ScreenItems[kHeadingItem];
    // The name is cut to the caption's own size, so a longer one loses its end.
    heading.Caption1 = CutTextToLength(GetTalentFullName(), heading.Caption1.size());
    heading.Caption2 = "Work Schedule";
    heading.Caption1Align = heading.Caption2Align = 1;
    heading.Caption1Colour = heading.Caption2Colour = c.white;

    BringPageProjectBack(shown);
    for (int n = 62; n <= 71; ++n) ScreenItems[n].IsShown = 0;
    Heading(72, "Close This Window", c.white);
    Line(kDoneItem, "Done", c.white).Sprite1Type = kPushButton;
    if (FromCasting()) FillProjectPanel(c);

    // A film whose chosen start has passed can always choose another here: it can be neither
    // greenlit nor started before it has (a missed start's walk-off leaves it so, also when the
    // page is opened right after a load, with no screen before the project's).
    const bool noStart =
        SchedulePageReturn == kTalentPool || SchedulePageReturn == kDealScreen ||
        (PrevScreen == -1 && CurProject.Greenlight.get() == 0 && !StartHasPassed());
    // Comes after the fill steps, which would set the buttons again. ProductionScheduleClick
    // ignores a start month whose Sprite1Type is negative, so taking the button away also disables
    // the month.
    if (noStart)
        for (int n = 1; n <= kFirstTalentMonth; ++n) ScreenItems[n].Sprite1Type = -1;

    SetRule();
    DrawScreenItemsFitting(RowTexts(LayoutColumns()), {}, SplitStart::Layout, LayOutHeading);
    LoadTalentPicture();
    if (PictureBox* panel = Panel(kPagePanel)) panel->Refresh();
}

void ProductionScheduleClick() {
    const int item = CurItem;
    if (item >= 1 && item <= kWorkMonths) {
        // A month without a button, whether locked, too late or this month's own, does nothing
        // when clicked.
        if (ScreenItems[item].Sprite1Type < 0) return;
        const KeepCurPlayer asPage(SchedulePageStudio);
        if (SlotInRange(SchedulePageProject)) ReadProjectRec(SchedulePageProject);
        SetProjectStartMonth(ScreenItems[item].ActionNo);
        // The start change may have altered bookings and the current talent, so the talent, his
        // bank index and the window are set up anew before the redraw, which reads them.
        CurTalentId = ScheduleTalent;
        ReadTalentRec();
        EnsureWorkBankLoaded();
        SetTalentBankIndex();
        ComputeScheduleWindow();
        DrawProductionSchedule();
    } else if (item >= kFirstTalentMonth && item < kHeadingItem) {
        const int month = ScreenItems[item].ActionNo;
        if (month < 1) {
            MsgBox(kBadProject, MbCritical, AppTitle);
            return;
        }
        ShowBookingProject(month);
    } else if (item == kDoneItem) {
        ClosePage();
    }
}

namespace {

// The start of SetProjectStartMonth's film moved to schedule month n, as it says.
void MoveProjectStart(int n) {
    // A month outside 1-30 or a project outside the slots changes nothing.
    if (n < 1 || n > kWorkMonths || !SlotInRange(ScheduleProject)) return;
    const KeepCurPlayer asOwner(ScheduleStudio);
    ReadProjectRec(ScheduleProject);
    // The project as it was before the move, for putting back if the player declines the
    // withdrawals.
    CurProjectCopy = CurProject;

    if (MonthsOut[1].Month == 0 || MonthsOut[1].Year == 0) SetMonthsOut();
    ProjectRec& p = CurProject;
    // ScheduleProjectPhases lays the phases out from this start, so it has to be stored first.
    // Scheduled is set to 1 even for next month; the greenlight's BookSingleAt sets it back to 0
    // there.
    p.ScheduleValue1 = MonthsOut[n].Month;
    p.ScheduleValue2 = MonthsOut[n].Year;
    p.Scheduled = static_cast<std::int16_t>(1);
    ScheduleProjectPhases();
    WriteProjectRec(ScheduleProject);
    // The greenlight sets ScratchCyE to its marker, because it books the talent itself after the
    // move. The new dates are already written at this point, and no question is asked.
    if (ScratchCyE != Money()) return;

    // First a trial run: with ScheduleTestOnly at -1 the list step gathers in WorkText whom the
    // new dates would cost, and the real run follows once that is known.
    ScheduleTestOnly = -1;
    WorkText.clear();
    ListScheduleConflictWithdrawals();
    if (!TrimBlanks(WorkText).empty()) {
        UserChoice = 1;  // no answer keeps the project as it was
        Hooks.ShowAsstHelp(kStartQuestion);
        // 0 is the answer that accepts the withdrawals, so the same step runs again with the test
        // flag off. WorkText is emptied first, or the names of the trial would be listed twice.
        if (UserChoice == 0) {
            ScheduleTestOnly = 0;
            WorkText.clear();
            ListScheduleConflictWithdrawals();
        } else {
            // The moved dates were written before the question, so declining has to restore the
            // slot on file as well as the register.
            CurProject = CurProjectCopy;
            WriteProjectRec(ScheduleProject);
        }
        return;
    }
    // The trial named nobody, so the real run goes ahead without a question.
    ScheduleTestOnly = 0;
    WorkText.clear();
    ListScheduleConflictWithdrawals();
}

}  // namespace

void SetProjectStartMonth(int n) {
    // Whatever way the move ends, also when the player declines it, the release booking is checked
    // below against the project as it then stands.
    MoveProjectStart(n);
    // A film whose start moved keeps no release week it can no longer be ready by.
    if (!SlotInRange(ScheduleProject) || CurProject.ProjectIdx != ScheduleProject) return;
    // The owner made current inside MoveProjectStart lasted only for that call, so it is set again
    // for the recheck.
    const KeepCurPlayer asOwner(ScheduleStudio);
    RecheckReleaseBooking();
}

void InstallProductionScheduleHooks() {
    // Clears the state of a page opened earlier, so that nothing refers to its project, studio or
    // talent, before the click and draw steps are hooked in.
    SchedulePageProject = 0;
    SchedulePageStudio = 0;
    SchedulePageReturn = 0;
    ScheduleTalent = 0;
    Hooks.ProductionScheduleClick = ProductionScheduleClick;
    Hooks.DrawProductionSchedule = DrawProductionSchedule;
}

}  // namespace velmora
