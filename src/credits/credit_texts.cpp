// The default words of each opening-credit type.
#include "credits/credit_texts.h"

#include <cctype>
#include <string>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/literal_texts.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "credits/crew_names.h"
#include "credits/opening_credits.h"

namespace velmora {

namespace {

constexpr int kDirector = 11;
constexpr int kProducer = 12;
constexpr const char* kCrewJobs[] = {
    "Casting", "Music", "Costume Designer", "Editor", "Production Designer", "Cinematographer"};

// Line e of credit type t.
void SetLine(int t, int e, const std::string& text) {
    CreditsElements.ElementText(t, e) = text;
}

void TurnOn(int t) {
    CreditsDesign.TypeInUse[t] = true;
}

// The full name of the talent hired for role r, read from the talent file; a single blank
// when nobody is hired.
std::string RoleFullName(int r) {
    const int id = CurProject.RoleTalentId[r];
    if (id <= 0) return JoinFullName("", "", "");
    CurTalentId = id;
    ReadTalentRec();
    return JoinFullName(CurTalent.FirstName.str(), CurTalent.MiddleName.str(),
                        CurTalent.LastName.str());
}

// "an" before a name stored with the role that begins with a vowel, "a" otherwise.
std::string RoleArticle(int r) {
    const std::string name = CurProject.RoleTalentName[r].trimmed();
    const char c =
        name.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    const bool vowel = c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
    return vowel ? DictMark1844 : DictMark462;
}

std::string StudioNameOf(int player) {
    return Players[player].StudioName.trimmed();
}

void StudioPresents(int t) {
    int line = 2;
    SetLine(t, line, StudioNameOf(CurPlayer));
    // A partner outside 1-10 names no studio.
    for (const int partner : {static_cast<int>(CurProject.DomesticPartner),
                              static_cast<int>(CurProject.ForeignPartner)}) {
        if (partner < 1 || partner > 10) continue;
        SetLine(t, ++line, "And");
        SetLine(t, ++line, StudioNameOf(partner));
    }
    SetLine(t, ++line,
            CurProject.ProductionBudget > Money(100000000) ? "Proudly Presents" : "Presents");
    TurnOn(t);
}

// The character's name can be credited when it is written, not blank and not the word
// "optional".
bool CharacterNameUsable(int r) {
    const FixedText<50>& field = CurProject.CharacterName[r];
    std::string lower = field.trimmed();
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return field[0] != '\0' && !lower.empty() && lower != "optional";
}

// A cast role's card: "Introducing" for a newcomer, "And" for a role of kind 7, the name,
// and the character. Above the title "And" follows "Introducing"; below it, it replaces it.
void CastRole(int t, int r, bool aboveTitle) {
    const std::int16_t wanted = aboveTitle ? Flag::True : Flag::False;
    if (CurProject.RoleActive[r].get() != Flag::True ||
        CurProject.RoleNameAboveTitle[r].get() != wanted)
        return;
    TurnOn(t);
    const std::string name = RoleFullName(r);
    const bool kind7 = CurProject.RoleKind[r] == 7;
    int line = 1;
    if (CurProject.RoleIntroducing[r].get() == Flag::True) SetLine(t, 1, "Introducing");
    if (kind7) {
        if (aboveTitle) {
            SetLine(t, ++line, "And");
        } else {
            SetLine(t, 1, "And");
        }
    }
    SetLine(t, ++line, name);
    if (kind7 && CharacterNameUsable(r))
        SetLine(t, ++line, "as " + CurProject.CharacterName[r].trimmed());
}

// A crew card: the job, and a made-up name while the design is being built for its project.
void Crew(int t) {
    SetLine(t, 1, kCrewJobs[t - 25]);
    TurnOn(t);
    if (CreditsDesign.ProjectId != Money(0)) return;
    bool used = false;
    for (int k = 25; k <= 30; ++k)
        if (CreditsElements.ElementText(k, 2).trimmed() == kCrewCompanyCredit) used = true;
    const CrewName name = DrawCrewName(used);
    SetLine(t, 2, name.first + " " + name.last);
}

void TwoLines(int t, const std::string& first, const std::string& second) {
    SetLine(t, 1, first);
    SetLine(t, 2, second);
    TurnOn(t);
}

}  // namespace

void BuildCreditTypeTexts(int t) {
    const ProjectRec& p = CurProject;
    if (t == 1) {
        StudioPresents(t);
    } else if (t == 2 || t == 3) {
        const int r = t == 2 ? kProducer : kDirector;
        SetLine(t, 1, RoleArticle(r));
        SetLine(t, 2, RoleFullName(r));
        SetLine(t, 3, t == 2 ? "Production" : "Film");
        TurnOn(t);
    } else if (t >= 4 && t <= 13) {
        CastRole(t, t - 3, true);
    } else if (t == 14) {
        SetLine(t, 2, p.Title.str());
        TurnOn(t);
    } else if (t >= 15 && t <= 24) {
        CastRole(t, t - 14, false);
    } else if (t >= 25 && t <= 30) {
        Crew(t);
    } else if (t == 31) {
        if (p.SourceKind < 2 || p.SourceKind > 29) return;
        std::string kind;
        SourceKindText(p.SourceKind, kind);
        TwoLines(t, "Based On The " + kind + " By", p.SourceAuthor.trimmed());
    } else if (t == 32) {
        TwoLines(t, "Executive Producer", GetPlayerFullName());
    } else if (t == 33) {
        TwoLines(t, "Produced By", RoleFullName(kProducer));
    } else if (t == 34) {
        std::string writer = p.WritingCredit.trimmed();
        if (writer.empty()) writer = p.WriterName.trimmed();
        if (writer.empty()) writer = p.SourceAuthor.trimmed();
        TwoLines(t, "Screenplay By", writer);
    } else if (t == 35) {
        TwoLines(t, "Directed By", RoleFullName(kDirector));
    }
}

}  // namespace velmora
