// The source background editor driven command by command: import, the master, the export
// target rules, add in both modes, replace, export, the position buttons, the unsaved-change
// question and the Tab key, with the pages written checked byte for byte; and its window
// rendered offscreen (build/renders/source_bg_editor.png).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/data_files_fixture.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "sources/source_background.h"
#include "sources/source_bg_editor.h"
#include "sources/source_bg_editor_window.h"
#include "support/held_key.h"
#include "support/shipped_data.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using namespace test;

std::string Page(const std::string& text) {
    std::string page = text;
    page.resize(kSourceBGRecLen, ' ');
    return page;
}

std::string Pages(const std::vector<std::string>& texts) {
    std::string bytes;
    for (const std::string& t : texts) bytes += Page(t);
    return bytes;
}

std::string FileBytes(const std::string& relative) {
    return ReadNativeFile(DataDir() / relative);
}

class SourceBGEditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MakeWorkingFolder();
        WriteDataFile("MstFiles/SourceBG.sbg", Pages({"MASTER ONE", "MASTER TWO"}));
        WriteDataFile("MstFiles/Import.sbg", Pages({"IMPORT ONE", "IMPORT TWO", "IMPORT 3"}));
        Hooks.ShowOpen = [this](const OpenFileRequest& r) -> std::optional<std::string> {
            requests.push_back(r);
            if (answers.empty()) return std::nullopt;
            std::string a = answers.front();
            answers.erase(answers.begin());
            if (a.empty()) return std::nullopt;
            return DataPath + a;
        };
        OpenSourceBGEditor();
    }

    std::vector<std::string> answers;  // game paths under the data folder; "" cancels
    std::vector<OpenFileRequest> requests;
};

using Buttons = std::array<bool, 4>;

TEST_F(SourceBGEditorTest, ImportBrowsesAFileAndAddsItsPagesToTheMaster) {
    const SourceBGEditorState& e = SourceBGEditor;
    EXPECT_FALSE(e.TextShown || e.PositionFrameShown || e.AddShown || e.ExportMenuEnabled);

    answers = {"\\MstFiles\\Import.sbg"};
    ImportSourceBGDatabase();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].MustExist);
    EXPECT_EQ(requests[0].InitDir, DataPath + "\\MstFiles");
    EXPECT_EQ(e.Text, "IMPORT ONE");
    EXPECT_EQ(e.BrowsedCount, 3);
    EXPECT_EQ(e.PositionText, "Displaying Record\r\n 1 of 3");
    EXPECT_EQ(e.PositionButtons, (Buttons{false, false, true, true}));
    EXPECT_TRUE(e.AddShown && e.TextShown && e.GuidesShown && !e.ReplaceShown);
    EXPECT_FALSE(e.ExportMenuEnabled);

    // Adding appends the page to the master; the import's position stays.
    MoveSourceBGPosition(2);
    EXPECT_EQ(e.Text, "IMPORT TWO");
    AddSourceBGPage();
    EXPECT_EQ(e.Position, 2);
    EXPECT_EQ(e.PositionText, "Displaying Record\r\n 2 of 3");
    EXPECT_EQ(FileBytes("MstFiles/SourceBG.sbg"),
              Pages({"MASTER ONE", "MASTER TWO", "IMPORT TWO"}));
    EXPECT_EQ(FileBytes("MstFiles/Import.sbg"), Pages({"IMPORT ONE", "IMPORT TWO", "IMPORT 3"}));

    // A cancelled import opens nothing, though WorkText names a file from before, and the
    // commands left on the window touch no closed database.
    WorkText = "\\MstFiles\\Import.sbg";
    answers = {""};
    ImportSourceBGDatabase();
    EXPECT_EQ(e.BrowsedFile, 0);
    EXPECT_EQ(e.MasterFile, 0);
    AddSourceBGPage();
    ReplaceSourceBGPage();
    MoveSourceBGPosition(0);
    EXPECT_EQ(FileBytes("MstFiles/SourceBG.sbg").size(), 3u * kSourceBGRecLen);
}

TEST_F(SourceBGEditorTest, TheMasterTakesAddsReplacesAndAnExportTarget) {
    const SourceBGEditorState& e = SourceBGEditor;
    BrowseMasterSourceBG();
    EXPECT_TRUE(e.ReplaceShown && e.AddShown && e.ExportMenuEnabled);
    EXPECT_EQ(e.Text, "MASTER ONE");

    // Typed trailing blanks are no change; a real change is, and replacing stores it as typed.
    SourceBGTextChanged("MASTER ONE   ");
    EXPECT_FALSE(e.Changed);
    SourceBGTextChanged("FADE IN:\r\nEXT. ROAD - NIGHT  ");
    EXPECT_TRUE(e.Changed);
    ReplaceSourceBGPage();
    EXPECT_FALSE(e.Changed);
    EXPECT_EQ(FileBytes("MstFiles/SourceBG.sbg"),
              Pages({"FADE IN:\r\nEXT. ROAD - NIGHT", "MASTER TWO"}));

    // Adding in master mode appends with trailing blanks removed and moves to the new page.
    SourceBGTextChanged("NEW PAGE   ");
    AddSourceBGPage();
    EXPECT_EQ(e.Position, 3);
    EXPECT_FALSE(e.Changed);
    EXPECT_EQ(e.PositionButtons, (Buttons{true, true, false, false}));
    EXPECT_EQ(FileBytes("MstFiles/SourceBG.sbg").substr(2 * kSourceBGRecLen), Page("NEW PAGE"));

    // The master itself is refused as the export target while none was chosen before.
    answers = {"\\MstFiles\\SourceBG.sbg"};
    ChooseSourceBGExport();
    EXPECT_EQ(requests.back().InitDir, DataPath);
    EXPECT_FALSE(requests.back().MustExist);
    EXPECT_EQ(e.ExportFile, 0);
    EXPECT_FALSE(e.ExportShown);

    answers = {"\\Mine.sbg", "\\MstFiles\\SourceBG.sbg"};
    ChooseSourceBGExport();
    EXPECT_TRUE(e.ExportShown);
    EXPECT_FALSE(e.ReplaceShown);
    ExportSourceBGPage();
    MoveSourceBGPosition(0);
    ExportSourceBGPage();
    EXPECT_EQ(FileBytes("Mine.sbg"), Pages({"NEW PAGE", "FADE IN:\r\nEXT. ROAD - NIGHT"}));
    // Choosing the master again keeps the export database.
    ChooseSourceBGExport();
    EXPECT_EQ(e.ExportPath, DataPath + "\\Mine.sbg");

    CloseSourceBGEditor();
    EXPECT_EQ(e.MasterFile + e.BrowsedFile + e.ExportFile, 0);
}

