// The picture file names made from people's names.
#include "images/portrait_names.h"

#include "base/text_utils.h"

namespace velmora {

void MakePortraitFileName(std::string& name) {
    const std::string lower = LowerCaseText(TrimBlanks(name));
    std::string out;
    out.reserve(lower.size());
    // A separator adds "_" unless the stem ends in one already, so an underscore of the
    // name itself also takes in the separators after it.
    for (const char c : lower) {
        // A separator of paths or a control character never reaches the file name either.
        const bool control = static_cast<unsigned char>(c) < 32 || c == 127;
        if (c == ' ' || c == '.' || c == ',' || c == '/' || c == '\\' || control) {
            if (out.empty() || out.back() != '_') out += '_';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == '_') out.pop_back();
    name = out;
}

}  // namespace velmora
