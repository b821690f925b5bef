// The award categories 1-8 and their names, the consideration slots 0-13 and the category
// each slot is put up for by default, with the lead-or-supporting rule of the cast roles.
#pragma once

#include <string_view>

namespace velmora {

// Award categories.
enum AwardCategory : int {
    AwardBestMovie = 1,  // the film, credited to its producer
    AwardBestDirector = 2,
    AwardBestActor = 3,
    AwardBestActress = 4,
    AwardBestSupportingActor = 5,
    AwardBestSupportingActress = 6,
    AwardOriginalScreenplay = 7,    // the writer of a film from an original source
    AwardScreenplayAdaptation = 8,  // the writer of a film adapted from another source
};

// Consideration slots: the film, cast roles 1-10 (slot = role), director, producer, writer.
constexpr int kFilmSlot = 0;
constexpr int kFirstCastSlot = 1;
constexpr int kLastCastSlot = 10;
constexpr int kDirectorSlot = 11;
constexpr int kProducerSlot = 12;
constexpr int kWriterSlot = 13;

// The default categories of the slots that do not depend on the film.
constexpr int kFilmSlotCategory = AwardBestMovie;
constexpr int kDirectorSlotCategory = AwardBestDirector;
constexpr int kProducerSlotCategory = 0;  // a producer is never put up by default

// The name of category c as the nominations and the ceremony show it; empty outside 1-8.
std::string_view AwardCategoryName(int c);
// The name of category c on the consideration screen ("Best Screenplay" for 8); empty
// outside 1-8.
std::string_view ConsiderationCategoryName(int c);

// The category cast role `role` (1-10, in use) is put up for: a lead (role 1; role 2 of role
// kind 2) gets 3 for a man and 4 for a woman, a supporting role (role 2 of role kind 3, roles
// 3-10) 5 or 6; 0 for role 2 of any other kind, any other gender or role.
int CastRoleAwardCategory(int role, int roleKind, int gender);
// The writer's category: original screenplay for source kind 1 or 40, else adaptation.
int WriterAwardCategory(int sourceKind);

}  // namespace velmora
