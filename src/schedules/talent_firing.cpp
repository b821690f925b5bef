// Firing a hired talent from a project.
#include "schedules/talent_firing.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "projects/project_costs.h"
#include "projects/project_list.h"
#include "projects/project_schedule.h"
#include "projects/project_status.h"
#include "schedules/project_withdrawals.h"
#include "schedules/talent_hire.h"
#include "schedules/work_schedule.h"
#include "setup/random_whole.h"

namespace velmora {

namespace {

constexpr int kDirectorRole = 11;
constexpr int kProducerRole = 12;
constexpr int kNotInterested = 128;  // audition mark
constexpr int kFiredNewsType = 74;
constexpr int kLowRankBuzz = 75;  // a talent ranked below this takes the buzz down to 1

std::string JobText(int r, int gender) {
    if (r == kDirectorRole) return "Director";
    if (r == kProducerRole) return "Producer";
    return gender == 1 ? "Actor" : "Actress";
}

std::string Headline() {
    const int d = RandomWholeBelow(100);
    if (d <= 20) return "Gets The Boot!";
    if (d <= 40) return "Canned!";
    if (d <= 60) return "Shown The Door!";
    if (d <= 80) return "Fired!";
    return "Sent Packing!";
}

// The firing on the project in CurProject: his audition entries, the payout, the news item,
// the emptied role and the status; the project is written.
void FireFromProject(int r, int talentId, const TalentRec& talent) {
    ProjectRec& p = CurProject;
    const int slot = p.ProjectIdx;
    AuditionResultsRec& results = AuditionResults[CurPlayer];
    for (int role = 1; role <= kRoles; ++role)
        for (int e = 1; e <= kAuditionEntries; ++e) {
            const int cell = AuditionResultsRec::Cell(e, role, slot);
            if (results.TalentIds[cell] != talentId) continue;
            results.Marks[cell] = kNotInterested;
            AuditionList[CurPlayer].TalentIds[cell] = 0;
        }

    const bool payOrPlay = p.RolePayOrPlay[r] == Flag::True;
    // A contract the film already paid (a voice part after the start, a live-action part once
    // shooting began) costs nothing more to end.
    const Money paid = ContractOwed(p, r);
    if (paid > Money()) {
        PayOutRoleSalary(r);
        ShowProjectCostToDate();
    }

    ClearNewsRec();
    CurNews.Headline = p.Title.trimmed();
    CurNews.Line2 = JobText(r, talent.Gender);
    CurNews.Line3 = FormatTalentRecName(talent) + " " + Headline();
    CurNews.Line4 = "Rumors Run Rampant";
    CurNews.Story = paid > Money() ? "Pay Or Play " + FormatMoney(paid)
                              : std::string("Studio Says Bye-Bye At No Cost");
    CurNews.Line6 = "";
    CurNews.NewsType = kFiredNewsType;
    CurNews.SubType = p.Genre;
    CurNews.Prominence = 0;
    WriteNewsRec();

    CurRole = r;
    ClearRoleSlotTerms();
    p.RolePayOrPlay[r] = payOrPlay;
    p.RoleTalentId[r] = 0;
    p.RoleHiredId[r] = 0;
    p.RoleTalentName[r] = "";
    p.RoleSalary[r] = Money();
    p.RoleSequelContract[r] = false;
    p.Status = ProjectStatus::CastingIncomplete;
    WriteProjectRec(slot);
}

// The months of talent id (his bank in the working copy) booked for the film in `slot` of
// CurPlayer when he is fired from role r of p (the film before the role is emptied). When he
// holds no other role in it they are freed. When he does (he acts and directs, or acts and
// produces) only the months of the roles he keeps stay booked, with those roles' jobs: the
// months only the fired role took are freed (an actor who no longer directs is free before
// and after the shoot), and the months he keeps still hold him, as freed the film's director
// would look free to every studio's casting. True when he keeps a role.
bool LeaveRoleMonths(const ProjectRec& p, int r, int id, int slot) {
    std::vector<RoleMonths> kept;
    for (int k = 1; k <= kRoles; ++k)
        if (k != r && p.RoleTalentId[k] == id) kept.push_back(RoleMonthsOf(p, k, false, false));
    if (kept.empty()) {
        RemoveTalentBookings(slot, CurPlayer);
        return false;
    }
    // The film's months as months after its pre-production start, and how many of them the
    // kept roles take.
    const int start = PreProductionStartMonth(p);
    const auto jobsAt = [&kept](int offset) {
        int jobs = 0;
        for (const RoleMonths& k : kept)
            if (offset >= k.offset && offset < k.offset + k.length) jobs |= k.jobs;
        return jobs;
    };
    int length = 0;
    const int whole = PhaseCalendarOf(p).Whole();
    for (int offset = 0; offset < whole; ++offset)
        if (jobsAt(offset) != 0) ++length;
    for (int m = 1; m <= kWorkMonths; ++m) {
        WorkBooking b = GetWorkBooking(m);
        if (b.Studio != CurPlayer || b.Project != slot) continue;
        const int jobs = jobsAt(m - start);
        if (jobs == 0) {
            SetWorkBooking(m, m, WorkBooking{});
            continue;
        }
        b.Jobs = static_cast<std::uint8_t>(jobs | (b.Jobs & JobWrite));
        b.Months = static_cast<std::uint8_t>(std::min(length, 255));
        SetWorkBooking(m, m, b);
    }
    StoreWorkBank();
    return true;
}

// The contract he keeps on the film no longer names the job he was fired from: a lead fired
// as director no longer reads "Will Direct", one fired as producer no longer "Will Produce".
void DropFiredJobFromKeptContract(ProjectRec& p, int r, int id) {
    if (r != kDirectorRole && r != kProducerRole) return;
    for (int k = 1; k <= kCastRoles; ++k) {
        if (p.RoleTalentId[k] != id) continue;
        if (r == kDirectorRole) p.RoleWillDirect[k] = false;
        if (r == kProducerRole) p.RoleWillProduce[k] = false;
    }
}

}  // namespace

void FireTalentFromProject() {
    const int r = CurRole;
    const int slot = CurProject.ProjectIdx;
    const int shown = CurTalentId;
    const int fired = CurProject.RoleTalentId[r];
    CurTalentId = fired;
    ReadTalentRec();
    LoadWorkBank();
    SetTalentBankIndex();
    // His job stays the film's while he keeps another role in it.
    if (!LeaveRoleMonths(CurProject, r, fired, slot)) CurTalent.HireMark = false;
    DropFiredJobFromKeptContract(CurProject, r, fired);
    WriteTalentRec();
    const TalentRec talent = CurTalent;

    FireFromProject(r, fired, talent);
    // One of two sequels shot together: he leaves the other one too, and so do his months
    // under its slot (left there they would keep him busy for a film he is no longer in).
    if (CurProject.ShootingTwoSequels == Flag::True) {
        const int first = CurProject.SiblingSlots[1];
        const int second = CurProject.SiblingSlots[2];
        const int other = first != slot ? first : second != slot ? second : slot;
        if (other != slot && other >= 1 && other <= kProjectSlots) {
            ReadProjectRec(other);
            bool holds = false;
            for (int role = 1; role <= kRoles; ++role)
                holds |= CurProject.RoleTalentId[role] == fired;
            if (holds) {
                CurTalentId = fired;
                LoadWorkBank();
                LeaveRoleMonths(CurProject, r, fired, other);
                DropFiredJobFromKeptContract(CurProject, r, fired);
                FireFromProject(r, fired, talent);
            }
        }
    }

    // Free again unless a booked month or a film, his other role in this one included, still
    // holds him: left marked hired, every studio's casting, the pitch meetings and the deaths
    // passed him over.
    LetFiredTalentGo(fired);
    const int rank = TalentMarks.Rank[fired];
    CurTalentId = shown;
    ReadProjectRec(slot);
    ProjectRec& p = CurProject;
    if (rank < kLowRankBuzz)
        p.BuzzFactor = 1;
    else if (p.BuzzFactor > 2)
        p.BuzzFactor = p.BuzzFactor - 1;
    WriteProjectRec(slot);
    CurRole = r;
}

}  // namespace velmora
