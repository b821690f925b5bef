// The agent negotiation screen: building its items, opening it, its clicks and leaving it.
#include "negotiation/negotiation_screen.h"

#include <cmath>
#include <string>

#include "base/text_utils.h"
#include "casting/agent_picture.h"
#include "casting/casting_screen.h"
#include "casting/filmography_opener.h"
#include "casting/talent_picture.h"
#include "casting/talent_sheet.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_texts.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "negotiation/agent_demands.h"
#include "negotiation/contract_record.h"
#include "negotiation/negotiation_end.h"
#include "negotiation/negotiation_round.h"
#include "negotiation/perk_costs.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "schedules/talent_hire.h"
#include "schedules/work_schedule.h"
#include "ui/panel_styles.h"
#include "ui/player_style.h"
#include "ui/popup_texts.h"
#include "ui/screen_drawing.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/window_chrome.h"

namespace velmora {

Money NegotiationPerksTotal;

void ClearScreenItem(int item) {
    ScreenItem& it = ScreenItems[item];
    const Colour dim = DimTextColor();
    it.Sprite1Type = -1;
    it.ValueText = "";
    it.Caption2 = "";
    it.ValueColour = dim;
    it.Caption1Colour = dim;
    it.Caption2Colour = dim;
    it.Caption3Colour = dim;
    it.Caption4Colour = dim;
}

namespace {

constexpr int kAutoCastMark = -2030;
constexpr int kChooser = 18;
constexpr int kToggle = 20;
constexpr int kAmountArrows = 22;
constexpr int kPushButton = 23;
constexpr int kTakeDemand = 105;
constexpr int kFirstRow = 32;
constexpr int kLastButton = 90;
constexpr int kLeaveItem = 62;

// The player's style colours as this screen names them.
Colour TextCol() {
    return MainTextColor();
}
Colour HeadCol() {
    return BrightTextColor();
}
Colour AltCol() {
    return ItemTextColor();
}
Colour AlertCol() {
    return AccentTextColor();
}
Colour DimCol() {
    return DimTextColor();
}

// A number as the screen prints it: one leading blank when it is not negative.
std::string Str(long long n) {
    return (n >= 0 ? " " : "") + std::to_string(n);
}
std::string Trimmed(long long n) {
    return std::to_string(n);
}
std::string YesNo(const Flag& f) {
    return YesNoText(f.get());
}
std::string Name(const FixedText<45>& name) {
    return ItemText(name);
}
bool CastRole() {
    return CurRole >= 1 && CurRole <= kCastRoles;
}
// W x n / 1024 (or W x f) plus a base, rounded once to a whole pixel, halves to even.
std::int16_t At(double base, double widthShare) {
    return static_cast<std::int16_t>(std::nearbyint(base + ScrWidth * widthShare));
}
double Of1024(double n) {
    return n / 1024.0;
}

// The project holds final cut through a hired talent: the first such role, 0 for none.
int FinalCutHolderRole() {
    const ProjectRec& p = CurProject;
    for (int j = 1; j <= kRoles; ++j)
        if (p.RoleFinalCut[j].isSet() && p.RoleTalentId[j] > 0) return j;
    return 0;
}

// The working values of one build.
struct Build {
    std::array<bool, kLastButton + 1> unmet{};
    int months = 0;
    std::string monthWord;
    Money studioPerks;

    ScreenItem& Item(int k) { return ScreenItems[k]; }

    // The agent rule: the agent column stays empty (and the row's mark cleared) when the
    // demand is met or both columns agree; otherwise it shows the demand in the alert colour.
    void Agent(int k, bool met, bool equal, const std::string& text,
               Colour shown = AccentTextColor()) {
        ScreenItem& it = Item(k);
        if (met || equal) {
            it.Caption4 = "";
            unmet[k + 31] = false;
        } else {
            it.Caption4 = text;
            it.Caption4Colour = shown;
        }
    }

    void Amount(ScreenItem& it, const std::string& prefix, const std::string& suffix, Money lo,
                Money hi, Money step, Money bigStep, int ticks, int source) {
        it.Sprite1Type = kAmountArrows;
        it.IsAmount = -1;
        it.AmountPrefix = prefix;
        it.AmountSuffix = suffix;
        it.MinAmount = lo;
        it.MaxAmount = hi;
        it.AmountStep = step;
        it.AmountBigStep = bigStep;
        it.BigStepTicks = ticks;
        it.AmountSource = static_cast<std::int16_t>(source);
    }

    void Help(ScreenItem& it, int no) {
        it.HasHelp = -1;
        it.HelpNo = static_cast<std::int16_t>(no);
    }

    // A perk row: its level in both columns, priced by PerkText; monthly perks cost N times.
    void Perk(int k, const char* caption, int kind, TermColumns<Byte> ContractTerms::*level,
              TermColumns<Flag> ContractTerms::*met, bool monthly, bool costShown) {
        ContractRec& n = NegotiationRec;
        ScreenItem& it = Item(k);
        it.Caption1 = caption;
        it.Sprite1Type = kChooser;
        it.ActionNo = static_cast<std::int16_t>(kind);
        std::string offer;
        Money cost;
        ErrValue1 = kind;
        ErrValue2 = int((n.*level)[kOfferColumn]);
        PerkText(kind, (n.*level)[kOfferColumn], offer, cost);
        ErrValue3 = cost;
        ErrProcName = "Agent Negotiation Text";
        ErrValue1 = ErrValue2 = ErrValue3 = Money();
        const Money studio = monthly ? cost * double(months) : cost;
        it.Caption2 = offer;
        it.Caption3 = costShown ? FormatMoney(studio) : std::string();
        studioPerks += studio;
        std::string demand;
        Money demandCost;
        PerkText(kind, (n.*level)[kAgentColumn], demand, demandCost);
        ErrProcName = "Agent Negotiation Text";
        Agent(k, (n.*met)[kAgentColumn].isSet(),
              (n.*level)[kOfferColumn] == (n.*level)[kAgentColumn], demand);
    }

