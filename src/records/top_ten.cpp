// The top-ten screens: the lists and entries, one film's facts, and on the edit screen the
// text, amount and award edits, the clear and the sorted save.
#include "records/top_ten.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/text_utils.h"
#include "core/award_files.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/popup_lists.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "editors/list_code.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "records/report_pages.h"
#include "release/minimum_bid.h"
#include "setup/master_files.h"
#include "ui/player_style_choosers.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/text_fit.h"

namespace velmora {

// Shows one film list beside its ten entries and the facts of the chosen film, and on the edit
// screen lets nearly all of it be changed. Four shared values hold the chosen list, entry, name
// slot and award slot. DrawTopTen fills items 1-90 from them and the TopTen records, leaving in
// ActionNo the number that TopTenClick reads back; the click changes the choice or the record and
// draws again. Edits stay in memory until Done, which sorts the lists, writes the file and opens
// the change screen. OpenTopTen reads the file and makes the layout, so it comes before any draw.
std::int16_t TopTenList = 21;
std::int16_t TopTenEntry = 1;
// 1-10 are the cast, 11 the director, 12 the producer and 13 the writer.
std::int16_t TopTenNameSlot = 1;
// The award whose text is edited, 2-8; award 1 is a plain yes/no switch and never needs a slot.
std::int16_t TopTenAwardSlot = 1;

namespace {

constexpr int kEditScreen = 106;
// Lists 1-20 are the territories; 21, 22 and 23 are domestic, foreign and worldwide.
constexpr int kDomestic = 21;
constexpr int kEntries = 10;
constexpr int kRows = 30;
constexpr int kClearItem = 30;
constexpr int kTitleItem = 61;
constexpr int kStudioItem = 63;
constexpr int kReleaseItem = 64;
constexpr int kWorldwideItem = 65;
constexpr int kBestPictureItem = 82;
constexpr int kDoneItem = 90;
// "Done" is short and its value long: the row's button and value start this much further left,
// so "Return To Velmora Change" fits between them and the panel's edge at 1,024 pixels.
constexpr std::int16_t kDoneShift = -60;
// One past the 12 talent names, because the writer is stored in a field of its own.
constexpr int kWriterSlot = 13;
constexpr int kListButton = 23;
constexpr int kChosen = 26;
constexpr int kSwitch = 20;
constexpr int kBullet = 103;
constexpr int kLitBullet = 104;
constexpr int kBulletGap = 6;  // clear pixels between an entry's title and its bullet

bool Editing() {
    // The view and edit screens share all of this code, and this test is what tells them apart
    // while the items are filled.
    return CurScreen == kEditScreen;
}

int Px(double v) {
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(RoundHalfEven(v));
}

void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const int m = ColumnMargin;
    const double w = ScrWidth;
    const int h = ReportPanelHeight();
    // Column 1: the lists.
    const int right1 = Px(w * 250 / 1024 + 10);
    const int cap1 = Px(w * 150 / 1024 + 10 + m);
    SetReportColumn(1, 10, right1, 16, kRows, 10 + m, cap1);
    L.ValueLeft[1] = static_cast<std::int16_t>(cap1 + m);
    // The lists have no values beside their names, so 10 pixels are enough.
    L.ValueRight[1] = static_cast<std::int16_t>(cap1 + m + 10);
    // Column 2: the entries.
    const int left2 = right1 + 20;
    const int cap2 = Px(w * 130 / 1024 + left2 + m);
    SetReportColumn(2, left2, Px(w * 340 / 1024 + left2), 16, kRows, left2 + m, cap2);
    // The bullets' left edge, to the right of the titles. FitEntryTitles takes the titles' room
    // from it.
    L.Sprite1X[2] = static_cast<std::int16_t>(Px(w * 130 / 1024 + cap2 + m) + 5);
    L.Sprite1End[2] = static_cast<std::int16_t>(L.Sprite1X[2] + m);
    // Column 3: the chosen film. Its widths were made for wider screens: the column and its
    // values end 5 pixels inside the panel, where a screen 1,024 wide would cut them off.
    const PictureBox* panel = Panel(ActivePanel);
    // Without a panel the screen's width stands in for the panel's.
    const int inside = (panel ? panel->Width() : ScrWidth) - 5;
    const int left3 = L.ColRight[2] + 5;
    // The minimum of 420 wins on narrow screens: 1,024 / 3 is only 341, so from 625 the column
    // would reach 1,045, and on a panel 1,024 wide it is held at 1,019.
    const int cap3 = std::min(left3 + std::max(Px(w / 3), 420), inside);
    SetReportColumn(3, left3, cap3, 16, kRows, left3, left3 + std::max(Px(w / 5), 230));
    L.HelpRight[3] = static_cast<std::int16_t>(left3 + m);
    L.ValueLeft[3] = static_cast<std::int16_t>(L.Sprite1End[3]);
    L.ValueRight[3] =
        static_cast<std::int16_t>(std::min(L.Sprite1End[3] + std::max(Px(w / 3 - m), 170), inside));
    for (int c = 1; c <= 3; ++c) L.ColBottom[c] = static_cast<std::int16_t>(h - 2);
    L.ColumnCount = 3;
}

void SetRules() {
    ScreenLayoutRec& L = ScreenLayout;
    const int h = ReportPanelHeight();
    // Two upright rules, one 5 pixels right of column 1 and one on column 2's right edge. Both
    // ends share one x, and each end stops a line height short of the panel's edge.
    const int xs[2] = {L.ColRight[1] + 5, L.ColRight[2]};
    for (int n = 1; n <= 2; ++n) {
        L.LineX1[n] = static_cast<std::int16_t>(xs[n - 1]);
        L.LineX2[n] = L.LineX1[n];
        L.LineY1[n] = LineHeight;
        L.LineY2[n] = static_cast<std::int16_t>(h - LineHeight);
    }
}

TopTenRec& Shown() {
    // Repairs the shared choice itself, so a list number of 0 becomes 21 for later readers too.
    // The result is a reference into TopTen: whatever is written through it changes the list.
    if (TopTenList < 1 || TopTenList > kTopTenLists) TopTenList = kDomestic;
    return TopTen[TopTenList];
}

int Entry() {
    // Like Shown, this puts a bad value right in the shared state, so the entry can always be used
    // as an index from 1 to 10.
    if (TopTenEntry < 1 || TopTenEntry > kEntries) TopTenEntry = 1;
    return TopTenEntry;
}

void FillLists(Colour head) {
    const bool edit = Editing();
    ScreenItem& title = HeadingRow(1, edit ? "EDIT Top Ten Movies" : "Top Ten Movies");
    title.Caption1Colour = head;
    title.HasHelp = -1;
    title.HelpNo = static_cast<std::int16_t>(edit ? 256 : 61);
    HeadingRow(2, "Of All Time").Caption1Colour = head;
    EmptyReportRow(3);
    // The list number goes into ActionNo, from which TopTenClick takes the new choice; the button
    // of the current list gets the chosen sprite.
    const auto listButton = [](int item, const std::string& caption, int list) {
        ScreenItem& it = ReportRow(item, caption);
        it.ActionNo = static_cast<std::int16_t>(list);
        it.Sprite1Type = static_cast<std::int16_t>(list == TopTenList ? kChosen : kListButton);
    };
    listButton(4, "Domestic", 21);
    listButton(5, "Foreign", 22);
    listButton(6, "Worldwide", 23);
    EmptyReportRow(7);
    // Territory 1 lands on item 8 and territory 20 on item 27, the last of the list buttons.
    for (int n = 1; n <= 20; ++n) {
        std::string name;
        TerritoryText(n, name);
        listButton(7 + n, name, n);
    }
    EmptyReportRow(28);
    EmptyReportRow(29);
    if (edit)
        ReportRow(kClearItem, "Clear The Top 10 List").Sprite1Type = kListButton;
    else
        EmptyReportRow(kClearItem);
}

void FillEntries() {
    const TopTenRec& list = Shown();
    for (int e = 1; e <= kEntries; ++e) {
        // An entry takes three items: title, gross and a blank row. Entry 1 has 31, 32 and 33, and
        // entry 10 has 58, 59 and 60. TopTenClick tells the rows apart by the same arithmetic.
        ScreenItem& title = HeadingRow(28 + 3 * e, list.FilmTitle[e].trimmed());
        // Only the title row carries the entry number; a click on the gross looks it up one item
        // above.
        title.ActionNo = static_cast<std::int16_t>(e);
        title.Sprite1Type = static_cast<std::int16_t>(e == Entry() ? kLitBullet : kBullet);
        ScreenItem& gross = HeadingRow(29 + 3 * e, FormatMoney(list.ListGross[e]));
        if (Editing()) gross.Sprite1Type = kListButton;
        EmptyReportRow(30 + 3 * e);
    }
}

void FillFilm(Colour head, Colour gain) {
    const bool edit = Editing();
    const TopTenRec& list = Shown();
    const int e = Entry();
    // A plain fact is a button on the edit screen and a highlighted heading on the view screen.
    const auto fact = [&](int item, const std::string& text) {
        ScreenItem& it = ReportRow(item, text);
        if (edit) {
            it.Sprite1Type = kListButton;
        } else {
            it.Heading = -1;
            it.Caption1Colour = head;
        }
    };
    fact(kTitleItem, list.FilmTitle[e].trimmed());
    // The edit screen shows the current date here in place of the stored stamp, without changing
    // the record.
    HeadingRow(62, edit ? LongDateText(Now()) : list.PremiereStamp[e].trimmed());
    fact(kStudioItem, list.StudioName[e].trimmed());
    fact(kReleaseItem, list.ReleaseDate[e].trimmed());
    // Editing needs a button row with caption and value apart, while the view joins both into one
    // heading.
    ScreenItem& worldwide =
        edit ? ReportRow(kWorldwideItem, "Worldwide Gross", FormatMoney(list.WorldwideGross[e]))
             : HeadingRow(kWorldwideItem, "Worldwide Gross " + FormatMoney(list.WorldwideGross[e]));
    worldwide.Caption1Colour = gain;
    worldwide.ValueColour = gain;
    if (edit) worldwide.Sprite1Type = kListButton;
    EmptyReportRow(66);
    const auto name = [&](int item, const std::string& caption, const std::string& value,
                          int slot) {
        ScreenItem& it = ReportRow(item, caption, value);
        // The slot tells EditName which field to change, as the order of the rows differs from
        // that of the slots: the director is slot 11 but stands first, on item 67.
        it.ActionNo = static_cast<std::int16_t>(slot);
        if (edit) it.Sprite1Type = kListButton;
    };
    name(67, "Director", list.TalentNames(e, 11).trimmed(), 11);
    name(68, "Writer", list.WriterName[e].trimmed(), kWriterSlot);
    name(69, "Producer", list.TalentNames(e, 12).trimmed(), 12);
    // Cast member k stands on item 69 + k, and only the first row bears the caption.
    for (int k = 1; k <= 10; ++k)
        name(69 + k, k == 1 ? "Starring" : "", list.TalentNames(e, k).trimmed(), k);
    EmptyReportRow(80);
    HeadingRow(81, GetPlayerDictText(81)).Caption1Colour = head;
    // Best picture has no text of its own to show, only its flag as yes or no, so on the edit
    // screen it is a switch.
    ScreenItem& picture =
        ReportRow(kBestPictureItem, kAwardCategoryNames[0], YesNoText(list.AwardFlag(e, 1)));
    picture.ActionNo = 1;
    if (edit) picture.Sprite1Type = kSwitch;
    // Award j stands on item 81 + j, which puts awards 2-8 on items 83-89.
    for (int j = 2; j <= 8; ++j) {
        ScreenItem& it =
            ReportRow(81 + j, kAwardCategoryNames[j - 1], list.AwardText(e, j).trimmed());
        it.ActionNo = static_cast<std::int16_t>(j);
        if (edit) it.Sprite1Type = kListButton;
    }
    if (!edit) {
        // The two screenplay awards give way to each other on the view screen.
        for (const auto& [flag, emptied] : {std::pair{7, 89}, std::pair{8, 88}}) {
            // A won award 7 empties item 89, the row of award 8, and a won award 8 empties item
            // 88, the row of award 7. The rows are emptied after the loop above has filled them.
            if (list.AwardFlag(e, flag).get() != -1) continue;
            ScreenItem& it = ReportRow(emptied, "");
            it.Sprite1Type = -1;
            it.Inactive = -1;
        }
    }
    if (edit) {
        ScreenItem& done = ReportRow(kDoneItem, "Done", "Return To Velmora Change");
        // Stays with the item until DrawTopTen sets the offsets of column 3 back to 0.
        done.SplitOffset = kDoneShift;
        done.Caption1Colour = head;
        done.ValueColour = head;
        done.Sprite1Type = kListButton;
    } else {
        EmptyReportRow(kDoneItem);
    }
}

// The entries' titles stand centred in the room left of their bullets, where a title of 43
// letters ran under its bullet: through FitItemTexts the page's font steps down until the widest
// title fits there, and a title even the smallest font cannot hold gives up its end, with the
// cut mark.
void FitEntryTitles() {
    const ScreenLayoutRec& L = ScreenLayout;
    // With the column's left edge at 280 and the bullets at 565, a title gets 565 - 280 - 6 = 279
    // pixels.
    const auto room = static_cast<std::int16_t>(L.Sprite1X[2] - L.ColLeft[2] - kBulletGap);
    std::vector<ItemTextPlace> titles;
    for (int e = 1; e <= kEntries; ++e) {
        // The captions must already be in place, so this runs after FillEntries.
        ScreenItems[28 + 3 * e].HeadingWidth = room;
        titles.push_back({28 + 3 * e, ItemPlace::Caption1});
    }
    FitItemTexts(titles);
}

// One text field of the chosen entry through the text-entry dialog: an emptied box or Escape
// keeps the old text; a text of blanks empties the field.
template <std::size_t N>
void EditText(FixedText<N>& field, int code) {
    const std::string kept = field.str();
    // WorkText carries the text into the dialog and back out. It still holds the answer after this
    // function returns, and EditAward depends on that.
    WorkText = field.trimmed();
    // Set only while the dialog runs, and put back to 0 as soon as it returns.
    UserChoice = static_cast<std::int16_t>(code);
    EditRecordText();
    UserChoice = 0;
    field = WorkText.empty() ? kept : WorkText;
}

void EditAward() {
    // Anything outside 2-8 is taken as award 2, since award 1 has no text to edit.
    const int j = TopTenAwardSlot < 2 || TopTenAwardSlot > 8 ? 2 : TopTenAwardSlot;
    TopTenRec& list = Shown();
    const int e = Entry();
    ListCode = static_cast<std::int16_t>(j);
    EditText(list.AwardText(e, j), 14);
    // The order of these two tests matters. A text of blanks is not empty, so it first sets the
    // flag, and the next line clears it again because the stored text trims to nothing. After
    // Escape the flag keeps its value as long as the award still has a text.
    if (!WorkText.empty()) list.AwardFlag(e, j) = Flag::True;
    if (list.AwardText(e, j).trimmed().empty()) list.AwardFlag(e, j) = Flag::False;
    // Awards 7 and 8 exclude each other: editing one clears the other's flag but leaves its text
    // in the record.
    if (j == 7) list.AwardFlag(e, 8) = Flag::False;
    if (j == 8) list.AwardFlag(e, 7) = Flag::False;
}

void EditName() {
    TopTenRec& list = Shown();
    const int e = Entry();
    // The writer's slot is tested first because it lies outside the talent names; any other slot
    // beyond 1-12 edits nothing.
    if (TopTenNameSlot == kWriterSlot)
        EditText(list.WriterName[e], 10);
    else if (TopTenNameSlot >= 1 && TopTenNameSlot <= 12)
        EditText(list.TalentNames(e, TopTenNameSlot), 10);
}

void EditGross(Money& amount) {
    // ScratchCyA takes the amount to the window and brings the answer back, so nothing else may
    // use it between these lines. The reference writes the answer straight into the record.
    ScratchCyA = amount;
    Run(Hooks.HideAssistantWindow);
    ShowMinimumBidWindow();
    amount = ScratchCyA;
}

void ClearAllTopTenLists() {
    // One empty record is built and copied over every list. This changes only memory; the file
    // keeps the old lists until Done writes them.
    const TopTenRec empty = EmptyTopTenList();
    for (int t = 1; t <= kTopTenLists; ++t) TopTen[t] = empty;
}

}  // namespace

