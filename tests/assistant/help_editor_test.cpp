// The help-file editor: its list lines and filters, double clicks on each kind of line, the
// fields cut to their widths, both previews (a chain, a loop and a number past the file),
// Add To Array, Write To Disk (two equal help files and the dump, or a failure that keeps the
// old files), files that are refused or missing, and a render of the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include <sys/stat.h>

#include "assistant/help_editor.h"
#include "assistant/help_editor_window.h"
#include "platform/disk_files.h"
#include "platform/held_close.h"
#include "support/held_close.h"
#include "support/held_key.h"
#include "support/mouse_clicks.h"
#include "support/obey_permissions.h"
#include "support/shipped_data.h"
#include "support/test_support.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::ExpectMessage;
using test::ShownMessages;

HelpRec Record(const std::string& title, const std::string& sub, const std::string& body) {
    HelpRec r{};
    r.Title = title;
    r.SubTitle = sub;
    r.Body = body;
    for (int q = 1; q <= 4; ++q) r.Questions[q] = "";
    return r;
}

// The names in a folder.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// Where a link points; empty when the path is no link.
fs::path LinkOf(const fs::path& path) {
    std::error_code ec;
    return fs::read_symlink(path, ec);
}

// Record n's title in a help file.
std::string TitleOf(const fs::path& file, int n) {
    const std::string bytes = test::ReadNativeFile(file);
    if (bytes.size() != static_cast<std::size_t>(kHelpRecords) * kHelpRecLen) return "(not whole)";
    HelpRec r;
    std::memcpy(&r, bytes.data() + static_cast<std::size_t>(n - 1) * kHelpRecLen, kHelpRecLen);
    return r.Title.trimmed();
}
// Record 11's title in a help file.
std::string Title11(const fs::path& file) {
    return TitleOf(file, 11);
}

// A help file of 1,500 records in the editor's own folder: free records but for a few.
class HelpEditor : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = test::DataDir() / "authoring";
        fs::create_directories(folder);
        fs::create_directories(test::DataDir() / "MstFiles");
        WriteTheHelpFile();
        HelpFiles =
            HelpEditorFilesFor((folder / "qvr_help.dat").string(), test::DataDir().string());
    }
    // The help file as the fixture starts it.
    void WriteTheHelpFile() {
        std::vector<HelpRec> recs(kHelpRecords + 1, Record(kFreeHelpTitle, "", ""));
        recs[11] = Record("Eleven", "The sub-title", "Body of eleven.");
        recs[11].Parse = true;
        recs[11].Extension = 12;
        recs[12] = Record("", "", "Body of twelve.");
        recs[12].ExtensionOf = 11;
        recs[20] = Record("Twenty", "", "A modal question.");
        recs[20].Modal = true;
        recs[20].Questions[1] = "Yes";
        recs[20].Questions[2] = "No";
        recs[30] = recs[20];
        recs[30].Title = kFreeHelpTitle;  // a free record that happens to be modal
        std::ofstream out(folder / "qvr_help.dat", std::ios::binary);
        for (int n = 1; n <= kHelpRecords; ++n)
            out.write(reinterpret_cast<const char*>(&recs[static_cast<std::size_t>(n)]),
                      kHelpRecLen);
    }
    void Load(int answer = AnsYes) {
        ExpectMessage(answer);
        LoadHelpEditor();
    }
    int LineOf(int record) const {
        const std::string tail =
            " | " + std::string(4 - std::to_string(record).size(), '0') + std::to_string(record);
        for (std::size_t i = 0; i < HelpList.size(); ++i)
            if (HelpList[i].size() > tail.size() &&
                HelpList[i].compare(HelpList[i].size() - tail.size(), tail.size(), tail) == 0)
                return static_cast<int>(i);
        return -1;
    }
    // Shows `window` on the help file with record 11 retitled "Added" and added with "Add To
    // Array", not written.
    void ShowWithRecord11Added(HelpEditorWindow& window) const {
        ExpectMessage(AnsYes);
        window.LoadForm();
        window.show();
        window.list()->OpenRow(LineOf(11));
        window.titleBox()->selectAll();
        window.titleBox()->insert("Added");
        for (QPushButton* b : window.findChildren<QPushButton*>())
            if (b->text() == "Add To Array") b->click();
    }
    fs::path folder;
};

TEST_F(HelpEditor, ListLinesAndFilters) {
    Load(AnsNo);
    EXPECT_FALSE(HelpHideEnabled);  // "No" to the hide question
    EXPECT_NE(ShownMessages()[0].text.find("This is used when Velmora is RUNNING."),
              std::string::npos);
    ASSERT_EQ(HelpList.size(), 3u * kHelpRecords);
    const int eleven = LineOf(11);
    ASSERT_GE(eleven, 0);
    EXPECT_EQ(HelpList[eleven], "Eleven" + std::string(29, ' ') + " P x0012 | 0011");
    EXPECT_EQ(HelpList[eleven + 1],
              "The sub-title" + std::string(22, ' ') + std::string(8, ' ') + "....");
    EXPECT_EQ(HelpList[eleven + 2], std::string(51, '='));
    EXPECT_EQ(HelpList[LineOf(12)],
              "EXTENSION Of Record 0011" + std::string(11, ' ') + " - x0000 | 0012");

    // filter, records listed
    const struct {
        std::uint8_t filter;
        std::vector<int> listed;
    } cases[] = {
        {1, {20}},  // modal: record 30 is modal but free
        {3, {11}},  // to parse
        {0, {}},    // all: every record
    };
    for (const auto& c : cases) {
        SetHelpListFilter(c.filter);
        if (c.listed.empty()) {
            EXPECT_EQ(HelpList.size(), 3u * kHelpRecords);
            EXPECT_GE(LineOf(30), 0);
            continue;
        }
        ASSERT_EQ(HelpList.size(), 3 * c.listed.size()) << int(c.filter);
        for (int n : c.listed) EXPECT_GE(LineOf(n), 0) << n;
    }
    SetHelpListFilter(2);  // non-modal: the three named ones that are not modal
    EXPECT_EQ(HelpList.size(), 3u * 2);
}

