// Record field types: storage, checked conversions, fixed texts and bounds.
#include <gtest/gtest.h>

#include "base/fields.h"

namespace velmora {
namespace {

// Pins down the record field types as they lie in memory and behave on assignment. The packed
// struct lets the first test read fields back as raw bytes at fixed offsets. The later tests store
// values at and just past each limit, expecting a RuntimeError instead of a wrapped number, a cut
// or padded text, or a subscript error.
struct Sample {
    Byte b;
    Int16 i;
    Int32 l;
    Single s;
    Flag f;
    FixedText<5> t;
};
// 1 + 2 + 4 + 4 + 2 + 5 = 18, so there is no padding and the byte indexes used below hold.
static_assert(sizeof(Sample) == 18 && alignof(Sample) == 1);
static_assert(offsetof(Sample, i) == 1 && offsetof(Sample, t) == 13);

TEST(Fields, StoreLittleEndianBytes) {
    Sample s;
    s.i = -2;
    s.l = 0x01020304;
    s.f = true;
    const unsigned char* b = RecordBytes(s);
    // -2 in 16 bits is 0xFFFE, and its low byte comes first.
    EXPECT_EQ(b[1], 0xFE);
    EXPECT_EQ(b[2], 0xFF);
    EXPECT_EQ(b[3], 0x04);
    EXPECT_EQ(b[6], 0x01);
    // A true Flag fills both of its bytes, at 1 + 2 + 4 + 4 = 11, with ones.
    EXPECT_EQ(b[11], 0xFF);
    EXPECT_EQ(b[12], 0xFF);
    EXPECT_TRUE(s.f.isSet());
    EXPECT_EQ(s.f, Flag::True);
}

TEST(Fields, CheckedConversionsRaiseOverflowInsteadOfWrapping) {
    // value, fits Byte, fits Int16
    struct Case {
        long long v;
        bool byteOk, int16Ok;
    } cases[] = {
        {0, true, true},          {255, true, true},           {256, false, true},
        {-1, false, true},        {32767, false, true},        {32768, false, false},
        {-32768, false, true},    {-32769, false, false},
    };
    for (const auto& c : cases) {
        Byte b;
        Int16 i;
        if (c.byteOk) EXPECT_NO_THROW(b = c.v) << c.v;
        else EXPECT_THROW(b = c.v, RuntimeError) << c.v;
        if (c.int16Ok) EXPECT_NO_THROW(i = c.v) << c.v;
        else EXPECT_THROW(i = c.v, RuntimeError) << c.v;
    }
    Int16 i = 32767;
    try {
        i += 1;
        FAIL() << "no overflow";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrOverflow);
    }
    // The sum 32768 must be refused before anything is written.
    EXPECT_EQ(i, 32767) << "a failed store leaves the field as it was";
    Single s;
    // The largest float is about 3.4e38.
    EXPECT_THROW(s = 1e39, RuntimeError);
}

TEST(Fields, FixedTextPadsCutsAndTrimsBlanksOnly) {
    FixedText<6> t;
    t = "ab";
    EXPECT_EQ(t.str(), "ab    ");
    EXPECT_EQ(t.trimmed(), "ab");
    t = "abcdefgh";
    EXPECT_EQ(t.str(), "abcdef");
    t = "  x y ";
    EXPECT_EQ(t.trimmed(), "x y");
    EXPECT_EQ(t.rtrimmed(), "  x y");
    FixedText<3> zeros;  // as read from a zero-filled record
    // Trimming strips blanks, not zero bytes, so all three zeros survive.
    EXPECT_EQ(zeros.trimmed(), std::string(3, '\0'));
    t = "";
    EXPECT_EQ(t.trimmed(), "");
}

TEST(Fields, ArraysCheckTheirBounds) {
    Array1<Int16, 3> a;
    a[1] = 10;
    a[3] = 30;
    EXPECT_EQ(a(1), 10);
    // Subscripts start at 1, so a[3] lands in items[2].
    EXPECT_EQ(a.items[2], 30);
    ArrayRange<Byte, 0, 8> r;
    r[0] = 1;
    r[8] = 9;
    // Both bounds are inclusive: 0 to 8 makes nine items.
    EXPECT_EQ(r.items[8], 9);
    for (long long bad : {0LL, 4LL, -1LL}) {
        try {
            (void)a[bad];
            FAIL() << bad;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrSubscriptOutOfRange);
        }
    }
    EXPECT_THROW((void)r[9], RuntimeError);
    EXPECT_THROW((void)r[-1], RuntimeError);
}

}  // namespace
}  // namespace velmora
