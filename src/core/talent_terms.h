// What a talent asks to be paid for each kind of work, as the talent record holds it.
#pragma once

#include "base/money.h"
#include "core/talent_record.h"

namespace velmora {

// The money terms of one kind of work: salary, points (percent) and pay-or-play (-1 yes).
struct TalentTerms {
    Money salary;
    int points = 0;
    int payOrPlay = 0;
};

// The terms the talent asks as a producer (category 3), as a director (4), or else as talent
// (acting, for actors and actresses alike).
inline TalentTerms TermsAs(const TalentRec& t, int category) {
    if (category == CatProducer)
        return {t.SalaryAsProducer, t.PointsAsProducer, t.PayOrPlayProducer};
    if (category == CatDirector)
        return {t.SalaryAsDirector, t.PointsAsDirector, t.PayOrPlayDirector};
    return {t.SalaryAsTalent, t.PointsAsTalent, t.PayOrPlayTalent};
}

}  // namespace velmora
