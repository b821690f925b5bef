// Made-up crew names for a film's credits, drawn from the player dictionary, with the
// company credit that stands once at most in one film's credits.
#pragma once

#include <string>

namespace velmora {

// The one-word company credit that takes the place of a crew member's name.
inline constexpr const char* kCrewCompanyCredit = "Dravik";
// The names that stand in for an empty drawn first or last name.
inline constexpr const char* kCrewFallbackFirstName = "Robin";
inline constexpr const char* kCrewFallbackLastName = "Ashgrove";

struct CrewName {
    std::string first;
    std::string last;  // empty beside the company credit
};

// Draws a crew name: a first name from player texts 251-325 (326-400 about one time in five),
// a last name from 401-500, then, while companyCreditUsed is false, one chance in about 31
// that the company credit takes the name's place (which sets companyCreditUsed). An empty
// part becomes the fallback name; the company credit gets no last name.
CrewName DrawCrewName(bool& companyCreditUsed);

}  // namespace velmora
