// The rules of the box-office test bench.
#include "release/box_office_bench.h"

#include <algorithm>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/source_texts.h"
#include "release/box_office.h"
#include "release/release_rules.h"

namespace velmora {

namespace {

// How a list's items are made.
enum class Kind {
    // Marks a box number that has no list. Spec pairs it with the range 0 to -1, so the loops and
    // index checks below treat such a box as empty.
    None,
    Month,
    Screens,
    Difficulty,
    Genre,
    Stars,       // 1-5 stars
    Effects,     // "None", then 1-5 stars
    Level224,    // trailer and teaser levels
    Audience,
    Focus,
    RunningTime,
    SfxCost,     // 0 to $200,000,000 in steps of $10,000,000
    Number,      // a number with one leading blank
    AdBudget,    // $0 to $100,000,000 in steps of $1,000,000
};
// Describes one list as a label and an inclusive run of numbers. An item's position in the list is
// its number less `first`, a rule that BenchBoxItems, BenchCurrentItem and BenchChoose share.
struct BoxSpec {
    Kind kind;
    const char* label;
    int first, last;  // the values (the item numbers of the money lists)
};

// These steps turn an item number into dollars and back, so a change here moves the shown text,
// the stored value and the matched item together. As long long they also make the products long
// long: 20 * 10,000,000 is 200,000,000.
constexpr long long kSfxStep = 10000000;
constexpr long long kAdStep = 1000000;

// Maps a box number to its list. FieldValue and StoreValue pick the field by the same numbers, so
// a box that is added or moved must change in all three.
BoxSpec Spec(int box) {
    static constexpr const char* kScript[] = {"Set Construction | ", "Story Scope | ",
                                              "Intelligence | ",     "Plot | ",
                                              "Dialogue | ",         "Pace | ",
                                              "Genre Elements | "};
    static constexpr const char* kEffects[] = {"Pyro FX | ", "Robotic FX | ", "Special FX | "};
    static constexpr const char* kContent[] = {"Language= ", "Violence= ", "Love Scenes= "};
    static constexpr const char* kArcs[] = {"Tal 1 Arc=", "Tal 2 Arc=", "Tal 3 Arc=",
                                            "Tal 4 Arc=", "Tal 5 Arc="};
    static constexpr const char* kPerformances[] = {"Tal 1 Perfrm=", "Tal 2 Perfrm=",
                                                    "Tal 3 Perfrm=", "Tal 4 Perfrm=",
                                                    "Tal 5 Perfrm="};
    static constexpr const char* kAds[] = {"TV Ads= ", "Mag Ads= ", "Radio Ads= ", "Out Ads= ",
                                           "Net Ads= "};
    if (box == 0) return {Kind::Month, "", 1, 12};
    if (box == 1) return {Kind::Screens, "", 1, 50};
    if (box == 2) return {Kind::Difficulty, "", 1, 5};
    if (box == 3) return {Kind::Genre, "", 1, 82};
    // Each range of boxes must be as long as its label array: 4 to 10 are seven boxes, and box 10
    // takes kScript[6], "Genre Elements | ".
    if (box >= 4 && box <= 10) return {Kind::Stars, kScript[box - 4], 1, 5};
    // The range starts at 0, unlike the star lists above, because value 0 is a real choice here,
    // shown as "None".
    if (box >= 11 && box <= 13) return {Kind::Effects, kEffects[box - 11], 0, 5};
    if (box == 14) return {Kind::Level224, "Teaser= ", 0, 4};
    if (box == 15) return {Kind::Level224, "Trailer= ", 0, 4};
    if (box == 16) return {Kind::Audience, "Primary Aud= ", 0, 18};
    if (box == 17) return {Kind::Audience, "Secondary Aud= ", 0, 18};
    if (box == 18) return {Kind::Focus, "1st Market Focus= ", 0, 8};
    if (box == 19) return {Kind::Focus, "2nd Market Focus= ", 0, 8};
    if (box == 20) return {Kind::RunningTime, "Running Time= ", 75, 200};
    // The range counts steps, not dollars: item 20 stands for 20 * 10,000,000.
    if (box == 21) return {Kind::SfxCost, "SFX Cost= ", 0, 20};
    if (box >= 22 && box <= 24) return {Kind::Number, kContent[box - 22], 0, 5};
    if (box == 25) return {Kind::Number, "Nudity= ", 0, 5};
    if (box >= 30 && box <= 34) return {Kind::Number, kArcs[box - 30], 0, 100};
    if (box >= 35 && box <= 39) return {Kind::Number, kPerformances[box - 35], 0, 100};
    if (box == 40) return {Kind::Number, "Dir Perfrm=", 0, 100};
    if (box == 41) return {Kind::Number, "Prducr Perfrm=", 0, 100};
    if (box == 42) return {Kind::Number, "Pre-Prod Q= ", 0, 5};
    if (box == 43) return {Kind::Number, "Con Q= ", 0, 5};
    if (box == 44) return {Kind::Number, "Crew Q= ", 0, 5};
    if (box == 45) return {Kind::Number, "ProdHead Q= ", 0, 5};
    if (box == 46) return {Kind::Number, "SFX Q= ", 0, 5};
    if (box >= 47 && box <= 51) return {Kind::AdBudget, kAds[box - 47], 0, 100};
    // With `last` below `first` the list has no items, and BenchChoose refuses each index, as its
    // upper limit becomes -1.
    return {Kind::None, "", 0, -1};
}

// Puts the separating blank before each star but the first, so 3 gives "* * *" with no blank at
// either end. Zero gives an empty text, which is why the effects lists handle 0 themselves.
std::string StarText(int stars) {
    std::string s;
    for (int i = 1; i <= stars; ++i) s += i == 1 ? "*" : " *";
    return s;
}

// Makes the part of an item's text that follows the label. Several of the helpers write into
// `text` by reference and the others return their text, hence the two forms of case.
std::string ValueText(Kind kind, int value) {
    std::string text;
    switch (kind) {
        case Kind::Month:
            MonthText(value, text);
            return text;
        case Kind::Screens: {
            int screens = 0;
            // The call needs a variable for its third argument, but only the text is used here.
            ScreenCountText(value, text, screens);
            return text;
        }
        case Kind::Difficulty:
            return TalentStandingText(value);
        case Kind::Genre:
            GenreText(value, text);
            return text;
        case Kind::Stars:
            return StarText(value);
        case Kind::Effects:
            return value == 0 ? "None" : StarText(value);
        case Kind::Level224:
            CodeText224(value, text);
            return text;
        case Kind::Audience:
            TargetAudienceText(value, text);
            return text;
        case Kind::Focus:
            SourceFocusText(value, text);
            return text;
        case Kind::RunningTime:
            return FormatRunningTime(value);
        case Kind::SfxCost:
            // Plain digits without separators, so item 3 reads " 30000000"; the advertising lists
            // go through FormatMoney instead.
            return " " + std::to_string(value * kSfxStep);
        case Kind::Number:
            return " " + std::to_string(value);
        case Kind::AdBudget:
            return FormatMoney(Money(value * kAdStep));
        case Kind::None:
            break;
    }
    return text;
}

// The value an item stores: whole dollars for the money lists.
long long ItemValue(Kind kind, int n) {
    if (kind == Kind::SfxCost) return n * kSfxStep;
    if (kind == Kind::AdBudget) return n * kAdStep;
    return n;
}

// The field's current value as a whole number (the money lists are matched apart).
long long FieldValue(int box) {
    const ProjectRec& p = CurProject;
    switch (box) {
        case 0: return p.ReleaseMonth;
        case 1: return p.Screens;
        case 2: return CurGame.Difficulty;
        case 3: return p.Genre;
        // The first box of a block belongs to element 1, not 0: box 11 reads StoryLevelsB[1] and
        // box 13 reads StoryLevelsB[3].
        case 11: case 12: case 13: return p.StoryLevelsB[box - 10];
        case 14: return p.ReleaseByte2;
        case 15: return p.ReleaseByte1;
        case 16: return p.TargetAudience;
        case 17: return p.TargetAudience2;
        case 18: return p.MarketingFocus;
        case 19: return p.SecondaryFocus;
        case 20: return p.EditRunningTime[p.EditByte3];
        case 22: case 23: case 24: return p.StoryLevelsC[box - 21];
        // EditByte3 selects which running time is meant. StoreValue uses the same index, so a
        // value is written back to the element it was read from.
        case 25: return p.RoleDesc9[1];
        case 40: return p.Ratings[11];
        case 41: return p.Ratings[12];
        case 42: return p.SheetByte5;
        case 43: return p.SheetByte7;
        // Element 1 speaks for the whole block in boxes 44 to 46, while StoreValue writes a choice
        // to all of its elements.
        case 44: return p.BudgetLevels[1];
        case 45: return p.SheetLevelsD[1];
        case 46: return p.SheetLevelsE[1];
        default: break;
    }
    if (box >= 4 && box <= 10) return p.StoryLevels[box - 3];
    if (box >= 30 && box <= 34) return p.RoleDesc6[box - 29];
    if (box >= 35 && box <= 39) return p.Ratings[box - 34];
    // Boxes 21 and 47 to 51 also end here; BenchCurrentItem reads those money fields itself and
    // does not call this function for them.
    return 0;
}

// Writes one value to the field behind a box. It checks no range itself: BenchChoose, its caller,
// has already limited the value to the box's list.
void StoreValue(int box, long long v) {
    ProjectRec& p = CurProject;
    switch (box) {
        case 0: p.ReleaseMonth = v; return;
        case 1: p.Screens = v; return;
        case 2: CurGame.Difficulty = v; return;
        case 3: p.Genre = v; return;
        case 11: case 12: case 13: p.StoryLevelsB[box - 10] = v; return;
        case 14: p.ReleaseByte2 = v; return;
        case 15: p.ReleaseByte1 = v; return;
        case 16: p.TargetAudience = v; return;
        case 17: p.TargetAudience2 = v; return;
        case 18: p.MarketingFocus = v; return;
        case 19: p.SecondaryFocus = v; return;
        case 20: p.EditRunningTime[p.EditByte3] = v; return;
        case 21: p.BudgetItem7 = Money(v); return;
        case 22: case 23: case 24: p.StoryLevelsC[box - 21] = v; return;
        case 25: p.RoleDesc9[1] = v; return;
        case 40: p.Ratings[11] = v; return;
        case 41: p.Ratings[12] = v; return;
        case 42: p.SheetByte5 = v; return;
        case 43: p.SheetByte7 = v; return;
        // Overwrites the whole block, so levels that differed before become equal. BenchSelectAll
        // also comes through here: if element 1 is 3 when the bench opens, every element becomes
        // 3.
        case 44: for (auto& b : p.BudgetLevels) b = v; return;
        case 45: for (auto& b : p.SheetLevelsD) b = v; return;
        case 46: for (auto& b : p.SheetLevelsE) b = v; return;
        default: break;
    }
    // The four ranges do not overlap, so at most one of these lines stores, and an unused box
    // number stores nothing.
    if (box >= 4 && box <= 10) p.StoryLevels[box - 3] = v;
    if (box >= 30 && box <= 34) p.RoleDesc6[box - 29] = v;
    if (box >= 35 && box <= 39) p.Ratings[box - 34] = v;
    // Box 47 maps to ReleaseCostItems[1] and box 51 to ReleaseCostItems[5], the same offset
    // BenchCurrentItem reads with.
    if (box >= 47 && box <= 51) p.ReleaseCostItems[box - 46] = Money(v);
}

// A label filled with blanks to the 15 characters of the breakdown's label column (a longer
// label is shown in full).
std::string LabelColumn(const std::string& label) {
    // The length test also keeps the unsigned subtraction from wrapping. "Domestic Gross" has 14
    // characters and gets one blank; "Total Ancillaries" has 17 and pushes its amount two places
    // to the right.
    return label.size() >= 15 ? label : label + std::string(15 - label.size(), ' ');
}
// The label takes 15 characters, the bar and blank 2 and the money 16, which gives the 33 of the
// dashed rules in Breakdown.
std::string Line(const std::string& label, Money amount) {
    return LabelColumn(label) + "| " + BenchMoneyColumn(amount);
}

// Builds the report from the revenue blocks of CurProject, so it has to be called while they still
// hold the run being reported. Only the first line uses the argument.
std::vector<std::string> Breakdown(Money domesticGross) {
    const ProjectRec& p = CurProject;
    static constexpr const char* kMarkets[] = {"Cable TV",     "Broadcast TV",  "DVD",
                                               "Pay-Per-View", "Merchandising", "Sound Track"};
    const std::string blank(15, ' ');
    const std::string dashes(33, '-');
    std::vector<std::string> out;
    Money domesticAncillaries, foreignAncillaries;
    out.push_back(Line("Domestic Gross", domesticGross));
    out.push_back(LabelColumn("ANCILLARIES"));
    // The order of kMarkets follows the revenue elements: k = 0 is element 4, "Cable TV", and k =
    // 5 is element 9, "Sound Track". Reordering the names would put them beside the wrong amounts.
    for (int k = 0; k < 6; ++k) {
        out.push_back(Line(kMarkets[k], p.RevenueA[k + 4]));
        domesticAncillaries += p.RevenueA[k + 4];
    }
    // Element 1 is the theatrical gross, which the loop leaves out, so it is added once here.
    const Money domesticTotal = domesticAncillaries + p.RevenueA[1];
    out.push_back(Line("Total Ancillaries", domesticAncillaries));
    out.push_back(blank);
    out.push_back(Line("Domestic Total", domesticTotal));
    out.push_back(dashes);
    out.push_back(blank);
    out.push_back(Line("Foreign Gross", p.RevenueB[1]));
    out.push_back(LabelColumn("ANCILLARIES"));
    // The foreign block has the same layout, so the same names and the same offset of 4 serve it.
    for (int k = 0; k < 6; ++k) {
        out.push_back(Line(kMarkets[k], p.RevenueB[k + 4]));
        foreignAncillaries += p.RevenueB[k + 4];
    }
    const Money foreignTotal = foreignAncillaries + p.RevenueB[1];
    out.push_back(Line("Foreign Ancl", foreignAncillaries));
    out.push_back(blank);
    out.push_back(Line("Foreign Total", foreignTotal));
    out.push_back(dashes);
    out.push_back(blank);
    out.push_back(Line("Domestic Total", domesticTotal));
    out.push_back(Line("Foreign Total", foreignTotal));
    out.push_back(blank);
    out.push_back(Line("Total", domesticTotal + foreignTotal));
    return out;
}

}  // namespace

// Both ends of the range are included and no number is skipped, which is what lets the other
// functions find an item by subtraction. A number's own leading blank follows the label's, so box
// 43 with value 2 reads "Con Q=  2".
std::vector<BenchItem> BenchBoxItems(int box) {
    const BoxSpec spec = Spec(box);
    std::vector<BenchItem> items;
    for (int n = spec.first; n <= spec.last; ++n)
        items.push_back({ItemValue(spec.kind, n), spec.label + ValueText(spec.kind, n)});
    return items;
}

int BenchCurrentItem(int box) {
    const BoxSpec spec = Spec(box);
    long long n = 0;
    if (spec.kind == Kind::None) return -1;
    if (spec.kind == Kind::SfxCost) {
        // $25,000,000 gives 2.5 and picks item 2, while $35,000,000 gives 3.5 and picks item 4.
        n = RoundHalfEven(CurProject.BudgetItem7.toDouble() / static_cast<double>(kSfxStep));
    } else if (spec.kind == Kind::AdBudget) {
        const Money budget = CurProject.ReleaseCostItems[box - 46];
        // Tested before the division, because a small negative amount such as -$500,000 would
        // otherwise be cut to 0 and match the $0 item.
        if (budget < Money(0)) return -1;
        // The fraction of a million is dropped on the way to a whole item number: $2,750,000 gives
        // item 2.
        n = RoundHalfEven(budget.toDouble()) / kAdStep;
    } else {
        n = FieldValue(box);
    }
    // Turns the value into a list position, or reports that no item matches. For the running time,
    // 120 becomes position 45, since the list starts at 75.
    if (n < spec.first || n > spec.last) return -1;
    return static_cast<int>(n - spec.first);
}

void BenchChoose(int box, int index) {
    const BoxSpec spec = Spec(box);
    // Accepts positions 0 to last - first, which is 0 to 125 for the running time. The -1 of a
    // list without a selection is turned away here.
    if (index < 0 || index > spec.last - spec.first) return;
    StoreValue(box, ItemValue(spec.kind, spec.first + index));
}

// Changes the project as well as reading it: a field between two items takes the value of the item
// picked, so $2,750,000 of advertising becomes $2,000,000.
std::array<int, kBenchBoxes> BenchSelectAll() {
    std::array<int, kBenchBoxes> chosen;
    chosen.fill(-1);
    for (int box = 0; box < kBenchBoxes; ++box) {
        if (Spec(box).kind == Kind::None) continue;
        if (box == 25) {
            // Only the lead's nudity stays an input.
            CurProject.StoryCode9 = 0;
            // Starts at 2 because element 1 is the field box 25 reads and stores.
            for (int r = 2; r <= kRoles; ++r) CurProject.RoleDesc9[r] = 0;
        }
        chosen[static_cast<size_t>(box)] = BenchCurrentItem(box);
        // Where no item matched, the index is -1 and this call leaves the field as it was.
        BenchChoose(box, chosen[static_cast<size_t>(box)]);
    }
    return chosen;
}

// Reads the fields rather than the lists, so it shows what is stored at the moment of the call.
std::string BenchLabelText() {
    std::string month, screens;
    int count = 0;
    MonthText(CurProject.ReleaseMonth, month);
    ScreenCountText(CurProject.Screens, screens, count);
    return TrimBlanks(CurProject.Title.str()) + "\r\nRelease Month: " + month + "\r\n" + screens;
}

std::string BenchMoneyColumn(Money amount) {
    std::string digits = FormatMoney(amount);
    // The text must contain a "$": without one, find returns npos and erase throws.
    digits.erase(digits.find('$'), 1);  // "-$1" becomes "-1"
    const std::size_t width = 15;
    // For $1,234,567 the nine remaining characters get six blanks in front, and the "$" then goes
    // before the blanks.
    if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
    return "$" + digits;
}

BenchResults RunBench() {
    BenchResults results;
    for (int run = 1; run <= kBenchRuns; ++run) {
        RunBoxOfficeResults();
        // ScratchCyA is a shared register that carries the run's domestic gross, so it is copied
        // out before the next run replaces it.
        results.grosses.push_back(BenchMoneyColumn(ScratchCyA));
    }
    // Sorting text gives the order of the amounts because the columns are equally wide and a blank
    // sorts before a digit. This holds for amounts that are not negative and fit the column.
    std::sort(results.grosses.begin(), results.grosses.end());
    // ScratchCyA and CurProject still hold the last run, whose gross may now stand anywhere in the
    // sorted list.
    results.breakdown = Breakdown(ScratchCyA);
    return results;
}

// Returns copies, so choices and runs made afterwards do not reach the backup. It must be taken
// before BenchSelectAll, which already alters the project.
BenchBackup TakeBenchBackup() {
    return {CurProject, CurGame.Difficulty};
}

}  // namespace velmora
