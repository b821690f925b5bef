// The status rule of a project and its genre class.
#include "projects/project_status.h"

#include <algorithm>
#include <array>

#include "core/project_file.h"

namespace velmora {

namespace {

bool IsTrue(const Flag& f) {
    return f.get() == Flag::True;
}
bool IsFalse(const Flag& f) {
    return f.get() == Flag::False;
}

}  // namespace

void ComputeProjectStatus() {
    ProjectRec& p = CurProject;
    namespace S = ProjectStatus;
    // A required rewrite and running writing are only left by their own operations.
    if (p.Status == S::RewriteRequired || p.Status == S::Writing) return;

    // Every test that holds overwrites the code, so the last one that holds decides: the
    // earliest thing still missing on the road from screenplay to release.
    int status = S::AwaitingRelease;
    if (p.ReleaseWeek == 0 || p.ReleaseMonth == 0 || p.ReleaseYear == 0) status = S::NoReleaseDate;
    if (p.ReleaseDelay > 0) status = S::ReEdit;
    if (p.ReleaseCostC == Money() && p.Screens > 0) status = S::NoAdvertisingBudget;
    const bool pre = IsTrue(p.PreProductionStarted);
    const bool prod = IsTrue(p.ProductionStarted);
    const bool post = IsTrue(p.PostProductionStarted);
    if (pre && prod && post && IsFalse(p.ReadyForRelease)) status = S::InPostProduction;
    if (pre && prod && IsFalse(p.PostProductionStarted)) status = S::InProduction;
    if (pre && IsFalse(p.ProductionStarted) && IsFalse(p.PostProductionStarted))
        status = S::InPreProduction;
    // A start booked for a later month is marked started but has not begun: its list row keeps
    // saying so until the month's production check makes the start (which clears the booking),
    // rather than reading "In Pre-Production to" months before pre-production runs.
    if (pre && p.Scheduled == 1 && IsFalse(p.ProductionStarted)) status = S::DelayedStart;
    if (IsFalse(p.PreProductionStarted)) status = S::NoStartDate;
    if (p.RoleHiredId[11] == 0) status = S::NoDirector;
    if (p.RoleHiredId[12] == 0) status = S::NoProducer;
    for (int r = 1; r <= kCastRoles; ++r) {
        if (IsTrue(p.RoleActive[r]) && p.RoleHiredId[r] == 0) {
            status = S::CastingIncomplete;
            break;
        }
    }
    if (status == S::CastingIncomplete) {
        if (IsTrue(p.ProductionDeal))
            status = S::CastingProductionDeal;
        else if (IsTrue(p.PitchDeal))
            status = S::CastingPitchDeal;
        else if (IsTrue(p.PackageDeal))
            status = S::CastingPackageDeal;
    }
    if (IsFalse(p.Greenlight) && IsTrue(p.ScriptDone)) status = S::NoGreenlight;
    if (IsTrue(p.SequelScriptsFlag) && IsTrue(p.ShootingTwoSequels))
        status = S::WaitingForOtherSequel;
    if (IsFalse(p.ScriptDone)) status = S::NoScreenplay;
    p.Status = status;
}

std::uint8_t GetGenreClass() {
    static constexpr std::array<int, 24> kClass1 = {1,  2,  12, 14, 20, 21, 29, 31, 35, 39, 40, 41,
                                                    42, 48, 49, 61, 62, 65, 66, 67, 68, 69, 70, 76};
    static constexpr std::array<int, 6> kClass2 = {5, 7, 54, 58, 80, 81};
    const int genre = CurProject.Genre;
    if (std::find(kClass1.begin(), kClass1.end(), genre) != kClass1.end()) return 1;
    if (std::find(kClass2.begin(), kClass2.end(), genre) != kClass2.end()) return 2;
    return 3;
}

}  // namespace velmora
