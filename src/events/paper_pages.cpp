// The trade paper's ordinary page and special pages, their text rules and their fits.
#include "events/paper_pages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "base/text_utils.h"
#include "core/award_files.h"
#include "core/code_texts.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "events/news_types.h"
#include "gfx/main_window_values.h"
#include "ui/text_fit.h"

namespace velmora {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr Colour kBlack = RGB(0, 0, 0);
// Every text is plain: "&" is an ordinary character.
constexpr int kOneLine = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
constexpr int kWrapped = DT_WORDBREAK | DT_NOPREFIX;
constexpr int kAwardRecords = 101;  // award records of a game: one per game year
constexpr int kLastTalentId = 2400;

void SetFont(PictureBox& paper, const std::string& name, double size, bool bold, bool italic) {
    FontSpec font;
    font.name = name;
    font.size = size;
    font.bold = bold;
    font.italic = italic;
    paper.SetFont(font);
}

void SetSize(PictureBox& paper, double size) {
    FontSpec font = paper.Font();
    font.size = size;
    paper.SetFont(font);
}

// Lowers the font by `step` while `tooWide` holds, never below the smallest size.
template <typename TooWide>
void LowerWhile(PictureBox& paper, const std::string& text, double step, TooWide tooWide) {
    while (tooWide(paper.TextWidth(text)) && paper.Font().size - step >= kPaperMinPoints)
        SetSize(paper, paper.Font().size - step);
}

// A text in its box: one that even the smallest size its fit allows leaves too wide (a line) or
// too long (wrapped lines) gives up its end with the cut mark, where the box would clip it.
void DrawBox(PictureBox& paper, const std::string& text, TextRect box, int flags) {
    const std::string shown = (flags & DT_SINGLELINE)
                                  ? CutTextToFit(paper, text, box.right - box.left)
                                  : CutWrappedTextToFit(paper, text, box, flags);
    paper.DrawText(shown, box, flags);
}

// The studio line under the masthead, centred in `box` at its fixed size: a name wider than the
// box gives up its end with the cut mark, where centred it lost both its ends.
void DrawStudioLine(PictureBox& paper, const std::string& name, TextRect box) {
    DrawBox(paper, CutTextToFit(paper, name, box.right - box.left), box, kOneLine | DT_CENTER);
}

// A single line with its top left corner at (x, y), not clipped.
void DrawAt(PictureBox& paper, const std::string& text, int x, int y) {
    paper.SetCurrentX(x);
    paper.SetCurrentY(y);
    paper.Print(text);
}

// The special pages start from the paper picture alone; they keep the current text colour.
void ClearPaper(PictureBox& paper) {
    paper.SetAutoRedraw(true);
    paper.Cls();
}

std::string Trimmed(const FixedText<50>& text) {
    return text.trimmed();
}

// A headline in capitals when the item is prominent.
std::string ProminentCase(const NewsRec& item, std::string text) {
    return item.Prominence > 1 ? UpperCaseText(std::move(text)) : text;
}

// The date drawn at its point (P - 71, 36) in the main font, 8 points bold; a date too long
// for the 71 pixels moves left so that it ends inside the paper.
void DrawDateAtPoint(PictureBox& paper, const NewsRec& item) {
    SetFont(paper, MainFontName, 8, true, false);
    const std::string date = PaperDateText(item);
    const int p = paper.Width();
    DrawAt(paper, date, std::min(p - 71, p - 2 - paper.TextWidth(date)), 36);
}

}  // namespace

std::string PaperDateText(const NewsRec& item) {
    std::string month;
    MonthText(item.Month, month);
    return UpperCaseText(month) + " " + std::to_string(static_cast<int>(item.Year));
}

std::string PaperStudioName(int studio) {
    if (studio < 1 || studio > 10) return {};
    return Players[studio].StudioName.trimmed();
}

std::string ThirdLineText(const NewsRec& item) {
    const std::string line6 = item.Line6.trimmed();
    if (line6.empty()) return Trimmed(item.Line3);
    const int type = item.NewsType;
    if (type == 14 || type == 55 || type == kObituaryNewsType) return line6;
    return Trimmed(item.Line3);
}

bool OrdinaryHeadlineItalic(const NewsRec& item) {
    const int type = item.NewsType;
    return type >= 50 && type <= 249 && !item.FinanceFlag.isSet();
}

