// Files by number: numbering, creation, write-through, record counts, text lines, listing,
// and whole files replaced in one step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "base/runtime_error.h"
#include "platform/disk_files.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "support/test_support.h"

namespace velmora {
namespace {

TEST(Files, NumbersAreLowestFreeFirstAndReusedAfterClose) {
    MakeDir("\\MstFiles");
    EXPECT_EQ(FreeFile(), 1);
    OpenRandomFile(1, "\\MstFiles\\a.dat", 10);
    EXPECT_EQ(FreeFile(), 2);
    OpenRandomFile(2, "\\MstFiles\\b.dat", 10);
    OpenRandomFile(3, "\\MstFiles\\c.dat", 10);
    CloseFile(2);
    EXPECT_EQ(FreeFile(), 2);
    EXPECT_THROW(OpenRandomFile(1, "\\MstFiles\\d.dat", 10), RuntimeError) << "number in use";
    CloseAllFiles();
    EXPECT_EQ(FreeFile(), 1);
    for (int i = 1; i <= kMaxFileNumber; ++i) OpenRandomFile(i, "\\MstFiles\\a.dat", 10);
    try {
        FreeFile();
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrTooManyFiles);
    }
}

TEST(Files, OpenCreatesAMissingFileEmpty) {
    OpenRandomFile(1, "new.dat", 4);
    EXPECT_TRUE(std::filesystem::exists(test::DataDir() / "new.dat"));
    EXPECT_EQ(FileLength(1), 0);
    EXPECT_EQ(RecordCount(1), 0);
}

// Reading a read-only saved game said "Permission denied": a file opened to read asked for
// write access.
TEST(Files, AFileOpenedToReadAsksNoWriteAccessAndMakesNothing) {
    test::WriteDataFile("kept.dat", "abcdwxyz");
    std::filesystem::permissions(test::DataDir() / "kept.dat", std::filesystem::perms::owner_read);
    OpenRandomFile(1, "kept.dat", 4, RecordAccess::Read);
    char buf[4] = {};
    GetRecord(1, 2, buf, 4);
    EXPECT_EQ(std::string(buf, 4), "wxyz");
    EXPECT_EQ(RecordCount(1), 2);
    try {
        PutRecord(1, 1, "zzzz", 4);
        ADD_FAILURE() << "written";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrBadFileMode);
    }
    EXPECT_EQ(test::ReadNativeFile(test::DataDir() / "kept.dat"), "abcdwxyz");
    // A missing file reads as an empty one and is not made.
    OpenRandomFile(2, "missing.dat", 4, RecordAccess::Read);
    EXPECT_EQ(FileLength(2), 0);
    GetRecord(2, 1, buf, 4);
    EXPECT_EQ(std::string(buf, 4), std::string(4, '\0'));
    CloseAllFiles();
    EXPECT_FALSE(std::filesystem::exists(test::DataDir() / "missing.dat"));
}

TEST(Files, RecordsAreAddressedFromOneAndWrittenThrough) {
    OpenRandomFile(1, "rec.dat", 4);
    OpenRandomFile(2, "REC.DAT", 4);  // a second handle on the same file
    PutRecord(1, 3, "wxyz", 4);
    char buf[4] = {'?', '?', '?', '?'};
    GetRecord(2, 3, buf, 4);
    EXPECT_EQ(std::string(buf, 4), "wxyz") << "the second handle sees the write at once";
    EXPECT_EQ(FileLength(2), 12);
    GetRecord(2, 1, buf, 4);
    EXPECT_EQ(std::string(buf, 4), std::string(4, '\0')) << "a gap reads as zeros";
    GetRecord(2, 9, buf, 4);
    EXPECT_EQ(std::string(buf, 4), std::string(4, '\0')) << "past the end reads as zeros";
    EXPECT_THROW(GetRecord(1, 0, buf, 4), RuntimeError);
    EXPECT_THROW(PutRecord(1, 1, "toolong", 7), RuntimeError);
}

TEST(Files, RecordCountIgnoresARemainder) {
    test::WriteDataFile("odd.dat", std::string(1234, 'x'));
    OpenRandomFile(1, "odd.dat", 50);
    EXPECT_EQ(FileLength(1), 1234);
    EXPECT_EQ(RecordCount(1), 24);
    char buf[50];
    GetRecord(1, 25, buf, 50);  // the partial record: its bytes, then zeros
    EXPECT_EQ(buf[0], 'x');
    EXPECT_EQ(buf[33], 'x');
    EXPECT_EQ(buf[34], '\0');
    // Several records in one read: the whole ones are counted, the rest reads as zeros.
    std::string block(200, '?');
    EXPECT_EQ(GetRecords(1, 23, 4, block.data()), 2);
    EXPECT_EQ(block.substr(0, 134), std::string(134, 'x'));
    EXPECT_EQ(block.substr(134), std::string(66, '\0'));
    EXPECT_EQ(GetRecords(1, 30, 2, block.data()), 0);
    EXPECT_THROW(GetRecords(1, 0, 1, block.data()), RuntimeError);
}