TEST_F(HelpEditor, DoubleClicksEditsAndAddToArray) {
    Load();
    const int eleven = LineOf(11);
    // A second line and a third line are refused; nothing opens.
    ExpectMessage();
    HelpListDoubleClick(eleven + 1);
    EXPECT_EQ(ShownMessages().back().text, "Illegal List Search");
    ExpectMessage();
    HelpListDoubleClick(eleven + 2);
    EXPECT_EQ(ShownMessages().back().text, "Illegal Search");
    EXPECT_FALSE(HelpPanel.Visible);

    HelpListDoubleClick(eleven);
    EXPECT_TRUE(HelpPanel.Visible);
    EXPECT_EQ(HelpEditRecNo, 11);
    EXPECT_EQ(HelpPanel.RecordNo, "0011");
    EXPECT_EQ(HelpPanel.Title, "Eleven");
    EXPECT_TRUE(HelpPanel.Parse);
    EXPECT_FALSE(HelpPanel.Modal);
    EXPECT_EQ(HelpPanel.Extension, "12");
    EXPECT_EQ(HelpPanel.ExtensionOf, "0");

    // Texts are cut to their fields; numbers are what their text spells.
    HelpTitleChanged(std::string(45, 'T'));
    EXPECT_EQ(HelpEditRec.Title.str(), std::string(35, 'T'));
    HelpQuestionChanged(1, std::string(30, 'Q'));
    EXPECT_EQ(HelpEditRec.Questions[1].str(), std::string(25, 'Q'));
    const struct {
        const char* text;
        int value;
    } numbers[] = {{"12", 12}, {" 7", 7}, {"12a", 12}, {"abc", 0}, {"", 0}, {"-3", -3}, {"2.5", 2}};
    for (const auto& n : numbers) {
        HelpExtensionChanged(n.text);
        EXPECT_EQ(HelpEditRec.Extension, n.value) << n.text;
    }
    HelpExtensionChanged("14");
    HelpParseChosen(false);
    HelpModalChosen(true);
    // Nothing reaches the records until Add To Array.
    EXPECT_EQ(HelpEditRecs[11].Title.trimmed(), "Eleven");
    HelpAddToArray();
    EXPECT_FALSE(HelpPanel.Visible);
    EXPECT_EQ(HelpEditRecs[11].Title.str(), std::string(35, 'T'));
    EXPECT_EQ(HelpEditRecs[11].Modal, -1);
    EXPECT_EQ(HelpList[eleven], std::string(35, 'T') + " - x0014 | 0011");
}

TEST_F(HelpEditor, PreviewsOfOneRecordAndOfAChain) {
    Load();
    HelpEditRecNo = 20;
    ShowHelpRecord();
    // Questions "Yes" and "No" and two empty ones keep their separators.
    EXPECT_EQ(HelpDisplayCurrent(), "Twenty\r\n\r\nA modal question.\r\n\r\nYes  No    \r\n");
    EXPECT_TRUE(HelpPanel.PreviewVisible);
    HelpPreviewClicked();
    EXPECT_FALSE(HelpPanel.PreviewVisible);

    HelpEditRecNo = 11;
    ShowHelpRecord();
    const std::string chain =
        "Eleven\r\nThe sub-title\r\n\r\nBody of eleven.\r\n\r\nBody of twelve.\r\n";
    EXPECT_EQ(HelpDisplayArray(), chain);
    // Record 12 with a title: it follows record 11's body on the next line.
    HelpEditRecs[12].Title = "Twelve";
    EXPECT_EQ(
        HelpDisplayArray(),
        "Eleven\r\nThe sub-title\r\n\r\nBody of eleven.\r\nTwelve\r\n\r\nBody of twelve.\r\n");
    HelpEditRecs[12].Title = "";
    // A loop back to record 11 stops at the record already shown.
    HelpEditRecs[12].Extension = 11;
    EXPECT_EQ(HelpDisplayArray(), chain);
    // A continuation past the file's last record stops there.
    HelpEditRecs[12].Extension = 2000;
    EXPECT_EQ(HelpDisplayArray(), chain);
}

