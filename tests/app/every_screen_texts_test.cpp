// Every screen and tab of a game in play, and the windows that draw texts, opened as a player
// opens them at 1024 x 768 and 1280 x 1024, in the plain and the bold font, with the game's
// default names and with ten studio names and every film title of 50 letters: no text loses
// letters unmarked. Each text the screens draw stands whole in the room it was drawn into,
// inside its panel and window and clear of every other text, picture and control, or gives up
// its end with the cut mark; the texts of the windows' own labels, lists and fields too; and
// a long name or title shown in part ends with the mark. A fault names the screen, the text
// and its room (build/renders/every_screen_<screen>_<config>.png shows a screen found at fault,
// and every screen with VELMORA_EVERY_SCREEN_RENDERS=1 in the environment).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "app/form1.h"
#include "app/main_menu_actions.h"
#include "app/main_window_setup.h"
#include "app/master_checks.h"
#include "casting/casting_screen.h"
#include "core/award_files.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_record.h"
#include "core/talent_file.h"
#include "deals/deal_screen_open.h"
#include "deals/pool_screen.h"
#include "devtools/soak_driver.h"
#include "editors/customise_screen.h"
#include "editors/database_chooser.h"
#include "editors/source_db_commands.h"
#include "editors/talent_db_commands.h"
#include "events/award_ceremony.h"
#include "events/award_screens.h"
#include "events/flix_window.h"
#include "events/trade_paper.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/text_cut.h"
#include "gfx/window_labels.h"
#include "images/background_designer.h"
#include "images/image_manager.h"
#include "images/image_manager_window.h"
#include "images/image_preview.h"
#include "platform/paths.h"
#include "projects/project_list.h"
#include "records/film_vault_file.h"
#include "records/film_vault_screen.h"
#include "release/box_office_display.h"
#include "release/premiere.h"
#include "release/premiere_marquee.h"
#include "release/project_bids.h"
#include "release/release_calendar.h"
#include "setup/calendar_tables.h"
#include "release/release_summary.h"
#include "release/top_ten_check.h"
#include "schedules/production_schedule.h"
#include "schedules/schedule_window.h"
#include "sources/offer_meetings.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/game_hashes.h"
#include "support/render_window.h"
#include "support/test_support.h"
#include "support/widget_texts.h"
#include "turn/award_considerations.h"
#include "turn/game_over.h"
#include "ui/menu_router.h"
#include "ui/panel_styles.h"
#include "ui/project_list_input.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Studio names of 50 characters, the most the Customize Names box takes, some in wide letters.
const std::vector<std::string> kLongStudios = {
    "Wow Mammoth Worldwide Movie Works of Warm Memories",
    "Northstar Features Independent Film Partners Group",
    "Redwood Screen Works Theatrical Distribution House",
    "Bluebird Motion Pictures and Family Entertainments",
    "Harbour Films International Group of Story Tellers",
    "MGM WOW WOMBAT WORLDWIDE MOVIE WORKS WOW WARM MWMW",
    "Everlight Cinema Productions and Worldwide Release",
    "Copperfield Talkies Company of the Western Valleys",
    "Paragon Reel Company Independent Pictures Alliance",
    "Lanternlight Features and Film Entertainment Group",
};

// A title of 50 characters made from a source's own: wide letters before it, a tale after it.
std::string LongTitle(const std::string& title) {
    std::string t = "WMWMWMWMWM " + title + " The Extraordinary Tale of Brightwater Quays";
    t.resize(50);
    if (t.back() == ' ') t.back() = 'Q';
    return t;
}