void OpenTopTen() {
    ReadTopTenFile();
    const std::string picture = DataPath + "\\MstPics\\world500.jpg";
    if (PictureBox* mb0 = Panel(0)) {
        // If the picture cannot be loaded the panel is cleared, so that an earlier screen's
        // picture does not stay behind.
        if (!mb0->LoadPicture(picture)) mb0->ClearPicture();
        mb0->SetAutoRedraw(true);
    }
    StretchPictureToPanel(picture, 0);
    ResetScreenItems();
    LayOut();
    // Each opening starts on the domestic list's first entry, whatever was chosen last time.
    TopTenList = kDomestic;
    TopTenEntry = 1;
    DrawTopTen();
}

void DrawTopTen() {
    // The titles may step the page's font down for this drawing only.
    const KeepFont ownFont(Panel(ActivePanel));
    const Colour text = ViewerColour(1, NormalColor);
    const Colour head = ViewerColour(1, HighlightColor);
    RestyleReportItems(text);
    // Undoes the shift that the edit screen's Done row may have left on its item.
    for (int k = 2 * kRows + 1; k <= 3 * kRows; ++k) ScreenItems[k].SplitOffset = 0;
    // The three fills write their items before the fitting steps below, which measure those texts,
    // and the drawing comes last.
    FillLists(head);
    FillEntries();
    FillFilm(head, ViewerColour(1, GainColor));
    ScreenLayout.ColumnCount = 3;
    SetRules();
    FitEntryTitles();
    // The chosen film's texts fit their rows: a title of 36 letters ("The Crooked Man and the
    // Dragon's Egg") ends over its row's empty value, where the caption alone cut its start.
    FitLongTexts(3, 2 * kRows + 1, 3 * kRows);
    DrawScreenItems();
}

