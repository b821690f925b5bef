// Screens showing names of the full length the game accepts (studio names of 50 characters, as
// the Customize Names box takes, and film titles of 50, as the title box takes), drawn offscreen
// at 1024 x 768 and 1280 x 1024 with the shipped data folder: each name or title a screen shows
// stands whole, or cut at its end with the cut mark, never losing its start, and stands clear of
// every other item (build/renders/long_names_<screen>_<width>.png, to look at).
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "agenda/agenda.h"
#include "agenda/agenda_screen.h"
#include "app/form1.h"
#include "base/text_utils.h"
#include "core/helpers.h"
#include "core/award_files.h"
#include "core/code_texts.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/fame_hall.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/record_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "deals/pool_fixture.h"
#include "deals/pool_screen.h"
#include "editors/talent_db_fixture.h"
#include "events/award_ceremony.h"
#include "events/award_fixture.h"
#include "events/award_screens.h"
#include "events/flix_window.h"
#include "events/news_file.h"
#include "events/news_types.h"
#include "events/trade_paper.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/window_labels.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "projects/development_sheet.h"
#include "projects/listed_films.h"
#include "projects/project_status.h"
#include "projects/sheet_game.h"
#include "records/film_revenue_totals.h"
#include "records/film_vault_file.h"
#include "records/reports_screen.h"
#include "records/revenue_breakdown.h"
#include "records/vault_game.h"
#include "release/calendar_bookings.h"
#include "release/release_calendar.h"
#include "release/release_display.h"
#include "setup/calendar_tables.h"
#include "setup/default_records.h"
#include "setup/dimmed_office.h"
#include "setup/master_files.h"
#include "setup/player_options.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/main_menu_flags.h"
#include "ui/menu_router.h"
#include "ui/panel_styles.h"
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"
#include "ui/text_fit.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

// What a screen showed: its texts and pictures where they stand, the texts drawn into less room
// than they need, and the texts it must show.
struct ShownScreen {
    std::vector<test::DrawnBox> boxes;
    std::vector<std::string> cut;
    std::vector<std::string> wanted;
};

// A row of the table: the screen's name, and what sets up a game with long names in the window
// of the test's size, draws the screen and returns what it showed.
struct LongNamesScreen {
    const char* name;
    std::function<ShownScreen()> show;
};

// What `drawn` recorded, and the texts the screen must show.
ShownScreen Shown(const test::DrawnBoxes& drawn, std::vector<std::string> wanted) {
    return {drawn.Boxes(), drawn.CutTexts(), std::move(wanted)};
}

// Letters a cut text keeps at the least before its mark.
constexpr std::size_t kLeastKept = 12;
// Pixels two texts on one line stand apart at the least, to read as two texts.
constexpr int kClearGap = 4;

// Whether `shown` holds `text` whole, or its start of kLeastKept letters or more followed by the
// cut mark.
bool HoldsWholeOrCut(const std::string& shown, const std::string& text) {
    if (shown.find(text) != std::string::npos) return true;
    for (std::size_t n = text.size() - 1; n >= std::min(kLeastKept, text.size()) && n > 0; --n) {
        std::string start = text.substr(0, n);
        while (!start.empty() && start.back() == ' ') start.pop_back();
        if (shown.find(start + std::string(kCutMark)) != std::string::npos) return true;
    }
    return false;
}

// The faults of what a screen showed, one line each: a wanted text drawn neither whole (in one
// text, or in two drawn one after the other, broken at a blank) nor cut at its end with the
// mark; a text drawn into less room than it needs; two items that overlap, or two texts on one
// line closer than kClearGap pixels.
std::vector<std::string> LongNameFaults(const ShownScreen& s) {
    std::vector<std::string> faults;
    std::vector<const test::DrawnBox*> texts;
    for (const test::DrawnBox& b : s.boxes)
        if (b.text) texts.push_back(&b);
    for (const std::string& want : s.wanted) {
        bool found = false;
        for (std::size_t i = 0; i < texts.size() && !found; ++i) {
            found = HoldsWholeOrCut(texts[i]->what, want) ||
                    (i + 1 < texts.size() &&
                     HoldsWholeOrCut(texts[i]->what + " " + texts[i + 1]->what, want));
        }
        if (!found) faults.push_back("not shown: " + want);
    }
    for (const std::string& c : s.cut) faults.push_back("cut by its room: " + c);
    const auto where = [](const test::DrawnBox& b) {
        return b.what + " at " + std::to_string(b.rect.left) + "," + std::to_string(b.rect.top) +
               "-" + std::to_string(b.rect.right) + "," + std::to_string(b.rect.bottom);
    };
    for (std::size_t i = 0; i < s.boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < s.boxes.size(); ++j) {
            const test::DrawnBox& a = s.boxes[i];
            const test::DrawnBox& b = s.boxes[j];
            TextRect widened = a.rect;
            if (a.text && b.text) {
                widened.left -= kClearGap;
                widened.right += kClearGap;
            }
            if (test::Overlap(widened, b.rect)) faults.push_back(where(a) + " / " + where(b));
        }
    }
    return faults;
}