// A cut working file of fixed length read as records of zeros, and the game went on with
// them (and wrote them back).
TEST(Files, AFileOfDeclaredCountRaisesRatherThanReadPastItsEnd) {
    test::WriteDataFile("fixed.dat", std::string(3 * 10 + 4, 'r'));  // 3 whole records of 5
    OpenRandomFile(1, "fixed.dat", 10);
    char buf[10];
    GetRecord(1, 5, buf, 10);  // not declared: past the end reads as zeros
    EXPECT_EQ(std::string(buf, 10), std::string(10, '\0'));
    DeclareRecordCount(1, 5);
    // record, whether it reads
    const struct {
        long long rec;
        bool reads;
    } cases[] = {{1, true}, {3, true}, {4, false}, {5, false}, {6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rec);
        if (c.reads) {
            GetRecord(1, c.rec, buf, 10);
            EXPECT_EQ(std::string(buf, 10), std::string(10, 'r'));
            continue;
        }
        try {
            GetRecord(1, c.rec, buf, 10);
            ADD_FAILURE() << "read";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrDamagedFile);
            EXPECT_EQ(e.text(),
                      "Damaged file: fixed.dat holds 3 whole records of its 5, and record " +
                          std::to_string(c.rec) + " was read");
        }
    }
    std::string block(30, '?');
    EXPECT_EQ(GetRecords(1, 1, 3, block.data()), 3);
    EXPECT_THROW(GetRecords(1, 2, 3, block.data()), RuntimeError);
    // Writing is as before, and a file made whole reads again.
    PutRecord(1, 4, "wwwwwwwwww", 10);
    PutRecord(1, 5, "wwwwwwwwww", 10);
    GetRecord(1, 5, buf, 10);
    EXPECT_EQ(std::string(buf, 10), std::string(10, 'w'));
    DeclareRecordCount(1, 0);
    GetRecord(1, 9, buf, 10);
    EXPECT_EQ(std::string(buf, 10), std::string(10, '\0'));
}

