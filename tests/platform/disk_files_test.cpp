// Whole files and folders for saved games: reads that never create, links never followed,
// and the seam that fails the n-th change to the disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/runtime_error.h"
#include "platform/disk_files.h"
#include "platform/files.h"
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

}  // namespace
}  // namespace velmora
