// Portrait file names made from people's names.
#include <gtest/gtest.h>

#include <string>

#include "images/portrait_names.h"

namespace velmora {
namespace {

TEST(PortraitNames, NamesBecomeSmallLettersWithOneUnderscorePerGap) {
    // name, file name
    struct Case {
        std::string name;
        std::string file;
    } cases[] = {
        {"Ann M. Lee, Jr.", "ann_m_lee_jr"},
        {"  Bo   Ray  ", "bo_ray"},
        {"O'Neil,..  Dee", "o'neil_dee"},
        {"\xC9LISE \xC0NGEL", "\xE9lise_\xE0ngel"},  // accented capitals too
        {"...", ""},
        {"Ab Cd Ef", "ab_cd_ef"},
        {"Ab, Jr.", "ab_jr"},
        {"A. B.  Cd", "a_b_cd"},
        {"Ab-Cd O'Ef", "ab-cd_o'ef"},
        {".Ab", "_ab"},
        {"Ab_ Cd", "ab_cd"},  // the name's own "_" takes in the blank after it
        {"   ", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string name = c.name;
        MakePortraitFileName(name);
        EXPECT_EQ(name, c.file);
    }
}

}  // namespace
}  // namespace velmora
