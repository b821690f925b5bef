// The film vault screen: one row of five fixed cells per released film in the sorted source
// list, the sort and studio chooser, the year chooser, and the pages of an opened film.
#include "records/film_vault_screen.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/popup_lists.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/window_labels.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "records/film_awards_page.h"
#include "records/film_vault_file.h"
#include "records/revenue_breakdown.h"
#include "ui/main_window_layout.h"
#include "ui/panel_styles.h"
#include "ui/player_style.h"
#include "ui/screen_items.h"
#include "ui/tab_sets.h"
#include "ui/text_fit.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

constexpr int kVaultScreen = 17;
// The widths in characters of a vault row's cells.
struct VaultCellWidths {
    int title, studio, genre, date, gross;
};
// The cells' widths in characters that a row keeps at the least: title, studio, genre, date
// and gross.
constexpr VaultCellWidths kLeastCells = {30, 22, 20, 18, 16};
// The title and studio cells give up letters where even the smallest font leaves the rows too
// wide, down to these widths in characters.
constexpr int kLeastCutTitle = 20;
constexpr int kLeastCutStudio = 16;
constexpr double kListFontSize = 11;  // points
constexpr int kListChrome = 28;       // pixels of the list's frame, margins and scroll bar
constexpr int kSequelTab = 10;
constexpr int kBreakdownTab = 7;
constexpr int kSortButton = 102;
constexpr int kYearButton = 18;
constexpr int kNoFilmsText = 1992;
constexpr int kNoOwnFilmsText = 2023;
constexpr int kNoFilmsThatYearText = 2067;

bool HasPlayer() {
    return CurPlayer >= 1 && CurPlayer <= 10;
}

// The mark after a partnered film's studio, which a studio cut to fit keeps.
constexpr std::string_view kPartnerMark = " *";

// Filled with blanks on the right, or cut to the width with the cut mark after what is kept of
// it (and the partner mark after that, where it ends with one): the list's font is of fixed
// pitch, so the mark takes a letter's place.
std::string Cell(std::string text, std::size_t width) {
    if (text.size() > width && width > kPartnerMark.size() + 1) {
        const bool partner = text.ends_with(kPartnerMark);
        const std::string end = std::string(kCutMark) + (partner ? std::string(kPartnerMark) : "");
        text.resize(width - end.size());
        while (!text.empty() && text.back() == ' ') text.pop_back();
        text += end;
    }
    text.resize(width, ' ');
    return text;
}

// The five texts of a film's row, whole.
struct VaultCells {
    std::string title, studio, genre, date, gross;
};

VaultCells CellsOf(const ProjectRec& film) {
    VaultCells c;
    c.title = film.Title.trimmed();
    const int owner = film.OwnerStudio;
    c.studio = owner >= 1 && owner <= 10 ? Players[owner].StudioName.trimmed() : "";
    if (film.DomesticPartnerAmount > Money() || film.ForeignPartnerAmount > Money())
        c.studio += kPartnerMark;
    GenreText(film.Genre, c.genre);
    const int sub = film.SubGenre;
    if (sub != 0 && sub != 9) {
        std::string subText;
        SubGenreText(sub, subText);
        c.genre += " " + subText;
    }
    char head[16];
    std::snprintf(head, sizeof head, "%04d %02d ", static_cast<int>(film.ReleaseYear),
                  static_cast<int>(film.ReleaseMonth));
    std::string month;
    MonthText(film.ReleaseMonth, month);
    c.date = head + DictMark441 + month + DictMark442 + " " + GetDictText(1969) + " " +
             std::to_string(static_cast<int>(film.ReleaseWeek));
    c.gross = FormatMoney(film.RevenueA[1] + film.RevenueB[1]);
    return c;
}

// The cells widened to hold `c` whole.
void Widen(VaultCellWidths& w, const VaultCells& c) {
    w.title = std::max<int>(w.title, static_cast<int>(c.title.size()));
    w.studio = std::max<int>(w.studio, static_cast<int>(c.studio.size()));
    w.genre = std::max<int>(w.genre, static_cast<int>(c.genre.size()));
    w.date = std::max<int>(w.date, static_cast<int>(c.date.size()));
    w.gross = std::max<int>(w.gross, static_cast<int>(c.gross.size()));
}

