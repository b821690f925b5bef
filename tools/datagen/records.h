// The binary master files and text files of the data folder image, made from data/.
#pragma once

#include <filesystem>
#include <string>

namespace velmora::datagen {

// Writes bytes to a file, making its folder.
void WriteOutput(const std::filesystem::path& file, const std::string& bytes);

// Compiles a dictionary source ("number<TAB>text") to its 50-byte records.
std::string CompileDictionary(const std::filesystem::path& source);

// Writes every record file and text file of the image from the data folder sources.
void WriteRecordFiles(const std::filesystem::path& data, const std::filesystem::path& out);

}  // namespace velmora::datagen
