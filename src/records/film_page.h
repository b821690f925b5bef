// The filmography's film page: the credits table of a film with its highlights, nominations
// and results, its title block, its rating strips and the chosen person's block, as plain
// values; Filmography::PrintFilmChoice draws them onto the window.
#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "platform/picture_box.h"
#include "records/filmography.h"

namespace velmora {

// One row of the credits table.
struct CreditRow {
    std::string text;       // right-aligned: the job and name, or the cast member's name
    std::string character;  // left-aligned in the same cell (rows 5-15)
    std::string award;      // the award the row's work was nominated for
    std::string result;     // "Won", or empty
    bool bold = false;
    Colour colour = 0;  // black
    bool operator==(const CreditRow&) const = default;
};
constexpr int kCreditRows = 15;  // director, writer, producer, a gap, "Starring", ten cast rows
using CreditRows = Array1<CreditRow, kCreditRows>;

// Who the page highlights and when it is seen.
struct FilmPageView {
    int chosenEntry = 0;     // the person (talent categories) or award category
    int chosenPartner = 0;   // the partner; 0 anyone
    int category = 0;        // the browser's category 0-10
    std::string personName;  // the chosen person's display name; empty when none
    int gameYear = 0;
    int gameMonth = 0;
};

// True while the awards of the film's release year are still to come (last year's films until
// April), so no result is shown.
bool AwardsPending(const FilmEntry& film, int gameYear, int gameMonth);
// The credits table of a film, highlighted for the view.
CreditRows BuildCreditRows(const FilmEntry& film, const FilmPageView& view);
// The title block: title, genre, a gap, studio, release date, a gap and the three grosses
// (a film still in a project slot shows " NOT YET", a gap and " RELEASED"); each line ends in
// a carriage return and line feed.
std::string FilmTitleBlock(const FilmEntry& film);
// The chosen person's block: two empty lines, the name, an empty line and the film count.
std::string FilmPersonBlock(const std::string& name, int totalFilms);

// One rating strip of the page: its place and the bracket 1-5 that picks it from the sheet.
struct RatingStrip {
    int x = 0;
    int y = 0;
    int bracket = 0;
    bool operator==(const RatingStrip&) const = default;
};
// The strips of the credits table: director, writer and each filled cast role, for a rating
// above 0.
std::vector<RatingStrip> CreditRatingStrips(const FilmEntry& film);
// The producer's strip beside the title block: a vault film's only (a rating of 0 included).
std::vector<RatingStrip> ProducerRatingStrip(const FilmEntry& film);
// The top of credits row r (1-15).
constexpr int CreditRowTop(int row) {
    return 285 + 16 * (row - 1);
}

}  // namespace velmora
