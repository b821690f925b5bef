// The source database editor's commands: every record command of both views changes its
// field and nothing else of the file, the pop-up kinds and placement, the description, add,
// template, title, storyline and role-name commands, save as new, the chooser's Use and
// Close, and the player-text picker closed without a choice.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QScopeGuard>
#include <QTimer>

#include <deque>
#include <optional>

#include "app/style_dialogs_window.h"

#include "core/dictionary.h"
#include "core/registers.h"
#include "editors/database_chooser.h"
#include "editors/database_chooser_window.h"
#include "editors/source_db_text.h"
#include "platform/paths.h"
#include "projects/setting_picker.h"
#include "source_db_fixture.h"
#include "ui/popup_panel.h"

namespace velmora {
namespace {

using namespace test;

// The byte range [from, from + width) of record n in a file's bytes.
std::string Field(const std::string& file, int n, int from, int width) {
    return file.substr(static_cast<std::size_t>(n - 1) * kSourceRecLen + from,
                       static_cast<std::size_t>(width));
}

void ExpectOnlyChanged(const std::string& a, const std::string& b, int n, int from, int width) {
    ASSERT_EQ(a.size(), b.size());
    const std::size_t lo = static_cast<std::size_t>(n - 1) * kSourceRecLen + from;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i >= lo && i < lo + static_cast<std::size_t>(width)) continue;
        ASSERT_EQ(a[i], b[i]) << "byte " << i << " (record " << i / kSourceRecLen + 1 << ", offset "
                              << i % kSourceRecLen << ")";
    }
}

class SourceDBCommands : public SourceDBTest {
  protected:
    void SetUp() override {
        SourceDBTest::SetUp();
        Hooks.ShowTextEntry = [this] {
            if (!typed.empty()) {
                WorkText = typed.front();
                typed.pop_front();
            }
        };
        ShowDatabaseSave = [this](const OpenFileRequest& r) {
            request = r;
            return saveAs;
        };
        ShowQvForm = [this] {
            ++choosers;
            SecondaryItems[1].Caption1 = handAuthor;
            SecondaryItems[1].ScratchNo = static_cast<std::int16_t>(handKind);
            SecondaryItems[1].ValueText = handName;
            SecondaryLayout.BlockText = handDescription;
            ChooserLeftThroughUse = use;
        };
    }
    // A master database of kind 2 opened on screen 104, record `n` shown.
    std::string OpenMaster(int n) {
        CreateSourceDatabase(2);
        Open(kSourceDBScreen, KindFileName(2), 2);
        SelectRecord(n);
        return "SourceDB/" + KindFileName(2);
    }
    // An own-idea database of `count` records on screen 107.
    std::string OpenIdeas(int count, const std::string& name = "Ideas.sdb") {
        std::vector<SourceRec> recs;
        for (int n = 1; n <= count; ++n) recs.push_back(OwnIdea(n, "Idea " + std::to_string(n)));
        WriteDataFile("SourceMyOwnIdeaDB/" + name, Bytes(recs));
        Open(kOwnIdeaDBScreen, name, 0);
        return "SourceMyOwnIdeaDB/" + name;
    }

    std::deque<std::string> typed;
    std::optional<std::string> saveAs;
    OpenFileRequest request;
    bool use = true;
};

TEST_F(SourceDBCommands, EveryAttributeCommandChangesItsFieldAndNothingElse) {
    const std::string path = OpenMaster(77);
    CurSource.SourceStoryCode = 1;
    SourceDBRecordChanged = true;
    ShowSourceDBRecord();
    struct Case {
        int item, star, amount;
        int offset, width;  // the bytes of record 77 the command may change
        int expected;       // the first byte afterwards
    };
    const Case cases[] = {
        // item star amount offset width expected
        {66, 4, 0, 499, 1, 4},  {67, 0, 0, 500, 1, 0},
        {70, 5, 0, 503, 1, 5},  {72, 2, 0, 507, 1, 2},
        {74, 3, 0, 509, 1, 3},  {76, 1, 0, 498, 1, 1},
        {78, 5, 0, 497, 1, 5},  {79, 4, 0, 504, 1, 4},
        {81, 2, 0, 506, 1, 2},  {83, -1, 0, 873, 1, 0},  // Code666 1 becomes 0
        {83, -1, 0, 873, 1, 2},                          // then 0 becomes 2
        {84, -1, 7, 866, 1, 7}, {85, -1, 12, 867, 1, 12},
        {64, 4, 0, 497, 13, 4},  // all thirteen ratings
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const std::string before = ReadData(path);
        EditAmount = Money(c.amount);
        Click(c.item, c.star);
        const std::string after = ReadData(path);
        ExpectOnlyChanged(before, after, 77, c.offset, c.width);
        for (int k = 0; k < c.width; ++k)
            EXPECT_EQ(static_cast<unsigned char>(Field(after, 77, c.offset + k, 1)[0]), c.expected);
    }
    EXPECT_EQ(SourceDBAllStars, 4);
    // The player-defined switch: -1 to 0, anything else to -1.
    for (int start : {-1, 0, 5}) {
        CurSource.SourceRef = static_cast<std::int16_t>(start);
        Click(33);
        EXPECT_EQ(CurSource.SourceRef, start == -1 ? 0 : -1);
    }
    // A star press outside the six boxes and an amount beyond the field change nothing.
    const std::string before = ReadData(path);
    Click(66, -1);
    EditAmount = Money(99);
    Click(84);
    EXPECT_EQ(ReadData(path), before);
}

