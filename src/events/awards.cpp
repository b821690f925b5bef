// The award record of the current game year.
#include "events/awards.h"

#include "core/error_trace.h"

namespace velmora {

// Holds the one award record that the rest of the game reads and writes, with two ways to empty
// it: a guarded clear, field by field, and a plain swap for a fresh record that bypasses the error
// handling.
AwardRec CurAward;

void ClearAwardRec() try {
    ErrorGuard guard("Clear Award DB");
    CurAward.AwardYear = 0;
    for (int c = 1; c <= kAwardCategories; ++c) {
        CurAward.Winner[c] = 0;
        CurAward.WinnerStudio[c] = 0;
        for (int p = 1; p <= kAwardPlaces; ++p) {
            CurAward.NomPerformance(c, p) = 0;
            CurAward.NomTitle(c, p) = "";
            CurAward.NomCredit(c, p) = "";
            CurAward.NomStudioName(c, p) = "0";
            CurAward.NomTalentId(c, p) = 0;
            CurAward.NomSlot(c, p) = 0;
            CurAward.NomStudio(c, p) = 0;
            CurAward.NomGenre(c, p) = 0;
            CurAward.NomFilmNo(c, p) = 0;
            CurAward.NomDomestic(c, p) = Money();
            CurAward.NomForeign(c, p) = Money();
            CurAward.NomAncillary(c, p) = Money();
        }
    }
    CurAward.AcceptanceSpeech = "";
} catch (...) {
    // The guard is already destroyed here, and fields cleared before the exception stay cleared.
    GuardedProcedureFailed();
}

void ResetAwardsState() {
    CurAward = AwardRec();
}

}  // namespace velmora
