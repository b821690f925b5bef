// A record's bytes as a string, to compare records or to write them into a file in a test.
#pragma once

#include <string>

#include "base/fields.h"

namespace velmora::test {

template <typename R>
std::string RecordString(const R& record) {
    return std::string(reinterpret_cast<const char*>(RecordBytes(record)), sizeof(R));
}

}  // namespace velmora::test
