// The talent sheet of the casting and negotiation screens.
#include "casting/talent_sheet.h"

#include <algorithm>
#include <string>

#include "casting/candidate_list.h"
#include "casting/casting_filters.h"
#include "casting/casting_items.h"
#include "casting/casting_status.h"
#include "casting/talent_entry.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_tables.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "ui/screen_drawing.h"
#include "ui/screen_modes.h"

namespace velmora {

namespace {

constexpr int kFirstSheetItem = 1;  // the sheet fills items 1-31
constexpr int kLastSheetItem = 31;
constexpr int kPortraitGap = 4;  // pixels between the money terms and the portrait's frame

// One attribute line of column 3: its caption and the byte it shows.
struct AttributeLine {
    const char* caption;
    int value;
};

ScreenItem& Next(std::int16_t& item) {
    ++item;
    return CastItem(item);
}

void Level(ScreenItem& it, int value) {
    it.Sprite1Size = kLevelColumn;
    it.Sprite1Type = static_cast<std::int16_t>(GetValueBracket(value));
}

// The nine lines of the role's kind, in the sheet's order (the crew records keep Authority
// before Visionary; the sheet shows Visionary first).
void AttributeLines(AttributeLine (&lines)[9]) {
    const TalentRec& t = CurTalent;
    if (CurRole == kDirectorRole || CurRole == kProducerRole) {
        const auto& a = CurRole == kDirectorRole ? t.DirectorAttrs : t.ProducerAttrs;
        const AttributeLine crew[9] = {
            {"Action Sense", a[1]}, {"Comedic Sense", a[2]}, {"Dramatic Sense", a[3]},
            {"Visionary", a[5]},    {"Authority", a[4]},     {"On Time", a[6]},
            {"On Budget", a[7]},    {"Story Sense", a[8]},   {"With Special Effects", a[9]}};
        std::copy(std::begin(crew), std::end(crew), lines);
        return;
    }
    const AttributeLine cast[9] = {{"Action", t.ActionRating},
                                   {"Comedy", t.ComedyRating},
                                   {"Drama", t.DramaRating},
                                   {"Humility", t.HumilityRating},
                                   {"Sex Appeal", t.SexAppealRating},
                                   {"Screen Presence", t.ScreenPresenceRating},
                                   {"Work Ethic", t.WorkEthicRating},
                                   {nullptr, t.ComposureRating},
                                   {"Takes Direction", t.TakesDirectionRating}};
    std::copy(std::begin(cast), std::end(cast), lines);
}

bool WorkedInOtherJobs() {
    const TalentRec& t = CurTalent;
    const bool acted = t.HasActed == Flag::True;
    const bool directed = t.HasDirected == Flag::True;
    const bool produced = t.HasProduced == Flag::True;
    if (CurRole == kDirectorRole) return directed || acted;
    if (CurRole == kProducerRole) return acted || produced;
    return directed || produced;
}

void FillColumnOne(std::int16_t& item) {
    const TalentRec& t = CurTalent;
    const TalentTerms terms = TermsForRole(CurTalent, CurRole);

    ScreenItem& age = Next(item);
    age.Caption1 = "Age";
    age.ValueText = FormatTalentByte();

    ScreenItem& bio = Next(item);
    bio.Caption1 = "Biography";
    if (ItemText(t.Biography).empty()) {
        bio.ValueText = "None";
    } else {
        bio.Sprite1Type = kPushButton23;
        const int rank = CurTalentId >= 1 && CurTalentId <= kTalentIdCount
                             ? int(TalentMarks.Rank[CurTalentId])
                             : 0;
        bio.ValueText = "Rank " + std::to_string(rank);
    }

    ScreenItem& salary = Next(item);
    salary.Caption1 = "Salary";
    salary.ValueText = FormatMoney(terms.salary);

    ScreenItem& points = Next(item);
    points.Caption1 = "Points";
    points.ValueText = std::to_string(terms.points) + PctMark;

    ScreenItem& diem = Next(item);
    diem.Caption1 = "Per Diem";
    diem.ValueText = FormatMoney(t.PerDiemMonthly);

    ScreenItem& pop = Next(item);
    pop.Caption1 = "Pay Or Play";
    pop.ValueText = YesNoText(terms.payOrPlay);

    ScreenItem& films = Next(item);
    films.Caption1 = "Filmography";
    const int total = t.TotalFilms;
    if (total <= 0) {
        films.ValueText = "No Movies";
    } else {
        films.Sprite1Type = kPushButton23;
        films.ValueText = std::to_string(total) + (total == 1 ? " Movie" : " Movies");
    }

    ScreenItem& work = Next(item);
    work.Caption1 = "Work (F2)";
    work.Sprite1Type = InNegotiation[1] == -1 ? -1 : kPushButton23;
    work.HasHelp = 0;
    if (IsTalentFreeForProject() == 0) {
        work.ValueText = "Scheduled";
        work.ValueColour = HeadingColour();
        work.Caption1Colour = HeadingColour();
    } else {
        work.ValueText = "None";
        work.ValueColour = TextColour();
    }
}

void FillColumnThree(std::int16_t& item) {
    const TalentRec& t = CurTalent;
    const bool crew = CurRole == kDirectorRole || CurRole == kProducerRole;
    AttributeLine lines[9];
    AttributeLines(lines);
    for (int k = 0; k < 9; ++k) {
        ScreenItem& it = Next(item);
        it.Caption1 = lines[k].caption ? std::string(lines[k].caption) : GetDictText(137);
        Level(it, lines[k].value);
        it.ActionNo = static_cast<std::int16_t>(k + 2);
        if (k == 0) it.Sprite2Type = WorkedInOtherJobs() ? kDetailButton : -1;
    }

    ScreenItem& nudity = Next(item);
    ScreenItem& small = Next(item);
    if (!crew) {
        nudity.Caption1 = "Does Nudity";
        nudity.ValueText = YesNoText(t.DoesNudity);
        nudity.ActionNo = 13;
        small.Caption1 = "Takes Small Roles";
        small.ValueText = YesNoText(t.TakesSmallRoles);
        small.ActionNo = 14;
    }

    ScreenItem& grosses = Next(item);
    grosses.Caption1 = "Total Grosses";
    grosses.ValueText = FormatMoney(t.TotalGrosses);
    grosses.Sprite1Type = t.TotalFilms >= 1 ? kDetailButton : -1;
    grosses.HasHelp = -1;
    grosses.HelpNo = 298;

    int nominations = 0;
    int wins = 0;
    for (int c = 1; c <= 10; ++c) {
        nominations += t.AwardNoms[c];
        wins += t.AwardWins[c];
    }
    ScreenItem& noms = Next(item);
    noms.Caption1 = "Award Nominations";
    noms.ValueText = std::to_string(nominations);
    noms.Sprite1Type = nominations >= 1 ? kDetailButton : -1;
    ScreenItem& won = Next(item);
    won.Caption1 = "Award Wins";
    won.ValueText = std::to_string(wins);
    won.Sprite1Type = wins >= 1 ? kDetailButton : -1;

    ScreenItem& agent = Next(item);
    if (crew) {
        agent.Caption1 = "Agent";
        agent.ValueText = GetTalentAgentName();
    } else {
        agent.Caption1 = "Agent Rating";
        Level(agent, t.AgentRating);
    }

    ScreenItem& deal = Next(item);
    deal.Caption1 = "Production Deal";
    if (t.DealStudio != 0 && t.DealStudio <= Players.high()) {
        deal.ValueText = ItemText(Players[t.DealStudio].StudioName);
        deal.Sprite1Type = kPushButton23;
    } else {
        deal.ValueText = "None";
    }

    ScreenItem& notes = Next(item);
    notes.Caption1 = "Notes";
    const bool noted = CurPlayer >= 1 && CurPlayer <= 10 && t.PlayerHasNote[CurPlayer] == -1;
    notes.ValueText = noted ? "Yes" : "No";
    notes.Sprite1Type = kPushButton23;
    notes.HasHelp = -1;
    notes.HelpNo = 116;
}

// The talent's portrait stands at the right of the screen's top, 129 pixels from its edge. At
// 1024 pixels the money terms' values (a salary of $5,000,000 and more) ran under its frame:
// the caption area of column 1 then gives up what its captions do not use, and the buttons and
// values move left by what they lack, so the values end before the frame.
void FitMoneyTermsBesidePortrait() {
    ScreenLayoutRec& L = ScreenLayout;
    const PictureBox* box = Panel(ActivePanel);
    if (!box) return;
    int caption = 0;
    int value = 0;
    for (int k = 1; k <= L.ColRows[1]; ++k) {
        const ScreenItem& it = ScreenItems[kFirstSheetItem + k - 1];
        caption = std::max(caption, box->TextWidth(ItemText(it.Caption1)));
        value = std::max(value, box->TextWidth(ItemText(it.ValueText)));
    }
    const int frameLeft = ScrWidth - 129 - kPortraitGap;
    const int lack = L.ValueLeft[1] + value - frameLeft;
    const int spare = L.Cap1Right[1] - L.Cap1Left[1] - caption - 2;
    const int shift = std::min(lack, spare);
    if (shift <= 0) return;
    for (std::int16_t* edge :
         {&L.Cap1Right[1], &L.Sprite1X[1], &L.Sprite1End[1], &L.ValueLeft[1], &L.ValueRight[1]})
        *edge = static_cast<std::int16_t>(*edge - shift);
}

void LayOutSheet() {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const double h = LineHeight;
    const int m = ColumnMargin;
    const int x0 = TalentSheetLeft();
    for (int c = 1; c <= 4; ++c) L.ColLeft[c] = static_cast<std::int16_t>(x0);

    // Column 1: the money terms.
    const double h1 = std::max(w / 4.87 / 2, 90.0);
    L.ColRows[1] = 8;
    L.ColTop[1] = Px(h);
    L.ColBottom[1] = Px(9 * h);
    L.ColRight[1] = Px(x0 + w / 4.87);
    L.Cap1Left[1] = static_cast<std::int16_t>(x0);
    L.Cap1Right[1] = Px(x0 + h1);
    L.Sprite1X[1] = L.Cap1Right[1];
    L.Sprite1End[1] = static_cast<std::int16_t>(L.Sprite1X[1] + m);
    L.ValueLeft[1] = L.Sprite1End[1];
    L.ValueRight[1] = Px(L.ValueLeft[1] + h1);
    FitMoneyTermsBesidePortrait();

    // Column 2: the name line.
    L.ColRows[2] = 1;
    L.ColTop[2] = 0;
    L.ColBottom[2] = Px(h);
    L.ColRight[2] = Px(w * 890 / 1024);
    L.Cap1Left[2] = static_cast<std::int16_t>(x0);
    L.Cap1Right[2] = static_cast<std::int16_t>(x0 + 70);
    L.Cap2Left[2] = L.Cap1Right[2];
    L.Cap2Right[2] = Px(L.Cap2Left[2] + w * 305 / 1024 - 140);
    L.Cap3Left[2] = L.Cap2Right[2];
    L.Cap3Right[2] = static_cast<std::int16_t>(L.Cap3Left[2] + 70);
    L.Sprite1X[2] = static_cast<std::int16_t>(L.Cap3Right[2] + 1);
    L.Sprite1End[2] = static_cast<std::int16_t>(L.Sprite1X[2] + m);

    // Columns 3 and 4: the attributes and the status lines.
    const double c3 = std::max(w / 3.5, 325.0);
    const double c4 = std::max(w / 3, 325.0);
    const struct {
        int col;
        int rows;
        double top, bottom, right, captionWidth;
    } blocks[] = {{3, 17, 10 * h, 27 * h, x0 + w * 325 / 1024, c3 / 2},
                  // The status lines end where the attributes do: x0 + c4 lies 8 pixels past
                  // the screen's edge, which cut the help marks at the column's right edge.
                  {4, 5, 27 * h, 32 * h, std::min(x0 + c4, x0 + w * 325 / 1024), c4 / 2}};
    for (const auto& b : blocks) {
        const int c = b.col;
        L.ColRows[c] = static_cast<std::int16_t>(b.rows);
        L.ColTop[c] = Px(b.top);
        L.ColBottom[c] = Px(b.bottom);
        L.ColRight[c] = Px(b.right);
        L.Cap1Left[c] = static_cast<std::int16_t>(x0 + m);
        L.Cap1Right[c] = Px(L.Cap1Left[c] + b.captionWidth);
        L.Sprite1X[c] = L.Cap1Right[c];
        L.Sprite1End[c] = static_cast<std::int16_t>(L.Sprite1X[c] + m);
        L.ValueLeft[c] = L.Sprite1End[c];
        L.ValueRight[c] = Px(L.ValueLeft[c] + w * 120 / 1024);
        L.Sprite2X[c] = static_cast<std::int16_t>(c == 3 ? L.Cap1Right[c] + 1 : L.Sprite1X[c]);
        L.Sprite2End[c] = static_cast<std::int16_t>(L.Sprite1X[c] + m);
        L.HelpLeft[c] = static_cast<std::int16_t>(L.ColRight[c] - m);
        L.HelpRight[c] = L.ColRight[c];
    }
    // At 1,024 pixels the talent list reaches under the last rows of the attributes: "Production
    // Deal" before a long studio name started under it.
    KeepCaptionsRightOfTalentList(3);
}

}  // namespace

PageColumn TalentSheetAttributeColumn() {
    const ScreenLayoutRec& L = ScreenLayout;
    const int first = kFirstSheetItem + L.ColRows[1] + L.ColRows[2];
    return {3, first, first + L.ColRows[3] - 1};
}

int TalentSheetLeft() {
    return std::max<int>(Px(2.0 * (ScrWidth / 3.0) + 8), 690);
}

void DrawTalentSheet(std::int16_t& item) {
    FillColumnOne(item);

    ScreenItem& name = Next(item);
    name.Caption1 = GetTalentFullName();
    name.Heading = -1;
    name.Caption1Colour = HeadingColour();

    FillColumnThree(item);

    ScreenItem& blank = Next(item);
    blank.Caption1 = "";
    NotClickable(blank);
    LayOutSheet();  // the status lines place their rules by column 4
    // A studio's name under "Production Deal" ("Paragon Reel Company") is wider than the
    // attribute column's values: it starts further left, where its caption leaves room.
    const PageColumn attributes = TalentSheetAttributeColumn();
    FitLongTexts(attributes.c, attributes.first, attributes.last);
    // Without a talent there is no status to tell (the lines would look up talent 0).
    if (CurTalentId > 0) DrawCastingStatus();
    item = kLastSheetItem;
}

}  // namespace velmora
