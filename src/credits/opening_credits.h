// The opening-credits design of the current project: its three records (settings, background
// pictures, element texts) and reading them back by the project's id.
#pragma once

#include <cstddef>

#include "core/fields.h"
#include "core/grid.h"
#include "core/money.h"

namespace velmora {

// The settings of a design (oc1.dat). Only the key and the two image options are named
// here; the rest of the settings are kept byte for byte.
struct CreditsRec {
    Money ProjectId;  // the project the design belongs to
    Int16 RecNo;      // own record number in the file; 0 = not yet stored
    unsigned char Settings[25388]{};
    Flag NeverIncludeImages;
    Flag RandomizeImages;
    unsigned char MoreSettings[7312]{};
};
static_assert(sizeof(CreditsRec) == 32714 && offsetof(CreditsRec, RandomizeImages) == 25400);

// The background picture of each credit type 0-35 (oc2.dat).
struct CreditsImagesRec {
    Money ProjectId;
    Int16 RecNo;
    ArrayRange<FixedText<50>, 0, 35> BackgroundName;
};
static_assert(sizeof(CreditsImagesRec) == 1810);

// The text of each credit type 0-35 and text element 0-11 (oc3.dat), the type running fastest.
struct CreditsElementsRec {
    Money ProjectId;
    Int16 RecNo;
    Grid<FixedText<50>, 0, 35, 0, 11> ElementText;
};
static_assert(sizeof(CreditsElementsRec) == 21610);

extern CreditsRec CreditsDesign;
extern CreditsImagesRec CreditsImages;
extern CreditsElementsRec CreditsElements;
extern CreditsRec CreditsDesignCopy;

// Creates the three buffers afresh, every byte zero; sets RandomizeImages -1 and
// NeverIncludeImages 0; then creates CreditsDesignCopy afresh.
void AllocOpeningCreditsRecs();
// Reads, from oc1.dat, oc2.dat and oc3.dat of the current slot's folder, the first record of
// each whose ProjectId equals CurProject's; nothing when CurProject's CreditsDim is 0. A file
// error ends the read quietly.
void ReadOpeningCredits();

// Returns the buffers to their start state (test support).
void ResetOpeningCreditsState();

}  // namespace velmora
