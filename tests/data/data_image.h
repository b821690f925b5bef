// Helpers of the data folder image tests: where the image is and how to read its records.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/test_support.h"

namespace velmora::test {

// The data folder image that the build made beside the game.
inline std::filesystem::path ImageDir() {
    return std::filesystem::path(VELMORA_BINARY_DIR) / "VelmoraData";
}

// Copies a file of the data folder image into this test's data folder.
inline void CopyImageFile(const std::string& relative) {
    namespace fs = std::filesystem;
    const fs::path to = DataDir() / relative;
    fs::create_directories(to.parent_path());
    fs::copy_file(ImageDir() / relative, to, fs::copy_options::overwrite_existing);
}

inline std::string ReadImageFile(const std::string& relative) {
    return ReadNativeFile(ImageDir() / relative);
}

// Record n (from 1) of a fixed-length record file's bytes.
inline std::string Record(const std::string& bytes, std::size_t length, std::size_t n) {
    return bytes.substr((n - 1) * length, length);
}

// A fixed text with its blanks at both ends removed, as the game reads it.
inline std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Calls f(file, line number, line) for every line of the .cpp and .h files under `folder` of
// the source tree (src/ unless named).
inline void ForEachSourceLine(
    const std::function<void(const std::filesystem::path&, int, const std::string&)>& f,
    const std::string& folder = "src") {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             std::filesystem::path(VELMORA_SOURCE_DIR) / folder)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        std::string line;
        int lineNo = 0;
        while (std::getline(in, line)) f(entry.path(), ++lineNo, line);
    }
}

inline int Int16At(const std::string& bytes, std::size_t offset) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[offset]) |
                                     (static_cast<unsigned char>(bytes[offset + 1]) << 8));
}

}  // namespace velmora::test
