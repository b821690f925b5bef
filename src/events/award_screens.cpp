// The award screens: the consideration page of each own film of last year, the nominations of
// a category with the nominees' portraits, and the portrait routine the ceremony shares.
#include "events/award_screens.h"

#include <cstdio>
#include <vector>

#include "base/money.h"
#include "base/text_utils.h"
#include "core/award_files.h"
#include "core/code_texts.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "events/award_categories.h"
#include "events/award_ceremony.h"
#include "events/award_layout.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/picture_blits.h"
#include "gfx/sprites.h"
#include "images/portrait_names.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/film_vault_file.h"
#include "turn/award_considerations.h"
#include "ui/main_window_layout.h"
#include "ui/player_style.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

// Starts at 0, which names no category; DrawAwardNominations turns a value outside 1-8 into 1
// before it indexes the award record with it.
std::int16_t NomCategory = 0;
// A copy of the chosen vault film, taken from OtherProject, so that redraws and clicks work after
// the vault file is closed and OtherProject holds something else.
ProjectRec ConsideredFilm;

namespace {

using namespace award_layout;

constexpr int kConsiderationScreen = 100;
constexpr int kNominationsScreen = 111;
constexpr const char* kDoNotConsider = "Do Not Consider";
constexpr const char* kNoTalentImage = "\\MstPics\\NoTalentImage.jpg";
constexpr int kSelectedCategory = 104;
constexpr int kOtherCategory = 103;

// Page items of the consideration screen.
constexpr int kFilmItem = 7;
constexpr int kFirstRoleItem = 9;  // roles 1-10 on items 9-18
constexpr int kDirectorItem = 20;
constexpr int kWriterItem = 22;

// Must hold before Players is indexed with CurPlayer, since the table is read without a further
// check.
bool ValidPlayer() {
    return CurPlayer >= 1 && CurPlayer <= 10;
}

// Wraps the converters that write their text through a reference, so that a code can be turned
// into text inside an expression. The trimming lets Fixed pad the result to a column width.
std::string Code(void (*conv)(int, std::string&), int code) {
    std::string text;
    conv(code, text);
    return TrimBlanks(text);
}

// Cut or blank-padded to exactly n characters.
std::string Fixed(std::string text, std::size_t n) {
    text.resize(n, ' ');
    return text;
}

// The picture's number is the player's in two digits: player 3 loads offcD03.bmp. CurPlayer must
// be set before the call.
void LoadDimmedOffice() {
    char name[24];
    std::snprintf(name, sizeof name, "offcD%02d.bmp", CurPlayer);
    StretchPictureToPanel(DataPath + "\\PicDim\\" + name, 0);
}

// ---- Consideration ----

// The entry whose page is up, or nullptr when ActionCode names none.
AwardConRec* SelectedEntry() {
    // ActionCode counts from 1. The pointer leads into AwardCon itself, so what a click writes
    // through it is what TransferConToNom later scores.
    if (ActionCode < 1 || ActionCode > AwardCon.Count()) return nullptr;
    return &AwardCon[ActionCode];
}

std::string ConsiderationCaption(int category) {
    return std::string(ConsiderationCategoryName(category));
}

// Caption 4 of a page row: the category name while the slot is put up for one of `allowed`,
// "Do Not Consider" at 0, empty for anything else.
void CategoryCaption(ScreenItem& it, int category, std::initializer_list<int> allowed) {
    // A category of -1, passed when no entry is selected, matches neither this test nor the
    // allowed list, so the caption stays as the reset left it.
    if (category == 0) {
        it.Caption4 = kDoNotConsider;
        it.Caption4Colour = DimTextColor();
        return;
    }
    for (const int a : allowed) {
        if (a == category) {
            it.Caption4 = ConsiderationCaption(category);
            it.Caption4Colour = MainTextColor();
            return;
        }
    }
}

void HeadingItem(int item, const std::string& text) {
    ScreenItem& it = ScreenItems[item];
    it.Caption1 = text;
    it.Heading = -1;
    it.Caption1Colour = BrightTextColor();
}

// The fields form a chain in which most start where the one before ends, so widening one shifts
// those after it. With margin m the value runs from 305+m to 505+m, and caption 4 from 675+2m to
// 875+2m, which stays inside the column's right edge of 920 while m is at most 22.
void LayOutConsideration() {
    ScreenLayoutRec& L = ScreenLayout;
    const int m = ColumnMargin;
    const int left = 130;
    L.ColumnCount = 1;
    L.ColRows[1] = 30;
    L.ColLeft[1] = left;
    L.ColTop[1] = I16(LineHeight);
    L.ColRight[1] = I16(left + 790);
    L.ColBottom[1] = I16(PanelHeight() - 2);
    L.HelpLeft[1] = I16(left);
    L.HelpRight[1] = I16(left + m);
    L.Cap1Left[1] = I16(left + m);
    L.Cap1Right[1] = I16(left + m + 150);
    L.Sprite1X[1] = L.Cap1Right[1];
    L.Sprite1End[1] = I16(L.Cap1Right[1] + 25);
    L.ValueLeft[1] = L.Sprite1End[1];
    L.ValueRight[1] = I16(L.ValueLeft[1] + 200);
    L.Cap2Left[1] = L.ValueRight[1];
    L.Cap2Right[1] = I16(L.Cap2Left[1] + 70);
    L.Cap3Left[1] = L.Cap2Right[1];
    L.Cap3Right[1] = I16(L.Cap3Left[1] + 100);
    // The performance picture stands in the margin before caption 4 and runs into it.
    L.Cap4Left[1] = I16(L.Cap3Right[1] + m);
    L.Cap4Right[1] = I16(L.Cap4Left[1] + 200);
}

}  // namespace