// Studio names and film titles of 50 characters, the most their boxes take.
const std::vector<std::string> kLongStudios = {
    "Grand Meridian Pictures and Television Company Ltd",
    "Northstar Features Independent Film Partners Group",
    "Redwood Screen Works Theatrical Distribution House",
    "Bluebird Motion Pictures and Family Entertainments",
    "Harbour Films International Group of Story Tellers",
    "Silverlake Studios Animation and Live Action Works",
    "Everlight Cinema Productions and Worldwide Release",
    "Copperfield Talkies Company of the Western Valleys",
    "Paragon Reel Company Independent Pictures Alliance",
    "Lanternlight Features and Film Entertainment Group",
};
const std::vector<std::string> kLongTitles = {
    "The Extraordinary Night Train Adventure of Lorelei",
    "Letters From the Lighthouse Keeper to His Daughter",
    "The Crooked Man and the Dragon's Egg of Wintermoor",
    "An Autumn at Larkspur House Under the Fallen Stars",
    "The Sound of the Phantom Operator at Midnight Hour",
    "Blazewoman vs. Professor Havoc and the Iron Legion",
    "A Boxer in Goldmere and the Last Round of the Year",
    "The Secret Garden of the Old Clockmaker's Daughter",
    "Wild Horses Running Over the Copper Sky at Dawning",
    "Iron Meadow and the Long Road Home Over the Passes",
};

// A studio name of 50 characters in wide letters, and an owner's name of 50.
const std::string kWideStudio = "Wow Mammoth Worldwide Movie Works of Warm Memories";
const std::string kLongOwner = "Maximiliana Wilhelmina Woodsworth-Wainwright Moore";
const std::string kLongSoundFile = "mammoth_worldwide_motion_pictures_grand_fanfar.wav";

// Whether the screen of the row is drawn in the bold font: every studio's style is bold, as the
// player options' bold box makes it.
bool BoldFont = false;

// The row `show` drawn in the bold font.
std::function<ShownScreen()> InBold(std::function<ShownScreen()> show) {
    return [show] {
        BoldFont = true;
        ShownScreen shown = show();
        BoldFont = false;
        return shown;
    };
}

// Ten studios of the long names, player 1 the first.
void NameTenStudios() {
    for (int k = 1; k <= 10; ++k) Players[k].StudioName = kLongStudios[k - 1];
}

// The film vault with a film of each studio, every studio's films listed: each row shows its
// title and studio and ends inside the list, where at 1024 x 768 the titles were cut back to 30
// letters without a mark and the grosses ran past the list's right edge.
ShownScreen VaultOfLongNames() {
    test::SetUpVaultYears(10, 1);
    NameTenStudios();
    Players[1].VaultPageSettings[1] = -1;
    for (int k = 1; k <= 10; ++k) {
        ProjectRec p;
        p.OwnerStudio = static_cast<std::int16_t>(k);
        p.Title = kLongTitles[k - 1];
        p.Genre = static_cast<std::uint8_t>(k == 1 ? 41 : 70 + k);
        p.SubGenre = static_cast<std::uint8_t>(k % 3);
        p.ReleaseYear = 2025;
        p.ReleaseMonth = static_cast<std::uint8_t>(k + 2);
        p.ReleaseWeek = 4;
        p.sqAnchor = -1;
        p.RevenueA[1] = Money(309799999LL * k);
        if (k % 2 == 0) p.DomesticPartnerAmount = Money(1000000);
        ComputeFilmRevenueTotals(p);
        CurProject = p;
        AddFilmToVault();
    }
    MakeDimmedOffice(1);
    CurScreen = 1;
    RouteMenuBarEntry(17);
    EXPECT_EQ(CurScreen, 17);
    // The list's rows, one box each, as wide as its font draws them; the list's room is its
    // width less its frame and scroll bar.
    ShownScreen shown;
    PictureBox measure("Measure", 1, 1);
    measure.SetFont(SrcList.Font);
    const int room = SrcList.Width - 20;
    int top = 0;
    int partnered = 0;
    for (const std::string& row : SrcList.Items) {
        partnered += row.find(" * ") != std::string::npos;
        const int width = measure.TextWidth(row);
        shown.boxes.push_back({row, {0, top, width, top + 16}, true});
        if (width > room) shown.cut.push_back(row);
        top += 16;
    }
    EXPECT_EQ(partnered, 5);  // a partnered film's studio keeps its mark, cut or whole
    shown.wanted = kLongTitles;
    shown.wanted.insert(shown.wanted.end(), kLongStudios.begin(), kLongStudios.end());
    return shown;
}

