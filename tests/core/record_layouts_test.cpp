// Record layouts of the project, talent, source, award, top-ten, history and hall-of-fame
// files: each record type read from a fixture file decodes the documented fields at their
// offsets and writes back byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/award_files.h"
#include "core/fame_hall.h"
#include "core/history_files.h"
#include "core/project_record.h"
#include "core/source_record.h"
#include "core/talent_record.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/test_support.h"

namespace velmora {
namespace {

// A record-sized byte pattern that differs at every offset, with values poked at offsets.
class Fixture {
  public:
    // Because 37 is odd, 256 successive bytes all differ: offset 0 holds 11, offset 1 holds 48. A
    // field read a few bytes off its place therefore gives a wrong value instead of a lucky match,
    // and bytes that no test names still count in the final comparison.
    explicit Fixture(std::size_t len) : bytes_(len, '\0') {
        for (std::size_t i = 0; i < len; ++i) bytes_[i] = static_cast<char>((i * 37 + 11) & 0xFF);
    }
    // The setters copy the value in the machine's byte order and return the fixture, so calls can
    // be chained. A later call overwrites an earlier one at the same offset.
    Fixture& i16(std::size_t at, std::int16_t v) { return put(at, &v, 2); }
    Fixture& i32(std::size_t at, std::int32_t v) { return put(at, &v, 4); }
    Fixture& f32(std::size_t at, float v) { return put(at, &v, 4); }
    Fixture& money(std::size_t at, std::int64_t raw) { return put(at, &raw, 8); }
    Fixture& byte(std::size_t at, std::uint8_t v) { return put(at, &v, 1); }
    // No terminator or padding is written. After a text shorter than its field the pattern goes
    // on, which is why many checks compare just the first characters.
    Fixture& text(std::size_t at, const std::string& t) { return put(at, t.data(), t.size()); }
    const std::string& bytes() const { return bytes_; }

