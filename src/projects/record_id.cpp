// Drawing a random record identifier.
#include "projects/record_id.h"

#include "setup/random_whole.h"

namespace velmora {

// Appends three-digit groups by multiplying by 1000, so 250 followed by 7 becomes 250007; low
// first groups are redrawn.
Money MakeRandomRecordId() {
    int group = 0;
    do {
        group = RandomWholeBelow(999) + 1;
    } while (group < 100);
    long long id = group;
    for (int g = 0; g < 3; ++g) id = id * 1000 + RandomWholeBelow(999) + 1;
    return Money(id);
}

}  // namespace velmora
