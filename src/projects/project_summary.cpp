// The project summary panel ("Overview"): its three columns, status line, partner and release
// amounts, total, the greyed rows without a screenplay and the cast portraits.
#include "projects/project_summary.h"

#include <algorithm>
#include <string>
#include <vector>

#include "assistant/assistant_help.h"
#include "base/text_utils.h"
#include "casting/talent_picture.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_texts.h"
#include "core/talent_file.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/text_cut.h"
#include "negotiation/negotiation_screen.h"
#include "projects/project_budget.h"
#include "projects/project_costs.h"
#include "projects/project_page_colours.h"
#include "projects/project_schedule.h"
#include "projects/project_status.h"
#include "records/film_revenue_totals.h"
#include "release/marketing_costs.h"
#include "release/release_rules.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/text_fit.h"

namespace velmora {

namespace {

constexpr int kVaultScreen = 17;
constexpr int kPitchScreen = 121;
constexpr int kPackageScreen = 123;
constexpr int kPortraitGap = 160;    // portraits stand this far above the panel's bottom
constexpr int kPortraitWidth = 125;  // a portrait's width, pixels
constexpr int kPortraitRoles = 6;    // the roles with a portrait, one a place along a row
constexpr int kNameGap = 8;          // pixels between a portrait's names and the next portrait's
constexpr int kStarDisplay = 12;     // star button size code: the level without boxes
constexpr int kRedBook = 21;
constexpr int kPartnerHelp = 499;
constexpr int kRoleOffset = -80;
constexpr int kFirstGreyed = 19;  // column 1 row 19 ...
constexpr int kLastGreyed = 73;   // ... to column 3 row 11

int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

std::int16_t Px(double v) {
    return static_cast<std::int16_t>(Nearest(v));
}

int Item(int column, int row) {
    return (column - 1) * kSummaryRows + row;
}

ScreenItem& At(int column, int row) {
    return ScreenItems[Item(column, row)];
}

ScreenItem& Line(int column, int row, const std::string& caption, const std::string& value = {}) {
    ScreenItem& it = At(column, row);
    it.Caption1 = caption;
    it.ValueText = value;
    it.IsShown = -1;
    return it;
}

void Heading(int column, int row, const std::string& caption) {
    ScreenItem& it = Line(column, row, caption);
    it.Heading = -1;
    it.Caption1Colour = ColorHeading();
}

void Active(ScreenItem& it) {
    it.Caption1Colour = ColorActive();
    it.ValueColour = ColorActive();
}

template <void (*Text)(int, std::string&)>
std::string CodeText(int code) {
    std::string text;
    Text(code, text);
    return text;
}

// The studio a partner code from the record names: only 1-10 are studios.
bool IsStudio(int code) {
    return code >= 1 && code <= 10;
}

std::string PartnerText(int code) {
    if (!IsStudio(code)) return "No";
    return TrimBlanks(Players[code].StudioName.str());
}

std::string HiredName(int role) {
    if (CurProject.RoleHiredId[role] < 1) return "Not Hired Yet";
    return CurProject.RoleTalentName[role].trimmed();
}

int PanelHeight() {
    const PictureBox* main = Panel(0);
    return main ? main->Height() : ScrHeight;
}

void FillColumnOne() {
    const ProjectRec& p = CurProject;
    Heading(1, 2, "Status");
    ScreenItem& status = Line(1, 3, SummaryStatusCaption());
    status.Heading = -1;
    status.Caption1Colour = SummaryStatusColour(p.Status);
    status.HelpNo =
        static_cast<std::int16_t>(SummaryStatusHelpNo(p.Status, p.ScriptDone == Flag::True));
    status.HasHelp = CurScreen == kVaultScreen ? 0 : -1;

    Heading(1, 5, "Development");
    Line(1, 6, GetDictText(360), CodeText<StoryTypeText>(p.StoryType));
    Line(1, 8, GetDictText(59), CodeText<GenreText>(p.Genre));
    Line(1, 9, GetDictText(60), CodeText<SubGenreText>(p.SubGenre));
    Line(1, 10, GetDictText(62), CodeText<StoryEraText>(p.Era));
    Line(1, 11, GetDictText(61), CodeText<TargetAudienceText>(p.TargetAudience));
    Line(1, 12, GetDictText(125), CodeText<TargetAudienceText>(p.TargetAudience2));
    const int starTexts[] = {71, 72, 73, 74, 936};
    for (int k = 0; k < 5; ++k) {
        ScreenItem& it = Line(1, 14 + k, GetDictText(starTexts[k]));
        it.Sprite1Size = kStarDisplay;
        it.Sprite1Type = p.StoryLevels[3 + k];
    }

    Heading(1, 21, "Contracts");
    Line(1, 23, "Director", HiredName(11)).SplitOffset = kRoleOffset;
    Line(1, 24, "Producer", HiredName(12)).SplitOffset = kRoleOffset;
    for (int role = 7; role <= 10; ++role) {
        if (p.RoleActive[role] != Flag::True) continue;
        Line(1, 19 + role, "Role " + std::to_string(role), HiredName(role)).SplitOffset =
            kRoleOffset;
    }
}

void FillColumnTwo() {
    const ProjectRec& p = CurProject;
    Heading(2, 2, "Production");
    // The month pre-production ends, when shooting begins, to the month post-production ends,
    // when the film is ready for release, and each phase's months: as the film's calendar has
    // them, the months its production tab shows and its phases run.
    const PhaseCalendar calendar = PhaseCalendarOf(p);
    const auto when = [](const CalendarMonth& m) {
        return CodeText<MonthText>(m.month) + " " + std::to_string(m.year);
    };
    ScreenItem& dates = Line(2, 3, when(calendar.EndsIn(1)) + " to " + when(calendar.EndsIn(3)));
    dates.Heading = -1;
    const char* phases[] = {"Pre-Production", "Production", "Post-Production"};
    for (int k = 1; k <= 3; ++k)
        Line(2, 3 + k, phases[k - 1], std::to_string(calendar.Months(k)) + " Months");
    const std::string running =
        Hooks.FormatRunningTime ? Hooks.FormatRunningTime(p.EditRunningTime[0]) : std::string();
    Line(2, 7, "Running Time", running);
    std::string option, addOn;
    CodeText92(p.SheetByte4, option);
    CodeText658(p.SheetByte2, addOn);
    Line(2, 8, GetDictText(58), option + " (" + addOn + ")");

    Heading(2, 10, "Marketing");
    Line(2, 11, "Domestic Partner", PartnerText(p.DomesticPartner));
    Line(2, 12, "Foreign Partner", PartnerText(p.ForeignPartner));
    const Money regional = SummaryRegionalAmount();
    ScreenItem& regions = Line(2, 13, "Regional Partner(s)", "No");
    if (regional > Money(0)) {
        regions.ValueText = FormatMoney(regional);
        Active(regions);
    }
    ScreenItem& advance = Line(2, 14, "Advanced Revenue", FormatMoney(p.AdvancedRevenue));
    if (p.AdvancedRevenue > Money(0)) Active(advance);
    Line(2, 15, "Sound Track", FormatMoney(p.SoundtrackCost));
    Line(2, 16, "Marketing Focus", CodeText<SourceFocusText>(p.MarketingFocus));
    Line(2, 17, "Secondary Focus", CodeText<SourceFocusText>(p.SecondaryFocus));
    std::string screens;
    int count = 0;
    ScreenCountText(p.Screens, screens, count);
    Line(2, 18, "Screens", screens);
}

void FillColumnThree() {
    const ProjectRec& p = CurProject;
    Heading(3, 2, "Release");
    // Every cost the total counts has its line, the story's source first, each as the
    // cost-to-date page and the release display have it.
    const FilmCosts c = ShownFilmCosts();
    Line(3, 3, GetDictText(1088), FormatMoney(c.source));
    Line(3, 4, GetDictText(1027), FormatMoney(c.writing));
    Line(3, 5, GetDictText(1028), FormatMoney(c.ProductionBudget()));
    Line(3, 6, GetDictText(1029), FormatMoney(c.CastTotal()));
    Line(3, 7, GetDictText(1030), FormatMoney(c.soundtrack));
    Line(3, 8, GetDictText(1031), FormatMoney(c.DomesticRelease()));
    ScreenItem& foreign = Line(3, 9, GetDictText(1032), FormatMoney(c.foreignRelease));
    if (RegionalShare(CurProject) < 1.0f) {
        foreign.HasHelp = -1;
        foreign.HelpNo = kPartnerHelp;
    }
    Line(3, 10, "DVD Cost", FormatMoney(c.dvd));
    ScreenItem& total = Line(3, 11, GetDictText(1034), FormatMoney(c.Total()));
    total.Caption1Colour = ColorHighlight();
    total.ValueColour = ColorHighlight();
    if (CurScreen == kVaultScreen) {
        Line(3, 15, "Worldwide Gross", FormatMoney(p.RevenueA[1] + p.RevenueB[1]));
        return;
    }
    Heading(3, 13, "Need Help");
    Heading(3, 14, "With What To Do Next?");
    ScreenItem& book = Line(3, 15, "Click Red", "Book Icon");
    book.Sprite1Type = kRedBook;
    book.Sprite1Size = 0;
    book.HelpNo = At(1, 3).HelpNo;
}

void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int m = ColumnMargin;
    L.ColumnCount = 3;
    const double left1 = 5, right1 = Nearest(5 + w * 350 / 1024);
    const double left2 = right1 + 5, right2 = left2 + Nearest(w * 330 / 1024);
    const double left3 = right2 + 5, right3 = left3 + Nearest(w * 330 / 1024);
    const double lefts[] = {left1, left2, left3}, rights[] = {right1, right2, right3};
    for (int c = 1; c <= 3; ++c) {
        const double left = lefts[c - 1], right = rights[c - 1];
        const double captionLeft = c == 3 ? left : left + m;
        double captionRight = 0, valueWidth = 0;
        if (c == 1) {
            captionRight = captionLeft + Nearest((right - left) / 2) - m;
            valueWidth = Nearest(w * 160 / 1024);
        } else if (c == 2) {
            captionRight = captionLeft + Nearest(w * 145 / 1024);
            valueWidth = Nearest(w * 130 / 1024);
        } else {
            captionRight = captionLeft + Nearest(std::max(w / 3, 330.0) / 2) - m;
            valueWidth = Nearest(w * 145 / 1024);
        }
        L.ColLeft[c] = Px(left);
        L.ColRight[c] = Px(right);
        L.ColTop[c] = 0;
        L.ColBottom[c] = Px(PanelHeight() - 2.0);
        L.ColRows[c] = kSummaryRows;
        L.HelpLeft[c] = Px(left);
        L.HelpRight[c] = Px(left + m);
        L.Cap1Left[c] = Px(captionLeft);
        L.Cap1Right[c] = Px(captionRight);
        L.Sprite1X[c] = Px(captionRight);
        L.Sprite1End[c] = Px(captionRight + m);
        L.ValueLeft[c] = Px(captionRight + m);
        L.ValueRight[c] = Px(captionRight + m + valueWidth);
    }
}

// The portrait row's left edge: a quarter of the way across, clear of the contracts' names in
// the first column.
int PortraitRowLeft() {
    return Nearest(ScrWidth / 4.0);
}

// The distance from one portrait's left edge to the next one's: the screen's own step, or less
// where the sixth portrait or the names above it (a step less kNameGap wide) would end past the
// window's right edge (at 1,024 the sixth portrait ended at x 1031).
int PortraitStep() {
    const int room = ScrWidth - PortraitRowLeft();
    const int fit = std::min((room - kPortraitWidth) / (kPortraitRoles - 1),
                             (room + kNameGap) / kPortraitRoles);
    return std::min(Nearest(ScrWidth * 127.0 / 1024) + 3, fit);
}

// The portraits of the active cast roles 1-6 with their role kind and talent name above.
void DrawPortraits() {
    const ProjectRec& p = CurProject;
    const int w = PortraitStep();
    PictureBox* main = Panel(0);
    // The portraits are kept with the panel's drawing, so the labels' refresh leaves them.
    if (main) main->SetAutoRedraw(true);
    for (int i = 1; i <= 6; ++i) {
        if (p.RoleActive[i] != Flag::True) continue;
        UserChoice = static_cast<std::int16_t>(SummaryPortraitLeft(i));
        ProjectPanelUp = -1;
        if (p.RoleHiredId[i] >= 1) {
            CurTalentId = p.RoleHiredId[i];
            ReadTalentRec();
        } else {
            CurTalentId = 0;
            WorkText.clear();  // nobody holds the role: the no-talent picture
            if (CurTalent.Category == 0) CurTalent.Category = 1;
        }
        LoadTalentPicture();
    }
    if (!main) return;
    const int y0 = Nearest(main->Height() - kPortraitGap - 3.0 * LineHeight);
    constexpr int kFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    const auto text = [&](int pass, int i) {
        return pass == 0 ? CodeText<RoleKindText>(p.RoleKind[i]) : HiredName(i);
    };
    // Where a role or a name is wider than its portrait ("Jesina Glencombe" in the bold font at
    // 1,024 pixels), the texts' font steps down; the page's own font comes back after them.
    // Each keeps clear of the next portrait's texts by kNameGap pixels.
    const KeepFont pageFont(main);
    main->SetFont(StepFontDownToFit(main->Font(), w - kNameGap, [&](const FontSpec& font) {
        main->SetFont(font);
        int widest = 0;
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 1; i <= 6; ++i)
                if (p.RoleActive[i] == Flag::True)
                    widest = std::max(widest, main->TextWidth(text(pass, i)));
        return widest;
    }));
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 1; i <= 6; ++i) {
            if (p.RoleActive[i] != Flag::True) continue;
            const int x = SummaryPortraitLeft(i);
            TextRect box{x, y0 + pass * LineHeight, x + w - kNameGap, y0 + (pass + 1) * LineHeight};
            main->SetForeColor(ColorNormal());
            // A name wider than the portrait above it even so gives up its end with the mark.
            main->DrawText(CutTextToFit(*main, text(pass, i), box.Width()), box, kFormat);
        }
    }
    main->Refresh();
}

}  // namespace

