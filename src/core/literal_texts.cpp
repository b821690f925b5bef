// Converters with fixed texts, composed lines and amounts: status lines, role types, eras,
// territories, refusal reasons, locations, factors, perks, screen counts and money choices.
#include "core/literal_texts.h"

#include "base/text_utils.h"
#include "core/casting_refusal.h"
#include "core/code_table.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"

namespace velmora {
namespace {

using namespace code_runs;

// The month word of MonthText, or nothing for a month outside 1-12.
std::string MonthWord(int month) {
    // MonthText delivers through its string argument, so this wrapper hands it an empty string and
    // returns the result, which lets a month stand inside a longer concatenation.
    std::string text;
    MonthText(month, text);
    return text;
}

// UserChoice -100 asks for the status line of the project list's copy buffer.
constexpr int kUseProjectCopy = -100;

// The status lines that are fixed texts; 20, 132, 135, 141 and 244 are composed.
constexpr CodeRun kStatusLines[] = {
    Lit(1, "No Screenplay"),
    Lit(10, "Rewrite Required"),
    Lit(25, "Waiting For Other Sequel"),
    Lit(26, "Waiting For Entire Trilogy"),
    Lit(29, "Writing Complete   "),
    Lit(30, "No Production Greenlight"),
    Lit(100, "Greenlight"),
    Lit(101, "Casting Incomplete - Production Deal"),
    Lit(102, "Casting Incomplete - Pitch Deal"),
    Lit(103, "Casting Incomplete - Package Deal"),
    Lit(110, "Casting Incomplete"),
    Lit(111, "No Producer"),
    Lit(112, "No Director"),
    Lit(120, "All Sequels Must Be Cast"),
    Lit(130, "No Start Date In Production"),
    Lit(133, "Delayed Pre-Prod Start Date"),
    Lit(150, "No Marketing Focus"),
    Lit(240, "No Advertising Budget"),
    Lit(245, "No Release Date"),
    Lit(255, "Awaiting Release"),
};

constexpr CodeRun kRoleTypes[] = {
    Lit(1, "Heavy/Villain"), Lit(2, "Lead"),  Lit(3, "Support"), Lit(4, "Friend"),
    Lit(5, "Nerd"),          Lit(6, "Idiot"), Lit(7, "Loser"),   Lit(8, "Bad Boy/Girl"),
};

// Refusal bits from the highest down; the last one set wins.
constexpr struct {
    // Tested as a mask against the refusal byte. Row order is the priority order, so a new reason
    // must go where its precedence belongs, not simply at the end.
    RefusalBit bit;
    const char* text;
} kRefusalReasons[] = {
    {RefuseNotInterested, "Not Interested"},
    {RefuseSequelTerms, "Not Happy With Sequel Terms"},
    {RefuseLowBall, "Studio Low-Balled Salary Offer"},
    {RefuseApprovals, "Talent Wants Approvals"},
    {RefuseOffer, "Not Happy With Offer"},
    {RefuseSalaryPoints, "Not Happy Salary/Points"},
    {RefuseTalentHired, "Won't Work With Talent Hired"},
    {RefuseDirectorHired, "Won't Work With Director Hired"},
};

constexpr CodeRun kCastRestrictions[] = {Lit(0, "No Restrictions"), Lit(1, "Restricted"),
                                         Lit(2, "Do Not Auto-Cast")};
constexpr CodeRun kDifficulties[] = {Lit(1, "Diff Level x 1"), Lit(2, "Diff Level x 2"),
                                     Lit(3, "One-For-One")};
constexpr CodeRun kTutorialTopics[] = {Lit(1, "Making Your First Movie"), Lit(2, "Making A Sequel"),
                                       Lit(3, "Buying Source Material"),
                                       Lit(4, "Writing A Screenplay")};

constexpr CodeRun kTerritories[] = {
    Lit(1, "Argentina"),    Lit(2, "Asia (Other)"),    Lit(3, "Australia"),
    Lit(4, "Brazil"),       Lit(5, "Egypt"),           Lit(6, "Europe (Other)"),
    Lit(7, "France"),       Lit(8, "Germany"),         Lit(9, "Greece"),
    Lit(10, "Hong Kong"),   Lit(11, "India"),          Lit(12, "Italy"),
    Lit(13, "Japan"),       Lit(14, "Mexico"),         Lit(15, "Netherlands"),
    Lit(16, "New Zealand"), Lit(17, "South Africa"),   Lit(18, "Spain"),
    Lit(19, "Turkey"),      Lit(20, "United Kingdom"),
};

constexpr CodeRun kVoiceOverGenres[] = {
    G(1, 165),
    G(2, 171),
    G(3, 176),
    G(4, 9, 259),
    G(10, 356),
    Lit(11, "V.O. - Action"),
    Lit(12, "V.O. - Comedy"),
    Lit(13, "V.O. - Drama"),
    Lit(14, "V.O. - Action & Comedy"),
    Lit(15, "V.O. - Action & Drama"),
    Lit(16, "V.O. - Comedy & Action"),
    Lit(17, "V.O. - Comedy & Drama"),
    Lit(18, "V.O. - Drama & Action"),
    Lit(19, "V.O. - Drama & Comedy"),
};

// Eras. The decades use the typographic apostrophe (Windows-1252 0x92), except 1710's,
// 1810's and 1910's, which have always used the plain one.
constexpr CodeRun kEras[] = {
    G(1, 4, 95),
    G(5, 100),
    G(6, 99),
    G(7, 101),
    Lit(8, "1200\x92s"),
    Lit(9, "1300\x92s"),
    Lit(10, "1400\x92s"),
    Lit(11, "1500\x92s"),
    Lit(12, "1600\x92s"),
    Lit(13, "1700\x92s"),
    Lit(14, "1710's"),
    Lit(15, "1720\x92s"),
    Lit(16, "1730\x92s"),
    Lit(17, "1740\x92s"),
    Lit(18, "1750\x92s"),
    Lit(19, "1760\x92s"),
    Lit(20, "1770\x92s"),
    Lit(21, "1780\x92s"),
    Lit(22, "1790\x92s"),
    Lit(23, "1800\x92s"),
    Lit(24, "1810's"),
    Lit(25, "1820\x92s"),
    Lit(26, "1830\x92s"),
    Lit(27, "1840\x92s"),
    Lit(28, "1850\x92s"),
    Lit(29, "1860\x92s"),
    Lit(30, "1870\x92s"),
    Lit(31, "1880\x92s"),
    Lit(32, "1890\x92s"),
    Lit(33, "1900\x92s"),
    Lit(34, "1910's"),
    Lit(35, "1920\x92s"),
    Lit(36, "1930\x92s"),
    Lit(37, "1940\x92s"),
    Lit(38, "1950\x92s"),
    Lit(39, "1960\x92s"),
    Lit(40, "1970\x92s"),
    Lit(41, "1980\x92s"),
    Lit(42, "1990\x92s"),
    Lit(43, "21st Century"),
    Lit(44, "22nd Century"),
    Lit(45, "23rd Century"),
    Lit(46, "24th Century"),
    Lit(47, "25th Century"),
    Lit(48, "Ancient China"),
    Lit(49, "Ancient Egypt"),
    Lit(50, "Ancient Greece"),
    Lit(51, "Ancient Japan"),
    Lit(52, "Ancient Persia"),
    Lit(53, "Ancient Rome"),
    Lit(54, "Ancient World"),
    Lit(55, "Atomic Age"),
    Lit(56, "Dark Ages"),
    Lit(57, "Distant Future"),
    Lit(58, "Fantasy Current Era"),
    Lit(59, "Fantasy Future Era"),
    Lit(60, "Fantasy Past Era"),
    Lit(61, "Industrial Age"),
    Lit(62, "Information Age"),
    Lit(63, "Medieval Age"),
    Lit(64, "Middle Ages"),
    Lit(65, "Modern Age"),
    Lit(66, "Prehistoric"),
    Lit(67, "Renaissance"),
    Lit(68, "Technology Age"),
    Lit(69, "Unknown"),
    Lit(70, "Various"),
};

// Shooting locations; codes not listed have no text.
constexpr CodeRun kLocations[] = {
    G(1, 8, 714),
    Lit(11, "Los Angeles"),
    Lit(12, "Vancouver"),
    Lit(13, "Toronto"),
    Lit(14, "New York City"),
    Lit(15, "Chicago"),
    Lit(16, "London"),
    Lit(17, "Italy"),
    Lit(18, "France"),
    Lit(19, "Mexico"),
    Lit(20, "Australia"),
    G(21, 722),
    G(22, 723),
    Lit(23, "Austin, TX"),
    Lit(24, "Maysville, KY"),
    Lit(25, "Eugene, OR"),
    Lit(26, "Inver Grove Heights, MN"),
    Lit(27, "Hawaiin Islands"),
    Lit(28, "Hong Kong"),
    P(31, 35, 71),
    G(41, 724),
    G(42, 724),
    G(50, 725),
};
// A game text number. ShootLocationText compares with the text behind it, so the match follows the
// loaded dictionary and not a location code.
constexpr int kHiddenLocationText = 726;  // a location whose text equals it is shown blank
// Upper bound for indexing CurGame.LocationFactors. It is wider than the set of named locations:
// codes such as 29 or 45 have a factor but no text.
constexpr int kLocationFactorCount = 50;

// Bounds the index into CurGame.ProductionFactors. The runs below cover 1 to 24 without a gap, so
// a code inside the bound finds its word; raise the count and the table together.
constexpr int kProductionFactorCount = 24;
// Stands in for codes out of range, so it must itself lie within 1-24 and have a row in the table
// below.
constexpr int kDefaultProductionCode = 14;
constexpr CodeRun kProductionWords[] = {
    G(1, 4, 823), G(5, 827),  G(6, 827),  G(7, 827),  G(8, 827),  G(9, 827),  G(10, 828),
    G(11, 828),   G(12, 828), G(13, 828), G(14, 829), G(15, 830), G(16, 830), G(17, 830),
    G(18, 830),   G(19, 830), G(20, 830), G(21, 830), G(22, 831), G(23, 832), G(24, 833),
};

// Highest kind and highest level accepted by IsPerk, both inclusive. Kinds 4, 9, 11 and 12 are
// within the bound but have no row in kPerkTexts, so they carry a cost without a text.
constexpr int kPerkKinds = 13;
constexpr int kPerkLevels = 10;
// Kinds with texts: levels 0 to lastLevel show consecutive game texts from first.
constexpr struct {
    // Each kind has one row, which PerkText relies on: its search does not stop at the first
    // match.
    int kind;
    // Inclusive. A level above it but within kPerkLevels still has a cost, only no text.
    int lastLevel;
    // The text number for level 0; the level is added to it. Kind 7 at level 3 shows text 776 + 3
    // = 779.
    int first;
} kPerkTexts[] = {
    {1, 4, 757}, {2, 2, 762}, {3, 4, 765},  {5, 2, 770},  {6, 2, 773},
    {7, 9, 776}, {8, 2, 786}, {10, 4, 800}, {13, 2, 811},
};

// Entry i belongs to code i + 1, so inserting a value in the middle shifts the meaning of the
// codes after it.
constexpr int kCountSteps[] = {10, 20, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 1000, 2000};

constexpr int kScreensPerCode = 250;
// The last code that sets a screen number by itself: 250 x 50 = 12,500 screens.
constexpr int kMaxScreenCode = 50;

}  // namespace

// Statuses with dates or progress build their line from the chosen project record; the others are
// looked up in kStatusLines. A new composed status needs its own case here, because the table
// holds only fixed texts.
void ProjectStatusText(int status, std::string& text) {
    // The record is chosen once, before the switch, so clearing UserChoice further down cannot
    // change the source of the line being built.
    const ProjectRec& p = UserChoice == kUseProjectCopy ? ProjectCopy : CurProject;
    switch (status) {
        case 20:
            // Gives for example "First Draft (2 of 6 Months) To " followed by the month word and
            // year. No blank is written between month and year here, unlike in the phase lines
            // below; that is left to BlankLedNumber.
            text = std::string(p.ScriptDone == Flag::True ? "Rewrite" : "First Draft") + " (" +
                   std::to_string(p.WritingMonthsDone.get()) + " of " +
                   std::to_string(p.WritingMonths.get()) + " Months) To " +
                   MonthWord(p.WritingToMonth) + BlankLedNumber(p.WritingToYear);
            // Ends the request for the copy buffer, so the next call reads CurProject unless the
            // caller sets -100 again. The other statuses leave UserChoice as it is.
            UserChoice = 0;
            return;
        case 132:
        case 135:
        // The braces give phase and lead their own scope; without them the later case labels would
        // jump past their initialization, which C++ does not allow.
        case 141: {
            // Maps the status to the index of the phase end dates: 132 to 1, 135 to 2 and 141 to
            // 3. The lead text below must follow the same mapping, or the words and the date would
            // belong to different phases.
            const int phase = status == 132 ? 1 : status == 135 ? 2 : 3;
            const char* lead = status == 132   ? "In Pre-Production to"
                               : status == 135 ? "In Production to"
                                               : "In Post-Production to";
            text = std::string(lead) + " " + MonthWord(p.PhaseEndMonth[phase]) + " " +
                   std::to_string(p.PhaseEndYear[phase].get());
            return;
        }
        case 244:
            text = "Re-Edit To " + MonthWord(p.EditValueA) + BlankLedNumber(p.EditValueB);
            return;
        default:
            text = ValueFromTable(kStatusLines, status);
    }
}

void RoleTypeText(int code, std::string& text) {
    // The third argument is the text for codes without a row, so 0 or 9 gives "None" and not an
    // empty string.
    text = ValueFromTable(kRoleTypes, code, "None");
}

std::string RefusalReasonText(std::uint8_t bits) {
    std::string reason;
    // Walks the table from top to bottom and overwrites the reason at each match. With
    // RefuseNotInterested and RefuseOffer both set, the reason is first "Not Interested" and ends
    // as "Not Happy With Offer".
    for (const auto& r : kRefusalReasons) {
        if ((bits & r.bit) == 0) continue;
        // Works on the by-value parameter, so the caller's byte keeps its bits.
        bits = static_cast<std::uint8_t>(bits & ~r.bit);
        reason = r.text;
    }
    return reason;
}

std::string CastRestrictionText(int code) {
    // No fallback text is passed, so a code outside 0-2 gives an empty string. The two converters
    // below work the same way, with codes 1-3 and 1-4.
    return ValueFromTable(kCastRestrictions, code);
}
std::string DifficultyText(int code) {
    return ValueFromTable(kDifficulties, code);
}
std::string TutorialTopicText(int topic) {
    return ValueFromTable(kTutorialTopics, topic);
}
void TerritoryText(int territory, std::string& text) {
    // The caller's string goes straight into the lookup instead of being assigned from a returned
    // value. The voice-over and era converters below share this shape.
    SetFromTable(kTerritories, territory, text);
}
void VoiceOverGenreText(int code, std::string& text) {
    SetFromTable(kVoiceOverGenres, code, text);
}
void StoryEraText(int era, std::string& text) {
    SetFromTable(kEras, era, text);
}

// The steps build on each other: factor, name, hiding, factor suffix, and last the replacement by
// "Various" for a computer-run studio. That last step changes only the text, so the factor has
// been updated by then as well.
void ShootLocationText(int location, float& factor, std::string& text) {
    // Guards the array index. A location outside 1-50 leaves the caller's factor alone, and as no
    // row of kLocations lies outside that range, its text is empty and the old factor is not
    // shown.
    if (location >= 1 && location <= kLocationFactorCount)
        factor = CurGame.LocationFactors[location];
    text = ValueFromTable(kLocations, location);
    // Must come before the suffix is added: with a factor attached the text would no longer equal
    // the hidden one. Clearing it here also keeps the suffix off.
    if (TrimBlanks(text) == GetDictText(kHiddenLocationText)) text.clear();
    // The empty check prevents a line that consists of nothing but a factor between its marks.
    if (!text.empty() && CurProject.OnLocation == Flag::True)
        text += " " + DictMark441 + FormatFactor(factor) + DictMark442;
    // The computer's studios keep no location list of their own.
    if (CurPlayer >= 1 && CurPlayer <= 10 && CurGame.HumanFlags[CurPlayer] == 0) text = "Various";
}

void CodeText823(int code, float& factor, std::string& word, std::string& line) {
    // Replaces the local code before it is used as an index, so 0, 25 or a negative code takes
    // factor, word and line alike from entry 14.
    if (code < 1 || code > kProductionFactorCount) code = kDefaultProductionCode;
    factor = CurGame.ProductionFactors[code];
    word = ValueFromTable(kProductionWords, code);
    // The factor is appended whatever the state of CurProject, whereas ShootLocationText adds it
    // only for a project shot on location.
    line = word + " " + DictMark441 + FormatFactor(factor) + DictMark442;
}

void ScreenCountText(int code, std::string& text, int& screens) {
    // Both outputs keep the values the caller passed in.
    if (code < 0) return;
    // Both codes mean 0 screens but have different texts, 668 for code 0 and 669 for code 1, so
    // the number alone cannot tell them apart.
    if (code == 0 || code == 1) {
        screens = 0;
        text = GetDictText(code == 0 ? 668 : 669);
        return;
    }
    // Code 10 sets 2,500. For code 51 and up the assignment is skipped and the line shows the
    // caller's number, so screens must hold a value before the call.
    if (code <= kMaxScreenCode) screens = kScreensPerCode * code;
    text = FormatCount(screens) + " Screens";
}

namespace {

// A kind or level outside the cost table is not a perk: nothing to show, nothing to pay.
bool IsPerk(int kind, int level) {
    // Both ranges are inclusive. PerkCost relies on this check before it indexes the cost table.
    return kind >= 1 && kind <= kPerkKinds && level >= 0 && level <= kPerkLevels;
}

}  // namespace

Money PerkCost(int kind, int level) {
    // The range check comes first so that PerkCosts is read only for a valid pair. Level 0 is free
    // for each kind, as are kinds 1 and 2 at each level.
    if (!IsPerk(kind, level) || level == 0 || kind == 1 || kind == 2) return Money(0);
    return Money(CurGame.PerkCosts(kind, level).get());
}

void PerkText(int kind, int level, std::string& text, Money& cost) {
    // Set before the range check, so the caller gets a defined cost, 0 for an invalid pair, even
    // when the text stays untouched.
    cost = PerkCost(kind, level);
    if (!IsPerk(kind, level)) return;
    // A pair without a matching row leaves the text as it was but keeps its cost: kind 8 at level
    // 3 is beyond that row's last level 2, yet is still priced from the table.
    for (const auto& perk : kPerkTexts)
        if (perk.kind == kind && level <= perk.lastLevel) text = GetDictText(perk.first + level);
}

Money HundredMillionsAmount(int code) {
    // Negative codes also take the fallback of 900,000,000. Code 3 gives 300,000,000, and code 0
    // gives a real amount of zero.
    return Money(code >= 0 && code <= 8 ? code * 100'000'000LL : 900'000'000LL);
}

Money MillionsAmount(int code) {
    // The list starts at one million: code 0 gives 1,000,000 and code 30 gives 31,000,000. No
    // listed code yields a negative amount, so -1 can be told apart from a choice.
    return Money(code >= 0 && code <= 30 ? (code + 1) * 1'000'000LL : -1LL);
}

// A negative code or one past the last step leaves the text unchanged. The upper limit comes from
// the array size, so a step appended to kCountSteps gets its code without a change here.
void CountStepText(int code, std::string& text) {
    if (code == 0)
        text = GetDictText(224);
    else if (code >= 1 && code <= static_cast<int>(std::size(kCountSteps)))
        text = FormatCount(kCountSteps[code - 1]);
}

std::string GetPlayerFullName() {
    // Also protects the Players index, which is used for 1 to 10 only.
    if (CurPlayer < 1 || CurPlayer > 10) return {};
    const PlayerRec& player = Players[CurPlayer];
    // Trimming first and middle name as a pair removes the blank left by an empty middle name, so
    // that first and last name are then separated by a single blank.
    return TrimBlanks(player.FirstName.trimmed() + " " + player.MiddleName.trimmed()) + " " +
           player.LastName.trimmed();
}

}  // namespace velmora
