// The data folder image: the master files start-up requires, the defaults the game uses
// unchecked, and the exact layouts and contents of the record files.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <vector>

#include "data/data_image.h"

namespace velmora::test {
namespace {

// The master files start-up checks, folder by folder in the order it checks them.
std::vector<std::string> MasterFiles() {
    // The literal list gives 39 names, and the loops below add 11, 10, 10 and 18, which makes the
    // 88 the first test expects. A file added to or dropped from any group changes that total.
    std::vector<std::string> files = {
        "Manual/bgManual.htm",   "Manual/QVRmanual.htm",   "Manual/bgDesigner.jpg",
        "Manual/imgHelp.htm",    "Manual/sbgHelp.htm",     "MstFiles/award2.wav",
        "MstFiles/award3.wav",   "MstFiles/award4.wav",    "MstFiles/breakingnews.mp3",
        "MstFiles/gamedict.dat", "MstFiles/qvr_error.txt", "MstFiles/qvr_help.dat",
        "MstFiles/qvr_love.dat", "MstFiles/intro.mp3",     "MstFiles/mfName.dat",
        "MstFiles/zt_title.dat", "MstFiles/zt_wrt.dat",    "MstFiles/retirement.mp3",
        "MstFiles/plyrdict.dat", "MstFiles/SourceBG.sbg",  "MstFiles/you_lose.mp3",
        "MstFiles/you_win.mp3",  "MstPics/Agent000.jpg",   "MstPics/Asst0000.jpg",
        "MstPics/buttons.bmp",   "MstPics/DailyFlix.jpg",  "MstPics/DefaultD.jpg",
        "MstPics/freeway.jpg",   "MstPics/freewayD.jpg",   "MstPics/QVRcheck.jpg",
        "MstPics/Love0000.jpg",  "MstPics/myowndb.jpg",    "MstPics/NoTalentImage.jpg",
        "MstPics/OscarBuzz.jpg", "MstPics/world.jpg",      "MstPics/world_f.jpg",
        "MstPics/World500.jpg",  "PicAgent/QVRagents.dat", "PicLove/Love0000.jpg"};
    // Numbering starts at 0 here, so this adds eleven files, Asst0000.jpg to Asst0010.jpg. The two
    // loops after it start at 1 and add ten each.
    for (int n = 0; n <= 10; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "PicAsst/Asst%04d.jpg", n);
        files.push_back(name);
    }
    for (int n = 1; n <= 10; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "PicOffice/office%02d.jpg", n);
        files.push_back(name);
    }
    for (int n = 1; n <= 10; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "PicLogo/QVRlogo%02d.jpg", n);
        files.push_back(name);
    }
    for (const char* f :
         {"PicBG/DefaultGold.jpg", "PicAsstBG/AsstBG_DefaultGold.jpg",
          "PicGameBG/GameBG_DefaultGold.jpg", "PicMidStrip/MidMenu_DefaultGold.jpg",
          "PicMenuIcons/mBar.bmp", "PicMenuIcons/mBarBlack.bmp", "PicMenuIcons/mBarBlue.bmp",
          "PicMenuIcons/mBarGreen.bmp", "PicMenuIcons/mBarRed.bmp", "PicMenuIcons/mBarSoftGold.bmp",
          "PicOther/award.bmp", "PicOther/awards500.jpg", "PicOther/bank.jpg",
          "PicOther/editfilm.jpg", "PicOther/FameHall.jpg", "PicOther/Marquee.jpg",
          "PicOther/theater.jpg", "PicOther/theater02.jpg"}) {
        files.push_back(f);
    }
    return files;
}

