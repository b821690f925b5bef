// Whole files and folders for saved games: reads that never create, links never followed,
// and the seam that fails the n-th change to the disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "platform/disk_files.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/record_blocks.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::DataDir;

TEST(DiskFiles, WholeReadsCreateNothingAndSeeNoLinks) {
    std::string bytes = "left over";
    EXPECT_FALSE(ReadFileBytes("\\Missing.dat", bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(fs::exists(DataDir() / "Missing.dat"));
    WriteFileBytes("\\Plain.dat", std::string("a\0b", 3));
    ASSERT_TRUE(ReadFileBytes("\\plain.DAT", bytes)) << "names match without regard to case";
    EXPECT_EQ(bytes, std::string("a\0b", 3));
    fs::create_symlink(DataDir() / "Plain.dat", DataDir() / "Link.dat");
    EXPECT_FALSE(ReadFileBytes("\\Link.dat", bytes));
    EXPECT_FALSE(IsPlainFile("\\Link.dat"));
    EXPECT_TRUE(IsPlainFile("\\Plain.dat"));
    EXPECT_THROW(WriteFileBytes("\\Link.dat", "x"), RuntimeError) << "never written through";
    EXPECT_EQ(test::ReadNativeFile(DataDir() / "Plain.dat"), std::string("a\0b", 3));
}

TEST(DiskFiles, FoldersRenameOnlyOntoNothingAndRemoveWithoutFollowingLinks) {
    test::WriteDataFile("A/one.dat", "1");
    test::WriteDataFile("B/two.dat", "2");
    test::WriteDataFile("Outside/keep.dat", "k");
    EXPECT_THROW(RenameFolder("\\A", "\\B"), RuntimeError);
    RenameFolder("\\A", "\\C");
    EXPECT_EQ(test::ReadNativeFile(DataDir() / "C" / "one.dat"), "1");
    fs::create_directory_symlink(DataDir() / "Outside", DataDir() / "C" / "out");
    fs::create_directory_symlink(DataDir() / "Outside", DataDir() / "D");
    EXPECT_THROW(RemoveFolderTree("\\D"), RuntimeError) << "a link is no folder to remove";
    RemoveFolderTree("\\C");
    EXPECT_FALSE(fs::exists(DataDir() / "C"));
    EXPECT_EQ(test::ReadNativeFile(DataDir() / "Outside" / "keep.dat"), "k");
    RemoveFolderTree("\\Nothing");  // nothing to do
    SyncFolder("\\B");
    SyncFile("\\B\\two.dat");
}

// A read-only save, renamed aside, kept its folders read-only, and their removal failed.
TEST(DiskFiles, AFolderTreeIsMadeRemovableWithoutFollowingLinks) {
    test::WriteDataFile("Old/inner/file.dat", "f");
    test::WriteDataFile("Outside/keep.dat", "k");
    fs::create_directory_symlink(DataDir() / "Outside", DataDir() / "Old" / "inner" / "out");
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    for (const char* dir : {"Old/inner", "Old", "Outside"})
        fs::permissions(DataDir() / dir, readOnly);
    fs::permissions(DataDir() / "Old" / "inner" / "file.dat", fs::perms::owner_read);
    MakeFolderTreeRemovable("\\Old");
    for (const char* dir : {"Old", "Old/inner"})
        EXPECT_EQ(fs::status(DataDir() / dir).permissions() & fs::perms::owner_all,
                  fs::perms::owner_all)
            << dir;
    EXPECT_EQ(fs::status(DataDir() / "Old" / "inner" / "file.dat").permissions(),
              fs::perms::owner_read)
        << "files keep their permissions";
    EXPECT_EQ(fs::status(DataDir() / "Outside").permissions(), readOnly) << "the link not followed";
    MakeFolderTreeRemovable("\\Old\\inner\\out");  // a link itself: left as it is
    EXPECT_EQ(fs::status(DataDir() / "Outside").permissions(), readOnly);
    RemoveFolderTree("\\Old");
    EXPECT_FALSE(fs::exists(DataDir() / "Old"));
    EXPECT_EQ(test::ReadNativeFile(DataDir() / "Outside" / "keep.dat"), "k");
    fs::permissions(DataDir() / "Outside", fs::perms::owner_all);
}

TEST(DiskFiles, TheSeamFailsTheNthChangeOnly) {
    FailNthDiskChange(3);
    WriteFileBytes("\\1.dat", "1");
    CopyFile("\\1.dat", "\\2.dat");
    EXPECT_THROW(WriteFileBytes("\\3.dat", "3"), RuntimeError);
    EXPECT_FALSE(fs::exists(DataDir() / "3.dat"));
    WriteFileBytes("\\4.dat", "4");
    FailNthDiskChange(1);
    EXPECT_THROW(RenameFile("\\4.dat", "\\5.dat"), RuntimeError);
    EXPECT_TRUE(fs::exists(DataDir() / "4.dat"));
    FailNthDiskChange(0);
    RenameFile("\\4.dat", "\\5.dat");
}

// Records written in one go leave the bytes of the same records written one by one, over a
// file's records, across its end and past it.
TEST(DiskFiles, RecordsWrittenInOneGoLeaveTheBytesOfOneByOne) {
    const struct {
        const char* what;
        int before;  // bytes of 'o' in the file first
        long long first, count;
    } cases[] = {
        {"over the first records", 500, 1, 3},
        {"across the end", 250, 2, 3},
        {"past the end", 100, 4, 2},
        {"into an empty file", 0, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string records;
        for (long long i = 0; i < c.count; ++i)
            records += std::string(100, static_cast<char>('a' + i));
        test::WriteDataFile("one.dat", std::string(static_cast<std::size_t>(c.before), 'o'));
        OpenRandomFile(1, "\\one.dat", 100);
        for (long long i = 0; i < c.count; ++i)
            PutRecord(1, c.first + i, records.data() + i * 100, 100);
        CloseFile(1);
        test::WriteDataFile("block.dat", std::string(static_cast<std::size_t>(c.before), 'o'));
        OpenRandomFile(1, "\\block.dat", 100);
        PutRecords(1, c.first, c.count, records.data());
        CloseFile(1);
        EXPECT_EQ(test::ReadNativeFile(DataDir() / "block.dat"),
                  test::ReadNativeFile(DataDir() / "one.dat"));
    }
}

// Records written in one go on a disk that fills up: giving up keeps the records that went
// down whole and takes back the part of the one the write stopped in.
TEST(DiskFiles, GivingUpRecordsWrittenInOneGoKeepsTheWholeOnes) {
    SetMessageResponder([](const MessageRequest&) { return AnsCancel; });
    test::WriteDataFile("rec.dat", std::string(200, 'o'));
    OpenRandomFile(1, "\\rec.dat", 100);
    FillDiskAtNthWrite(1, 1);
    // The seam puts down half of the 300 bytes: record 3 whole and half of record 4.
    const std::string records =
        std::string(100, 'a') + std::string(100, 'b') + std::string(100, 'c');
    try {
        PutRecords(1, 3, 3, records.data());
        ADD_FAILURE() << "written";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrDiskFull);
    }
    FillDiskAtNthWrite(0);
    CloseFile(1);
    EXPECT_EQ(test::ReadNativeFile(DataDir() / "rec.dat"),
              std::string(200, 'o') + std::string(100, 'a'));
}

// A full disk ended the program with the fatal report.
TEST(DiskFiles, AFullDiskAsksToRetryAndGivingUpLeavesNoPartOfARecord) {
    std::vector<std::string> asked;
    int retries = 0;  // Retry this many times, then Cancel
    SetMessageResponder([&](const MessageRequest& m) {
        asked.push_back(m.text);
        EXPECT_EQ(m.buttons(), MbRetryCancel);
        return retries-- > 0 ? AnsRetry : AnsCancel;
    });
    const std::string record(100, 'n');
    // the write, the attempts that find the disk full, the Retry answers
    const struct {
        const char* what;
        std::function<void()> write;
        const char* file;
        int full, retry;
    } cases[] = {
        {"a record, space freed", [&] { PutRecord(1, 3, record.data(), 100); }, "rec.dat", 1, 1},
        {"a record, freed late", [&] { PutRecord(1, 3, record.data(), 100); }, "rec.dat", 3, 3},
        {"a whole file", [] { WriteFileBytes("\\whole.dat", std::string(5000, 'w')); }, "whole.dat",
         2, 2},
        {"a copy", [] { CopyFile("\\whole.dat", "\\copy.dat"); }, "copy.dat", 1, 1},
        {"a record, given up", [&] { PutRecord(1, 3, record.data(), 100); }, "rec.dat", 5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteDataFile("rec.dat", std::string(200, 'o'));
        OpenRandomFile(1, "\\rec.dat", 100);
        asked.clear();
        retries = c.retry;
        FillDiskAtNthWrite(1, c.full);
        const bool givenUp = c.full > c.retry;
        if (givenUp) {
            try {
                c.write();
                ADD_FAILURE() << "written";
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.number(), ErrDiskFull);
                EXPECT_NE(e.text().find(c.file), std::string::npos) << e.text();
            }
            // Half of the new record went down before the disk was full; it is taken back.
            EXPECT_EQ(test::ReadNativeFile(DataDir() / "rec.dat"), std::string(200, 'o'));
        } else {
            c.write();
        }
        CloseFile(1);
        EXPECT_EQ(asked.size(), static_cast<std::size_t>(givenUp ? c.retry + 1 : c.full));
        for (const std::string& text : asked) {
            EXPECT_EQ(text.rfind("The disk is full: ", 0), 0u) << text;
            EXPECT_NE(text.find(c.file), std::string::npos) << text;
        }
    }
    EXPECT_EQ(test::ReadNativeFile(DataDir() / "whole.dat"), std::string(5000, 'w'));
    EXPECT_EQ(test::ReadNativeFile(DataDir() / "copy.dat"), std::string(5000, 'w'));
    FillDiskAtNthWrite(0);
    OpenRandomFile(1, "\\rec.dat", 100);
    PutRecord(1, 3, record.data(), 100);
    EXPECT_EQ(test::ReadNativeFile(DataDir() / "rec.dat"), std::string(200, 'o') + record)
        << "the record is whole once written";
}

// A disk that filled while a file was copied said "Path/File access error" with no Retry: the
// copy stopped short, which the library reports as an input/output error.
TEST(DiskFiles, ACopyThatStopsShortAsksToRetryAsAFullDiskDoes) {
    const std::string whole(300000, 'c');
    WriteFileBytes("\\big.dat", whole);
    test::FileSizeLimit room(100000);
    int answer = AnsRetry;
    std::vector<std::string> asked;
    SetMessageResponder([&](const MessageRequest& m) {
        asked.push_back(m.text);
        EXPECT_EQ(m.buttons(), MbRetryCancel);
        if (answer == AnsRetry) room.Lift();  // the player freed some space
        return answer;
    });
    CopyFile("\\big.dat", "\\copy.dat");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].rfind("The disk is full: ", 0), 0u) << asked[0];
    EXPECT_NE(asked[0].find("copy.dat"), std::string::npos) << asked[0];
    EXPECT_EQ(test::ReadNativeFile(DataDir() / "copy.dat"), whole);

    // Giving up raises "Disk full".
    room.Set(100000);
    answer = AnsCancel;
    asked.clear();
    try {
        CopyFile("\\big.dat", "\\again.dat");
        ADD_FAILURE() << "copied";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrDiskFull) << e.text();
    }
    EXPECT_EQ(asked.size(), 1u);
}

// A copy of a read-only file was read-only too: the working copies of a read-only saved game
// could not be written.
TEST(DiskFiles, ACopyCanBeWrittenWhateverTheOriginalsPermissions) {
    WriteFileBytes("\\kept.dat", "kept");
    fs::permissions(DataDir() / "kept.dat", fs::perms::owner_read);
    CopyFile("\\kept.dat", "\\copy.dat");
    EXPECT_EQ(test::ReadNativeFile(DataDir() / "copy.dat"), "kept");
    EXPECT_NE(fs::status(DataDir() / "copy.dat").permissions() & fs::perms::owner_write,
              fs::perms::none);
    EXPECT_EQ(fs::status(DataDir() / "kept.dat").permissions(), fs::perms::owner_read)
        << "the original is left as it is";
}

}  // namespace
}  // namespace velmora
