// The three design records at their documented offsets, the allocation and reset values,
// and storing and finding designs in the working folder's files.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "credits/opening_credits.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "support/test_support.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A record-sized byte pattern that differs at every offset, with values put at offsets
// worked out from the offset tables: entry (t, e) of a two-index array at
// offset + width x (t + 36 e).
class Bytes {
  public:
    explicit Bytes(std::size_t len) : bytes_(len, '\0') {
        for (std::size_t i = 0; i < len; ++i) bytes_[i] = static_cast<char>((i * 37 + 11) & 0xFF);
    }
    template <typename T>
    Bytes& put(std::size_t offset, std::size_t width, int t, int e, T value) {
        std::memcpy(bytes_.data() + offset + width * static_cast<std::size_t>(t + 36 * e), &value,
                    sizeof(T));
        return *this;
    }
    Bytes& text(std::size_t offset, std::size_t width, int t, int e, const std::string& s) {
        std::memcpy(bytes_.data() + offset + width * static_cast<std::size_t>(t + 36 * e), s.data(),
                    s.size());
        return *this;
    }
    const std::string& str() const { return bytes_; }

  private:
    std::string bytes_;
};

// Reads the bytes as R through the file layer, lets the test check the fields, writes the
// record back and proves the bytes unchanged.
template <typename R, typename Check>
void RoundTrip(const Bytes& fx, Check check) {
    ASSERT_EQ(fx.str().size(), sizeof(R));
    test::WriteDataFile("fixture.dat", fx.str());
    const int no = FreeFile();
    OpenRandomFile(no, "\\fixture.dat", sizeof(R));
    R rec;
    GetRecord(no, 1, rec);
    check(rec);
    PutRecord(no, 2, rec);
    CloseFile(no);
    EXPECT_TRUE(test::ReadNativeFile(test::DataDir() / "fixture.dat").substr(sizeof(R)) ==
                fx.str());
}

TEST(CreditsRecords, SettingsRecordFieldsAtTheirOffsets) {
    Bytes fx(32714);
    fx.put<std::int64_t>(0, 8, 0, 0, 987654321LL * 10000)
        .put<std::int16_t>(8, 2, 0, 0, 3)
        .put<std::int16_t>(10, 2, 0, 0, -1)
        .put<std::uint8_t>(12, 1, 0, 0, 25)
        .put<std::uint8_t>(17, 1, 0, 0, 9)
        .put<std::int16_t>(18, 2, 35, 0, -1)
        .put<std::int32_t>(90, 4, 0, 0, -1)
        .put<std::uint8_t>(234, 1, 7, 0, 150)
        .put<std::int16_t>(270, 2, 5, 3, -42)
        .put<std::int16_t>(1134, 2, 35, 11, 300)
        .put<std::int16_t>(1998, 2, 1, 1, 14)
        .put<std::int16_t>(5454, 2, 2, 4, -1)
        .put<std::int32_t>(6318, 4, 14, 2, 0x00FFFFFF)
        .put<std::uint8_t>(8046, 1, 9, 10, 7)
        .put<std::int32_t>(11934, 4, 1, 3, 3289650)
        .put<std::int16_t>(13662, 2, 33, 1, -1)
        .put<std::uint8_t>(14526, 1, 12, 0, 3)
        .put<std::uint8_t>(14562, 1, 12, 0, 5)
        .text(14598, 25, 35, 11, "Liberation Serif         ")
        .put<std::int16_t>(25398, 2, 0, 0, -1)
        .put<std::int16_t>(25404, 2, 0, 0, 1000)
        .text(25406, 25, 3, 6, "frame.bmp                ")
        .put<std::int16_t>(32210, 2, 35, 6, 77);
    RoundTrip<CreditsRec>(fx, [](const CreditsRec& d) {
        EXPECT_EQ(d.ProjectId, Money(987654321));
        EXPECT_EQ(d.RecNo, 3);
        EXPECT_TRUE(d.FadeIn.isSet());
        EXPECT_EQ(d.FadeInSpeed, 25);
        EXPECT_EQ(d.FadeOutStep, 9);
        EXPECT_TRUE(d.TypeInUse[35].isSet());
        EXPECT_EQ(d.DimColor[0], -1);
        EXPECT_EQ(d.DimOpacity[7], 150);
        EXPECT_EQ(d.TextX(5, 3), -42);
        EXPECT_EQ(d.TextY(35, 11), 300);
        EXPECT_EQ(d.FontSize(1, 1), 14);
        EXPECT_TRUE(d.FontStrikethru(2, 4).isSet());
        EXPECT_EQ(d.FontColor(14, 2), 0x00FFFFFF);
        EXPECT_EQ(d.DrawOrder(9, 10), 7);
        EXPECT_EQ(d.ShadowColor(1, 3), 3289650);
        EXPECT_TRUE(d.HighlightFullBorder(33, 1).isSet());
        EXPECT_EQ(d.TextAlignH[12], 3);
        EXPECT_EQ(d.TextAlignV[12], 5);
        EXPECT_EQ(d.FontName(35, 11).trimmed(), "Liberation Serif");
        EXPECT_TRUE(d.NeverIncludeImages.isSet());
        EXPECT_EQ(d.DelayMs, 1000);
        EXPECT_EQ(d.PictureName(3, 6).trimmed(), "frame.bmp");
        EXPECT_EQ(d.PictureY(35, 6), 77);
    });
}

