// The agent and writer name files, and the player's own texts, as the customisation screen
// lists and stores them.
#include "editors/name_files.h"

#include <cstdio>
#include <cstring>

#include "base/runtime_error.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/popup_lists.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_record.h"
#include "editors/customise_screen.h"
#include "platform/disk_files.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

namespace {

std::string Numbered(int n, const char* format) {
    char buf[16];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}

// Replaces `length` bytes at `offset` of a whole file, through the file-replacement helper.
// The file must hold the bytes already, except a file shorter than the offset, which is filled
// with blanks up to it.
bool ReplaceBytesAt(const std::string& path, std::size_t offset, const std::string& bytes) {
    std::string whole;
    ReadFileBytes(path, whole);
    if (whole.size() < offset + bytes.size()) whole.resize(offset + bytes.size(), ' ');
    std::memcpy(whole.data() + offset, bytes.data(), bytes.size());
    try {
        ReplaceFileContents(path, whole);
    } catch (const RuntimeError& e) {
        ShowWriteFailed(path, e.text());
        return false;
    }
    return true;
}

}  // namespace

void ShowWriteFailed(const std::string& path, const std::string& reason) {
    MsgBox("This file could not be written, so nothing was changed:\r\n\r\n" + path + "\r\n\r\n" +
               reason,
           MbCritical, AppTitle);
}

void ListAgentNames() {
    const std::string path = DataPath + kAgentNamesFile;
    std::string bytes;
    ReadFileBytes(path, bytes);
    const int whole = static_cast<int>(bytes.size() / kAgentRecLen);
    PopList.Clear();
    for (int n = 1; n <= kAgentCount; ++n) {
        // Only whole records count; a record the file does not hold is a blank name.
        AgentNames[n] = n <= whole
                            ? std::string_view(bytes).substr(
                                  static_cast<std::size_t>(n - 1) * kAgentRecLen, kAgentRecLen)
                            : std::string_view();
        PopList.AddItem(Numbered(n, "%03d") + " " + AgentNames[n].trimmed(), n);
    }
    ShowChangeList(PopList, ChangeListHeight);
}

bool SaveAgentNames() {
    std::string bytes;
    for (int n = 1; n <= kAgentCount; ++n) bytes += AgentNames[n].str();
    const std::string path = DataPath + kAgentNamesFile;
    try {
        ReplaceFileContents(path, bytes);
    } catch (const RuntimeError& e) {
        ShowWriteFailed(path, e.text());
        return false;
    }
    return true;
}

void ListWriterNames() {
    PopSort.Clear();
    for (int n = 1; n <= 300; ++n)
        if (WriterNames.Available[n].get() == -1)
            PopSort.AddItem(WriterNames.Names[n].trimmed(), n);
    ShowChangeList(PopSort, ChangeListHeight);
}

bool SaveWriterNames() {
    const int n = UserChoice;
    if (n < 1 || n > 300) return false;
    const FixedText<50> name(WorkText);
    // Only the name's 50 bytes of the master record change: the flags stored there stay.
    if (!ReplaceBytesAt(DataPath + kWriterNamesFile, static_cast<std::size_t>(n - 1) * 50,
                        name.str()))
        return false;
    WriterNames.Names[n] = name;
    return true;
}

bool StorePlayerText(int n, const std::string& text) {
    if (n < 1 || n > CurGame.PlayerDictCount) return false;
    const DictText record(text);
    if (!ReplaceBytesAt(DataPath + kPlayerDictFile,
                        static_cast<std::size_t>(n - 1) * sizeof(DictText), record.str()))
        return false;
    DictBuffer = record;
    return true;
}

}  // namespace velmora
