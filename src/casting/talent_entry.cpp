// A talent's entries in the per-talent tables.
#include "casting/talent_entry.h"

#include <array>

#include "core/project_file.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"

namespace velmora {

namespace {

constexpr int kLastActress = 1200;
constexpr int kLastProducer = 1800;

int OneIfSet(const Flag& f) {
    return f.get() == Flag::True ? 1 : 0;
}

}  // namespace

TalentTerms TermsForRole(const TalentRec& t, int role) {
    return TermsAs(t, role == kDirectorRole   ? CatDirector
                      : role == kProducerRole ? CatProducer
                                              : CatActor);
}

Money& JobSalary(TalentRec& t, int id) {
    if (id <= kLastActress) return t.SalaryAsTalent;
    if (id <= kLastProducer) return t.SalaryAsProducer;
    return t.SalaryAsDirector;
}

void SetTalentProfile(const TalentRec& t, int id, int roleKind) {
    std::array<int, kTalentProfileBytes> p{};
    if (roleKind >= 1 && roleKind < kDirectorRole) {
        p = {t.ActionRating,         t.ComedyRating,         t.DramaRating,
             t.HumilityRating,       t.SexAppealRating,      t.ScreenPresenceRating,
             t.WorkEthicRating,      t.ComposureRating,      t.TakesDirectionRating,
             OneIfSet(t.TakesSmallRoles), OneIfSet(t.DoesNudity)};
    } else if (roleKind == kDirectorRole || roleKind == kProducerRole) {
        // The record holds authority before visionary; the profile the other way round.
        const auto& a = roleKind == kProducerRole ? t.ProducerAttrs : t.DirectorAttrs;
        p = {a[1], a[2], a[3], a[5], a[4], a[6], a[7], a[8], a[9], 0, 0};
    } else {
        return;
    }
    for (int k = 1; k <= kTalentProfileBytes; ++k) TalentStatus2.TalentRatings(k, id) = p[k - 1];
}

void IndexNewTalent() {
    const int id = CurTalentId;
    if (id == 0) return;
    const TalentRec& t = CurTalent;
    TalentStatus.TalentActive[id] = true;
    TalentStatus.StatusByteA[id] = 0;
    TalentStatus.StatusByteB[id] = 0;
    TalentStatus.TalentDealStudio[id] = 0;
    TalentStatus.TalentRating[id] = t.TalentRating;
    TalentStatus.TalentInPool[id] = true;
    // Not hired: a newcomer marked hired would be passed over by every studio's automatic
    // casting and by the death checks for good; a hire sets both marks itself.
    TalentStatus.TalentWorking[id] = false;
    TalentFlags2[id] = false;
    if (CurRole < kDirectorRole && id <= kPerformerIdCount) {
        TalentStatus.TalentNudity[id] = t.DoesNudity.get();
        TalentStatus.TalentSmallRoles[id] = t.TakesSmallRoles.get();
    }
    if (CurRole >= 1 && CurRole <= kProducerRole)
        TalentStatus.TalentPoints[id] = TermsForRole(t, CurRole).points;
    SetTalentProfile(t, id, CurRole);
}

}  // namespace velmora