    // A yes/no term toggled by its switch.
    void Toggle(int k, const char* caption, TermColumns<Flag> ContractTerms::*flag,
                TermColumns<Flag> ContractTerms::*met) {
        ContractRec& n = NegotiationRec;
        ScreenItem& it = Item(k);
        it.Caption1 = caption;
        it.Sprite1Type = kToggle;
        it.Caption2 = YesNo((n.*flag)[kOfferColumn]);
        Agent(k, (n.*met)[kAgentColumn].isSet(),
              (n.*flag)[kOfferColumn].isSet() == (n.*flag)[kAgentColumn].isSet(),
              YesNo((n.*flag)[kAgentColumn]));
    }

    void Rows();
    void Buttons();
    void Availability();
    void Lines();
};

void Build::Rows() {
    ContractRec& n = NegotiationRec;
    const ProjectRec& p = CurProject;
    const int role = CurRole;

    ScreenItem& reset = Item(32);
    reset.Caption1 = "Reset";
    reset.Sprite1Type = kPushButton;
    reset.Caption2 = "Studio Offer";
    reset.Caption4 = "Agent Includes";
    reset.Caption4Colour = HeadCol();
    Help(reset, 319);

    ScreenItem& pay = Item(33);
    pay.Caption1 = "Pay Or Play";
    pay.Sprite1Type = kToggle;
    std::string payText = YesNo(n.PayOrPlay[kOfferColumn]);
    if (CastRole())
        payText += " " + DictMark441 + "Role Difficulty" + DictMark315 +
                   Str(int(p.RoleDesc6[role])) + DictMark442;
    pay.Caption2 = payText;
    // Shown only while the agent asks for the clause and the offer leaves it out.
    if (n.PayOrPlay[kAgentColumn].isSet() && !n.PayOrPlay[kOfferColumn].isSet()) {
        pay.Caption4 = YesNo(n.PayOrPlay[kAgentColumn]);
        pay.Caption4Colour = AlertCol();
    } else {
        pay.Caption4 = "";
        unmet[64] = false;
    }

    ScreenItem& salary = Item(34);
    salary.Caption1 = "Salary";
    salary.Caption2 = FormatMoney(n.Salary[kOfferColumn]);
    salary.Caption3 = FormatMoney(n.Salary[kOfferColumn]);
    salary.Caption3Colour = AlertCol();
    Amount(salary, DictMark461, "", Money(50000), Money(1000000000), Money(50000), Money(), 0,
           12);
    Agent(34, n.SalaryMet[kAgentColumn].isSet(),
          n.Salary[kOfferColumn] == n.Salary[kAgentColumn], FormatMoney(n.Salary[kAgentColumn]));

    ScreenItem& points = Item(35);
    points.Caption1 = "Points";
    points.Caption2 = Trimmed(n.Points[kOfferColumn]) + PctMark;
    Amount(points, "", PctMark, Money(0), Money(100), Money(1), Money(100000), 25, 13);
    Agent(35, n.PointsMet[kAgentColumn].isSet(),
          n.Points[kOfferColumn] == n.Points[kAgentColumn],
          Trimmed(n.Points[kAgentColumn]) + PctMark);

    ScreenItem& diem = Item(36);
    diem.Caption1 = "Per Diem";
    diem.Caption2 =
        FormatMoney(n.PerDiem[kOfferColumn]) + " x " + Trimmed(months) + " " + monthWord;
    const Money diemCost = n.PerDiem[kOfferColumn] * double(months);
    diem.Caption3 = FormatMoney(diemCost);
    studioPerks += diemCost;
    Amount(diem, DictMark461, "", Money(1000), Money(1000000000), Money(1000), Money(10000), 25,
           14);
    Agent(36, n.PerDiemMet[kAgentColumn].isSet(),
          n.PerDiem[kOfferColumn] == n.PerDiem[kAgentColumn],
          FormatMoney(n.PerDiem[kAgentColumn]) + "/" +
              FormatMoney(n.PerDiem[kAgentColumn] * double(months)));

    using T = ContractTerms;
    Perk(37, "Nude Scenes", 1, &T::NudeScenes, &T::NudeScenesMet, false, true);
    Perk(38, "Stunts", 2, &T::Stunts, &T::StuntsMet, false, false);
    Perk(39, "Trailer", 3, &T::Trailer, &T::TrailerMet, true, true);

    ScreenItem& decor = Item(40);
    decor.Caption1 = "Decorating Budget";
    decor.Caption2 = FormatMoney(n.DecoratingBudget[kOfferColumn]);
    decor.Caption3 = FormatMoney(n.DecoratingBudget[kOfferColumn]);
    studioPerks += n.DecoratingBudget[kOfferColumn];
    Amount(decor, "$", "", Money(0), Money(10000000), Money(10000), Money(), 0, 15);
    Agent(40, n.DecoratingBudgetMet[kAgentColumn].isSet(),
          n.DecoratingBudget[kOfferColumn] == n.DecoratingBudget[kAgentColumn],
          FormatMoney(n.DecoratingBudget[kAgentColumn]));

    Perk(41, "Hair Stylist", 5, &T::HairStylist, &T::HairStylistMet, true, true);
    Perk(42, "Make-Up", 6, &T::MakeUp, &T::MakeUpMet, true, true);
    Perk(43, "Wardrobe Budget", 7, &T::WardrobeBudget, &T::WardrobeBudgetMet, false, true);
    Perk(44, "Food", 8, &T::Food, &T::FoodMet, true, true);
    Perk(45, "Fitness", 10, &T::Fitness, &T::FitnessMet, true, true);
    Perk(46, "Transportation", 13, &T::Transportation, &T::TransportationMet, true, true);

    ScreenItem& perks = Item(47);
    perks.Caption1 = "Total Perks Cost";
    perks.Caption3 = FormatMoney(studioPerks);
    perks.Caption3Colour = AlertCol();
    perks.Caption4 = FormatMoney(n.TotalPerksCost[kAgentColumn]);
    perks.Caption4Colour = AlertCol();
    NegotiationPerksTotal = studioPerks;

    Toggle(48, "Name Above Title", &T::NameAboveTitle, &T::NameAboveTitleMet);
    Toggle(49, "Final Cut", &T::FinalCut, &T::FinalCutMet);
    // The approvals: the agent column empties only when the demand is met and both agree.
    for (const auto& [k, caption, flag, met] :
         {std::tuple{50, "Casting Approval", &T::CastingApproval, &T::CastingApprovalMet},
          std::tuple{51, "Director Approval", &T::DirectorApproval, &T::DirectorApprovalMet}}) {
        ScreenItem& it = Item(k);
        it.Caption1 = caption;
        it.Sprite1Type = kToggle;
        it.Caption2 = YesNo((n.*flag)[kOfferColumn]);
        const bool equal = (n.*flag)[kOfferColumn].isSet() == (n.*flag)[kAgentColumn].isSet();
        Agent(k, false, (n.*met)[kAgentColumn].isSet() && equal, YesNo((n.*flag)[kAgentColumn]));
    }

    const std::string producing =
        DictMark441 + FormatMoney(CurTalent.SalaryAsProducer) + DictMark442;
    const std::string directing =
        DictMark441 + FormatMoney(CurTalent.SalaryAsDirector) + DictMark442;
    ScreenItem& produce = Item(52);
    produce.Caption1 = "Will Produce";
    produce.Sprite1Type = kToggle;
    produce.Caption2 = YesNo(n.WillProduce[kOfferColumn]) + " " + producing;
    Agent(52, n.WillProduceMet[kAgentColumn].isSet(),
          n.WillProduce[kOfferColumn].isSet() == n.WillProduce[kAgentColumn].isSet(),
          YesNo(n.WillProduce[kAgentColumn]) +
              (n.WillProduce[kOfferColumn].isSet() ? " " + producing : std::string()));
    Help(produce, 398);
    ScreenItem& direct = Item(53);
    direct.Caption1 = "Will Direct";
    direct.Sprite1Type = kToggle;
    direct.Caption2 = YesNo(n.WillDirect[kOfferColumn]) + " " + directing;
    Agent(53, n.WillDirectMet[kAgentColumn].isSet(),
          n.WillDirect[kOfferColumn].isSet() == n.WillDirect[kAgentColumn].isSet(),
          YesNo(n.WillDirect[kAgentColumn]) +
              (n.WillDirect[kAgentColumn].isSet() ? " " + directing : std::string()));
    Help(direct, 397);

    Item(54).IsShown = 0;

    ScreenItem& total = Item(55);
    total.Caption1 = "Total Contract Cost";
    total.Caption2 =
        FormatMoney(n.TotalContractCost[kOfferColumn] - n.TotalContractCost[kAgentColumn]);
    total.Caption3 = FormatMoney(n.TotalContractCost[kOfferColumn]);
    total.Caption3Colour = AlertCol();
    total.Caption4 = FormatMoney(n.TotalContractCost[kAgentColumn]);
    total.Caption4Colour = AlertCol();
    Help(total, 399);

    // The role's character fate (1 survives, 2 dies) and whether the role is needed for a
    // sequel (1 no, 2 yes), as the development sheet sets them.
    const int fateCode = p.RoleDesc12[role];
    const int neededCode = p.RoleDesc13[role];
    ScreenItem& sequel = Item(56);
    sequel.Caption1 = "Sequel(s) Contract";
    sequel.Sprite1Type = kToggle;
    sequel.Caption2 =
        YesNo(n.SequelContract[kOfferColumn]) + " " + (fateCode == 2 ? "(Character Dies)" : "");
    sequel.Caption2Colour = HeadCol();
    sequel.Caption4 = "";
    Help(sequel, 325);

    ScreenItem& minimum = Item(57);
    minimum.Caption1 = "Sequel Minimum";
    minimum.Sprite1Type = kChooser;
    minimum.Caption2 = FormatMoney(n.SequelMinimum[kOfferColumn]);
    minimum.Caption2Colour = HeadCol();
    Agent(57, n.SequelMinimumMet[kAgentColumn].isSet(),
          n.SequelMinimum[kOfferColumn] == n.SequelMinimum[kAgentColumn],
          FormatMoney(n.SequelMinimum[kAgentColumn]), TextCol());
    Help(minimum, 326);
    ScreenItem& sSalary = Item(58);
    sSalary.Caption1 = "Sequel Salary Terms";
    sSalary.Sprite1Type = kChooser;
    sSalary.Caption2 = FormatMoney(n.SequelSalary[kOfferColumn]);
    sSalary.Caption2Colour = HeadCol();
    Agent(58, n.SequelSalaryMet[kAgentColumn].isSet(),
          n.SequelSalary[kOfferColumn] == n.SequelSalary[kAgentColumn],
          FormatMoney(n.SequelSalary[kAgentColumn]), TextCol());
    Help(sSalary, 327);
    ScreenItem& sPoints = Item(59);
    sPoints.Caption1 = "Sequel Points Terms";
    sPoints.Sprite1Type = kChooser;
    sPoints.Caption2 = Trimmed(n.SequelPoints[kOfferColumn]) + " Points";
    sPoints.Caption2Colour = HeadCol();
    Agent(59, n.SequelPointsMet[kAgentColumn].isSet(),
          n.SequelPoints[kOfferColumn] == n.SequelPoints[kAgentColumn],
          Trimmed(n.SequelPoints[kAgentColumn]) + " Points", TextCol());

    ScreenItem& offer = Item(60);
    offer.Caption1 = "Offer This Contract";
    offer.Caption1Colour = AltCol();
    offer.Sprite1Type = kPushButton;

    ScreenItem& needed = Item(61);
    if (CastRole()) {
        std::string text;
        if (neededCode == 1 || neededCode == 2) {
            YesNoCodeText(neededCode, text);
        } else {
            std::string fate;
            CodeText265(fateCode, fate);
            text = "This Character " + fate;
        }
        needed.Caption2 = "Needed For Sequel" + DictMark315 + " " + text;
        needed.Caption2Colour = HeadCol();
        // The row has no cost: the line runs on over the cost column, as the offer column
        // alone cut it ("Needed For Sequel: This Ch").
        needed.Caption2Extra =
            static_cast<std::int16_t>(ScreenLayout.Cap3Right[5] - ScreenLayout.Cap2Right[5]);
        Help(needed, 354);
    }

    Item(kLeaveItem).Caption1 = "End This Negotiation";
    Item(kLeaveItem).Sprite1Type = kPushButton;
    ScreenItem& accept = Item(63);
    accept.Caption1 = "Accept Agent Offer";
    accept.Caption1Align = 0;
    accept.Caption1Colour = TextCol();
    accept.Sprite1Type = kPushButton;
}

void Build::Buttons() {
    for (int k = 64; k <= kLastButton; ++k) {
        ScreenItem& it = Item(k);
        it.Caption1 = "";
        if (k == 78 || k == 86 || k == 87) {
            it.IsShown = 0;
            continue;
        }
        it.ValueText = "";
        it.Sprite1Type = unmet[k] ? kTakeDemand : -1;
    }
}

void Build::Availability() {
    const ProjectRec& p = CurProject;
    const ContractRec& n = NegotiationRec;
    const int role = CurRole;
    const auto named = [](int k, const std::string& name) {
        ClearScreenItem(k);
        ScreenItems[k].Caption2 = name;
    };
    const bool directorHired = p.RoleTalentId[11] > 0;
    const bool producerHired = p.RoleTalentId[12] > 0;

    if (CastRole()) {
        if (p.RoleDesc9[role] == 0) ClearScreenItem(37);
        if (p.RoleStunts[role] == 0) ClearScreenItem(38);
        if (n.DirectorApproval[kOfferColumn].isSet()) ClearScreenItem(53);
        if (n.WillDirect[kOfferColumn].isSet()) ClearScreenItem(51);
    }
    if (role == 11) {
        for (int k : {37, 38, 41, 42, 43, 48, 51, 53}) ClearScreenItem(k);
        if (producerHired) named(52, Name(p.RoleTalentName[12]));
    }
    if (role == 12) {
        for (int k : {37, 38, 41, 42, 43, 48}) ClearScreenItem(k);
        if (directorHired) {
            named(51, Name(p.RoleTalentName[11]));
            named(53, Name(p.RoleTalentName[11]));
        }
        if (n.DirectorApproval[kOfferColumn].isSet()) ClearScreenItem(53);
        ClearScreenItem(52);
    }
    if (CastRole()) {
        const auto dimmed = [&](int k, const std::string& name) {
            ScreenItem& it = Item(k);
            it.Sprite1Type = -1;
            it.Caption1Colour = DimCol();
            it.Caption2Colour = DimCol();
            if (!name.empty() || k == 53 || k == 52) it.Caption2 = name;
        };
        if (directorHired) {
            ScreenItem& it = Item(51);
            it.Sprite1Type = -1;
            it.Caption1Colour = it.Caption2Colour = DimCol();
            dimmed(53, Name(p.RoleTalentName[11]));
        }
        if (producerHired) dimmed(52, Name(p.RoleTalentName[12]));
    }
    for (int j = 1; j <= kRoles; ++j)
        if (p.RoleCastingApproval[j].isSet()) named(50, Name(p.RoleTalentName[j]));
    for (int j = 1; j <= kRoles; ++j)
        if (p.RoleDirectorApproval[j].isSet()) named(51, Name(p.RoleTalentName[j]));
    if (const int holder = FinalCutHolderRole(); holder > 0)
        named(49, Name(p.RoleTalentName[holder]));
    if (!n.SequelContract[kOfferColumn].isSet())
        for (int k : {57, 58, 59}) ClearScreenItem(k);
    const bool walked = n.AgentWalked.isSet();
    const bool accepted = n.OfferAccepted.isSet();
    if (walked || accepted) {
        for (int k : {60, 63}) {
            ScreenItem& it = Item(k);
            it.Caption1 = it.Caption2 = it.Caption3 = it.ValueText = "";
            it.Sprite1Type = -1;
        }
        Item(kLeaveItem).Caption1 = "Back To The Office";
    }
    if (accepted) {
        for (int k = kFirstRow; k <= 60; ++k) Item(k).Sprite1Type = -1;
        Item(63).Sprite1Type = -1;
    }
    Item(85).Sprite1Type = -1;
    if (p.StoryType > 1) {
        for (int k = 36; k <= 46; ++k) ClearScreenItem(k);
        for (int k = 49; k <= 54; ++k) ClearScreenItem(k);
        Item(85).Sprite1Type = -1;
    }
}

void Build::Lines() {
    ScreenLayoutRec& L = ScreenLayout;
    const int e = L.Cap3Right[5];
    const PictureBox* main = Panel(0);
    const int h = main ? main->Height() : ScrHeight;
    const auto line = [&L](int slot, int x1, int y1, int x2, int y2, Colour colour) {
        L.LineX1[slot] = static_cast<std::int16_t>(x1);
        L.LineY1[slot] = static_cast<std::int16_t>(y1);
        L.LineX2[slot] = static_cast<std::int16_t>(x2);
        L.LineY2[slot] = static_cast<std::int16_t>(y2);
        L.LineColour[slot] = static_cast<std::int32_t>(colour);
    };
    line(1, e + 5, 10, e + 5, h - 10, 0);
    const int x2 = At(0, Of1024(687));
    line(2, x2, 10, x2, h - 10, 0);
    const int x3 = At(0, Of1024(400));
    line(3, x3, 4 * LineHeight - 2, e - 5, 4 * LineHeight - 2, 0);
    line(4, x3, 15 * LineHeight, e - 5, 15 * LineHeight, RGB(0, 255, 0));
}

}  // namespace

void BuildAgentNegotiationText() {
    try {
        ErrorGuard guard("Agent Negotiation Text");
        ErrPlayer = CurPlayer;
        ErrddIDX = CurRole;
        ContractRec& n = NegotiationRec;
        const ProjectRec& p = CurProject;
        Build b;

        ErrCallLine = 2;
        for (int k = 65; k <= kLastButton; ++k) b.unmet[k] = true;
        AgentCalculatePerkCost();
        ErrProcName = "Agent Negotiation Text";
        b.months = p.PhaseMonths[2];
        b.monthWord = b.months == 1 ? "Month" : "Months";

        ErrCallLine = 4;
        const Colour text = TextCol();
        for (int k = 1; k <= kScreenItemCount; ++k) {
            ScreenItem& it = ScreenItems[k];
            it.Caption1Colour = it.Caption2Colour = it.Caption3Colour = text;
            it.ValueColour = text;
            it.Caption4Colour = DimCol();
            it.Caption2Align = 1;
            it.Caption3Align = 0;
            it.Caption4Align = 2;
            it.HitLeft = it.HitRight = 0;
        }

        ErrCallLine = 6;
        if (n.SequelContract[kOfferColumn].isSet()) {
            if (n.SequelMinimum[kOfferColumn] == Money())
                n.SequelMinimum[kOfferColumn] = Money(500000000);
            if (n.SequelSalary[kOfferColumn] == Money())
                n.SequelSalary[kOfferColumn] = Money(5000000);
        } else {
            n.SequelMinimum[kOfferColumn] = Money();
            n.SequelSalary[kOfferColumn] = Money();
            n.SequelPoints[kOfferColumn] = 0;
        }

        ErrCallLine = 7;
        std::int16_t item = 0;
        DrawTalentSheet(item);
        ErrProcName = "Agent Negotiation Text";

        ErrCallLine = 8;
        b.Rows();
        ErrCallLine = 9;
        b.Buttons();

        ErrCallLine = 10;
        ScreenItem& first = ScreenItems[1];
        first.Caption2Align = 0;
        first.Caption2Colour = HeadCol();
        first.Caption4Align = 2;
        first.Caption4Colour = HeadCol();
        ScreenItems[30].IsShown = 0;

        ErrCallLine = 11;
        b.Availability();

        // The hit boxes: the rows end at the cost column's right edge and the take-demand
        // buttons reach back over the agent column, at any screen width.
        ErrCallLine = 12;
        const std::int16_t rowsEnd = At(0, Of1024(487));
        const std::int16_t buttonsStart = At(0, Of1024(495));
        for (int k = kFirstRow; k <= kLeaveItem; ++k) ScreenItems[k].HitRight = rowsEnd;
        for (int k = 64; k <= kLastButton; ++k) ScreenItems[k].HitLeft = buttonsStart;

        ErrCallLine = 13;
        b.Lines();
        InNegotiation[1] = -1;

        ErrCallLine = 15;
        if (ScratchInt != kAutoCastMark) {
            DrawScreenItems();
            LoadTalentPicture();
            if (WaitActive != 0) {
                WaitActive = 0;
                TalList.Visible = false;
            }
            if (PictureBox* box = Panel(ActivePanel)) box->Refresh();
        }
    } catch (...) {
        GuardedProcedureFailed();
    }
}

void LayoutAgentNegotiation() {
    ScreenLayoutRec& L = ScreenLayout;
    const PictureBox* panel = Panel(1);
    const int bottom = (panel ? panel->Height() : ScrHeight) - 2;
    const auto w = [](double n) { return At(0, Of1024(n)); };

    L.ColRows[5] = 31;
    L.ColLeft[5] = 0;
    L.ColTop[5] = 0;
    L.ColRight[5] = w(665);
    L.ColBottom[5] = static_cast<std::int16_t>(bottom);
    L.HelpLeft[5] = L.ColLeft[5];
    L.HelpRight[5] = static_cast<std::int16_t>(L.HelpLeft[5] + ColumnMargin);
    L.Cap1Left[5] = L.ColLeft[5];
    L.Cap1Right[5] = At(L.Cap1Left[5], 0.172);
    L.Sprite1X[5] = L.Cap1Right[5];
    L.Sprite1End[5] = L.Cap1Right[5];
    L.Cap2Left[5] = static_cast<std::int16_t>(L.Sprite1End[5] + 25);
    L.Cap2Right[5] = At(L.Cap2Left[5], 0.172);
    L.Cap3Left[5] = L.Cap2Right[5];
    L.Cap3Right[5] = At(L.Cap3Left[5], 0.107);
    L.Cap4Left[5] = static_cast<std::int16_t>(L.Cap3Right[5] + 10);
    L.Cap4Right[5] = At(L.Cap4Left[5], 0.172);

    L.ColRows[6] = 1;
    L.ColLeft[6] = w(490);
    L.ColTop[6] = static_cast<std::int16_t>(29 * LineHeight);
    L.ColRight[6] = w(680);
    L.ColBottom[6] = static_cast<std::int16_t>(L.ColTop[6] + LineHeight);
    L.HelpLeft[6] = L.ColLeft[6];
    L.HelpRight[6] = static_cast<std::int16_t>(L.HelpLeft[6] + ColumnMargin);
    L.Cap1Left[6] = L.ColLeft[6];
    L.Cap1Right[6] = At(L.Cap1Left[6], Of1024(140));
    L.Sprite1X[6] = L.Cap1Right[6];
    L.Sprite1End[6] = L.Cap1Right[6];
    L.Cap2Left[6] = L.Cap2Right[6] = L.Cap3Left[6] = L.Cap3Right[6] = 0;
    L.Cap4Left[6] = L.Cap4Right[6] = 0;

    L.ColRows[7] = 27;
    L.ColLeft[7] = w(667);
    L.ColTop[7] = LineHeight;
    L.ColRight[7] = w(692);
    L.ColBottom[7] = static_cast<std::int16_t>(bottom);
    L.HelpLeft[7] = L.HelpRight[7] = 0;
    L.Cap1Left[7] = w(667);
    L.Cap1Right[7] = w(692);
    L.Sprite1X[7] = w(667);
    L.Sprite1End[7] = w(692);
    L.Cap2Left[7] = L.Cap2Right[7] = L.Cap3Left[7] = L.Cap3Right[7] = 0;
    L.Cap4Left[7] = L.Cap4Right[7] = 0;

    L.ColumnCount = 7;
}

void OpenAgentNegotiation() {
    SaveScreenItems();
    ResetScreenItems();

    TalList.Visible = false;
    ActivePanel = 1;
    ApplyPlayerStyleToPanel();
    AmtLabel(1).Visible = false;

    if (PictureBox* main = Panel(1)) {
        main->Move(0, 0, ScrWidth, ScrHeight);
        main->SetAutoRedraw(true);
    }
    char office[8];
    std::snprintf(office, sizeof office, "%02d", static_cast<int>(CurPlayer));
    StretchPictureToPanel(DataPath + "\\PicDim\\OffcD" + office + ".bmp", 1);

    PictureBox* strip = Panel(4);
    if (strip) {
        FontSpec font;
        font.name = TrimBlanks(MainFontName);
        font.size = 10;
        font.bold = true;
        strip->SetFont(font);
        strip->SetForeColor(MainTextColor());
    }

    ResetContractRec();
    InNegotiation[1] = -1;

    if (strip) {
        const PictureBox* list = Hooks.ProjList;
        const PictureBox* bar = Hooks.MenuBar;
        if (list && bar)
            strip->Move(list->Left(), bar->Top(), list->Width(),
                        list->Height() + bar->Height() + 3);
        const GameRec& game = CurGame;
        StretchPictureToPanel(DataPath + "\\PicBG\\" + ItemText(game.SkinBGFile), 4);
        SpriteW = SpriteH = static_cast<std::int16_t>(strip->Height());
        SpriteX = SpriteY = 0;
        strip->SetAutoRedraw(true);
    }
    LoadAgentPicture();
    if (strip) {
        strip->ZOrder();
        strip->SetVisible(true);
    }

    LayoutAgentNegotiation();

    NegotiationRec.OfferAccepted = false;
    NegotiationRec.AgentWalked = false;
    WaitActive = 0;

    InitAgentDemands();
    // The opening round may already have ended the negotiation (an accepted offer hires and
    // brings the casting screen back): building the screen again could hire twice.
    if (SavedScreenCount != kScreenItemCount) return;
    AgentCalculatePerkCost();

    BuildAgentNegotiationText();
    if (PictureBox* main = Panel(1)) {
        main->ZOrder();
        main->SetVisible(true);
    }
}

namespace {

// Item 62: the round count stays beside the talent's audition entry (a walk-out's 128 stays),
// then the casting screen comes back, through the hire's end when he was hired here.
void LeaveNegotiation() {
    if (CastRole()) {
        const int entry = FindNegotiationEntry(CurTalentId);
        if (entry > 0) {
            Byte& mark =
                AuditionResults[CurPlayer].Marks[AuditionResultsRec::Cell(entry, CurRole, CurSlot)];
            // A mark of 1 hides the talent as hired; one round held resumes from 0 either way.
            const int rounds = NegotiationRec.RoundCount;
            if (mark != kMarkWalkedOut) mark = rounds == 1 ? 0 : rounds;
        }
    }
    if (WaitActive != 0) {
        ExitAgent(kOfferColumn);
        return;
    }
    InNegotiation[1] = 0;
    HidePanel4();
    HidePopUpPanel1();
    ActivePanel = 0;
    RestoreScreenItems();
    DrawCastingScreen();
    TalList.Enabled = true;
    if (Hooks.SubMenu) Hooks.SubMenu->SetVisible(true);
}

void Toggle(Flag& f) {
    f = !f.isSet();
}

void PopUp(int kind) {
    PopUpKind = static_cast<std::int16_t>(kind);
    Run(Hooks.BuildPopUpPanel);
}

// Column 1 of a term takes column 2's value.
template <typename F>
void Take(F& field) {
    field[kOfferColumn] = field[kAgentColumn];
}

// Whether another film holds a month the hire on the offer's terms would book: the role's
// months, with the whole film when the offer has him direct or produce as well. The person is
// told which film holds him in which month, as the hire itself would refuse, so the agent never
// accepts an offer the studio cannot keep.
bool OfferBookingHeldElsewhere() {
    const ContractRec& n = NegotiationRec;
    EnsureWorkBankLoaded();
    SetTalentBankIndex();
    const BookingClash clash =
        FindBookingClash(CurProject, CurRole, n.WillDirect[kOfferColumn] == Flag::True,
                         n.WillProduce[kOfferColumn] == Flag::True);
    if (clash.month == 0) return false;
    MsgBox(BookingClashText(clash), MbExclamation);
    return true;
}

}  // namespace

void RestoreOpeningOffer() {
    ContractRec& n = NegotiationRec;
    const ContractRec& s = SavedNegotiationRec;
    const auto copy = [&](auto ContractTerms::*field) {
        (n.*field)[kOfferColumn] = (s.*field)[kOfferColumn];
    };
    using T = ContractTerms;
    copy(&T::ColumnActive);
    copy(&T::SpareByte);
    copy(&T::PayOrPlay);
    copy(&T::PayOrPlayMet);
    copy(&T::Salary);
    copy(&T::SalaryMet);
    copy(&T::PerDiem);
    copy(&T::PerDiemMet);
    copy(&T::Points);
    copy(&T::PointsMet);
    copy(&T::NudeScenes);
    copy(&T::NudeScenesMet);
    copy(&T::Stunts);
    copy(&T::StuntsMet);
    copy(&T::Trailer);
    copy(&T::TrailerMet);
    copy(&T::DecoratingBudget);
    copy(&T::DecoratingBudgetMet);
    copy(&T::HairStylist);
    copy(&T::HairStylistMet);
    copy(&T::MakeUp);
    copy(&T::MakeUpMet);
    copy(&T::WardrobeBudget);
    copy(&T::WardrobeBudgetMet);
    copy(&T::Food);
    copy(&T::FoodMet);
    copy(&T::Fitness);
    copy(&T::FitnessMet);
    copy(&T::Transportation);
    copy(&T::TransportationMet);
    copy(&T::SparePerk1);
    copy(&T::SparePerk1Met);
    copy(&T::SparePerk2);
    copy(&T::SparePerk2Met);
    copy(&T::SparePerk3);
    copy(&T::SparePerk3Met);
    copy(&T::NameAboveTitle);
    copy(&T::NameAboveTitleMet);
    copy(&T::FinalCut);
    copy(&T::FinalCutMet);
    copy(&T::CastingApproval);
    copy(&T::CastingApprovalMet);
    copy(&T::DirectorApproval);
    copy(&T::DirectorApprovalMet);
    copy(&T::SpareFlag1);
    copy(&T::WillDirectMet);
    copy(&T::SpareFlag2);
    copy(&T::WillProduceMet);
    copy(&T::SequelContract);
    copy(&T::SequelMinimum);
    copy(&T::SequelMinimumMet);
    copy(&T::SequelSalary);
    copy(&T::SequelSalaryMet);
    copy(&T::SequelPoints);
    copy(&T::SequelPointsMet);
    for (int i = 1; i <= 12; ++i) n.SpareFlags[i][kOfferColumn] = s.SpareFlags[i][kOfferColumn];
    copy(&T::SpareAmount);
    copy(&T::SpareLevel);
    copy(&T::SpareFlag4);
    copy(&T::WillAct);
    copy(&T::WillDirect);
    copy(&T::WillWrite);
    copy(&T::WillProduce);
}

void AgentNegotiationClick() {
    ContractRec& n = NegotiationRec;
    const int item = CurItem;
    switch (item) {
        case 2:
            ShowTalentBiography();
            break;
        case 7:
            OpenFilmography();
            break;
        case 10:
            PopUp(88);
            break;
        case 21:
            PopUp(34);
            return;
        case 29:
            PopUp(77);
            return;
        case 32:
            RestoreOpeningOffer();
            break;
        case 33:
            Toggle(n.PayOrPlay[kOfferColumn]);
            break;
        case 34:
            n.Salary[kOfferColumn] = EditAmount;
            break;
        case 35:
            if (EditAmount > Money(-1) && EditAmount < Money(101))
                n.Points[kOfferColumn] = static_cast<int>(RoundHalfEven(EditAmount.toDouble()));
            break;
        case 36:
            n.PerDiem[kOfferColumn] = EditAmount;
            break;
        case 37:
        case 38:
        case 39:
        case 41:
        case 42:
        case 43:
        case 44:
        case 45:
        case 46:
            PopUp(31);
            return;
        case 40:
            n.DecoratingBudget[kOfferColumn] = EditAmount;
            break;
        case 48:
            Toggle(n.NameAboveTitle[kOfferColumn]);
            break;
        case 49:
            Toggle(n.FinalCut[kOfferColumn]);
            break;
        case 50:
            Toggle(n.CastingApproval[kOfferColumn]);
            break;
        case 51:
            Toggle(n.DirectorApproval[kOfferColumn]);
            break;
        case 52:
            Toggle(n.WillProduce[kOfferColumn]);
            break;
        case 53:
            Toggle(n.WillDirect[kOfferColumn]);
            break;
        case 56:
            Toggle(n.SequelContract[kOfferColumn]);
            break;
        case 57:
            PopUp(57);
            return;
        case 58:
            PopUp(59);
            return;
        case 59:
            PopUp(80);
            return;
        case 60:
            if (OfferBookingHeldElsewhere()) return;
            AgentNextNegotiation();
            return;
        case kLeaveItem:
            LeaveNegotiation();
            return;
        case 63:
            WaitActive = 0;
            ExitAgent(kAgentColumn);
            return;
        case 64: Take(n.PayOrPlay); break;
        case 65: Take(n.Salary); break;
        case 66: Take(n.Points); break;
        case 67: Take(n.PerDiem); break;
        case 68: Take(n.NudeScenes); break;
        case 69: Take(n.Stunts); break;
        case 70: Take(n.Trailer); break;
        case 71: Take(n.DecoratingBudget); break;
        case 72: Take(n.HairStylist); break;
        case 73: Take(n.MakeUp); break;
        case 74: Take(n.WardrobeBudget); break;
        case 75: Take(n.Food); break;
        case 76: Take(n.Fitness); break;
        case 77: Take(n.Transportation); break;
        case 79: Take(n.NameAboveTitle); break;
        case 80: Take(n.FinalCut); break;
        case 81: Take(n.CastingApproval); break;
        case 82: Take(n.DirectorApproval); break;
        case 83: Take(n.WillProduce); break;
        case 84: Take(n.WillDirect); break;
        case 88: Take(n.SequelMinimum); break;
        case 89: Take(n.SequelSalary); break;
        case 90: Take(n.SequelPoints); break;
        default:
            break;
    }
    BuildAgentNegotiationText();
}

namespace {

// The studio's level of perk kind `perk` in column 1.
Byte* StudioPerk(int perk) {
    ContractRec& n = NegotiationRec;
    switch (perk) {
        case 1: return &n.NudeScenes[kOfferColumn];
        case 2: return &n.Stunts[kOfferColumn];
        case 3: return &n.Trailer[kOfferColumn];
        case 5: return &n.HairStylist[kOfferColumn];
        case 6: return &n.MakeUp[kOfferColumn];
        case 7: return &n.WardrobeBudget[kOfferColumn];
        case 8: return &n.Food[kOfferColumn];
        case 10: return &n.Fitness[kOfferColumn];
        case 13: return &n.Transportation[kOfferColumn];
        default: return nullptr;
    }
}

}  // namespace

void InstallNegotiationScreenHooks() {
    Hooks.AgentNegotiationClick = AgentNegotiationClick;
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        ContractRec& n = NegotiationRec;
        switch (step) {
            case OwnerStep::BuildAgentNegotiationText:
                BuildAgentNegotiationText();
                return;
            case OwnerStep::SetStudioPerkLevel:
                if (Byte* level = StudioPerk(a)) *level = b;
                return;
            case OwnerStep::SetStudioSequelMinimum:
                n.SequelMinimum[kOfferColumn] = amount;
                return;
            case OwnerStep::SetStudioSequelSalary:
                n.SequelSalary[kOfferColumn] = amount;
                return;
            case OwnerStep::MatchAgentSequelSalary:
                n.SequelSalary[kOfferColumn] = n.SequelSalary[kAgentColumn];
                return;
            case OwnerStep::SetStudioSequelPoints:
                n.SequelPoints[kOfferColumn] = b;
                return;
            default:
                if (previous) previous(step, a, b, amount);
        }
    };
    SetAmountSource(12, [] { return NegotiationRec.Salary[kOfferColumn]; });
    SetAmountSource(13, [] { return Money(int(NegotiationRec.Points[kOfferColumn])); });
    SetAmountSource(14, [] { return NegotiationRec.PerDiem[kOfferColumn]; });
    SetAmountSource(15, [] { return NegotiationRec.DecoratingBudget[kOfferColumn]; });
}

}  // namespace velmora