// Every master source database's titles made 50 characters long, so every film of the game,
// the studios' own and their rivals', carries a title of 50.
// Returns the titles made.
std::vector<std::string> LengthenSourceTitles() {
    std::vector<std::string> made;
    constexpr std::size_t kRecLen = 1000;
    constexpr std::size_t kTitleAt = 427;
    for (int kind = 1; kind <= 13; ++kind) {
        const fs::path file = test::DataDir() / "SourceDB" / MasterSourceName(kind);
        std::string bytes = test::ReadNativeFile(file);
        for (std::size_t at = 0; at + kRecLen <= bytes.size(); at += kRecLen) {
            std::string title = bytes.substr(at + kTitleAt, 50);
            title.erase(title.find_last_not_of(' ') + 1);
            if (title.empty()) continue;
            made.push_back(LongTitle(title));
            bytes.replace(at + kTitleAt, 50, made.back());
        }
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
    return made;
}

// The titles of the films in play: every studio's projects and the vault's films.
std::vector<std::string> TitlesInPlay() {
    std::set<std::string> titles;
    const int player = CurPlayer;
    for (int s = 1; s <= 10; ++s) {
        CurPlayer = static_cast<std::int16_t>(s);
        for (int slot = 1; slot <= kProjectSlots; ++slot) {
            ReadProjectRecCopy(slot);
            if (ProjectCopy.ProjectIdx > 0) titles.insert(ProjectCopy.Title.trimmed());
        }
    }
    CurPlayer = player;
    for (int n = 1; n <= VaultCount && ReadVaultFilm(n); ++n)
        titles.insert(OtherProject.Title.trimmed());
    titles.erase("");
    return {titles.begin(), titles.end()};
}

// Letters a shown part of a long name keeps at the least, to be taken for a name.
constexpr std::size_t kNameStart = 11;

// The first of `names` (long names and titles) that `text` holds in part without the cut mark
// after the part: where it holds a name's start, the longest of the names that begin there must
// follow whole, or as far as it follows, the mark. Empty when there is none. `starts` holds the
// names' first kNameStart letters, so that only the places where a name may start are looked at.
std::string CutUnmarked(const std::string& text, const std::vector<std::string>& names,
                        const std::unordered_set<std::string_view>& starts) {
    for (std::size_t at = 0; at + kNameStart <= text.size(); ++at) {
        if (!starts.contains(std::string_view(text).substr(at, kNameStart))) continue;
        std::size_t longest = 0;
        const std::string* best = nullptr;
        bool whole = false;
        for (const std::string& name : names) {
            if (text.compare(at, kNameStart, name, 0, kNameStart) != 0) continue;
            std::size_t n = kNameStart;
            while (n < name.size() && at + n < text.size() && text[at + n] == name[n]) ++n;
            whole = whole || n == name.size();
            if (n > longest) {
                longest = n;
                best = &name;
            }
        }
        if (!best || whole) continue;
        std::size_t end = at + longest;
        while (end > at && text[end - 1] == ' ') --end;  // a cut text drops its last blanks
        if (text.compare(end, kCutMark.size(), kCutMark) != 0) return *best;
    }
    return {};
}

// The rows of the screen item list that stand out of their table's line, one line each: where
// the rows of a layout column set their caption to the left (a cell of the table's first column)
// and their value after it, every such value starts where the others do.
std::vector<std::string> RowsOutOfLine() {
    std::vector<std::string> found;
    const ScreenLayoutRec& L = ScreenLayout;
    for (int c = 1, first = 1; c <= L.ColumnCount; first += L.ColRows[c], ++c) {
        std::vector<int> rows;
        for (int k = first; k <= std::min(first + L.ColRows[c] - 1, kScreenItemCount); ++k) {
            const ScreenItem& it = ScreenItems[k];
            if (it.IsShown == -1 && it.Heading != -1 && it.Caption1Align == 1 &&
                it.ValueAlign == 0 && !ItemText(it.Caption1).empty() &&
                !ItemText(it.ValueText).empty())
                rows.push_back(k);
        }
        for (const int k : rows) {
            const int split = ScreenItems[k].SplitOffset;
            const auto same = std::count_if(rows.begin(), rows.end(), [&](int j) {
                return ScreenItems[j].SplitOffset == split;
            });
            if (2 * same >= static_cast<long>(rows.size())) continue;
            const int line = L.ValueLeft[c];
            found.push_back("\"" + ItemText(ScreenItems[k].ValueText) + "\" starts at " +
                            std::to_string(line + split) + ", out of its column's line at " +
                            std::to_string(line + ScreenItems[rows.front()].SplitOffset));
        }
    }
    return found;
}

// The kinds of fault the table lets through, each the end of a fault's line.
constexpr const char* kCutWithDefaultNames = "\" is cut with the default names";

// The cuts the table lets through, each named by its kind, the start of the text (after its
// control, where it names one) and where it is found: a fault of another kind, the same cut of
// another text or control, or the cut on another screen or in another look, is found.
struct LetThrough {
    const char* look;    // a part of the look's name ("1024_"); "" for every look
    const char* screen;  // a part of the screen's name; "" for any screen
    const char* kind;    // the fault's kind, the end of its line
    const char* text;    // the start of the fault's line: its control and text, or its text;
                         // kAFilmTitle: a drawn text that is the start of a film's title
};
// A let-through row's text that stands for the title of any film of the game in play.
constexpr const char* kAFilmTitle = "";
const LetThrough kLetThrough[] = {
    // The test's own data folder, a temporary path longer than the folder boxes: the drive
    // boxes keep its start and the folder rows its end, each with the cut mark, as a path is cut.
    {"", "", kCutWithDefaultNames, "QComboBox: \"/tmp/velmora-test-"},
    {"", "", kCutWithDefaultNames, "velmora::RowListWidget: \"[..] \x85"},
    // The roles view's five columns of roles leave a voice-over genre of two genres
    // ("V.O. - Action & Drama") no room at 1,024 pixels in either font, once the page's font has
    // stepped down: it ends with the cut mark.
    {"1024_", "source_db_editor_view_14_voice_over", kCutWithDefaultNames, "\"V.O. - "},
    // The release calendar's week grid at 1,024 pixels holds a title of about 35 letters in its
    // cell, the page's font stepped down; the source kinds' default titles run to 47 ("The
    // Shrinking Sentinel vs. the Shadow Syndicate"), so a long one ends with the cut mark.
    {"1024_", "release_calendar", kCutWithDefaultNames, kAFilmTitle},
    // The revenue breakdown's film accounts at 1,024 pixels in the bold font, the page's font
    // stepped down as far as it goes, hold "Producer:" and a name of about 14 letters; a longer
    // default name ("Brenus Brackwood") ends with the cut mark.
    {"1024_bold", "film_vault_own_revenue", kCutWithDefaultNames, "\"Producer: "},
    // The talent sheet's column beside the deal screen's talent list at 1,024 pixels in the bold
    // font, its values stepped down as far as they go, holds about 20 letters of a studio's name
    // after "Production Deal"; a longer default name ends with the cut mark.
    {"1024_bold", "production_deal", kCutWithDefaultNames, "\"Lantern Hill Produc"},
};

// Whether `fault` names a drawn text (no control) that, its cut mark taken away, starts one
// of `titles`.
bool CutOfAFilmTitle(const std::string& fault, const std::vector<std::string>& titles) {
    const std::size_t mark = fault.find(kCutMark);
    if (!fault.starts_with("\"") || mark == std::string::npos || mark < 2) return false;
    const std::string start = fault.substr(1, mark - 1);
    return std::any_of(titles.begin(), titles.end(), [&](const std::string& title) {
        return title.size() > start.size() && title.starts_with(start);
    });
}

// True when `fault`, found in the look `look` on `screen`, is a cut the table lets through;
// `titles` are the titles of the game's films.
bool LetThroughFault(const std::string& look, const std::string& screen, const std::string& fault,
                     const std::vector<std::string>& titles = {}) {
    return std::any_of(std::begin(kLetThrough), std::end(kLetThrough), [&](const LetThrough& r) {
        if (look.find(r.look) == std::string::npos ||
            screen.find(r.screen) == std::string::npos || !fault.ends_with(r.kind))
            return false;
        return r.text == kAFilmTitle ? CutOfAFilmTitle(fault, titles) : fault.starts_with(r.text);
    });
}

// The titles the release calendar holds.
std::vector<std::string> CalendarTitles() {
    std::vector<std::string> titles;
    for (int m = 1; m <= kCalendarMonths; ++m)
        for (int c = 1; c <= kCalendarColumns; ++c)
            for (int r = 1; r <= kCalendarRows; ++r)
                if (Calendar[m].BookedStudio(c, r) != 0)
                    titles.push_back(Calendar[m].BookedTitle(c, r).trimmed());
    return titles;
}

// One of the four ways the table draws every screen.
struct Look {
    bool longNames;
    int width;
};

// What the table found: each fault once, named by the first screen that showed it.
class Findings {
  public:
    // With the game's default names (`defaultNames`) every text stands whole: none is cut,
    // not even with the mark, but for the cuts kLetThrough names.
    Findings(Form1& form, std::string config, bool defaultNames)
        : form_(form), config_(std::move(config)), defaultNames_(defaultNames) {
        drawn_ = std::make_unique<test::DrawnBoxes>();
    }

    // The long names and titles whose parts the screens must mark as cut.
    void LongNames(std::vector<std::string> names) {
        names_ = std::move(names);
        starts_.clear();
        whole_.clear();
        for (const std::string& name : names_)
            starts_.insert(std::string_view(name).substr(0, kNameStart));
    }

    // Looks at what the screens drew since the last look, and at the windows' controls (the
    // main window's and `windows`), as `screen` stands now. A screen drawing no text of its own
    // is named, unless `textsOfItsOwn` says it has none to draw.
    void Check(const std::string& screen, std::vector<const QWidget*> windows = {},
               bool textsOfItsOwn = true) {
        form_.SyncLabels();
        windows.insert(windows.begin(), &form_);
        std::vector<std::string> found = drawn_->UnfitTexts();
        for (const std::string& f : test::UnfitWidgetTexts(windows)) found.push_back(f);
        for (const std::string& f : test::TextsUnderControls(*drawn_, &form_)) found.push_back(f);
        for (const std::string& f : RowsOutOfLine()) found.push_back(f);
        std::vector<std::string> shown;
        std::vector<std::string> where;  // a control's text names its control
        for (const test::DrawnBox& b : drawn_->Boxes())
            if (b.text) shown.push_back(b.what);
        // A screen that drew no text of its own (the main window's labels aside) was not looked
        // at: nothing on it could have been found.
        bool drew = !shown.empty();
        where.resize(shown.size());
        for (const test::WidgetText& t : test::ShownWidgetTexts(windows)) {
            shown.push_back(t.text);
            where.push_back(t.control + ": ");
        }
        if (windows.size() > 1)
            drew = drew || !test::ShownWidgetTexts({windows.begin() + 1, windows.end()}).empty();
        if (!drew && textsOfItsOwn) faults_.push_back(config_ + ", " + screen + ": drew no text");
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const std::string& text = shown[i];
            if (defaultNames_ && text.find(kCutMark) != std::string::npos)
                found.push_back(where[i] + "\"" + text + kCutWithDefaultNames);
            if (whole_.contains(text)) continue;  // a text looked at before on another screen
            if (const std::string name = CutUnmarked(text, names_, starts_); !name.empty())
                found.push_back("\"" + text + "\" holds \"" + name + "\" cut without the mark");
            else
                whole_.insert(text);
        }
        bool any = false;
        const std::vector<std::string> titles = CalendarTitles();
        for (const std::string& f : found) {
            if (LetThroughFault(config_, screen, f, titles) || !seen_.insert(f).second) continue;
            faults_.push_back(config_ + ", " + screen + ": " + f);
            any = true;
        }
        if (any || std::getenv("VELMORA_EVERY_SCREEN_RENDERS")) {
            const std::string name = "every_screen_" + screen + "_" + config_;
            test::SaveRender(form_, (name + ".png").c_str());
            // A window of its own beside the main window's render.
            for (std::size_t w = 1; w < windows.size(); ++w)
                const_cast<QWidget*>(windows[w])
                    ->grab()
                    .toImage()
                    .save(QString::fromStdString(
                        (fs::path(VELMORA_BINARY_DIR) / "renders" / (name + "_window.png"))
                            .string()));
        }
        ++screens_;
        drawn_->Clear();
    }

    const std::vector<std::string>& Faults() const { return faults_; }
    int Screens() const { return screens_; }
    void Config(std::string config) { config_ = std::move(config); }

  private:
    Form1& form_;
    std::string config_;
    bool defaultNames_;
    std::unique_ptr<test::DrawnBoxes> drawn_;
    std::vector<std::string> names_;
    std::unordered_set<std::string_view> starts_;  // the names' first kNameStart letters
    std::unordered_set<std::string> whole_;        // texts that hold no name cut unmarked
    std::set<std::string> seen_;
    std::vector<std::string> faults_;
    int screens_ = 0;
};

