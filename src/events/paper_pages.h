// The trade paper's pages drawn on its paper picture: the ordinary page of an item and the
// special pages (top ten, awards, box office, cast, sensation, dollars), with the text rules
// and the fits that keep every line inside the paper.
#pragma once

#include <string>

#include "events/news_file.h"
#include "platform/picture_box.h"

namespace velmora {

// No fit lowers a font below this size.
constexpr double kPaperMinPoints = 4;
// The page's own fixed words.
inline constexpr const char* kBreaksIntoTopTen = "BREAKS INTO TOP TEN";
inline constexpr const char* kPlacesSeparator = "|";

// The date line of an item: its month word in capitals, a blank and the year ("MAY 2005"); a
// month outside 1-12 gives no month word, only the blank and the year.
std::string PaperDateText(const NewsRec& item);
// The trimmed studio name of studio 1-10; empty for any other number.
std::string PaperStudioName(int studio);
// The ordinary page's third line: Line3, or Line6 for types 14, 55 and 250 when it is not blank.
std::string ThirdLineText(const NewsRec& item);
// The ordinary headline is set in italics for types 50-249, except the money items.
bool OrdinaryHeadlineItalic(const NewsRec& item);
// The places text of CurNews's slots: the separator, then for each list entered (domestic,
// foreign and worldwide first, then the territories in code order) " name #place separator",
// trimmed; "|" alone when the film entered no list.
void TopTenPlacesText(std::string& result, const std::string& separator);

// The fits, each starting from the size of the box's font and lowering it in place; none goes
// below kPaperMinPoints.
// Ordinary page: one point less while the width + 7 exceeds the paper width - 3; a pass that fits
// the width may still take one point off for a height above heightLimit.
void FitOrdinaryText(PictureBox& paper, const std::string& text, int heightLimit);
// Top-ten page: half a point less while the width + 15 exceeds the paper width - 2.
void FitHalfPoints(PictureBox& paper, const std::string& text);
// The other special pages: one point less while the width exceeds the paper width - 20.
void FitWholePoints(PictureBox& paper, const std::string& text);

// The pages. Each clears the paper and draws the item in CurNews.
// Hands types 84, 83, 85, 86 and 89 to their pages and draws any other as the ordinary page.
void PrintPaperPage(PictureBox& paper);
void PrintOrdinaryPage(PictureBox& paper);
// Sets CurNews's Line2 to "BREAKS INTO TOP TEN" (the buffer only) and reads its slots as places.
void PrintFlixTopTen(PictureBox& paper);
// Reads the award record of CurNews's SubType (0 reads 1; above 101 none) into CurAward.
void PrintFlixAwards(PictureBox& paper);
void PrintFlixBoxOffice(PictureBox& paper);
// Reads each listed talent into CurTalent (CurTalentId follows).
void PrintFlixCast(PictureBox& paper);
void PrintFlixSensation(PictureBox& paper);
void PrintFlixDollars(PictureBox& paper);

}  // namespace velmora