TEST(CreditsRecords, ImagesAndElementsRecordFieldsAtTheirOffsets) {
    Bytes images(1810);
    images.put<std::int64_t>(0, 8, 0, 0, 5LL * 10000)
        .put<std::int16_t>(8, 2, 0, 0, 12)
        .text(10, 50, 35, 0, std::string("background07.jpg") + std::string(34, ' '));
    RoundTrip<CreditsImagesRec>(images, [](const CreditsImagesRec& r) {
        EXPECT_EQ(r.ProjectId, Money(5));
        EXPECT_EQ(r.RecNo, 12);
        EXPECT_EQ(r.BackgroundName[35].trimmed(), "background07.jpg");
    });
    Bytes elements(21610);
    elements.put<std::int64_t>(0, 8, 0, 0, 6LL * 10000)
        .text(10, 50, 14, 2, std::string("Night Harbor") + std::string(38, ' '))
        .text(10, 50, 35, 11, std::string("last") + std::string(46, ' '));
    RoundTrip<CreditsElementsRec>(elements, [](const CreditsElementsRec& r) {
        EXPECT_EQ(r.ProjectId, Money(6));
        EXPECT_EQ(r.ElementText(14, 2).trimmed(), "Night Harbor");
        EXPECT_EQ(r.ElementText(35, 11).trimmed(), "last");
    });
}

TEST(CreditsRecords, AllocationZeroesAllButRandomPicturesAndResetSetsItsValuesOnly) {
    CreditsDesign.FadeOutSpeed = 77;
    CreditsDesign.TextX(3, 2) = 40;
    AllocOpeningCreditsRecs();
    EXPECT_TRUE(CreditsDesign.RandomizeImages.isSet());
    EXPECT_EQ(CreditsDesign.TextX(3, 2), 0);
    EXPECT_EQ(CreditFieldText(CreditsDesign.FontName(1, 1)), "") << "never written reads empty";
    EXPECT_EQ(CreditFieldText(CreditsElements.ElementText(1, 1)), "");

    CreditsDesign.FadeOutSpeed = 77;
    CreditsDesign.TextX(3, 2) = 40;
    CreditsDesign.TypeInUse[4] = true;
    CreditsDesign.DrawOrder(6, 4) = 1;
    CreditsElements.ElementText(6, 4) = "words";
    CreditsImages.BackgroundName[6] = "background01.jpg";
    ResetOpeningCredits();
    const CreditsRec& d = CreditsDesign;
    EXPECT_EQ(d.FadeInSpeed, 25);
    EXPECT_EQ(d.FadeInStep, 10);
    EXPECT_EQ(d.DelayMs, 1000);
    EXPECT_FALSE(d.TypeInUse[4].isSet());
    EXPECT_EQ(d.DrawOrder(6, 4), 4);
    EXPECT_EQ(d.TextAlignH[35], 2);
    EXPECT_EQ(d.TextAlignV[1], 2);
    EXPECT_EQ(d.DimColor[0], -1);
    EXPECT_EQ(d.DimColor[35], -1);
    EXPECT_EQ(CreditsElements.ElementText(6, 4).str(), std::string(50, ' '));
    EXPECT_EQ(d.FadeOutSpeed, 77) << "left as it was";
    EXPECT_EQ(d.TextX(3, 2), 40) << "left as it was";
    EXPECT_EQ(CreditsImages.BackgroundName[6].trimmed(), "background01.jpg");
}