void OpenAwardConsideration() {
    // The player check has to come first: it keeps the lookup in Players within 1-10. With no
    // entries this year the current screen is left as it is.
    if (!ValidPlayer() || Players[CurPlayer].AwardEntriesThisYear == 0) return;
    LoadDimmedOffice();
    // Set before the films are listed, because ListConsideredFilms picks the first row through
    // ChooseConsideredFilm, which does nothing unless this screen is current.
    CurScreen = kConsiderationScreen;
    const PlayerRec& p = Players[CurPlayer];
    WindowList& list = qvChangeList;
    list.Font = FontSpec{};
    list.Font.name = TrimBlanks(MenuFontName);
    list.Font.size = 10;
    list.Font.bold = false;
    list.BackColor = p.StyleColors[7];
    list.ForeColor = p.StyleColors[8];
    list.Visible = false;
    list.Enabled = true;
    list.Left = 150;
    list.Width = 750;
    list.Height = 100;
    // Puts the list against the bottom edge: on a screen 768 high it starts at 668. The height
    // must be set before this line.
    list.Top = ScrHeight - list.Height;
    ListConsideredFilms();
    // Draws the page even when no film could be chosen. After a successful choice it is a second
    // drawing, and the entry stays selected because ScratchCyC is back at 0 by then.
    DrawAwardConsideration();
}