// The menu bar's entry n, as a click on it opens it.
void Entry(int n) {
    if (CurScreen == n) CurScreen = -1;
    RouteMenuBarEntry(n);
}

// The talent pool with its first listed talent under a production deal in force with each
// studio in turn, his panel naming the studio under "Production Deal"; his record is put back.
void PoolDeals(Findings& f) {
    if (TalList.ItemData.empty()) return;
    CurTalentId = static_cast<std::int16_t>(TalList.ItemData.front());
    ReadTalentRec();
    const TalentRec kept = CurTalent;
    for (int s = 1; s <= 10; ++s) {
        CurTalent = kept;
        CurTalent.DealStudio = static_cast<std::uint8_t>(s);
        CurTalent.DealAnnualSubsidy[3] = Money(1000000);
        WriteTalentRec();
        BuildTalentPoolList();
        f.Check("talent_pool_deal_with_studio_" + std::to_string(s));
    }
    CurTalent = kept;
    WriteTalentRec();
    BuildTalentPoolList();
    f.Check("talent_pool_again");
}

// The screens the menu bar opens, with their tabs.
void MenuBarScreens(Findings& f) {
    Entry(24);
    f.Check("welcome");
    Entry(7);
    f.Check("reports_finances");
    const char* const reports[] = {"",
                                   "",
                                   "",
                                   "reports_studio_cash",
                                   "reports_box_office",
                                   "reports_personal_fortune",
                                   "reports_compare_studios"};
    for (int tab = 3; tab <= 6; ++tab) {
        SelectSubMenuItem(tab);
        f.Check(reports[tab]);
    }
    Entry(25);
    f.Check("about");
    Entry(9);
    f.Check("release_calendar");
    for (int month = 2; month <= 6; ++month) {
        CurItem = static_cast<std::int16_t>(month);
        ReleaseCalendarClick();
        f.Check("release_calendar_month_" + std::to_string(month));
    }
    Entry(10);
    f.Check("bank");
    Entry(12);
    f.Check("bungalows");
    Entry(13);
    f.Check("standings");
    Entry(14);
    f.Check("hall_of_fame");
    Entry(15);
    // A map: its places' names are its picture's, its tabs the main window's labels.
    f.Check("personal_wealth", {}, false);
    const char* const wealth[] = {"", "house", "yachts", "aircraft", "art_gallery"};
    for (int tab = 1; tab <= 4; ++tab) {
        SelectSubMenuItem(tab);
        f.Check(std::string("personal_wealth_") + wealth[tab]);
    }
    Entry(16);
    f.Check("award_history");
    Entry(18);
    f.Check("talent_pool");
    PoolDeals(f);
    Entry(21);
    f.Check("agenda");
    Entry(23);
    f.Check("top_ten");
    Entry(5);
    // Before a source kind is chosen the screen is a script page drawn as its background
    // picture, its letters no text of the screen's.
    f.Check("story_sources", {}, false);
    Entry(8);
    f.Check("department_heads");
}