// The Top Ten list, on the view screen (23) or the editor (106), with ten films of long titles
// and studios: a title ran under its row's bullet at 1024 x 768.
ShownScreen TopTenOfLongTitles(int screen) {
    test::MakeWorkingFolder();
    CreateEmptyTopTenFile();
    TopTenRec& list = TopTen[21];
    for (int e = 1; e <= 10; ++e) {
        list.FilmTitle[e] = kLongTitles[e - 1];
        list.StudioName[e] = kLongStudios[e - 1];
        list.ReleaseDate[e] = "12/2005";
        list.WorldwideGross[e] = Money(2234567890LL - 1000000LL * e);
        list.ListGross[e] = Money(1234567890LL - 1000000LL * e);
    }
    WriteTopTenFile();
    CurPlayer = 1;
    ActivePanel = 0;
    ApplyPlayerStyleToPanel();
    CurScreen = static_cast<std::int16_t>(screen);
    const FontSpec own = Panel(0)->Font();
    test::DrawnBoxes drawn(Panel(0));
    Hooks.OpenTopTen();
    EXPECT_EQ(Panel(0)->Font(), own);  // the smaller font was the list's drawing's alone
    std::vector<std::string> wanted = kLongTitles;
    wanted.push_back(kLongStudios[0]);
    return Shown(drawn, wanted);
}

// The talent database editor with a database whose author takes all 50 characters: the author
// was cut at both ends of column 1 at 1024 x 768.
ShownScreen TalentDatabaseOfALongAuthor() {
    const std::string author = kLongStudios[0];
    test::WriteDataFile("TalentDB/Actors.tdb",
                        test::MakeTalentDatabase(1, author, "Working actors."));
    Hooks.HideAssistantWindow = [] {};
    Hooks.ShowMainMenuPanel = [] {};
    OpenTalentDBEditor();
    ShowQvForm = [author] {
        SecondaryItems[1].Caption1 = author;
        SecondaryItems[1].ScratchNo = 1;
        SecondaryItems[1].ValueText = "Actors.tdb";
        SecondaryLayout.BlockText = "Working actors.";
    };
    CurItem = 1;
    TalentDBEditorClick();
    EXPECT_EQ(TalentDBKind, 1);
    // The record drawn again, as a click on it draws it, on the page the database opened.
    test::DrawnBoxes drawn(Panel(0));
    ShowTalentDBRecord();
    return Shown(drawn, {author});
}

// The development sheet of a film with a writer at work: "Attached: Dexmund Pemwel" ended under
// the line's help mark at 1024 x 768, beside a long title and with the longest writer's name the
// shipped list holds beside a short one.
ShownScreen DevelopmentSheetOf(const std::string& title, const std::string& writer) {
    test::SheetGame();
    test::NewSheetProject([&](ProjectRec& p) {
        p.Title = title;
        p.Status = ProjectStatus::Writing;
        p.WritingCredit = writer;
    });
    FontSpec font = Panel(0)->Font();
    font.bold = true;
    Panel(0)->SetFont(font);
    test::DrawnBoxes drawn(Panel(0));
    OpenDevelopmentSheet();
    // The sheet's font stepped down for its own drawing only: the project's other tabs, drawn
    // on the same panel, keep the panel's font.
    EXPECT_EQ(Panel(0)->Font(), font);
    return Shown(drawn, {title, GetDictText(2000) + " " + writer});
}

