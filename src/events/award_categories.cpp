// The award category names and the default category rules of the consideration slots.
#include "events/award_categories.h"

#include <array>

namespace velmora {

namespace {

// The order must follow the AwardCategory values, since category c is read from index c - 1:
// category 8 takes the last entry.
constexpr std::array<std::string_view, 8> kCategoryNames = {"Best Movie",
                                                            "Best Director",
                                                            "Best Actor",
                                                            "Best Actress",
                                                            "Best Supporting Actor",
                                                            "Best Supporting Actress",
                                                            "Best Original Screenplay",
                                                            "Best Screenplay Adaptation"};

constexpr int kRoleKindLead = 2;
constexpr int kRoleKindSupporting = 3;
constexpr int kMale = 1;
constexpr int kFemale = 2;

}  // namespace

std::string_view AwardCategoryName(int c) {
    // Keeps the index below within the table; 0, the producer slot's default category, comes out
    // as an empty name.
    if (c < 1 || c > 8) return {};
    return kCategoryNames[static_cast<std::size_t>(c - 1)];
}

std::string_view ConsiderationCategoryName(int c) {
    // Only 8 is reworded; 7 keeps "Best Original Screenplay" from the table.
    if (c == AwardScreenplayAdaptation) return "Best Screenplay";
    return AwardCategoryName(c);
}

int CastRoleAwardCategory(int role, int roleKind, int gender) {
    // Stays false for roles 3-10, which pass through the chain below without roleKind being looked
    // at: role 5 of kind 2 with gender 1 is still supporting and gives 5.
    bool lead = false;
    if (role == 1) {
        lead = true;
    } else if (role == 2) {
        if (roleKind == kRoleKindLead)
            lead = true;
        else if (roleKind != kRoleKindSupporting)
            return 0;
    } else if (role < 3 || role > 10) {
        return 0;
    }
    if (gender == kMale) return lead ? AwardBestActor : AwardBestSupportingActor;
    if (gender == kFemale) return lead ? AwardBestActress : AwardBestSupportingActress;
    return 0;
}

int WriterAwardCategory(int sourceKind) {
    // No source kind is refused, so even 0 counts as an adaptation and gives 8.
    return sourceKind == 1 || sourceKind == 40 ? AwardOriginalScreenplay
                                               : AwardScreenplayAdaptation;
}

}  // namespace velmora