TEST_F(SourceDBCommands, PopUpsOpenWithTheirKindsPlacementAndRole) {
    OpenMaster(5);
    struct Case {
        int item, kind, place;
    };
    const Case story[] = {{39, 1, 1}, {40, 4, 8},  {41, 5, 8},  {42, 2, 1},
                          {43, 3, 1}, {44, 6, 1},  {45, 7, 1},  {47, 8, 1},
                          {48, 9, 1}, {49, 10, 1}, {87, 16, 1}, {89, 41, 1}};
    for (const Case& c : story) {
        SCOPED_TRACE(c.item);
        popUps.clear();
        ScreenItems[c.item].Sprite1Type = 18;
        Click(c.item);
        EXPECT_EQ(popUps, std::vector<int>{c.kind});
        EXPECT_EQ(PopUpState.PopPlace, c.item == 40 || c.item == 41 ? 8 : 1);
        // The genre choosers leave the screen undrawn under their panel: the placement stays 8.
        ShowSourceDBRecord();
    }
    Click(14);
    CurSource.RoleKind[3] = 4;
    CurSource.RoleKind[4] = 1;
    struct Role {
        int role, place, kind;
    };
    const Role roles[] = {{2, 0, 54}, {2, 1, 15}, {2, 2, 11}, {4, 4, 12},
                          {4, 5, 13}, {3, 5, 18}, {4, 6, 14}, {4, 12, 63}};
    for (const Role& c : roles) {
        SCOPED_TRACE(c.role * 100 + c.place);
        popUps.clear();
        ItemAction = 0;
        Click(33 + 15 * (c.role - 1) + c.place);
        EXPECT_EQ(popUps, std::vector<int>{c.kind});
        EXPECT_EQ(ItemAction, c.kind == 63 ? 0 : c.role);
    }
}

TEST_F(SourceDBCommands, RoleSwitchesStarsAndNameChangeTheirRoleOnly) {
    const std::string path = OpenIdeas(3);
    SelectRecord(2);
    Click(14);
    const int first = 33 + 15 * (5 - 1);  // role 5
    CurSource.RoleKind[5] = 1;
    CurSource.RoleAge[5] = 40;
    SourceDBRecordChanged = true;
    ShowSourceDBRecord();
    struct Switch {
        int place, offset;
    };
    for (const Switch sw : {Switch{3, 536}, Switch{10, 626}, Switch{11, 636}}) {
        for (int start : {0, 1, 2, 3}) {
            SCOPED_TRACE(sw.offset * 10 + start);
            RecordBytes(CurSource)[sw.offset + 4] = static_cast<char>(start);
            CurSource.RoleDesc2[5] = 2;  // not source type 1: gender 3 stays until switched
            const std::string before = ReadData(path);
            Click(first + sw.place);
            const std::string after = ReadData(path);
            EXPECT_EQ(after[kSourceRecLen + sw.offset + 4], start == 1 ? 2 : 1);
            ExpectOnlyChanged(before, after, 2, 0, 1000);
            for (int r = 1; r <= 10; ++r)
                if (r != 5) {
                    EXPECT_EQ(after[kSourceRecLen + sw.offset + r - 1],
                              before[kSourceRecLen + sw.offset + r - 1]);
                }
        }
    }
    const int ratings[3] = {596, 616, 606};  // the rows of captions 85, 77 and 80
    for (int i = 0; i < 3; ++i) {
        Click(first + 7 + i, 3);
        EXPECT_EQ(ReadData(path)[kSourceRecLen + ratings[i] + 4], 3);
    }
    typed = {"Captain Vale"};
    Click(first + 13);
    EXPECT_EQ(Field(ReadData(path), 2, 646 + 20 * 4, 20), PadTo("Captain Vale", 20));
    typed = {std::string(21, 'n')};  // longer than the field: refused, nothing stored
    ExpectMessage();
    Click(first + 13);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text,
              "The role name is 21 characters long; at most 20 fit, so it was not stored.");
    EXPECT_EQ(CurSource.CharacterName[5].trimmed(), "Captain Vale");
}