TEST_F(HelpEditor, WriteToDiskGivesTwoEqualFilesAndTheDump) {
    Load();
    HelpListDoubleClick(LineOf(20));
    HelpBodyChanged("Changed body.\r\nSecond line.");
    HelpAddToArray();
    ExpectMessage();
    EXPECT_TRUE(WriteHelpFile());
    EXPECT_EQ(ShownMessages().back().text, "Done");
    EXPECT_EQ(HelpEditRecNo, 0);
    EXPECT_FALSE(HelpPanel.Visible);

    const std::string edited = test::ReadNativeFile(folder / "qvr_help.dat");
    const std::string copy = test::ReadNativeFile(test::DataDir() / "MstFiles" / "qvr_help.dat");
    ASSERT_EQ(edited.size(), static_cast<std::size_t>(kHelpRecords) * kHelpRecLen);
    EXPECT_EQ(edited, copy);
    HelpRec r20;
    std::memcpy(&r20, edited.data() + 19 * kHelpRecLen, kHelpRecLen);
    EXPECT_EQ(r20.Body.trimmed(), "Changed body.\r\nSecond line.");
    EXPECT_FALSE(fs::exists(folder / "qvr_help.dat.writing"));

    const std::string dump = test::ReadNativeFile(folder / "qvr_help.txt");
    EXPECT_EQ(dump.rfind("\"0001\"\r\n\"Available Help File", 0), 0u);
    const std::string eleven = "\"0011\"\r\n\"Eleven" + std::string(29, ' ') + "\"\r\n";
    EXPECT_NE(dump.find(eleven), std::string::npos);
    EXPECT_NE(dump.find("#TRUE#,12,0,\r\n"), std::string::npos);
    EXPECT_NE(dump.find("#FALSE#,0,11,\r\n"), std::string::npos);
    // Five lines a record; the body's own line break is inside its quotes.
    std::size_t lines = 0;
    for (std::size_t at = dump.find("\r\n"); at != std::string::npos;
         at = dump.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 5u * kHelpRecords + 1);

    // Editing the data folder's own file writes it once.
    HelpFiles = HelpEditorFilesFor("", test::DataDir().string());
    EXPECT_EQ(HelpFiles.HelpFile, HelpFiles.CopyFile);
    ExpectMessage();
    EXPECT_TRUE(WriteHelpFile());
    EXPECT_EQ(test::ReadNativeFile(test::DataDir() / "MstFiles" / "qvr_help.dat"), edited);
}

// Regression: Write To Disk with an edit on the panel never added with "Add To Array" said
// "Done" and wrote the files back without it.
TEST_F(HelpEditor, WriteToDiskAsksAboutEditsNotAdded) {
    const fs::path file = folder / "qvr_help.dat";
    const std::string before = test::ReadNativeFile(file);
    const auto body20 = [&file] {
        const std::string bytes = test::ReadNativeFile(file);
        HelpRec r;
        std::memcpy(&r, bytes.data() + 19 * kHelpRecLen, kHelpRecLen);
        return r.Body.trimmed();
    };
    const std::string question =
        "Record 0020 on screen has edits that were not added with "
        "\"Add To Array\".";
    // the answer to the question, a folder standing where the dump goes, what Write To Disk
    // returns, record 20's body on disk after, the message after the question ("" none)
    const struct {
        int answer;
        bool dumpBlocked;
        bool written;
        std::string body;
        std::string said;
    } cases[] = {
        {AnsYes, false, true, "Typed, never added.", "Done"},
        {AnsNo, false, true, "A modal question.",
         "The help files were written. The edits of record 0020 on screen were not added with "
         "\"Add To Array\", so they were not written and are dropped."},
        {AnsCancel, false, false, "A modal question.", ""},
        {AnsNo, true, false, "A modal question.", "Nothing was written: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.answer) + (c.dumpBlocked ? ", the dump blocked" : ""));
        std::ofstream(file, std::ios::binary) << before;
        if (c.dumpBlocked) fs::create_directory(folder / "qvr_help.txt");
        const std::size_t first = ShownMessages().size();
        Load();
        HelpListDoubleClick(LineOf(20));
        HelpBodyChanged("Typed, never added.");
        ExpectMessage(c.answer);
        if (!c.said.empty()) ExpectMessage();
        EXPECT_EQ(WriteHelpFile(), c.written);
        const auto& shown = ShownMessages();
        ASSERT_EQ(shown.size() - first, c.said.empty() ? 2u : 3u);  // the hide question first
        EXPECT_EQ(shown[first + 1].text.rfind(question, 0), 0u) << shown[first + 1].text;
        if (!c.said.empty()) {
            EXPECT_EQ(shown[first + 2].text.rfind(c.said, 0), 0u) << shown[first + 2].text;
        }
        EXPECT_EQ(body20(), c.body);
        if (!c.written) {
            EXPECT_TRUE(test::ReadNativeFile(file) == before) << "as it was";
            EXPECT_TRUE(HelpPanel.Visible) << "the edits stay on screen";
            EXPECT_EQ(HelpPanel.Body, "Typed, never added.");
        }
        fs::remove(folder / "qvr_help.txt");
    }

    // A record opened and left as it was asks nothing, even one whose texts the panel shows
    // trimmed.
    std::ofstream(file, std::ios::binary) << before;
    Load();
    HelpEditRecs[20].Title = "  Spaced";
    HelpListDoubleClick(LineOf(20));
    ASSERT_TRUE(HelpPanel.Visible) << "record 20 is open";
    EXPECT_EQ(HelpPanel.Title, "Spaced");
    ExpectMessage();
    EXPECT_TRUE(WriteHelpFile());
    EXPECT_EQ(ShownMessages().back().text, "Done");
}

// The same through the window: a title typed into the box and "Write To Disk" chosen from the
// menu asks before it writes, and Yes writes the title.
TEST_F(HelpEditor, TheWindowsWriteToDiskAsksAboutATitleTypedButNotAdded) {
    HelpEditorWindow window;
    ExpectMessage(AnsYes);
    window.LoadForm();
    window.show();
    window.list()->OpenRow(LineOf(11));
    ASSERT_TRUE(window.editPanel()->isVisible());
    window.titleBox()->selectAll();
    window.titleBox()->insert("Typed in the box");
    QAction* write = nullptr;
    for (QAction* a : window.menu()->actions())
        if (a->text() == "Write To Disk") write = a;
    ASSERT_NE(write, nullptr);
    ExpectMessage(AnsYes);
    ExpectMessage();
    write->trigger();
    const auto& shown = ShownMessages();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_NE(shown[shown.size() - 2].text.find("Record 0011 on screen has edits"),
              std::string::npos);
    EXPECT_EQ(shown.back().text, "Done");
    EXPECT_EQ(Title11(folder / "qvr_help.dat"), "Typed in the box");
    EXPECT_FALSE(window.editPanel()->isVisible());
}

// A close of the window by its title bar dropped a title typed but not added without a word.
TEST_F(HelpEditor, ClosingTheWindowAsksAboutEditsNotAdded) {
    // the edit typed first, the answer to the question (0: none asked), the window closed
    const struct {
        bool typed;
        int answer;
        bool closed;
    } cases[] = {{true, AnsNo, false}, {true, AnsYes, true}, {false, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.typed) + " " + std::to_string(c.answer));
        HelpEditorWindow window;
        ExpectMessage(AnsYes);
        window.LoadForm();
        window.show();
        window.list()->OpenRow(LineOf(11));
        if (c.typed) {
            window.titleBox()->selectAll();
            window.titleBox()->insert("Typed in the box");
        }
        const std::size_t before = ShownMessages().size();
        if (c.answer != 0) ExpectMessage(c.answer);
        window.windowHandle()->close();
        QCoreApplication::processEvents();
        ASSERT_EQ(ShownMessages().size(), before + (c.answer != 0 ? 1 : 0));
        if (c.answer != 0) {
            EXPECT_NE(ShownMessages().back().text.find("Record 0011 on screen has edits"),
                      std::string::npos);
        }
        EXPECT_EQ(window.isVisible(), !c.closed);
        if (c.typed && !c.closed) {
            EXPECT_EQ(window.titleBox()->text(), "Typed in the box");
        }
    }
}

