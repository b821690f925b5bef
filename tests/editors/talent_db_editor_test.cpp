// The talent database editor: its items for each category and state, every record command
// written through to the file (and nothing else of it changed), names, description,
// biography, pictures, save as new, and failing writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/text_utils.h"
#include "casting/talent_picture.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/popup_lists.h"
#include "core/talent_file.h"
#include "gfx/text_cut.h"
#include "images/picture_folder_chooser.h"
#include "images/talent_picture_picker.h"
#include "platform/disk_files.h"
#include "platform/message_box.h"
#include "talent_db_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::TalentDbEditorTest;

// The bytes of record n of a database image.
std::string Record(const std::string& bytes, int n) {
    return bytes.substr(static_cast<std::size_t>(n - 1) * kTalentRecLen, kTalentRecLen);
}

// The offsets at which two database images differ.
std::vector<std::size_t> Differences(const std::string& a, const std::string& b) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) at.push_back(i);
    return at;
}

using TalentDbScreen = TalentDbEditorTest;

TEST_F(TalentDbScreen, WithNoDatabaseOnlyOpenAndLeaveShow) {
    OpenTalentDBEditor();
    EXPECT_EQ(CurScreen, 103);
    EXPECT_EQ(CurGame.MenuBarReady.get(), 0);
    for (int k = 1; k <= kScreenItemCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(ScreenItems[k].IsShown != 0, k == 1 || k == 31);  // 30 is an empty row
    }
    EXPECT_EQ(ItemText(ScreenItems[1].Caption1), "Database");
    EXPECT_EQ(ItemText(ScreenItems[31].Caption1), "Done");
    EXPECT_EQ(ScreenItems[1].Sprite1Type, 23);
    EXPECT_FALSE(SrcList.Visible);
    EXPECT_EQ(ProjectPanelUp, 0);
    EXPECT_EQ(ItemText(ScreenLayout.BlockText), "");
}