// The film vault, and the tabs of a film of the player's studio and of a rival's.
void VaultScreens(Findings& f) {
    Entry(17);
    f.Check("film_vault");
    Players[CurPlayer].VaultPageSettings[1] = -1;  // every studio's films
    Entry(3);
    Entry(17);
    f.Check("film_vault_every_studio");
    const char* const tabs[] = {"",        "overview",  "development", "production",
                                "casting", "marketing", "release",     "revenue",
                                "awards",  "summary",   "sequel"};
    int own = 0, rival = 0;
    for (int n = 1; n <= VaultCount && (own == 0 || rival == 0); ++n) {
        if (!ReadVaultFilm(n)) break;
        (OtherProject.OwnerStudio == CurPlayer ? own : rival) = n;
    }
    for (const int n : {own, rival}) {
        if (n == 0) continue;
        const std::string whose = n == own ? "own" : "rival";
        OpenVaultFilmBreakdown(n);
        for (int tab = 1; tab <= 10; ++tab) {
            if (!SubMenuText(tab).Visible || !SubMenuText(tab).Enabled) continue;
            SelectSubMenuItem(tab);
            f.Check("film_vault_" + whose + "_" + tabs[tab]);
        }
    }
}

// The premiere of a film of the player's: the marquee, the box office display and the release
// summary over the office.
void PremiereScreens(Findings& f) {
    OpenFilmVaultFile();
    int own = 0;
    for (int n = 1; n <= VaultCount && own == 0; ++n)
        if (ReadVaultFilm(n) && OtherProject.OwnerStudio == CurPlayer) own = n;
    if (own == 0) return;
    ReadVaultFilm(own);
    const ProjectRec film = OtherProject;
    Entry(3);
    CurProject = film;
    FreshResultFlag = 0;
    CurScreen = 113;
    ShowReleaseSummary();
    f.Check("release_summary");
    CurProject = film;
    PictureBox& box = *Panel(4);
    box.Move(0, 0, ScrWidth, ScrHeight);
    box.ZOrder();
    box.SetVisible(true);
    ActivePanel = 4;
    ShowPremiereMarquee();
    f.Check("premiere_marquee");
    StretchPictureToPanel(DataPath + "\\MstPics\\world.jpg", 4);
    box.SetAutoRedraw(true);
    box.Cls();
    CurScreen = 120;
    DisplayDelayOn = 0;
    TopTenEntered = 0;  // the paper's top-ten page is a window of its own, looked at apart
    RunBoxOfficeDisplay();
    f.Check("box_office_display");
    box.SetVisible(false);
    ActivePanel = 0;
}