TEST_F(SourceBGEditorTest, PositionButtonsAndTheUnsavedChangeQuestion) {
    WriteDataFile("MstFiles/SourceBG.sbg", Pages({"P1", "P2", "P3", "P4"}));
    const SourceBGEditorState& e = SourceBGEditor;
    BrowseMasterSourceBG();
    struct Case {
        int button;
        long long position;
        Buttons shown;
    };
    const std::vector<Case> cases = {
        // button pressed, position reached, buttons shown ("<<", "<", ">", ">>")
        {3, 4, {true, true, false, false}},
        {1, 3, {true, true, true, true}},
        {0, 1, {false, false, true, true}},
        {2, 2, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        MoveSourceBGPosition(c.button);
        EXPECT_EQ(e.Position, c.position);
        EXPECT_EQ(e.Text, "P" + std::to_string(c.position));
        EXPECT_EQ(e.PositionButtons, c.shown);
    }

    // Yes keeps the page and its change so it can be saved; No moves on without it.
    SourceBGTextChanged("P2 edited");
    ExpectMessage(AnsYes);
    MoveSourceBGPosition(1);
    EXPECT_EQ(e.Position, 2);
    EXPECT_EQ(e.Text, "P2 edited");
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].text, kSourceBGUnsavedQuestion);
    EXPECT_EQ(ShownMessages()[0].title, kSourceBGUnsavedTitle);
    ExpectMessage(AnsNo);
    MoveSourceBGPosition(1);
    EXPECT_EQ(e.Text, "P1");
    EXPECT_FALSE(e.Changed);

    // A database of one page shows no position buttons; the Tab key is refused.
    WriteDataFile("MstFiles/SourceBG.sbg", Page("ONLY"));
    BrowseMasterSourceBG();
    EXPECT_EQ(e.PositionButtons, (Buttons{false, false, false, false}));
    ExpectMessage(AnsOk);
    SourceBGTabPressed();
    EXPECT_EQ(ShownMessages().back().text, kSourceBGTabMessage);
    // The page never keeps more than 1,260 typed characters.
    SourceBGTextChanged(std::string(1500, 'a'));
    EXPECT_EQ(e.Text.size(), static_cast<std::size_t>(kSourceBGTypedMax));
}

// The page box keeps its own Tab rule in the window, where every other text box lets Tab move
// the focus: a real Tab key brings the message, types nothing and leaves the focus in the box.
TEST_F(SourceBGEditorTest, TabInThePageBoxIsRefusedWithItsMessage) {
    ASSERT_TRUE(UseShippedData());
    MakeWorkingFolder();
    WriteDataFile("MstFiles/SourceBG.sbg", Pages({"PAGE ONE", "PAGE TWO"}));
    InstallSourceBGEditorWindow(nullptr);
    bool looked = false;
    QObject scope;  // a window that never opens leaves no timer to run after the test
    QTimer::singleShot(0, &scope, [&] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        const auto close = qScopeGuard([form] { form->accept(); });
        for (QAction* a : form->findChildren<QAction*>())
            if (a->text() == "Import My Source Background Database") a->trigger();
        auto* box = form->findChild<QPlainTextEdit*>();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible());
        const QString page = box->toPlainText();
        QApplication::setActiveWindow(form);
        box->setFocus();
        ExpectMessage(AnsOk);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            test::SendKeyByWindowSystem(form->windowHandle(), type, Qt::Key_Tab, Qt::NoModifier,
                                        QStringLiteral("\t"), false);
        ASSERT_EQ(ShownMessages().size(), 1u);
        EXPECT_EQ(ShownMessages()[0].text, kSourceBGTabMessage);
        EXPECT_EQ(box->toPlainText(), page);
        EXPECT_EQ(QApplication::focusWidget(), box);
        looked = true;
    });
    Hooks.ShowSourceBGForm();
    EXPECT_TRUE(looked);
}

TEST_F(SourceBGEditorTest, TheWindowRendersThePageWithItsGuides) {
    ASSERT_TRUE(UseShippedData());
    MakeWorkingFolder();
    WriteDataFile("MstFiles/SourceBG.sbg",
                  Pages({"INT. DINER - NIGHT\r\n\r\nRain on the windows. MAGGIE wipes the "
                         "counter.\r\n\r\n                    MAGGIE\r\n          We're "
                         "closed.",
                         "P2"}));
    OpenSourceBGEditor();
    BrowseMasterSourceBG();
    const QImage shot = RenderSourceBGEditorWindow();
    const std::filesystem::path dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / "source_bg_editor.png").string())));
    ShowSourceBGPreview();
    EXPECT_TRUE(RenderSourceBGEditorWindow().save(
        QString::fromStdString((dir / "source_bg_editor_preview.png").string())));
}

}  // namespace
}  // namespace velmora