TEST_F(TalentDbScreen, EachCategoryHasItsButtonsLimitsAndSteps) {
    for (int kind = 1; kind <= 4; ++kind)
        test::WriteDataFile("TalentDB/Kind" + std::to_string(kind) + ".tdb",
                            test::MakeTalentDatabase(kind, "A", "B"));
    // category; the gender button; age limits; salary code, step, prefix; points code and
    // ceiling; per diem code and floor; the money prefix; items 61 and 62 shown
    const struct {
        int kind;
        int genderButton;
        int ageMin, ageMax;
        int salaryCode, salaryStep;
        int pointsCode, pointsMax;
        int perDiemCode, perDiemMin;
        bool actingRows;
        const char* category;
    } cases[] = {
        {1, -1, 5, 70, 38, 50000, 37, 100, 36, 0, true, "Actor"},
        {2, -1, 5, 70, 38, 50000, 37, 100, 36, 0, true, "Actress"},
        {3, 20, 17, 85, 54, 10000, 53, 25, 52, 1000, false, "Producer"},
        {4, 20, 17, 85, 50, 10000, 51, 25, 52, 1000, false, "Director"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        OpenDatabase("Kind" + std::to_string(c.kind) + ".tdb", c.kind);
        ASSERT_EQ(TalentDBKind, c.kind);
        EXPECT_EQ(ItemText(ScreenItems[5].Caption1), c.category);
        EXPECT_EQ(ScreenItems[36].Sprite1Type, c.genderButton);
        const ScreenItem& age = ScreenItems[37];
        EXPECT_EQ(age.AmountSource, 49);
        EXPECT_EQ(age.MinAmount, Money(c.ageMin));
        EXPECT_EQ(age.MaxAmount, Money(c.ageMax));
        const ScreenItem& salary = ScreenItems[40];
        EXPECT_EQ(salary.Sprite1Type, 22);
        EXPECT_EQ(salary.AmountSource, c.salaryCode);
        EXPECT_EQ(salary.MinAmount, Money(50000));
        EXPECT_EQ(salary.MaxAmount, Money(100000000));
        EXPECT_EQ(salary.AmountStep, Money(c.salaryStep));
        EXPECT_EQ(salary.AmountBigStep, Money(100000));
        EXPECT_EQ(salary.BigStepTicks, 25);
        EXPECT_EQ(salary.AmountPrefix.str(), c.kind <= 2 ? DictMark461.substr(0, 1) : "$");
        EXPECT_EQ(ScreenItems[41].AmountSource, c.pointsCode);
        EXPECT_EQ(ScreenItems[41].MaxAmount, Money(c.pointsMax));
        EXPECT_EQ(ScreenItems[42].AmountSource, c.perDiemCode);
        EXPECT_EQ(ScreenItems[42].MinAmount, Money(c.perDiemMin));
        EXPECT_EQ(ScreenItems[44].Sprite1Type,
                  GetValueBracket(CurTalent.AgentRating));
        EXPECT_EQ(ScreenItems[61].IsShown != 0, c.actingRows);
        EXPECT_EQ(ScreenItems[62].IsShown != 0, c.actingRows);
        EXPECT_EQ(ScreenItems[29].IsShown, -1);
        EXPECT_EQ(ItemText(ScreenItems[31].Caption1), "Close Editor");
        EXPECT_EQ(ItemText(ScreenLayout.BlockText), "Working actors.");
        EXPECT_EQ(ProjectPanelUp, -1);
        // The list: 600 rows in record order, the first selected and current.
        ASSERT_EQ(SrcList.Items.size(), 600u);
        EXPECT_EQ(SrcList.ItemData[6], 7);
        EXPECT_NE(SrcList.Items[6].find(" (#007)"), std::string::npos);
        EXPECT_EQ(SrcList.ListIndex, 0);
        EXPECT_EQ(ListCode, 1);
        Click(31);
    }
}

TEST_F(TalentDbScreen, NoticesFoldersAndThePlayerDefinedRecord) {
    std::string bytes = Bytes("Actors.tdb");
    TalentRec t;
    std::memcpy(RecordBytes(t), bytes.data() + kTalentRecLen, sizeof t);  // record 2
    t.PlayerDefined = -1;
    t.DbValue = 501;
    std::memcpy(bytes.data() + kTalentRecLen, &t, sizeof t);
    test::WriteDataFile("TalentDB/Actors.tdb", bytes);
    CurGame.TalentPicFolder[1] = "\\" + std::string(60, 'f');
    std::vector<std::string> printed;
    SetTextRecorder([&](const TextDrawCall& call) {
        if (call.kind == TextDrawCall::Print) printed.push_back(call.text);
    });
    OpenDatabase("Actors.tdb", 1);
    // The folder's first 50 characters, which the item keeps, cut with the mark where the
    // drawing finds them wider than their place.
    const std::string folder = ItemText(ScreenItems[15].Caption1);
    ASSERT_TRUE(folder.ends_with(kCutMark)) << folder;
    EXPECT_TRUE(("\\" + std::string(49, 'f'))
                    .starts_with(folder.substr(0, folder.size() - kCutMark.size())))
        << folder;
    EXPECT_EQ(ItemText(ScreenItems[49].Caption1), "");
    EXPECT_EQ(ScreenItems[32].Caption1Colour, CurGame.ItemColorYellow);
    EXPECT_GE(std::count(printed.begin(), printed.end(), "Record Number 1"), 1);
    EXPECT_EQ(std::count(printed.begin(), printed.end(), "Records 501 to 600 are kept"), 0);
    printed.clear();
    SrcList.ListIndex = 1;
    ListCode = 2;
    ReloadTalentDBRecord();
    EXPECT_EQ(ItemText(ScreenItems[49].Caption1), "This Is A Player-Defined Record");
    EXPECT_EQ(ScreenItems[49].IsShown, -1);
    EXPECT_EQ(ScreenItems[32].Caption1Colour, CurGame.ItemColorWhite);
    EXPECT_EQ(std::count(printed.begin(), printed.end(), "Records 501 to 600 are kept"), 1);
    EXPECT_EQ(std::count(printed.begin(), printed.end(), "Record Number 2"), 1);
    SetTextRecorder(nullptr);
}

using TalentDbCommands = TalentDbEditorTest;

// Every record command changes its field of record 1 and nothing else of the file; the
// reopened database shows the change.
TEST_F(TalentDbCommands, EachRecordCommandChangesOnlyItsField) {
    // the database, the item, the star or amount, the field's first offset and width, a check
    const struct {
        const char* db;
        int kind;
        int item;
        int star;
        long long amount;
        std::size_t offset, width;
    } cases[] = {
        {"Actors.tdb", 1, 32, 0, 0, 937, 2},     // player-defined switch
        {"Actors.tdb", 1, 37, 0, 5, 3, 1},       // age (the generated ages are 18 up)
        {"Actors.tdb", 1, 40, 0, 20000000, 970, 8},  // salary as talent
        {"Actors.tdb", 1, 41, 0, 99, 964, 1},    // points as talent
        {"Actors.tdb", 1, 42, 0, 0, 879, 8},     // per diem down to 0
        {"Actors.tdb", 1, 43, 0, 0, 871, 2},     // pay or play as talent
        {"Actors.tdb", 1, 44, 4, 0, 5, 1},       // agent rating
        {"Actors.tdb", 1, 47, 0, 0, 443, 1},     // final cut
        {"Actors.tdb", 1, 51, 5, 0, 1296, 1},    // talent rating
        {"Actors.tdb", 1, 52, 1, 0, 0, 1},       // action rating
        {"Actors.tdb", 1, 60, 2, 0, 1040, 1},    // takes direction
        {"Actors.tdb", 1, 61, 0, 0, 865, 2},     // nudity
        {"Actors.tdb", 1, 62, 0, 0, 1004, 2},    // small roles
        {"Directors.tdb", 4, 36, 0, 0, 444, 1},  // gender switch
        {"Directors.tdb", 4, 40, 0, 3010000, 978, 8},  // salary as director
        {"Directors.tdb", 4, 41, 0, 25, 965, 1}, // points as director
        {"Directors.tdb", 4, 43, 0, 0, 873, 2},  // pay or play as director
        {"Directors.tdb", 4, 55, 3, 0, 1334 + 3, 1},  // director attribute 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.db << " item " << c.item);
        std::string before = Bytes(c.db);
        // A rating starts at 0, which no star gives, so the change always shows.
        if (c.star > 0) {
            before[c.offset] = 0;
            test::WriteDataFile(std::string("TalentDB/") + c.db, before);
        }
        OpenDatabase(c.db, c.kind);
        Click(c.item, c.star, Money(c.amount));
        const std::string after = Bytes(c.db);
        ASSERT_EQ(after.size(), before.size());
        const std::vector<std::size_t> changed = Differences(before, after);
        ASSERT_FALSE(changed.empty());
        for (std::size_t at : changed) {
            EXPECT_GE(at, c.offset);
            EXPECT_LT(at, c.offset + c.width);
        }
        // Record 1 as the editor shows it is what the file holds.
        EXPECT_EQ(Record(after, 1), std::string(reinterpret_cast<const char*>(&CurTalent),
                                                sizeof(TalentRec)));
        if (c.star > 0) {
            const int value = static_cast<unsigned char>(after[c.offset]);
            EXPECT_GT(value, 20 * (c.star - 1));
            EXPECT_LE(value, 20 * c.star);
        }
        Click(31);
        test::WriteDataFile(std::string("TalentDB/") + c.db, before);
    }
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST_F(TalentDbCommands, AgeAndSalaryMoveTheBandCountsAtOnce) {
    OpenDatabase("Actors.tdb", 1);
    int ages = 0, salaries = 0;
    for (int b = 1; b <= 10; ++b) {
        ages += TalentDBAgeCounts[b];
        salaries += TalentDBSalaryCounts[b];
    }
    EXPECT_EQ(ages, 600);
    EXPECT_EQ(salaries, 600);
    const int band20m = TalentDBSalaryCounts[10];
    const int oldBand = TalentDBSalaryBand(CurTalent.SalaryAsTalent);
    const int oldCount = TalentDBSalaryCounts[oldBand];
    Click(40, 0, Money(20000000));
    EXPECT_EQ(TalentDBSalaryCounts[10], band20m + (oldBand == 10 ? 0 : 1));
    if (oldBand != 10) {
        EXPECT_EQ(TalentDBSalaryCounts[oldBand], oldCount - 1);
    }
    EXPECT_EQ(ItemText(ScreenItems[84].ValueText), std::to_string(TalentDBSalaryCounts[10]));
    const int band9 = TalentDBAgeCounts[9];
    Click(37, 0, Money(76));
    EXPECT_EQ(TalentDBAgeCounts[9], band9 + (TalentDBAgeBand(76) == 9 ? 1 : 0));
    // A rating leaves the counts.
    const auto counts = TalentDBAgeCounts;
    Click(51, 3);
    EXPECT_EQ(TalentDBAgeCounts, counts);
}

TEST_F(TalentDbCommands, TheBandsAtTheirEdges) {
    // age, band
    for (auto [age, band] : {std::pair{10, 1}, {11, 2}, {14, 2}, {15, 3}, {75, 8}, {76, 9}})
        EXPECT_EQ(TalentDBAgeBand(age), band) << age;
    // salary, band; a fraction above a band's top counts in the last band
    const struct {
        Money salary;
        int band;
    } salaries[] = {{Money(100000), 1},   {Money(100001), 2},    {Money(249999), 2},
                    {Money(250000), 3},   {Money(20000000), 10}, {Money(19999999), 9},
                    {Money::FromDouble(249999.5), 10}};
    for (const auto& s : salaries) EXPECT_EQ(TalentDBSalaryBand(s.salary), s.band);
}

TEST_F(TalentDbCommands, NamesAreStoredUnlessAnotherTalentHasThem) {
    OpenDatabase("Actors.tdb", 1);
    TalentRec second;
    std::memcpy(RecordBytes(second), Bytes("Actors.tdb").data() + kTalentRecLen, sizeof second);
    // A new first name: stored, and the list row shows it.
    Answer({"Zed"});
    Click(33);
    EXPECT_EQ(CurTalent.FirstName.trimmed(), "Zed");
    EXPECT_EQ(SrcList.Items[0].substr(0, 4), "Zed ");
    EXPECT_EQ(SrcList.ListIndex, 0);
    // Record 1 given record 2's first and middle names; then its last name too would make
    // the two one name: refused with 1931 before anything is written.
    CurTalent.FirstName = second.FirstName;
    CurTalent.MiddleName = second.MiddleName;
    ASSERT_TRUE(WriteTalentDBRecord());
    const TalentRec mine = CurTalent;
    const std::string ready = Bytes("Actors.tdb");
    test::ExpectMessage(AnsOk);
    Answer({second.LastName.trimmed()});
    Click(35);
    EXPECT_EQ(Bytes("Actors.tdb"), ready);
    EXPECT_EQ(CurTalent.LastName, mine.LastName);
    EXPECT_EQ(test::ShownMessages().back().text,
              "Another talent in this database has that name.");
    EXPECT_EQ(test::ShownMessages().back().icon(), MbCritical);
    // The same name in other letters is another name.
    Answer({LowerCaseText(second.LastName.trimmed())});
    Click(35);
    EXPECT_EQ(CurTalent.LastName.trimmed(), LowerCaseText(second.LastName.trimmed()));
    // Cancelled: nothing changes.
    const std::string now = Bytes("Actors.tdb");
    Answer({""});
    Click(34);
    EXPECT_EQ(Bytes("Actors.tdb"), now);
}

TEST_F(TalentDbCommands, DescriptionBiographyPictureAndFolder) {
    OpenDatabase("Actors.tdb", 1);
    // A description of 600 characters: stored and spread over the 600 records.
    const std::string text600(600, 'd');
    Answer({text600});
    Click(7);
    EXPECT_EQ(TalentDBDescription, text600);
    const std::string bytes = Bytes("Actors.tdb");
    for (int n : {1, 300, 600})
        EXPECT_EQ(bytes[static_cast<std::size_t>(n - 1) * kTalentRecLen + 441], 'd');
    EXPECT_EQ(ItemText(ScreenLayout.BlockText), text600);
    // 601 characters: refused with a message, nothing changes.
    test::ExpectMessage(AnsOk);
    Answer({std::string(601, 'e')});
    Click(7);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text,
              "The description is 601 characters long; at most 600 fit, so it was not stored.");
    EXPECT_EQ(Bytes("Actors.tdb"), bytes);
    EXPECT_EQ(TalentDBDescription, text600);
    // A shorter one blanks the rest.
    Answer({"Short."});
    Click(7);
    EXPECT_EQ(Bytes("Actors.tdb")[6 * kTalentRecLen + 441], ' ');
    EXPECT_EQ(ListCode, 1);

    // The biography: 400 stored, 401 refused.
    Answer({std::string(400, 'b')});
    Click(38);
    EXPECT_EQ(CurTalent.Biography.trimmed(), std::string(400, 'b'));
    test::ExpectMessage(AnsOk);
    Answer({std::string(401, 'c')});
    Click(38);
    ASSERT_EQ(test::ShownMessages().size(), 2u);
    EXPECT_EQ(test::ShownMessages()[1].text,
              "The biography is 401 characters long; at most 400 fit, so it was not stored.");
    EXPECT_EQ(CurTalent.Biography.trimmed(), std::string(400, 'b'));

    // The picture: the picker opens on the category; cancelled keeps the picture.
    ShowNewImage = [] {
        EXPECT_EQ(ScratchCyC, Money(1));
        WorkText = "\\Old\\kim.jpg";
    };
    Click(39);
    EXPECT_EQ(CurTalent.PicFile.trimmed(), "\\Old\\kim.jpg");
    ShowNewImage = [] { WorkText.clear(); };
    Click(39);
    EXPECT_EQ(CurTalent.PicFile.trimmed(), "\\Old\\kim.jpg");
    EXPECT_EQ(Record(Bytes("Actors.tdb"), 1).substr(887, 12), "\\Old\\kim.jpg");

    // The picture folder of the open category.
    ShowDirForm = [] {
        EXPECT_EQ(CurItem, 15);
        WorkText = "\\Set2";
    };
    Click(15);
    EXPECT_EQ(CurGame.TalentPicFolder[1].trimmed(), "\\Set2");
    EXPECT_EQ(ItemText(ScreenItems[15].Caption1), "\\Set2");
}

TEST_F(TalentDbCommands, SaveAsNewWritesExactlyTheSixHundredRecords) {
    // A longer file of the new name already there.
    test::WriteDataFile("TalentDB/Copy.tdb", std::string(kTalentDbBytes + 5000, 'x'));
    const std::string original = Bytes("Actors.tdb");
    OpenDatabase("Actors.tdb", 1);
    ShowDatabaseSave = [](const OpenFileRequest& r) -> std::optional<std::string> {
        EXPECT_EQ(r.Title, "Save Database As");
        return DataPath + "\\TalentDB\\Copy";  // ".tdb" is added
    };
    Answer({"Jo", "New description."});
    Click(9);
    const std::string copy = Bytes("Copy.tdb");
    ASSERT_EQ(copy.size(), 882600u);
    for (std::size_t at : Differences(original, copy)) {
        const std::size_t offset = at % kTalentRecLen;
        EXPECT_TRUE(offset == 435 || offset == 441) << at;
    }
    EXPECT_EQ(copy[435], 'J');
    EXPECT_EQ(copy[kTalentRecLen + 435], 'o');
    EXPECT_EQ(copy[2 * kTalentRecLen + 435], ' ');
    EXPECT_EQ(Bytes("Actors.tdb"), original);
    // The editor goes on with the new file.
    EXPECT_EQ(TalentDBFileName, "Copy.tdb");
    EXPECT_EQ(TalentDBAuthor, "Jo");
    Answer({"Zed"});
    Click(33);
    EXPECT_EQ(Bytes("Actors.tdb"), original);
    EXPECT_NE(Bytes("Copy.tdb"), copy);
}

TEST_F(TalentDbCommands, SaveAsNewRefusals) {
    OpenDatabase("Actors.tdb", 1);
    const std::string original = Bytes("Actors.tdb");
    // the name chosen in the dialog; the message shown (empty: none, the dialog was cancelled)
    const struct {
        std::optional<std::string> chosen;
        std::string message;
    } cases[] = {
        {DataPath + "\\TalentDB\\ACTORS.tdb", "That is the open database. Choose another name."},
        {DataPath + "\\TalentDB\\actors", "That is the open database. Choose another name."},
        {DataPath + "\\TalentDB\\" + std::string(47, 'n'), "at most 50 characters"},
        {"..", "one plain file name"},
        {std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.value_or("cancel"));
        ShowDatabaseSave = [&c](const OpenFileRequest&) { return c.chosen; };
        if (!c.message.empty()) test::ExpectMessage(AnsOk);
        const std::size_t shown = test::ShownMessages().size();
        Click(9);
        if (!c.message.empty()) {
            ASSERT_EQ(test::ShownMessages().size(), shown + 1);
            EXPECT_NE(test::ShownMessages().back().text.find(c.message), std::string::npos);
        }
        EXPECT_EQ(TalentDBFileName, "Actors.tdb");
        EXPECT_GT(TalentDBFileNo, 0);
    }
    EXPECT_EQ(Bytes("Actors.tdb"), original);
    EXPECT_EQ(std::distance(fs::directory_iterator(test::DataDir() / "TalentDB"),
                            fs::directory_iterator()),
              2);
}

TEST_F(TalentDbCommands, AFailingWriteLeavesTheFilesWhole) {
    OpenDatabase("Actors.tdb", 1);
    const std::string original = Bytes("Actors.tdb");
    const int age = CurTalent.Age;
    FailNthDiskChange(1);
    test::ExpectMessage(AnsOk);
    Click(37, 0, Money(44));
    FailNthDiskChange(0);
    EXPECT_EQ(Bytes("Actors.tdb"), original);
    EXPECT_EQ(int(CurTalent.Age), age);  // the screen shows what the file holds
    EXPECT_NE(test::ShownMessages().back().text.find("could not be written"), std::string::npos);
    // The editor goes on: the next change is written.
    Click(37, 0, Money(45));
    EXPECT_EQ(static_cast<unsigned char>(Bytes("Actors.tdb")[3]), 45);

    // Save as new, failing: no new file, the old one whole.
    const std::string now = Bytes("Actors.tdb");
    ShowDatabaseSave = [](const OpenFileRequest&) -> std::optional<std::string> {
        return DataPath + "\\TalentDB\\Fresh.tdb";
    };
    Answer({"Jo", "D"});
    FailNthDiskChange(1);
    test::ExpectMessage(AnsOk);
    Click(9);
    FailNthDiskChange(0);
    EXPECT_FALSE(fs::exists(test::DataDir() / "TalentDB/Fresh.tdb"));
    EXPECT_EQ(Bytes("Actors.tdb"), now);
    EXPECT_EQ(TalentDBFileName, "Actors.tdb");
    EXPECT_GT(TalentDBFileNo, 0);
}

TEST_F(TalentDbCommands, ClosingAndLeaving) {
    OpenDatabase("Actors.tdb", 1);
    Click(29);
    EXPECT_EQ(TalentDBKind, 0);
    EXPECT_EQ(TalentDBFileNo, 0);
    EXPECT_FALSE(SrcList.Visible);
    EXPECT_EQ(ScreenItems[29].IsShown, 0);
    EXPECT_EQ(ItemText(ScreenItems[31].Caption1), "Done");
    // The chooser closed without a choice leaves no database open.
    ShowQvForm = [] { SecondaryItems[1].ScratchNo = 0; };
    Click(1);
    EXPECT_EQ(TalentDBKind, 0);
    OpenDatabase("Actors.tdb", 1);
    int menu = 0;
    Hooks.ShowMainMenuPanel = [&] { ++menu; };
    Click(31);
    EXPECT_EQ(menu, 1);
    EXPECT_EQ(CurScreen, -1);
    EXPECT_EQ(TalentDBFileNo, 0);
    // With no game the menu bar's entries stay shut: End Turn on a game whose files are not
    // open ended the program. In a game they lead back into it.
    EXPECT_EQ(CurGame.MenuBarReady.get(), 0);
    CurGame.GameRunning = true;
    OpenTalentDBEditor();
    Click(31);
    EXPECT_EQ(CurGame.MenuBarReady.get(), -1);
}

TEST_F(TalentDbCommands, AMissingDatabaseIsSaidAndNotCreated) {
    OpenTalentDBEditor();
    ShowQvForm = [] {
        SecondaryItems[1].ScratchNo = 1;
        SecondaryItems[1].ValueText = "Gone.tdb";
    };
    test::ExpectMessage(AnsOk);
    Click(1);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text,
              "The talent database Gone.tdb is missing from the folder \\TalentDB.");
    EXPECT_FALSE(fs::exists(test::DataDir() / "TalentDB/Gone.tdb"));
    EXPECT_EQ(TalentDBKind, 0);
    EXPECT_EQ(TalentDBFileNo, 0);
}

}  // namespace
}  // namespace velmora