// A close of the window dropped records added with "Add To Array" but not yet written without
// a word. It asks now: Yes writes them (and asks about the panel's edits as Write To Disk
// does), No drops them, Cancel keeps the editor open with them.
TEST_F(HelpEditor, ClosingTheWindowAsksAboutRecordsAddedButNotWritten) {
    const struct {
        bool typedOn20;  // record 20 opened after and a title typed, not added
        std::vector<int> answers;
        bool closed;
        const char* title11;  // in the file afterwards
        const char* title20;
    } cases[] = {
        {false, {AnsCancel}, false, "Eleven", "Twenty"},
        {false, {AnsNo}, true, "Eleven", "Twenty"},
        {false, {AnsYes, AnsOk}, true, "Added", "Twenty"},
        {true, {AnsYes, AnsYes, AnsOk}, true, "Added", "Typed"},
        {true, {AnsYes, AnsCancel}, false, "Eleven", "Twenty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.typedOn20 << " " << c.answers.size() << " " << c.answers[0]);
        WriteTheHelpFile();
        HelpEditorWindow window;
        ShowWithRecord11Added(window);
        ASSERT_FALSE(window.editPanel()->isVisible()) << "added";
        if (c.typedOn20) {
            window.list()->OpenRow(LineOf(20));
            window.titleBox()->selectAll();
            window.titleBox()->insert("Typed");
        }
        const std::size_t before = ShownMessages().size();
        for (const int answer : c.answers) ExpectMessage(answer);
        test::CloseByWindowSystem(&window);
        QCoreApplication::processEvents();
        ASSERT_EQ(ShownMessages().size(), before + c.answers.size());
        const std::string asked = ShownMessages()[before].text;
        EXPECT_EQ(asked.rfind("Record 0011 was added with \"Add To Array\" but not written", 0), 0u)
            << asked;
        EXPECT_EQ(asked.find("Record 0020 on screen has edits") != std::string::npos, c.typedOn20)
            << asked;
        EXPECT_EQ(window.isVisible(), !c.closed);
        EXPECT_EQ(TitleOf(folder / "qvr_help.dat", 11), c.title11);
        EXPECT_EQ(TitleOf(folder / "qvr_help.dat", 20), c.title20);
        if (!c.closed) {
            EXPECT_EQ(HelpEditRecs[11].Title.trimmed(), "Added") << "kept in the editor";
        }
    }
}

// Regression: Alt+F4 held asked about records added and not written; a repeat of the close that
// the window system sent while the question was up reached the editor after No had closed it,
// asked again, and Yes there wrote what No had dropped. The editor asks once.
TEST_F(HelpEditor, ACloseThatReachesTheClosedEditorAsksNothingMore) {
    WriteTheHelpFile();
    HelpEditorWindow window;
    ShowWithRecord11Added(window);
    const std::size_t before = ShownMessages().size();
    ExpectMessage(AnsNo);
    test::CloseByWindowSystem(&window);
    ASSERT_EQ(ShownMessages().size(), before + 1);
    ASSERT_FALSE(window.isVisible()) << "No closed the editor";
    // The person took longer than a repeat's time to answer: the close queued meanwhile comes.
    test::AdvanceFixedClock(static_cast<int>(kHeldCloseRepeatMs) + 1);
    test::CloseByWindowSystem(&window);
    EXPECT_EQ(ShownMessages().size(), before + 1) << "asked once";
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(TitleOf(folder / "qvr_help.dat", 11), "Eleven") << "what No dropped stays unwritten";
}

// Regression: writing over the help files in place lost them when a write failed midway.
TEST_F(HelpEditor, AFailedWriteKeepsTheOldFilesAndTheEdits) {
    Load();
    std::ofstream(test::DataDir() / "MstFiles" / "qvr_help.dat") << "old copy";
    const std::string before = test::ReadNativeFile(folder / "qvr_help.dat");
    // The copy's new file cannot be written (the second change to the disk fails).
    FailNthDiskChange(2);
    HelpEditRecs[11].Title = "Edited";
    ExpectMessage();
    EXPECT_FALSE(WriteHelpFile());
    FailNthDiskChange(0);
    const std::string& said = ShownMessages().back().text;
    EXPECT_EQ(said.rfind("Nothing was written: " +
                             (test::DataDir() / "MstFiles" / "qvr_help.dat").string() +
                             " could not be written",
                         0),
              0u)
        << said;
    EXPECT_TRUE(test::ReadNativeFile(folder / "qvr_help.dat") == before) << "as it was";
    EXPECT_EQ(test::ReadNativeFile(test::DataDir() / "MstFiles" / "qvr_help.dat"), "old copy");
    EXPECT_FALSE(fs::exists(folder / "qvr_help.txt"));
    EXPECT_EQ(NamesIn(folder), std::set<std::string>{"qvr_help.dat"}) << "no new file is left";
    EXPECT_EQ(NamesIn(test::DataDir() / "MstFiles"), std::set<std::string>{"qvr_help.dat"});
    EXPECT_EQ(HelpEditRecs[11].Title.trimmed(), "Edited");
}

// Regression: the new file was opened under the fixed name "<file>.writing", so a link of that
// name was written through (the edits went into the file it named, anywhere, and the help file
// became a link to it) and a pipe of that name hung Write To Disk; the files were checked one
// by one as they were replaced, so a folder standing as the dump let both help files be
// replaced and then said nothing was written; a read-only help file was replaced, made
// writable, with "Done"; a help file that is a link to nothing was offered as a new file.
TEST_F(HelpEditor, SideFilesAreNeverFollowedAndEveryFileIsCheckedBeforeAnyIsReplaced) {
    const std::string good = test::ReadNativeFile(folder / "qvr_help.dat");
    // what stands beside the files, and what must be on disk after Write To Disk
    struct Case {
        const char* what;
        std::function<void(const fs::path& dir, const fs::path& help, const fs::path& game)> place;
        bool written;
        std::vector<std::string> said;  // parts of the message shown, "{dir}" the case's folder
        std::function<void(const fs::path& dir, const fs::path& help, const fs::path& game)> check;
        bool readOnly = false;  // written with permissions obeyed
        bool refusedOnLoad = false;
    };
    const Case cases[] = {
        {"nothing in the way",
         [](auto&, auto&, auto&) {},
         true,
         {"Done"},
         [](const fs::path&, const fs::path& help, const fs::path& game) {
             EXPECT_EQ(NamesIn(help.parent_path()),
                       (std::set<std::string>{"qvr_help.dat", "qvr_help.txt"}));
             EXPECT_EQ(NamesIn(game.parent_path()), std::set<std::string>{"qvr_help.dat"});
         }},
        {"a link named <help file>.writing to a file outside",
         [](const fs::path& dir, const fs::path& help, auto&) {
             std::ofstream(dir / "outside.dat") << "not help";
             fs::create_symlink(dir / "outside.dat", help.string() + ".writing");
         },
         true,
         {"Done"},
         [](const fs::path& dir, const fs::path& help, auto&) {
             EXPECT_EQ(test::ReadNativeFile(dir / "outside.dat"), "not help");
             EXPECT_FALSE(fs::is_symlink(help)) << "the help file is still a file of its own";
             EXPECT_EQ(LinkOf(help.string() + ".writing"), dir / "outside.dat");
         }},
        {"a link named <help file>.writing to nothing",
         [](const fs::path& dir, const fs::path& help, auto&) {
             fs::create_symlink(dir / "nowhere.dat", help.string() + ".writing");
         },
         true,
         {"Done"},
         [](const fs::path& dir, const fs::path& help, auto&) {
             EXPECT_FALSE(fs::exists(dir / "nowhere.dat")) << "nothing is made through it";
             EXPECT_FALSE(fs::is_symlink(help));
         }},
        {"a pipe named <game's help>.writing",
         [](auto&, auto&, const fs::path& game) {
             ASSERT_EQ(mkfifo((game.string() + ".writing").c_str(), 0600), 0);
         },
         true,
         {"Done"},
         [](auto&, auto&, const fs::path& game) {
             EXPECT_TRUE(fs::is_fifo(game.string() + ".writing"));
         }},
        {"a folder named qvr_help.txt, where the dump goes",
         [](auto&, const fs::path& help, auto&) {
             fs::create_directory(help.parent_path() / "qvr_help.txt");
         },
         false,
         {"Nothing was written: {dir}/edit/qvr_help.txt is a folder, not a file. ",
          "The files on disk are as they were"},
         [](auto&, const fs::path& help, auto&) {
             EXPECT_TRUE(fs::is_directory(help.parent_path() / "qvr_help.txt"));
         }},
        {"a read-only help file",
         [](auto&, const fs::path& help, auto&) {
             fs::permissions(
                 help, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         false,
         {"Nothing was written: {dir}/edit/qvr_help.dat is read-only, so it was left as it is"},
         [](auto&, const fs::path& help, auto&) {
             EXPECT_EQ(fs::status(help).permissions(),
                       fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         true},
        {"a read-only game's help file",
         [](auto&, auto&, const fs::path& game) { fs::permissions(game, fs::perms::owner_read); },
         false,
         {"Nothing was written: {dir}/data/MstFiles/qvr_help.dat is read-only"},
         [](auto&, auto&, const fs::path& game) {
             EXPECT_EQ(fs::status(game).permissions(), fs::perms::owner_read);
         },
         true},
        {"a help file that is a link to nothing",
         [](const fs::path& dir, const fs::path& help, auto&) {
             fs::remove(help);
             fs::create_symlink(dir / "gone.dat", help);
         },
         false,
         {"The help file {dir}/edit/qvr_help.dat could not be read"},
         [](const fs::path& dir, const fs::path& help, auto&) {
             EXPECT_EQ(LinkOf(help), dir / "gone.dat");
             EXPECT_FALSE(fs::exists(dir / "gone.dat"));
         },
         false,
         true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = test::DataDir() / ("side" + std::to_string(++n));
        const fs::path help = dir / "edit" / "qvr_help.dat";
        const fs::path game = dir / "data" / "MstFiles" / "qvr_help.dat";
        fs::create_directories(help.parent_path());
        fs::create_directories(game.parent_path());
        std::ofstream(help, std::ios::binary) << good;
        std::ofstream(game, std::ios::binary) << good;
        c.place(dir, help, game);
        HelpFiles = HelpEditorFilesFor(help.string(), (dir / "data").string());
        ExpectMessage(AnsYes);  // the hide question
        if (c.refusedOnLoad) ExpectMessage();
        LoadHelpEditor();
        if (c.refusedOnLoad) {
            EXPECT_EQ(ShownMessages().back().text,
                      "The help file " + help.string() + " is a link to " +
                          (dir / "gone.dat").string() +
                          ", which leads to no file. It was not read, and nothing will be "
                          "written over it or over the game's help.");
        }
        HelpEditRecs[11].Title = "Edited";
        ExpectMessage();
        {
            std::optional<test::ObeyPermissions> obey;
            if (c.readOnly) obey.emplace();
            EXPECT_EQ(WriteHelpFile(), c.written);
        }
        const std::string& said = ShownMessages().back().text;
        for (std::string part : c.said) {
            const auto at = part.find("{dir}");
            if (at != std::string::npos) part.replace(at, 5, dir.string());
            EXPECT_NE(said.find(part), std::string::npos) << said;
        }
        if (c.written) {
            EXPECT_EQ(said, "Done");
            EXPECT_EQ(Title11(help), "Edited");
            EXPECT_EQ(Title11(game), "Edited");
            EXPECT_TRUE(fs::is_regular_file(help.parent_path() / "qvr_help.txt"));
        } else {
            if (!c.refusedOnLoad) {
                EXPECT_TRUE(test::ReadNativeFile(help) == good) << "the help file is as it was";
            }
            EXPECT_TRUE(test::ReadNativeFile(game) == good) << "the game's help is as it was";
            EXPECT_FALSE(fs::is_regular_file(help.parent_path() / "qvr_help.txt"));
            EXPECT_EQ(HelpEditRecs[11].Title.trimmed(), "Edited") << "the edits are kept";
        }
        c.check(dir, help, game);
        for (const fs::path& in : {help.parent_path(), game.parent_path()})
            for (const std::string& name : NamesIn(in))
                EXPECT_EQ(name.find(".writing."), std::string::npos) << name << " left behind";
    }
}

// A rename that fails once others have been made: the message says exactly which files were
// written and which were not.
TEST_F(HelpEditor, AWriteStoppedMidwayNamesWhatWasWrittenAndWhatWasNot) {
    const fs::path game = test::DataDir() / "MstFiles" / "qvr_help.dat";
    const std::string good = test::ReadNativeFile(folder / "qvr_help.dat");
    std::ofstream(game, std::ios::binary) << good;
    Load();
    HelpEditRecs[11].Title = "Edited";
    // Three new files, then the help file renamed over, then the game's help: that one fails.
    FailNthDiskChange(5);
    ExpectMessage();
    EXPECT_FALSE(WriteHelpFile());
    FailNthDiskChange(0);
    const std::string& said = ShownMessages().back().text;
    EXPECT_EQ(said.rfind("Only part was written: " + (folder / "qvr_help.dat").string() +
                             " was written, but " + game.string() + " could not be replaced (",
                         0),
              0u)
        << said;
    EXPECT_NE(said.find("), and " + (folder / "qvr_help.txt").string() + " was not written."),
              std::string::npos)
        << said;
    EXPECT_EQ(Title11(folder / "qvr_help.dat"), "Edited");
    EXPECT_TRUE(test::ReadNativeFile(game) == good) << "the game's help is as it was";
    EXPECT_FALSE(fs::exists(folder / "qvr_help.txt"));
    EXPECT_EQ(NamesIn(folder), std::set<std::string>{"qvr_help.dat"});
    EXPECT_EQ(NamesIn(game.parent_path()), std::set<std::string>{"qvr_help.dat"});
}

// The editor read a short file, random bytes or a device as help and wrote the game's help
// file from it; a pipe given as the help file hung it.
TEST_F(HelpEditor, AFileThatIsNotAHelpFileIsRefusedAndTheGamesHelpIsNotWritten) {
    const std::string good = test::ReadNativeFile(folder / "qvr_help.dat");
    const fs::path gameHelp = test::DataDir() / "MstFiles" / "qvr_help.dat";
    std::ofstream(gameHelp, std::ios::binary) << good;
    std::string random(good.size(), '\0');
    std::mt19937 draw(7);
    for (char& c : random) c = static_cast<char>(draw() & 0xFF);
    std::string badFlag = good;
    badFlag[static_cast<std::size_t>(40 * kHelpRecLen + 1076)] = 5;  // record 41's modal flag
    const fs::path pipe = folder / "pipe.dat";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directories(folder / "a folder.dat");
    // help file given, its bytes (written first unless empty), what the message says
    const struct {
        fs::path file;
        std::string bytes;
        std::string why;
    } cases[] = {
        {folder / "short.dat", good.substr(0, good.size() / 2), "is 883,500 bytes long"},
        {folder / "empty.dat", "", "is 0 bytes long"},
        {folder / "random.dat", random, "record 1 is not a help record"},
        {folder / "flag.dat", badFlag, "record 41 is not a help record"},
        {"/dev/zero", "", "is not a plain file"},
        {pipe, "", "is not a plain file"},
        {folder / "a folder.dat", "", "is not a plain file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        if (!fs::exists(c.file)) std::ofstream(c.file, std::ios::binary) << c.bytes;
        HelpFiles = HelpEditorFilesFor(c.file.string(), test::DataDir().string());
        ExpectMessage(AnsYes);  // the hide question
        ExpectMessage();
        LoadHelpEditor();
        const std::string& refusal = ShownMessages().back().text;
        EXPECT_NE(refusal.find(c.file.string()), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.why), std::string::npos) << refusal;
        EXPECT_EQ(HelpEditRecs[11].Title.trimmed(), kFreeHelpTitle) << "nothing of it is read";
        ExpectMessage();
        EXPECT_FALSE(WriteHelpFile());
        EXPECT_EQ(test::ReadNativeFile(gameHelp), good) << "the game's help is as it was";
        if (fs::is_regular_file(fs::symlink_status(c.file))) {
            EXPECT_EQ(test::ReadNativeFile(c.file), c.bytes);
        }
    }
    // A valid help file is read and written as before.
    HelpFiles = HelpEditorFilesFor((folder / "qvr_help.dat").string(), test::DataDir().string());
    Load();
    EXPECT_EQ(HelpEditRecs[11].Title.trimmed(), "Eleven");
}

// Regression: a help file name that did not exist (a typing slip) opened 1,500 blank records
// without a word, and Write To Disk then wrote them over the game's own help file.
TEST_F(HelpEditor, AMissingHelpFileIsNamedAndOpensOnlyAsANewFileTheGamesHelpKept) {
    const fs::path gameHelp = test::DataDir() / "MstFiles" / "qvr_help.dat";
    const std::string good = test::ReadNativeFile(folder / "qvr_help.dat");
    std::ofstream(gameHelp, std::ios::binary) << good;
    const fs::path slip = folder / "qvr_hlep.dat";
    HelpFiles = HelpEditorFilesFor(slip.string(), test::DataDir().string());

    // No: refused; nothing is written anywhere.
    ExpectMessage(AnsYes);  // the hide question
    ExpectMessage(AnsNo);
    LoadHelpEditor();
    EXPECT_NE(ShownMessages().back().text.find(slip.string() + " does not exist"),
              std::string::npos)
        << ShownMessages().back().text;
    ExpectMessage();
    EXPECT_FALSE(WriteHelpFile());
    EXPECT_NE(ShownMessages().back().text.find("nothing is written"), std::string::npos);
    EXPECT_FALSE(fs::exists(slip));
    EXPECT_FALSE(fs::exists(folder / "qvr_help.txt"));
    EXPECT_EQ(test::ReadNativeFile(gameHelp), good);

    // Yes: a new help file of free records, written with its dump; the game's help is not,
    // at the first write nor at any later one.
    ExpectMessage(AnsYes);
    ExpectMessage(AnsYes);
    LoadHelpEditor();
    EXPECT_EQ(HelpEditRecs[11].Title.trimmed(), kFreeHelpTitle);
    HelpEditRecs[5].Title = "Typed in";
    for (int write = 1; write <= 2; ++write) {
        SCOPED_TRACE(write);
        ExpectMessage();
        EXPECT_TRUE(WriteHelpFile());
        EXPECT_NE(ShownMessages().back().text.find("was left as it was"), std::string::npos)
            << ShownMessages().back().text;
        const std::string written = test::ReadNativeFile(slip);
        ASSERT_EQ(written.size(), static_cast<std::size_t>(kHelpRecords) * kHelpRecLen);
        HelpRec r5;
        std::memcpy(&r5, written.data() + 4 * kHelpRecLen, kHelpRecLen);
        EXPECT_EQ(r5.Title.trimmed(), "Typed in");
        EXPECT_TRUE(fs::exists(folder / "qvr_help.txt"));
        EXPECT_EQ(test::ReadNativeFile(gameHelp), good) << "the game's help is as it was";
    }

    // The game's own help file missing is refused outright: it is never started empty.
    fs::remove(gameHelp);
    HelpFiles = HelpEditorFilesFor("", test::DataDir().string());
    ExpectMessage(AnsYes);
    ExpectMessage();
    LoadHelpEditor();
    EXPECT_NE(ShownMessages().back().text.find(gameHelp.string() + " does not exist"),
              std::string::npos)
        << ShownMessages().back().text;
    ExpectMessage();
    EXPECT_FALSE(WriteHelpFile());
    EXPECT_FALSE(fs::exists(gameHelp));
}

// Given a link to the game's help file, the editor said "Done", put a plain copy holding the
// edit in the link's place and left the game's help as it was.
TEST_F(HelpEditor, ALinkIsWrittenThroughToTheFileItNames) {
    const fs::path gameHelp = test::DataDir() / "MstFiles" / "qvr_help.dat";
    fs::copy_file(folder / "qvr_help.dat", gameHelp);
    const fs::path link = folder / "linked_help.dat";
    fs::create_symlink(gameHelp, link);
    HelpFiles = HelpEditorFilesFor(link.string(), test::DataDir().string());
    Load();
    EXPECT_EQ(HelpEditRecs[11].Title.trimmed(), "Eleven");
    HelpEditRecs[11].Title = "Through the link";
    ExpectMessage();
    EXPECT_TRUE(WriteHelpFile());
    EXPECT_EQ(ShownMessages().back().text, "Done");
    EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
    const std::string written = test::ReadNativeFile(gameHelp);
    ASSERT_EQ(written.size(), static_cast<std::size_t>(kHelpRecords) * kHelpRecLen);
    HelpRec r11;
    std::memcpy(&r11, written.data() + 10 * kHelpRecLen, kHelpRecLen);
    EXPECT_EQ(r11.Title.trimmed(), "Through the link");
    EXPECT_EQ(NamesIn(gameHelp.parent_path()), std::set<std::string>{"qvr_help.dat"});

    // The game's help a link that leads to no file: nothing is written through it, and it is
    // named with where it points.
    fs::remove(gameHelp);
    fs::create_symlink(folder / "nowhere.dat", gameHelp);
    HelpFiles = HelpEditorFilesFor((folder / "qvr_help.dat").string(), test::DataDir().string());
    const std::string before = test::ReadNativeFile(folder / "qvr_help.dat");
    Load();
    HelpEditRecs[11].Title = "Nowhere";
    ExpectMessage();
    EXPECT_FALSE(WriteHelpFile());
    EXPECT_NE(ShownMessages().back().text.find(gameHelp.string() + " is a link to " +
                                               (folder / "nowhere.dat").string() +
                                               ", which leads to no file"),
              std::string::npos)
        << ShownMessages().back().text;
    EXPECT_TRUE(fs::is_symlink(gameHelp));
    EXPECT_FALSE(fs::exists(folder / "nowhere.dat"));
    EXPECT_TRUE(test::ReadNativeFile(folder / "qvr_help.dat") == before) << "as it was";
}

TEST(HelpEditorShipped, FreeRecordsCarryTheTitleTheFiltersLeaveOut) {
    ASSERT_TRUE(test::UseShippedData());
    HelpFiles = HelpEditorFilesFor("", test::DataDir().string());
    ExpectMessage(AnsYes);
    LoadHelpEditor();
    ASSERT_EQ(ShownMessages().size(), 1u);  // the hide question
    EXPECT_EQ(ShownMessages()[0].title, "Help File Editor");
    int free = 0;
    for (int n = 1; n <= kHelpRecords; ++n)
        free += HelpEditRecs[static_cast<std::size_t>(n)].Title.trimmed() == kFreeHelpTitle;
    EXPECT_GT(free, 500);
    EXPECT_EQ(HelpEditRecs[1].Title.trimmed(), "A New Face");
    SetHelpListFilter(1);
    for (const std::string& line : HelpList)
        EXPECT_EQ(line.find(kFreeHelpTitle), std::string::npos);
}

// The list opened a record only on a double-click: Enter on the highlighted line did nothing.
TEST_F(HelpEditor, EnterOpensTheHighlightedRecordAsADoubleClickDoes) {
    HelpEditorWindow window;
    ExpectMessage(AnsYes);
    window.LoadForm();
    window.show();
    ASSERT_EQ(LineOf(11) - LineOf(10), 3);  // three lines a record
    window.list()->setCurrentRow(LineOf(10));
    window.list()->setFocus();
    for (const int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(window.list(), &press);
    }
    EXPECT_EQ(window.list()->HighlightedRow(), LineOf(11));
    EXPECT_TRUE(HelpPanel.Visible);
    EXPECT_EQ(window.titleBox()->text(), "Eleven");
}

TEST_F(HelpEditor, WindowRender) {
    HelpEditorWindow window;
    ExpectMessage(AnsYes);
    window.LoadForm();
    ASSERT_EQ(ShownMessages().size(), 1u);  // the hide question
    EXPECT_EQ(ShownMessages()[0].title, "Help File Editor");
    window.show();
    EXPECT_EQ(window.list()->count(), 3 * kHelpRecords);
    EXPECT_EQ(window.windowTitle().toStdString(), (folder / "qvr_help.dat").string());
    const int row = LineOf(11);
    window.list()->OpenRow(row);
    EXPECT_TRUE(HelpPanel.Visible);
    EXPECT_EQ(window.titleBox()->text(), "Eleven");
    window.titleBox()->selectAll();
    window.titleBox()->insert(QString(45, 'x'));  // as typed
    EXPECT_EQ(HelpEditRec.Title.str(), std::string(35, 'x'));
    window.titleBox()->selectAll();
    window.titleBox()->insert("Eleven");
    EXPECT_EQ(window.bodyBox()->toPlainText(), "Body of eleven.");

    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    EXPECT_TRUE(window.Render().save(QString::fromStdString((dir / "help_editor.png").string())));
    HelpDisplayArray();
    window.Sync();
    EXPECT_TRUE(window.previewPanel()->isVisible());
    EXPECT_TRUE(
        window.Render().save(QString::fromStdString((dir / "help_editor_preview.png").string())));
}

// The preview stood over the editor's menu, and only a click on its text closed it.
TEST_F(HelpEditor, ThePreviewLeavesTheMenuInReachAndClosesByAClickOrEscape) {
    HelpEditorWindow window;
    ExpectMessage(AnsYes);
    window.LoadForm();
    window.show();
    HelpEditRecNo = 11;
    ShowHelpRecord();
    // how the preview is closed
    const struct {
        const char* by;
        std::function<void()> close;
    } closers[] = {
        {"a click on its text", [&] { test::ClickWidget(window.preview(), QPoint(2, 2)); }},
        {"a click beside its text",
         [&] {
             test::ClickWidget(window.previewPanel(),
                               QPoint(window.previewPanel()->width() - 30, 440));
         }},
        {"Escape in the editing panel",
         [&] {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(window.bodyBox(), &press);
         }},
    };
    for (const auto& c : closers) {
        SCOPED_TRACE(c.by);
        HelpDisplayCurrent();
        window.Sync();
        ASSERT_TRUE(window.previewPanel()->isVisible());
        EXPECT_FALSE(window.previewPanel()->geometry().intersects(window.menu()->geometry()))
            << "the menu is not covered";
        c.close();
        EXPECT_FALSE(HelpPanel.PreviewVisible);
        EXPECT_FALSE(window.previewPanel()->isVisible());
    }
}

}  // namespace
}  // namespace velmora