// The award nominations of the year played and the ceremony's pages.
void AwardScreens(Findings& f) {
    Entry(3);
    // The considerations page of the year's films, where the player's studio entered any.
    GetAwardsForConsiderations();
    if (Players[CurPlayer].AwardEntriesThisYear != 0) {
        OpenAwardConsideration();
        f.Check("award_consideration");
        qvChangeList.Visible = false;  // as the page's Done leaves it
        Entry(3);
    }
    HideScreenLists();  // the turn's award screens come up with no list
    if (CurGame.YearReleaseCounts[2] != 0) {
        for (const int category : {1, 2, 4, 8}) {
            NomCategory = static_cast<std::int16_t>(category);
            DrawAwardNominations();
            f.Check("award_nominations_" + std::to_string(category));
        }
    }
    std::int16_t year = CurGame.YearsPlayed;
    ClearAwardRec();
    ReadAwardDB(year);
    StartAwardCeremony();
    f.Check("award_ceremony_intro");
    CurItem = kCeremonySoundOff;
    AwardCeremonyClick();
    for (int page = 1; page <= 4 && CurScreen == 112; ++page) {
        f.Check("award_ceremony_page_" + std::to_string(page));
        CurItem = kCeremonyReveal;
        AwardCeremonyClick();
    }
}

// The trade paper's window on its first pages.
void TradePaperWindow(Findings& f) {
    Entry(3);
    FlixForm form;
    form.LoadForm();
    TradePaper& paper = form.model();
    const long long count = paper.FlixRecCount;
    for (long long n = 1; n <= std::min<long long>(count, 12); ++n) {
        paper.FlixRecNo = n;
        paper.ShowItem();
        form.Sync();
        f.Check("trade_paper_item_" + std::to_string(n), {&form});
    }
    form.UnloadForm();
}

// Every sheet of an offer's meeting on the sub-menu, its purchase page on tab 8 among them.
void OfferSheets(Findings& f, const std::string& offer) {
    SubMenuText(8).Visible = true;
    for (int tab = 1; tab <= 8; ++tab) {
        if (!SubMenuText(tab).Visible || !SubMenuText(tab).Enabled) continue;
        SelectSubMenuItem(tab);
        f.Check(offer + "_tab_" + std::to_string(tab));
    }
    HideMeetingPanels();
}

// The offers a turn's start puts to the player, each over a rival's project with its lead
// cast: a bid request on both markets, a pitch meeting and an agent's package, each with the
// offered project's sheets and its purchase page.
void OfferScreens(Findings& f) {
    Entry(3);
    const int player = CurPlayer;
    int studio = 0, slot = 0;
    for (int s = 1; s <= 10 && studio == 0; ++s) {
        if (s == player) continue;
        CurPlayer = static_cast<std::int16_t>(s);
        for (int p = 1; p <= kProjectSlots && studio == 0; ++p) {
            ReadProjectRecCopy(p);
            if (ProjectCopy.ProjectIdx > 0 && ProjectCopy.RoleTalentId[1] > 0) {
                studio = s;
                slot = p;
            }
        }
    }
    CurPlayer = static_cast<std::int16_t>(player);
    ASSERT_GT(studio, 0) << "no rival's project has its lead cast";
    const Flag freeway = CurGame.FreewayUp;
    const auto offered = [&] {
        CurPlayer = static_cast<std::int16_t>(studio);
        ReadProjectRec(slot);
        CurPlayer = static_cast<std::int16_t>(player);
    };

    offered();
    CurProject.BidFlag1 = true;
    CurProject.BidFlag2 = true;
    CurProject.MarketBid1 = Money(12500000);
    CurProject.MarketBid2 = Money(8750000);
    CurSlot = static_cast<std::int16_t>(slot);
    BidSlot = static_cast<std::int16_t>(slot);
    OtherStudio = static_cast<std::int16_t>(studio);
    WorkText = Players[studio].StudioName.trimmed();
    ActionCode = 3;
    ShowBidListPopup();
    f.Check("bid_request");
    OfferSheets(f, "bid");
    ActionCode = 0;
    CurGame.FreewayUp = freeway;

    offered();
    CurProject.Status = 101;
    CurProject.PitchDeal = true;
    CurTalentId = CurProject.RoleTalentId[1];
    ReadTalentRec();
    ShowPitchMeetingPopup();
    f.Check("pitch_meeting");
    OfferSheets(f, "pitch");
    CurGame.FreewayUp = freeway;

    offered();
    CurProject.Status = 103;
    CurProject.PackageDeal = true;
    CurTalentId = CurProject.RoleTalentId[1];
    ReadTalentRec();
    ScratchCyC = Money(std::clamp<int>(CurTalent.AgentIdx, 1, 100));
    CurScreen = kPackageScreen;
    ShowPackageMeetingPopup();
    f.Check("package_meeting");
    OfferSheets(f, "package");
    ScratchCyC = Money();
    CurGame.FreewayUp = freeway;

    CurGame.MenuBarReady = Flag::True;
    CurGame.ListReady = Flag::True;
    CurScreen = -1;
    Entry(3);
}

