// Building a film's default opening-credits design.
#include "credits/credit_design.h"

#include <array>

#include "core/project_file.h"
#include "credits/credit_backgrounds.h"
#include "credits/credit_defaults.h"
#include "credits/credit_layout.h"
#include "credits/credit_texts.h"
#include "credits/opening_credits.h"

namespace velmora {

void BuildOpeningCreditsDesign() {
    // A design already keyed to its project is being rebuilt: its crew names are the film's
    // and come back after the reset (the texts do not draw new ones for a keyed design).
    const bool rebuild = CreditsDesign.ProjectId != Money(0);
    std::array<FixedText<50>, 6> crewNames;
    for (int t = 25; t <= 30; ++t) crewNames[t - 25] = CreditsElements.ElementText(t, 2);
    ResetOpeningCredits();
    if (rebuild)
        for (int t = 25; t <= 30; ++t) CreditsElements.ElementText(t, 2) = crewNames[t - 25];
    LoadCreditsFontSet();
    for (int t = 1; t <= kCreditTypes; ++t) {
        BuildCreditTypeTexts(t);
        SetCreditTypeDefaults(t);
        SetCreditTypeElements(t);
    }
    ListCreditsBackgrounds();
}

void MakeProjectOpeningCredits() {
    AllocOpeningCreditsRecs();
    BuildOpeningCreditsDesign();
    CreditsDesign.ProjectId = CreditsImages.ProjectId = CreditsElements.ProjectId =
        CurProject.ProjectId;
    CreditsDesign.RecNo = CreditsImages.RecNo = CreditsElements.RecNo = 0;
    WriteOpeningCredits();
}

}  // namespace velmora
