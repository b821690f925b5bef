// A film's end-credit entries.
#include "credits/end_credit_lines.h"

#include <cctype>
#include <string>

#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "credits/crew_names.h"
#include "setup/random_whole.h"

namespace velmora {

// Element 0 is a filler, so this start state already holds entry 1 and CreditLineTop gives 1
// before the first build.
std::vector<CreditLineRec> CreditLines(2);
std::int16_t PresenterCreditLine = 0;
std::int16_t TitleCreditLine = 0;
std::int16_t CrewCreditLine = 0;
std::int16_t ClosingCreditLine = 0;

namespace {

constexpr int kDirector = 11;
constexpr int kProducer = 12;
// The labels of the six crew entries, in order.
constexpr int kCrewLabels[6] = {2054, 2011, 2055, 2056, 2057, 2058};
// The crew name every crew entry gets when the names are not drawn.
constexpr int kFixedCrewFirst = 2052;
constexpr int kFixedCrewLast = 2053;

struct NameParts {
    std::string first;
    std::string last;
};

std::string Trim(const std::string& s) {
    return TrimBlanks(s);
}

// "an" before a name that begins with a vowel, "a" otherwise (also for no name).
std::string CreditArticle(const std::string& name) {
    // Trimmed first, so a leading blank does not hide the vowel.
    const std::string t = Trim(name);
    const char c =
        t.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
    const bool vowel = c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
    return vowel ? DictMark1844 : DictMark462;
}

// The name of the talent hired for role r, read from the talent file; empty parts when nobody
// is hired.
NameParts RoleCreditName(int r) {
    const int id = CurProject.RoleTalentId[r];
    // With nobody hired the function returns before the read and CurTalent keeps whoever was read
    // earlier. Otherwise the read replaces both CurTalentId and CurTalent.
    if (id <= 0) return {};
    CurTalentId = id;
    ReadTalentRec();
    // The outer trim drops the joining blank when there is no middle name.
    return {Trim(CurTalent.FirstName.trimmed() + " " + CurTalent.MiddleName.trimmed()),
            CurTalent.LastName.str()};
}

// Only the first part decides, and it already includes the middle name. When it is blank both
// parts are replaced together, so a real name is not mixed with a dictionary one.
NameParts WithFallback(NameParts name, int firstText) {
    if (Trim(name.first).empty()) name = {GetDictText(firstText), GetDictText(2045)};
    return name;
}

// The name is lowered before the comparison, so "Optional" and "OPTIONAL" are refused as well. The
// cast to unsigned char keeps tolower defined for characters with a negative value.
bool CharacterRowWanted(int j) {
    const FixedText<50>& field = CurProject.CharacterName[j];
    std::string lower = field.trimmed();
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return !lower.empty() && lower != "optional" && field[0] != '\0';
}

// A budget of exactly 100,000,000 or less returns without a draw. Above that one random number is
// used up before the crew names are drawn, so the budget also shifts which crew names follow. A
// draw of 55 gives "Is Proud To Present", 43 the extravaganza, and 30 falls through to text 2050.
std::string PresenterPhrase() {
    if (CurProject.ProductionBudget <= Money(100000000)) return GetDictText(2051);
    const int r = RandomWholeBelow(100);
    if ((r >= 1 && r <= 20) || (r >= 50 && r <= 60)) return "Is Proud To Present";
    if (r >= 21 && r <= 25) return "Presents For Your Viewing Pleasure";
    if (r >= 41 && r <= 45) return "Presents A Cinematic Extravaganza";
    if (r >= 61 && r <= 65) return "Presents A Cinematic Experience";
    return GetDictText(2050);
}

// Fills CreditLines in the order the roll shows them. Each step takes its entry through Next, and
// a step with nothing to credit returns before doing so, which leaves no gaps in the numbering. At
// most 25 entries are used: presenter, two makers, ten cast, title, six crew, source and four
// closing ones.
class Builder {
  public:
    explicit Builder(std::int16_t randomCrew) : randomCrew_(randomCrew) {}

