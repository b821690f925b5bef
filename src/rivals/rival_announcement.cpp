// The announcement of a computer studio's new film and the hiring of its cast.
#include "rivals/rival_announcement.h"

#include <algorithm>

#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "events/news_project_writers.h"
#include "platform/random.h"
#include "projects/project_costs.h"
#include "schedules/talent_hire.h"

namespace velmora {

namespace {

constexpr int kScreenplayKind = 1;
constexpr int kLastCastRole = 10;
constexpr int kHireColumn = 1;

bool Dated(const ProjectRec& p) {
    return p.ReleaseMonth > 0 && p.ReleaseYear > 0;
}

}  // namespace

std::string RivalPurchaseText(const std::string& studio, const std::string& kindText,
                              const std::string& title, Money amount, int kind) {
    std::string t = studio + " purchased " + kindText + " \"" + title + "\" for " +
                    FormatMoney(amount);
    return t + (kind == kScreenplayKind ? DotMark
                                        : std::string(" and a First Draft screenplay has been "
                                                      "completed."));
}

int RivalAuditionRating(float draw) {
    return std::min(static_cast<int>(draw * 25.0f) + 81, 100);
}

void AIWriteDFAndAgenda(std::int16_t& kind) try {
    ErrorGuard guard("AI Write DF And Agenda");
    ProjectRec& p = CurProject;
    ErrCallLine = 1;
    if (CurScreen == kRivalDealScreen)
        WriteNewsProductionDealWith(CurSource.Price);
    else
        WriteNewsBuysTurnaroundProject(p.SourceCost);
    ErrCallLine = 2;
    WriteNewsSequelsShooting();
    ErrCallLine = 3;
    if (Dated(p)) WriteNewsReleaseDateSet();

    ErrCallLine = 4;
    const Money amount = p.SourceCost > Money() ? p.SourceCost : p.DealAmount;
    std::string kindText;
    SourceKindText(kind, kindText);
    ErrCallLine = 5;
    WorkText = RivalPurchaseText(Players[CurPlayer].StudioName.trimmed(), kindText,
                                 p.Title.trimmed(), amount, kind);
    ErrCallLine = 6;
    if (!Dated(p)) ScratchCyC = Money(kNoReleaseDateMarker);
} catch (...) {
    GuardedProcedureFailed();
}

void AITalentHired() try {
    ErrorGuard guard("AI Talent Hired");
    ProjectRec& p = CurProject;
    CurSlot = p.ProjectIdx;
    for (int r = 1; r <= kRoles; ++r) {
        ErrLoop1 = r;
        ErrCallLine = 1;
        const int id = p.RoleTalentId[r];
        if (id <= 0) continue;
        ErrValue1 = id;
        int rating = -1;
        if (r <= kLastCastRole) {
            ErrCallLine = 2;
            rating = RivalAuditionRating(NextRandom());
            p.RoleHireByte[r] = rating;
        }
        ErrCallLine = 3;
        CurRole = r;
        CurTalentId = id;
        ReadTalentRec();
        int column = kHireColumn;
        const bool hired = TalentHired(column);
        ErrProcName = "AI Talent Hired";
        if (!hired) {
            // Another film holds him in a month the role books (the casting passes such a
            // talent over): the role stays open rather than name a talent no month holds here.
            // His hired marks are that film's and stay as they are.
            p.RoleTalentId[r] = 0;
            p.RoleHiredId[r] = 0;
            p.RoleTalentName[r] = "";
            continue;
        }
        // The hire takes an audition rating only from the studio's audition list, which a
        // rival's cast never went through: the rating drawn here is the role's.
        if (rating >= 0) p.RoleHireByte[r] = rating;
    }
    ErrCallLine = 7;
    CalcProjectCastCosts();
    ErrCallLine = 8;
    WriteProjectRec(p.ProjectIdx);
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
