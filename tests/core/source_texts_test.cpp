// The story-source converters: every code of each table, and unknown codes leave the caller's
// text as it was (the target audience's catch-all "None" aside); a kind's pool range.
#include <gtest/gtest.h>

#include <string>

#include "base/runtime_error.h"
#include "core/converter_fixture.h"
#include "core/game_records.h"
#include "core/source_texts.h"

namespace velmora {
namespace {

using test::g;
using test::kCallerText;

using Setter = void (*)(int, std::string&);

// One row of the table below. The converters share one signature, so a function pointer lets a
// single loop run them; name serves only to label a failure.
struct Case {
    const char* name;
    Setter setter;
    int code;
    std::string expected;
};

TEST(SourceTexts, CodesGiveTheirTexts) {
    test::OpenConverterDicts();
    // The codes do not follow the dictionary by one fixed offset, so the rows sit on both sides of
    // the jumps. Setting 7 is entry 108 but 8 is 110, and 12 is 114 but 13 is 116; details 10, 11
    // and 12 are entries 303, 301 and 302; yes/no runs backwards, 1 being 268 and 2 being 267.
    const Case cases[] = {
        // converter, code, text
        {"audience", TargetAudienceText, 1, "Children"},
        {"audience", TargetAudienceText, 2, "Male, Age 5 to 12"},
        {"audience", TargetAudienceText, 6, "Male, Age 18 to 49"},
        {"audience", TargetAudienceText, 7, "All Males"},
        {"audience", TargetAudienceText, 8, "Male, Over Age 50"},
        {"audience", TargetAudienceText, 11, "Families"},
        {"audience", TargetAudienceText, 13, "Female, Age 12 to 17"},
        {"audience", TargetAudienceText, 17, "All Females"},
        {"audience", TargetAudienceText, 9, "None"},
        {"audience", TargetAudienceText, 0, "None"},
        {"focus", SourceFocusText, 0, "General"},
        {"focus", SourceFocusText, 8, "Family Event"},
        {"focus", SourceFocusText, 9, kCallerText},
        {"setting", SourceSettingText, 0, ""},
        {"setting", SourceSettingText, 7, g(108)},
        {"setting", SourceSettingText, 8, g(110)},
        {"setting", SourceSettingText, 12, g(114)},
        {"setting", SourceSettingText, 13, g(116)},
        {"setting", SourceSettingText, 16, g(119)},
        {"setting", SourceSettingText, 17, "Cityscape"},
        {"setting", SourceSettingText, 18, kCallerText},
        {"type", SourceTypeText, 1, g(242)},
        {"type", SourceTypeText, 8, g(249)},
        {"type", SourceTypeText, 9, kCallerText},
        {"detail", SourceDetailText, 0, " " + g(224)},
        {"detail", SourceDetailText, 9, g(300)},
        {"detail", SourceDetailText, 10, g(303)},
        {"detail", SourceDetailText, 11, g(301)},
        {"detail", SourceDetailText, 12, g(302)},
        {"detail", SourceDetailText, 13, g(373)},
        {"detail", SourceDetailText, 14, g(581)},
        {"detail", SourceDetailText, 15, kCallerText},
        {"rating", SourceCodeText, 1, g(507)},
        {"rating", SourceCodeText, 5, g(511)},
        {"rating", SourceCodeText, 0, kCallerText},
        {"yes/no", YesNoCodeText, 1, g(268)},
        {"yes/no", YesNoCodeText, 2, g(267)},
        {"yes/no", YesNoCodeText, 0, kCallerText},
        {"yes/no", YesNoCodeText, 3, kCallerText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.code));
        // Set afresh for each row, so the text of the row before cannot pass for a result. Where
        // kCallerText is expected, finding it unchanged proves that the converter wrote nothing.
        std::string text = kCallerText;
        c.setter(c.code, text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(SourceTexts, KindRangeIsTheKindsPoolBlockOfTheGameRecord) {
    for (int k = 1; k <= kSourceKinds; ++k) {
        // Each kind gets a block of its own, 101 to 150 for kind 1 and 1301 to 1350 for kind 13,
        // so a range taken from a neighbouring kind would show in the numbers.
        CurGame.SourcePoolFirst[k] = 100 * k + 1;
        CurGame.SourcePoolLast[k] = 100 * k + 50;
    }
    // Shortens the last kind's block to 20 places, so its end has to be read from the record and
    // cannot be worked out from the first place and a common length.
    CurGame.SourcePoolLast[13] = 1320;
    int first = 0, last = 0;
    GetSourceKindRange(13, first, last);
    EXPECT_EQ(first, 1301);
    EXPECT_EQ(last, 1320);
    // Reuses the same two variables, which still hold 1301 and 1320, so both must be overwritten
    // for the lowest kind as well.
    GetSourceKindRange(1, first, last);
    EXPECT_EQ(first, 101);
    EXPECT_EQ(last, 150);
    // A kind outside 1-13 has no block.
    EXPECT_THROW(GetSourceKindRange(20, first, last), RuntimeError);
}

}  // namespace
}  // namespace velmora
