// A record file opened on the lowest free number for one operation and closed when the
// operation ends, also when it ends in a run-time error.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

class RecordFileScope {
  public:
    // Opens DataPath + relative (the path shortened as the file layer shortens every path)
    // for random access with the given record length; a missing file is created empty.
    RecordFileScope(std::string_view relative, int recordLength);
    ~RecordFileScope();
    RecordFileScope(const RecordFileScope&) = delete;
    RecordFileScope& operator=(const RecordFileScope&) = delete;

    int number() const { return fileNo_; }

  private:
    int fileNo_ = 0;
};

}  // namespace velmora