// With role 1 a minor and role 3 an adult, role 3's nudity row stood without a caption: the
// captions are role 1's (and role 6's), whose own row was blank.
TEST_F(SourceDBCommands, ARowOfRolesCaptionsEveryRowAnyOfItsRolesShows) {
    OpenIdeas(3);
    SelectRecord(2);
    Click(14);
    const auto first = [](int r) { return 17 + 15 * r; };  // role r's number
    // the roles' ages (0: not used), the role whose rows hold the captions, the row, its caption
    struct Case {
        std::vector<int> ages;
        int captions, row;
        bool captioned;
    };
    const Case cases[] = {
        {{12, 30, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 8, true},  // role 1 a minor, role 2 an adult
        {{12, 0, 30, 0, 0, 0, 0, 0, 0, 0}, 1, 8, true},
        {{12, 10, 16, 0, 0, 0, 0, 0, 0, 0}, 1, 8, false},  // no role of the row shows nudity
        {{30, 12, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 8, true},
        {{30, 0, 0, 0, 0, 0, 30, 0, 0, 0}, 6, 3, true},  // role 6 not used, role 7 is
        {{30, 0, 0, 0, 0, 0, 12, 0, 0, 0}, 6, 8, false},
        {{30, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 6, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ages) + " row " + std::to_string(c.row));
        for (int r = 1; r <= kSourceRoles; ++r) {
            const int age = c.ages[static_cast<std::size_t>(r - 1)];
            CurSource.RoleKind[r] = static_cast<std::uint8_t>(age == 0 && r != 1 ? 8 : 1);
            CurSource.RoleAge[r] = static_cast<std::uint8_t>(age);
        }
        ShowSourceDBRecord();
        const ScreenItem& it = ScreenItems[first(c.captions) + c.row];
        const int caption = c.row == 8 ? 85 : 233;
        EXPECT_EQ(ItemText(it.Caption1), c.captioned ? GetDictText(caption) : "");
        EXPECT_EQ(it.IsShown != 0, c.captioned || c.captions == 1);
        if (c.ages[static_cast<std::size_t>(c.captions - 1)] < 18) {
            EXPECT_EQ(ItemText(it.ValueText), "") << "the caption's own role shows nothing there";
            EXPECT_EQ(it.Sprite1Type, -1);
        }
    }
}

TEST_F(SourceDBCommands, TheTitleIsCollapsedWrittenAndItsMovedRowChosenAgain) {
    const std::string path = OpenIdeas(5);
    SelectRecord(2);
    typed = {"  Zoo   Story\r\nNight  "};
    Click(35);
    EXPECT_EQ(Field(ReadData(path), 2, 427, 50), PadTo("Zoo Story Night", 50));
    EXPECT_EQ(SrcList.Items.back(), "Zoo Story Night (#0002)");
    EXPECT_EQ(SrcList.ListIndex, static_cast<int>(SrcList.Items.size()) - 1);
    EXPECT_EQ(ListCode, 2);
    // An empty answer leaves the title; the remembered record goes with the next database.
    typed = {""};
    Click(35);
    EXPECT_EQ(CurSource.Title.trimmed(), "Zoo Story Night");
    SourceDBSelectRec = 4;
    OpenIdeas(5, "Other.sdb");
    EXPECT_EQ(SourceDBSelectRec, 0);
    EXPECT_EQ(SrcList.ListIndex, 0);
}

TEST_F(SourceDBCommands, StorylineAndAuthorAreCheckedOnEntry) {
    const std::string path = OpenIdeas(3);
    typed = {"A line\r\nand another"};
    Click(37);
    EXPECT_EQ(CurSource.Storyline.trimmed(), "A lineand another");
    typed = {std::string(401, 's')};
    ExpectMessage();
    Click(37);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text,
              "The storyline is 401 characters long; at most 400 fit, so it was not stored.");
    EXPECT_EQ(CurSource.Storyline.trimmed(), "A lineand another");  // refused, not cut
    typed = {"Mara Quill"};
    Click(36);
    EXPECT_EQ(Field(ReadData(path), ListCode, 874, 50), PadTo("Mara Quill", 50));
}

TEST_F(SourceDBCommands, TheDescriptionWritesRecordsOneTo250Only) {
    std::vector<SourceRec> recs;
    for (int n = 1; n <= 260; ++n) {
        recs.push_back(OwnIdea(n, "Idea " + std::to_string(n)));
        recs.back().DescriptionChar = "q";
    }
    WriteDataFile("SourceMyOwnIdeaDB/Big.sdb", Bytes(recs));
    Open(kOwnIdeaDBScreen, "Big.sdb", 0);
    SelectRecord(255);
    const std::string before = ReadData("SourceMyOwnIdeaDB/Big.sdb");
    typed = {"Ten chars!"};
    Click(3);
    const std::string after = ReadData("SourceMyOwnIdeaDB/Big.sdb");
    for (int n = 1; n <= 260; ++n) {
        const char expected = n <= 10 ? "Ten chars!"[n - 1] : n <= 250 ? ' ' : 'q';
        EXPECT_EQ(after[(n - 1) * kSourceRecLen + 1], expected) << n;
        ExpectOnlyChanged(before.substr((n - 1) * kSourceRecLen, kSourceRecLen),
                          after.substr((n - 1) * kSourceRecLen, kSourceRecLen), 1, 1, 1);
    }
    EXPECT_EQ(ListCode, 255);
    EXPECT_EQ(CurSource.Title.trimmed(), "Idea 255");
    // Too long: refused, the file as it was.
    typed = {std::string(251, 'd')};
    ExpectMessage();
    Click(3);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text,
              "The description is 251 characters long; at most 250 fit, so it was not stored.");
    EXPECT_EQ(ReadData("SourceMyOwnIdeaDB/Big.sdb"), after);
}