void ListConsideredFilms() {
    // Emptied first, so that the page does not show the film of an earlier visit when the table is
    // empty or the first film cannot be read.
    ConsideredFilm = ProjectRec();
    if (PictureBox* box = Panel(ActivePanel)) box->Cls();
    const int n = AwardCon.Count();
    if (n == 0) return;
    const std::string year = Fixed(std::to_string(CurGame.GameYear - 1), 4);
    // The date column is 8 characters wide: the month's first three letters keep the year in.
    WindowList& list = qvChangeList;
    list.Items.clear();
    list.ItemData.clear();
    list.ListIndex = -1;
    for (int i = 1; i <= n; ++i) {
        const AwardConRec& e = AwardCon[i];
        if (e.Studio != CurPlayer) continue;
        // Fixed widths keep the columns in line from row to row. The date fills its 8 characters
        // exactly: three letters, a blank and a four-digit year.
        const std::string row = e.SlotHolderName[kFilmSlot].str() + " " +
                                Fixed(Code(GenreText, e.Genre), 30) + " " +
                                Fixed(Code(MonthText, e.ReleaseMonth).substr(0, 3) + " " + year, 8);
        // The film number travels with the row because row numbers do not match entry numbers:
        // entries of other studios are skipped.
        AddListItem(list, row, e.FilmNo);
    }
    list.Visible = true;
    list.FocusWanted = true;
    if (!list.Items.empty()) {
        list.ListIndex = 0;
        ChooseConsideredFilm(0, list.ItemData[0]);
    }
}

// Loads the film into ConsideredFilm and redraws the page. A negative row, another current screen
// or a film that cannot be read leaves the earlier choice standing.
void ChooseConsideredFilm(int row, long long filmNo) {
    if (row < 0 || CurScreen != kConsiderationScreen) return;
    OpenFilmVaultFile();
    const int n = static_cast<int>(filmNo);
    const bool read = n >= 1 && ReadVaultFilm(n);
    if (read) ConsideredFilm = OtherProject;
    // Closed before the result is tested, so that the failing path does not leave the vault file
    // open.
    CloseFilmVaultFile();
    if (!read) return;
    UserChoice = row + 1;
    // Hands the film number to DrawAwardConsideration, which looks up the matching entry, stores
    // its index in ActionCode and sets this back to 0.
    ScratchCyC = Money(n);
    DrawAwardConsideration();
}

