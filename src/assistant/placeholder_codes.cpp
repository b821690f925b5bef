// The placeholder codes of help and agenda texts and the scan that fills them in.
#include "assistant/placeholder_codes.h"

#include <cstdlib>
#include <optional>

#include "assistant/help_text.h"
#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "gfx/sound.h"
#include "platform/paths.h"
#include "projects/project_costs.h"
#include "projects/project_schedule.h"
#include "ui/screen_modes.h"

namespace velmora {

namespace {

constexpr const char* kCrLf = "\r\n";

// A code's value; no value means the code stays in the text as its four characters.
using Value = std::optional<std::string>;
const Value kCodeRemains = std::nullopt;

// Money A and B: "$###,###,###,##0". Money C and D: "$###,###,###,###" (zero gives "$").
std::string MoneyA(Money amount) {
    return FormatMoney(amount);
}
std::string MoneyC(Money amount) {
    return FormatMoneyNoZero(amount);
}
std::string Number(long long n) {
    return std::to_string(n);
}
// A spaced number: a blank before a value that is not negative.
std::string Spaced(long long n) {
    return BlankLedNumber(n);
}

bool InRange(long long v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// The owner record of studio n, or none for a number outside 1-10: a register that a caller
// left unset gives an empty value rather than a run-time error that would end the game.
const PlayerRec* PlayerOf(long long n) {
    return InRange(n, 1, 10) ? &Players[n] : nullptr;
}
const PlayerRec* CurrentPlayer() {
    return PlayerOf(CurPlayer);
}
std::string StudioNameOf(long long n) {
    const PlayerRec* p = PlayerOf(n);
    return p != nullptr ? p->StudioName.trimmed() : std::string();
}

std::string Month(int code) {
    std::string text;
    MonthText(code, text);
    return text;
}

// One labelled line without its line break: the label text, the mark, a blank and the value.
std::string Labelled(int textNo, const std::string& value) {
    return GetDictText(textNo) + DictMark315 + " " + value;
}

// Month name and spaced year of the month phase 2 (production) or 3 (post-production) ends in:
// the month after its last, when the month's check moves the film on.
std::string PhaseEnd(int phase) {
    const CalendarMonth ends = PhaseCalendarOf(CurProject).EndsIn(phase);
    return Month(ends.month) + Spaced(ends.year);
}

// The production deal in slot UserChoice of the current studio: its name, terms, start and
// the five yes/no terms, each on its own line.
Value DealSlotDescription() {
    const PlayerRec* p = CurrentPlayer();
    if (p == nullptr || !InRange(UserChoice, 1, 18)) return "";
    const DealSlots& d = p->Deals;
    const int s = UserChoice;
    std::string t = std::string(kCrLf) + kCrLf;
    t += d.DealNames[s].trimmed() + kCrLf;
    t += Labelled(1254, DealTermsText(d.DealTerms[s])) + kCrLf;  // the deal's terms code
    // The deal's start month and year.
    t += Labelled(1255, Month(d.DealStartMonth[s]) + Spaced(d.DealStartYear[s])) + kCrLf;
    // Act, write, direct, produce, final cut.
    const Flag* terms[] = {&d.DealAct[s], &d.DealWrite[s], &d.DealDirect[s], &d.DealProduce[s],
                           &d.DealFinalCut[s]};
    for (int i = 0; i < 5; ++i) t += Labelled(1256 + i, YesNoText(*terms[i])) + kCrLf;
    return t;
}

// This year's upkeep of each aircraft or ship kind owned, then the total the caller put in
// ScratchCyA.
Value UpkeepList(const Array1<Int16, 5>& owned, const Array1<Money, 5>& upkeep,
                 void (*kindText)(int, std::string&)) {
    std::string t;
    for (int k = 1; k <= 5; ++k) {
        if (owned[k] < 1) continue;
        std::string kind;
        kindText(k, kind);
        t += kind + DictMark315 + " " + MoneyA(upkeep[k]) + kCrLf;
    }
    return t + kCrLf + Labelled(600, MoneyA(ScratchCyA));
}

Value AircraftUpkeep() {
    const PlayerRec* p = CurrentPlayer();
    if (p == nullptr) return "";
    return UpkeepList(p->AircraftOwned, p->AircraftUpkeepPaid, AircraftKindText);
}

Value ShipUpkeep() {
    const PlayerRec* p = CurrentPlayer();
    if (p == nullptr) return "";
    return UpkeepList(p->YachtsOwned, p->YachtUpkeepPaid, ShipKindText);
}

// The home's property tax and staff cost, then the total the caller put in ScratchCyA.
Value HouseUpkeep() {
    const PlayerRec* p = CurrentPlayer();
    if (p == nullptr) return "";
    return Labelled(1261, MoneyA(p->Home.HomePropertyTax)) + kCrLf +  // annual property tax
           Labelled(1262, MoneyA(p->HomePrice)) + kCrLf +            // the home's staff cost
           kCrLf + Labelled(600, MoneyA(ScratchCyA));
}

// A sale of possessions: what was sold and how many (when UserChoice is above zero), their
// value, what they fetched and the difference.
Value SaleSummary() {
    std::string t;
    if (UserChoice > 0) t += WorkText + DictMark315 + Spaced(UserChoice) + kCrLf;
    return t + Labelled(1264, MoneyA(ScratchCyA)) + kCrLf + Labelled(1265, MoneyA(ScratchCyB)) +
           kCrLf + kCrLf + Labelled(1266, MoneyA(ScratchCyE));
}

Value ArtMarketChange() {
    if (!InRange(CurGame.YearsPlayed, 1, 101)) return "";
    const int v = CurGame.ArtChangeByYear[CurGame.YearsPlayed];
    return std::string(v > 0 ? "INCREASED by" : "DECREASED by") + " " + Number(std::abs(v)) + "%";
}

Value PayOrPlayCost() {
    if (EventFlag != -1 || !InRange(UserChoice, 1, 12)) return "";
    return "This contract had Pay Or Play terms and has cost the studio " +
           MoneyA(CurProject.RoleSalary[UserChoice]) + DotMark;
}

// The bungalow that a production-deal project came from.
Value DealBungalow() {
    if (!InRange(CurPlayer, 1, 10)) return "";
    const bool human = CurGame.HumanFlags[CurPlayer] == -1;
    const int pitch = CurProject.PitchDeal;
    const int package = CurProject.PackageDeal;
    if (human && pitch == 0 && package == 0)
        return InRange(UserChoice, 1, 18) ? CurGame.DealSlotNames[UserChoice].trimmed() : "";
    if (!human && pitch == 0) return "Studio Bunagalow #" + Number(UserChoice);
    if (human && pitch == -1) return "";
    return kCodeRemains;
}

// The scores of the current cut's test screening, then help record 406 (no release plans
// yet) or 407; CurHelp holds that record afterwards.
Value TestScreeningResults() {
    const auto& scores = CurProject.EditTable1;  // (audience group, cut)
    std::string t;
    for (int group = 1; group <= 6; ++group)
        t += GetDictText(2118 + group) + Spaced(scores(group, 0)) + "%" + kCrLf;
    t += GetDictText(2128) + Spaced(scores(0, 0)) + "%" + kCrLf;
    t += kCrLf;
    return t + GetHelpText(CurProject.AssistCode == 0 ? 406 : 407);
}

Value CreditsList() {
    std::string t = "Starring" + DictMark315 + kCrLf;
    for (int r = 1; r <= 10; ++r)
        if (CurProject.RoleTalentId[r] > 0) t += CurProject.RoleTalentName[r].trimmed() + kCrLf;
    t += kCrLf;
    t += CurProject.RoleTalentName[11].trimmed() + " directed." + kCrLf;
    t += CurProject.RoleTalentName[12].trimmed() + " produced." + kCrLf + kCrLf;
    return t;
}

Value WorkTextWithFees() {
    std::string t = TrimBlanks(WorkText);
    if (ScratchCyB > Money(0)) {
        const std::string rule(36, '_');
        t +=
            kCrLf + rule + kCrLf + kCrLf + "Pay of Play fees: " + MoneyA(ScratchCyB) + kCrLf + rule;
    }
    return t;
}

Value BrokenWorkText() {
    std::string t = TrimBlanks(WorkText);
    if (t.size() > 10) BreakAtBackslashes(t);
    return t;
}

Value HelpItemReference(int n) {
    return GetDictText(CurGame.ItemTextNo) + " " + DictMark441 + Number(n) + DictMark442;
}

Value CompanionLinesPath() {
    std::string t = DataPath + "\\MstFiles\\qvr_love.txt";
    BreakAtBackslashes(t);
    return t;
}

Value PartnerName(Money amount, int studio) {
    if (amount > Money(0)) return StudioNameOf(studio);
    return kCodeRemains;
}

struct AsstCode {
    std::string_view code;
    Value (*value)(int n);
};

// The codes, in the order they are tested (0005 and 0011 do not exist).
const AsstCode kCodes[] = {
    {"0APS", [](int) -> Value { return TrimBlanks(PicFile); }},
    {"00GC", [](int) -> Value { return MoneyA(ScratchCyA); }},
    {"00GI", [](int) -> Value { return Number(UserChoice); }},
    {"00GL", [](int) -> Value { return MoneyA(ScratchCyB); }},
    {"TTGS", [](int) -> Value { return TrimBlanks(WorkText); }},
    {"00GS", [](int) { return BrokenWorkText(); }},
    {"XXGS", [](int) { return WorkTextWithFees(); }},
    {"0001", [](int) -> Value { return "82"; }},
    {"0002", [](int) -> Value { return MoneyA(CurGame.MarketingItemPrices[1]); }},
    {"0003", [](int) -> Value { return MoneyA(CurGame.MarketingItemPrices[2]); }},
    {"0004", [](int) -> Value { return MoneyA(CurGame.MarketingItemPrices[3]); }},
    {"0006", [](int) -> Value { return MoneyA(CurGame.PrintCostPerScreen); }},
    {"0007",
     [](int) -> Value {
         const PlayerRec* p = CurrentPlayer();
         return p != nullptr ? Number(p->DiscoveryAllowance) : "";
     }},
    {"0008", HelpItemReference},
    {"0009", [](int) -> Value { return Number(CurPlayer); }},
    {"0010", [](int) -> Value { return Number(StatusTalentId); }},
    {"0012", [](int) { return CompanionLinesPath(); }},
    // The fee of a thirteenth role, which no project has: an empty value.
    {"0013", [](int) -> Value { return ""; }},
    {"0014", [](int) -> Value { return MoneyC(CurProject.RoleSalary[11]); }},
    {"0015", [](int) -> Value { return MoneyC(CurGame.ProductionSheetTable[2]); }},
    {"0016", [](int) -> Value { return MoneyC(CurGame.ProductionSheetTable[3]); }},
    {"0017", [](int) -> Value { return MoneyC(CurGame.ProductionCostTable[2]); }},
    {"0018", [](int) -> Value { return MoneyC(CurGame.ProductionCostTable[3]); }},
    {"0019", [](int) -> Value { return MoneyC(CurGame.ProductionCostTable[4]); }},
    {"0020", [](int) -> Value { return MoneyC(CurGame.ProductionCostTable[5]); }},
    {"0021", [](int) -> Value { return GetPlayerDictText(11); }},
    {"0022", [](int) -> Value { return GetPlayerDictText(12); }},
    {"0023", [](int) -> Value { return GetPlayerDictText(15); }},
    {"0024", [](int) -> Value { return GetPlayerDictText(13); }},
    {"0025", [](int) -> Value { return CurProject.Title.trimmed(); }},
    {"0026", [](int) -> Value { return PhaseEnd(2); }},
    {"0027", [](int) -> Value { return PhaseEnd(3); }},
    {"0028", [](int) -> Value { return MoneyA(CurGame.ReleaseAddOnPrices[1]); }},
    {"0029", [](int) -> Value { return MoneyA(CurGame.ReleaseAddOnPrices[2]); }},
    {"0030", [](int) -> Value { return MoneyA(CurGame.ReleaseAddOnPrices[3]); }},
    {"0031", [](int) -> Value { return MoneyA(CurGame.ReleaseAddOnPrices[4]); }},
    // What shooting is charged: the production budget less the pre- and post-production
    // costs and the talent paid off.
    {"0032", [](int) -> Value { return MoneyA(ShootingCost(CurProject)); }},
    {"0033", [](int) -> Value { return MoneyA(CurProject.TalentCostTotal); }},
    {"0034", [](int) -> Value { return MoneyA(CurProject.BudgetItem7); }},
    {"0035", [](int) -> Value { return StudioNameOf(TargetPlayer); }},
    {"0036", [](int) -> Value { return Number(CurGame.OptValue60); }},
    {"0037", [](int) -> Value { return MoneyA(OtherProject.BudgetSubtotal); }},
    {"0038", [](int) -> Value { return MoneyA(OtherProject.TalentCostTotal); }},
    {"0039", [](int) -> Value { return MoneyA(OtherProject.NegativeCost); }},
    {"0040", [](int) -> Value { return StudioNameOf(CurPlayer); }},
    {"0041", [](int) -> Value { return MoneyA(CurProject.TurnaroundPrice); }},
    {"0042", [](int) -> Value { return CurProject.Title.trimmed(); }},
    // The bank loan, which the year's net result counts among the costs.
    {"0043",
     [](int) -> Value {
         const PlayerRec* p = CurrentPlayer();
         return p != nullptr ? MoneyA(p->OutstandingLoan) : "";
     }},
    {"0044", [](int) { return DealSlotDescription(); }},
    {"0045",
     [](int) -> Value {
         return InRange(UserChoice, 1, 18) ? CurGame.DealSlotNames[UserChoice].trimmed() : "";
     }},
    {"0046", [](int) { return AircraftUpkeep(); }},
    {"0047", [](int) { return ShipUpkeep(); }},
    {"0048", [](int) { return HouseUpkeep(); }},
    {"0049", [](int) -> Value { return Number(UserChoice) + PctMark; }},
    {"0050",
     [](int) -> Value {
         return MoneyA(ScratchCyD) + " " + LowerCaseText(GetDictText(562)) + " " +
                MoneyA(ScratchCyA) + DictMark386 + " " + GetDictText(1263) + " " +
                MoneyA(ScratchCyE);
     }},
    {"0051", [](int) { return SaleSummary(); }},
    {"0052", [](int) { return ArtMarketChange(); }},
    {"0053", [](int) -> Value { return MoneyA(ScratchCyA); }},
    {"0054", [](int) -> Value { return CurTalentId > 0 ? GetTalentFullName() : ""; }},
    {"0055", [](int) { return PayOrPlayCost(); }},
    {"0056", [](int) { return DealBungalow(); }},
    {"0057", [](int) { return TestScreeningResults(); }},
    {"0058",
     [](int) -> Value {
         if (ScratchCyB == Money(1)) return "Domestic";
         if (ScratchCyB == Money(2)) return "Foreign";
         return kCodeRemains;
     }},
    // Box-office totals: element 1 of the revenue tables.
    {"0059", [](int) -> Value { return MoneyA(CurProject.RevenueA[1]); }},
    {"0060", [](int) -> Value { return MoneyA(CurProject.RevenueB[1]); }},
    {"0061", [](int) -> Value { return MoneyA(CurProject.RevenueA[1] + CurProject.RevenueB[1]); }},
    {"0062",
     [](int) { return PartnerName(CurProject.DomesticPartnerAmount, CurProject.DomesticPartner); }},
    {"0063", [](int) -> Value { return MoneyA(CurProject.DomesticPartnerAmount); }},
    {"0064", [](int) -> Value { return MoneyA(TruncateMoney(CurProject.RevenueA[1] / 2.0)); }},
    {"0065",
     [](int) { return PartnerName(CurProject.ForeignPartnerAmount, CurProject.ForeignPartner); }},
    {"0066", [](int) -> Value { return MoneyA(CurProject.ForeignPartnerAmount); }},
    {"0067", [](int) -> Value { return MoneyA(TruncateMoney(CurProject.RevenueB[1] / 2.0)); }},
    {"0068", [](int) -> Value { return MoneyA(CurProject.DomesticPA); }},
    {"0069", [](int) -> Value { return MoneyA(CurProject.DomesticPA); }},
    {"0070", [](int) -> Value { return StudioNameOf(OtherStudio); }},
    {"0071", [](int) -> Value { return UpperCaseText(StudioNameOf(CurPlayer)); }},
    {"0072", [](int) -> Value { return StudioNameOf(CurPlayer); }},
    {"0073", [](int) { return CreditsList(); }},
};

const AsstCode* FindCode(std::string_view code) {
    for (const AsstCode& c : kCodes)
        if (c.code == code) return &c;
    return nullptr;
}

}  // namespace

bool IsAsstCode(std::string_view code) {
    return FindCode(code) != nullptr;
}

void ExpandAsstCodes(int n, std::string& text) {
    constexpr std::size_t kPlaceholderTail = 5;  // four code characters and the closing one
    std::string result;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at++];
        if (c != '<') {
            result += c;
            continue;
        }
        if (text.size() - at < kPlaceholderTail) {
            // Too short to be a placeholder: the rest stays as it is.
            result += c;
            result.append(text, at, std::string::npos);
            break;
        }
        const std::string code = text.substr(at, 4);
        at += kPlaceholderTail;
        const AsstCode* known = FindCode(code);
        const Value value = known != nullptr ? known->value(n) : kCodeRemains;
        result += value ? *value : code;
    }
    text = std::move(result);
}

void BreakAtBackslashes(std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += kCrLf;
        out += c;
    }
    text = std::move(out);
}

}  // namespace velmora
