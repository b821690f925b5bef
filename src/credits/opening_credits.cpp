// Opening-credits buffers and finding a project's design again.
#include "credits/opening_credits.h"

#include <string>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/record_file.h"
#include "core/runtime_error.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

CreditsRec CreditsDesign;
CreditsImagesRec CreditsImages;
CreditsElementsRec CreditsElements;
CreditsRec CreditsDesignCopy;

void AllocOpeningCreditsRecs() {
    CreditsDesign = CreditsRec();
    CreditsImages = CreditsImagesRec();
    CreditsElements = CreditsElementsRec();
    CreditsDesign.RandomizeImages = true;
    CreditsDesign.NeverIncludeImages = false;
    CreditsDesignCopy = CreditsRec();
}

namespace {

// Reads records of the file until one carries the project's id (the last one read stays
// when none does).
template <typename R>
void FindDesignRecord(const std::string& relative, R& buffer) {
    RecordFileScope file(relative, sizeof(R));
    const long long n = RecordCount(file.number());
    for (long long i = 1; i <= n; ++i) {
        GetRecord(file.number(), i, buffer);
        if (buffer.ProjectId == CurProject.ProjectId) break;
    }
}

}  // namespace

void ReadOpeningCredits() {
    if (!CurProject.CreditsDim.isSet()) return;
    try {
        // The slot's folder; a game not yet saved works in SG000. The slot name comes from a
        // saved game record, so it joins the path only as one plain name.
        std::string slot = CurGame.SlotName.trimmed();
        if (slot.empty()) slot = "SG000";
        const std::string folder = SafeJoin("\\SavedGames", slot);
        FindDesignRecord(folder + "\\oc1.dat", CreditsDesign);
        FindDesignRecord(folder + "\\oc2.dat", CreditsImages);
        FindDesignRecord(folder + "\\oc3.dat", CreditsElements);
    } catch (const RuntimeError&) {
        // A file error ends the read without a message; the buffers keep what was read.
    }
}

void ResetOpeningCreditsState() {
    CreditsDesign = CreditsRec();
    CreditsImages = CreditsImagesRec();
    CreditsElements = CreditsElementsRec();
    CreditsDesignCopy = CreditsRec();
}

}  // namespace velmora