// The working folder's three files, and a design keyed to a project.
class CreditsFiles : public ::testing::Test {
  protected:
    void SetUp() override { test::MakeWorkingFolder(); }

    // A fresh design of project id, marked in each of the three records.
    static void NewDesign(long long id, int mark) {
        AllocOpeningCreditsRecs();
        CreditsDesign.ProjectId = CreditsImages.ProjectId = CreditsElements.ProjectId = Money(id);
        CreditsDesign.DelayMs = mark;
        CreditsImages.BackgroundName[1] = "bg" + std::to_string(mark);
        CreditsElements.ElementText(14, 2) = "title " + std::to_string(mark);
    }
    // Reads the design of project id into freshly allocated buffers.
    static void ReadFor(long long id) {
        CurProject = ProjectRec();
        CurProject.ProjectId = Money(id);
        AllocOpeningCreditsRecs();
        ReadOpeningCredits();
    }
    static void ExpectMark(int mark, int recNo) {
        EXPECT_EQ(CreditsDesign.DelayMs, mark);
        EXPECT_EQ(CreditsImages.BackgroundName[1].trimmed(), "bg" + std::to_string(mark));
        EXPECT_EQ(CreditsElements.ElementText(14, 2).trimmed(), "title " + std::to_string(mark));
        EXPECT_EQ(CreditsDesign.RecNo, recNo);
        EXPECT_EQ(CreditsImages.RecNo, recNo);
        EXPECT_EQ(CreditsElements.RecNo, recNo);
    }
    static long long Size(int k) {
        return test::FileSize(std::string("SavedGames/SG000/") + kOpeningCreditsFiles[k]);
    }
};

TEST_F(CreditsFiles, ADesignWrittenTwiceKeepsItsRecordsAndTwoProjectsReadBackTheirOwn) {
    NewDesign(111, 1);
    WriteOpeningCredits();
    CreditsDesign.DelayMs = 11;
    WriteOpeningCredits();
    NewDesign(222, 2);
    WriteOpeningCredits();
    EXPECT_EQ(Size(0), 2 * 32714);
    EXPECT_EQ(Size(1), 2 * 1810);
    EXPECT_EQ(Size(2), 2 * 21610);
    ReadFor(111);
    EXPECT_EQ(CreditsDesign.DelayMs, 11);
    EXPECT_EQ(CreditsDesign.RecNo, 1);
    ReadFor(222);
    ExpectMark(2, 2);
}

TEST_F(CreditsFiles, AnAppendGoesOverAPartialLastRecord) {
    NewDesign(111, 1);
    WriteOpeningCredits();
    NewDesign(222, 2);
    WriteOpeningCredits();
    for (int k = 0; k < 3; ++k) {
        const fs::path f = test::DataDir() / "SavedGames/SG000" / kOpeningCreditsFiles[k];
        fs::resize_file(f, fs::file_size(f) + 100);
    }
    NewDesign(333, 3);
    WriteOpeningCredits();
    EXPECT_EQ(CreditsDesign.RecNo, 3);
    EXPECT_EQ(Size(0), 3 * 32714) << "record 3 starts at byte 65,428";
    EXPECT_EQ(Size(2), 3 * 21610);
    ReadFor(333);
    ExpectMark(3, 3);
}