std::string SummaryStatusCaption() {
    if (CurScreen == kVaultScreen) return "Released";
    if (CurScreen == kPackageScreen) return "Casting Incomplete - Package Deal";
    if (CurScreen == kPitchScreen) return "Casting Incomplete - Pitch Meeting";
    if (CurProject.Status == 102) return "Casting Incomplete - Pitch Deal";
    if (CurProject.Status == 103) return "Casting Incomplete - Package Deal";
    UserChoice = 0;  // the status text describes CurProject
    std::string text;
    ProjectStatusText(CurProject.Status, text);
    return text;
}

Colour SummaryStatusColour(int status) {
    if (status == 30) return ColorActive();
    if (status == 132 || status == 135 || status == 141 || status == 255) return ColorNormal();
    return ColorHighlight();
}

int SummaryStatusHelpNo(int status, bool scriptDone) {
    if (CurScreen == kPackageScreen) return 521;
    if (CurScreen == kPitchScreen) return 505;
    switch (status) {
        case 1:
            return 481;
        case 10:
            return 482;
        case 20:
            return scriptDone ? 504 : 503;
        case 25:
            return 483;
        case 30:
            return 484;
        case 101:
            return 485;
        case 102:
            return 505;
        case 103:
            return 521;
        case 110:
            return 486;
        case 111:
            return 487;
        case 112:
            return 488;
        case 120:
            return 489;
        case 130:
            return 490;
        case 132:
            return 491;
        case 133:
            return 492;
        case 135:
            return 493;
        case 141:
            return 494;
        case 150:
            return 495;
        case 240:
            return 496;
        case 245:
            return 497;
        case 255:
            return 498;
        default:
            return 100;
    }
}