// The project strip above the tabs with four projects of the titles given, each a different
// status and genre.
ShownScreen ProjectStripOf(const std::vector<std::string>& titles) {
    test::SheetGame();
    CurGame.GameYear = 2004;
    CurGame.GameMonth[1] = 5;
    test::StoreListedFilms(
        {
            {titles[0].c_str(), 20, 4, 5, 5, 0, 0, 0, false, false},
            {titles[1].c_str(), 130, 77, 3, 4, 0, 0, 0, false, true},
            {titles[2].c_str(), 245, 41, 5, 5, 2005, 12, 5, false, false},
            {titles[3].c_str(), 30, 76, 2, 3, 0, 0, 0, false, false},
        },
        [](ProjectRec& p, int) {
            p.WritingMonths = 9;
            p.WritingToMonth = 1;
            p.WritingToYear = 2005;
        });
    Players[1].ListPositions[1] = 6;  // by title
    CurScreen = 1;
    test::DrawnBoxes drawn(Hooks.ProjList);
    RouteMenuBarEntry(3);
    EXPECT_EQ(ListScroll.ListRowCount, 4);
    std::vector<std::string> wanted = titles;
    for (const int code : {4, 77, 41, 76}) {
        std::string genre;
        GenreText(code, genre);
        wanted.push_back(genre);
    }
    return Shown(drawn, wanted);
}

// Ten studios with the long names, studio 1 played by a person in the default office, dimmed;
// the main panel in its style.
void TenLongNamedStudios() {
    test::MakeWorkingFolder();
    CurGame.NumStudios = 10;
    CurGame.HumanFlags[1] = Flag::True;
    NameTenStudios();
    CurPlayer = 1;
    Players[1].OfficePicture = "office01.jpg";
    for (int k = 1; k <= 10; ++k) Players[k].StyleBold = BoldFont ? Flag::True : Flag::False;
    MakeDimmedOffice(1);
    ActivePanel = 0;
    ApplyPlayerStyleToPanel();
}

// The ten long names with the second studio's in wide letters.
std::vector<std::string> LongAndWideStudios() {
    std::vector<std::string> names = kLongStudios;
    names[1] = kWideStudio;
    Players[2].StudioName = kWideStudio;
    return names;
}

// Ten studios under the game's default names, the studio with the widest of them in the panel's
// font returned: "Bluebird Motion Pictures", "Paragon Reel Company" and "Lantern Hill
// Productions" stood wider than their places at 1024 x 768.
int WidestDefaultNamedStudio() {
    TenLongNamedStudios();
    int widest = 2;
    for (int k = 2; k <= 10; ++k) {
        Players[k].StudioName = GetPlayerDictText(k);
        if (Panel(0)->TextWidth(Players[k].StudioName.trimmed()) >
            Panel(0)->TextWidth(Players[widest].StudioName.trimmed()))
            widest = k;
    }
    return widest;
}

ShownScreen StudioCashNames() {
    TenLongNamedStudios();
    CurScreen = kReportsScreen;
    OpenReports();
    test::DrawnBoxes drawn(Panel(0));
    SelectSubMenuItem(3);
    return Shown(drawn, kLongStudios);
}

// The agenda of a month in which each rival set up a new film, and the person's own turn.
ShownScreen AgendaNames() {
    TenLongNamedStudios();
    std::filesystem::create_directories(test::DataDir() / "SavedGames" / "SG000");
    CurGame.GameYear = 2026;
    SetAgendaItem(11);
    for (int s = 2; s <= 10; ++s) {
        CurPlayer = static_cast<std::int16_t>(s);
        CurProject = ProjectRec{};
        CurProject.Title = kLongTitles[s % 2];
        CurProject.Genre = 3;
        SetAgendaItem(12);
    }
    CurPlayer = 1;
    test::DrawnBoxes drawn(Panel(0));
    OpenAgendaScreen();
    // The agenda's first page: the turn and the first nine rivals' films.
    return Shown(drawn, std::vector<std::string>(kLongStudios.begin(), kLongStudios.end() - 1));
}