template <typename R>
void PutRecordAt(int k, int n, const R& rec) {
    const int no = FreeFile();
    OpenRandomFile(no, std::string("\\SavedGames\\SG000\\") + kOpeningCreditsFiles[k], sizeof(R));
    PutRecord(no, n, rec);
    CloseFile(no);
}
// Writes the design in memory as record n of each file, whatever its RecNo says.
void PutDesignAt(int n) {
    PutRecordAt(0, n, CreditsDesign);
    PutRecordAt(1, n, CreditsImages);
    PutRecordAt(2, n, CreditsElements);
}

TEST_F(CreditsFiles, OfTwoRecordsWithOneKeyTheFirstIsReadAndAStoredNumberIsNotTrusted) {
    NewDesign(111, 1);
    PutDesignAt(1);
    NewDesign(555, 2);
    PutDesignAt(2);
    NewDesign(555, 3);
    PutDesignAt(3);
    NewDesign(777, 4);
    CreditsDesign.RecNo = CreditsImages.RecNo = CreditsElements.RecNo = 9;
    PutDesignAt(4);
    ReadFor(555);
    ExpectMark(2, 2);
    ReadFor(777);
    ExpectMark(4, 4);
}

// Fault: a project without a record kept the file's last record, another project's, so the
// next write went over that project's design.
TEST_F(CreditsFiles, AProjectWithoutADesignGetsAFreshOneKeyedToItAndAppendsIt) {
    NewDesign(111, 1);
    WriteOpeningCredits();
    ReadFor(111);
    ReadFor(222);  // project A, then B, which has no design
    EXPECT_EQ(CreditsDesign.ProjectId, Money(222));
    EXPECT_EQ(CreditsImages.ProjectId, Money(222));
    EXPECT_EQ(CreditsElements.ProjectId, Money(222));
    EXPECT_EQ(CreditsDesign.RecNo, 0);
    EXPECT_EQ(CreditsDesign.DelayMs, 0);
    EXPECT_TRUE(CreditsDesign.RandomizeImages.isSet());
    EXPECT_EQ(CreditFieldText(CreditsElements.ElementText(14, 2)), "");
    WriteOpeningCredits();
    ReadFor(111);
    ExpectMark(1, 1);
    EXPECT_EQ(Size(0), 2 * 32714);
}

// The lookup keeps each file's keys between reads; a file changed by another hand (a design
// appended, a record replaced, as a loaded game's files do) is read afresh.
TEST_F(CreditsFiles, ALookupSeesDesignsWrittenByAnotherHand) {
    NewDesign(111, 1);
    WriteOpeningCredits();
    NewDesign(222, 2);
    WriteOpeningCredits();
    ReadFor(222);
    ExpectMark(2, 2);
    NewDesign(333, 3);
    PutDesignAt(3);
    ReadFor(333);
    ExpectMark(3, 3);
    NewDesign(444, 4);
    PutDesignAt(1);
    for (int k = 0; k < 3; ++k) {
        const fs::path f = test::DataDir() / "SavedGames/SG000" / kOpeningCreditsFiles[k];
        fs::last_write_time(f, fs::last_write_time(f) + std::chrono::seconds(2));
    }
    ReadFor(444);
    ExpectMark(4, 1);
    ReadFor(111);
    EXPECT_EQ(CreditsDesign.RecNo, 0) << "its design was written over";
    // The game's own writes keep the keys in step: a changed design and a new one.
    NewDesign(555, 5);
    WriteOpeningCredits();
    ReadFor(555);
    ExpectMark(5, 4);
    ReadFor(222);
    ExpectMark(2, 2);
}