TEST_F(SourceDBCommands, AddingStopsAt2000AndMakingTheTemplateWritesRecordOneOnly) {
    const std::string path = OpenIdeas(1999);
    SelectRecord(5);
    Click(27);
    EXPECT_EQ(SourceDBRecordCount, 2000);
    EXPECT_EQ(ListCode, 2000);
    const std::string file = ReadData(path);
    ASSERT_EQ(file.size(), 2000u * kSourceRecLen);
    EXPECT_EQ(CurSource.Title.trimmed(), "Untitled My Own Idea Project");
    EXPECT_EQ(CurSource.StoryNumbers[1], 501);
    EXPECT_EQ(CurSource.SourceIdx, 2000);
    EXPECT_EQ(CurSource.Available.get(), -1);
    EXPECT_EQ(SrcList.Items[static_cast<std::size_t>(SrcList.ListIndex)],
              "Untitled My Own Idea Project (#2000)");
    EXPECT_EQ(ScreenItems[27].IsShown, 0);
    Click(27);
    EXPECT_EQ(ReadData(path).size(), 2000u * kSourceRecLen);

    SelectRecord(7);
    Click(9);
    const std::string after = ReadData(path);
    ExpectOnlyChanged(file, after, 1, 0, 1000);
    EXPECT_EQ(Field(after, 1, 427, 50),
              PadTo("_" + GetDictText(44) + " " + DictMark380 + " New Idea", 50));
    EXPECT_EQ(Field(after, 1, 27, 9), "Storyline");
    EXPECT_EQ(Field(after, 1, 497, 13), Field(file, 7, 497, 13));
    EXPECT_EQ(CurSource.Title.trimmed(), "Idea 7");
}

TEST_F(SourceDBCommands, SaveAsNewOnBothScreensAndItsRefusals) {
    const std::string path = OpenMaster(3);
    const std::string old = ReadData(path);
    // Cancelled, the open database's own name in another case, a name that is not plain.
    saveAs.reset();
    Click(8);
    EXPECT_EQ(SourceDBFileName, KindFileName(2));
    for (const std::string& name :
         {LowerCaseText(KindFileName(2)), std::string("a:b.sdb"), std::string(48, 'x')}) {
        saveAs = DataPath + "\\SourceDB\\" + name;
        ExpectMessage();
        Click(8);
        EXPECT_EQ(SourceDBFileName, KindFileName(2)) << name;
    }
    EXPECT_EQ(ShownMessages().front().text, GetDictText(1930));
    // A new master copy: author and description asked for and spread.
    saveAs = DataPath + "\\SourceDB\\Mine";
    typed = {"New Author", "New words"};
    Click(8);
    EXPECT_EQ(request.Title, GetDictText(1929));
    EXPECT_EQ(SourceDBFileName, "Mine.sdb");
    EXPECT_EQ(SourceDBAuthor, "New Author");
    const std::string copy = ReadData("SourceDB/Mine.sdb");
    ASSERT_EQ(copy.size(), old.size());
    EXPECT_EQ(copy[0], 'N');
    EXPECT_EQ(copy[kSourceRecLen + 1], 'e');
    EXPECT_EQ(ReadData(path), old);
    EXPECT_EQ(SrcList.Items.size(), 250u);

    // An own-idea database below 250 records: the author alone, asked while blank.
    OpenIdeas(3);
    saveAs = DataPath + "\\SourceMyOwnIdeaDB\\Small.sdb";
    typed = {"Idea Author"};
    Click(8);
    EXPECT_EQ(SourceDBFileName, "Small.sdb");
    EXPECT_TRUE(SourceDBAuthor.empty());
    const std::string small = ReadData("SourceMyOwnIdeaDB/Small.sdb");
    ASSERT_EQ(small.size(), 3u * kSourceRecLen);
    EXPECT_EQ(small[0], 'I');
    EXPECT_TRUE(typed.empty());
}

