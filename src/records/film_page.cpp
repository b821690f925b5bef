// The filmography's film page: its credits table, title block, rating strips and person block,
// and PrintFilmChoice, which draws them with the chosen person's picture.
#include "records/film_page.h"

#include <string>

#include "base/text_utils.h"
#include "casting/talent_picture.h"
#include "core/code_texts.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "gfx/sprites.h"
#include "images/portrait_names.h"
#include "platform/paths.h"

namespace velmora {

namespace {

constexpr Colour kBlack = RGB(0, 0, 0);
constexpr Colour kRed = RGB(255, 0, 0);
constexpr const char* kCrLf = "\r\n";
// Indexes into the film's role arrays, after the cast roles. The writer has an entry among the
// ratings only in this code; the name comes from WriterName.
constexpr int kDirector = 11;
constexpr int kProducer = 12;
constexpr int kWriterRating = 13;

bool IsTalentView(const FilmPageView& view) {
    // A range test, so it depends on the talent categories being declared next to each other in
    // this order.
    return view.category >= CatAllTalent && view.category <= CatActedDirectedProduced;
}

// The role whose talent a credits row shows (0: none).
int RowRole(int row) {
    if (row == 1) return kDirector;
    if (row == 3) return kProducer;
    if (row >= 6) return row - 5;
    return 0;
}

std::string Won(bool won) {
    return won ? "Won" : "";
}

int StripBracket(int rating) {
    return GetValueBracket(rating);
}

}  // namespace

bool AwardsPending(const FilmEntry& film, int gameYear, int gameMonth) {
    // In February 1990 a film of 1989 is still pending; from April 1990 it is not, and a film of
    // 1988 is not pending in either month.
    return film.ReleaseYear == gameYear - 1 && gameMonth < 4;
}

// Fills the texts first, then the highlights, and lastly takes away what this view may not show.
// The later steps undo parts of the earlier ones, so the order matters.
CreditRows BuildCreditRows(const FilmEntry& f, const FilmPageView& view) {
    CreditRows rows;
    rows[1].text = "Director " + f.RoleTalentName[kDirector].trimmed();
    if (f.AwardNominated[2] == -1) rows[1].award = AwardCategoryText(2);
    rows[1].result = Won(f.AwardWon[2] == -1);

    rows[2].text = "Writer " + f.WriterName.trimmed();
    if (f.AwardNominated[7] == -1) rows[2].award = AwardCategoryText(7);
    // The writer has two possible categories in one cell; if both are set, category 8 replaces 7.
    // A win in either one counts below.
    if (f.AwardNominated[8] == -1) rows[2].award = AwardCategoryText(8);
    rows[2].result = Won(f.AwardWon[7] == -1 || f.AwardWon[8] == -1);

    rows[3].text = "Producer " + f.RoleTalentName[kProducer].trimmed();
    if (f.AwardNominated[1] == -1) rows[3].award = AwardCategoryText(1);
    rows[3].result = Won(f.AwardWon[1] == -1);

    rows[5].text = "Starring";
    rows[5].character = "Character Name";
    for (int n = 1; n <= kCastRoles; ++n) {
        CreditRow& row = rows[n + 5];
        row.text = f.RoleTalentName[n].trimmed();
        const std::string character = f.CharacterName[n].trimmed();
        // A character name appears only when a talent has the role, so an uncast role shows no
        // name.
        if (f.RoleTalentId[n] > 0 && !character.empty()) row.character = character;
        if (f.ActingNominated[n] == -1) {
            const bool male = f.RoleSex[n] == 1;
            // The first two roles use categories 3 and 4, the rest 5 and 6, with the lower number
            // of each pair for males.
            if (n <= 2)
                row.award = AwardCategoryText(male ? 3 : 4);
            else
                row.award = AwardCategoryText(male ? 5 : 6);
        }
        row.result = Won(f.ActingWon[n] == -1);
    }

    // Highlights: the chosen person bold, the chosen partner bold and red.
    for (int row = 1; row <= kCreditRows; ++row) {
        const int role = RowRole(row);
        if (role == 0) continue;
        const int id = f.RoleTalentId[role];
        if (id == view.chosenEntry) rows[row].bold = true;
        // The partner test comes second, so a person who is both entry and partner ends up red.
        // Without the test for a positive number, a partner of 0 would match roles that have no
        // talent.
        if (view.chosenPartner > 0 && id == view.chosenPartner) {
            rows[row].bold = true;
            rows[row].colour = kRed;
        }
    }
    // No talent number is compared for the writer, only the name. The test for an empty name keeps
    // a film without a writer from matching a view without a person.
    if (!view.personName.empty() && f.WriterName.trimmed() == view.personName) {
        rows[2].bold = true;
        rows[2].colour = kRed;
    }
    // Bold marks the chosen person, which only a talent category has. The colours are left as they
    // are.
    if (!IsTalentView(view))
        for (CreditRow& row : rows) row.bold = false;
    // Only the results are cleared, so the nominations can still be read before the ceremony.
    if (AwardsPending(f, view.gameYear, view.gameMonth))
        for (CreditRow& row : rows) row.result.clear();
    return rows;
}

std::string FilmTitleBlock(const FilmEntry& f) {
    std::string genre;
    GenreText(f.Genre, genre);
    std::string studio;
    // OwnerStudio indexes Players; a number outside 1 to 10 leaves the studio line empty.
    if (f.OwnerStudio >= 1 && f.OwnerStudio <= 10)
        studio = Players[f.OwnerStudio].StudioName.trimmed();
    std::string released;
    if (f.ReleaseYear <= 0) {
        released = "No Release Date";
    } else {
        MonthText(f.ReleaseMonth, released);
        released += " " + std::to_string(f.ReleaseYear);
    }
    // The block has nine lines, and empty ones are printed too, so the title, date and gross lines
    // keep their places when a text is missing. The last three are filled below.
    std::string lines[9] = {f.Title.trimmed(), genre, "", studio, released, ""};
    if (f.InVault == -1) {
        lines[6] = FormatMoney(f.DomesticGross) + " Domestic Gross";
        lines[7] = FormatMoney(f.ForeignGross) + " Foreign Gross";
        lines[8] = FormatMoney(f.DomesticGross + f.ForeignGross) + " Worldwide Gross";
    } else {
        lines[6] = " NOT YET";
        lines[8] = " RELEASED";
    }
    std::string block;
    for (const std::string& line : lines) block += line + kCrLf;
    return block;
}

// Two empty lines come before the name and one after it. Only a total of 1 gives "Movie"; 0 gives
// "0 Movies".
std::string FilmPersonBlock(const std::string& name, int totalFilms) {
    return std::string(kCrLf) + kCrLf + name + kCrLf + kCrLf + std::to_string(totalFilms) +
           (totalFilms == 1 ? " Movie" : " Movies");
}

std::vector<RatingStrip> CreditRatingStrips(const FilmEntry& f) {
    std::vector<RatingStrip> strips;
    auto add = [&strips](int y, int rating) {
        // The strip fills x 602 to 722, between the names, which end at 595, and the nominations,
        // which start at 737. A rating of 0 or less draws nothing.
        if (rating > 0) strips.push_back({602, y, StripBracket(rating)});
    };
    add(CreditRowTop(1), f.RoleRatings[kDirector]);
    add(CreditRowTop(2), f.RoleRatings[kWriterRating]);
    for (int n = 1; n <= kCastRoles; ++n)
        if (f.RoleTalentId[n] > 0) add(365 + 16 * (n - 1), f.RoleRatings[n]);
    return strips;
}

std::vector<RatingStrip> ProducerRatingStrip(const FilmEntry& f) {
    // Only a film in the vault has this strip. Unlike the credit strips it is drawn for a rating
    // of 0 as well, and a negative rating is treated as 0.
    if (f.InVault != -1) return {};
    const int rating = f.RoleRatings[kProducer];
    return {{380, 132, StripBracket(rating < 0 ? 0 : rating)}};
}

namespace {

// Draws the strips from the button sheet's rating rows onto the window, each 120 x 16. The
// strip keeps its full width whatever item the main window drew last.
void DrawRatingStrips(const std::vector<RatingStrip>& strips) {
    const std::uint8_t lastBox = SpriteLastBox;
    SpriteLastBox = 0;
    for (const RatingStrip& s : strips) {
        SpriteMode = 6;
        SpriteType = static_cast<std::int16_t>(s.bracket);
        SpriteSize = 12;
        SetButtonSpriteRow();
        // The size is set after SetButtonSpriteRow, so the 120 x 16 given here is what the drawing
        // uses.
        SpriteW = 120;
        SpriteH = 16;
        SpriteX = static_cast<std::int16_t>(s.x);
        SpriteY = static_cast<std::int16_t>(s.y);
        DrawButtonSprites();
    }
    SpriteLastBox = lastBox;
}

void DrawRowText(PictureBox& face, const CreditRow& row, const std::string& text, int left,
                 int right, int top, int flags) {
    // Bold and colour stay set on the face afterwards, so a caller that draws other text next has
    // to put its own font and colour back.
    FontSpec font = face.Font();
    font.bold = row.bold;
    face.SetFont(font);
    face.SetForeColor(row.colour);
    TextRect rect{left, top, right, 525};
    face.DrawText(text, rect, flags);
}

// Draws with the font and colour the face has at that moment.
void DrawBlock(PictureBox& face, const std::string& text, TextRect rect, int flags) {
    face.DrawText(text, rect, flags);
}

}  // namespace

void Filmography::PrintFilmChoice() {
    const FilmEntry& film = Film(ChosenFilm);
    const bool talentView =
        ChosenCategory >= CatAllTalent && ChosenCategory <= CatActedDirectedProduced;

    // The chosen person's record, picture and name.
    std::string person;
    // Sets place and size before anything else, because the person block further down is placed
    // from the picture's right edge.
    filmPic.Move(605, filmPic.Top(), 125, 150);
    if (talentView && ChosenEntry >= 1) {
        // The number must be set before ReadTalentRec, which takes no arguments. The name, the
        // picture folder and the film total are then taken from the record read.
        CurTalentId = ChosenEntry;
        ReadTalentRec();
        person = GetTalentFullName();
        const std::string noPicture = DataPath + "\\MstPics\\NoTalentImage.jpg";
        std::string fileName = person;
        MakePortraitFileName(fileName);
        fileName += ".jpg";
        WorkText =
            IsSafeName(fileName)
                ? SafeJoin(DataPath + "\\PicTalent\\" + TalentPictureFolder(CurTalent.Category),
                           fileName)
                : noPicture;
        LoadTalentPicture();
        // A picture that cannot be shown gives the no-talent picture.
        filmPic.ClearPicture();
        if (!filmPic.LoadPicture(WorkText)) filmPic.LoadPicture(noPicture);
        filmPic.SetVisible(true);
    } else {
        filmPic.SetVisible(false);
    }

    FilmPageView view;
    view.chosenEntry = ChosenEntry;
    view.chosenPartner = ChosenPartner;
    view.category = ChosenCategory;
    view.personName = person;
    view.gameYear = CurGame.GameYear;
    view.gameMonth = CurGame.GameMonth[1];
    // The name in the view is empty when no person was read above, which switches off the match on
    // the writer.
    const CreditRows rows = BuildCreditRows(film, view);

    face.SetAutoRedraw(true);
    face.Cls();
    // This copy, size 10 and not bold, is kept so that the plain font can be restored after the
    // rows have changed the face's bold setting.
    FontSpec font = face.Font();
    font.size = 10;
    font.bold = false;
    face.SetFont(font);

    for (int r = 1; r <= kCreditRows; ++r)
        DrawRowText(face, rows[r], rows[r].text, 305, 595, CreditRowTop(r), DT_RIGHT);
    DrawRatingStrips(CreditRatingStrips(film));
    // Characters share the cell of the names, 305 to 595: the name is set to the right, the
    // character to the left. Rows before 5 have no character.
    for (int r = 5; r <= kCreditRows; ++r)
        DrawRowText(face, rows[r], rows[r].character, 305, 595, CreditRowTop(r), DT_LEFT);
    for (int r = 1; r <= kCreditRows; ++r)
        DrawRowText(face, rows[r], rows[r].award, 737, 937, CreditRowTop(r), DT_LEFT);
    face.SetForeColor(kBlack);
    for (int r = 1; r <= kCreditRows; ++r)
        DrawRowText(face, rows[r], rows[r].result, 940, 1020, CreditRowTop(r), DT_CENTER);
    // The last row may have left the face bold or red; without this reset the title block would
    // take that over.
    font.bold = false;
    face.SetFont(font);
    face.SetForeColor(kBlack);

    DrawBlock(face, FilmTitleBlock(film), {305, 100, 595, 435}, DT_CENTER | DT_WORDBREAK);
    DrawRatingStrips(ProducerRatingStrip(film));
    if (talentView) {
        // With the picture at 605 and 125 wide, the text starts at 750.
        const int left = filmPic.Left() + filmPic.Width() + 20;
        DrawBlock(face, FilmPersonBlock(person, CurTalent.TotalFilms),
                  {left, 100, face.Width() - 20, 250}, DT_CENTER | DT_WORDBREAK);
    }
    DrawBlock(face, "Nominations", {737, 269, 937, 419}, DT_CENTER);
    DrawBlock(face, "Statues", {940, 269, 1020, 419}, DT_CENTER);

    face.SetFont(font);
    DrawBlock(face, film.Storyline.trimmed(), {310, 535, 1000, 685}, DT_LEFT | DT_WORDBREAK);
    // The storyline is already drawn, so the box must not be filled. Its frame runs 5 pixels
    // outside the text's rectangle on all four sides.
    face.SetFillStyle(FillTransparent);
    face.Box(305, 530, 1005, 690, kBlack);
    face.Refresh();
}

}  // namespace velmora