// The main menu and its tabs over the game in play.
void MainMenuScreens(Findings& f) {
    Entry(1);
    f.Check("main_menu");
    const char* const tabs[] = {"", "", "game_options", "studio_options", "game_settings"};
    for (int tab = 2; tab <= 4; ++tab) {
        SelectSubMenuItem(tab);
        f.Check(std::string("main_menu_") + tabs[tab]);
    }
}

// Every tab of the project on row r of the project list, opened from the list as a player opens
// it, each named `name`, the project's status and the tab.
void ProjectTabs(Findings& f, int r, const std::string& name) {
    Entry(3);
    ClickProjectList(100, 21 * (r - 1) + 5);
    if (CurScreen != 3) return;
    const std::string project = name + std::to_string(CurProject.Status) + "_tab_";
    for (int tab = 1; tab <= 8; ++tab) {
        if (!SubMenuText(tab).Visible) continue;
        SelectSubMenuItem(tab);
        // "Turnaround Or Abandon" is an act at most stages: the page before it stays.
        f.Check(project + std::to_string(tab), {}, tab != 8);
    }
    // The production schedule of the project's lead, as its casting page opens it.
    if (CurProject.RoleTalentId[1] <= 0) return;
    CurRole = 1;
    RoleToOpen = 1;
    CurTalentId = CurProject.RoleTalentId[1];
    ReadTalentRec();
    ComputeScheduleWindow();
    OpenProductionSchedule();
    f.Check(project + "schedule");
    CurItem = 73;  // Done
    ProductionScheduleClick();
}

// The stage of a project's status: written, waiting for its greenlight, cast, started, shot,
// cut, marketed, dated, waiting for its release.
int Stage(int status) {
    for (const int last : {25, 30, 120, 133, 135, 141, 244, 245})
        if (status <= last) return last;
    return 255;
}

// A project of each stage (writing, greenlight, casting, production, marketing, release), of
// whichever studio has one, opened from that studio's project list as
// its player opens it, with every tab.
void ProjectStages(Findings& f) {
    std::set<int> stages;
    const int viewer = CurPlayer;
    for (int s = 1; s <= 10; ++s) {
        CurPlayer = static_cast<std::int16_t>(s);
        CurGame.HumanFlags[s] = Flag::True;
        Entry(3);
        for (int r = 1; r <= std::min<int>(ListScroll.ListRowCount, kListViewRows); ++r) {
            ReadProjectRecCopy(ListScroll.RowSlot[r]);
            if (!stages.insert(Stage(ProjectCopy.Status)).second) continue;
            ProjectTabs(f, r, "studio_" + std::to_string(s) + "_project_status_");
        }
        if (s != viewer) CurGame.HumanFlags[s] = Flag::False;
    }
    CurPlayer = static_cast<std::int16_t>(viewer);
    Entry(3);
}

// The production deal screen of each bungalow.
void DealScreens(Findings& f) {
    for (int bungalow = 1; bungalow <= 6; ++bungalow) {
        Entry(12);
        ActionCode = static_cast<std::int16_t>(bungalow);
        if (CurGame.DealSlotNames[bungalow].trimmed().empty()) continue;
        OpenProductionDealScreen();
        f.Check("production_deal_bungalow_" + std::to_string(bungalow));
    }
}

// The end of the game: its screen, then the main menu without a game and the background
// designer it opens only then.
void GameOverScreens(Findings& f) {
    Hooks.OpenDailyFlixPaper = [] {};
    Entry(3);
    DeclareGameOver();
    f.Check("game_over");
    CurItem = 28;  // Exit Game
    GameOverScreenClick();
    ASSERT_EQ(CurGame.GameRunning.get(), 0);
    CurItem = 16;  // the background designer, which opens only while no game runs
    MainMenuPanelClick();
    const QWidget* designer = nullptr;
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle() == QStringLiteral("Velmora Background"))
            designer = top;
    ASSERT_NE(designer, nullptr);
    f.Check("background_designer", {designer});
    BgHideClick();
}

// The database files of a folder of the data folder with the extension `ext`, by name.
std::vector<std::string> Databases(const char* folder, const char* ext) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(test::DataDir() / folder))
        if (e.path().extension() == ext) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The database chooser the editors open, answered as a player answers it: a click on the
// database `name`, then Use.
void ChooseInChooser(const std::string& name) {
    ShowQvForm = [name] {
        LoadQvForm();
        QvFormClickName(name);
        QvUseAct();
    };
}

