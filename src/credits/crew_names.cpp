// Made-up crew names for a film's credits.
#include "credits/crew_names.h"

#include "base/text_utils.h"
#include "core/dictionary.h"
#include "setup/random_whole.h"

namespace velmora {

namespace {

// The company credit's draws out of 250.
bool IsCompanyCreditDraw(int d) {
    for (const int hit : {3, 24, 32, 95, 123, 183, 203, 245})
        if (d == hit) return true;
    return false;
}

}  // namespace

// The draws keep a fixed order, two for the first name and one for the last, so reordering them
// changes the names a random sequence yields. With a = 50 and b = 10 the first name is text 326 +
// 10 = 336; with a = 10 it is 261.
CrewName DrawCrewName(bool& companyCreditUsed) {
    const int a = RandomWholeBelow(100);
    const int b = RandomWholeBelow(75);
    CrewName name;
    name.first = GetPlayerDictText((a >= 40 && a <= 60 ? 326 : 251) + b);
    name.last = GetPlayerDictText(401 + RandomWholeBelow(100));
    // The fourth draw is made only while the credit is still unused.
    if (!companyCreditUsed && IsCompanyCreditDraw(RandomWholeBelow(250))) {
        name.first = kCrewCompanyCredit;
        name.last.clear();
        companyCreditUsed = true;
    }
    if (TrimBlanks(name.first).empty()) name.first = kCrewFallbackFirstName;
    if (TrimBlanks(name.last).empty() && TrimBlanks(name.first) != kCrewCompanyCredit)
        name.last = kCrewFallbackLastName;
    return name;
}

}  // namespace velmora