TEST(DataImage, HoldsAllEightyEightMasterFilesAndTheUncheckedDefaults) {
    std::vector<std::string> files = MasterFiles();
    // Counted before the unchecked defaults are appended, so the total covers only the files
    // start-up checks.
    EXPECT_EQ(files.size(), 88u);
    for (int n = 1; n <= 10; ++n) {
        char name[48];
        std::snprintf(name, sizeof name, "StudioFanfare/qvr_fanfare%02d.mp3", n);
        files.push_back(name);
    }
    for (const char* f :
         {"PicLogo/Logo000.jpg", "Manual/mbKey.jpg", "Manual/mbManual.jpg", "Manual/mbAsst.jpg",
          "Manual/mbAddMP.jpg", "Manual/mbMovie.jpg", "Manual/QVRtutorial01.htm",
          "Manual/QVRtutorial02.htm", "Manual/QVRtutorial03.htm", "Manual/QVRtutorial04.htm"}) {
        files.push_back(f);
    }
    for (const std::string& f : files) {
        const auto path = ImageDir() / f;
        // The test for a regular file comes first because file_size throws on a missing path,
        // which would end the test before the remaining names were tried. EXPECT rather than
        // ASSERT lets one run report every bad file.
        EXPECT_TRUE(std::filesystem::is_regular_file(path) && std::filesystem::file_size(path) > 0)
            << f << " is missing or empty";
    }
    // The eight default screen pictures are all that PicOther holds (start-up counts them).
    int others = 0;
    for (const auto& e : std::filesystem::directory_iterator(ImageDir() / "PicOther")) {
        // Subfolders are not counted. Since the eight names are also in the list above, a total of
        // 8 means there is no extra file beside them.
        others += e.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(others, 8);
    bool creditsPicture = false;
    for (const auto& e : std::filesystem::directory_iterator(ImageDir() / "PicCreditsBG")) {
        // One picture is enough, whatever its name. The comparison is case-sensitive, so ".JPG"
        // would not count.
        creditsPicture = creditsPicture || e.path().extension() == ".jpg";
    }
    EXPECT_TRUE(creditsPicture);
}

TEST(DataImage, RecordFilesHaveTheirExactLengths) {
    struct Case {
        const char* file;
        std::size_t length;
    };
    // file, exact length in bytes (records x record length)
    const Case cases[] = {
        {"MstFiles/gamedict.dat", 2200 * 50},   {"MstFiles/plyrdict.dat", 1560 * 50},
        {"MstFiles/zt_wrt.dat", 15600},         {"PicAgent/QVRagents.dat", 100 * 50},
        {"MstFiles/mfName.dat", 3400 * 17},     {"MstFiles/zt_title.dat", 8500 * 50},
        {"MstFiles/qvr_help.dat", 1500 * 1178},
    };
    // The length of zt_wrt.dat is not a plain product: 300 names of 50 bytes make 15000, and 300
    // two-byte values after them add 600, giving 15600.
    for (const Case& c : cases) {
        EXPECT_EQ(std::filesystem::file_size(ImageDir() / c.file), c.length) << c.file;
    }
    // The number of records is left open for this file and for SourceBG.sbg, so only whole records
    // are required. The check above zero is needed because an empty file would also leave
    // remainder 0.
    auto love = std::filesystem::file_size(ImageDir() / "MstFiles/qvr_love.dat");
    EXPECT_GT(love, 0u);
    EXPECT_EQ(love % 500, 0u);
    auto pages = std::filesystem::file_size(ImageDir() / "MstFiles/SourceBG.sbg");
    EXPECT_GT(pages, 0u);
    EXPECT_EQ(pages % 2160, 0u);
}

// Every record of a range is a non-blank text, and no text repeats within the range.
void ExpectUniqueNames(const std::string& bytes, std::size_t length, std::size_t width,
                       std::size_t first, std::size_t last, const char* what) {
    // The set lives for one call, so a text may appear again in another range, for example as both
    // a last name and a first name.
    std::set<std::string> seen;
    for (std::size_t n = first; n <= last; ++n) {
        // Records are numbered from 1 and last is included. A width below the record length keeps
        // trailing binary bytes out of the text: with 17 and 15, the last two bytes are ignored.
        std::string name = Trimmed(Record(bytes, length, n).substr(0, width));
        EXPECT_FALSE(name.empty()) << what << " record " << n;
        // insert reports false in second when the text is already in the set. Two blank records
        // therefore fail here as well as in the check above.
        EXPECT_TRUE(seen.insert(name).second) << what << " record " << n << " repeats " << name;
    }
}

TEST(DataImage, NameAndTitleFilesAreFullWithUniqueEntries) {
    std::string names = ReadImageFile("MstFiles/mfName.dat");
    // The three ranges meet without a gap and use up the file: 2400 + 500 + 500 = 3400 records.
    ExpectUniqueNames(names, 17, 15, 1, 2400, "last name");
    ExpectUniqueNames(names, 17, 15, 2401, 2900, "male first name");
    ExpectUniqueNames(names, 17, 15, 2901, 3400, "female first name");
    for (std::size_t n = 1; n <= 3400; ++n) {
        // The value fills the two bytes after the 15-byte name. For record 3400 the offset is 3399
        // * 17 + 15 = 57798, the last two bytes of the 57800-byte file.
        EXPECT_EQ(Int16At(names, (n - 1) * 17 + 15), 0) << "unused value of name " << n;
    }
    ExpectUniqueNames(ReadImageFile("MstFiles/zt_title.dat"), 50, 50, 1, 8500, "title");
    ExpectUniqueNames(ReadImageFile("PicAgent/QVRagents.dat"), 50, 50, 1, 100, "agent");

    std::string writers = ReadImageFile("MstFiles/zt_wrt.dat");
    ExpectUniqueNames(writers, 50, 50, 1, 300, "writer");
    for (std::size_t i = 0; i < 300; ++i) {
        // The values follow the whole block of names (300 * 50 = 15000) instead of sitting inside
        // each record. Writer 300 has i = 299 and offset 15598, the end of the file.
        EXPECT_EQ(Int16At(writers, 15000 + 2 * i), -1) << "writer " << i + 1 << " is free";
    }
}

TEST(DataImage, HelpPagesAndErrorTextsFollowTheirLayouts) {
    std::string help = ReadImageFile("MstFiles/qvr_help.dat");
    // Record 100 is the assistant's default record and must say something.
    std::string rec = Record(help, 1178, 100);
    EXPECT_FALSE(Trimmed(rec.substr(0, 35)).empty());
    // The 1000 bytes from 70 end just before the first flag word at 1070.
    EXPECT_FALSE(Trimmed(rec.substr(70, 1000)).empty());
    for (std::size_t n = 1; n <= 1500; ++n) {
        std::string r = Record(help, 1178, n);
        // Four two-byte words follow the text, with the flags first and last (1070, 1076) and the
        // links between them (1072, 1074).
        for (std::size_t word : {1070u, 1076u}) {
            int flag = Int16At(r, word);
            EXPECT_TRUE(flag == 0 || flag == -1) << "help record " << n;
        }
        for (std::size_t word : {1072u, 1074u}) {
            int link = Int16At(r, word);
            // A link must stay within the 1500 records of the file. 0 is allowed too, although no
            // record has that number.
            EXPECT_TRUE(link >= 0 && link <= 1500) << "help record " << n;
        }
    }

    std::string pages = ReadImageFile("MstFiles/SourceBG.sbg");
    for (std::size_t n = 1; n <= pages.size() / 2160; ++n) {
        std::string page = Record(pages, 2160, n);
        EXPECT_FALSE(Trimmed(page).empty()) << "page " << n;
        // Text may fill the first 1260 characters; the other 900 of the 2160 must be blanks. Any
        // other byte there, even a line break or a zero, fails.
        EXPECT_EQ(page.find_first_not_of(' ', 1260), std::string::npos)
            << "page " << n << " is longer than the editor allows";
    }

    std::string errors = ReadImageFile("MstFiles/qvr_error.txt");
    // Seven bytes are the five-character prefix plus CR LF. An empty file would otherwise skip the
    // loop below without checking a line.
    ASSERT_GE(errors.size(), 7u);
    EXPECT_EQ(errors.substr(0, 5), "0001 ");
    std::size_t pos = 0;
    while (pos < errors.size()) {
        std::size_t end = errors.find("\r\n", pos);
        // This has to stop the test: npos + 2 wraps round to 1, so the loop would start again near
        // the top of the file and never finish.
        ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
        std::string line = errors.substr(pos, end - pos);
        EXPECT_GT(line.size(), 5u);
        // The search for CR LF passes over a lone LF, which would stay inside the line and is
        // caught here.
        EXPECT_EQ(line.find('\n'), std::string::npos);
        // isdigit is undefined for negative values, and a byte above 127 can be negative as a
        // plain char, hence the cast.
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(line[0])) && line[4] == ' ') << line;
        // Steps over both CR and LF. After the last line pos equals the file size, which ends the
        // loop.
        pos = end + 2;
    }
}

}  // namespace
}  // namespace velmora::test
