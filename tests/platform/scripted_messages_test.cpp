// The scripted message box of the test main: an answer queued for a message that never comes
// fails the test that queued it, naming the answer.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "platform/message_box.h"
#include "support/test_support.h"

namespace velmora {
namespace {

// Run only by the test below, in a process of its own: it must fail.
TEST(ScriptedMessages, DISABLED_QueuesTwoAnswersAndShowsOneMessage) {
    test::ExpectMessage(AnsYes);
    test::ExpectMessage(AnsNo);
    MsgBox("Only this one", MbYesNo);
}

TEST(ScriptedMessages, AnAnswerLeftQueuedFailsTheTestAndIsNamed) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        "'" + self + "' --gtest_also_run_disabled_tests "
        "--gtest_filter=ScriptedMessages.DISABLED_QueuesTwoAnswersAndShowsOneMessage 2>&1";
    FILE* run = popen(command.c_str(), "r");
    ASSERT_NE(run, nullptr);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, run) != nullptr) output += buffer;
    const int status = pclose(run);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_NE(WEXITSTATUS(status), 0) << output;
    EXPECT_NE(output.find("1 queued message-box answer(s) never used: AnsNo"), std::string::npos)
        << output;
    EXPECT_NE(
        output.find("[  FAILED  ] ScriptedMessages.DISABLED_QueuesTwoAnswersAndShowsOneMessage"),
        std::string::npos)
        << output;
}

}  // namespace
}  // namespace velmora