  private:
    // The caller must keep at + n within the record length, as the copy goes straight into the
    // string's buffer.
    Fixture& put(std::size_t at, const void* p, std::size_t n) {
        std::memcpy(bytes_.data() + at, p, n);
        return *this;
    }
    std::string bytes_;
};

// Writes the fixture as record 2 of a file (after a zero record 1), reads it into R through
// the file layer, lets the test check it, writes it back as record 2 of a second file and
// proves the bytes are unchanged.
template <typename R, typename Check>
void RoundTrip(const Fixture& fx, Check check) {
    // A fixture of another size would shift the record boundary, so this stops before any file is
    // written. ASSERT leaves RoundTrip only, and the calling test goes on.
    ASSERT_EQ(fx.bytes().size(), sizeof(R));
    const std::string tag = std::to_string(sizeof(R));
    // Using record 2 makes the read depend on the record length: it has to start at byte
    // sizeof(R), while a read that ignored the record number would find zeros.
    test::WriteDataFile("fixture" + tag + ".dat", std::string(sizeof(R), '\0') + fx.bytes());
    const int in = FreeFile();
    OpenRandomFile(in, DataPath + "\\fixture" + tag + ".dat", sizeof(R));
    R rec;
    GetRecord(in, 2, rec);
    CloseFile(in);
    check(rec);
    const int out = FreeFile();
    OpenRandomFile(out, DataPath + "\\copy" + tag + ".dat", sizeof(R));
    // Only record 2 is written to the new file, so the file must still come out two records long;
    // the contents of record 1 aren't compared.
    PutRecord(out, 2, rec);
    CloseFile(out);
    const std::string copy = test::ReadNativeFile(test::DataDir() / ("copy" + tag + ".dat"));
    ASSERT_EQ(copy.size(), 2 * sizeof(R));
    // Comparing inside EXPECT_TRUE keeps a failure to the short message instead of printing whole
    // binary records.
    EXPECT_TRUE(copy.substr(sizeof(R)) == fx.bytes()) << "bytes changed on the way through";
}

TEST(RecordLayouts, ProjectRecordFieldsAtDocumentedOffsets) {
    Fixture fx(kProjectRecLen);
    // The offsets follow the array bases. StoryNumbers counts from 1, so item 2 is 2 bytes in,
    // while EditRunningTime counts from 0, so item 8 is 16 bytes in. RoleMoneyItems[5][12] is (4 *
    // 12 + 11) * 8 = 472 bytes after 7296. Money is stored as a 64-bit count of 1/10000, hence the
    // factor 10000, and -1 is a set flag.
    fx.i16(0, 37)
        .text(1377, std::string("Night Harbor") + std::string(38, ' '))
        .i16(881, 7)
        .byte(895, 132)
        .money(896, 123456789LL * 10000)
        .i16(149, -1)
        .i16(3425 + 2, 501)
        .byte(3457 + 2, 2)             // RoleTalentKind(3)
        .i16(4189 + 2 * 9, -1)         // RoleActive(10)
        .byte(6420 + 3 * 12 + 10, 77)  // RoleTalentSnapshot(j = 4, r = 11)
        .money(7296 + ((5 - 1) * 12 + (12 - 1)) * 8, 42 * 10000)  // RoleMoneyItems(i = 5, r = 12)
        .f32(8690, 1.5f)
        .byte(9590 + 3 + 9 * 5, 9)   // EditTable1(3, 5)
        .byte(9843 + 7 + 7 * 8, 66)  // TestTable1(7, 8)
        .i16(9671 + 2 * 8, 121)      // EditRunningTime(8)
        .money(12207, -5 * 10000)
        .i16(11526, -1);
    RoundTrip<ProjectRec>(fx, [](ProjectRec& p) {
        EXPECT_EQ(p.FileVersion, 37);
        // The title field is 50 characters, 12 of text and 38 blanks, so the blanks are cut before
        // comparing.
        EXPECT_EQ(p.Title.rtrimmed(), "Night Harbor");
        EXPECT_EQ(p.ProjectIdx, 7);
        EXPECT_EQ(p.Status, 132);
        EXPECT_EQ(p.ProjectId, Money(123456789));
        EXPECT_EQ(p.sqAnchor, -1);
        EXPECT_EQ(p.StoryNumbers[2], 501);
        EXPECT_EQ(p.RoleTalentKind[3], 2);
        EXPECT_TRUE(p.RoleActive[10].isSet());
        EXPECT_EQ(p.RoleTalentSnapshot[4][11], 77);
        EXPECT_EQ(p.RoleMoneyItems[5][12], Money(42));
        EXPECT_FLOAT_EQ(p.BudgetFactor, 1.5f);
        EXPECT_EQ(p.EditTable1(3, 5), 9);
        EXPECT_EQ(p.TestTable1(7, 8), 66);
        EXPECT_EQ(p.EditRunningTime[8], 121);
        EXPECT_EQ(p.RevenueTotal10, Money(-5));
        EXPECT_TRUE(p.CreditsDim.isSet());
    });
}

TEST(RecordLayouts, TalentAndAgentRecordFieldsAtDocumentedOffsets) {
    // The padded names fill their fields exactly: the first name takes 13 bytes from 782 and ends
    // where the last name begins at 795. A wrong width in either would show in both.
    Fixture fx(kTalentRecLen);
    fx.byte(0, 81)
        .byte(4, 100)
        .text(435, "Q")
        .text(441, "z")
        .byte(442, 2)
        .i16(496, 1200)
        .text(498, "AB12CD34EF56")
        .i16(780, -1)
        .text(782, "Mara         ")
        .text(795, "Quill          ")
        .money(970, 250000LL * 10000)
        .byte(1040, 64)
        .byte(1334 + 8, 55)  // DirectorAttrs(9)
        .money(1463, 7 * 10000);
    RoundTrip<TalentRec>(fx, [](TalentRec& t) {
        EXPECT_EQ(t.ActionRating, 81);
        EXPECT_EQ(t.AgentIdx, 100);
        EXPECT_EQ(t.AuthorChar.str(), "Q");
        EXPECT_EQ(t.DescriptionChar.str(), "z");
        EXPECT_EQ(t.Category, CatActress);
        EXPECT_EQ(t.GameDbIndex, 1200);
        EXPECT_EQ(t.UniqueIdx.str(), "AB12CD34EF56");
        EXPECT_TRUE(t.MovieStar.isSet());
        EXPECT_EQ(t.FirstName.trimmed(), "Mara");
        EXPECT_EQ(t.LastName.trimmed(), "Quill");
        EXPECT_EQ(t.SalaryAsTalent, Money(250000));
        EXPECT_EQ(t.TakesDirectionRating, 64);
        EXPECT_EQ(t.DirectorAttrs[9], 55);
        EXPECT_EQ(t.DealRemainingSubsidy, Money(7));
    });
    Fixture agent(kAgentRecLen);
    agent.text(0, "Lou Varga");
    // Nothing but the name is poked into the agent record, so the check stops after its 9
    // characters; the byte comparison covers the rest.
    RoundTrip<AgentRec>(
        agent, [](AgentRec& a) { EXPECT_EQ(a.AgentName.str().substr(0, 9), "Lou Varga"); });
}

TEST(RecordLayouts, SourceRecordFieldsAtDocumentedOffsets) {
    // CharacterName[10] starts at 646 + 9 * 20 = 826 and its 20 bytes end at 846, exactly where
    // RoleActive begins, so the two pokes check both sides of that border.
    Fixture fx(kSourceRecLen);
    fx.text(0, "A")
        .text(1, "d")
        .i16(2, 17)
        .byte(10, 40)
        .i16(19, -1)
        .money(478, 0)
        .byte(497 + 6, 5)                            // StoryLevels(7)
        .text(646 + 20 * 9, "Inspector Vale      ")  // CharacterName(10)
        .i16(846 + 2 * 9, -1)                        // RoleActive(10)
        .byte(924, 6)
        .money(988, 3 * 10000);  // second converter amount
    RoundTrip<SourceRec>(fx, [](SourceRec& s) {
        EXPECT_EQ(s.AuthorChar.str(), "A");
        EXPECT_EQ(s.DescriptionChar.str(), "d");
        EXPECT_EQ(s.SourceIdx, 17);
        EXPECT_EQ(s.Kind, kOwnIdeaKind);
        EXPECT_TRUE(s.Available.isSet());
        EXPECT_EQ(s.Price, Money(0));
        EXPECT_EQ(s.StoryLevels[7], 5);
        EXPECT_EQ(s.CharacterName[10].trimmed(), "Inspector Vale");
        EXPECT_TRUE(s.RoleActive[10].isSet());
        EXPECT_EQ(s.StoryEnding, 6);
        EXPECT_EQ(s.ConverterFields.Amount2, Money(3));
    });
}

TEST(RecordLayouts, AwardAndTopTenRecordsIndexCategoryOrEntryFastest) {
    Fixture fx(kAwardRecLen);
    // With 8 categories to a place, this gives 2 * 8 + 5 = 21. The same index serves all nominee
    // arrays and is scaled by the element size: the title lies at 42 + 50 * 21 = 1092, the studio
    // byte at 6162 + 21 = 6183.
    const int e = (3 - 1) * 8 + (6 - 1);  // category 6, place 3
    fx.i16(0, 2031)
        .text(42 + 50 * e, "Glass Road")
        .byte(6162 + e, 4)
        .i16(6202 + 2 * e, 12)
        .money(6682 + 8 * e, 99 * 10000)
        .byte(7322 + 5, 3)
        .text(7338, "Thank you");
    RoundTrip<AwardRec>(fx, [](AwardRec& a) {
        EXPECT_EQ(a.AwardYear, 2031);
        EXPECT_EQ(a.NomTitle(6, 3).str().substr(0, 10), "Glass Road");
        EXPECT_EQ(a.NomStudio(6, 3), 4);
        EXPECT_EQ(a.NomGenre(6, 3), 12);
        EXPECT_EQ(a.NomForeign(6, 3), Money(99));
        EXPECT_EQ(a.Winner[6], 3);
        EXPECT_EQ(a.AcceptanceSpeech.str().substr(0, 9), "Thank you");
    });

    // Here the entry runs fastest, 10 to a group. Entry 4 of k 2 is 150 + 500 bytes into the
    // texts, and its 2-byte flag is 6 + 20 bytes into the flags. Swapped indexes would land on
    // another element and fail the check.
    Fixture tt(kTopTenRecLen);
    tt.text(500 + 50 * (4 - 1) + 500 * (2 - 1), "Star Four Two")  // entry 4, k 2
        .i16(5500 + 2 * (4 - 1) + 20 * (2 - 1), -1)
        .money(5700 + 8 * 9, 5 * 10000)
        .text(6440 + 50 * (10 - 1) + 500 * (12 - 1), "Producer Ten")  // entry 10, credit 12
        .i16(13020 + 2, 8);
    RoundTrip<TopTenRec>(tt, [](TopTenRec& t) {
        EXPECT_EQ(t.AwardText(4, 2).str().substr(0, 13), "Star Four Two");
        EXPECT_TRUE(t.AwardFlag(4, 2).isSet());
        EXPECT_EQ(t.ListGross[10], Money(5));
        EXPECT_EQ(t.TalentNames(10, 12).str().substr(0, 12), "Producer Ten");
        EXPECT_EQ(t.ReleaseNo[2], 8);
    });
}

TEST(RecordLayouts, HistoryAndHallOfFameRecordFieldsAtDocumentedOffsets) {
    // The record is packed: Money at 219 and the 32-bit index at 227 sit on odd offsets, so
    // padding added by the compiler would move them. RevenueB counts from 0 (item 8 is 64 bytes
    // in), Ratings from 1 (item 13 is 12 bytes in).
    Fixture ml(kMovieListRecLen);
    ml.money(50, 11 * 10000)
        .money(122 + 64, 22 * 10000)
        .byte(204 + 12, 9)
        .byte(217, 3)
        .money(219, 555 * 10000)
        .i32(227, 70000)
        .i16(233, -1);
    RoundTrip<MovieListRec>(ml, [](MovieListRec& m) {
        EXPECT_EQ(m.RevenueA[0], Money(11));
        EXPECT_EQ(m.RevenueB[8], Money(22));
        EXPECT_EQ(m.Ratings[13], 9);
        EXPECT_EQ(m.Studio, 3);
        EXPECT_EQ(m.ProjectId, Money(555));
        EXPECT_EQ(m.GameListIndex, 70000);
        EXPECT_EQ(m.sqAnchor, -1);
    });
    // A date takes 4 bytes: month, a 2-byte year, then day. The end date follows at 1258, which
    // puts its day at 1261. That day is set to 0 because the pattern would leave another value
    // there.
    Fixture gl(kGameListRecLen);
    gl.text(25 * 9, "Ilse")
        .text(750, "Harbor Lights")
        .byte(1254, 12)
        .i16(1255, 2026)
        .byte(1257, 31)
        .byte(1261, 0);
    RoundTrip<GameListRec>(gl, [](GameListRec& g) {
        EXPECT_EQ(g.FirstName[10].str().substr(0, 4), "Ilse");
        EXPECT_EQ(g.StudioName[1].str().substr(0, 13), "Harbor Lights");
        EXPECT_EQ(g.LastPlayedDate.Month, 12);
        EXPECT_EQ(g.LastPlayedDate.Year, 2026);
        EXPECT_EQ(g.LastPlayedDate.Day, 31);
        EXPECT_EQ(g.EndDate.Day, 0);
    });
    // Nominations counts from 1, so item 8 lies 7 * 2 = 14 bytes in. The negative total shows that
    // the sign survives the trip.
    Fixture fh(kFameHallRecLen);
    fh.text(30, "June Oakes").i16(251 + 14, 6).money(283, -1 * 10000).i16(329, 0);
    RoundTrip<FameHallRec>(fh, [](FameHallRec& f) {
        EXPECT_EQ(f.PlayerName.str().substr(0, 10), "June Oakes");
        EXPECT_EQ(f.Nominations[8], 6);
        EXPECT_EQ(f.FameTotal, Money(-1));
    });
}

}  // namespace
}  // namespace velmora
