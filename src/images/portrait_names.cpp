// The picture file names made from people's names.
#include "images/portrait_names.h"

#include "base/text_utils.h"

namespace velmora {

void MakePortraitFileName(std::string& name) {
    const std::string lower = LowerCaseText(TrimBlanks(name));
    std::string out;
    out.reserve(lower.size());
    bool inRun = false;
    for (const char c : lower) {
        if (c == ' ' || c == '.' || c == ',') {
            if (!inRun) out += '_';
            inRun = true;
        } else {
            out += c;
            inRun = false;
        }
    }
    if (!out.empty() && out.back() == '_') out.pop_back();
    name = out;
}

}  // namespace velmora