// August 2004 opened from the project sheet, with the long titles of rival and partnered films.
ShownScreen CalendarNames() {
    TenLongNamedStudios();
    CurGame.GameYear = 2004;
    CurGame.GameMonth[1] = 5;
    test::Book(4, 1, 1, 3, 1, kLongTitles[0].c_str(), 41, 142000000, 4);
    test::Book(4, 1, 2, 7, 2, kLongTitles[1].c_str(), 77, 142000000);
    test::Book(4, 2, 1, 10, 1, kLongTitles[0].c_str(), 73, 142000000);
    DimOfficeLoaded = false;
    test::OpenNightShiftCalendar();
    test::DrawnBoxes drawn(Panel(0));
    CurItem = 4;
    ReleaseCalendarClick();
    return Shown(drawn, {std::string("* ") + kLongTitles[0], std::string("* ") + kLongStudios[2],
                         kLongTitles[1], kLongStudios[6], kLongTitles[0], kLongStudios[9]});
}

// The award history of the second year, every winner of a long-named studio.
ShownScreen AwardHistoryNames() {
    TenLongNamedStudios();
    CurGame.FirstYears[0] = 2024;
    CurGame.YearsPlayed = 2;
    CurGame.GameYear = 2026;
    CurGame.GameMonth[1] = 6;
    ClearAwardRec();
    for (int k = 1; k <= kAwardCategories; ++k) {
        CurAward.NomCredit(k, 1) = "Winner Number " + std::to_string(k);
        CurAward.NomTitle(k, 1) = kLongTitles[k % 2];
        CurAward.NomStudioName(k, 1) = kLongStudios[k - 1];
        CurAward.Winner[k] = 1;
    }
    WriteAwardDB(2);
    CurScreen = 16;
    test::DrawnBoxes drawn(Panel(0));
    Hooks.OpenAwardHistory();
    std::vector<std::string> expected = kLongStudios;
    for (int k = 1; k <= kAwardCategories; ++k) expected.push_back(kLongTitles[k % 2]);
    return Shown(drawn, expected);
}

// The reports' studio chooser shows the chosen studio's name in the first tab, which must end
// before the "Finances" tab begins.
ShownScreen StudioChooserName() {
    TenLongNamedStudios();
    CurScreen = kReportsScreen;
    OpenReports();
    for (const int s : {1, 2}) {
        SCOPED_TRACE(s);
        PopUpKind = 68;
        PopUpValue = static_cast<std::int16_t>(s);
        ApplyPopUpChoice();
        const WindowLabel& name = SubMenuText(1);
        PictureBox measure("tab", 1, 1);
        measure.SetFont(name.Font);
        const std::string& shown = name.Caption;
        const std::string whole = kLongStudios[s - 1];
        EXPECT_TRUE(shown == whole || (shown.ends_with(kCutMark) &&
                                       whole.starts_with(shown.substr(0, shown.size() - 1))))
            << shown;
        EXPECT_LE(name.Left + measure.TextWidth(shown), name.Left + name.Width);
        EXPECT_LE(name.Left + name.Width, SubMenuText(2).Left);
    }
    // The tab is a window label, not a screen item: checked above by its own measures.
    return {};
}

ShownScreen StudioOptionsName() {
    TenLongNamedStudios();
    CurScreen = 1;
    OptPlayer = 1;
    test::DrawnBoxes drawn(Panel(0));
    DrawAdvancedOptionsPanel();
    return Shown(drawn, {kLongStudios[0]});
}