    void Run() {
        // The whole list is replaced first, so nothing of an earlier film stays behind. The size
        // is not changed again during the run, which keeps the references from Next valid.
        CreditLines.assign(kCreditLineCount + 1, EmptyCreditLine());
        PresenterCreditLine = 1;
        Presenter();
        Maker(kProducer, 861, "Production");
        Maker(kDirector, 862, "Film");
        for (int j = 1; j <= 10; ++j) Cast(j, true);
        Title();
        for (int j = 1; j <= 10; ++j) Cast(j, false);
        Crew();
        Source();
        Closing();
    }

  private:
    // Counts up before the access, so the first call yields entry 1 and i_ is afterwards the
    // number of the entry just handed out.
    CreditLineRec& Next() { return CreditLine(++i_); }

    void Set(CreditLineRec& e, int row, const std::string& text) { e.Text[row] = text; }

    void Presenter() {
        CreditLineRec& e = Next();
        const ProjectRec& p = CurProject;
        const std::string own = Players[CurPlayer].StudioName.trimmed();
        if (p.DomesticPartner == 0 && p.ForeignPartner == 0) {
            Set(e, 2, own);
        } else if (p.DomesticPartner > 0 || p.ForeignPartner > 0) {
            // Only one partner is named, and the domestic one wins when both are set.
            const int partner = p.DomesticPartner > 0 ? p.DomesticPartner : p.ForeignPartner;
            Set(e, 1, own);
            Set(e, 2, "And " + Players[partner].StudioName.trimmed());
        }
        Set(e, 4, PresenterPhrase());
        e.Used = -1;
    }

    // The producer's or the director's entry: article, name and "Production" or "Film".
    void Maker(int role, int fallbackText, const char* word) {
        // The article is chosen from the name stored in the project, while the name shown comes
        // from the talent file or the dictionary.
        const std::string article = CreditArticle(CurProject.RoleTalentName[role].str());
        const NameParts name = WithFallback(RoleCreditName(role), fallbackText);
        CreditLineRec& e = Next();
        Set(e, 2, article + " " + Trim(name.first));
        Set(e, 3, Trim(name.last) + " " + word);
        e.Used = -1;
    }

    void Cast(int j, bool aboveTitle) {
        const ProjectRec& p = CurProject;
        const std::int16_t wanted = aboveTitle ? -1 : 0;
        // A role matches just one of the two passes, so it is credited either above or below the
        // title and not twice.
        if (p.RoleActive[j].get() != -1 || p.RoleNameAboveTitle[j].get() != wanted) return;
        NameParts name = RoleCreditName(j);
        if (!aboveTitle && Trim(name.first).empty())
            name = {GetDictText(860), GetDictText(2045) + " " + std::to_string(j)};
        CreditLineRec& e = Next();
        std::string prefix;
        std::string character;
        if (p.RoleKind[j] == 7) {
            prefix = "And";
            if (CharacterRowWanted(j)) character = "as " + p.CharacterName[j].trimmed();
        }
        Set(e, 2, prefix + " " + Trim(name.first));
        Set(e, 3, Trim(name.last));
        Set(e, 4, character);
        e.Used = -1;
    }

    void Title() {
        CreditLineRec& e = Next();
        // The title's number depends on the cast named above it. With two such roles the entries
        // run presenter 1, producer 2, director 3, cast 4 and 5, title 6.
        CurProject.CreditsByte = ToByte(i_);
        TitleCreditLine = ToInt16(i_);
        Set(e, 2, CurProject.Title.str());
        e.Used = -1;
    }

