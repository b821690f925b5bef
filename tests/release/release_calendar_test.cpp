// The release calendar: the earliest release date, the month list and the week grid as drawn,
// booking, rebooking and withdrawing a week, partner marks, booking details and the clicks of
// the drawn screen.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assistant/assistant_help.h"
#include "assistant/help_text.h"
#include "core/data_files_fixture.h"
#include "core/dictionary_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "events/news_file.h"
#include "events/news_fixture.h"
#include "projects/project_schedule.h"
#include "release/release_bookings.h"
#include "release/release_calendar.h"
#include "setup/calendar_tables.h"
#include "support/test_support.h"
#include "ui/screen_fixture.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/text_fit.h"

namespace velmora {
namespace {

using test::T;

constexpr int kStudio = 3;  // the current studio, played by a person
constexpr int kSlot = 7;    // its film's project slot
constexpr int kRival = 5;
const char* const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
const char* const kGone = "That film has gone.";  // help record 443

// Item numbers of the grid: the header of week w and its row r.
int Header(int w) {
    return kCalendarFirstWeekItem + 6 * (w - 1);
}
int Row(int w, int r) {
    return Header(w) + r;
}

// The game in May 2004 with studios 1-5 named, studio 3 current; a dictionary whose text n
// reads "T<n>" except the months and the two marks; help record 443.
void OpenCalendarWorld() {
    test::MakeWorkingFolder();
    std::map<int, std::string> texts;
    for (int n = 1; n <= 2200; ++n) texts[n] = T(n);
    for (int m = 0; m < 12; ++m) texts[332 + m] = kMonths[m];
    texts[315] = ":";
    texts[380] = "-";
    test::WriteDataFile("MstFiles/gamedict.dat", test::DictionaryBytes(texts, 2200));
    OpenGameDict();
    LoadDictMarks();
    std::string help(443 * kHelpRecLen, ' ');
    help.replace(442 * kHelpRecLen + 70, std::string(kGone).size(), kGone);
    test::WriteDataFile("MstFiles/qvr_help.dat", help);

    CurGame.GameYear = 2004;
    CurGame.GameMonth[1] = 5;
    CurGame.GameMonth[2] = 5;
    CurGame.NumStudios = 5;
    const char* const names[] = {"Apex", "Bluebird", "Northstar", "Dunmore", "Everlight"};
    for (int s = 1; s <= 5; ++s) {
        Players[s].StudioName = names[s - 1];
        Players[s].StyleColors = Players[1].StyleColors;
        Players[s].StyleFontName = Players[1].StyleFontName.str();
        Players[s].StyleFontSize = Players[1].StyleFontSize;
    }
    CurGame.HumanFlags[kStudio] = Flag::True;
    CurPlayer = kStudio;
    OpenProjectFile();
}

// The studio's film: greenlit, post-production ending August 2004, advertised, awaiting only
// its release date (status 245 without one, 255 with one).
ProjectRec Film() {
    ProjectRec p;
    p.ProjectIdx = kSlot;
    p.Title = "Night Shift";
    p.Genre = 5;
    p.ProductionBudget = Money(42000000);
    p.Greenlight = true;
    p.ScriptDone = true;
    p.PreProductionStarted = true;
    p.ProductionStarted = true;
    p.PostProductionStarted = true;
    p.ReadyForRelease = true;
    p.RoleHiredId[11] = 101;
    p.RoleHiredId[12] = 102;
    p.ReleaseCostC = Money(1000000);
    p.Screens = 8;
    p.PhaseEndMonth[3] = 7;  // post-production's last month: it ends as August 2004 begins
    p.PhaseEndYear[3] = 2004;
    p.Status = 245;
    return p;
}

// Writes a project as slot `slot` of a studio, leaving CurPlayer as it was.
void StoreProject(const ProjectRec& p, int studio, int slot) {
    const int kept = CurPlayer;
    CurPlayer = studio;
    CurProject = p;
    WriteProjectRec(slot);
    CurPlayer = kept;
}

ProjectRec StoredProject(int studio, int slot) {
    const ProjectRec kept = CurProject;
    const int keptPlayer = CurPlayer;
    CurPlayer = studio;
    ReadProjectRec(slot);
    const ProjectRec p = CurProject;
    CurProject = kept;
    CurPlayer = keptPlayer;
    return p;
}

// Writes a booking straight into the calendar.
void Booking(int month, int w, int r, int studio, int slot, int year, const char* title,
             int partner = 0) {
    CalendarMonthRec& m = Calendar[month];
    m.BookedStudio(w, r) = studio;
    m.BookedSlot(w, r) = slot;
    m.BookedYear(w, r) = year;
    m.BookedTitle(w, r) = title;
    m.BookedGenre(w, r) = 7;
    m.BookedMarketing(w, r) = Money(15000000);
    m.BookedPartner(w, r) = partner;
}

// Who holds calendar slot (month, w, r): "studio/slot", or "" when free.
std::string Holder(int month, int w, int r) {
    const CalendarMonthRec& m = Calendar[month];
    if (m.BookedStudio(w, r) == 0) return "";
    return std::to_string(m.BookedStudio(w, r)) + "/" + std::to_string(m.BookedSlot(w, r));
}

// An item as drawn: "-" when not shown, else its texts and button, "|" between them.
std::string Drawn(int k) {
    const ScreenItem& it = ScreenItems[k];
    if (it.IsShown == 0) return "-";
    std::string s = ItemText(it.Caption1) + "|" + ItemText(it.ValueText) + "|" +
                    ItemText(it.Caption2) + "|" + ItemText(it.Caption3);
    if (it.Sprite1Type >= 0) s += " b" + std::to_string(it.Sprite1Type);
    if (it.HasHelp == -1) s += " h" + std::to_string(it.HelpNo);
    return s;
}

struct ReleaseCalendarTest : test::ScreenFixture {
    std::vector<std::string> calls;