void TopTenClick() {
    const int item = CurItem;
    if (item < 1 || item > kScreenItemCount) return;
    // What this number means depends on the row: a list, an entry, a name slot or an award slot.
    const int value = ScreenItems[item].ActionNo;
    TopTenRec& list = Shown();
    if (item >= 4 && item <= 27) {
        if (value < 1 || value > kTopTenLists) return;
        TopTenList = static_cast<std::int16_t>(value);
        // The entry chosen in the old list means nothing in the new one, so the first is chosen.
        TopTenEntry = 1;
    } else if (item == kClearItem) {
        // Every list emptied, asked first: the lists are kept across games.
        if (MsgBox("Clear all 23 top ten lists?", MbQuestion | MbYesNo | MbDefaultButton2,
                   AppTitle) == AnsYes)
            ClearAllTopTenLists();
    } else if (item >= 31 && item <= 58 && (item - 31) % 3 == 0) {
        // Title rows are 31, 34 and so on up to 58, each holding its entry's number.
        if (value >= 1 && value <= kEntries) TopTenEntry = static_cast<std::int16_t>(value);
    } else if (item >= 32 && item <= 59 && (item - 32) % 3 == 0) {
        // Item 35 is the gross of entry 2, whose title is item 34. The entry becomes the chosen
        // one before Entry() is called, so the amount edited is the one clicked.
        const int above = ScreenItems[item - 1].ActionNo;
        if (above >= 1 && above <= kEntries) TopTenEntry = static_cast<std::int16_t>(above);
        EditGross(list.ListGross[Entry()]);
    } else if (item == kTitleItem) {
        EditText(list.FilmTitle[Entry()], 11);
    } else if (item == kStudioItem) {
        EditText(list.StudioName[Entry()], 12);
    } else if (item == kReleaseItem) {
        EditText(list.ReleaseDate[Entry()], 13);
    } else if (item == kWorldwideItem) {
        EditGross(list.WorldwideGross[Entry()]);
    } else if (item >= 67 && item <= 79) {
        // The slot is stored first, because EditName takes no argument and reads it from the
        // shared value.
        TopTenNameSlot = static_cast<std::int16_t>(value);
        EditName();
    } else if (item == kBestPictureItem) {
        Flag& won = list.AwardFlag(Entry(), 1);
        // Turns the flag over: -1 counts as true, and anything else becomes true.
        won = won.get() == -1 ? Flag::False : Flag::True;
    } else if (item >= 83 && item <= 89) {
        TopTenAwardSlot = static_cast<std::int16_t>(value);
        EditAward();
    } else if (item == kDoneItem) {
        // The sort comes before the write so that the file holds the lists in order. Another
        // screen opens next, hence the return without drawing this one.
        SortTopTenLists();
        WriteTopTenFile();
        Run(Hooks.OpenChangeScreen);
        return;
    }
    DrawTopTen();
}