void DrawAwardConsideration() {
    ResetScreenItems();
    for (ScreenItem& it : ScreenItems) {
        it.Caption1Colour = it.Caption2Colour = it.Caption3Colour = it.Caption4Colour =
            it.ValueColour = MainTextColor();
        it.Caption2Align = it.Caption3Align = it.Caption4Align = 1;
        it.Inactive = 0;
    }
    // The film picked in the list names the entry; a redraw after a click keeps the entry.
    for (int i = 1; i <= AwardCon.Count(); ++i) {
        if (ScratchCyC != Money(0) && Money(AwardCon[i].FilmNo.get()) == ScratchCyC &&
            AwardCon[i].Studio == CurPlayer) {
            ActionCode = i;
            break;
        }
    }
    // Used up here, so that the redraw after a click on a row skips the search and keeps
    // ActionCode.
    ScratchCyC = Money(0);

    const std::string lastYear = std::to_string(CurGame.GameYear - 1);
    HeadingItem(1, lastYear);
    HeadingItem(2, "Velmora Awards");
    HeadingItem(3, "For Consideration");
    HeadingItem(24, "Movies Released in " + lastYear);
    ScreenItem& heads1 = ScreenItems[5];
    heads1.Caption2 = "Difficulty";
    heads1.Caption2Colour = BrightTextColor();
    ScreenItem& heads2 = ScreenItems[6];
    heads2.Caption2 = "Rating";
    heads2.Caption3 = "Performance";
    heads2.Caption4 = "For Condideration As";
    heads2.Caption2Colour = heads2.Caption3Colour = heads2.Caption4Colour = BrightTextColor();

    const ProjectRec& film = ConsideredFilm;
    const AwardConRec* e = SelectedEntry();
    auto category = [e](int slot) { return e ? static_cast<int>(e->SlotCategory[slot]) : -1; };

    ScreenItem& movie = ScreenItems[kFilmItem];
    movie.Caption1 = "Movie";
    movie.ValueText = film.Title.trimmed();
    // ActionNo carries the row's slot number; AwardConsiderationClick uses it as the index into
    // SlotCategory, so it must agree with the slot whose category is captioned here.
    movie.ActionNo = 0;
    // Ratings holds roles 1-10 at their own numbers, the director at 11 and the film as a whole at
    // 12.
    movie.Rating3 = static_cast<std::uint8_t>(GetValueBracket(film.Ratings[12]));
    CategoryCaption(movie, category(kFilmSlot), {AwardBestMovie});

    for (int r = 1; r <= 10; ++r) {
        ScreenItem& it = ScreenItems[kFirstRoleItem + r - 1];
        if (!film.RoleActive[r].isSet()) {
            // Hiding the row also makes it unclickable, as the click handler demands IsShown of
            // -1.
            it.IsShown = 0;
            continue;
        }
        it.Caption1 = Code(RoleKindText, film.RoleKind[r]);
        it.ValueText = TrimBlanks(film.RoleTalentName[r].str());
        it.ActionNo = I16(r);
        it.Caption2 = std::to_string(static_cast<int>(film.RoleDesc6[r]));
        it.Rating3 = static_cast<std::uint8_t>(GetValueBracket(film.Ratings[r]));
        // Any of the eight categories may be captioned, because the click handler takes a role's
        // category from its slot, kind and gender.
        CategoryCaption(it, category(r), {1, 2, 3, 4, 5, 6, 7, 8});
    }

    ScreenItem& director = ScreenItems[kDirectorItem];
    director.Caption1 = "Director";
    director.ValueText = TrimBlanks(film.RoleTalentName[11].str());
    director.ActionNo = kDirectorSlot;
    director.Rating3 = static_cast<std::uint8_t>(GetValueBracket(film.Ratings[11]));
    CategoryCaption(director, category(kDirectorSlot), {AwardBestDirector});

    ScreenItem& writer = ScreenItems[kWriterItem];
    writer.Caption1 = "Original Screenplay";
    writer.ValueText = film.WritingCredit.trimmed();
    writer.ActionNo = kWriterSlot;
    // The writer's picture comes from a fixed 50 and not from a rating of the film, so it is the
    // same for every film.
    writer.Rating3 = static_cast<std::uint8_t>(GetValueBracket(50));
    CategoryCaption(writer, category(kWriterSlot),
                    {AwardOriginalScreenplay, AwardScreenplayAdaptation});

    for (const int k : {4, 8, 19, 21, 23}) ScreenItems[k].IsShown = 0;
    LayOutConsideration();
    DrawScreenItems();
}

void AwardConsiderationClick() {
    AwardConRec* e = SelectedEntry();
    const int item = CurItem;
    const bool pageRow = item == kFilmItem || item == kDirectorItem || item == kWriterItem ||
                         (item >= kFirstRoleItem && item < kFirstRoleItem + 10);
    // Without a selected entry, or on a heading or hidden row, the click changes nothing and just
    // redraws.
    if (e && pageRow && ScreenItems[item].IsShown == -1) {
        const int slot = ScreenItems[item].ActionNo;
        Byte& cat = e->SlotCategory[slot];
        // A click toggles the slot: any category goes to 0, and 0 goes to the one category that
        // suits the row. At 0 the slot is passed over when nominees are gathered, since that
        // search runs over categories 1-8.
        if (cat != 0) {
            cat = 0;
        } else if (item == kFilmItem) {
            cat = static_cast<std::uint8_t>(AwardBestMovie);
        } else if (item == kDirectorItem) {
            cat = static_cast<std::uint8_t>(AwardBestDirector);
        } else if (item == kWriterItem) {
            cat = static_cast<std::uint8_t>(WriterAwardCategory(ConsideredFilm.SourceKind));
        } else {
            cat = static_cast<std::uint8_t>(
                CastRoleAwardCategory(slot, ConsideredFilm.RoleKind[slot], e->SlotGender[slot]));
        }
    }
    DrawAwardConsideration();
}

// ---- Nominations ----

