// The tries to get past a waiting page: End Turn's press and the refused command keys.
#include "support/ways_on.h"

#include <gtest/gtest.h>

#include "app/key_commands.h"
#include "gfx/main_window_values.h"
#include "support/test_support.h"
#include "ui/menu_router.h"

namespace velmora::test {

std::vector<std::string> NotesForTriesToGetPast() {
    std::vector<std::string> notes;
    for (const int key : {0, int{KeyEscape}, int{KeyReturn}}) {
        const std::size_t before = ShownMessages().size();
        const int beeps = BeepCount;
        ExpectMessage(AnsOk);
        if (key == 0)
            MenuBarMouseDown(kEndTurnEntry);
        else
            HandleMainKeys(key);
        EXPECT_EQ(BeepCount, beeps) << (key == 0 ? "End Turn" : "a key")
                                    << ": the bell, not the way on";
        if (ShownMessages().size() == before + 1) notes.push_back(ShownMessages().back().text);
    }
    return notes;
}

}  // namespace velmora::test