// The nominees page of Best Actress, five nominees of long-named studios and long titles, or
// its winner page.
ShownScreen CeremonyNames(bool winnerPage) {
    EXPECT_NO_FATAL_FAILURE(test::MakeCeremonyGame());
    CurGame.NumStudios = 10;
    NameTenStudios();
    ClearAwardRec();
    const char* people[5] = {"Vera Lake", "Lia Marsh", "Ann Lee", "Rosa Quint", "Mae Dorn"};
    for (int p = 1; p <= 5; ++p) {
        CurAward.NomCredit(4, p) = people[p - 1];
        CurAward.NomTitle(4, p) = kLongTitles[p % 2];
        CurAward.NomStudio(4, p) = p;
        CurAward.NomStudioName(4, p) = kLongStudios[p - 1];
        // A talent of her own, so her portrait (the stand-in picture) comes up over her lines.
        CurAward.NomTalentId(4, p) = 600 + p;
        TalentRec t;
        t.FirstName = people[p - 1];
        t.MiddleName = "";
        t.LastName = "";
        t.Category = 2;
        PutRecord(CurGame.TalentFileNo, 600 + p, t);
    }
    CurAward.Winner[4] = 3;  // the middle nominee, between two portraits
    CurAward.WinnerStudio[4] = 3;
    WriteAwardDB(2);
    std::int16_t year = 2;
    ReadAwardDB(year);
    StartAwardCeremony();
    test::DrawnBoxes drawn(Panel(0));
    CurItem = kCeremonySoundOff;
    AwardCeremonyClick();
    EXPECT_EQ(NomCategory, 4);
    std::vector<std::string> expected(people, people + 5);
    for (int p = 1; p <= 5; ++p) {
        expected.push_back(kLongTitles[p % 2]);
        expected.push_back(kLongStudios[p - 1]);
    }
    if (winnerPage) {
        drawn.Clear();
        CurItem = kCeremonyReveal;
        AwardCeremonyClick();
        EXPECT_EQ(WinnerShown, -1);
    }
    return Shown(drawn, expected);
}

// Compare Studios, ranked by total revenue: each block's heading is its studio's name.
ShownScreen CompareStudiosNames() {
    TenLongNamedStudios();
    const std::vector<std::string> names = LongAndWideStudios();
    CurScreen = kReportsScreen;
    OpenReports();
    test::DrawnBoxes drawn(Panel(0));
    SelectSubMenuItem(6);
    return Shown(drawn, names);
}

// The hall of fame with the running game's entry of a wide studio name and a place won by an
// owner of a 50-letter name.
ShownScreen HallOfFameNames() {
    TenLongNamedStudios();
    Players[1].StudioName = kWideStudio;
    CreateEmptyFameHallFile();
    {
        RecordFileScope file("\\MstFiles\\famehall.dat", kFameHallRecLen);
        FameHallRec place;
        place.PlayerName = kLongOwner;
        place.StudioName = kLongStudios[3];
        place.GameId = Money(77);
        place.FameTotal = Money(903280948);
        PutRecord(file.number(), 1, place);
    }
    test::DrawnBoxes drawn(Panel(0));
    RouteMenuBarEntry(14);
    EXPECT_EQ(CurScreen, 14);
    return Shown(drawn, {kWideStudio, "1. " + kLongOwner});
}

// A studio name of 50 capitals, wider at the paper's 8 points than the paper's studio line.
const std::string kCapitalStudio = "MGM WOW WOMBAT WORLDWIDE MOVIE WORKS WOW WARM MWMW";

// A page of the trade paper about studio 1, of a name in capitals: the box office page shows
// it in capitals, the ordinary page as it is. The paper is a window of its own, saved beside
// the table's renders (long_names_trade_paper_<page>_<width>_paper.png).
ShownScreen TradePaperNames(int newsType, const char* page) {
    TenLongNamedStudios();
    Players[1].StudioName = kCapitalStudio;
    std::filesystem::create_directories(test::DataDir() / "SavedGames" / "SG000");
    CurGame.FirstYears[0] = 2004;
    CurGame.GameYear = 2005;
    CurGame.GameMonth[1] = 3;
    ClearNewsRec();
    CurNews.Headline = "Night Train Opens Big";
    CurNews.Line2 = "$48,200,000";
    CurNews.Line3 = "$31,900,000";
    CurNews.Line4 = "$80,100,000";
    SetNewsType(newsType);
    CurNews.Studio = 1;
    WriteNewsRec();
    FlixForm form;
    form.LoadForm();
    TradePaper& paper = form.model();
    // The name is wider than the studio line's room, 14 pixels less than the paper's width.
    PictureBox measure("Measure", 1, 1);
    FontSpec font;
    font.name = MainFontName;
    font.size = 8;
    measure.SetFont(font);
    EXPECT_GT(measure.TextWidth(kCapitalStudio), paper.flixPic.Width() - 14);
    test::DrawnBoxes drawn(&paper.flixPic);
    paper.FlixRecNo = 1;
    paper.ShowItem();
    const QImage shot = form.Render();
    const std::filesystem::path dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(shot.save(QString::fromStdString(
        (dir / ("long_names_trade_paper_" + std::string(page) + "_" + std::to_string(ScrWidth) +
                "_paper.png"))
            .string())));
    ShownScreen shown = Shown(drawn, {kCapitalStudio});
    form.UnloadForm();
    return shown;
}