void TopTenPlacesText(std::string& result, const std::string& separator) {
    result = separator;
    auto add = [&](const std::string& name, int place) {
        result = TrimBlanks(result) + " " + name + " #" + std::to_string(place) + " " + separator;
    };
    static const std::array<const char*, 3> kWhole = {"Domestic", "Foreign", "Worldwide"};
    for (int k = 0; k < 3; ++k) {
        const int place = CurNews.Slots[21 + k];
        if (place > 0) add(kWhole[static_cast<std::size_t>(k)], place);
    }
    for (int t = 1; t <= 20; ++t) {
        const int place = CurNews.Slots[t];
        if (place <= 0) continue;
        std::string territory;
        TerritoryText(t, territory);
        add(TrimBlanks(territory), place);
    }
    result = TrimBlanks(result);
}

void FitOrdinaryText(PictureBox& paper, const std::string& text, int heightLimit) {
    const int limit = paper.Width() - 3;
    for (;;) {
        const bool tooWide = paper.TextWidth(text) + 7 > limit;
        const bool tooHigh = paper.TextHeight(text) > heightLimit;
        const bool canLower = paper.Font().size - 1 >= kPaperMinPoints;
        if ((tooWide || tooHigh) && canLower) SetSize(paper, paper.Font().size - 1);
        if (!tooWide || !canLower) return;
    }
}

void FitHalfPoints(PictureBox& paper, const std::string& text) {
    const int limit = paper.Width() - 2;
    LowerWhile(paper, text, 0.5, [limit](int width) { return width + 15 > limit; });
}

void FitWholePoints(PictureBox& paper, const std::string& text) {
    const int limit = paper.Width() - 20;
    LowerWhile(paper, text, 1, [limit](int width) { return width > limit; });
}

void PrintPaperPage(PictureBox& paper) {
    const NewsTypeInfo* info = FindNewsType(CurNews.NewsType);
    switch (info ? info->Page : NewsPage::Ordinary) {
        case NewsPage::TopTen:
            return PrintFlixTopTen(paper);
        case NewsPage::BoxOffice:
            return PrintFlixBoxOffice(paper);
        case NewsPage::Awards:
            return PrintFlixAwards(paper);
        case NewsPage::Cast:
            return PrintFlixCast(paper);
        case NewsPage::Sensation:
            return PrintFlixSensation(paper);
        case NewsPage::Ordinary:
            return PrintOrdinaryPage(paper);
    }
}

void PrintOrdinaryPage(PictureBox& paper) {
    const NewsRec& item = CurNews;
    const int w = paper.Width();
    paper.SetAutoRedraw(true);
    paper.Cls();
    paper.SetForeColor(kBlack);

    SetFont(paper, MainFontName, 8, true, false);
    DrawBox(paper, PaperDateText(item), {1, 22, w - 8, 63}, kOneLine | DT_RIGHT);

    SetFont(paper, MainFontName, 8, false, false);
    const std::string studio =
        item.NewsType == kObituaryNewsType ? item.Line6.trimmed() : PaperStudioName(item.Studio);
    DrawStudioLine(paper, studio, {6, 67, w - 8, 82});

    // The headline: fitted at its own size, then the first item of a game takes the taller
    // box at 60 points, and it is fitted once more. The headline and the lines are fitted to
    // the paper's width less 10 pixels, and their boxes are as wide: in narrower boxes a text
    // the fit let stand ("Eleanor Vance" at 60 points) lost its end.
    const bool prominent = item.Prominence > 1;
    const std::string headline = ProminentCase(item, Trimmed(item.Headline));
    SetFont(paper, AmtFontName, prominent ? 40 : 30, true, OrdinaryHeadlineItalic(item));
    TextRect headBox{5, 83, w - 5, 128};
    FitOrdinaryText(paper, headline, headBox.Height());
    if (item.NewsType == 1) {
        headBox.bottom = 163;
        SetSize(paper, 60);
    }
    FitOrdinaryText(paper, headline, headBox.Height());
    DrawBox(paper, headline, headBox, kOneLine | DT_CENTER);

    struct Line {
        std::string text;
        TextRect box;
        bool italic;
    };
    const Line lines[] = {
        {Trimmed(item.Line2), {5, 129, w - 5, 147}, false},
        {ThirdLineText(item), {5, 148, w - 5, 168}, false},
        {Trimmed(item.Line4), {5, 169, w - 5, 189}, false},
        {item.Story.trimmed(), {5, 190, w - 5, 210}, true},
    };
    for (const Line& line : lines) {
        SetFont(paper, MainFontName, 12, true, line.italic);
        FitOrdinaryText(paper, line.text, line.box.Height());
        DrawBox(paper, line.text, line.box, kOneLine | DT_CENTER);
    }
}

