// The source market list and the sources screen's entries of the routers and choosers.
#include "sources/source_list.h"

#include <array>
#include <string_view>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/source_texts.h"
#include "core/startup_files.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "gfx/window_labels.h"
#include "platform/clock.h"
#include "projects/development_sheet.h"
#include "sources/own_idea_sheet.h"
#include "sources/source_background.h"
#include "sources/turnaround.h"
#include "ui/main_window_layout.h"
#include "ui/player_style.h"
#include "ui/screen_items.h"
#include "ui/tab_sets.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

// Builds the rows of SrcList from source records and hooks the fill into the sources screen.
// FillSourceList turns a list mode into a range of record numbers, reads each record into the
// shared CurSource, tests whether it is on offer, then counts, filters and adds it.
// SourceListRowText lays out the row with the studio's sort column in front, and the row's item
// data carries the number that leads back to the record. InstallSourceScreenHooks routes the fill
// and sort-order steps here through Hooks.RunOwnerStep.
constexpr int kNothingOnOfferHelp = 20;
constexpr int kGenres = 82;

// The text padded with blanks or cut to `width` characters.
std::string Fit(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// The price column: the mark, then the amount right-aligned in the next 11 characters.
std::string PriceField(Money amount) {
    std::string digits = FormatMoney(amount);
    if (const auto dollar = digits.find('$'); dollar != std::string::npos) digits.erase(dollar, 1);
    // Padding on the left makes text order agree with amount order: unpadded, "1,200" would sort
    // before "950". A nine-character amount gets two blanks; one longer than 11 gets none, and the
    // caller's Fit then cuts its end.
    const int pad = 11 - static_cast<int>(digits.size());
    return DictMark461 + std::string(pad > 0 ? static_cast<std::size_t>(pad) : 0, ' ') + digits;
}

// The studio's list order (0-3).
int StudioSortOrder() {
    // Outside studios 1-10 there is no Players entry to ask, so the title-first order applies.
    if (CurPlayer < 1 || CurPlayer > 10) return 0;
    return Players[CurPlayer].ListPositions[2];
}

}  // namespace

std::string GenreCountText(int genre, int count) {
    std::string name;
    GenreText(genre, name);
    return name + " " + DictMark441 + std::to_string(count) + DictMark442;
}

std::string SourceListRowText(const SourceRec& source, int sortOrder, bool ownIdea) {
    const std::string animation = Fit(source.StoryType >= 2 ? "Animation" : "", 10);
    const std::string title = Fit(TrimBlanks(source.Title.str()), 26);
    std::string genreText;
    GenreText(source.Genre, genreText);
    const std::string genre = Fit(genreText, 25);
    std::string price = Fit("", 12);
    std::string rating = Fit("", 9);
    // Two tests use this value: any nonzero seller switches to the turnaround price, while only
    // 1-10 may index Players for the name.
    const int seller = source.MarketState;
    if (!ownIdea) {
        price =
            Fit(PriceField(seller != 0 ? TurnaroundBuyPrice(source, CurPlayer) : source.Price), 12);
        std::string ratingText;
        SourceCodeText(source.Rating, ratingText);
        rating = Fit(ratingText, 9);
    }
    const std::string gap(5, ' ');
    std::string row;
    // The list sorts on the whole row text, so the column placed first decides the order and the
    // following ones break ties.
    switch (sortOrder) {
        case 0:
            row = title + gap + genre + gap + rating + gap + price + gap + animation;
            break;
        case 1:
            row = price + gap + title + gap + genre + gap + rating + gap + animation;
            break;
        case 2:
            row = rating + gap + title + gap + genre + gap + price + gap + animation;
            break;
        case 3:
            row = genre + gap + title + gap + rating + gap + price + gap + animation;
            break;
        default:
            break;
    }
    // The seller byte names a studio only when it is 1-10.
    if (seller >= 1 && seller <= 10)
        row += " " + TrimBlanks(TrimBlanks(Players[seller].StudioName.str()).substr(0, 20));
    return row;
}