void DrawAwardNominations() {
    if (CurGame.YearReleaseCounts[2] == 0) return;
    // Reading the nominees for their portraits overwrites the shared talent record and its number;
    // both are put back at the end for whoever was using them.
    const int keptTalent = CurTalentId;
    const TalentRec keptRecord = CurTalent;
    CurScreen = kNominationsScreen;
    LoadDimmedOffice();
    ResetScreenItems();
    if (NomCategory < 1 || NomCategory > kAwardCategories) NomCategory = 1;
    for (ScreenItem& it : ScreenItems) {
        it.Caption1Colour = it.Caption2Colour = it.Caption3Colour = MainTextColor();
        it.ValueColour = MainTextColor();
        it.Caption1Align = 0;
    }
    std::int16_t year = CurGame.YearsPlayed;
    // Cleared before the read so that places left from another record cannot show through. The
    // record is kept under YearsPlayed, the number TransferConToNom writes it with, and it
    // replaces CurAward for the other code too.
    ClearAwardRec();
    ReadAwardDB(year);

    auto heading = [](int item, const std::string& text) {
        ScreenItem& it = ScreenItems[item];
        it.Caption1 = text;
        it.Heading = -1;
        it.Caption1Colour = BrightTextColor();
    };
    heading(1, std::to_string(CurGame.GameYear - 1));
    heading(2, "Velmora Awards");
    heading(3, "Nominations");
    ScreenItems[4].IsShown = 0;
    for (int c = 1; c <= kAwardCategories; ++c) {
        // Categories 1-8 stand on items 5-12, and ActionNo brings the category back to the click
        // handler.
        ScreenItem& it = ScreenItems[4 + c];
        it.Caption1 = std::string(AwardCategoryName(c));
        it.ActionNo = I16(c);
        it.Sprite1Type = I16(c == NomCategory ? kSelectedCategory : kOtherCategory);
    }

    const int c = NomCategory;
    // A place takes six items, a separator and five lines: place 1 starts at 32 and place 5 at 56,
    // with the closing separator on 62. Items 32-62 are the 31 rows of the second column, so a
    // change to the lines per place must be matched in ColRows.
    int item = 32;
    for (int p = 1; p <= kAwardPlaces; ++p) {
        ScreenItems[item++].IsShown = 0;  // the separator above the place
        const bool own = CurAward.NomStudio(c, p) == CurPlayer;
        const Colour colour = own ? BrightTextColor() : MainTextColor();
        // Alternates in step with the portraits of mode 1, which stand further left for odd places
        // than for even ones.
        const int align = (p % 2 == 1) ? 2 : 0;
        // Genre 0 marks a place nobody fills. Such places can come before filled ones, because the
        // nominees are ordered by name and blank names sort first.
        const bool empty = CurAward.NomGenre(c, p) == 0;
        const std::string texts[5] = {
            CurAward.NomCredit(c, p).trimmed(),
            CurAward.NomTitle(c, p).trimmed(),
            empty ? std::string("No Nominee") : Code(GenreText, CurAward.NomGenre(c, p)),
            empty ? std::string()
                  : FormatMoney(CurAward.NomDomestic(c, p) + CurAward.NomForeign(c, p)),
            empty ? std::string() : CurAward.NomStudioName(c, p).trimmed(),
        };
        for (int k = 0; k < 5; ++k, ++item) {
            ScreenItem& it = ScreenItems[item];
            it.Caption1 = texts[k];
            it.Caption1Colour = colour;
            it.Caption1Align = align;
            // For Best Movie the credited name is the producer's; it is left out here, so the
            // title leads the place.
            if (k == 0 && c == AwardBestMovie) {
                it.Caption1 = "";
                it.IsShown = 0;
            }
        }
    }
    ScreenItems[item].IsShown = 0;  // the separator after place 5

    ScreenLayoutRec& L = ScreenLayout;
    const int m = ColumnMargin;
    L.ColumnCount = 2;
    const int left1 = 5;
    // On a screen 1024 wide the columns run from 5 to 275 and from 290 to 640, which leaves the
    // portraits their room from 700 on.
    const int right1 = Round(left1 + ScrWidth * 270.0 / 1024);
    const int left2 = right1 + 15;
    const int right2 = Round(left2 + ScrWidth * 350.0 / 1024);
    const int lefts[2] = {left1, left2};
    const int rights[2] = {right1, right2};
    const double capWidths[2] = {220.0 / 1024, 300.0 / 1024};
    for (int col = 1; col <= 2; ++col) {
        const int l = lefts[col - 1];
        L.ColRows[col] = 31;
        L.ColLeft[col] = I16(l);
        L.ColRight[col] = I16(rights[col - 1]);
        L.ColTop[col] = 0;
        L.ColBottom[col] = I16(PanelHeight() - 2);
        L.HelpLeft[col] = I16(l);
        L.HelpRight[col] = I16(l + m);
        L.Cap1Left[col] = I16(l + m + 5);
        L.Cap1Right[col] = I16(Round(L.Cap1Left[col] + ScrWidth * capWidths[col - 1]));
        L.Sprite1X[col] = L.Cap1Right[col];
        L.Sprite1End[col] = I16(L.Cap1Right[col] + m);
        L.ValueLeft[col] = L.Sprite1End[col];
        L.ValueRight[col] = I16(L.Sprite1End[col] + 1);
    }
    DrawScreenItems();

    // Drawn after the items so that the page cannot paint over the portraits. Best Movie and the
    // two screenplay categories get none.
    if (c >= AwardBestDirector && c <= AwardBestSupportingActress) {
        for (int p = 1; p <= kAwardPlaces; ++p) {
            const int id = CurAward.NomTalentId(c, p);
            // A blank record first, so that a nominee without a talent number does not inherit the
            // picture file of the place before.
            CurTalent = TalentRec();
            if (id > 0) {
                CurTalentId = id;
                ReadTalentRec();
            }
            const std::string name = CurAward.NomCredit(c, p).trimmed();
            if (!name.empty()) ShowNomineePicture(1, p, name);
        }
    }
    CurTalentId = keptTalent;
    CurTalent = keptRecord;
}

