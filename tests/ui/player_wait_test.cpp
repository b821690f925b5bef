// Waiting for the player's answer: a script answers in tests, an unscripted wait under test
// never waits, the real loop ends on the answer or when no answer can come, and the
// assistant's question records wait for one of their two actions.
#include <gtest/gtest.h>

#include <QTimer>

#include <string>
#include <vector>

#include "assistant/assistant_help.h"
#include "assistant/help_text.h"
#include "core/registers.h"
#include "platform/clock.h"
#include "support/test_support.h"
#include "ui/player_wait.h"

namespace velmora {
namespace {

bool ChoiceAbove0() {
    return UserChoice > 0;
}

TEST(PlayerWait, AScriptAnswersOnceAndAnUnscriptedWaitUnderTestDoesNotWait) {
    struct Case {
        const char* name;
        int before;        // UserChoice when the wait begins
        bool script;       // a script is installed
        int scriptAnswer;  // what it sets
        bool answered;
        int scriptCalls;
    } cases[] = {
        {"answered before the wait", 10, true, 33, true, 0},
        {"the script answers", 0, true, 33, true, 1},
        {"the script leaves it unanswered", 0, true, 0, false, 1},
        {"no script under test", 0, false, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPlayerWaits();
        int calls = 0;
        if (c.script)
            SetPlayerWaitScript([&](std::string_view name) {
                ++calls;
                EXPECT_EQ(name, "award ceremony");
                UserChoice = c.scriptAnswer;
            });
        UserChoice = c.before;
        EXPECT_EQ(WaitForPlayer({"award ceremony", ChoiceAbove0, nullptr}), c.answered);
        EXPECT_EQ(calls, c.scriptCalls);
        EXPECT_EQ(PlayerWaitsAsked, std::vector<std::string>{"award ceremony"});
    }
}

TEST(PlayerWait, TheEventLoopRunsUntilTheAnswerOrUntilThePageIsGone) {
    SetWaitsDisabled(false);
    UserChoice = 0;
    // A click arriving through the window system's events answers the wait.
    QTimer::singleShot(20, [] { UserChoice = 33; });
    EXPECT_TRUE(WaitForPlayer({"award ceremony", ChoiceAbove0, nullptr}));
    EXPECT_EQ(UserChoice, 33);
    // The page that would answer goes away: the wait ends without an answer.
    UserChoice = 0;
    bool pageUp = true;
    QTimer::singleShot(20, [&] { pageUp = false; });
    EXPECT_FALSE(WaitForPlayer({"bid", ChoiceAbove0, [&] { return pageUp; }}));
    SetWaitsDisabled(true);
}

// The wait spun a whole processor core while the question stood: each round returned at once.
TEST(PlayerWait, TheWaitSleepsUntilAnEventComes) {
    SetWaitsDisabled(false);
    UserChoice = 0;
    int rounds = 0;
    QTimer::singleShot(400, [] { UserChoice = 33; });
    EXPECT_TRUE(WaitForPlayer({"pitch",
                               [&] {
                                   ++rounds;
                                   return UserChoice > 0;
                               },
                               nullptr}));
    // A round wakes for an event or for the loop's own bound (50 ms): about eight rounds
    // in 400 ms, where a spinning loop makes many thousands.
    EXPECT_LT(rounds, 40);
    SetWaitsDisabled(true);
}

// A help file whose record 2 asks a question (two action captions) and record 3 does not.
void WriteQuestionHelpFile() {
    std::string bytes(3 * kHelpRecLen, ' ');
    const std::size_t questions = 1078;
    bytes.replace(kHelpRecLen + questions, 3, "Buy");
    bytes.replace(kHelpRecLen + questions + 25, 4, "Pass");
    bytes.replace(2 * kHelpRecLen + questions, 2, "OK");
    test::WriteDataFile("MstFiles/qvr_help.dat", bytes);
}

TEST(PlayerWait, TheAssistantsQuestionsWaitForOneOfTheTwoActions) {
    WriteQuestionHelpFile();
    struct Case {
        const char* name;
        int record;
        bool actionsUp;  // the assistant window shows the two actions
        int answer;      // what the script sets; -9: no script
        int choiceAfter;
        std::size_t waits;
    } cases[] = {
        {"the second action", 2, true, 1, 1, 1},
        {"the first action", 2, true, 0, 0, 1},
        {"nothing answers: UserChoice kept", 2, false, -9, 77, 1},
        {"not a question", 3, true, 1, 77, 0},
        {"no such record", 9, true, 1, 77, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAssistantHelp();
        ResetPlayerWaits();
        AsstActionsUp = c.actionsUp;
        if (c.answer != -9)
            SetPlayerWaitScript([&](std::string_view name) {
                EXPECT_EQ(name, "assistant question");
                UserChoice = c.answer;
            });
        UserChoice = 77;
        ShowAsstHelp(c.record);
        EXPECT_EQ(UserChoice, c.choiceAfter);
        EXPECT_EQ(PlayerWaitsAsked.size(), c.waits);
    }
}

}  // namespace
}  // namespace velmora
