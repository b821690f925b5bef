// The talent inspector's record listing.
#include "devtools/talent_listing.h"

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/money_text.h"
#include "core/source_texts.h"
#include "core/talent_file.h"
#include "devtools/project_viewer.h"

namespace velmora {

namespace {

// Turns one talent record into rows of text, top to bottom. TalentListingLines drives the work: it
// pushes its own rows and hands the same vector to the section helpers for attributes, deal, job
// and awards, so the order of the calls is the order of the rows. Studio names, the studio count
// and the human flags are read from the globals Players and CurGame, so the text reflects the game
// as it stands at the call. The job section also loads a project record, into a ProjectRec the
// caller supplies. ListingPlaceFor works apart from this, checking a row number against a row
// count.
const std::string kSpacer = "  ";  // the listing's blank line

// Taking long long lets the record's narrower integer fields widen without loss and come out as
// decimal digits.
std::string Plain(long long n) {
    return std::to_string(n);
}

std::string YesNo(int flag) {
    return YesNoText(flag);
}

// The rating word of a value: the word of its bracket 1-5.
std::string RatingWord(int value) {
    // The value is first reduced to its bracket, and SourceCodeText writes that bracket's word
    // into text, so the listing shows words and not the stored number.
    std::string text;
    SourceCodeText(GetValueBracket(value), text);
    return text;
}

// Wraps MonthText, which hands back its result through a parameter, so that a month can be used
// inside a string expression.
std::string MonthWord(int month) {
    std::string text;
    MonthText(month, text);
    return text;
}

// The range check that guards the 1-based Players array and the project slot arithmetic. A stored
// 0 fails it, as does 11.
bool IsStudio(int studio) {
    return studio >= 1 && studio <= 10;
}

// The trimmed name of studio k; empty for a number that names no studio.
std::string StudioName(int studio) {
    // The check comes before the array access, so an out-of-range number from a record gives an
    // empty name instead of reading outside Players.
    return IsStudio(studio) ? Players[studio].StudioName.trimmed() : std::string();
}

// The studios of the game: NumStudios, kept within 1-10.
int StudioCount() {
    const int n = CurGame.NumStudios;
    // A count of 0 gives 1 and a count of 14 gives 10, so loops from 1 to this value run at least
    // once and stay within the numbers IsStudio accepts.
    return n < 1 ? 1 : n > 10 ? 10 : n;
}

std::string FullName(const TalentRec& t) {
    std::string name = t.FirstName.trimmed();
    // The middle name brings its own leading space and is added only when something is left after
    // trimming; without this test, a talent with no middle name would show two spaces between
    // first and last name.
    if (!t.MiddleName.trimmed().empty()) name += " " + t.MiddleName.trimmed();
    return name + " " + t.LastName.trimmed();
}

std::string AgentName(int agent) {
    // Agent numbers are 1-based. A number outside 1 to kAgentCount gives an empty text, so the
    // listing still has its agent name row, with nothing after the label.
    return agent >= 1 && agent <= kAgentCount ? AgentNames[agent].trimmed() : std::string();
}

// The number of rows depends on the category: 11 for an actor or actress, 9 for a producer or
// director, none for another category. Rows further down the listing shift accordingly, so their
// positions can't be fixed constants.
void AttributeLines(const TalentRec& t, std::vector<std::string>& lines) {
    auto add = [&lines](const char* label, int value) {
        lines.push_back(label + RatingWord(value));
    };
    if (t.Category == CatActor || t.Category == CatActress) {
        add("Action Rating         : ", t.ActionRating);
        add("Comedy Rating         : ", t.ComedyRating);
        add("Drama Rating          : ", t.DramaRating);
        add("Humility Rating       : ", t.HumilityRating);
        add("Sex Appeal Rating     : ", t.SexAppealRating);
        add("Screen Presence Rating: ", t.ScreenPresenceRating);
        add("Work Ethic Rating     : ", t.WorkEthicRating);
        add("Composure Rating      : ", t.ComposureRating);
        add("Takes Direction Rating: ", t.TakesDirectionRating);
        lines.push_back("Does Nudity           : " + YesNo(t.DoesNudity));
        lines.push_back("Takes Small Roles     : " + YesNo(t.TakesSmallRoles));
        // Returning here keeps performers out of the producer and director table below.
        return;
    }
    if (t.Category != CatProducer && t.Category != CatDirector) return;
    // These labels must stay in the order of the rating arrays: the loop below pairs them by
    // position alone.
    static const char* const kLabels[9] = {
        "Action Rating     : ", "Comedy Rating     : ", "Drama Rating      : ",
        "Authority Rating  : ", "Visionary Rating  : ", "On Time Rating    : ",
        "On Budget Rating  : ", "Story Sense Rating: ", "With SFX Rating   : "};
    // Producers and directors share the nine labels but keep their ratings in separate arrays; the
    // category picks which one is read.
    const auto& ratings = t.Category == CatProducer ? t.ProducerAttrs : t.DirectorAttrs;
    // The ratings count from 1 and the labels from 0, hence k - 1: rating 1 goes with "Action
    // Rating" and rating 9 with "With SFX Rating".
    for (int k = 1; k <= 9; ++k) add(kLabels[k - 1], ratings[k]);
}

// Adds a single "None" row when DealStudio is 0, otherwise 13 rows. The terms, dates and rights
// are all taken from index 3 of their arrays, while the studio, category and remaining subsidy are
// single fields.
void DealLines(const TalentRec& t, std::vector<std::string>& lines) {
    if (t.DealStudio == 0) {
        lines.push_back("Production Deal: None");
        return;
    }
    static const char* const kCategories[4] = {"Actor", "Actress", "Producer", "Director"};
    const int category = t.DealCategory;
    lines.push_back("Studio: " + StudioName(t.DealStudio));
    lines.push_back("Annual Subsidy: " + FormatMoney(t.DealAnnualSubsidy[3]));
    lines.push_back("Terms    : " + DealTermsText(t.DealTerms[3]));
    lines.push_back("Years    : " + Plain(t.DealYears[3]));
    // No separator is added here between month and year, so any gap has to come from the helpers'
    // own text. The same holds for the other date rows.
    lines.push_back("From     : " + MonthWord(t.DealFromMonth[3]) +
                    BlankLedNumber(t.DealFromYear[3]));
    lines.push_back("To       : " + MonthWord(t.DealToMonth[3]) + BlankLedNumber(t.DealToYear[3]));
    lines.push_back("Act      : " + YesNo(t.DealAct[3]));
    lines.push_back("Direct   : " + YesNo(t.DealDirect[3]));
    lines.push_back("Produce  : " + YesNo(t.DealProduce[3]));
    lines.push_back("Write    : " + YesNo(t.DealWrite[3]));
    lines.push_back("Final Cut: " + YesNo(t.DealFinalCut[3]));
    lines.push_back("Remaining Subsidy: " + FormatMoney(t.DealRemainingSubsidy));
    // The label is made a std::string because the conditional yields a plain character pointer,
    // and two such pointers can't be joined with +. Categories are 1-based, so 3 picks "Producer";
    // a value outside 1 to 4 leaves the row blank after its label.
    lines.push_back(std::string("Category : ") +
                    (category >= 1 && category <= 4 ? kCategories[category - 1] : ""));
}

// The title of the current job's project, read into jobProject; empty when the studio or
// the slot names no project record.
std::string JobTitle(const TalentRec& t, ProjectRec& jobProject) {
    const int slot = t.JobSlot;
    // Both numbers are checked before the index is worked out, because a bad slot could otherwise
    // land on another studio's project: studio 1 with slot 31 would give record 31, which is
    // studio 2's first.
    if (!IsStudio(t.JobStudio) || slot < 1 || slot > 30) return {};
    // Each studio owns 30 consecutive records, counted from 1: studio 3, slot 5 is (3 - 1) * 30 +
    // 5 = 65. The accepted numbers span records 1 to 300.
    if (!ReadInspectorProject((t.JobStudio - 1) * 30 + slot, jobProject)) return {};
    return jobProject.Title.trimmed();
}

// Adds one row when JobStudio is 0, otherwise nine. In the one-row case jobProject is not touched,
// so it keeps whatever the caller had in it.
void JobLines(const TalentRec& t, ProjectRec& jobProject, std::vector<std::string>& lines) {
    if (t.JobStudio == 0) {
        lines.push_back("Working Job 1: No");
        return;
    }
    lines.push_back("Studio: " + StudioName(t.JobStudio));
    // This call also fills jobProject as a side effect. The row is added even when no title can be
    // found, so the job section keeps its length.
    lines.push_back("Title: " + JobTitle(t, jobProject));
    lines.push_back("Months Working      : " + Plain(t.JobMonths));
    lines.push_back("From                : " + MonthWord(t.JobFromMonth) +
                    BlankLedNumber(t.JobFromYear));
    lines.push_back("To                  : " + MonthWord(t.JobToMonth) +
                    BlankLedNumber(t.JobToYear));
    lines.push_back("Working As Talent   : " + YesNo(t.WorkingAsTalent));
    lines.push_back("Working As Director : " + YesNo(t.WorkingAsDirector));
    lines.push_back("Working As Producer : " + YesNo(t.WorkingAsProducer));
    lines.push_back("Working As Writer   : " + YesNo(t.WorkingAsWriter));
}

// The seven award categories the listing shows (2-8), with their labels.
void AwardLines(const Array1<Byte, 10>& counts, std::vector<std::string>& lines) {
    static const char* const kLabels[7] = {"Best Director: ",
                                           "Best Actor: ",
                                           "Best Actress: ",
                                           "Best Supporting Actor: ",
                                           "Best Supporting Actress: ",
                                           "Best Original Screenplay: ",
                                           "Best Screenplay Adaptation: "};
    // The label index trails the category by two: category 2 takes the first label, "Best
    // Director", and category 8 the last, "Best Screenplay Adaptation".
    for (int k = 2; k <= 8; ++k) lines.push_back(kLabels[k - 2] + BlankLedNumber(counts[k]));
}

}  // namespace

// Builds the whole listing afresh on each call. The row count varies with the talent's category,
// deal and job and with the studios in play, so use the size of the returned vector and not a
// fixed number. jobProject is an output, written only when the job names a valid studio and slot.
std::vector<std::string> TalentListingLines(const TalentRec& t, ProjectRec& jobProject) {
    std::vector<std::string> lines;
    auto add = [&lines](const std::string& line) { lines.push_back(line); };
    auto spacer = [&lines] { lines.push_back(kSpacer); };

    add("Name: " + FullName(t));
    add("Game DB Index: " + ZeroFilled(t.GameDbIndex, 4));
    spacer();
    add("Active: " + YesNo(t.Active));
    add("New Talent: " + YesNo(t.NewTalent));
    add("Unique IDX: " + t.UniqueIdx.str());
    spacer();
    add("Age: " + BlankLedNumber(t.Age));
    std::string gender;
    GenderText(t.Gender, gender);
    add("Age: " + gender);
    add("Talent Rating: " + RatingWord(t.TalentRating));
    spacer();
    add("Agent IDX: " + BlankLedNumber(t.AgentIdx));
    add("Agent Name: " + AgentName(t.AgentIdx));
    add("Agent Rating: " + RatingWord(t.AgentRating));
    spacer();
    add("    - - - Talent Attributes - - - ");
    AttributeLines(t, lines);
    spacer();
    spacer();
    add("Award Winner: " + YesNo(t.AwardWinner));
    add("Award Noms -               See Below");
    add("Award Wins -               See Below");
    add("Auditions -                See Below");
    spacer();
    add("Critical Acclaim: " + RatingWord(t.CriticalAcclaim));
    spacer();
    add("Decisions -                See Below");
    add("Director Secret Rating: " + YesNo(t.DirectorSecretRating));
    spacer();
    add("Final Cut:  ?????");
    spacer();
    add("Has Directed: " + YesNo(t.HasDirected));
    add("Has Produced: " + YesNo(t.HasProduced));
    add("Has Written: " + YesNo(t.HasWritten));
    spacer();
    add("Studio Films");
    // One row per studio in play, using the same 1-based number for the name and for the film
    // count. Studios beyond StudioCount get no row.
    for (int k = 1; k <= StudioCount(); ++k)
        add(StudioName(k) + DictMark315 + " " + GroupThousands(t.StudioFilms[k]));
    add("Has Made Total Films:" + BlankLedNumber(t.TotalFilms));
    spacer();
    // Computer-run studios are skipped but the numbering is not closed up: with humans at 1 and 3,
    // the rows read for players 1 and 3.
    for (int k = 1; k <= StudioCount(); ++k)
        if (CurGame.HumanFlags[k] == Flag::True)
            add("Has Notes From Player" + BlankLedNumber(k) + ": " + YesNo(t.PlayerHasNote[k]));
    spacer();
    add("Interested In Project -    See Below");
    spacer();
    // Three separate loops group the rows by kind: the grosses, then the movies, then the studios.
    for (int k = 1; k <= 3; ++k) add("Last Gross " + Plain(k) + ": " + FormatMoney(t.LastGross[k]));
    for (int k = 1; k <= 3; ++k) add("Last Movie " + Plain(k) + ": " + t.LastMovie[k].trimmed());
    for (int k = 1; k <= 3; ++k) {
        const int studio = t.LastStudio[k];
        const std::string label = k < 3 ? "Last Studio " + Plain(k) + ": " : "Last Studio: ";
        // The test is repeated here, although StudioName has its own, so that a number naming no
        // studio shows a dash and not an empty text.
        add(label + (IsStudio(studio) ? StudioName(studio) : "-"));
    }
    spacer();
    add("Last Salary (Talent)  : " + FormatMoney(t.LastSalaryTalent));
    add("Last Salary (Director): " + FormatMoney(t.LastSalaryDirector));
    add("Last Salary (Producer): " + FormatMoney(t.LastSalaryProducer));
    add("Last Salary (Writer)  : " + FormatMoney(t.LastSalaryWriter));
    spacer();
    std::string genre;
    GenreText(t.LookingFor, genre);
    add("Looking For: " + genre);
    spacer();
    add("Magic *It* Rating: Shhhh. Secret.");
    add("Movie Star: " + YesNo(t.MovieStar));
    spacer();
    add("Pay Or Play (Talent)  : " + YesNo(t.PayOrPlayTalent));
    add("Pay Or Play (Director): " + YesNo(t.PayOrPlayDirector));
    add("Pay Or Play (Producer): " + YesNo(t.PayOrPlayProducer));
    add("Pay Or Play (Writer)  : " + YesNo(t.PayOrPlayWriter));
    spacer();
    add("Per Diem (Monthly): " + FormatMoney(t.PerDiemMonthly));
    spacer();
    add("Pic File: " + t.PicFile.trimmed());
    add("Player-Defined Record: " + YesNo(t.PlayerDefined));
    add("Production Co: " + t.ProductionCo.trimmed());
    spacer();
    add("Points (As Talent)   : " + Plain(t.PointsAsTalent) + "%");
    add("Points (As Director) : " + Plain(t.PointsAsDirector) + "%");
    add("Points (As Producer) : " + Plain(t.PointsAsProducer) + "%");
    add("Points (As Writer)   : " + Plain(t.PointsAsWriter) + "%");
    spacer();
    add("Popularity: " + RatingWord(t.Popularity));
    add("Public Devotion: " + RatingWord(t.PublicDevotion));
    spacer();
    add("Salary (As Talent)    : " + FormatMoney(t.SalaryAsTalent));
    add("Salary (As Director)  : " + FormatMoney(t.SalaryAsDirector));
    add("Salary (As Producer)  : " + FormatMoney(t.SalaryAsProducer));
    add("Salary (As Writer)    : " + FormatMoney(t.SalaryAsWriter));
    spacer();
    add("Start Salary (As T): " + FormatMoney(t.StartSalaryTalent));
    add("Start Salary (As D): " + FormatMoney(t.StartSalaryDirector));
    add("Start Salary (As P): " + FormatMoney(t.StartSalaryProducer));
    add("Start Salary (As W): " + FormatMoney(t.StartSalaryWriter));
    spacer();
    add("Stunts: " + YesNo(t.Stunts));
    spacer();
    add("Total Grosses   : " + FormatMoney(t.TotalGrosses));
    spacer();
    add("Wants To Direct : " + YesNo(t.WantsToDirect));
    add("Wants To Produce: " + YesNo(t.WantsToProduce));
    add("Wants To Write  : " + YesNo(t.WantsToWrite));
    add(" ");
    add("    * * * Production Deal * * * ");
    DealLines(t, lines);
    spacer();
    spacer();
    add("    * * * Work - Job 1 * * * ");
    // Runs after the deal section and may read a project record; the rest of the listing comes
    // from the talent record and the globals.
    JobLines(t, jobProject, lines);
    for (int k = 0; k < 8; ++k) spacer();
    add("    * * * Award Nominations * * * ");
    AwardLines(t.AwardNoms, lines);
    spacer();
    add("    * * * Award Wins * * * ");
    // The same helper serves nominations and wins, so both sections keep identical labels and
    // order; the heading pushed before each call tells them apart.
    AwardLines(t.AwardWins, lines);
    spacer();
    add("    * * * Interested * * * ");
    add("    * * * Interested Studio 1 * * * ");
    spacer();
    add("    * * * Auditions * * * ");
    add("    * * * Auditions Studio 1 * * * ");
    spacer();
    add("    * * * Decisions * * * ");
    add("    * * * Decisions Studio 1 * * * ");
    return lines;
}

// Rows count from 0, so with 120 rows, 119 is accepted and gives {119, 119}, while 120 or a
// negative number gives {-1, 0}. With a count of 0 no row is accepted. Callers should test for the
// -1 before using the place as an index.
ListingPlace ListingPlaceFor(int fieldLine, int lineCount) {
    if (fieldLine < 0 || fieldLine >= lineCount) return {-1, 0};
    return {fieldLine, fieldLine};
}

}  // namespace velmora
