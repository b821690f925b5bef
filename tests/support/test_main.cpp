// The test main: an offscreen Qt application, and before every test a fresh data folder,
// the start state, a fixed seed and clock, a 1024 x 768 monitor, no waits, the scripted
// message box and EndProgram turned into an exception.
#include <gtest/gtest.h>

#include <QApplication>

#include <deque>
#include <fstream>
#include <random>
#include <sstream>

#include "app/state.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "platform/program.h"
#include "platform/random.h"
#include "platform/system.h"
#include "support/test_support.h"

namespace velmora::test {

namespace {

std::deque<int> gAnswers;
std::vector<MessageRequest> gShown;
std::filesystem::path gDataDir;

std::string AnswerName(int answer) {
    switch (answer) {
    case AnsOk: return "AnsOk";
    case AnsCancel: return "AnsCancel";
    case AnsYes: return "AnsYes";
    case AnsNo: return "AnsNo";
    default: return std::to_string(answer);
    }
}

class PerTestState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        ResetAllState();
        gAnswers.clear();
        gShown.clear();
        std::random_device rd;
        gDataDir = std::filesystem::temp_directory_path() /
                   ("velmora-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(gDataDir);
        DataPath = gDataDir.string();
        SetDocumentsFolderOverride((gDataDir / "Documents").string());
        SeedRandom(12345);
        SetFixedClock(ClockDateTime{2026, 1, 15, 12, 0, 0, 0});
        SetWaitsDisabled(true);
        SetMonitorSizeOverride(ScreenSize{1024, 768});
        SetEndProgramThrows(true);
        SetMessageResponder([](const MessageRequest& req) {
            gShown.push_back(req);
            if (gAnswers.empty()) {
                ADD_FAILURE() << "unexpected message: \"" << req.text << "\"";
                return static_cast<int>(AnsCancel);
            }
            const int a = gAnswers.front();
            gAnswers.pop_front();
            return a;
        });
    }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        // An answer left in the queue means a message the test expected was never shown.
        // A test stopped by a fatal failure or skipped leaves its later answers unused anyway.
        const ::testing::TestResult& result = *info.result();
        if (!gAnswers.empty() && !result.HasFatalFailure() && !result.Skipped()) {
            std::string names;
            for (const int a : gAnswers) {
                names += (names.empty() ? "" : ", ") + AnswerName(a);
            }
            ADD_FAILURE() << gAnswers.size() << " queued message-box answer(s) never used: "
                          << names << " (the message each was queued for was not shown)";
        }
        gAnswers.clear();
        // A recorder a test left installed (stopped by a failed assertion before removing it)
        // would refuse the next test's and call into what this test has freed.
        SetTextRecorder({});
        SetBlitRecorder({});
        CloseAllFiles();
        std::error_code ec;
        std::filesystem::remove_all(gDataDir, ec);
    }
};

}  // namespace

void ExpectMessage(int answer) {
    gAnswers.push_back(answer);
}
const std::vector<MessageRequest>& ShownMessages() {
    return gShown;
}
std::size_t PendingAnswers() {
    return gAnswers.size();
}
std::filesystem::path DataDir() {
    return gDataDir;
}
std::filesystem::path DocumentsDir() {
    return gDataDir / "Documents";
}

void WriteDataFile(const std::string& relative, const std::string& bytes) {
    const auto p = gDataDir / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string ReadNativeFile(const std::filesystem::path& path) {
    // Copied by the stream library in blocks: the test sources are built without optimisation,
    // where a file taken a character at a time through stream iterators cost seconds a saved
    // game.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    if (in) bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace velmora::test

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new velmora::test::PerTestState);
    return RUN_ALL_TESTS();
}