// The row of the cells at the widths, in the order of sort column `sortColumn`. The gross
// stands at the right of its cell, so that the rows sort by its size.
std::string JoinVaultRow(const VaultCells& c, const VaultCellWidths& w, int sortColumn) {
    const std::string title = Cell(c.title, static_cast<std::size_t>(w.title));
    const std::string studio = Cell(c.studio, static_cast<std::size_t>(w.studio));
    const std::string genre = Cell(c.genre, static_cast<std::size_t>(w.genre));
    const std::string date = Cell(c.date, static_cast<std::size_t>(w.date));
    std::string gross = c.gross;
    if (gross.size() < static_cast<std::size_t>(w.gross))
        gross.insert(0, static_cast<std::size_t>(w.gross) - gross.size(), ' ');
    const std::string* order[5];
    switch (sortColumn) {
        case 2:
            order[0] = &title, order[1] = &genre, order[2] = &date, order[3] = &gross,
            order[4] = &studio;
            break;
        case 3:
            order[0] = &date, order[1] = &studio, order[2] = &title, order[3] = &genre,
            order[4] = &gross;
            break;
        case 4:
            order[0] = &genre, order[1] = &title, order[2] = &date, order[3] = &gross,
            order[4] = &studio;
            break;
        case 5:
            order[0] = &gross, order[1] = &title, order[2] = &genre, order[3] = &date,
            order[4] = &studio;
            break;
        default:
            order[0] = &studio, order[1] = &title, order[2] = &genre, order[3] = &date,
            order[4] = &gross;
            break;
    }
    std::string row = *order[0];
    for (int i = 1; i < 5; ++i) row += " " + *order[i];
    return row;
}

// The cells of the listed films fitted to the list: each as wide as its widest text (and at
// least kLeastCells), where the list's fixed cells cut "2025 09 (September) Week 4" and every
// title past 30 characters. Where the rows are wider than the list, its font steps down; where
// even that is too little, the wider of the title and studio cells gives up a letter at a time,
// each text so cut ending with the cut mark, so that no row runs past the list's right edge.
VaultCellWidths FitVaultCells(const std::vector<VaultCells>& films) {
    // The longest text of each cell: with the cells padded to these, every row has as many
    // characters as the row of them, which the list's fixed-pitch font draws as wide.
    VaultCells longest;
    const auto keep = [](std::string& kept, const std::string& text) {
        if (text.size() > kept.size()) kept = text;
    };
    for (const VaultCells& c : films) {
        keep(longest.title, c.title);
        keep(longest.studio, c.studio);
        keep(longest.genre, c.genre);
        keep(longest.date, c.date);
        keep(longest.gross, c.gross);
    }
    VaultCellWidths w = kLeastCells;
    Widen(w, longest);
    SrcList.Font.size = kListFontSize;
    if (films.empty()) return w;
    PictureBox measure("VaultList", 1, 1);
    const int room = SrcList.Width - kListChrome;
    const auto wide = [&] { return measure.TextWidth(JoinVaultRow(longest, w, 1)); };
    SrcList.Font = StepFontDownToFit(SrcList.Font, room, [&](const FontSpec& font) {
        measure.SetFont(font);
        return wide();
    });
    measure.SetFont(SrcList.Font);
    while (wide() > room) {
        const bool title = w.title > kLeastCutTitle;
        const bool studio = w.studio > kLeastCutStudio;
        if (title && (!studio || w.title >= w.studio))
            --w.title;
        else if (studio)
            --w.studio;
        else
            break;
    }
    return w;
}

// The filter year of ActionCode k: the start year - 1 + k.
int FilterYear() {
    return CurGame.FirstYears[0] - 1 + ActionCode;
}

