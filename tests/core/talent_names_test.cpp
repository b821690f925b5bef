// Talent names and marks: joining the name parts, the no-talent text and the mark bounds.
#include <gtest/gtest.h>

#include <cstring>

#include "core/dictionary_fixture.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_tables.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

TEST(TalentNames, FullNameJoinsPartsAndFallsBackToTheNoTalentText) {
    test::OpenStandardGameDict();
    CurTalent.FirstName = " Mara";
    CurTalent.MiddleName = "";
    CurTalent.LastName = "Quill ";
    // id, screen, expected
    struct Case {
        int id, screen;
        std::string expect;
    } cases[] = {
        {7, 1, "Mara Quill"},
        {0, 103, "Mara Quill"},  // the new-talent screen names the talent being made
        {0, 1, "No talent chosen"},
    };
    for (const auto& c : cases) {
        CurTalentId = c.id;
        CurScreen = static_cast<std::int16_t>(c.screen);
        EXPECT_EQ(GetTalentFullName(), c.expect) << c.id << "/" << c.screen;
    }
    TalentRec other;
    other.FirstName = "Ivo";
    other.MiddleName = "J.";
    other.LastName = "Brandt";
    EXPECT_EQ(FormatTalentRecName(other), "Ivo J. Brandt");
    // Fault: a middle name never written (a record cleared to zero bytes) was joined in as
    // thirteen zero bytes between two blanks.
    TalentRec cleared;
    cleared.FirstName = "Ivo";
    cleared.LastName = "Brandt";
    std::memset(cleared.MiddleName.chars, 0, sizeof cleared.MiddleName.chars);
    EXPECT_EQ(FormatTalentRecName(cleared), "Ivo Brandt");
}

TEST(TalentNames, MarkIsZeroOutsideTheIdRange) {
    TalentMarks.Mark[1] = 33;
    TalentMarks.Mark[2400] = 71;
    // id, mark, text
    struct Case {
        int id, mark;
        const char* text;
    } cases[] = {{1, 33, "33"}, {2400, 71, "71"}, {0, 0, "0"}, {2401, 0, "0"}, {-5, 0, "0"}};
    for (const auto& c : cases) {
        CurTalentId = c.id;
        EXPECT_EQ(GetTalentByte(), c.mark) << c.id;
        EXPECT_EQ(FormatTalentByte(), c.text) << c.id;
    }
}

}  // namespace
}  // namespace velmora
