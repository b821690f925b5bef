// Message boxes, EndProgram, the clock, the generator, the Windows-1252 codec and the mouse
// pointer under test.
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/mouse_pointer.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "platform/random.h"
#include "platform/system.h"
#include "platform/text_codec.h"
#include "support/test_support.h"

namespace velmora {
namespace {

TEST(MessageBox, ScriptedAnswersAreRecordedWithTitleAndStyle) {
    AppTitle = "Velmora 1.0000.1";
    test::ExpectMessage(AnsYes);
    test::ExpectMessage(AnsCancel);
    EXPECT_EQ(MsgBox("Quit?", MbYesNo + MbQuestion + MbDefaultButton2), AnsYes);
    EXPECT_EQ(MsgBox("Size", MbYesNoCancel + MbCritical, "Other"), AnsCancel);
    const auto& shown = test::ShownMessages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Velmora 1.0000.1");
    EXPECT_EQ(shown[0].buttons(), MbYesNo);
    EXPECT_EQ(shown[0].icon(), MbQuestion);
    EXPECT_EQ(shown[0].defaultButton(), MbDefaultButton2);
    EXPECT_EQ(shown[1].title, "Other");
    EXPECT_EQ(shown[1].icon(), MbCritical);
}

TEST(Program, EndProgramClosesEveryFileAndEndsTheTestCase) {
    OpenRandomFile(FreeFile(), "x.dat", 2);
    EXPECT_THROW(EndProgram(), ProgramEnded);
    EXPECT_FALSE(IsFileOpen(1));
}

TEST(Clock, IsFixedAndWaitsAreOffUnderTest) {
    const ClockDateTime n = Now();
    EXPECT_EQ(n.year, 2026);
    EXPECT_EQ(n.month, 1);
    EXPECT_FLOAT_EQ(SecondsSinceMidnight(), 43200.0f);
    Sleep(100000);  // returns at once
    EXPECT_EQ(MonitorSize().width, 1024);
    EXPECT_EQ(MonitorSize().height, 768);
}

TEST(Clock, LongDateTextNamesTheWeekdayAndMonth) {
    // date, long text
    const std::pair<ClockDateTime, const char*> cases[] = {
        {{2026, 1, 15}, "Thursday, January 15, 2026"},
        {{2000, 2, 29}, "Tuesday, February 29, 2000"},
        {{1999, 12, 31}, "Friday, December 31, 1999"},
        {{2023, 2, 29}, ""},  // no such day
        // Asked one after another, each differing from the last in one field.
        {{2026, 1, 15}, "Thursday, January 15, 2026"},
        {{2026, 1, 15}, "Thursday, January 15, 2026"},
        {{2026, 1, 16}, "Friday, January 16, 2026"},
        {{2027, 1, 16}, "Saturday, January 16, 2027"},
        {{2027, 2, 16}, "Tuesday, February 16, 2027"},
    };
    for (const auto& [date, text] : cases) EXPECT_EQ(LongDateText(date), text);
}

TEST(Random, DrawsAreInRangeRepeatableAfterSeedingAndScriptable) {
    SeedRandom(42);
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i) {
        const float r = NextRandom();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        first.push_back(r);
    }
    SeedRandom(42);
    for (float r : first) ASSERT_EQ(NextRandom(), r);
    SeedRandom(43);
    EXPECT_NE(NextRandom(), first[0]);
    const long long before = RandomDrawCount();
    ScriptRandomDraws({0.25f, 0.99f});
    EXPECT_EQ(NextRandom(), 0.25f);
    EXPECT_EQ(NextRandom(), 0.99f);
    EXPECT_EQ(RandomDrawCount(), before + 2);
}

TEST(Random, ARunOfDrawsTakesTheSameDrawsAsOneAtATime) {
    struct Case {
        const char* name;
        std::vector<float> scripted;  // waiting before the run
        int n;
    } cases[] = {
        {"generator only", {}, 40},
        {"none", {}, 0},
        {"scripted draws run out within the run", {0.25f, 0.5f}, 6},
        {"scripted draws outlast the run", {0.1f, 0.2f, 0.3f, 0.4f}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One at a time, then the draw after them.
        SeedRandom(7);
        ScriptRandomDraws(c.scripted);
        const long long before = RandomDrawCount();
        std::vector<float> expected;
        for (int i = 0; i < c.n; ++i) expected.push_back(NextRandom());
        const long long count = RandomDrawCount() - before;
        const float after = NextRandom();
        // The same as a run.
        SeedRandom(7);
        ScriptRandomDraws(c.scripted);
        const long long start = RandomDrawCount();
        std::vector<float> run;
        TakeDraws(c.n, [&](float r) { run.push_back(r); });
        EXPECT_EQ(run, expected);
        EXPECT_EQ(RandomDrawCount() - start, count);
        EXPECT_EQ(NextRandom(), after);
    }
    ScriptRandomDraws({});
}

TEST(TextCodec, Windows1252RoundTripsEveryDefinedByte) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");        // euro sign
    EXPECT_EQ(Cp1252ToUtf8("It\x92s"), "It\xE2\x80\x99s");  // typographic apostrophe
    EXPECT_EQ(Cp1252ToUtf8("\x93q\x94"), "\xE2\x80\x9Cq\xE2\x80\x9D");
    EXPECT_EQ(Utf8ToCp1252("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xE9 \x80");
    EXPECT_EQ(Utf8ToCp1252("\xE2\x98\x83"), "?") << "a snowman is not in the code page";
    // After a character outside the code page every later one came out as "?".
    EXPECT_EQ(Utf8ToCp1252("Caf\xC3\xA9 \xE2\x98\x83 Bar \xC3\xA9"), "Caf\xE9 ? Bar \xE9");
    EXPECT_FALSE(FitsCp1252("\xE2\x98\x83"));
    EXPECT_TRUE(FitsCp1252("caf\xC3\xA9"));
}

TEST(MousePointer, TheWindowShowsEveryShapeAndTheCurrentOneWhenItComes) {
    std::vector<PointerShape> shown;
    SetMousePointer(PointerShape::Hourglass);  // before any window: only kept
    SetMousePointerShower([&](PointerShape s) { shown.push_back(s); });
    SetMousePointer(PointerShape::Arrow);
    ResetMousePointer();
    SetMousePointerShower(nullptr);
    SetMousePointer(PointerShape::Hourglass);  // after the window went: only kept
    EXPECT_EQ(shown, (std::vector<PointerShape>{PointerShape::Hourglass, PointerShape::Arrow,
                                                PointerShape::Arrow}));
    EXPECT_EQ(MousePointer(), PointerShape::Hourglass);
}

// The message that named a refused character showed its UTF-8 bytes as Windows-1252 letters,
// and then "?" for it: it is named in UTF-8, by its number alone when it shows nothing.
TEST(TextCodec, ARefusedCharacterIsNamedAsTheMessageBoxCanShowIt) {
    // typed text (UTF-8), line breaks allowed, what is named ("" nothing refused)
    const struct {
        const char* typed;
        bool breaks;
        const char* named;
    } cases[] = {
        {"caf\xC3\xA9 \xE2\x82\xAC", false, ""},
        {"one\r\ntwo", true, ""},
        {"one\r\ntwo", false, "the control character U+000D"},
        {"a\x07", true, "the control character U+0007"},
        {"\xE4\xB8\xAD", false, "\xE2\x80\x9C\xE4\xB8\xAD\xE2\x80\x9D (U+4E2D)"},
        {"a\xE2\x80\x8B"
         "b",
         false, "U+200B"},                  // zero-width space
        {"e\xCC\x81", false, "U+0301"},     // a combining accent alone
        {"\xE3\x80\x80", false, "U+3000"},  // ideographic space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RefusedEntryCharacter(c.typed, c.breaks), c.named) << c.typed;
    }
}

}  // namespace
}  // namespace velmora