void FillSourceList(int kind) try {
    ErrorGuard guard("Fill Source List");
    SrcAmtLabel.Visible = false;
    HideSourceList();
    SrcList.Sorted = true;
    SrcList.Font = FontSpec{TrimBlanks(MenuFontName), 11, true};
    SrcList.ForeColor = static_cast<Colour>(FrameDarkColor);
    SrcList.BackColor = CurPlayer >= 1 && CurPlayer <= 10 ? StyleBackColor() : RGB(0, 0, 0);

    ErrCallLine = 2;
    std::array<int, kGenres + 1> tally{};

    ErrCallLine = 3;
    // This empty range stands for an unknown mode: nothing is read and the fill ends in the branch
    // for nothing on offer.
    int first = 0;
    int last = -1;
    if (kind >= 1 && kind <= kSourceKinds) {
        GetSourceKindRange(kind, first, last);
    } else if (kind == kOwnIdeaKind) {
        first = 1;
        last = CurPlayer >= 1 && CurPlayer <= 10 ? int(CurGame.PlayerSourceCount[CurPlayer]) : 0;
    } else if (kind == kTurnaroundMode) {
        first = kTurnaroundFirstRecord;
        last = kTurnaroundLastRecord;
    }
    SourceListCount = 0;
    const int order = StudioSortOrder();

    ErrCallLine = 4;
    int position = 0;
    if (first >= 1 && last >= first) {
        for (int n = first; n <= last; ++n) {
            // Counts slots within the kind, while n is the record number in the file. With 150
            // slots in kind 1, kind 2 starts at record 151, which is position 1. It must advance
            // before the skips below, or later slots would be tested against the wrong flag.
            ++position;
            ErrLoop1 = Money(n);
            bool onOffer = false;
            long long rowNo = 0;
            if (kind == kOwnIdeaKind) {
                ReadPlayerSourceRec(n);
                onOffer = CurSource.Available == -1;
                rowNo = n;
            } else if (kind == kTurnaroundMode) {
                ReadGameSourceRec(n);
                onOffer = CurSource.MarketState > 0;
                rowNo = CurSource.SourceIdx;
            } else {
                ReadGameSourceRec(n);
                onOffer = AgentSystem.PoolSlotTaken(kind, position) == -1;
                // WritePoolSource stores the pool record number here. SourceIdx would not do for a
                // market source, as it holds the master record number.
                rowNo = CurSource.GameDbIndex;
            }
            if (!onOffer) continue;
            // Counted before the genre filter, so the total covers everything on offer and can be
            // above 0 while the list has no rows.
            ++SourceListCount;
            const int genre = CurSource.Genre;
            if (SourceGenreFilter != 0 && genre != SourceGenreFilter) continue;
            // A genre above 82 has no tally element; its source is still listed and counted in the
            // total.
            if (genre <= kGenres) ++tally[static_cast<std::size_t>(genre)];
            if (rowNo != 0)
                AddListItem(SrcList, SourceListRowText(CurSource, order, kind == kOwnIdeaKind),
                            rowNo);
        }
    }

    ErrCallLine = 7;
    ScreenLayout.ClicksBlocked = -1;

    ErrCallLine = 8;
    // Under a filter only the chosen genre was tallied, so the genre counts of the last unfiltered
    // fill are kept rather than overwritten with zeros.
    if (SourceGenreFilter == 0) {
        SrcGenreLabel.Visible = true;
        SrcSortByLabel.Visible = true;
        SourceGenreTally[0] = ToInt16(SourceListCount);
        for (int g = 1; g <= kGenres; ++g)
            SourceGenreTally[g] = ToInt16(tally[static_cast<std::size_t>(g)]);
        SetLabelCaption(SrcGenreLabel, GenreCountText(0, SourceListCount));
    }

    ErrCallLine = 9;
    if (SourceListCount > 0) {
        SrcList.Left = 5;
        SrcList.Top = 64;
        SrcList.Height = 172;
        SrcList.Width = ScrWidth * 1015 / 1024;
        // Lifts the block set above, for own ideas only; the other modes leave it at -1.
        if (kind == kOwnIdeaKind) ScreenLayout.ClicksBlocked = 0;
        FitSourceGenreLabel();  // before its chooser is drawn at its left edge
        if (PictureBox* strip = Hooks.SubMenu) {
            strip->SetAutoRedraw(true);
            strip->Cls();
            DrawTabSprite(102, ScrWidth - 24);
            DrawTabSprite(18, SrcTypeLabel.Left + kKindChooserX);
            if (kind != kOwnIdeaKind) DrawTabSprite(18, SrcGenreLabel.Left);
            strip->Refresh();
            strip->SetAutoRedraw(false);
        }
        SrcList.Visible = true;
        HideProjectList();
        DoEvents();
        // The first row is chosen at once, which loads it onto the source sheet. (A filter
        // that leaves no row chooses nothing.)
        if (!SrcList.Items.empty()) {
            SrcList.ListIndex = 0;
            // The list is sorted, so row 0 need not be the first record read; its item data tells
            // the handler which source to load.
            Hooks.ClickSourceListRow(0, ListItemData(SrcList, 0));
        }
        SrcList.FocusWanted = true;
    } else {
        // An unfiltered fill has just shown the genre and sort labels, so they are hidden again
        // here.
        SrcGenreLabel.Visible = false;
        SrcAmtLabel.Visible = false;
        SrcSortByLabel.Visible = false;
        Hooks.ShowAsstHelp(kNothingOnOfferHelp);
    }
} catch (...) {
    // A function-level try destroys the locals, the guard among them, before this handler runs.
    GuardedProcedureFailed();
}

void InstallSourceScreenHooks() {
    Hooks.ShowSourceBackground = ShowSourceBackground;
    InstallDevelopmentSheetHooks();
    InstallOwnIdeaSheetHooks();
    // The capture takes the handler installed so far before the assignment replaces it, so steps
    // not handled here still reach it. The two installs above therefore run first, and any handler
    // they set stays in the chain.
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::DrawSourceInfoSheet) {
            FillSourceList(a);
        } else if (step == OwnerStep::SetSourceSortOrder) {
            // Only stores the order, which StudioSortOrder reads at the next fill; the rows
            // already shown stay as they are.
            if (CurPlayer >= 1 && CurPlayer <= 10) Players[CurPlayer].ListPositions[2] = ToInt16(b);
        } else if (previous) {
            previous(step, a, b, amount);
        }
    };
}

}  // namespace velmora