TEST(Files, TextLinesReadCrLfAndLfAndWriteCrLf) {
    test::WriteDataFile("t.txt", "one\r\ntwo\nthree");
    OpenInputFile(1, "t.txt");
    EXPECT_EQ(LineInput(1), "one");
    EXPECT_EQ(LineInput(1), "two");
    EXPECT_FALSE(EndOfFile(1));
    EXPECT_EQ(LineInput(1), "three");
    EXPECT_TRUE(EndOfFile(1));
    EXPECT_THROW(LineInput(1), RuntimeError);
    CloseFile(1);
    EXPECT_THROW(OpenInputFile(1, "missing.txt"), RuntimeError);
    WriteTextLines("out.txt", {"a", "", "b"});
    EXPECT_EQ(test::ReadNativeFile(test::DataDir() / "out.txt"), "a\r\n\r\nb\r\n");
    EXPECT_EQ(ReadTextLines("out.txt"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(Files, FolderHelpers) {
    MakeDir("\\Pics");
    MakeDir("\\Pics");  // already there: no error
    EXPECT_THROW(MakeDir("\\No\\Deeper"), RuntimeError) << "one level at a time";
    for (const char* n : {"b.JPG", "a.jpg", "c.bmp", ".hidden.jpg", "d.txt"})
        test::WriteDataFile(std::string("Pics/") + n, "x");
    std::filesystem::create_directory(test::DataDir() / "Pics" / "sub.jpg");
    std::filesystem::create_symlink(test::DataDir() / "Pics" / "a.jpg",
                                    test::DataDir() / "Pics" / "link.jpg");
    EXPECT_EQ(ListFiles("\\Pics", "*.jpg;*.bmp"),
              (std::vector<std::string>{"a.jpg", "b.JPG", "c.bmp"}));
    EXPECT_EQ(ListFolders("\\Pics"), (std::vector<std::string>{"sub.jpg"}));
    EXPECT_EQ(FileLen("\\pics\\D.TXT"), 1);
    EXPECT_EQ(FileLen("\\pics\\none.txt"), -1);
    CopyFile("\\Pics\\a.jpg", "\\Pics\\copy.jpg");
    EXPECT_TRUE(FileExists("\\Pics\\copy.jpg"));
    DeleteFile("\\Pics\\link.jpg");
    EXPECT_TRUE(FileExists("\\Pics\\a.jpg")) << "deleting a link leaves its target";
    EXPECT_THROW(DeleteFile("\\Pics\\link.jpg"), RuntimeError);
    EXPECT_TRUE(MatchesPattern("Logo000.JPG", "logo*.jpg"));
    EXPECT_TRUE(MatchesPattern("noext", "*.*"));
    EXPECT_FALSE(MatchesPattern("a.jpeg", "*.jpg"));
    EXPECT_TRUE(MatchesPattern("sg001", "SG???"));
}

TEST(Files, AReplacedFileTakesTheNewBytesAndNumbersOpenOnItFollow) {
    test::WriteDataFile("whole.dat", std::string(20, 'o'));
    OpenRandomFile(1, "\\whole.dat", 10);
    ReplaceFileContents("\\whole.dat", std::string(10, 'n') + std::string(10, 'm'));
    EXPECT_EQ(test::ReadNativeFile(test::DataDir() / "whole.dat"),
              std::string(10, 'n') + std::string(10, 'm'));
    char buf[10];
    GetRecord(1, 2, buf, 10);
    EXPECT_EQ(std::string(buf, 10), std::string(10, 'm')) << "the open number reads the new file";
    CloseFile(1);
    EXPECT_FALSE(std::filesystem::exists(test::DataDir() / "whole.dat.~new"));
}

// A link at the path is itself replaced by the file; the file it points at is not written.
TEST(Files, AReplacedLinkIsReplacedNotFollowed) {
    namespace fs = std::filesystem;
    test::WriteDataFile("Outside/keep.dat", "outside");
    fs::create_symlink(test::DataDir() / "Outside" / "keep.dat", test::DataDir() / "link.dat");
    ReplaceFileContents("\\link.dat", "new");
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(test::DataDir() / "link.dat")));
    EXPECT_EQ(test::ReadNativeFile(test::DataDir() / "link.dat"), "new");
    EXPECT_EQ(test::ReadNativeFile(test::DataDir() / "Outside" / "keep.dat"), "outside");
}

// A write that fails leaves the file as it was, never cut or empty, and no temporary file.
TEST(Files, AFailedReplaceLeavesTheOldContents) {
    SetMessageResponder([](const MessageRequest&) { return AnsCancel; });  // give up on a full disk
    const struct {
        const char* what;
        std::function<void()> fail;
    } cases[] = {
        {"a device error", [] { FailNthDiskChange(1); }},
        {"a full disk given up", [] { FillDiskAtNthWrite(1, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteDataFile("keep.dat", "old contents");
        c.fail();
        EXPECT_THROW(ReplaceFileContents("\\keep.dat", std::string(5000, 'n')), RuntimeError);
        FailNthDiskChange(0);
        FillDiskAtNthWrite(0);
        EXPECT_EQ(test::ReadNativeFile(test::DataDir() / "keep.dat"), "old contents");
        EXPECT_FALSE(std::filesystem::exists(test::DataDir() / "keep.dat.~new"));
    }
}

// The new file written beside a target before it is renamed over it: a name of its own in the
// target's folder, the target's permissions (or a new file's), the whole bytes after a full
// disk is retried, and nothing left behind when the full disk is given up.
TEST(Files, ANewFileBesideATargetIsWholeAndTakesTheTargetsPermissions) {
    namespace fs = std::filesystem;
    const fs::path kept = test::DataDir() / "kept.dat";
    std::ofstream(kept) << "old";
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path fresh = test::DataDir() / "fresh.dat";
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // target, permissions of the new file, answer to a full disk (0: no full disk)
    const struct {
        fs::path target;
        fs::perms perms;
        int answer;
    } cases[] = {
        {kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, 0},
        {fresh, static_cast<fs::perms>(0666 & ~mask), 0},
        {kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, AnsRetry},
    };
    const std::string bytes(5000, 'n');
    int asked = 0;  // the full-disk questions shown
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.string() + " " + std::to_string(c.answer));
        asked = 0;
        if (c.answer != 0) {
            SetMessageResponder([&c, &asked](const MessageRequest&) {
                ++asked;
                return c.answer;
            });
            FillDiskAtNthWrite(1, 2);
        }
        const fs::path temp = WriteNewFileBeside(c.target, bytes);
        FillDiskAtNthWrite(0);
        // The disk is found full twice: each time it asks, then the retry writes.
        EXPECT_EQ(asked, c.answer != 0 ? 2 : 0) << "the full disk was met";
        EXPECT_EQ(temp.parent_path(), c.target.parent_path());
        EXPECT_EQ(temp.filename().string().rfind(c.target.filename().string() + ".writing.", 0),
                  0u);
        EXPECT_TRUE(test::ReadNativeFile(temp) == bytes);
        EXPECT_EQ(fs::status(temp).permissions(), c.perms);
        fs::remove(temp);
    }
    EXPECT_EQ(test::ReadNativeFile(kept), "old") << "the target is not touched";
    EXPECT_FALSE(fs::exists(fresh));

    asked = 0;
    SetMessageResponder([&asked](const MessageRequest&) {  // give up
        ++asked;
        return AnsCancel;
    });
    FillDiskAtNthWrite(1, 1);
    EXPECT_THROW(WriteNewFileBeside(kept, bytes), RuntimeError);
    FillDiskAtNthWrite(0);
    EXPECT_EQ(asked, 1) << "the full disk was met";
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(test::DataDir()))
        if (e.path().filename().string().find(".writing.") != std::string::npos)
            names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{}) << "nothing is left behind";
}

}  // namespace
}  // namespace velmora