void SortTopTenLists() {
    // The whole set is copied first, because entries are written back rank by rank; reading from
    // TopTen itself would pick up entries already overwritten.
    const Array1<TopTenRec, kTopTenLists> copy = TopTen;
    for (int t = 1; t <= kTopTenLists; ++t) {
        PopUpListBox sorted(true);
        for (int e = 1; e <= kEntries; ++e) {
            // Raw amounts count ten-thousandths, so a raw 12,345,678 gives 1234. The fraction is
            // dropped, and grosses that differ only there get equal keys.
            long long whole = copy[t].ListGross[e].raw() / 10000;
            std::string key = std::to_string(whole < 0 ? -whole : whole);
            // Zeros up to 15 digits make the text order of positive amounts their number order.
            // The size is tested first because an unsigned 15 - size would wrap round for a longer
            // key.
            key.insert(0, key.size() < 15 ? 15 - key.size() : 0, '0');
            sorted.AddItem(whole < 0 ? "-" + key : key, e);
        }
        const TopTenRec& from = copy[t];
        TopTenRec& to = TopTen[t];
        for (int k = 1; k <= kEntries; ++k) {
            // The list runs upwards, so rank 1 takes index 9, the last one, and rank 10 takes
            // index 0. The item data gives the entry's old place.
            const int n = sorted.ItemData(kEntries - k);
            // All the parts of an entry have to move together. A field added to the record needs
            // its own line here, or it would stay at its old rank beside another film.
            to.PremiereStamp[k] = from.PremiereStamp[n];
            for (int c = 1; c <= 10; ++c) {
                to.AwardText(k, c) = from.AwardText(n, c);
                to.AwardFlag(k, c) = from.AwardFlag(n, c);
            }
            to.ListGross[k] = from.ListGross[n];
            to.WorldwideGross[k] = from.WorldwideGross[n];
            to.ReleaseDate[k] = from.ReleaseDate[n];
            to.StudioName[k] = from.StudioName[n];
            for (int r = 1; r <= 12; ++r) to.TalentNames(k, r) = from.TalentNames(n, r);
            to.FilmTitle[k] = from.FilmTitle[n];
            to.ProjectId[k] = from.ProjectId[n];
            to.ReleaseNo[k] = from.ReleaseNo[n];
            to.WriterName[k] = from.WriterName[n];
        }
    }
}

void ResetTopTenState() {
    // Only the four choices go back to their start values; the lists themselves are left alone.
    TopTenList = 21;
    TopTenEntry = 1;
    TopTenNameSlot = 1;
    TopTenAwardSlot = 1;
}

}  // namespace velmora