// The talent pool with its first actor under a production deal with `studio`.
ShownScreen TalentPoolDealOf(int studio) {
    test::MakePoolGame();
    test::GiveDeal(3, studio, 250000);
    test::PoolDefaults();
    CurPlayer = 1;
    ResetPlayerCounters(1);
    CurScreen = 18;
    ApplyPlayerStyleToPanel();
    test::DrawnBoxes drawn(Panel(0));
    StartTalentPool();
    EXPECT_EQ(CurTalentId, 3);
    // The panel's texts and pictures: those right of its left edge (the list's headers end
    // before it).
    ShownScreen shown = Shown(drawn, {"Production Deal", Players[studio].StudioName.trimmed()});
    std::erase_if(shown.boxes, [](const test::DrawnBox& b) {
        return b.rect.left < ScreenLayout.ColLeft[1];
    });
    // The talent list, a box of its own at the panel's foot, which at 1024 x 768 reaches under
    // the panel's last rows: "Production Deal" lost its "P" under it in the bold font.
    const int foot = Panel(0)->Height();
    shown.boxes.push_back(
        {"talent list",
         {TalList.Left, foot - TalList.Height, TalList.Left + TalList.Width, foot},
         false});
    return shown;
}

// The release tab of a finished film whose theme music and intro sound have long file names.
ShownScreen ReleaseTabMusic(const std::string& theme, const std::string& intro) {
    TenLongNamedStudios();
    CurGame.GameYear = 2004;
    CurGame.GameMonth[1] = 5;
    OpenProjectFile();
    CurSlot = 5;
    CurScreen = 3;
    CurPage = 7;
    ProjectRec p;
    p.ProjectIdx = 5;
    p.Title = kLongTitles[0];
    p.Screens = 12;
    p.PreProductionStarted = true;
    p.ReadyForRelease = true;
    p.ReleaseWeek = 3;
    p.ReleaseMonth = 9;
    p.ReleaseYear = 2004;
    p.MusicFile = theme;
    p.SecondSoundFile = intro;
    CurProject = p;
    test::DrawnBoxes drawn(Panel(0));
    DrawReleaseDisplay();
    return Shown(drawn, {theme, intro});
}

// The revenue breakdown of a film released with partners at home and abroad, each of them
// `partner`: its partner lines read "Changed from" and the partner's name.
ShownScreen RevenueBreakdownOfPartners(int partner) {
    ProjectRec f;
    f.Title = kLongTitles[1];
    f.OwnerStudio = 1;
    for (const int side : {0, 1}) {
        auto& block = side == 0 ? f.RevenueA : f.RevenueB;
        block[1] = Money(487654321);
        block[2] = Money(243827160);
        for (int k = 4; k <= 9; ++k) block[k] = Money(23456789LL + k);
    }
    f.DomesticPartner = static_cast<std::uint8_t>(partner);
    f.DomesticPartnerAmount = Money(12500000);
    f.ForeignPartner = static_cast<std::uint8_t>(partner);
    f.ForeignPartnerAmount = Money(9800000);
    f.TotalCost = Money(181481468);
    CurScreen = 17;
    CurProject = f;
    OtherProject = f;
    UserChoice = 0;
    test::DrawnBoxes drawn(Panel(0));
    OpenRevenueBreakdown();
    const std::string line = GetDictText(963) + " " + Players[partner].StudioName.trimmed();
    return Shown(drawn, {line, line});
}

