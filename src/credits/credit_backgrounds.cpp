// Random background pictures for the credit types of a design.
#include "credits/credit_backgrounds.h"

#include <cctype>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "credits/opening_credits.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/random_whole.h"

namespace velmora {

namespace {

constexpr std::size_t kMostNames = 10000;
constexpr std::size_t kFewestNames = 46;
constexpr int kMostDrawsPerType = 100000;

// A listed file name as the random pictures take it: trimmed and in lower case, or empty
// when it does not qualify.
std::string QualifyingName(const std::string& listed) {
    std::string name = TrimBlanks(listed);
    // Letters A-Z only: the path resolver matches other letters as they are spelt.
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 128)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name.empty() || name.size() > 50 || name.rfind("background", 0) != 0) return {};
    const std::string ext = name.size() >= 4 ? name.substr(name.size() - 4) : std::string();
    return ext == ".bmp" || ext == ".jpg" ? name : std::string();
}

}  // namespace

void ListCreditsBackgrounds() {
    CreditsRec& d = CreditsDesign;
    if (d.NeverIncludeImages.get() == Flag::True || d.RandomizeImages.get() == Flag::False) return;
    try {
        std::vector<std::string> names;
        for (const std::string& listed : ListFiles(DataPath + "\\PicCreditsBG", "*.*")) {
            std::string name = QualifyingName(listed);
            if (name.empty()) continue;
            if (names.size() == kMostNames) break;
            names.push_back(std::move(name));
        }
        if (names.size() < kFewestNames) return;
        // Every type gets a name not yet given; the draws stay among the names held.
        const int n = static_cast<int>(names.size());
        for (int t = 1; t <= kCreditTypes; ++t) {
            int draws = 0;
            std::size_t k = 0;
            do {
                if (draws++ == kMostDrawsPerType) return;
                k = static_cast<std::size_t>(RandomWholeBelow(n));
            } while (names[k].empty());
            CreditsImages.BackgroundName[t] = names[k];
            d.DimColor[t] = 0;
            d.DimOpacity[t] = 150;
            names[k].clear();
        }
    } catch (const RuntimeError&) {
        // A folder that cannot be listed changes nothing more; what was assigned stays.
    }
}

}  // namespace velmora