void AwardNominationsClick() {
    // Takes the category from the item clicked; should it be outside 1-8, the redraw puts it back
    // to 1.
    if (CurItem >= 5 && CurItem <= 30) NomCategory = ScreenItems[CurItem].ActionNo;
    DrawAwardNominations();
}

// ---- Portraits ----

namespace {

std::string Text(const FixedText<50>& field) {
    const std::string s = field.str();
    // Cuts at the first null character; when there is none, find returns npos and substr keeps the
    // whole text.
    return TrimBlanks(s.substr(0, s.find('\0')));
}

// The last position worked out, handed out again when a mode or place is not known.
int gLastX = 0;
int gLastY = 0;

}  // namespace

std::string NomineePicturePath(const TalentRec& t, std::string_view name) {
    const std::string fallback = DataPath + kNoTalentImage;
    const std::string talentRoot = DataPath + "\\PicTalent";
    const std::string stored = Text(t.PicFile);
    if (!stored.empty()) {
        std::string path = talentRoot;
        const std::vector<std::string> parts = SplitComponents(stored);
        if (parts.empty() || !SafeJoinAll(path, parts) || !FileExists(path)) return fallback;
        return path;
    }
    std::string file = TrimBlanks(name);
    MakePortraitFileName(file);
    if (file.empty() || !IsSafeName(file + ".jpg")) return fallback;
    // The talent's folder: one of the game's four talent picture folders, a folder inside
    // \PicTalent; the default setting names \PicTalent itself.
    std::string folder = talentRoot;
    const int kind = t.Category;
    if (kind >= 1 && kind <= 4) {
        std::string setting = CurGame.TalentPicFolder[kind].trimmed();
        // The closing backslash makes "\PicTalent" and "\PicTalent\" compare alike below.
        if (setting.empty() || setting.back() != '\\') setting += '\\';
        if (setting != "\\PicTalent\\" && !SafeJoinAll(folder, SplitComponents(setting)))
            return fallback;
    }
    // The .jpg wins when both files exist.
    for (const char* ext : {".jpg", ".bmp"}) {
        const std::string path = SafeJoin(folder, file + ext);
        if (FileExists(path)) return path;
    }
    return fallback;
}