Money SummaryRegionalAmount() {
    return SoldTerritoriesTotal(CurProject);
}

int SummaryPortraitLeft(int role) {
    return PortraitRowLeft() + (role - 1) * PortraitStep();
}

void BuildProjectSummaryItems() {
    ResetScreenItems();
    CreditsPageCode = 0;
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Caption1Colour = ColorNormal();
        it.ValueColour = ColorNormal();
        it.Caption1Align = 0;
    }
    for (int k = 1; k <= 3 * kSummaryRows; ++k) {
        ScreenItems[k].Caption1 = "";
        ScreenItems[k].IsShown = 0;
    }
    FillColumnOne();
    FillColumnTwo();
    FillColumnThree();
    LayOut();
    if (CurProject.ScriptDone != Flag::True) {
        for (int k = kFirstGreyed; k <= kLastGreyed; ++k) ClearScreenItem(k);
        for (int k = 23; k <= 31; ++k) ScreenItems[k].Caption1 = "";
        ScreenItems[34].Caption1 = "";
    }
}

void DrawProjectSummary() {
    BuildProjectSummaryItems();
    // A partner studio's name ("Bluebird Motion Pictures") is wider than the marketing column's
    // value at 1,024 pixels: it runs on to the column's right edge, and where even that is too
    // narrow the page's font steps down.
    const std::vector<ItemTextPlace> partners = {{Item(2, 11), ItemPlace::Value},
                                                 {Item(2, 12), ItemPlace::Value}};
    for (const ItemTextPlace& t : partners)
        ScreenItems[t.item].ValueExtra = Px(ScreenLayout.ColRight[2] - ScreenLayout.ValueRight[2]);
    DrawScreenItemsFitting(partners);
    if (CurProject.ScriptDone == Flag::True) DrawPortraits();
    ProjectPanelUp = 0;
}

void RefreshProjectSummary() {
    if (!ShownFiguresSettled()) {
        ComputeProjectStatus();
        RecalcProjectBudget();
        ScheduleProjectPhases();
        CalcProjectCastCosts();
        CalcTerritoryOffers();
        CalcAdvanceRevenue();
        CalcSoundtrackCost();
        RecalcProjectReleaseCosts();
        CalcDvdReleaseCost();
    }
    if (PictureBox* main = Panel(0)) main->Cls();
    DrawProjectSummary();
}

void ProjectSummaryClick() {
    if (CurItem != kSummaryAdviceItem) return;
    ShowAsstHelp(ScreenItems[kSummaryStatusItem].HelpNo);
    DrawProjectSummary();
}

}  // namespace velmora
