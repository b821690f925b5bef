// Two services of the project sheets: keeping the audiences, nudity and setting texts of a
// project consistent (with the assistant's advice), and naming the custom shooting location.
#pragma once

namespace velmora {

// The location code of a set entry that stands for a location the player names.
constexpr int kCustomLocationCode = 41;

// Corrects CurProject in memory, each rule showing its help record before the next runs: a
// young audience with nudity (minor roles, or an active cast role) becomes "Male, Age 36 to
// 50" with no secondary audience (40); equal audiences lose the secondary one (42); two equal
// setting texts above 501 lose the second (41). Nothing is written.
void CheckAudienceAdvice();

// Asks for the custom location's name (element 1 of the names, the one every set entry with
// the custom code shows) in the text-entry window, for set entry `set` 1-5. A name typed is
// kept (written and listed on the project screen, in memory elsewhere); an empty name or
// Escape takes the custom code away from set entry `set`.
void EditCustomLocationName(int set);

}  // namespace velmora