void PrintFlixTopTen(PictureBox& paper) {
    NewsRec& item = CurNews;
    const int p = paper.Width();
    ClearPaper(paper);
    item.Line2 = kBreaksIntoTopTen;
    std::string places;
    TopTenPlacesText(places, kPlacesSeparator);

    SetFont(paper, MainFontName, 8, true, false);
    DrawBox(paper, PaperDateText(item), {1, 22, p - 8, 63}, kOneLine | DT_RIGHT);
    SetFont(paper, MainFontName, 8, false, false);
    DrawStudioLine(paper, PaperStudioName(item.Studio), {6, 67, p - 8, 82});

    const std::string headline = ProminentCase(item, Trimmed(item.Headline));
    SetFont(paper, MainFontName, item.Prominence > 1 ? 30 : 24, true, false);
    FitHalfPoints(paper, headline);
    DrawBox(paper, headline, {5, 80, p - 7, 120}, kOneLine | DT_CENTER);

    const std::string sub = Trimmed(item.Line2);
    SetFont(paper, MainFontName, 12, true, false);
    FitHalfPoints(paper, sub);
    DrawBox(paper, sub, {10, 125, p - 12, 145}, kOneLine | DT_CENTER);

    // The places wrap in their box, half a point smaller at a time until they end at y 213.
    SetFont(paper, MainFontName, 12, false, false);
    TextRect box{10, 150, p - 3, 220};
    paper.DrawText(places, box, kWrapped | DT_CALCRECT);
    while (box.bottom > 213 && paper.Font().size - 0.5 >= kPaperMinPoints) {
        SetSize(paper, paper.Font().size - 0.5);
        paper.DrawText(places, box, kWrapped | DT_CALCRECT);
    }
    DrawBox(paper, places, box, kWrapped | DT_LEFT);
}

void PrintFlixAwards(PictureBox& paper) {
    const NewsRec& item = CurNews;
    const int p = paper.Width();
    ClearPaper(paper);
    DrawDateAtPoint(paper, item);

    const bool prominent = item.Prominence > 1;
    const std::string headline = ProminentCase(item, Trimmed(item.Headline));
    SetFont(paper, AmtFontName, prominent ? 48 : 24, true, false);
    FitWholePoints(paper, headline);
    DrawAt(paper, headline, p / 2 - paper.TextWidth(headline) / 2, 66);

    // A sub-type beyond the game's award records names no record: every winner reads "None".
    if (item.SubType > kAwardRecords) {
        ClearAwardRec();
    } else {
        std::int16_t record = item.SubType;
        ReadAwardDB(record);
    }

    static const std::array<const char*, 8> kLabels = {
        "Best Picture",          "Best Director",           "Best Actor",      "Best Actress",
        "Best Supporting Actor", "Best Supporting Actress", "Best Screenplay", "Best Adaptation"};
    auto winner = [](int c) -> std::string {
        const int place = CurAward.Winner[c];
        if (place < 1 || place > kAwardPlaces) return "None";
        return c == 1 ? CurAward.NomTitle(c, place).trimmed()
                      : CurAward.NomCredit(c, place).trimmed();
    };
    auto column = [&](int first, TextRect box) {
        std::string labels;
        std::string winners = kCrLf;
        for (int c = first; c < first + 4; ++c) {
            labels += UpperCaseText(kLabels[static_cast<std::size_t>(c - 1)]);
            labels += kCrLf;
            if (c < first + 3) labels += kCrLf;
            winners += winner(c) + kCrLf + kCrLf;
        }
        SetFont(paper, MoneyFontName, 9, true, false);
        DrawBox(paper, labels, box, kWrapped | DT_CENTER);
        SetFont(paper, MoneyFontName, 9, false, false);
        DrawBox(paper, winners, box, kWrapped | DT_CENTER);
    };
    column(1, {5, 92, 190, 213});
    column(5, {200, 92, 400, 213});
}

