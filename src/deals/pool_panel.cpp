// The talent detail panel of the talent pool and of the production deal screen.
#include "deals/pool_panel.h"

#include <string>
#include <vector>

#include "casting/candidate_list.h"
#include "casting/casting_filters.h"
#include "casting/casting_items.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_tables.h"
#include "core/talent_terms.h"
#include "gfx/main_window_values.h"
#include "ui/screen_items.h"
#include "ui/text_fit.h"

namespace velmora {

namespace {

// `item` is the last row filled, so it moves on before use and afterwards still names the row
// returned. Callers count back from it to reach earlier rows.
ScreenItem& Next(std::int16_t& item) {
    ++item;
    return ScreenItems[item];
}

// The rating's bracket serves directly as the sprite type, from the same GetValueBracket the
// pool's minimums are compared with.
void Stars(ScreenItem& it, int value) {
    it.Sprite1Size = kLevelColumn;
    it.Sprite1Type = static_cast<std::int16_t>(GetValueBracket(value));
}

// A blank row still uses up its item number. Leaving it out would shift every later row into the
// wrong place, because columns are cut from the items by row counts alone.
void EmptyRow(ScreenItem& it) {
    it.Caption1 = "";
    it.IsShown = 0;
}

// The pool's panel takes its captions from the game dictionary; the deal screen's twin writes
// them as they stand.
std::string Caption(bool deal, int text, const char* words) {
    // The dictionary is read only for the pool; on the deal screen the text number goes unused.
    return deal ? std::string(words) : GetDictText(text);
}

constexpr int kGrossesHelp = 298;
constexpr int kNotesHelp = 116;

void Help(ScreenItem& it, int help) {
    it.HasHelp = -1;
    it.HelpNo = static_cast<std::int16_t>(help);
}

// Fills the eight rows of column 1. Salary, points and pay or play come from the terms for the
// career in ListMode, while the per diem is read straight from the record.
void FillFacts(std::int16_t& item, bool deal) {
    const TalentRec& t = CurTalent;
    const TalentTerms terms = TermsAs(t, ListMode);

    ScreenItem& age = Next(item);
    age.Caption1 = Caption(deal, 235, "Age");
    age.ValueText = FormatTalentByte();

    // The dictionary's own text for this caption is a genre name; the panel says what it is.
    ScreenItem& bio = Next(item);
    bio.Caption1 = "Biography";
    // Without a biography the row gets neither a rank nor a button.
    if (ItemText(t.Biography).empty()) {
        bio.ValueText = Caption(deal, 224, "None");
    } else {
        // The id is checked before it indexes the rank table; one outside the table shows rank 0.
        const int rank = CurTalentId >= 1 && CurTalentId <= kTalentIdCount
                             ? int(TalentMarks.Rank[CurTalentId])
                             : 0;
        // A negative number brings its own separator, the minus sign: 5 gives "Rank 5" and -1
        // gives "Rank-1".
        bio.ValueText = "Rank" + std::string(rank >= 0 ? " " : "") + std::to_string(rank);
        bio.Sprite1Type = kPushButton23;
    }

    ScreenItem& salary = Next(item);
    salary.Caption1 = Caption(deal, 1580, "Salary");
    salary.ValueText = FormatMoney(terms.salary);

    ScreenItem& points = Next(item);
    points.Caption1 = Caption(deal, 1900, "Points");
    points.ValueText = std::to_string(terms.points) + PctMark;

    ScreenItem& diem = Next(item);
    diem.Caption1 = Caption(deal, 1901, "Per Diem");
    diem.ValueText = FormatMoney(t.PerDiemMonthly);

    ScreenItem& pop = Next(item);
    pop.Caption1 = Caption(deal, 1902, "Pay Or Play");
    pop.ValueText = YesNoText(terms.payOrPlay);

    ScreenItem& films = Next(item);
    films.Caption1 = Caption(deal, 2081, "Filmography");
    const int total = t.TotalFilms;
    // One film reads "1 Movie" in the pool and "1 Movies" on the deal screen; from two on both say
    // "Movies".
    if (total >= 1) {
        // The deal screen says "Movies" also for one film.
        films.ValueText = std::to_string(total) + (total == 1 && !deal ? " Movie" : " Movies");
        films.Sprite1Type = kPushButton23;
    } else {
        films.ValueText = Caption(deal, 2082, "No Movies");
    }

    ScreenItem& work = Next(item);
    work.Caption1 = "Work (F2)";
    work.Sprite1Type = kPushButton23;
    if (IsTalentScheduleEmpty() == 0) {
        work.ValueText = "Scheduled";
        work.Caption1Colour = HeadingColour();
        work.ValueColour = HeadingColour();
    } else {
        work.ValueText = "None";
        work.ValueColour = TextColour();
    }
}

// Both branches use eleven rows, nine ratings and two more, so the records that follow start at
// the same item for each kind. Performers fill the last two with nudity and small roles; producers
// and directors leave them blank.
void FillAttributes(std::int16_t& item, bool deal) {
    const TalentRec& t = CurTalent;
    const bool crew = ListMode == 3 || ListMode == 4;
    if (crew) {
        // Visionary is shown before Authority although the record keeps Authority first.
        const auto& a = ListMode == 3 ? t.ProducerAttrs : t.DirectorAttrs;
        // Row 4 (k = 3, Visionary) reads element 5 and row 5 (k = 4, Authority) reads element 4.
        // The captions are already in display order, so only the ratings go through this table.
        static constexpr int kAttr[9] = {1, 2, 3, 5, 4, 6, 7, 8, 9};
        static constexpr const char* kWords[9] = {
            "Action Sense", "Comedic Sense", "Dramatic Sense", "Visionary",           "Authority",
            "On Time",      "On Budget",     "Story Sense",    "With Special Effects"};
        for (int k = 0; k < 9; ++k) {
            ScreenItem& it = Next(item);
            it.Caption1 = Caption(deal, 2094 + k, kWords[k]);
            Stars(it, a[kAttr[k]]);
            // The codes 2-10 equal the elements that hold the matching minimums in the producer
            // and director settings.
            it.ActionNo = static_cast<std::int16_t>(k + 2);
        }
        // True when the talent has also worked in a career other than the one listed: a producer
        // who directed or acted, a director who acted or produced.
        const bool other = ListMode == 3 ? t.HasDirected == Flag::True || t.HasActed == Flag::True
                                         : t.HasActed == Flag::True || t.HasProduced == Flag::True;
        // After nine rows `item` stands on the ninth, so item - 8 is the first. Entering the panel
        // at 0, the ratings are items 10-18 and the button goes on 10. This must come before the
        // blank rows move `item` on.
        ScreenItems[item - 8].Sprite2Type = other ? kDetailButton : -1;
        EmptyRow(Next(item));
        EmptyRow(Next(item));
        return;
    }
    struct Line {
        int text;
        const char* words;  // the deal screen's caption; Composure is a game text on both
        int value;
        int code;  // 0: no action code
    };
    // The codes match the elements of the performer settings, as do 13 and 14 for the two rows
    // below. Work Ethic has code 0, so its ActionNo is not written.
    const Line lines[9] = {{165, "Action", t.ActionRating, 2},
                           {171, "Comedy", t.ComedyRating, 3},
                           {176, "Drama", t.DramaRating, 4},
                           {2084, "Humility", t.HumilityRating, 5},
                           {2085, "Sex Appeal", t.SexAppealRating, 6},
                           {2086, "Screen Presence", t.ScreenPresenceRating, 7},
                           {2087, "Work Ethic", t.WorkEthicRating, 0},
                           {137, nullptr, t.ComposureRating, 9},
                           {2088, "Takes Direction", t.TakesDirectionRating, 10}};
    for (const Line& l : lines) {
        ScreenItem& it = Next(item);
        it.Caption1 = l.words ? Caption(deal, l.text, l.words) : GetDictText(l.text);
        Stars(it, l.value);
        if (l.code != 0) it.ActionNo = static_cast<std::int16_t>(l.code);
    }
    const bool other = t.HasDirected == Flag::True || t.HasProduced == Flag::True;
    ScreenItems[item - 8].Sprite2Type = other ? kDetailButton : -1;
    ScreenItem& nudity = Next(item);
    nudity.Caption1 = Caption(deal, 1590, "Does Nudity");
    nudity.ValueText = YesNoText(t.DoesNudity);
    nudity.ActionNo = 13;
    ScreenItem& small = Next(item);
    small.Caption1 = Caption(deal, 1591, "Takes Small Roles");
    small.ValueText = YesNoText(t.TakesSmallRoles);
    small.ActionNo = 14;
}

// Fills six rows, which with the eleven of FillAttributes make the 17 of column 3. Adding or
// dropping a row here means changing that column's row count as well.
void FillRecords(std::int16_t& item, bool deal) {
    const TalentRec& t = CurTalent;
    const bool crew = ListMode == 3 || ListMode == 4;

    ScreenItem& grosses = Next(item);
    grosses.Caption1 = Caption(deal, 2089, "Total Grosses");
    grosses.ValueText = FormatMoney(t.TotalGrosses);
    if (t.TotalFilms >= 1) grosses.Sprite1Type = kDetailButton;
    if (deal) Help(grosses, kGrossesHelp);

    int nominations = 0;
    int wins = 0;
    // The counts are kept in elements 1-10 and shown as one sum each, so either button appears
    // once a single element is above 0.
    for (int c = 1; c <= 10; ++c) {
        nominations += t.AwardNoms[c];
        wins += t.AwardWins[c];
    }
    ScreenItem& noms = Next(item);
    noms.Caption1 = Caption(deal, 2090, "Award Nominations");
    noms.ValueText = std::to_string(nominations);
    if (nominations >= 1) noms.Sprite1Type = kDetailButton;
    ScreenItem& won = Next(item);
    won.Caption1 = Caption(deal, 2091, "Award Wins");
    won.ValueText = std::to_string(wins);
    if (wins >= 1) won.Sprite1Type = kDetailButton;

    ScreenItem& agent = Next(item);
    if (crew) {
        agent.Caption1 = Caption(deal, 2080, "Agent");
        agent.ValueText = GetTalentAgentName();
    } else {
        agent.Caption1 = Caption(deal, 1905, "Agent Rating");
        Stars(agent, t.AgentRating);
    }

    // In the pool performers show a deal only while it is in force, producers and directors
    // whenever a deal studio is set; the deal screen shows every kind's deal in force only.
    ScreenItem& held = Next(item);
    held.Caption1 = Caption(deal, 2092, "Production Deal");
    const bool inForce = t.DealAnnualSubsidy[3] > Money() && t.DealStudio != 0;
    // A producer with a deal studio set but no yearly subsidy in column 3 shows the studio in the
    // pool and "None" on the deal screen.
    const bool dealShown = crew && !deal ? t.DealStudio != 0 : inForce;
    // Studio numbers above 10 are kept away from the Players table and shown as "None".
    if (dealShown && t.DealStudio <= 10) {
        held.ValueText = ItemText(Players[t.DealStudio].StudioName);
        held.Sprite1Type = kPushButton23;
    } else {
        held.ValueText = Caption(deal, 224, "None");
    }

    ScreenItem& note = Next(item);
    note.Caption1 = Caption(deal, 2093, "Notes");
    // The player number is tested first because it indexes the note flags; outside 1-10 the row
    // says no. A set flag is -1.
    const bool noted = CurPlayer >= 1 && CurPlayer <= 10 && t.PlayerHasNote[CurPlayer] == -1;
    note.ValueText = deal ? std::string(noted ? "Yes" : "No") : GetDictText(noted ? 267 : 268);
    note.Sprite1Type = kPushButton23;
    if (deal) Help(note, kNotesHelp);
}

// Fills the items and sets the layout but paints nothing; DrawScreenWithTalentPanel does that. The
// order of the calls is the order of the columns: 8 facts, 1 name, 17 ratings and records, 5 blank
// rows.
void DrawTalentPanel(std::int16_t& item, bool deal) {
    FillFacts(item, deal);

    ScreenItem& name = Next(item);
    name.Caption1 = GetTalentFullName();
    name.Heading = -1;
    name.Caption1Colour = HeadingColour();

    FillAttributes(item, deal);
    FillRecords(item, deal);
    // These rows belong to column 4. An `item` that came in as 0 leaves as 31, the sum of the four
    // row counts.
    for (int k = 0; k < 5; ++k) EmptyRow(Next(item));
    if (deal)
        LayOutDealTalentColumns();
    else
        LayOutPoolTalentColumns();
}

}  // namespace

// Widths are given for a screen 1,024 pixels wide and scaled by ScrWidth; heights are counted in
// text lines.
void LayOutPoolTalentColumns() {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int lh = LineHeight;
    const int m = ColumnMargin;
    const std::int16_t a = Px(w * 690 / 1024);
    for (int c = 1; c <= 4; ++c) L.ColLeft[c] = a;

    L.ColRows[1] = 8;
    // Column 1 starts one line down because column 2, the name, takes the top line above it.
    L.ColTop[1] = static_cast<std::int16_t>(lh);
    L.ColRight[1] = Px(a + w * 210 / 1024);
    L.ColBottom[1] = static_cast<std::int16_t>(lh + 8 * lh);
    L.Cap1Left[1] = a;
    L.Cap1Right[1] = Px(a + w * 90 / 1024);
    L.Sprite1X[1] = L.Cap1Right[1];
    L.Sprite1End[1] = static_cast<std::int16_t>(L.Sprite1X[1] + m);
    L.ValueLeft[1] = L.Sprite1End[1];
    L.ValueRight[1] = Px(L.ValueLeft[1] + w * 90 / 1024);

    L.ColRows[2] = 1;
    L.ColTop[2] = 0;
    L.ColRight[2] = Px(w * 890 / 1024);
    L.ColBottom[2] = static_cast<std::int16_t>(lh);
    L.Cap1Left[2] = a;
    L.Cap1Right[2] = Px(w * 890 / 1024);
    const int n = Px(w * 70 / 1024);
    L.Cap2Left[2] = L.Cap1Right[2];
    L.Cap2Right[2] = Px(L.Cap2Left[2] + (static_cast<float>(w * 305 / 1024) - 2 * n));
    L.Cap3Left[2] = L.Cap2Right[2];
    L.Cap3Right[2] = static_cast<std::int16_t>(L.Cap3Left[2] + n);

    // Column 3 begins half a line under column 1, at 9.5 lines, and its 17 rows end at 26.5, just
    // above column 4 at 27. With 20-pixel lines that is 190 to 530, then 540 to 640.
    const int top3 = L.ColBottom[1] + lh / 2;
    const int tops[2] = {top3, 27 * lh};
    const int rows[2] = {17, 5};
    for (int k = 0; k < 2; ++k) {
        const int c = 3 + k;
        L.ColRows[c] = static_cast<std::int16_t>(rows[k]);
        L.ColTop[c] = static_cast<std::int16_t>(tops[k]);
        L.ColRight[c] = Px(a + w * 325 / 1024);
        L.ColBottom[c] = static_cast<std::int16_t>(tops[k] + rows[k] * lh);
        L.Cap1Left[c] = static_cast<std::int16_t>(a + m);
        L.Cap1Right[c] = Px(L.Cap1Left[c] + w * 150 / 1024);
        L.Sprite1X[c] = L.Cap1Right[c];
        L.Sprite1End[c] = static_cast<std::int16_t>(L.Sprite1X[c] + m);
        L.ValueLeft[c] = L.Sprite1End[c];
        // The values run to the column's right edge: a studio's name under "Production Deal"
        // ("Lantern Hill Productions") needs the whole of it in the bold font at 1,024 pixels.
        L.ValueRight[c] = L.ColRight[c];
        L.HelpLeft[c] = static_cast<std::int16_t>(L.ColRight[c] - m);
        L.HelpRight[c] = L.ColRight[c];
    }
    L.Sprite2X[3] = Px(w * 980 / 1024);
    L.Sprite2End[3] = static_cast<std::int16_t>(L.Sprite1X[3] + m);

    // At 1,024 pixels the talent list reaches under the last rows of column 3 ("Production
    // Deal" lost its "P" under it in the bold font).
    KeepCaptionsRightOfTalentList(3);
}

// The pool's layout must run first: it sets every edge, and the lines after it replace only those
// that differ on the deal screen.
void LayOutDealTalentColumns() {
    LayOutPoolTalentColumns();
    // The name's column: caption 1 one name-width wide, a button column near the right.
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    L.Cap1Right[2] = static_cast<std::int16_t>(L.Cap1Left[2] + Px(w * 70 / 1024));
    L.Sprite1X[2] = Px(w * 875 / 1024);
    L.Sprite1End[2] = static_cast<std::int16_t>(L.Sprite1X[2] + ColumnMargin);
    // The values keep clear of the help marks at the columns' right edges.
    for (int c = 3; c <= 4; ++c) L.ValueRight[c] = Px(L.ValueLeft[c] + w * 120 / 1024);
}

// Needs the items filled and the layout set beforehand, since the rows of each column are found
// from ColRows.
void DrawScreenWithTalentPanel() {
    std::vector<PageColumn> columns;
    int first = 1;
    for (int c = 1; c <= 4; ++c) {
        // Each column takes the next run of items. With the rows 8, 1, 17 and 5 the runs are 1-8,
        // 9, 10-26 and 27-31.
        columns.push_back({c, first, first + ScreenLayout.ColRows[c] - 1});
        first += ScreenLayout.ColRows[c];
    }
    // Column 4 stands beside the talent list, which covers its left end at 1,024 pixels: its
    // captions keep their places and its values step down and give up their ends in place.
    DrawScreenItemsFitting(RowTexts(columns), {columns.begin(), columns.begin() + 3});
}

void DrawPoolTalentPanel(std::int16_t& item) {
    DrawTalentPanel(item, false);
}

void DrawDealTalentPanel(std::int16_t& item) {
    DrawTalentPanel(item, true);
}

}  // namespace velmora
