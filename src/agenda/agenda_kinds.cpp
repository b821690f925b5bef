// The table of agenda kinds and the texts composed for the kinds that do not take theirs from
// the help file.
#include "agenda/agenda_kinds.h"

#include <optional>
#include <string>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "finance/art_gallery.h"
#include "gfx/sound.h"

namespace velmora {

namespace {

constexpr const char* kCrLf = "\r\n";
// This one is a std::string while kCrLf is a plain pointer. A chain of + needs a std::string among
// its first two operands, which is why some composers below wrap a literal as std::string(" "):
// two bare literals cannot be added.
const std::string kTwoBreaks = "\r\n\r\n";

// The markers a rival's turn leaves in ScratchCyC for a kind-12 item.
const Money kReleaseDateSet(13579);
// The two lines that read these markers test different ones. The second line of the item asks for
// 13579, the report asks for 3959202, so any other value gives "New Movie Project" together with a
// report that does state a release date.
const Money kNoReleaseDate(3959202);

// A line of an item: left fresh, assigned empty, a fixed text, a game text or a composed one
// (a composed line may also come back with nothing, which leaves the line fresh).
using Composer = std::optional<std::string> (*)();
// A tagged value: source says which one of the other members counts, literal for Literal, dict for
// Dict and compose for Composed. Fill is the one place that turns it into text.
struct Line {
    // Fresh and Blank differ in what they do to the field: Fresh leaves it untouched, Blank
    // assigns an empty text. Help also leaves it untouched, and FillAgendaItem reports it to the
    // caller when it stands in the text column.
    enum Source { Fresh, Blank, Literal, Dict, Composed, Help } source = Fresh;
    const char* literal = nullptr;
    int dict = 0;
    Composer compose = nullptr;
};
constexpr Line kFresh{};
constexpr Line kBlank{Line::Blank};
constexpr Line kHelp{Line::Help};
// Keeps the pointer, not a copy, so the argument has to outlive the table. A string literal does;
// the c_str() of a temporary would not.
constexpr Line Lit(const char* text) {
    return {Line::Literal, text};
}
constexpr Line Dict(int n) {
    return {Line::Dict, nullptr, n};
}
// Stores the function without calling it. The composer runs when an item is posted, so it sees the
// registers as they are then and not as they were when the table was set up.
constexpr Line Composed(Composer compose) {
    return {Line::Composed, nullptr, 0, compose};
}

// What a posting does to the registers and the item's numbers after its texts are made.
enum Effect : unsigned {
    kNoEffect = 0,
    kDealSlotFromChoice = 1,  // DealSlot = UserChoice
    kPartnerFromChoice = 2,   // PartnerStudio = UserChoice
    kPartnerFromOther = 4,    // PartnerStudio = OtherStudio
    kEmptyWorkText = 8,       // WorkText emptied
    kUserChoiceZero = 16,     // UserChoice = 0
    kScratchCyAZero = 32,     // ScratchCyA = 0
    kScratchCyCZero = 64,     // ScratchCyC = 0
};

// One row of the kinds table. FillAgendaItem looks the row up by kind, sets the studio, has Fill
// make the three lines in the order headline, second line, text, and then applies the effects. A
// new kind made from existing pieces needs just a new row.
struct AgendaKind {
    int kind;
    bool ownStudio;  // the item belongs to CurPlayer; otherwise to studio 0
    Line headline;
    Line secondLine;
    Line text;
    unsigned effects;
};

// ---- Pieces of the lines -------------------------------------------------------------------

PlayerRec& Owner(int studio) {
    return Players[studio];  // a studio outside 1-10 is a run-time error
}

std::optional<std::string> StudioName() {
    return Owner(CurPlayer).StudioName.str();
}
std::optional<std::string> OtherStudioName() {
    return Owner(OtherStudio).StudioName.str();
}
std::optional<std::string> TalentName() {
    return GetTalentFullName();
}
std::optional<std::string> ProjectTitle() {
    return CurProject.Title.trimmed();
}
std::optional<std::string> MoneyA() {
    return FormatMoney(ScratchCyA);
}
std::optional<std::string> MoneyE() {
    return FormatMoney(ScratchCyE);
}
// Returns a value even when WorkText is empty, so the field is then assigned empty and not left
// fresh. Whether the register outlives the posting depends on the row's effects: kind 13 empties
// it, kind 7 leaves it filled.
std::optional<std::string> WorkTextAsIs() {
    return WorkText;
}
std::optional<std::string> WorkTextTrimmed() {
    return TrimBlanks(WorkText);
}
std::optional<std::string> WorkTextAndTwoBreaks() {
    return WorkText + kTwoBreaks;
}

// Tests for gender 1 alone; every other value takes entry 1238.
std::optional<std::string> DiscoveredHeadline() {
    return GetDictText(CurTalent.Gender == 1 ? 1237 : 1238);
}

std::optional<std::string> YourTurn() {
    return Owner(CurPlayer).FirstName.trimmed() + DictMark386 + " " + "it's your turn.";
}

std::optional<std::string> ReleaseOrNewProject() {
    return ScratchCyC == kReleaseDateSet ? "Release Date Set" : "New Movie Project";
}

// A rival's greenlit, cast project: its kind, the cast, and its release date and advertising
// budget unless the rival set no date.
std::optional<std::string> GreenlightReport() {
    const ProjectRec& p = CurProject;
    std::string type, genre;
    StoryTypeText(p.StoryType, type);
    GenreText(p.Genre, genre);
    std::string t = TrimBlanks(WorkText) + kTwoBreaks;
    t += "Type:" + std::string(" ") + type + kCrLf;
    t += "Genre:" + std::string(" ") + genre + kTwoBreaks;
    t += p.Title.trimmed() + kCrLf + "has a greenlight, and has been cast." + kTwoBreaks;
    t += "Starring" + DictMark315 + kCrLf;
    // Cast roles without a talent (id 0 or less) are passed over, so the list has no empty lines.
    // The director in role 11 and the producer in role 12 are named below without such a test.
    for (int r = 1; r <= kCastRoles; ++r)
        if (p.RoleTalentId[r] > 0) t += p.RoleTalentName[r].trimmed() + kCrLf;
    t += kCrLf;
    t += p.RoleTalentName[11].trimmed() + " " + "will direct." + kCrLf;
    t += p.RoleTalentName[12].trimmed() + " " + "will produce." + kTwoBreaks;
    // Ends the report here, before the release month, the screens and the advertising budget are
    // read from the project.
    if (ScratchCyC == kNoReleaseDate) return t + "No release date set.";
    std::string month, screens;
    MonthText(p.ReleaseMonth, month);
    int screenCount = 0;
    // The call also hands back the number of screens, which the report does not use; just the text
    // goes into the line below.
    ScreenCountText(p.Screens, screens, screenCount);
    Money advertising;
    // The budget shown is the sum of release cost items 1 to 5.
    for (int k = 1; k <= 5; ++k) advertising += p.ReleaseCostItems[k];
    // Month and year are joined with no space of their own here; whatever separates them has to
    // come from BlankLedNumber.
    t += "Release Date" + DictMark315 + " " + month + BlankLedNumber(p.ReleaseYear) + " " + "on" +
         " " + LowerCaseText(screens) + DotMark + kTwoBreaks;
    return t + "Advertising Budget:" + " " + FormatMoney(advertising);
}

std::optional<std::string> NewTalentLine() {
    return "New" + std::string(" ") + WorkText + "!";
}

// Uses the current talent's name and age, not WorkText. WorkText has its place in the second line
// of the same item, which Fill makes first.
std::optional<std::string> NewTalentWelcome() {
    return "The Cinevale Community welcomes" + kTwoBreaks + GetTalentFullName() + DictMark386 +
           " " + "age" + " " + FormatTalentByte() + DictMark386 + kTwoBreaks + "to the business!";
}

// UserChoice must hold the deal slot and WorkText the name that follows "with". The row copies
// UserChoice into DealSlot and zeroes it only after this text is made.
std::optional<std::string> DealNotice() {
    return CurGame.DealSlotNames[UserChoice].trimmed() + kTwoBreaks + "Our Production Deal with" +
           " " + TrimBlanks(WorkText) + " " + "expired this month.";
}

// The purchase of a source under a production deal (18), a pitch-meeting deal (37) or an
// agent package (39); ModeCode holds the source's kind, whose name also goes into WorkText.
std::string SourcePurchase(int kind) {
    std::string kindName;
    SourceKindText(ModeCode, kindName);
    // Overwrites whatever the caller left in WorkText, and the sentence "The title of the ..."
    // below reads it back. The rows of kinds 18, 37 and 39 empty the register once the item is
    // filled.
    WorkText = kindName;
    // Mode 1 reads "has purchased an" and the kind's name; the other modes say that the motion
    // picture rights to it were bought. Kind 39 does not use this phrase.
    const std::string phrase = ModeCode == 1
                                   ? "has purchased an" + std::string(" ") + kindName
                                   : "has purchased" + std::string(" ") +
                                         "the motion picture rights to a" + " " + kindName;
    std::string t = "Source Material Purchase" + kTwoBreaks;
    // The package text names neither the talent nor the source's kind; it goes straight from the
    // terms to the title.
    if (kind == 39) {
        t += "Under the terms of our Agent Package Deal" + std::string(kCrLf) +
             "we have purchased and agreed to release:" + kCrLf;
    } else {
        t += (kind == 18 ? "Under the terms of our Production Deal"
                         : "Under the terms of our Pitch Meeting Deal") +
             DictMark315 + kTwoBreaks + GetTalentFullName() + kTwoBreaks + phrase + DotMark +
             kTwoBreaks + "The title of the" + " " + TrimBlanks(WorkText) + " " + "is";
    }
    // The break in front of the title ends the line "The title of the ... is" for kinds 18 and 37.
    // For kind 39 the line before has already ended, so the same break leaves a blank line above
    // the title.
    t += kCrLf + CurProject.Title.trimmed() + "." + kTwoBreaks;
    t += "This project has a" + std::string(" ") + "GREENLIGHT." + " " +
         "You MUST cast this movie this month," + " " + "and Start Pre-Production." + kTwoBreaks;
    t += "This project CANNOT be put into Turnaround." + kTwoBreaks;
    return t + "IMPORTANT: Failure to put this project" + " " + "into production this month will" +
           " " + "result in a Breach Of Contract.";
}
// A Composer takes no arguments, so each kind that shares SourcePurchase needs a small function of
// its own to pass its number. The sale notices below are built the same way.
std::optional<std::string> DealSourcePurchase() {
    return SourcePurchase(18);
}
std::optional<std::string> PitchSourcePurchase() {
    return SourcePurchase(37);
}
std::optional<std::string> PackageSourcePurchase() {
    return SourcePurchase(39);
}

// A rival owner's sale (33 art, 34 yacht, 35 aircraft) or transfer to the studio (36).
std::string SaleNotice(int kind) {
    // EventFlag counts for the yacht and the aircraft alone. Kind 34 with a nonzero EventFlag
    // opens with the personal cash shortage, with 0 it opens with the studio loan; kinds 33 and 36
    // open with the loan whatever the flag holds.
    const bool personalCash = (kind == 34 || kind == 35) && EventFlag != 0;
    std::string t =
        personalCash ? "To offset a Personal Cash shortage" : "With the studio loan amount growing";
    t += kCrLf + GetPlayerFullName() + " " + "at" + kCrLf + Owner(CurPlayer).StudioName.trimmed() +
         kCrLf;
    const std::string amount = FormatMoney(ScratchCyA);
    switch (kind) {
        case 33:
            return t + "has sold a precious work of art," + kCrLf +
                   WealthTable.Title[ScratchInt].trimmed() + kCrLf + "for" + " " + amount + ".";
        case 34:
            return t + "has sold a yacht valued at" + kCrLf + amount + ".";
        case 35:
            return t + "has sold an aircraft valued at" + kCrLf + amount + ".";
        // Kind 36 arrives here, and so would any number without a case above.
        default:
            return t + "has made a transfer from" + " " + "Personal Cash to Studio Cash" + " " +
                   "in the amount of" + kCrLf + amount + ".";
    }
}
std::optional<std::string> ArtSale() {
    return SaleNotice(33);
}
std::optional<std::string> YachtSale() {
    return SaleNotice(34);
}
std::optional<std::string> AircraftSale() {
    return SaleNotice(35);
}
std::optional<std::string> CashTransfer() {
    return SaleNotice(36);
}

// SoundFile serves as plain text here: the line is its content, a space and the amount in
// ScratchCyE. Both must be set before kind 154 is posted.
std::optional<std::string> ForcedSaleLine() {
    return SoundFile + " " + FormatMoney(ScratchCyE);
}

int ArtValueChange() {
    return CurGame.ArtChangeByYear[CurGame.YearsPlayed];  // a year outside 1-101 is an error
}
// The split lies at 1, so a change of 5 gives "Art Value Increase" over "5%", and a change of -5
// gives "Art Value Decrease" over "-5%". A change of 0 takes the second headline.
std::optional<std::string> ArtHeadline() {
    return ArtValueChange() >= 1 ? "Art Value Increase" : "Art Value Decrease";
}
std::optional<std::string> ArtChangeLine() {
    return std::to_string(ArtValueChange()) + "%";
}

// The deal flags are tested against -1, and the pitch deal wins when both are set. With neither
// set nothing is returned, so Fill leaves the headline fresh.
std::optional<std::string> BreachHeadline() {
    if (CurProject.PitchDeal == -1) return "Pitch Deal";
    if (CurProject.PackageDeal == -1) return "Package Deal";
    return std::nullopt;
}

// ---- The kinds -----------------------------------------------------------------------------

constexpr bool kOwn = true;
// A row with this flag leaves Studio at the 0 it had on entry, which makes the item fall away at
// the next turn start, whoever's turn it is.
constexpr bool kZero = false;
constexpr Line kStudioName = Composed(StudioName);
constexpr Line kTitle = Composed(ProjectTitle);
constexpr Line kTalentName = Composed(TalentName);
constexpr Line kMoneyA = Composed(MoneyA);
constexpr Line kWorkText = Composed(WorkTextAsIs);

// The rows are in ascending order for the reader; the lookup does not depend on it, but each kind
// must appear once, as the first match is taken. For a row with kHelp the kind is also the number
// of the help record, so renumbering it would change its text. Other code tests some kinds by
// number as well: the agenda screen acts on 2, 5, 6 and 19 and colours several more.
const AgendaKind kKinds[] = {
    // kind, studio, headline, second line, text, effects
    {0, kZero, kBlank, kBlank, kBlank, kNoEffect},
    {1, kOwn, Composed(DiscoveredHeadline), kTalentName, Composed(WorkTextTrimmed), kEmptyWorkText},
    {2, kZero, Dict(1239), kBlank, kBlank, kNoEffect},
    {4, kZero, kTitle, Dict(1070), kWorkText, kEmptyWorkText},
    {5, kZero, Lit("Exit To"), Lit("Award Consideration"), kFresh, kNoEffect},
    {6, kZero, Lit("Exit To"), Lit("Award Nominations"), kFresh, kNoEffect},
    {7, kOwn, kStudioName, Lit("Aircraft Purchase"), kWorkText, kNoEffect},
    {8, kOwn, kStudioName, Lit("New House Purchase"), kWorkText, kNoEffect},
    {9, kOwn, kStudioName, Lit("New Yacht Purchase"), kWorkText, kNoEffect},
    {11, kZero, kStudioName, Lit("it's your turn!"), Composed(YourTurn), kNoEffect},
    {12, kOwn, kStudioName, Composed(ReleaseOrNewProject), Composed(GreenlightReport),
     kScratchCyCZero},
    {13, kOwn, kStudioName, Lit("Bonus Increase"), kWorkText, kEmptyWorkText},
    {14, kOwn, kStudioName, Lit("Salary Increase"), kWorkText, kEmptyWorkText},
    {15, kOwn, kTalentName, Lit("Dead!"), Composed(WorkTextAndTwoBreaks), kEmptyWorkText},
    {16, kOwn, kTalentName, Composed(NewTalentLine), Composed(NewTalentWelcome), kEmptyWorkText},
    {17, kZero, Lit("Production Deal"), Lit("Contract Ends"), Composed(DealNotice),
     kDealSlotFromChoice | kUserChoiceZero | kEmptyWorkText},
    {18, kZero, Lit("Production Deal"), Lit("Source Purchase"), Composed(DealSourcePurchase),
     kEmptyWorkText | kUserChoiceZero},
    {19, kZero, Lit("Turn Sound On"), Lit("Here"), kFresh, kNoEffect},
    {20, kOwn, kTalentName, Lit("Calls It Quits!"), Composed(WorkTextAndTwoBreaks), kEmptyWorkText},
    {21, kOwn, Lit("New Deal!"), kBlank, kWorkText, kNoEffect},
    {30, kOwn, kStudioName, Lit("Loan Repayment"), kWorkText, kNoEffect},
    {31, kOwn, kStudioName, Lit("Windfall!"), kWorkText, kNoEffect},
    {32, kOwn, kStudioName, Lit("Takes Out Mortgage!"), kWorkText, kNoEffect},
    {33, kOwn, kStudioName, Lit("Sells Artwork"), Composed(ArtSale), kNoEffect},
    {34, kOwn, kStudioName, Lit("Sells Yacht"), Composed(YachtSale), kNoEffect},
    {35, kOwn, kStudioName, Lit("Sells Aircraft"), Composed(AircraftSale), kNoEffect},
    {36, kOwn, kStudioName, Lit("Makes Transfer!"), Composed(CashTransfer), kNoEffect},
    {37, kZero, Lit("Pitch Meeting Deal"), Lit("Source Purchase"), Composed(PitchSourcePurchase),
     kEmptyWorkText | kUserChoiceZero},
    {39, kZero, Lit("Agent Package"), Lit("Source Purchase"), Composed(PackageSourcePurchase),
     kEmptyWorkText | kUserChoiceZero},
    {52, kZero, kTitle, Dict(1242), kHelp, kNoEffect},
    {53, kZero, kTitle, Dict(1243), kHelp, kNoEffect},
    {54, kZero, kTitle, Dict(1244), kHelp, kNoEffect},
    {68, kOwn, kTitle, Dict(1245), kHelp, kNoEffect},
    {69, kZero, Dict(1246), kMoneyA, kHelp, kScratchCyAZero},
    {148, kZero, Dict(1247), kMoneyA, kHelp, kNoEffect},
    {149, kZero, Dict(1248), kMoneyA, kHelp, kNoEffect},
    {150, kZero, Dict(1249), kMoneyA, kHelp, kNoEffect},
    {151, kZero, Lit("Negative Cash Balance"), kMoneyA, kHelp, kNoEffect},
    {152, kZero, Dict(1250), kMoneyA, kHelp, kNoEffect},
    {153, kZero, Dict(1251), Composed(MoneyE), kHelp, kNoEffect},
    {154, kOwn, Dict(1252), Composed(ForcedSaleLine), kHelp, kNoEffect},
    {187, kZero, Composed(ArtHeadline), Composed(ArtChangeLine), kHelp, kNoEffect},
    {257, kZero, Lit("No Awards To Consider"), kBlank, kHelp, kNoEffect},
    {286, kOwn, Lit("Awards Canceled!"), kBlank, kHelp, kNoEffect},
    {391, kOwn, Lit("Production Deal"), Lit("Breach Of Contract"), kHelp, kNoEffect},
    {411, kZero, Lit("Talent Withdrawal"), Lit("Schedule Conflict"), kHelp, kNoEffect},
    {412, kZero, Lit("Warning!"), Lit("Talent May Walk"), kHelp, kNoEffect},
    {413, kZero, Lit("Talent Withdraws!"), Lit("Pursuing Other Projects"), kHelp, kNoEffect},
    {414, kZero, Lit("Pre-Production"), Lit("Delay Almost Over"), kHelp, kNoEffect},
    {416, kZero, Lit("Talent Withdraws!"), Lit("Start Date Missed"), kHelp, kNoEffect},
    {417, kZero, Lit("Schedule Conflict(s)"), Lit("Cannot Greenlight"), kHelp, kNoEffect},
    {422, kZero, Lit("Partnership Ends!"), Lit("Money Returned"), kHelp, kNoEffect},
    {423, kZero, Lit("Partnership Bid!"), kBlank, kHelp, kPartnerFromChoice},
    {434, kOwn, Composed(OtherStudioName), Lit("Partnership Accepted"), kHelp, kPartnerFromOther},
    {435, kOwn, kStudioName, Lit("Movie Released"), kHelp, kNoEffect},
    {436, kOwn, kStudioName, Lit("Movie Released"), kHelp, kPartnerFromOther},
    {437, kOwn, kStudioName, Lit("Movie Released"), kHelp, kPartnerFromOther},
    {448, kZero, Lit("Breach Of Contract"), Lit("2 Sequels Lost!"), kHelp, kNoEffect},
    {449, kZero, kTitle, Dict(1241), kHelp, kNoEffect},
    {450, kZero, Lit("WARNING!"), Lit("Negative Cash Balance"), kHelp, kNoEffect},
    {451, kZero, Lit("Warning!"), Lit("No Pre-Prod Start"), kHelp, kNoEffect},
    {452, kZero, Lit("Post-Prod Re-Edit"), Lit("Is Complete"), kHelp, kNoEffect},
    {453, kZero, Lit("WARNING!"), Lit("May Be In Breach"), kHelp, kNoEffect},
    {454, kOwn, Lit("Partnership"), Lit("Repayment"), kFresh, kPartnerFromChoice},
    {478, kOwn, Composed(BreachHeadline), Lit("Breach Of Contract"), kHelp, kNoEffect},
};

// Walks the table from the top and gives nullptr for a number without a row, such as 3. Both
// callers test for that before they use the result.
const AgendaKind* FindKind(int kind) {
    for (const AgendaKind& k : kKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

// N is the width of the field, taken from the argument, so one function serves the 50-character
// lines and the 1000-character text.
template <std::size_t N>
void Fill(FixedText<N>& field, const Line& line) {
    switch (line.source) {
        case Line::Fresh:
        case Line::Help:
            return;
        case Line::Blank:
            field.assign("");
            return;
        case Line::Literal:
            field.assign(line.literal);
            return;
        case Line::Dict:
            field.assign(GetDictText(line.dict));
            return;
        case Line::Composed:
            // A composer that returns nothing leaves the field as it was, while an empty string
            // would be assigned. BreachHeadline relies on the difference.
            if (const std::optional<std::string> text = line.compose()) field.assign(*text);
            return;
    }
}

}  // namespace

// Looks at the table alone: no composer runs and no register changes, so it can be asked at any
// time. An unknown kind gives false.
bool AgendaKindUsesHelp(int kind) {
    const AgendaKind* k = FindKind(kind);
    return k != nullptr && k->text.source == Line::Help;
}

bool FillAgendaItem(AgendaRec& item) {
    const AgendaKind* k = FindKind(item.Kind);
    // Leaves before anything is written, so an unknown kind changes neither the item nor the
    // registers. The false it returns is the same as for a known kind with a text of its own.
    if (k == nullptr) return false;
    if (k->ownStudio) item.Studio = CurPlayer;
    Fill(item.Headline, k->headline);
    Fill(item.SecondLine, k->secondLine);
    Fill(item.Text, k->text);
    // The effects have to wait until all three lines are made, because the composers read the
    // registers they clear. For kind 12 both the second line and the text look at ScratchCyC;
    // clearing it between them would lose the "no release date" marker.
    const unsigned e = k->effects;
    // The copies into the item come before the clearing below. For kind 17 with UserChoice 4, the
    // text names slot 4, DealSlot becomes 4, and only then does UserChoice go to 0.
    if (e & kDealSlotFromChoice) item.DealSlot = UserChoice;
    if (e & kPartnerFromChoice) item.PartnerStudio = UserChoice;
    if (e & kPartnerFromOther) item.PartnerStudio = OtherStudio;
    if (e & kEmptyWorkText) WorkText.clear();
    if (e & kUserChoiceZero) UserChoice = 0;
    if (e & kScratchCyAZero) ScratchCyA = Money(0);
    if (e & kScratchCyCZero) ScratchCyC = Money(0);
    // By now the registers are already cleared. A caller that goes on to read the help record for
    // kind 69, for instance, finds ScratchCyA at 0.
    return k->text.source == Line::Help;
}

}  // namespace velmora