void PrintFlixBoxOffice(PictureBox& paper) {
    const NewsRec& item = CurNews;
    const int p = paper.Width();
    const int m = (p - 2) / 2;
    ClearPaper(paper);
    DrawDateAtPoint(paper, item);

    SetFont(paper, MainFontName, 8, false, false);
    DrawStudioLine(paper, UpperCaseText(PaperStudioName(item.Studio)), {6, 67, p - 8, 82});

    const bool prominent = item.Prominence > 1;
    const std::string headline = ProminentCase(item, Trimmed(item.Headline));
    SetFont(paper, AmtFontName, prominent ? 48 : 24, true, false);
    FitWholePoints(paper, headline);
    DrawBox(paper, headline, {5, 82, p - 7, 132}, kOneLine | DT_CENTER);

    SetFont(paper, MoneyFontName, 16, true, false);
    DrawBox(paper, std::string("Domestic") + kCrLf + "Foreign" + kCrLf + "Worldwide" + kCrLf,
            {2, 135, m - 10, 205}, kWrapped | DT_RIGHT);
    DrawBox(paper,
            Trimmed(item.Line2) + kCrLf + Trimmed(item.Line3) + kCrLf + Trimmed(item.Line4) + kCrLf,
            {m + 10, 135, p - 2, 205}, kWrapped | DT_LEFT);
}

void PrintFlixCast(PictureBox& paper) {
    const NewsRec& item = CurNews;
    const int p = paper.Width();
    ClearPaper(paper);
    DrawDateAtPoint(paper, item);

    SetFont(paper, MainFontName, 8, false, false);
    const bool showStudio = item.Prominence <= 1 || item.Prominence == 6;
    DrawStudioLine(paper, showStudio ? PaperStudioName(item.Studio) : std::string(),
                   {6, 67, p - 26, 82});

    const std::string headline = Trimmed(item.Headline);
    SetFont(paper, AmtFontName, 18, true, true);
    FitWholePoints(paper, headline);
    DrawBox(paper, headline, {8, 80, p - 26, 110}, kOneLine | DT_CENTER);

    const std::string sub = Trimmed(item.Line2) + " " + Trimmed(item.Line3);
    SetFont(paper, MoneyFontName, 10, false, false);
    FitWholePoints(paper, sub);
    DrawBox(paper, sub, {5, 110, p - 24, 128}, kOneLine | DT_CENTER);

    // Each filled role's name on its own line; an id outside the talent file prints nothing.
    auto names = [&](int first, int last) {
        std::string text;
        for (int n = first; n <= last; ++n) {
            const int id = item.Slots[n];
            if (id < 1 || id > kLastTalentId) continue;
            CurTalentId = id;
            ReadTalentRec();
            text += GetTalentFullName();
            if (n == 11) text += " (D)";
            if (n == 12) text += " (P)";
            text += kCrLf;
        }
        return text;
    };
    SetFont(paper, MoneyFontName, 8, true, false);
    DrawBox(paper, names(1, 6), {20, 130, 190, 213}, kWrapped | DT_LEFT);
    DrawBox(paper, names(7, 12), {200, 130, 380, 213}, kWrapped | DT_RIGHT);
}

namespace {

struct PosterLine {
    std::string text;
    double size;
    int top;
    int bottom;
};

// The sensation and dollars pages: the date, the studio and three big centred lines.
void PrintPoster(PictureBox& paper, const PosterLine (&lines)[3]) {
    const NewsRec& item = CurNews;
    const int w = paper.Width();
    const int r = w - 2;
    ClearPaper(paper);
    DrawDateAtPoint(paper, item);
    SetFont(paper, MainFontName, 8, false, false);
    DrawStudioLine(paper, UpperCaseText(PaperStudioName(item.Studio)), {6, 67, r - 6, 82});
    for (const PosterLine& line : lines) {
        SetFont(paper, AmtFontName, line.size, true, false);
        FitWholePoints(paper, line.text);
        DrawBox(paper, line.text, {5, line.top, r - 5, line.bottom}, kOneLine | DT_CENTER);
    }
}

}  // namespace

void PrintFlixSensation(PictureBox& paper) {
    const NewsRec& item = CurNews;
    PrintPoster(paper, {{Trimmed(item.Line3), 24, 85, 120},
                        {Trimmed(item.Headline) + " " + Trimmed(item.Line2), 30, 120, 170},
                        {Trimmed(item.Line4), 20, 175, 205}});
}

void PrintFlixDollars(PictureBox& paper) {
    const NewsRec& item = CurNews;
    PrintPoster(paper, {{Trimmed(item.Headline), 36, 77, 127},
                        {Trimmed(item.Line2), 20, 127, 157},
                        {Trimmed(item.Line3), 36, 162, 202}});
}

}  // namespace velmora
