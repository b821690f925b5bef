// Test support: the scripted message box, the per-test data folder and small file helpers.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace velmora::test {

// Queues the answer to the next message box. A message with no queued answer fails the test,
// and so does an answer still queued when the test ends.
void ExpectMessage(int answer = AnsOk);
// Every message shown during the current test, in order.
const std::vector<MessageRequest>& ShownMessages();
// Answers still queued (a test that expects all to be used can check this is zero).
std::size_t PendingAnswers();

// The native path of this test's fresh data folder (DataPath points at it).
std::filesystem::path DataDir();
// The native path of this test's documents folder (DocumentsFolder answers it; the folder
// itself is not made). Start-up never sees the user's real documents folder under test.
std::filesystem::path DocumentsDir();
// Writes bytes to a file under the data folder, making its folders.
void WriteDataFile(const std::string& relative, const std::string& bytes);
// Reads a whole native file.
std::string ReadNativeFile(const std::filesystem::path& path);

}  // namespace velmora::test