// Regression: "Save Database As" was the game's file-open dialog taking a new name, its accept
// button reading "Open".
TEST_F(SourceDBCommands, SaveAsNewAsksInASaveDialog) {
    OpenMaster(3);
    // The game's file dialogs, as the main window installs them; the texts typed and the
    // database chooser stay scripted.
    const auto typing = Hooks.ShowTextEntry;
    const auto chooser = ShowQvForm;
    InstallStyleDialogs(nullptr);
    InstallDatabaseChooserWindow(nullptr);
    Hooks.ShowTextEntry = typing;
    ShowQvForm = chooser;
    typed = {"New Author", "New words"};
    bool looked = false;
    QObject scope;  // a dialog that never opens leaves no timer to run after the test
    QTimer::singleShot(0, &scope, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const auto close = qScopeGuard([dialog] {
            if (dialog->isVisible()) dialog->reject();
        });
        EXPECT_EQ(dialog->windowTitle().toStdString(), GetDictText(1929));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QAbstractButton* accept = nullptr;
        for (QAbstractButton* b : buttons->buttons())
            if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole) accept = b;
        ASSERT_NE(accept, nullptr);
        EXPECT_EQ(accept->text().remove('&').toStdString(), "Save");
        looked = true;
        dialog->selectFile("Mine");
        accept->click();
    });
    Click(8);
    EXPECT_TRUE(looked);
    EXPECT_EQ(SourceDBFileName, "Mine.sdb");
    EXPECT_EQ(SourceDBAuthor, "New Author");
}

TEST_F(SourceDBCommands, TheOwnIdeaChooserOpensOnlyAfterUse) {
    OpenIdeas(3);
    use = false;  // the player clicked a file, then Close
    Choose("Ideas.sdb", 0);
    EXPECT_EQ(SourceDBKind, 0);
    EXPECT_FALSE(SrcList.Visible);
    use = true;
    Choose("Ideas.sdb", 0);
    EXPECT_EQ(SourceDBKind, kOwnIdeaKind);
}

TEST_F(SourceDBCommands, APlayerTextIsStoredOnlyWhenAClickHandedOneBack) {
    const std::string path = OpenIdeas(3);
    int answer = 0;
    ShowSettingPicker = [&] { UserChoice = answer; };
    for (int a : {kPickerOpenChoice, 1, 500, 1502}) {
        answer = a;
        const std::string before = ReadData(path);
        Click(51);
        EXPECT_EQ(ReadData(path), before) << a;
    }
    answer = 777;
    Click(52);
    EXPECT_EQ(CurSource.StoryNumbers[2], 777);
    EXPECT_EQ(UserChoice, 0);
}

TEST(TypedText, TheEditorsCheckTypedTextByTheEntryWindowsRule) {
    // text, limit, line breaks kept, stored, what the message says
    struct Case {
        const char* text;
        std::size_t limit;
        bool breaks;
        bool stored;
        const char* said;
    } cases[] = {
        {"Plain words", 20, false, true, ""},
        {"Caf\xE9 \x80 5", 20, false, true, ""},  // Windows-1252 letters and signs
        {"tab\there", 20, false, false, "the description: the control character U+0009"},
        {"two\r\nlines", 20, true, true, ""},
        {"two\r\nlines", 20, false, false, "the control character U+000D"},
        {"abcdef", 5, false, false, "6 characters long; at most 5 fit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::size_t before = ShownMessages().size();
        if (!c.stored) ExpectMessage();
        EXPECT_EQ(AcceptTypedText(c.text, c.limit, c.breaks, "description"), c.stored);
        ASSERT_EQ(ShownMessages().size(), before + (c.stored ? 0 : 1));
        if (!c.stored) {
            EXPECT_NE(ShownMessages().back().text.find(c.said), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace velmora