const std::vector<LongNamesScreen> kScreens = {
    // The vault, the top ten lists, the talent database editor and the project's sheets.
    {"vault", VaultOfLongNames},
    {"top_ten", [] { return TopTenOfLongTitles(23); }},
    {"top_ten_editor", [] { return TopTenOfLongTitles(106); }},
    {"talent_db_author", TalentDatabaseOfALongAuthor},
    {"development_sheet", [] { return DevelopmentSheetOf(kLongTitles[0], "Dexmund Pemwel"); }},
    {"development_sheet_longest_writer",
     [] { return DevelopmentSheetOf("Night Shift", "Gwenette Calcombe"); }},
    // The strip's widest title stood 3 pixels from its genre at 1024 x 768, and read as one
    // text with it ("...Night Train Adventure").
    {"project_strip",
     [] {
         return ProjectStripOf({kLongTitles[0], kLongTitles[1], kLongTitles[2], kLongTitles[8]});
     }},
    {"project_strip_short_titles",
     [] {
         return ProjectStripOf({"The Extraordinary Night Train Adventure", "Night Shift",
                                "Copper Sky", "An Autumn at Larkspur House"});
     }},
    // Studio Cash, the agenda, the release calendar, Award History, the reports' studio
    // chooser, Studio Options and a ceremony page of five nominees with portraits.
    {"studio_cash", StudioCashNames},
    {"agenda", AgendaNames},
    {"release_calendar", CalendarNames},
    {"award_history", AwardHistoryNames},
    {"reports_studio_chooser", StudioChooserName},
    {"studio_options", StudioOptionsName},
    {"ceremony_nominees", [] { return CeremonyNames(false); }},
    {"ceremony_winner", [] { return CeremonyNames(true); }},
    // Compare Studios, the hall of fame, the trade paper, the talent pool's panel, the release
    // tab and the revenue breakdown, in the plain and the bold font.
    {"compare_studios", CompareStudiosNames},
    {"compare_studios_bold", InBold(CompareStudiosNames)},
    {"hall_of_fame", HallOfFameNames},
    {"hall_of_fame_bold", InBold(HallOfFameNames)},
    {"trade_paper_box_office", [] { return TradePaperNames(83, "box_office"); }},
    {"trade_paper_ordinary", [] { return TradePaperNames(58, "ordinary"); }},
    {"talent_pool_deal", [] {
         TenLongNamedStudios();
         Players[2].StudioName = kWideStudio;
         return TalentPoolDealOf(2);
     }},
    {"talent_pool_deal_bold", InBold([] {
         TenLongNamedStudios();
         Players[2].StudioName = kWideStudio;
         return TalentPoolDealOf(2);
     })},
    {"talent_pool_deal_default_names", [] { return TalentPoolDealOf(WidestDefaultNamedStudio()); }},
    {"talent_pool_deal_default_names_bold",
     InBold([] { return TalentPoolDealOf(WidestDefaultNamedStudio()); })},
    {"release_tab_music", [] { return ReleaseTabMusic("theme_suspense.mid", kLongSoundFile); }},
    {"release_tab_music_bold",
     InBold([] { return ReleaseTabMusic("theme_suspense.mid", kLongSoundFile); })},
    {"revenue_breakdown", [] {
         TenLongNamedStudios();
         Players[4].StudioName = kWideStudio;
         return RevenueBreakdownOfPartners(4);
     }},
    {"revenue_breakdown_bold", InBold([] {
         TenLongNamedStudios();
         Players[4].StudioName = kWideStudio;
         return RevenueBreakdownOfPartners(4);
     })},
    {"revenue_breakdown_default_names",
     [] { return RevenueBreakdownOfPartners(WidestDefaultNamedStudio()); }},
    {"revenue_breakdown_default_names_bold",
     InBold([] { return RevenueBreakdownOfPartners(WidestDefaultNamedStudio()); })},
};

// A screen of the table, at a window width.
class LongNamesFit : public ::testing::TestWithParam<std::tuple<std::size_t, int>> {};

TEST_P(LongNamesFit, NamesShowWholeOrCutAtTheirEndClearOfTheirNeighbours) {
    const auto [row, width] = GetParam();
    const LongNamesScreen& screen = kScreens[row];
    for (const auto& names : {kLongStudios, kLongTitles})
        for (const std::string& name : names) ASSERT_EQ(name.size(), 50u) << name;
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    test::RenderWindow form(test::RenderSize(width));
    const ShownScreen shown = screen.show();
    EXPECT_EQ(LongNameFaults(shown), std::vector<std::string>());
    test::SaveRender(
        form,
        ("long_names_" + std::string(screen.name) + "_" + std::to_string(width) + ".png").c_str());
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, LongNamesFit,
                         ::testing::Combine(::testing::Range<std::size_t>(0, kScreens.size()),
                                            ::testing::Values(1024, 1280)),
                         [](const ::testing::TestParamInfo<std::tuple<std::size_t, int>>& info) {
                             return std::string(kScreens[std::get<0>(info.param)].name) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace velmora