// The first record of the source database `file` with a role of a voice-over genre of two
// genres ("V.O. - Action & Comedy"), the longest genre names; 0 when none has one.
int VoiceOverRecord(const fs::path& file) {
    const std::string bytes = test::ReadNativeFile(file);
    SourceRec s;
    for (std::size_t at = 0, n = 1; at + sizeof s <= bytes.size(); at += sizeof s, ++n) {
        std::memcpy(RecordBytes(s), bytes.data() + at, sizeof s);
        for (int r = 1; r <= kSourceRoles; ++r)
            if (s.RoleKind[r] != 8 && s.RoleDesc5[r] >= 14) return static_cast<int>(n);
    }
    return 0;
}

// Record n of the open source database chosen in the editor's list, as a player clicks its row.
void ChooseSourceRecord(int n) {
    for (std::size_t row = 0; row < SrcList.ItemData.size(); ++row) {
        if (SrcList.ItemData[row] != n) continue;
        SrcList.ListIndex = static_cast<int>(row);
        Hooks.ClickSourceListRow(static_cast<int>(row), n);
        return;
    }
    ADD_FAILURE() << "record " << n << " is not listed";
}

// The editors the main menu opens while no game runs: the names' customising screen with a
// short list and the longest, the talent database editor on a database of each kind, and the
// story-source and own-idea database editors on a database in both their views, the master
// database's roles view also on a record with a voice-over genre of two genres.
void EditorScreens(Findings& f) {
    CurItem = 19;
    MainMenuPanelClick();
    f.Check("customise");
    for (const int list : {6, 17}) {
        CurItem = static_cast<std::int16_t>(list);
        ChangeScreenClick();
        f.Check("customise_list_" + std::to_string(list));
    }
    CurItem = 2;  // Done
    ChangeScreenClick();

    CurItem = 21;
    MainMenuPanelClick();
    f.Check("talent_db_editor");
    for (const std::string& name : Databases("TalentDB", ".tdb")) {
        ChooseInChooser(name);
        CurItem = 1;
        TalentDBEditorClick();
        f.Check("talent_db_editor_" + name);
    }
    CurItem = 31;  // back to the main menu
    TalentDBEditorClick();

    const struct {
        int entry;
        const char* folder;
        const char* name;
    } sourceEditors[] = {{23, "SourceDB", "source_db_editor"},
                         {25, "SourceMyOwnIdeaDB", "own_idea_db_editor"}};
    for (const auto& e : sourceEditors) {
        CurItem = static_cast<std::int16_t>(e.entry);
        MainMenuPanelClick();
        f.Check(e.name);
        const std::vector<std::string> names = Databases(e.folder, ".sdb");
        if (!names.empty()) {
            ChooseInChooser(names.front());
            CurItem = 1;
            SourceDBEditorClick();
            for (const int view : {13, 14}) {
                CurItem = static_cast<std::int16_t>(view);
                SourceDBEditorClick();
                f.Check(std::string(e.name) + "_view_" + std::to_string(view));
            }
            if (e.entry == 23) {
                const int n = VoiceOverRecord(test::DataDir() / e.folder / names.front());
                EXPECT_GT(n, 0) << "no record of " << names.front() << " has a voice-over role";
                if (n > 0) {
                    ChooseSourceRecord(n);
                    f.Check(std::string(e.name) + "_view_14_voice_over");
                }
            }
        }
        CurItem = 31;  // back to the main menu
        SourceDBEditorClick();
    }
    ResetDatabaseChooser();
}

// The image manager of the main menu on each of its picture categories, the first picture of
// the category's folder shown.
void ImageManagerScreens(Findings& f, Form1& form) {
    ShowImgFormModal = [&] {
        for (int category = 0; category < ImgCategoryCount; ++category) {
            ImgLabelDown(ImgLabel::Category, category, 100, 100);
            ImgLabelUp(ImgLabel::Category, category, 100, 100);
            ImgForm.File1.Refresh();
            if (!ImgForm.File1.Files.empty()) ImgFileClick(0);
            const std::unique_ptr<QWidget> window(BuildImageManagerWindow(&form));
            window->show();
            f.Check("image_manager_category_" + std::to_string(category), {window.get()});
        }
        ExitImgForm();
    };
    CurItem = 14;
    MainMenuPanelClick();
    InstallImageManagerWindow(&form);
}

// The project list and every tab of every project of the player's studio.
void ProjectScreens(Findings& f) {
    Entry(3);
    f.Check("project_list");
    const int rows = ListScroll.ListRowCount;
    for (int r = 1; r <= rows; ++r) {
        ProjectTabs(f, r, "project_" + std::to_string(r) + "_status_");
    }
}

class EveryScreenTexts : public ::testing::TestWithParam<Look> {};