    void Crew() {
        // Lives for one build, so the company credit can appear once among these six entries and
        // becomes possible again in the next build.
        bool companyCreditUsed = false;
        for (int k = 0; k < 6; ++k) {
            CreditLineRec& e = Next();
            if (k == 0) CrewCreditLine = ToInt16(i_);
            Set(e, 1, GetDictText(kCrewLabels[k]));
            CrewName name;
            if (randomCrew_ == -1) {
                name = DrawCrewName(companyCreditUsed);
            } else {
                name = {GetDictText(kFixedCrewFirst), GetDictText(kFixedCrewLast)};
            }
            Set(e, 2, Trim(name.first));
            Set(e, 3, Trim(name.last));
            e.Used = -1;
        }
    }

    void Source() {
        const ProjectRec& p = CurProject;
        // A kind outside 2-29 takes no entry, so the closing entries then follow the crew
        // directly.
        if (p.SourceKind < 2 || p.SourceKind > 29) return;
        std::string kind;
        SourceKindText(p.SourceKind, kind);
        CreditLineRec& e = Next();
        Set(e, 1, GetDictText(2059) + " " + kind + " " + GetDictText(2060));
        Set(e, 2, p.SourceAuthor.trimmed());
        e.Used = -1;
    }

    void Closing() {
        const ProjectRec& p = CurProject;
        const PlayerRec& owner = Players[CurPlayer];
        CreditLineRec& own = Next();
        ClosingCreditLine = ToInt16(i_);
        Set(own, 1, GetDictText(275));
        Set(own, 2, Trim(owner.FirstName.trimmed() + " " + owner.MiddleName.trimmed()));
        Set(own, 3, owner.LastName.trimmed());
        own.Used = -1;

        const NameParts producer = WithFallback(RoleCreditName(kProducer), 861);
        CreditLineRec& prod = Next();
        Set(prod, 1, GetDictText(2061));
        Set(prod, 2, Trim(producer.first));
        Set(prod, 3, Trim(producer.last));
        prod.Used = -1;

        const NameParts unhelped = RoleCreditName(kProducer);
        std::string writer = p.WritingCredit.trimmed();
        if (writer.empty()) writer = p.WriterName.trimmed();
        if (writer.empty()) writer = p.SourceAuthor.trimmed();
        if (writer.empty()) writer = Trim(unhelped.first);
        CreditLineRec& wr = Next();
        Set(wr, 1, GetDictText(2062));
        Set(wr, 2, writer);
        wr.Used = -1;

        const NameParts director = WithFallback(RoleCreditName(kDirector), 862);
        CreditLineRec& dir = Next();
        Set(dir, 1, GetDictText(2063));
        Set(dir, 2, Trim(director.first));
        Set(dir, 3, Trim(director.last));
        dir.Used = -1;
    }

    std::int16_t randomCrew_;
    // Number of the last entry handed out; 0 before the first.
    int i_ = 0;
};

}  // namespace

CreditLineRec EmptyCreditLine() {
    CreditLineRec e;
    for (int k = 1; k <= 5; ++k) e.Text[k] = "";
    e.FontName = MainFontName;
    return e;
}

CreditLineRec& CreditLine(int i) {
    // Entry 0 is refused although the vector has such an element, so a forgotten or unset entry
    // number raises an error instead of changing the filler.
    if (i < 1 || i >= static_cast<int>(CreditLines.size())) RaiseError(ErrSubscriptOutOfRange);
    return CreditLines[static_cast<std::size_t>(i)];
}

int CreditLineTop() {
    return static_cast<int>(CreditLines.size()) - 1;
}

// The argument governs the crew names alone; the presenter's phrase may still use a random number
// when it is not -1.
void BuildEndCreditLines(std::int16_t randomCrew) {
    Builder(randomCrew).Run();
}

void CutEndCreditLines() {
    // Two elements are the filler and entry 1. References to the earlier entries are invalid after
    // this.
    CreditLines.assign(2, EmptyCreditLine());
}

void ResetEndCreditLinesState() {
    CutEndCreditLines();
    PresenterCreditLine = TitleCreditLine = CrewCreditLine = ClosingCreditLine = 0;
}

}  // namespace velmora