TEST_F(CreditsFiles, MissingFilesAreCreatedEmptyAndGiveAFreshDesign) {
    CreditsDesign.DelayMs = 5;
    ReadFor(444);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Size(k), 0) << kOpeningCreditsFiles[k];
    EXPECT_EQ(CreditsDesign.ProjectId, Money(444));
    EXPECT_EQ(CreditsDesign.DelayMs, 0);
}

// Fault: the read was skipped while the project's end-credits dim flag was 0 (every new
// project), keeping the previous project's design and key.
TEST_F(CreditsFiles, TheReadDoesNotDependOnTheEndCreditsDim) {
    NewDesign(111, 1);
    WriteOpeningCredits();
    NewDesign(222, 2);
    WriteOpeningCredits();
    CurProject = ProjectRec();
    CurProject.ProjectId = Money(111);
    CurProject.CreditsDim = false;
    ReadOpeningCredits();
    ExpectMark(1, 1);
}

TEST_F(CreditsFiles, AnAppendPastRecord32767IsRefusedAndNothingIsWritten) {
    // records already in oc2.dat, message shown
    const struct {
        long long records;
        bool refused;
    } cases[] = {{32766, false}, {32767, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        for (int k = 0; k < 3; ++k)
            fs::remove(test::DataDir() / "SavedGames/SG000" / kOpeningCreditsFiles[k]);
        test::WriteDataFile("SavedGames/SG000/oc2.dat", "");
        fs::resize_file(test::DataDir() / "SavedGames/SG000/oc2.dat", c.records * 1810);
        NewDesign(111, 1);
        if (c.refused) test::ExpectMessage(AnsOk);
        WriteOpeningCredits();
        EXPECT_EQ(Size(0), c.refused ? -1 : 32714);
        EXPECT_EQ(Size(1), (c.records + (c.refused ? 0 : 1)) * 1810);
        EXPECT_EQ(CreditsImages.RecNo, c.refused ? 0 : 32767);
        EXPECT_EQ(test::PendingAnswers(), 0u);
    }
}

// Copies the design files present in one saved-games folder to another, as a save copies
// the working folder into its slot and a load copies the slot back.
void CopyDesignFiles(const std::string& from, const std::string& to) {
    fs::create_directories(test::DataDir() / "SavedGames" / to);
    for (const char* name : kOpeningCreditsFiles) {
        const fs::path src = test::DataDir() / "SavedGames" / from / name;
        if (fs::exists(src))
            fs::copy_file(src, test::DataDir() / "SavedGames" / to / name,
                          fs::copy_options::overwrite_existing);
    }
}

// Fault: the files lived in the slot's folder, where the next save put the working folder's
// stale copies over them and a save to another slot left them behind.
TEST_F(CreditsFiles, DesignsLiveInTheWorkingFolderAndTravelWithSaveAndLoad) {
    CurGame.SlotName = "SG004";
    NewDesign(111, 1);
    WriteOpeningCredits();
    EXPECT_EQ(Size(0), 32714) << "written in SG000 whatever the slot";
    CopyDesignFiles("SG000", "SG004");  // save into SG004
    CreditsDesign.DelayMs = 41;
    WriteOpeningCredits();
    CurGame.SlotName = "SG007";
    CopyDesignFiles("SG000", "SG007");  // save into SG007
    for (const auto& [slot, mark] : {std::pair<const char*, int>{"SG004", 1}, {"SG007", 41}}) {
        SCOPED_TRACE(slot);
        for (const char* name : kOpeningCreditsFiles)
            fs::remove(test::DataDir() / "SavedGames/SG000" / name);
        CopyDesignFiles(slot, "SG000");  // load
        ReadFor(111);
        EXPECT_EQ(CreditsDesign.DelayMs, mark);
        EXPECT_EQ(CreditsElements.ElementText(14, 2).trimmed(), "title 1");
    }
}

}  // namespace
}  // namespace velmora