TEST_P(EveryScreenTexts, ShowWholeOrCutWithTheMark) {
    const Look look = GetParam();
    test::RenderWindow form(test::RenderSize(look.width));
    const std::string size = std::to_string(look.width);
    const std::string names = look.longNames ? "long" : "default";
    // Made before the game starts: the start draws the welcome page.
    Findings found(form, size + "_" + names, !look.longNames);
    std::vector<std::string> sourceTitles;  // the source databases' titles, made long
    ASSERT_NO_FATAL_FAILURE(test::StartTenStudioComputerGame(1, [&] {
        // The window at the look's size again: the game's folders made ready took it back to
        // 1024 x 768.
        test::SetScreenSize(test::RenderSize(look.width));
        SetUpMainWindow();
        // The new game of the main menu, its screen-size boxes gone.
        CurItem = 3;
        MainMenuPanelClick();
        if (!look.longNames) return;
        sourceTitles = LengthenSourceTitles();
        for (int k = 1; k <= 10; ++k) Players[k].StudioName = kLongStudios[k - 1];
    }));
    found.Check("welcome_at_the_start");
    // A year and a third of play: films at every stage, released, nominated and awarded. The
    // trade paper a death or a bankruptcy opens is the driver's to count, as in the soak: its
    // modal window would wait for a reader.
    {
        const ScreenAction paper = Hooks.OpenDailyFlixPaper;
        Hooks.OpenDailyFlixPaper = [] {};
        for (int month = 1; month <= 16; ++month) {
            HoldAwardYearSteps();
            ASSERT_EQ(PlayComputerMonths(1), 1);
        }
        Hooks.OpenDailyFlixPaper = paper;
    }
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.MenuBarReady = Flag::True;
    CurPlayer = 1;
    if (look.longNames) {
        std::vector<std::string> long_ = kLongStudios;
        OpenFilmVaultFile();
        for (const std::string& title : TitlesInPlay()) long_.push_back(title);
        // The source database editor lists every source's title.
        for (const std::string& title : sourceTitles) long_.push_back(title);
        found.LongNames(long_);
    }
    // Every studio's screens in the plain or the bold font, named in the faults found.
    const auto useFont = [&](bool bold) {
        found.Config(size + "_" + (bold ? "bold" : "plain") + "_" + names);
        for (int k = 1; k <= 10; ++k) Players[k].StyleBold = bold ? Flag::True : Flag::False;
        ActivePanel = 0;
        ApplyPlayerStyleToPanel();
    };
    for (const bool bold : {false, true}) {
        useFont(bold);
        MenuBarScreens(found);
        VaultScreens(found);
        ProjectScreens(found);
        ProjectStages(found);
        DealScreens(found);
        PremiereScreens(found);
        AwardScreens(found);
        OfferScreens(found);
        TradePaperWindow(found);
    }
    for (const bool bold : {false, true}) {
        useFont(bold);
        MainMenuScreens(found);
    }
    GameOverScreens(found);
    for (const bool bold : {false, true}) {
        useFont(bold);
        EditorScreens(found);
        ImageManagerScreens(found, form);
    }
    EXPECT_EQ(ScrWidth, look.width);  // every screen was drawn at the look's size
    std::string list;
    for (const std::string& fault : found.Faults()) list += fault + "\n";
    EXPECT_EQ(found.Faults().size(), 0u) << found.Screens() << " screens looked at:\n" << list;
}

INSTANTIATE_TEST_SUITE_P(FourLooks, EveryScreenTexts,
                         ::testing::Values(Look{false, 1024}, Look{true, 1024}, Look{false, 1280},
                                           Look{true, 1280}),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             return std::to_string(info.param.width) +
                                    (info.param.longNames ? "_long_names" : "_default_names");
                         });

// The let-through rows matched a part of a fault's line only, so a cut of the same text let
// through any other fault of it: a row lets through only its kind, its text and its place.
TEST(EveryScreenTextsLetThrough, ARowLetsThroughItsOwnCutAlone) {
    const std::string vo = "\"V.O. - Action & Dra\x85";
    const std::string path = "QComboBox: \"/tmp/velmora-test-1-2\x85";
    const std::string room = " in room 10,0-90,16: runs past its room";
    const std::string title = "\"Professor Photon vs. the Shadow Sy\x85";
    const struct {
        const char* look;
        const char* screen;
        std::string fault;
        bool letThrough;
    } cases[] = {
        // look, screen, the fault's line, whether it is let through
        {"1024_bold_default", "source_db_editor_view_14_voice_over", vo + kCutWithDefaultNames,
         true},
        {"1280_bold_default", "source_db_editor_view_14_voice_over", vo + kCutWithDefaultNames,
         false},
        {"1024_bold_default", "own_idea_db_editor_view_14", vo + kCutWithDefaultNames, false},
        {"1024_bold_default", "source_db_editor_view_14_voice_over", vo + "\"" + room, false},
        {"1024_bold_default", "source_db_editor_view_14_voice_over",
         "\"Animated Fea\x85" + std::string(kCutWithDefaultNames), false},
        {"1280_plain_default", "image_manager_category_0", path + kCutWithDefaultNames, true},
        {"1280_plain_default", "image_manager_category_0",
         "QLabel: \"/tmp/velmora-test-1-2\x85" + std::string(kCutWithDefaultNames), false},
        {"1280_plain_default", "image_manager_category_0",
         path + "\" 300 px in room 200: wider than its room", false},
        // A film's title in the calendar at 1,024; not a studio, not another screen or width.
        {"1024_bold_default", "release_calendar_month_3", title + kCutWithDefaultNames, true},
        {"1024_bold_default", "release_calendar_month_3",
         "\"Crescent Moon Stu\x85" + std::string(kCutWithDefaultNames), false},
        {"1024_bold_default", "project_list", title + kCutWithDefaultNames, false},
        {"1280_bold_default", "release_calendar_month_3", title + kCutWithDefaultNames, false},
        {"1024_bold_default", "release_calendar_month_3", title + "\"" + room, false},
    };
    const std::vector<std::string> titles = {"Professor Photon vs. the Shadow Syndicate"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.look) + ", " + c.screen + ": " + c.fault);
        EXPECT_EQ(LetThroughFault(c.look, c.screen, c.fault, titles), c.letThrough);
    }
}

}  // namespace
}  // namespace velmora