void HideTabLabels() {
    const int last = std::min<int>(CurGame.SubMenuMax, SubMenuTextCount() - 1);
    for (int i = 1; i <= last; ++i) SubMenuText(i).Visible = false;
}

bool HasTab(int i) {
    return i < SubMenuTextCount();
}

void ShowYearLabel() {
    if (CurGame.YearsPlayed <= 0) {
        SrcAmtLabel.Visible = false;
        return;
    }
    DrawTabSprite(kYearButton, 10);
    SrcAmtLabel.Left = 5;
    SrcAmtLabel.Top = 7;
    SrcAmtLabel.Alignment = 0;
    const std::string year = ActionCode != 0 ? std::to_string(FilterYear()) : GetDictText(948);
    SetLabelAutoSize(SrcAmtLabel, true);
    SetLabelCaption(SrcAmtLabel, "       " + GetDictText(949) + DictMark315 + " " + year);
    SrcAmtLabel.Visible = true;
}

// What an empty list says as its one row: that the vault holds no film yet, that the player's
// studio has none in it yet, or that none of the chosen studios' films came out in the chosen
// year.
std::string EmptyListText(bool anyFilm, bool ownFilm) {
    if (!anyFilm) return GetDictText(kNoFilmsText);
    if (Players[CurPlayer].VaultPageSettings[1] != -1 && !ownFilm)
        return GetDictText(kNoOwnFilmsText);
    return GetDictText(kNoFilmsThatYearText);
}

}  // namespace

bool VaultFilmListed(const ProjectRec& film) {
    const int owner = film.OwnerStudio;
    // Vault records travel in saved games: only owners 1-10 are studios of the game.
    if (owner < 1 || owner > 10 || !HasPlayer()) return false;
    if (ActionCode != 0 && film.ReleaseYear != FilterYear()) return false;
    return Players[CurPlayer].VaultPageSettings[1] == -1 || owner == CurPlayer;
}

void OpenVaultScreen() {
    // The office picture drawn just before closes panel 4 and with it forgets the screen; the
    // tabs route by the screen number, so it is set again.
    CurScreen = kVaultScreen;
    SrcList.Visible = false;
    SrcList.Items.clear();
    SrcList.ItemData.clear();
    SrcList.ListIndex = -1;
    SrcList.Sorted = true;
    SrcList.Font = FontSpec{TrimBlanks(MenuFontName), 11, true};
    SrcList.ForeColor = static_cast<Colour>(FrameDarkColor);
    SrcList.BackColor = HasPlayer() ? StyleBackColor() : RGB(0, 0, 0);
    SrcList.Left = 5;
    SrcList.Top = 64;
    SrcList.Height = 172;
    SrcList.Width = ScrWidth * 1015 / 1024;

    StyleSourceAmountLabel();
    StyleSourceSortLabel();
    SetVaultSubMenu();
    if (CurGame.GameOver == -1 && HasTab(kSequelTab)) SubMenuText(kSequelTab).Enabled = false;
    if (HasPlayer() && Players[CurPlayer].SlotsInUse == 0)
        Players[CurPlayer].VaultPageSettings[1] = -1;
    OpenFilmVaultFile();
    DrawVaultScreen();
    if (PictureBox* panel = Panel(ActivePanel)) panel->SetAutoRedraw(true);
}

