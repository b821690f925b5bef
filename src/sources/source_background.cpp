// The source background pages and the opening of the sources screen.
#include "sources/source_background.h"

#include <algorithm>

#include "base/text_utils.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/sprites.h"
#include "gfx/text_cut.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/random_whole.h"
#include "ui/main_window_layout.h"
#include "ui/tab_sets.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

// Draws a faint page of text behind the sources screen and reads and writes the fixed-length page
// files it comes from. ShowSourceBackground turns away a studio with full slots, resets the
// current source, then has PickSourceBackgroundPage open the master file, draw a page number and
// return that page's text. Pages are numbered from 1, and the reader and writer both work in whole
// records of kSourceBGRecLen characters, so page n keeps its place whatever its text length.
constexpr int kFullSlotsHelp = 39;
// Where the page is drawn on mb(0), and its colours: dark grey on near-black.
constexpr TextRect kPageRect{150, 10, 930, 500};
constexpr Colour kPageBack = RGB(8, 8, 8);
constexpr Colour kPageText = RGB(40, 40, 40);

// The text without trailing blanks; the zeros of a page read past the end count as blanks.
std::string TrimPageEnd(std::string text) {
    // Zeros become blanks before the search; otherwise a zero at the end would count as text and
    // stop the trimming.
    std::replace(text.begin(), text.end(), '\0', ' ');
    const auto end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

}  // namespace

long long SourceBGPageCount(int fileNo) {
    // Integer division drops a partial page: 5,000 bytes give 2 pages, and page 3 would start at
    // byte 4,320.
    return FileLength(fileNo) / kSourceBGRecLen;
}

std::string ReadSourceBGPage(int fileNo, long long n) {
    // The buffer has its full length before the read because GetRecord fills it through a raw
    // pointer and size.
    std::string page(kSourceBGRecLen, ' ');
    GetRecord(fileNo, n, page.data(), page.size());
    return TrimPageEnd(std::move(page));
}

void WriteSourceBGPage(int fileNo, long long n, std::string_view text) {
    // Cutting and then padding gives exactly one record, so a short text also wipes the tail of a
    // longer page it replaces.
    std::string page(text.substr(0, kSourceBGRecLen));
    page.resize(kSourceBGRecLen, ' ');
    PutRecord(fileNo, n, page.data(), page.size());
}

std::string PickSourceBackgroundPage() {
    int fileNo = 0;
    std::string page;
    try {
        fileNo = FreeFile();
        OpenRandomFile(fileNo, DataPath + std::string(kSourceBGMasterPath), kSourceBGRecLen);
        const long long count = SourceBGPageCount(fileNo);
        // Adding 1 turns a zero-based draw into a page number: a draw of 0 reads page 1.
        const long long n = RandomWholeBelow(static_cast<int>(count)) + 1;
        page = ReadSourceBGPage(fileNo, n);
        CloseFile(fileNo);
    } catch (...) {
        // A page that cannot be read leaves the backdrop empty; the screen goes on.
        page.clear();
        // The number is still 0 if FreeFile failed, and the file may not be open if opening it
        // failed, so both are tested before closing.
        if (fileNo > 0 && IsFileOpen(fileNo)) CloseFile(fileNo);
    }
    return page;
}

void ShowSourceBackground() try {
    ErrorGuard guard("Show Source Background");
    if (CurPlayer < 1 || CurPlayer > 10) return;
    // This test comes before anything is changed, so a refused studio keeps its current source and
    // panel.
    if (Players[CurPlayer].SlotsInUse == 30) {
        if (CurGame.HumanFlags[CurPlayer] == -1) {
            Hooks.ShowAsstHelp(kFullSlotsHelp);
            SelectSubMenuItem(1);
        }
        return;
    }

    // ErrCallLine numbers the stages of this procedure, 2 to 7, and is set before the stage it
    // names.
    ErrCallLine = 2;
    CurSource = SourceRec{};
    HideProjectList();
    SrcList.Visible = false;
    ActivePanel = 0;
    StyleSourceTypeLabel();
    StyleSourceGenreLabel();
    StyleSourceAmountLabel();
    StyleSourceSortLabel();

    ErrCallLine = 3;
    PictureBox* panel = Panel(0);
    if (panel) {
        panel->SetAutoRedraw(true);
        panel->ClearPicture();
        panel->SetBackColor(kPageBack);
        panel->Cls();
        panel->SetFont(FontSpec{TrimBlanks(MenuFontName), 16, true});
        panel->SetForeColor(kPageText);
    }

    ErrCallLine = 4;
    const std::string page = PickSourceBackgroundPage();

    ErrCallLine = 5;
    if (panel) {
        TextRect rect = kPageRect;
        // A page longer than its place ends with the cut mark on the last line it shows.
        if (!page.empty())
            panel->DrawText(CutWrappedTextToFit(*panel, page, rect, DT_WORDBREAK), rect,
                            DT_WORDBREAK);
        // Runs for an empty page too, so the plain dark panel still replaces the former picture.
        panel->PictureFromImage();
    }

    ErrCallLine = 6;
    StretchPictureToSourcePanel();
    // The sprite routines take no arguments; the button's mode, place and type reach them through
    // these shared registers.
    SpriteMode = 4;
    SpriteX = kKindChooserX;
    SpriteY = 8;
    SpriteType = 18;
    if (PictureBox* strip = Hooks.SubMenu) {
        strip->SetAutoRedraw(true);
        SetButtonSpriteRow();
        DrawButtonSprites();
        strip->Refresh();
        strip->SetAutoRedraw(false);
    }

    ErrCallLine = 7;
    SrcTypeLabel.Visible = true;
    SheetSourceNo = 0;
    SourceGenreFilter = 0;
    if (Hooks.SubMenu) Hooks.SubMenu->SetVisible(true);
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