    void SetUp() override {
        test::ScreenFixture::SetUp();
        test::MakeSpriteSheet();
        OpenCalendarWorld();
        Hooks.RefreshProjectList = [this] { calls.push_back("RefreshProjectList"); };
        Hooks.DrawReleaseDisplay = [this] { calls.push_back("DrawReleaseDisplay"); };
        StoreProject(Film(), kStudio, kSlot);
    }

    // The project sheet's calendar for the film in slot 7.
    void OpenOnSheet(const ProjectRec& p = Film()) {
        StoreProject(p, kStudio, kSlot);
        CurScreen = kProjectSheetScreen;
        CurItem = 0;
        OpenReleaseCalendar();
    }
    // The calendar of the menu bar.
    void OpenFromMenu() {
        CurScreen = kReleaseCalendarScreen;
        CurItem = 0;
        OpenReleaseCalendar();
    }
    static void Click(int item) {
        CurItem = static_cast<std::int16_t>(item);
        ReleaseCalendarClick();
    }
};

TEST_F(ReleaseCalendarTest, EarliestReleaseDateCarriesIntoLaterYears) {
    // post-production's last month and its year, re-edit months, computer-run; the date
    // wanted (post-production ends as the month after its last begins), and what the registers
    // hold afterwards (they start at -7)
    const struct {
        const char* name;
        int endMonth, endYear, reEdit;
        bool computer;
        int month, year, userChoice, actionCode;
    } cases[] = {
        {"no re-edit", 7, 2004, 0, false, 8, 2004, -7, -7},
        {"November plus three", 10, 2004, 3, false, 2, 2005, -7, -7},
        {"December plus 25: three years on", 11, 2004, 25, false, 1, 2007, -7, -7},
        {"a year's last month", 12, 2004, 0, false, 1, 2005, -7, -7},
        {"an empty project buffer", 0, 0, 0, false, 0, 0, -7, -7},
        {"a computer-run studio gets the date back", 10, 2004, 3, true, 2, 2005, 2, 2005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The film in post-production (or edited again after it), or no film at all.
        CurProject = ProjectRec();
        if (c.endMonth != 0) {
            CurProject = Film();
            CurProject.ReadyForRelease = false;
        }
        CurProject.PhaseEndMonth[3] = c.endMonth;
        CurProject.PhaseEndYear[3] = c.endYear;
        CurProject.ReleaseDelay = c.reEdit;
        CurGame.HumanFlags[kStudio] = c.computer ? Flag::False : Flag::True;
        UserChoice = -7;
        ActionCode = -7;
        ComputeEarliestReleaseDate();
        EXPECT_EQ(EarliestReleaseMonth, c.month);
        EXPECT_EQ(EarliestReleaseYear, c.year);
        EXPECT_EQ(UserChoice, c.userChoice);
        EXPECT_EQ(ActionCode, c.actionCode);
    }
}

TEST_F(ReleaseCalendarTest, MonthsBeforeTheEarliestDateAreClosed) {
    // Post-production ends as November begins (October its last month), with three re-edit
    // months: February 2005 is the first open month; November, December and January show "-".
    ProjectRec p = Film();
    p.PhaseEndMonth[3] = 10;
    p.ReleaseDelay = 3;
    Booking(7, 1, 1, kStudio, 9, 2004, "Own Closed");
    Booking(10, 2, 1, kStudio, 9, 2005, "Own Open");
    Booking(10, 2, 2, kRival, 1, 2005, "Rival A");
    Booking(10, 4, 5, 1, 2, 2005, "Rival B");
    Booking(10, 3, 3, 0, 0, 2005, "");  // a slot without project counts for nobody
    OpenOnSheet(p);
    // item: month open, value, value alignment, second caption
    const struct {
        int item;
        int open;
        const char* value;
        int align;
        const char* foreign;
    } want[] = {
        {1, 0, "-", 1, ""}, {6, 0, "-", 1, ""},    {7, 0, "-", 1, ""},  {8, 0, "-", 1, ""},
        {9, 0, "-", 1, ""}, {10, -1, "1", 1, "2"}, {11, -1, "", 0, ""}, {30, -1, "", 0, ""},
    };
    for (const auto& w : want) {
        SCOPED_TRACE(w.item);
        const ScreenItem& it = ScreenItems[w.item];
        EXPECT_EQ(CalMonthOpen[w.item], w.open);
        EXPECT_EQ(ItemText(it.ValueText), w.value);
        EXPECT_EQ(it.ValueAlign, w.align);
        EXPECT_EQ(ItemText(it.Caption2), w.foreign);
        EXPECT_EQ(it.Caption2Colour, Players[kStudio].StyleColors[2]);
    }
    EXPECT_EQ(ItemText(ScreenItems[8].Caption1), "December 2004");
    EXPECT_EQ(ItemText(ScreenItems[9].Caption1), "January 2005");
    EXPECT_EQ(ItemText(ScreenItems[30].Caption1), "October 2006");
}

TEST_F(ReleaseCalendarTest, TheWeekGridFollowsTheChosenMonth) {
    // re-edit months of the film (post-production ends as August 2004 begins), the month item
    // clicked;
    // the headers of weeks 1-5 as drawn
    const std::string week = T(561);
    const struct {
        const char* name;
        int reEdit, item;
        std::vector<std::string> headers;
    } cases[] = {
        {"August: five weeks, the third special",
         0,
         4,
         {"|" + week + " 1|| b23", "|" + week + " 2|| b23",
          "|" + week + " 3 - " + T(878) + "|| b23 h379", "|" + week + " 4|| b23",
          "|" + week + " 5|| b23"}},
        {"June: four weeks, the second special",
         0,
         14,
         {"|" + week + " 1|| b23", "|" + week + " 2 - " + T(876) + "|| b23 h379",
          "|" + week + " 3|| b23", "|" + week + " 4|| b23", "-"}},
        {"October before a November earliest date: the notice",
         3,
         6,
         {T(1321) + "|" + week + " 1|November 2004|", T(1321) + "|" + week + " 2|November 2004|",
          T(1321) + "|" + week + " 3|November 2004|",
          T(1321) + "|" + week + " 4 - " + T(880) + "|November 2004| h379", "-"}},
        // Regression: a month of the year before the earliest one with a later month number
        // showed plain headers, as if the film could be ready by it.
        {"December of the year before a February earliest date: the notice",
         6,
         8,
         {T(1321) + "|" + week + " 1|February 2005|", T(1321) + "|" + week + " 2|February 2005|",
          T(1321) + "|" + week + " 3|February 2005|", T(1321) + "|" + week + " 4|February 2005|",
          T(1321) + "|" + week + " 5 - " + T(882) + "|February 2005| h379"}},
        {"January before a February earliest date: the notice",
         6,
         9,
         {T(1321) + "|" + week + " 1|February 2005|", T(1321) + "|" + week + " 2|February 2005|",
          T(1321) + "|" + week + " 3 - " + T(871) + "|February 2005| h379",
          T(1321) + "|" + week + " 4|February 2005|", T(1321) + "|" + week + " 5|February 2005|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRec p = Film();
        p.ReleaseDelay = c.reEdit;
        OpenOnSheet(p);
        for (int k = kCalendarFirstWeekItem; k <= kCalendarLastWeekItem; ++k)
            EXPECT_EQ(ScreenItems[k].IsShown, 0) << "no month chosen yet: item " << k;
        Click(c.item);
        EXPECT_EQ(CalMonthItem, c.item);
        EXPECT_EQ(ScreenItems[c.item].Sprite1Type, 26);
        EXPECT_EQ(ScreenItems[c.item == 1 ? 2 : 1].Sprite1Type, 23);
        for (int w = 1; w <= 5; ++w) {
            EXPECT_EQ(Drawn(Header(w)), c.headers[static_cast<std::size_t>(w - 1)]) << "week " << w;
            if (c.headers[static_cast<std::size_t>(w - 1)] == "-") {
                for (int r = 1; r <= 5; ++r) EXPECT_EQ(Drawn(Row(w, r)), "-");
            }
        }
        EXPECT_EQ(ScreenItems[Header(1)].ValueColour, Players[kStudio].StyleColors[4]);
    }
}

TEST_F(ReleaseCalendarTest, AFilmWithoutGreenlightSeesTextOverEveryWeekAndCannotBook) {
    ProjectRec p = Film();
    p.Greenlight = false;
    p.ReleaseDelay = 3;
    OpenOnSheet(p);
    for (const int item : {6, 7}) {  // with and without the earliest-date notice
        SCOPED_TRACE(item);
        Click(item);
        for (int w = 1; w <= 4; ++w) {
            const ScreenItem& h = ScreenItems[Header(w)];
            EXPECT_EQ(ItemText(h.Caption1), T(707));
            EXPECT_EQ(ItemText(h.Caption2), "");
            EXPECT_EQ(h.Sprite1Type, -1);
        }
    }
}

TEST_F(ReleaseCalendarTest, BookingWritesTheSlotTheProjectTheNewsAndTheList) {
    // week clicked in August 2004 (its third week is the special week); the special-week code
    const struct {
        const char* name;
        int week, special;
    } cases[] = {{"an ordinary week", 1, 0}, {"the special week", 3, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calendar = {};
        calls.clear();
        const long long before = NewsRecordCount(NewsFile::Headlines);
        OpenOnSheet();
        Click(4);
        Click(Header(c.week));

        const CalendarMonthRec& m = Calendar[4];
        EXPECT_EQ(m.BookedStudio(c.week, 1), kStudio);
        EXPECT_EQ(m.BookedSlot(c.week, 1), kSlot);
        EXPECT_EQ(m.BookedYear(c.week, 1), 2004);
        EXPECT_EQ(m.BookedTitle(c.week, 1).trimmed(), "Night Shift");
        EXPECT_EQ(m.BookedGenre(c.week, 1), 5);
        EXPECT_EQ(m.BookedMarketing(c.week, 1), Money(42000000));
        EXPECT_EQ(m.BookedColumnValue(c.week, 1), c.special);

        const ProjectRec stored = StoredProject(kStudio, kSlot);
        EXPECT_EQ(stored.ReleaseMonth, 8);
        EXPECT_EQ(stored.ReleaseWeek, c.week);
        EXPECT_EQ(stored.ReleaseYear, 2004);
        EXPECT_EQ(stored.ReleaseByte, c.special);
        EXPECT_EQ(stored.Status, 255);

        ASSERT_EQ(NewsRecordCount(NewsFile::Headlines), before + 1);
        const NewsRec item = test::ItemOnDisk(NewsFile::Headlines, before + 1);
        EXPECT_EQ(item.NewsType, 55);
        EXPECT_EQ(item.Headline.trimmed(), "Night Shift");
        EXPECT_EQ(calls, std::vector<std::string>{"RefreshProjectList"});
        EXPECT_EQ(Drawn(Row(c.week, 1)), T(169) + "|Night Shift|Northstar|$42,000,000 b18");
        EXPECT_EQ(ItemText(ScreenItems[4].ValueText), "1");
    }
}

TEST_F(ReleaseCalendarTest, RebookingMovesTheBookingAndAFullWeekBooksNothing) {
    // bookings before; the month item and week clicked; the holders afterwards of the listed
    // places (month, week, row); whether a news item was written
    struct Place {
        int month, w, r;
        const char* holder;
    };
    const struct {
        const char* name;
        std::vector<Place> before;
        int item, week;
        std::vector<Place> after;
        bool news;
    } cases[] = {
        {"into another month: the old slot is emptied",
         {{4, 1, 1, "3/7"}},
         5,
         2,
         {{4, 1, 1, ""}, {5, 2, 1, "3/7"}},
         true},
        {"into the week that holds it: the next row",
         {{4, 1, 1, "3/7"}},
         4,
         1,
         {{4, 1, 1, ""}, {4, 1, 2, "3/7"}},
         true},
        {"behind other studios' films",
         {{4, 2, 1, "5/1"}, {4, 2, 2, "1/4"}},
         4,
         2,
         {{4, 2, 1, "5/1"}, {4, 2, 2, "1/4"}, {4, 2, 3, "3/7"}},
         true},
        {"a full week",
         {{4, 2, 1, "5/1"},
          {4, 2, 2, "5/2"},
          {4, 2, 3, "5/3"},
          {4, 2, 4, "5/4"},
          {4, 2, 5, "5/5"},
          {6, 1, 1, "3/7"}},
         4,
         2,
         {{4, 2, 1, "5/1"}, {4, 2, 5, "5/5"}, {6, 1, 1, "3/7"}},
         false},
        {"a full week that holds it",
         {{4, 1, 1, "5/1"}, {4, 1, 2, "5/2"}, {4, 1, 3, "3/7"}, {4, 1, 4, "5/4"}, {4, 1, 5, "5/5"}},
         4,
         1,
         {{4, 1, 3, "3/7"}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calendar = {};
        for (const Place& p : c.before) {
            const std::string h = p.holder;
            const int studio = std::stoi(h.substr(0, h.find('/')));
            const int slot = std::stoi(h.substr(h.find('/') + 1));
            Booking(p.month, p.w, p.r, studio, slot, p.month <= 8 ? 2004 : 2005, "Film");
        }
        OpenOnSheet();
        Click(c.item);
        calls.clear();
        const long long before = NewsRecordCount(NewsFile::Headlines);
        Click(Header(c.week));
        for (const Place& p : c.after)
            EXPECT_EQ(Holder(p.month, p.w, p.r), p.holder) << p.month << "/" << p.w << "/" << p.r;
        EXPECT_EQ(NewsRecordCount(NewsFile::Headlines), before + (c.news ? 1 : 0));
        EXPECT_EQ(calls.size(), c.news ? 1u : 0u);
    }
}

TEST_F(ReleaseCalendarTest, WithdrawingClearsTheDateWithOrWithoutABooking) {
    for (const bool booked : {true, false}) {
        SCOPED_TRACE(booked ? "booked" : "not booked");
        Calendar = {};
        ProjectRec p = Film();
        if (booked) {
            Booking(4, 1, 1, kStudio, kSlot, 2004, "Night Shift", 6);
            p.ReleaseMonth = 8;
            p.ReleaseWeek = 1;
            p.ReleaseYear = 2004;
            p.Status = 255;
        }
        Booking(4, 1, 2, kRival, kSlot, 2004, "Same Slot Elsewhere");
        OpenOnSheet(p);
        calls.clear();
        const long long before = NewsRecordCount(NewsFile::Headlines);
        Click(kCalendarWithdrawItem);
        EXPECT_EQ(Holder(4, 1, 1), "");
        EXPECT_EQ(Calendar[4].BookedPartner(1, 1), 0);
        EXPECT_EQ(Holder(4, 1, 2), "5/7") << "another studio's booking of the same slot stays";
        const ProjectRec stored = StoredProject(kStudio, kSlot);
        EXPECT_EQ(stored.ReleaseMonth, 0);
        EXPECT_EQ(stored.ReleaseWeek, 0);
        EXPECT_EQ(stored.ReleaseYear, 0);
        EXPECT_EQ(stored.ReleaseByte, 0);
        EXPECT_EQ(stored.Status, 245);
        ASSERT_EQ(NewsRecordCount(NewsFile::Headlines), before + 1);
        EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, before + 1).NewsType, 56);
        EXPECT_EQ(calls, std::vector<std::string>{"RefreshProjectList"});
    }
}

TEST_F(ReleaseCalendarTest, PartnerMarksFollowTheSearchOrderAndGoWithTheBooking) {
    Booking(2, 4, 2, kRival, kSlot, 2004, "Rival's Slot Seven");
    Booking(3, 1, 3, kStudio, 9, 2004, "Own Slot Nine");
    Booking(5, 2, 1, kStudio, kSlot, 2004, "Own Slot Seven");
    Booking(6, 1, 1, kStudio, kSlot, 2004, "Own Slot Seven Again");
    // The pop-up choice of a domestic partner reaches the mark through its owner step.
    RunOwnerStep(OwnerStep::SetCalendarBookingStatus, 6, kSlot);
    EXPECT_EQ(Calendar[5].BookedPartner(2, 1), 6);
    EXPECT_EQ(Calendar[2].BookedPartner(4, 2), 0);
    EXPECT_EQ(Calendar[3].BookedPartner(1, 3), 0);
    EXPECT_EQ(Calendar[6].BookedPartner(1, 1), 0);

    OpenFromMenu();
    Click(5);
    EXPECT_EQ(Drawn(Row(2, 1)), "* " + T(171) + "|* Own Slot Seven|* Northstar|* $15,000,000 b18");

    // Removing the booking takes the mark with it: a film booked there later has none.
    CalClearSlot = kSlot;
    RemoveProjectBooking();
    EXPECT_EQ(Holder(5, 2, 1), "");
    EXPECT_EQ(Calendar[5].BookedPartner(2, 1), 0);
    EXPECT_EQ(Holder(6, 1, 1), "3/7");
    Booking(5, 2, 1, 1, 4, 2004, "Later Film");
    Click(5);
    EXPECT_EQ(Drawn(Row(2, 1)), T(171) + "|Later Film|Apex|$15,000,000 b18");
}

// Fault: a partnered film's title, cut to its field to make room for the mark in front, kept
// the blank before the cut mark.
TEST_F(ReleaseCalendarTest, APartneredTitleTooLongForItsFieldIsCutAfterAWord) {
    Booking(5, 2, 1, kStudio, kSlot, 2004, "Lighthouse Keeper Who Counted The Waves Of His Bay", 6);
    OpenFromMenu();
    Click(5);
    EXPECT_EQ(ItemText(ScreenItems[Row(2, 1)].ValueText),
              "* Lighthouse Keeper Who Counted The Waves Of His" + std::string(kCutMark));
}

TEST_F(ReleaseCalendarTest, BookingDetailsTextAsTheAssistantShowsIt) {
    ProjectRec p;
    p.ProjectIdx = 4;
    p.Title = "  Harbour Lights ";
    p.Genre = 12;
    p.ProductionBudget = Money(61500000);
    p.StoryLevelsB[3] = 3;
    p.RoleTalentId[11] = 1900;
    p.RoleTalentName[11] = "Rosa Vane";
    p.WritingCredit = "Ian Holt";
    p.RoleTalentId[12] = 1300;
    p.RoleTalentName[12] = "Mo Park";
    p.RoleTalentId[1] = 20;
    p.RoleTalentName[1] = "Ann Lee";
    p.RoleTalentName[2] = "Not Hired";  // a name without a talent id is not listed
    p.RoleTalentId[4] = 30;
    p.RoleTalentName[4] = "Bo Dunn";
    p.Screens = 8;
    p.DomesticPartner = 1;
    p.DomesticPartnerAmount = Money(5000000);
    p.ForeignPartner = 4;
    p.ForeignPartnerAmount = Money(0);
    StoreProject(p, 2, 4);
    Booking(4, 2, 3, 2, 4, 2004, "Harbour Lights");
    std::string screens;
    int screenCount = 0;
    ScreenCountText(8, screens, screenCount);

    const std::string nl = "\n\r";
    const std::string want = "Bluebird" + nl + nl + "Harbour Lights" + nl + T(175) + nl + nl +
                             T(1322) + " $61,500,000" + nl + T(84) + ": 3-" + T(1323) + nl + nl +
                             T(862) + ": Rosa Vane" + nl + T(1017) + ": Ian Holt" + nl + T(861) +
                             ": Mo Park" + nl + nl + T(1324) + nl + "Ann Lee" + nl + nl + nl +
                             "Bo Dunn" + nl + nl + nl + nl + nl + nl + nl + "On " + screens + nl +
                             nl + "Domestic Partner: Apex";

    OpenOnSheet();
    Click(4);
    AsstPromptShown.clear();
    Click(Row(2, 3));
    EXPECT_EQ(AsstPromptShown, want);
    EXPECT_EQ(CalDetailMonth, 4);
    EXPECT_EQ(CalDetailRow, 3);
    EXPECT_EQ(CalDetailWeek, 2);
    EXPECT_EQ(CurPlayer, kStudio);
    EXPECT_EQ(CurProject.ProjectIdx, kSlot) << "the studio's own film is read again";
    EXPECT_EQ(CurProject.Title.trimmed(), "Night Shift");

    // No effects and a foreign partner only.
    p.StoryLevelsB[3] = 0;
    p.DomesticPartnerAmount = Money(0);
    p.ForeignPartnerAmount = Money(2000000);
    StoreProject(p, 2, 4);
    Click(Row(2, 3));
    EXPECT_NE(AsstPromptShown.find(T(84) + ": " + T(224) + nl + nl), std::string::npos);
    const std::string last = nl + nl + "Foreign Partner: Dunmore";
    ASSERT_GE(AsstPromptShown.size(), last.size());
    EXPECT_EQ(AsstPromptShown.substr(AsstPromptShown.size() - last.size()), last);
}

TEST_F(ReleaseCalendarTest, ABookingThatNamesNoProjectGivesHelpText443AndReadsNothing) {
    // An emptied project record, and studios and slots outside their ranges from a damaged save.
    StoreProject(ProjectRec(), 2, 4);  // slot 4 of studio 2 is empty
    const struct {
        const char* name;
        int studio, slot;
        bool drawnWithoutName;
    } cases[] = {
        {"the project is gone", 2, 4, false},
        {"studio 11", 11, 4, true},
        {"a negative slot", 2, -3, false},
        {"slot 31", 2, 31, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calendar = {};
        Booking(4, 1, 1, c.studio, c.slot, 2004, "Whatever");
        OpenOnSheet();
        Click(4);
        if (c.drawnWithoutName) {
            EXPECT_EQ(Drawn(Row(1, 1)), T(171) + "|Whatever||$15,000,000 b18");
        }
        CurProject.Title = "Marker";
        CalDetailMonth = 4;
        CalDetailRow = 1;
        CalDetailWeek = 1;
        EXPECT_EQ(BookingDetailsText(), kGone);
        if (c.studio != 2 || c.slot != 4) {
            EXPECT_EQ(CurProject.Title.trimmed(), "Marker");
        }
        EXPECT_EQ(CurPlayer, kStudio);
    }
}

TEST_F(ReleaseCalendarTest, TheMenuBarCalendarBrowsesButCannotBook) {
    Booking(4, 1, 1, kRival, 2, 2004, "Rival Film");
    CurProject = Film();
    OpenFromMenu();
    EXPECT_EQ(CalendarUp, -1);
    EXPECT_EQ(CurProject.ProjectIdx, 0) << "the project buffer is emptied";
    EXPECT_EQ(Drawn(1), "May 2004||| b26");
    EXPECT_EQ(Drawn(4), "August 2004||1| b23");
    EXPECT_EQ(Drawn(kCalendarWithdrawItem), "-");
    EXPECT_EQ(Drawn(kCalendarBackItem), "-");
    for (int k = kCalendarFirstWeekItem; k <= kCalendarLastWeekItem; ++k)
        EXPECT_EQ(ScreenItems[k].IsShown, 0) << k;
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(CalMonthOpen[k], -1) << k;

    Click(4);
    for (int w = 1; w <= 5; ++w) EXPECT_EQ(ScreenItems[Header(w)].Sprite1Type, -1) << w;
    EXPECT_EQ(Drawn(Header(3)), "|" + T(561) + " 3 - " + T(878) + "|| h379");
    EXPECT_EQ(Drawn(Row(1, 1)), T(171) + "|Rival Film|Everlight|$15,000,000 b18");
    EXPECT_EQ(Drawn(Row(1, 2)), "-");
}

TEST_F(ReleaseCalendarTest, DetailsOnTheMenuBarCalendarLeaveTheMonthsOpen) {
    // Fault: the booked film read for its details stayed in the project buffer and closed months.
    Booking(4, 1, 1, kRival, 2, 2004, "Rival Film");
    OpenFromMenu();
    Click(4);
    ProjectRec late = Film();
    late.PhaseEndMonth[3] = 11;  // post-production ends as December 2005 begins
    late.PhaseEndYear[3] = 2005;
    StoreProject(late, kRival, 2);
    CurProject = ProjectRec();
    Click(Row(1, 1));
    EXPECT_NE(AsstPromptShown.find("Night Shift"), std::string::npos);
    EXPECT_EQ(CurProject.ProjectIdx, 0);
    Click(9);
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(CalMonthOpen[k], -1) << k;
    EXPECT_EQ(ItemText(ScreenItems[9].ValueText), "");
}

TEST_F(ReleaseCalendarTest, TheProjectSheetCalendarOffersWithdrawAndBack) {
    OpenOnSheet();
    EXPECT_EQ(Drawn(kCalendarWithdrawItem), T(224) + "||| b23");
    EXPECT_EQ(Drawn(kCalendarBackItem), "|" + T(321) + "|| b23");
    Click(kCalendarBackItem);
    EXPECT_EQ(CalendarUp, 0);
    EXPECT_EQ(calls, std::vector<std::string>{"DrawReleaseDisplay"});
}

TEST_F(ReleaseCalendarTest, AClosedMonthRefusesItsWeeks) {
    // December 2004 before a February 2005 earliest date: a press on a week's header, which
    // shows the notice and no button, says the date is invalid.
    ProjectRec p = Film();
    p.ReleaseDelay = 6;
    OpenOnSheet(p);
    Click(8);
    test::ExpectMessage();
    Click(Header(1));
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text, "Invalid Release Date");
    EXPECT_EQ(test::ShownMessages()[0].style, MbCritical);
    EXPECT_EQ(Holder(8, 1, 1), "");
    EXPECT_EQ(StoredProject(kStudio, kSlot).ReleaseMonth, 0);
    EXPECT_EQ(CalMonthItem, 8) << "the calendar is drawn again as it was";
}

TEST_F(ReleaseCalendarTest, PressesOnTheDrawnScreenReachTheCalendar) {
    Booking(4, 2, 1, kRival, 2, 2004, "Rival Film");
    StoreProject(Film(), kRival, 2);
    auto press = [](int item) {
        const ScreenItem& it = ScreenItems[item];
        const double x = it.SpriteBox.Left[0] + 5;
        const double y = (it.RowBox.Top + it.RowBox.Bottom) / 2.0;
        PanelMouseDown(0, 1, x, y);
        PanelMouseUp(0, 1, x, y);
    };
    // On the menu bar's calendar a week header has no button.
    OpenFromMenu();
    press(4);
    EXPECT_EQ(CalMonth, 8);
    EXPECT_EQ(CalYear, 2004);
    EXPECT_EQ(CalMonthIndex, 4);
    const ScreenItem& header = ScreenItems[Header(1)];
    PanelMouseDown(0, 1, header.RowBox.Left + 200, header.RowBox.Top + 5);
    PanelMouseUp(0, 1, header.RowBox.Left + 200, header.RowBox.Top + 5);
    EXPECT_EQ(Holder(4, 1, 1), "");
    press(Row(2, 1));
    EXPECT_NE(AsstPromptShown.find("Night Shift"), std::string::npos);

    // On the project sheet the same header books the film.
    CalendarUp = -1;
    CurPage = 7;
    OpenOnSheet();
    press(5);
    press(Header(1));
    EXPECT_EQ(Holder(5, 1, 1), "3/7");
}

// ---- When a film can premiere ---------------------------------------------------------------

// The stages of a film's making, each with the marks of those before it.
enum class Stage { NotStarted, StartBooked, PreProduction, Shooting, PostProduction, Ready };

// "Night Shift" at `stage`, its phases laid out from `start`: one month of pre-production, two
// of shooting, three of post-production.
ProjectRec FilmAt(Stage stage, CalendarMonth start) {
    ProjectRec p = Film();
    StorePhaseCalendar(p, LayOutPhaseCalendar(start, 1, 2, 3));
    p.PreProductionStarted = stage >= Stage::StartBooked;
    p.Scheduled = stage == Stage::StartBooked ? 1 : 0;
    p.ProductionStarted = stage >= Stage::Shooting;
    p.PostProductionStarted = stage >= Stage::PostProduction;
    p.ReadyForRelease = stage == Stage::Ready;
    return p;
}

TEST_F(ReleaseCalendarTest, ReleaseReadinessFollowsTheFilmsMaking) {
    // May 2004; the film's stage, the start of its phases, its re-edit months left, whether it
    // is greenlit and whether this month's production check has run; what can be booked.
    using B = ReleaseBar;
    using S = Stage;
    const struct {
        const char* name;
        Stage stage;
        CalendarMonth start;
        int reEdit;
        bool greenlit, checked;
        ReleaseBar bar;
        bool ready;
        CalendarMonth earliest;
    } cases[] = {
        {"not greenlit", S::PostProduction, {3, 2004}, 0, false, false, B::NoGreenlight, false, {}},
        {"not in production",
         S::NotStarted,
         {6, 2004},
         0,
         true,
         false,
         B::NotInProduction,
         false,
         {}},
        {"a start booked for July",
         S::StartBooked,
         {7, 2004},
         0,
         true,
         false,
         B::None,
         false,
         {1, 2005}},
        {"a booked start that passed",
         S::StartBooked,
         {4, 2004},
         0,
         true,
         false,
         B::Stalled,
         false,
         {}},
        {"in pre-production",
         S::PreProduction,
         {5, 2004},
         0,
         true,
         false,
         B::None,
         false,
         {11, 2004}},
        {"pre-production's end passed",
         S::PreProduction,
         {3, 2004},
         0,
         true,
         false,
         B::Stalled,
         false,
         {}},
        {"shooting", S::Shooting, {3, 2004}, 0, true, false, B::None, false, {9, 2004}},
        {"post-production ending this month",
         S::PostProduction,
         {11, 2003},
         0,
         true,
         false,
         B::None,
         false,
         {5, 2004}},
        {"post-production that should have ended this month",
         S::PostProduction,
         {11, 2003},
         0,
         true,
         true,
         B::Stalled,
         false,
         {}},
        {"ready", S::Ready, {11, 2003}, 0, true, true, B::None, true, {5, 2004}},
        {"ready long since", S::Ready, {1, 2003}, 0, true, false, B::None, true, {5, 2004}},
        {"a re-edit of two months",
         S::Ready,
         {11, 2003},
         2,
         true,
         false,
         B::None,
         false,
         {7, 2004}},
        {"a re-edit long after the first cut",
         S::Ready,
         {1, 2003},
         3,
         true,
         true,
         B::None,
         false,
         {8, 2004}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRec p = FilmAt(c.stage, c.start);
        p.ReleaseDelay = c.reEdit;
        p.Greenlight = c.greenlit;
        const ReleaseReadiness r = ReleaseReadinessOf(p, c.checked);
        EXPECT_EQ(r.bar, c.bar);
        EXPECT_EQ(r.ready, c.ready);
        if (c.bar != ReleaseBar::None) {
            EXPECT_FALSE(r.ReadyBy(12, 2006));
            continue;
        }
        EXPECT_EQ(r.earliest.month, c.earliest.month);
        EXPECT_EQ(r.earliest.year, c.earliest.year);
        EXPECT_TRUE(r.ReadyBy(c.earliest.month, c.earliest.year));
        EXPECT_FALSE(r.ReadyBy(c.earliest.month - 1, c.earliest.year));
        EXPECT_FALSE(r.ReadyBy(c.earliest.month + 1, c.earliest.year - 1));
    }
    EXPECT_EQ(ReleaseReadinessOf(ProjectRec()).bar, ReleaseBar::NoFilm);
}

// Fault: the week headers asked only for a greenlight, so a film never started was booked, and
// premiered in its week without having been made.
TEST_F(ReleaseCalendarTest, AFilmNotInProductionIsBookableInNoWeek) {
    OpenOnSheet(FilmAt(Stage::NotStarted, {6, 2004}));
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(CalMonthOpen[k], 0) << k;
    Click(4);
    for (int w = 1; w <= 5; ++w) {
        const ScreenItem& h = ScreenItems[Header(w)];
        EXPECT_EQ(ItemText(h.Caption1), T(987)) << w;
        EXPECT_EQ(ItemText(h.Caption2), T(708)) << w;
        EXPECT_EQ(h.Sprite1Type, -1) << w;
    }
    test::ExpectMessage();
    Click(Header(1));
    EXPECT_EQ(test::ShownMessages().at(0).text, "Invalid Release Date");
    CurSlot = kSlot;
    EXPECT_FALSE(BookProjectRelease(4, 1, 1, 8, 2004, 0)) << "the booking itself refuses";
    EXPECT_EQ(Holder(4, 1, 1), "");
    EXPECT_EQ(StoredProject(kStudio, kSlot).ReleaseMonth, 0);
    // Started, the same film books its first month.
    OpenOnSheet(FilmAt(Stage::PreProduction, {5, 2004}));
    EXPECT_EQ(CalMonthOpen[6], 0);
    EXPECT_EQ(CalMonthOpen[7], -1) << "November 2004";
    EXPECT_TRUE(BookProjectRelease(7, 1, 1, 11, 2004, 0));
    EXPECT_EQ(Holder(7, 1, 1), "3/7");
}

TEST_F(ReleaseCalendarTest, ABookingItsFilmCannotBeReadyByMovesToItsFirstFreeWeek) {
    // The film, shooting until its post-production begins in June, then three months of it: its
    // earliest week is in September 2004 (calendar month 5), whose first week is full. It was
    // booked for the second week of June, with a partner's mark.
    for (const bool person : {true, false}) {
        SCOPED_TRACE(person ? "a person's film" : "a computer studio's film");
        Calendar = {};
        CurGame.HumanFlags[kStudio] = person ? Flag::True : Flag::False;
        ProjectRec p = FilmAt(Stage::Shooting, {3, 2004});
        p.ReleaseMonth = 6;
        p.ReleaseWeek = 2;
        p.ReleaseYear = 2004;
        StoreProject(p, kStudio, kSlot);
        Booking(2, 2, 1, kStudio, kSlot, 2004, "Night Shift", 4);
        for (int r = 1; r <= 5; ++r) Booking(5, 1, r, kRival, r, 2004, "Rival");
        if (person) test::ExpectMessage();
        CurProject = p;
        EXPECT_TRUE(RecheckReleaseBooking());

        EXPECT_EQ(Holder(2, 2, 1), "");
        EXPECT_EQ(Holder(5, 2, 1), "3/7");
        EXPECT_EQ(Calendar[5].BookedPartner(2, 1), 4);
        EXPECT_EQ(Calendar[5].BookedYear(2, 1), 2004);
        EXPECT_EQ(Calendar[5].BookedTitle(2, 1).trimmed(), "Night Shift");
        const ProjectRec stored = StoredProject(kStudio, kSlot);
        EXPECT_EQ(stored.ReleaseMonth, 9);
        EXPECT_EQ(stored.ReleaseWeek, 2);
        EXPECT_EQ(stored.ReleaseYear, 2004);
        if (person) {
            ASSERT_EQ(test::ShownMessages().size(), 1u);
            EXPECT_EQ(test::ShownMessages()[0].title, T(2171));
            EXPECT_EQ(test::ShownMessages()[0].text, "Night Shift " + T(2173) + " " + T(561) +
                                                         " 2, June 2004.\r\n\r\n" + T(2174) + " " +
                                                         T(561) + " 2, September 2004.");
        }
        // Where it can be ready by its week, the booking stands.
        CurProject = StoredProject(kStudio, kSlot);
        EXPECT_FALSE(RecheckReleaseBooking());
        EXPECT_EQ(Holder(5, 2, 1), "3/7");
    }
}

TEST_F(ReleaseCalendarTest, ABookingNoWeekCanHoldIsGivenUpAndThePersonToldWhy) {
    // What the film lacks, and the end of the person's message.
    const struct {
        const char* name;
        void (*change)(ProjectRec&);
        std::string why;
    } cases[] = {
        {"its greenlight lost", [](ProjectRec& p) { p.Greenlight = false; }, T(2177)},
        {"never started",
         [](ProjectRec& p) {
             p = FilmAt(Stage::NotStarted, {6, 2004});
         },
         T(2176)},
        {"its shooting's end passed",
         [](ProjectRec& p) {
             p = FilmAt(Stage::Shooting, {1, 2004});
         },
         T(2178)},
        {"no free week from its earliest month on",
         [](ProjectRec&) {
             for (int k = 5; k <= 30; ++k)
                 for (int w = 1; w <= 5; ++w)
                     for (int r = 1; r <= 5; ++r) Booking(k, w, r, kRival, 1, 2004, "Rival");
         },
         T(2175) + " September 2004."},
    };
    std::size_t told = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Calendar = {};
        ProjectRec p = FilmAt(Stage::Shooting, {3, 2004});
        c.change(p);
        p.ReleaseMonth = 6;
        p.ReleaseWeek = 2;
        p.ReleaseYear = 2004;
        StoreProject(p, kStudio, kSlot);
        Booking(2, 2, 1, kStudio, kSlot, 2004, "Night Shift");
        test::ExpectMessage();
        CurProject = p;
        EXPECT_TRUE(RecheckReleaseBooking());
        EXPECT_EQ(Holder(2, 2, 1), "");
        const ProjectRec stored = StoredProject(kStudio, kSlot);
        EXPECT_EQ(stored.ReleaseMonth, 0);
        EXPECT_EQ(stored.ReleaseWeek, 0);
        EXPECT_EQ(stored.ReleaseYear, 0);
        ASSERT_EQ(test::ShownMessages().size(), ++told);
        EXPECT_EQ(test::ShownMessages().back().title, T(2172));
        EXPECT_EQ(test::ShownMessages().back().text,
                  "Night Shift " + T(2173) + " " + T(561) + " 2, June 2004.\r\n\r\n" + c.why);
    }
}

// A re-edit that holds the release gives up the booking (its page's own rule): the person is told
// which week went and until when the re-edit holds the film; a computer studio is not.
TEST_F(ReleaseCalendarTest, AReEditThatHoldsTheReleaseSaysSo) {
    CurProject = Film();
    CurProject.ReleaseMonth = 6;
    CurProject.ReleaseWeek = 2;
    CurProject.ReleaseYear = 2004;
    test::ExpectMessage();
    SayReleaseHeld(10, 2004);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].title, T(2172));
    EXPECT_EQ(test::ShownMessages()[0].text, "Night Shift " + T(2173) + " " + T(561) +
                                                 " 2, June 2004.\r\n\r\n" + T(2180) +
                                                 " October 2004.");
    CurGame.HumanFlags[kStudio] = Flag::False;
    SayReleaseHeld(10, 2004);
    CurGame.HumanFlags[kStudio] = Flag::True;
    CurProject.ReleaseMonth = 0;
    SayReleaseHeld(10, 2004);
    EXPECT_EQ(test::ShownMessages().size(), 1u) << "a computer studio, a film without a booking";
}

// A saved game holding bookings made before they asked for a made film: each studio's films are
// put right as it opens, the person told, the computer studio not.
TEST_F(ReleaseCalendarTest, EveryStudiosBookingsArePutRightTogether) {
    CurGame.HumanFlags[kRival] = Flag::False;
    ProjectRec unstarted = FilmAt(Stage::NotStarted, {6, 2004});
    unstarted.ReleaseMonth = 7;
    unstarted.ReleaseWeek = 1;
    unstarted.ReleaseYear = 2004;
    StoreProject(unstarted, kStudio, kSlot);
    Booking(3, 1, 1, kStudio, kSlot, 2004, "Night Shift");
    ProjectRec shooting = FilmAt(Stage::Shooting, {3, 2004});
    shooting.ProjectIdx = 2;
    shooting.Title = "Rival Run";
    shooting.ReleaseMonth = 6;
    shooting.ReleaseWeek = 1;
    shooting.ReleaseYear = 2004;
    StoreProject(shooting, kRival, 2);
    Booking(2, 1, 1, kRival, 2, 2004, "Rival Run");
    ProjectRec ready = FilmAt(Stage::Ready, {1, 2003});
    ready.ProjectIdx = 3;
    ready.ReleaseMonth = 6;
    ready.ReleaseWeek = 2;
    ready.ReleaseYear = 2004;
    StoreProject(ready, kRival, 3);
    Booking(2, 2, 1, kRival, 3, 2004, "Ready Made");
    CurPlayer = 1;
    test::ExpectMessage();

    RecheckAllReleaseBookings();

    EXPECT_EQ(CurPlayer, 1);
    EXPECT_EQ(Holder(3, 1, 1), "");
    EXPECT_EQ(StoredProject(kStudio, kSlot).ReleaseMonth, 0);
    EXPECT_EQ(Holder(2, 1, 1), "");
    EXPECT_EQ(Holder(5, 1, 1), "5/2") << "September 2004, silently";
    EXPECT_EQ(StoredProject(kRival, 2).ReleaseMonth, 9);
    EXPECT_EQ(Holder(2, 2, 1), "5/3") << "a film ready keeps its week";
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_NE(test::ShownMessages()[0].text.find("Night Shift"), std::string::npos);
}

}  // namespace
}  // namespace velmora