void DrawVaultScreen() {
    OtherProject = ProjectRec();
    if (PictureBox* panel = Panel(ActivePanel)) panel->Cls();
    ResetScreenItems();
    ClearSubMenu();
    if (VaultFileNo == 0) OpenFilmVaultFile();
    SrcList.Items.clear();
    SrcList.ItemData.clear();
    SrcList.Sorted = true;

    // The rows are gathered and put in the list's order at once: a stable sort by the list's
    // text order places them as adding them one by one would.
    const int sort = HasPlayer() ? int(Players[CurPlayer].VaultPageSettings[2]) : 1;
    std::vector<VaultCells> listed;
    std::vector<long long> numbers;
    bool anyFilm = false, ownFilm = false;
    for (int i = 1; i <= VaultCount; ++i) {
        if (!ReadVaultFilm(i)) break;
        const int owner = OtherProject.OwnerStudio;
        anyFilm = anyFilm || (owner >= 1 && owner <= 10);
        ownFilm = ownFilm || (HasPlayer() && owner == CurPlayer);
        if (!VaultFilmListed(OtherProject)) continue;
        listed.push_back(CellsOf(OtherProject));
        numbers.push_back(i);
    }
    const VaultCellWidths widths = FitVaultCells(listed);
    std::vector<std::pair<std::string, long long>> rows;
    for (std::size_t k = 0; k < listed.size(); ++k)
        rows.emplace_back(JoinVaultRow(listed[k], widths, sort), numbers[k]);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return PopSortTextBefore(a.first, b.first);
    });
    // An empty list says why in a row of its own, which names no film (vault number 0).
    if (rows.empty() && HasPlayer()) rows.emplace_back(EmptyListText(anyFilm, ownFilm), 0);
    SrcList.Items.reserve(rows.size());
    SrcList.ItemData.reserve(rows.size());
    for (auto& [text, data] : rows) {
        SrcList.Items.push_back(std::move(text));
        SrcList.ItemData.push_back(data);
    }

    HideTabLabels();
    // The strip carries the sort and studio chooser's button, so it shows in the first game
    // year too and over an empty list: there the player may want every studio's films again.
    if (PictureBox* strip = Hooks.SubMenu) {
        strip->SetAutoRedraw(true);
        DrawTabSprite(kSortButton, ScrWidth - 24);
        strip->SetVisible(true);
    }
    SrcSortByLabel.Visible = true;
    SrcList.Visible = true;
    HideProjectList();
    DoEvents();
    SrcList.ListIndex = -1;
    SrcList.FocusWanted = true;
    ShowYearLabel();
}

void OpenVaultFilmBreakdown(int n) {
    if (n <= 0) return;  // the row that says why the list is empty
    // A record that cannot be read (text 946 said so) leaves the open film as it was.
    if (!ReadVaultFilm(n)) return;
    if (PictureBox* strip = Hooks.SubMenu; strip && !strip->Visible()) strip->SetVisible(true);
    LoadDimmedFilmBackground();
    const int last = std::min(kSequelTab, SubMenuTextCount() - 1);
    for (int i = 1; i <= last; ++i) SubMenuText(i).Visible = true;
    if (HasTab(kSequelTab)) {
        WindowLabel& sequel = SubMenuText(kSequelTab);
        const bool own = OtherProject.OwnerStudio == CurPlayer && CurGame.GameOver != -1;
        sequel.Enabled = own;
        if (own) sequel.ForeColor = static_cast<Colour>(int(CurGame.TextColor));
    }
    CopyVaultFilmToProject();
    // CurProject now holds a vault film, perhaps of a rival: the project sheets on its tabs
    // must not write it over the live project of that slot.
    VaultFilmShown = true;
    ApplyPlayerStyleToPanel();
    SelectSubMenuItem(kBreakdownTab);
}

void FillVaultSlots(HookTable& h) {
    h.OpenVaultScreen = OpenVaultScreen;
    h.OpenRevenueBreakdown = OpenRevenueBreakdown;
    h.DrawStudioAwards = DrawStudioAwards;
    h.RunOwnerStep = [previous = h.RunOwnerStep](OwnerStep step, int a, int b, Money amount) {
        const bool player = HasPlayer();
        if (step == OwnerStep::DrawVaultScreen) {
            DrawVaultScreen();
        } else if (step == OwnerStep::SetVaultSortOrder) {
            if (player && b >= 1 && b <= 5) Players[CurPlayer].VaultPageSettings[2] = b;
        } else if (step == OwnerStep::SetVaultSwitch) {
            if (player) Players[CurPlayer].VaultPageSettings[1] = b == -1 ? -1 : 0;
        } else if (previous) {
            previous(step, a, b, amount);
        }
    };
}

}  // namespace velmora
