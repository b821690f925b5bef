// The agent's opening demands.
#include "talent/agent_demands.h"

#include "core/project_file.h"
#include "core/talent_file.h"
#include "talent/contract_record.h"

namespace velmora {

void InitAgentDemands() {
    // A rating of 101 becomes 98, while exactly 100 stays.
    if (CurTalent.AgentRating > 100) CurTalent.AgentRating = 98;
    ContractRec& n = NegotiationRec;
    n.PerDiem[kOfferColumn] = CurTalent.PerDiemMonthly;
    Money salary = CurTalent.SalaryAsTalent;
    int points = CurTalent.PointsAsTalent;
    // The talent figures set above stand for every role other than 11 and 12.
    if (CurRole == 11) {
        salary = CurTalent.SalaryAsDirector;
        points = CurTalent.PointsAsDirector;
    } else if (CurRole == 12) {
        salary = CurTalent.SalaryAsProducer;
        points = CurTalent.PointsAsProducer;
    }
    // Both columns start from identical figures; only the per diem goes into kOfferColumn alone.
    for (int c = 1; c <= 2; ++c) {
        n.Salary[c] = salary;
        n.Points[c] = points;
    }
}

}  // namespace velmora
