// Automatic casting of a whole project.
#include "casting/auto_cast.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "casting/auditions.h"
#include "casting/casting_screen.h"
#include "casting/casting_status.h"
#include "casting/talent_entry.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_tables.h"
#include "negotiation/agent_demands.h"
#include "negotiation/contract_record.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/mouse_pointer.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "projects/project_status.h"
#include "schedules/talent_hire.h"
#include "ui/screen_modes.h"

namespace velmora {

namespace {

constexpr int kShortlistSize = kAuditionEntries;
constexpr long long kNoSalaryLimit = 100000000;
constexpr long long kSupportingCap = 5000000;  // roles above 3
constexpr long long kSmallRoleCap = 1000000;   // roles above 6, the director and producer too
constexpr int kLastRankOwnSequelTerms = 24;    // ranks 1-24 keep their agent's sequel demands
constexpr char kFailureText[] = "Could not complete Talent Automatic Casting.";
constexpr char kFailureTitle[] = "Casting Error  ";

bool IsHumanStudio() {
    return CurGame.HumanFlags[CurPlayer] == Flag::True;
}

struct Shortlist {
    std::array<int, kShortlistSize + 1> id{};
    std::array<int, kShortlistSize + 1> score{};
    int size = 0;

    // The candidate takes the first place whose score is below his, the places after it move
    // down and the last drops off; a score no place is below is not kept.
    void Offer(int talentId, int talentScore) {
        for (int k = 1; k <= size; ++k) {
            ErrLoop3 = k;
            if (score[k] >= talentScore) continue;
            for (int j = size; j > k; --j) {
                id[j] = id[j - 1];
                score[j] = score[j - 1];
            }
            id[k] = talentId;
            score[k] = talentScore;
            return;
        }
    }
};

// The search limits of one role.
struct RoleSearch {
    Money minSalary{0};
    Money maxSalary{kNoSalaryLimit};
    int minPoints = 0;
    int maxPoints = 100;
    RoleRequirementList mins{};
    int genreA = 0;  // requirement columns 1-3 added to the score; 0 none
    int genreB = 0;
    int roleAge = 0;  // 0 = no age window
    int agePlus = 0;
    int ageMinus = 0;
    int firstId = 0;
    int lastId = -1;
};

// The first role (1-12) holding a flag, with its hired talent; 0 and 0 when none does.
struct Holder {
    int role = 0;
    int talentId = 0;
};
Holder FirstHolder(const Array1<Flag, kRoles>& flags) {
    for (int r = 1; r <= kRoles; ++r)
        if (flags[r] == Flag::True) return {r, CurProject.RoleTalentId[r]};
    return {};
}

int Clamp40To80(int v) {
    return std::max(40, std::min(v, 80));
}

// The head (1 cast, 2 director, 3 producer) whose options serve role r.
int HeadOf(int r) {
    return r == kDirectorRole ? 2 : r == kProducerRole ? 3 : 1;
}

void GenreColumns(int genre, int& a, int& b) {
    static constexpr int kColumns[11][2] = {{3, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 2}, {1, 3},
                                            {2, 1}, {2, 3}, {3, 1}, {3, 2}, {0, 0}};
    const int g = genre >= 1 && genre <= 10 ? genre : 0;
    a = kColumns[g][0];
    b = kColumns[g][1];
}

// The age window of a cast role: the studio's range, or a narrower one for the young.
void AgeWindow(int age, const DeptHeadSettings& heads, int& plus, int& minus) {
    plus = heads.HeadByteC;
    minus = heads.HeadByteD;
    if ((age >= 5 && age <= 7) || (age >= 11 && age <= 16)) {
        minus = 1;
        plus = 2;
    } else if ((age >= 8 && age <= 10) || age == 17 || age == 18) {
        minus = 1;
        plus = 3;
    } else if (age == 19 || age == 20) {
        minus = 2;
        plus = 4;
    } else if (age >= 21 && age <= 24) {
        minus = 3;
        plus = 5;
    }
}

RoleSearch LimitsOf(int r, const Holder& casting, const Holder& director) {
    const ProjectRec& p = CurProject;
    const DeptHeadSettings& heads = Players[CurPlayer].DeptHeads;
    const int k = HeadOf(r);
    RoleSearch s;
    if (r <= kCastRoles) {
        if (heads.HeadMode[k] == 1) {
            s.minSalary = heads.HeadAmountA[k];
            s.maxSalary = heads.HeadAmountB[k];
            s.minPoints = heads.HeadByteA[k];
            s.maxPoints = heads.HeadByteB[k];
        }
        for (int a = 1; a <= 9; ++a)
            s.mins[a] =
                static_cast<std::int16_t>(r <= 3 ? int(heads.HeadAttributeMinimums(k, a)) : 0);
        if (casting.talentId > 0 && r <= 3)
            for (int a = 5; a <= 7; ++a)
                s.mins[a] =
                    static_cast<std::int16_t>(Clamp40To80(p.RoleTalentSnapshot[a][casting.role]));
        s.mins[10] = r >= 6 ? 1 : 0;
        s.mins[11] = p.RoleDesc9[r] != 0 ? 1 : 0;
        if (r >= 4) s.minSalary = Money(0);
    } else {
        if (heads.HeadMode[k] == 1) {
            s.minSalary = heads.HeadAmountA[k];
            s.maxSalary = heads.HeadAmountB[k];
        }
        for (int a = 1; a <= 9; ++a)
            s.mins[a] = static_cast<std::int16_t>(int(heads.HeadAttributeMinimums(k, a)));
        s.mins[10] = 0;
        s.mins[11] = 0;
        if (r == kDirectorRole && director.talentId > 0)
            for (int a = 5; a <= 7; ++a) s.mins[a] = 66;
    }
    // The caps reach the director and the producer too: none paid 1,000,000 or more is
    // searched for them.
    if (r > 3 && s.maxSalary > Money(kSupportingCap)) s.maxSalary = Money(kSupportingCap);
    if (r > 6 && s.maxSalary > Money(kSmallRoleCap)) s.maxSalary = Money(kSmallRoleCap);

    GenreColumns(p.RoleDesc5[r], s.genreA, s.genreB);
    if (r <= kCastRoles) {
        s.roleAge = p.RoleAge[r];
        AgeWindow(s.roleAge, heads, s.agePlus, s.ageMinus);
        if (p.RoleTalentKind[r] == 1) {
            s.firstId = 1;
            s.lastId = 600;
        } else if (p.RoleTalentKind[r] == 2) {
            s.firstId = 601;
            s.lastId = 1200;
        }
    } else if (r == kDirectorRole) {
        s.firstId = 1801;
        s.lastId = 2400;
    } else {
        s.firstId = 1201;
        s.lastId = 1800;
    }
    return s;
}

// Some audition entry of the role holds the talent with a negotiation mark.
bool MarkedInRole(int id, int r) {
    const AuditionResultsRec& a = AuditionResults[CurPlayer];
    for (int e = 1; e <= kAuditionEntries; ++e) {
        const int cell = AuditionResultsRec::Cell(e, r, CurSlot);
        if (a.TalentIds[cell] == id && a.Marks[cell] > 0) return true;
    }
    return false;
}

bool IsCandidate(int id, int r, const RoleSearch& s) {
    StatusTalentId = static_cast<std::int16_t>(id);
    if (IsTalentNotInterested() != 0) return false;
    if (MarkedInRole(id, r)) return false;
    if (TalentStatus.TalentActive[id] != Flag::True) return false;
    if (TalentStatus.TalentWorking[id].isSet() || TalentFlags2[id].isSet()) return false;
    if (s.roleAge != 0) {
        const int age = TalentMarks.Mark[id];
        if (age < s.roleAge - s.ageMinus || age > s.roleAge + s.agePlus) return false;
    }
    const Money salary = TalentMarks.Salary[id];
    if (salary < s.minSalary || salary >= s.maxSalary) return false;
    const int points = TalentStatus.TalentPoints[id];
    if (points < s.minPoints || points > s.maxPoints) return false;
    std::int16_t meets = 0;
    const std::int16_t talent = static_cast<std::int16_t>(id);
    MeetsRoleRequirements(talent, s.mins, meets);
    // A retired talent stays in the tables of talent in play; his record tells.
    return meets == -1 && !TalentRecordSaysGone(id);
}

// Up to two passes over the role's ids; the second, 10 points lower on every attribute, only
// when the first found nobody.
void SearchRole(int r, RoleSearch& s, Shortlist& list) {
    for (int pass = 1; pass <= 2; ++pass) {
        int found = 0;
        for (int id = s.firstId; id <= s.lastId; ++id) {
            ErrLoop2 = id;
            if (!IsCandidate(id, r, s)) continue;
            ++found;
            int score = TalentStatus.TalentRating[id];
            if (s.genreA > 0) score += TalentStatus2.TalentRatings(s.genreA, id);
            if (s.genreB > 0) score += TalentStatus2.TalentRatings(s.genreB, id);
            list.Offer(id, score);
        }
        if (found > 0) return;
        for (int a = 1; a <= 9; ++a)
            s.mins[a] = static_cast<std::int16_t>(std::max(0, s.mins[a] - 10));
    }
}

// Auditions the shortlist for role r; the best result's talent, 0 when nobody auditioned.
int AuditionShortlist(int r, const Shortlist& list) {
    int best = 0;
    int winner = 0;
    for (int k = 1; k <= list.size; ++k) {
        ErrLoop4 = k;
        if (list.id[k] <= 0) continue;
        CurTalentId = list.id[k];
        ErrValue3 = CurTalentId;
        ReadTalentRec();
        CurRole = r;
        ScratchCyB = Money(kAutoCastAudition);
        RateAuditionFit();
        const int entry = Players[CurPlayer].CastingCounts(CurSlot, r);
        if (entry < 1 || entry > kAuditionEntries) continue;
        const AuditionResultsRec& a = AuditionResults[CurPlayer];
        const int cell = AuditionResultsRec::Cell(entry, r, CurSlot);
        if (a.Ratings[cell] > best) {
            best = a.Ratings[cell];
            winner = a.TalentIds[cell];
        }
    }
    return winner;
}

std::string RoleLabel(int r) {
    if (r == kDirectorRole) return GetDictText(862);
    if (r == kProducerRole) return GetDictText(861);
    return GetDictText(378) + BlankLedNumber(r);
}

// A role nobody qualifies for: a person's studio marks it, and is told of it with the others
// once every role has been tried.
void MarkUncast(int r, std::vector<int>& uncast) {
    if (!IsHumanStudio()) return;
    uncast.push_back(r);
    CurProject.RoleAutoCastMark[r] = -1;
    CurProject.RoleAutoCast[r] = 0;
}

// One message for the whole run names every role left uncast ("Role 2, Role 5 and Director
// could not be cast: ..."): a box for each, one after another, told the player nothing more.
void ReportUncast(const std::vector<int>& uncast) {
    if (uncast.empty()) return;
    std::string roles;
    for (std::size_t n = 0; n < uncast.size(); ++n) {
        if (n > 0) roles += n + 1 == uncast.size() ? " and " : ", ";
        roles += RoleLabel(uncast[n]);
    }
    MsgBox(roles + " " + GetDictText(2066), MbCritical, AppTitle);
}

// Hires the winner onto role r on his agent's demands (the studio's sequel options for talent
// ranked below the first 24), then writes the project so that no booking outlives a failure.
// A hire refused for another film's months leaves the role open.
void HireWinner(int r, int winner) {
    ProjectRec& p = CurProject;
    CurTalentId = winner;
    ErrValue3 = winner;
    DoEvents();
    ReadTalentRec();
    const TalentTerms terms = TermsForRole(CurTalent, r);
    p.RolePayOrPlay[r] = terms.payOrPlay;
    p.RolePoints[r] = terms.points;
    p.RoleSalary[r] = terms.salary;
    ErrCallLine = 14;
    ResetContractRec();
    InitAgentDemands();
    if (TalentMarks.Rank[winner] > kLastRankOwnSequelTerms) {
        const DeptHeadSettings& heads = Players[CurPlayer].DeptHeads;
        const int k = HeadOf(r);
        ContractRec& n = NegotiationRec;
        n.SequelContract[kAgentColumn] = heads.HeadFlagB[k];
        n.SequelMinimum[kAgentColumn] = heads.HeadAmountC[k];
        n.SequelSalary[kAgentColumn] = heads.HeadAmountD[k];
        n.SequelPoints[kAgentColumn] = heads.HeadByteG[k];
    }
    ErrCallLine = 15;
    InNegotiation[1] = 0;
    CurRole = r;
    int column = kAgentColumn;
    const bool hired = TalentHired(column);
    CurRole = r;
    // Another film holds him in a month the role needs (a person was told which): the role
    // stays open.
    if (!hired) return;

    ErrCallLine = 16;
    TalentStatus.TalentWorking[winner] = true;
    TalentFlags2[winner] = true;
    ScratchCyB = Money(0);
    p.RoleTalentId[r] = winner;
    p.RoleHiredId[r] = winner;
    p.RolePerDiem[r] = CurTalent.PerDiemMonthly;
    p.RoleTalentName[r] = GetTalentFullName();
    p.RoleAutoCast[r] = -1;
    CurTalent.HireMark = true;
    WriteTalentRec();
    ErrCallLine = 17;
    WriteProjectRec(p.ProjectIdx);
}

// A person's studio starts a role left uncast afresh: no auditions counted and none filed.
void ClearUncastRoleAuditions(int r) {
    Players[CurPlayer].CastingCounts(CurSlot, r) = 0;
    ClearRoleAuditionEntries(CurPlayer, CurSlot, r);
    AuditionResults[CurPlayer].CurrentResults[r] = 0;
}

void InputAllowed(bool on) {
    SetMousePointer(on ? PointerShape::Arrow : PointerShape::Hourglass);
    CurGame.MenuBarReady = on;
    CurGame.ScreenReady = on;
    CurGame.ListReady = on;
}

void CastProject() {
    ProjectRec& p = CurProject;
    const bool human = IsHumanStudio();
    ErrCallLine = 2;
    InputAllowed(false);
    ScratchInt = kAutoCastRunning;
    p.AutoCastDone = true;

    ErrCallLine = 3;
    Holder casting = FirstHolder(p.RoleCastingApproval);
    Holder director = FirstHolder(p.RoleDirectorApproval);
    if (p.StoryType > 1) casting = director = Holder{};
    const int shownTalent = CurTalentId;
    ErrValue1 = shownTalent;

    std::vector<int> uncast;
    for (int r = 1; r <= kRoles; ++r) {
        ErrLoop1 = r;
        if (p.RoleActive[r] != Flag::True || p.RoleTalentId[r] != 0) continue;
        ErrCallLine = 6;
        Shortlist list;
        list.size =
            human ? std::clamp(kShortlistSize - int(Players[CurPlayer].CastingCounts(CurSlot, r)),
                               0, kShortlistSize)
                  : 0;
        ErrCallLine = 7;
        RoleSearch search = LimitsOf(r, casting, director);
        ErrCallLine = 11;
        SearchRole(r, search, list);
        ErrCallLine = 12;
        const int winner = AuditionShortlist(r, list);
        ErrCallLine = 13;
        if (winner == 0)
            MarkUncast(r, uncast);
        else
            HireWinner(r, winner);
    }
    ReportUncast(uncast);

    ErrCallLine = 18;
    if (human) CurTalentId = shownTalent;
    if (CurTalentId > 0) ReadTalentRec();
    ComputeProjectStatus();
    WriteProjectRec(p.ProjectIdx);
    if (human) {
        ErrCallLine = 19;
        Run(Hooks.RefreshProjectList);
        if (p.RoleTalentId[kDirectorRole] > 0) CurTalentId = p.RoleTalentId[kDirectorRole];
        DrawCastingScreen();
        for (int r = 1; r <= kRoles; ++r) {
            if (p.RoleActive[r] != Flag::True || p.RoleTalentId[r] != 0) continue;
            ClearUncastRoleAuditions(r);
            Players[CurPlayer].TalentLists[1].ListC[17] = 0;
        }
    }
}

}  // namespace

void TalentAutoCast() {
    ClearErrorContext();
    ErrProcName = "Talent Auto-Cast";
    ErrPlayer = CurPlayer;
    try {
        CastProject();
    } catch (const ProgramEnded&) {
        throw;
    } catch (...) {
        MsgBox(kFailureText, MbInformation, std::string(kFailureTitle) + AppTitle);
    }
    InputAllowed(true);
    ScratchInt = 0;
    // A role without a winner leaves the audition marker behind: the player's next audition
    // would not be counted against the allowance.
    ScratchCyB = Money(0);
    ClearErrorContext();
}

}  // namespace velmora