void NomineePicturePosition(int mode, int place, int& x, int& y) {
    const int L = LineHeight;
    struct Spot {
        double x;
        double y;  // of the height, or line heights for mode 1
    };
    // x is out of a width of 1024, y in line heights. Place 4 on a screen 1280 wide with lines of
    // 20 gives x 1062.5, rounded to the even 1062, and y 340.
    static const Spot mode1[5] = {{700, 1}, {850, 6}, {700, 11}, {850, 17}, {700, 21}};
    // Both values are parts of 1024 by 768; the five places form an arch with place 3 at the top.
    static const Spot mode2[5] = {{90, 275}, {240, 70}, {440, 20}, {640, 70}, {800, 275}};
    if (mode == 1 && place >= 1 && place <= 5) {
        gLastX = OfWidth(mode1[place - 1].x / 1024);
        gLastY = Round(mode1[place - 1].y * L);
    } else if (mode == 2 && place >= 1 && place <= 5) {
        gLastX = OfWidth(mode2[place - 1].x / 1024);
        gLastY = OfHeight(mode2[place - 1].y / 768);
    } else if (mode == 3) {
        gLastX = OfWidth(449.0 / 1024);
        gLastY = OfHeight(240.0 / 768);
    }
    x = gLastX;
    y = gLastY;
}

// The caller must have CurTalent loaded or blanked for this nominee first, as the picture is
// looked up from it. A blank name draws nothing.
void ShowNomineePicture(int mode, int place, std::string_view name) {
    if (TrimBlanks(name).empty()) return;
    int x = 0;
    int y = 0;
    NomineePicturePosition(mode, place, x, y);
    // The path and the four sprite values are the arguments of BlitFramedPicture, passed in shared
    // registers, so they must be set before the call.
    WorkText = NomineePicturePath(CurTalent, name);
    SpriteX = I16(x);
    SpriteY = I16(y);
    SpriteW = kPortraitWidth;
    SpriteH = kPortraitHeight;
    BlitFramedPicture();
    WorkText.clear();
}

void ShowCeremonyNominee(int place) {
    // The category comes in through PopUpKind, not NomCategory; together with the place it is
    // checked before CurAward is indexed. CurAward is used as it stands, with no read of the award
    // file.
    const int c = PopUpKind;
    if (c < 1 || c > kAwardCategories || place < 1 || place > kAwardPlaces) return;
    const int keptId = CurTalentId;
    const TalentRec keptTalent = CurTalent;
    const std::string name = CurAward.NomCredit(c, place).trimmed();
    WorkText = name;
    CurTalent = TalentRec();
    const int id = CurAward.NomTalentId(c, place);
    if (id > 0) {
        CurTalentId = id;
        ReadTalentRec();
    }
    ShowNomineePicture(2, place, name);
    // Puts back the talent the caller was working with, as DrawAwardNominations does.
    CurTalentId = keptId;
    CurTalent = keptTalent;
}

void FillAwardSlots(HookTable& h) {
    h.AwardConsiderationClick = AwardConsiderationClick;
    h.AwardNominationsClick = AwardNominationsClick;
    h.AwardCeremonyClick = AwardCeremonyClick;
    h.ShowCeremonyNominee = ShowCeremonyNominee;
}

void ResetAwardScreensState() {
    NomCategory = 0;
    ConsideredFilm = ProjectRec();
    gLastX = 0;
    gLastY = 0;
}

}  // namespace velmora
