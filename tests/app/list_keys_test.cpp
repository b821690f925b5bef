// Every list window driven by the keyboard as by the mouse: a click on a row, then Down, Up,
// End, Home, Page Down and a typed letter; after each the row the list highlights is the row
// its act took (in a list whose choice opens a window or closes the list, the row the click
// took: the keys only move the highlight), and the window's button (or Enter) acts on the
// highlighted row. And every list taken by a held press as a person makes it, the window's
// timers ticking while the button is down: the release chooses the row pressed, or the row a
// drag ended on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/main_menu_actions.h"
#include "app/main_window_setup.h"
#include "app/window_input.h"
#include "base/money.h"
#include "core/dictionary.h"
#include "core/dictionary_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/registers.h"
#include "credits/credit_design.h"
#include "credits/credits_fixture.h"
#include "credits/opening_credits_window.h"
#include "devtools/talent_viewer_window.h"
#include "devtools/viewer_fixture.h"
#include "editors/companion_lines.h"
#include "editors/companion_lines_window.h"
#include "editors/customise_screen.h"
#include "editors/source_db_fixture.h"
#include "editors/talent_db_fixture.h"
#include "gfx/main_window_values.h"
#include "gfx/window_labels.h"
#include "gfx/music_chooser.h"
#include "gfx/row_list_widget.h"
#include "gfx/sound.h"
#include "images/image_manager.h"
#include "images/image_manager_fixture.h"
#include "images/image_manager_window.h"
#include "images/picture_lists_window.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "projects/setting_picker.h"
#include "projects/setting_picker_window.h"
#include "schedules/work_schedules.h"
#include "schedules/work_schedules_window.h"
#include "setup/file_form_window.h"
#include "setup/main_menu.h"
#include "setup/save_form.h"
#include "setup/save_form_window.h"
#include "setup/saved_games.h"
#include "setup/saved_games_fixture.h"
#include "support/game_hashes.h"
#include "support/mouse_clicks.h"
#include "support/pop_up_pick.h"
#include "support/shipped_data.h"
#include "support/silent_wav.h"
#include "support/test_support.h"
#include "turn/deal_world.h"
#include "ui/file_chooser.h"
#include "ui/menu_router.h"
#include "ui/popup_panel.h"
#include "ui/text_entry_form.h"

namespace velmora {
namespace {

// A list window opened for the table: the window, its list, the row its list act last took
// (-1 none), or for a list whose highlight alone does nothing (a folder list that opens on
// Enter) whether it is still as it opened, and the window's own act on the highlighted row,
// which checks what it did.
struct OpenedList {
    std::unique_ptr<QWidget> window;
    RowListWidget* list = nullptr;
    std::function<int()> acted;
    std::function<bool()> untouched;
    std::function<void(int highlighted)> act;
    // False for a list whose choice opens a window or closes the list: the keys only move
    // the highlight there, Enter and a click choose.
    bool keysChoose = true;
};

struct ListCase {
    const char* name;
    std::function<OpenedList()> open;
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

std::string RowText(const QListWidget* list, int row) {
    return Utf8ToCp1252(list->item(row)->text().toStdString());
}

// The row of `list` whose text is `text`, or -1.
int RowOf(const QListWidget* list, const std::string& text) {
    for (int r = 0; r < list->count(); ++r)
        if (RowText(list, r) == text) return r;
    return -1;
}

// A key pressed and released a person's while after the last input: the timers tick first.
void PressKey(QWidget* w, int key, const QString& text = {}) {
    test::LetTimersTick();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// A click in the middle of a row, as the player's, on the list's own view: the button held
// while the windows' timers tick.
void ClickRow(RowListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    test::ClickWidget(list->viewport(), list->visualItemRect(list->item(row)).center());
}

// A press on row `from` dragged to row `to` with the button held, the timers ticking after the
// press and after the move, and released there (the rows stand in view from `to` down).
void DragRow(RowListWidget* list, int from, int to) {
    list->scrollToItem(list->item(to), QAbstractItemView::PositionAtTop);
    QWidget* view = list->viewport();
    const QPointF start = list->visualItemRect(list->item(from)).center();
    const QPointF end = list->visualItemRect(list->item(to)).center();
    const struct {
        QEvent::Type type;
        QPointF at;
    } steps[] = {{QEvent::MouseButtonPress, start},
                 {QEvent::MouseMove, end},
                 {QEvent::MouseButtonRelease, end}};
    for (const auto& step : steps) {
        const bool down = step.type != QEvent::MouseButtonRelease;
        const Qt::MouseButton button =
            step.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(step.type, step.at, view->mapToGlobal(step.at), button,
                      down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
        if (down) test::LetTimersTick();
    }
}

// A click on the window's label that reads `caption`.
void ClickLabel(QWidget* window, const std::string& caption) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible() && Utf8ToCp1252(label->text().toStdString()) == caption) {
            test::ClickWidget(label, QPointF(5, 5));
            return;
        }
    }
    ADD_FAILURE() << "no label reads \"" << caption << "\"";
}

// The row a typed letter moves to: the next row after `from`, round the end, whose text
// starts with the letter, blanks in front and letter case aside.
int RowForLetter(const QListWidget* list, int from, QChar letter) {
    for (int k = 1; k <= list->count(); ++k) {
        const int r = (from + k) % list->count();
        const QString text = list->item(r)->text().trimmed();
        if (!text.isEmpty() && text.at(0).toLower() == letter.toLower()) return r;
    }
    return from;
}

// Opens a test fixture's game as its own tests have it, without running a test.
template <typename Fixture>
struct FixtureGame : Fixture {
    void TestBody() override {}
    void Start() { Fixture::SetUp(); }
};

// --- The windows ---

void WriteSlot(int n, const std::string& desc) {
    GameRec g;
    test::SetPlayedValues(g);
    g.GameDesc = desc;
    test::WriteDataFile("SavedGames/" + SlotNameOf(n) + "/Game.dat",
                        GameRecBytes(g, kGameRecLength));
}

std::string SlotOfRow(int row) {
    return SaveForm.Rows[static_cast<std::size_t>(row)].Text.substr(0, 5);
}

// The saved-game window with six saves, to open them (Delete names the highlighted save) or
// to save over them ("Save Over This Game" goes on to save the highlighted one).
OpenedList SaveWindow(bool openMode) {
    EXPECT_TRUE(test::UseShippedData());
    const char* descs[] = {"Arcadia", "Bluebird", "Crescent", "Dune Sea", "Ember", "Foxglove"};
    for (int n = 1; n <= 6; ++n) WriteSlot(n, descs[n - 1]);
    CurGame.SlotName = openMode ? "SG000" : "SG001";
    WorkText = openMode ? "Open" : "";
    LoadSaveForm();
    OpenedList o;
    o.window = MakeSaveFormDialog(nullptr);
    o.list = o.window->findChild<RowListWidget*>();
    o.acted = [] { return SaveForm.ChosenRow; };
    if (openMode) {
        o.act = [w = o.window.get()](int row) {
            test::ExpectMessage(AnsNo);
            ClickLabel(w, GetDictText(1135));
            ASSERT_EQ(test::ShownMessages().size(), 1u);
            EXPECT_EQ(test::ShownMessages()[0].text,
                      GetDictText(1138) + " " + SlotOfRow(row) + "?");
        };
    } else {
        o.act = [w = o.window.get()](int row) {
            ClickLabel(w, GetDictText(1136));
            EXPECT_EQ(SaveForm.OpenGame.Caption, "Save " + SlotOfRow(row));
        };
    }
    return o;
}

// The file chooser over a folder of backgrounds: "Use This File" hands back the highlighted
// file.
OpenedList FileChooser() {
    EXPECT_TRUE(test::UseShippedData());
    for (const char* name : {"amber.jpg", "birch.jpg", "cobalt.jpg", "dusk.jpg", "elm.jpg"})
        test::WriteDataFile(std::string("PicListTest/") + name, "picture");
    UserChoice = 12;
    LoadFileForm();
    FileForm.Pattern = "*.jpg";
    SetFileFormPath(DataPath + "\\PicListTest");
    OpenedList o;
    o.window = MakeFileFormDialog(nullptr);
    o.list = o.window->findChild<RowListWidget*>();
    o.acted = [list = o.list] { return RowOf(list, WorkText); };
    o.act = [w = o.window.get(), list = o.list](int row) {
        ClickLabel(w, GetDictText(986));
        EXPECT_EQ(WorkText, RowText(list, row));
        EXPECT_EQ(static_cast<QDialog*>(w)->result(), QDialog::Accepted);
    };
    return o;
}

// The studio fanfare chooser: each highlighted file is played, and "Use This File" keeps it.
OpenedList FanfareChooser() {
    EXPECT_TRUE(test::UseShippedData());
    for (int n = 1; n <= 5; ++n)
        test::WriteDataFile("StudioFanfare/qvr_fanfare0" + std::to_string(n) + ".wav",
                            test::SilentWav(2000));
    UserChoice = MusicForFanfare;
    ScratchCyC = Money(kFanfareMarker);
    TargetPlayer = 1;
    auto form = std::make_unique<MusicForm>();
    form->PrepareForFanfare();
    OpenedList o;
    o.list = form->File1;
    o.acted = [list = o.list] {
        const std::size_t cut = SoundFile.find_last_of("/\\");
        return RowOf(list, cut == std::string::npos ? "" : SoundFile.substr(cut + 1));
    };
    o.act = [f = form.get(), list = o.list](int row) {
        f->MusicAction_MouseDown(0, 100, 100);
        f->MusicAction_MouseUp(0, 101, 101);
        EXPECT_EQ(f->result(), QDialog::Accepted);
        EXPECT_EQ(PlayerFanfareFile(1), RowText(list, row));
    };
    o.window = std::move(form);
    return o;
}

// The music chooser's folder list: the highlight alone opens nothing; Enter opens the
// highlighted folder.
OpenedList MusicFolders() {
    EXPECT_TRUE(test::UseShippedData());
    for (const char* name : {"Anthems", "Ballads", "Chorales", "Dirges", "Etudes"})
        test::WriteDataFile(std::string("Music/") + name + "/tune.wav", test::SilentWav(2000));
    UserChoice = MusicForTheme;
    auto form = std::make_unique<MusicForm>();
    form->PrepareForRelease(MusicForTheme);
    OpenedList o;
    o.list = form->Dir1;
    o.untouched = [f = form.get(), start = form->FolderPath()] { return f->FolderPath() == start; };
    o.act = [f = form.get(), list = o.list](int row) {
        const std::string name = RowText(list, row);
        const std::string before = f->FolderPath();
        PressKey(list, Qt::Key_Return);
        EXPECT_EQ(f->FolderPath(), before + "/" + name);
    };
    o.window = std::move(form);
    return o;
}

// The story-setting picker: a setting chosen (Enter or a click) closes the picker; the keys
// only move the highlight.
OpenedList SettingPicker() {
    EXPECT_TRUE(test::UseShippedData());
    test::OpenNumberedPlayerDict(520);
    UserChoice = 0;
    OpenedList o;
    o.window.reset(BuildSettingPickerWindow(nullptr));
    o.list = o.window->findChild<RowListWidget*>();
    o.keysChoose = false;
    o.acted = [list = o.list] {
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->data(Qt::UserRole).toInt() == UserChoice) return r;
        return -1;
    };
    o.act = [w = o.window.get(), list = o.list](int row) {
        static_cast<QDialog*>(w)->setResult(QDialog::Rejected);
        PressKey(list, Qt::Key_Return);
        EXPECT_EQ(UserChoice, list->item(row)->data(Qt::UserRole).toInt());
        EXPECT_EQ(static_cast<QDialog*>(w)->result(), QDialog::Accepted);
    };
    return o;
}

// The companion lines editor: the highlighted line is the one Delete takes away.
OpenedList CompanionLines() {
    EXPECT_TRUE(test::UseShippedData());
    std::string file;
    for (const char* line :
         {"Again?", "Bravo, dear.", "Call me.", "Dinner at eight.", "Easy now."}) {
        std::string r = line;
        r.resize(500, ' ');
        file += r;
    }
    test::WriteDataFile("MstFiles/qvr_love.dat", file);
    LoveFormLoad();
    OpenedList o;
    o.window = MakeCompanionLinesDialog(nullptr);
    o.list = o.window->findChild<RowListWidget*>();
    o.acted = [] { return LoveForm.ListIndex; };
    o.act = [](int row) {
        const std::vector<std::string> before = LoveForm.Lines;
        LoveLabelDown(LoveLabel::Delete, 100, 100);
        LoveLabelUp(LoveLabel::Delete, 101, 101);
        std::vector<std::string> expected = before;
        expected.erase(expected.begin() + row);
        EXPECT_EQ(LoveForm.Lines, expected);
    };
    return o;
}

// The opening credits designer's list of credit types: the highlighted type is designed.
OpenedList CreditTypes() {
    FixtureGame<test::CreditsGame> game;
    game.Start();
    ScrWidth = 1024;
    ScrHeight = 768;
    MakeProjectOpeningCredits();
    OpenedList o;
    o.window.reset(MakeOpeningCreditsWindow(nullptr));
    o.list = o.window->findChild<RowListWidget*>("cList");
    o.acted = [] { return CurCreditType - 1; };
    return o;
}

// The pickers' file list (the talent and agent pictures, the folder and database choosers),
// over a folder of five pictures: each highlighted row reaches the picker's click.
OpenedList PickerFiles() {
    auto window = std::make_unique<QWidget>();
    window->resize(300, 300);
    auto last = std::make_shared<int>(-1);
    auto* list = new FileListWidget(window.get(), [last](int row) { *last = row; });
    PictureFileList files;
    files.Place = PixelRect{10, 10, 200, 262};
    files.Files = {"amber.jpg", "birch.jpg", "cobalt.jpg", "dusk.jpg", "elm.jpg"};
    list->Show(files);
    OpenedList o;
    o.window = std::move(window);
    o.list = list;
    o.acted = [last] { return *last; };
    return o;
}

// The developer's talent inspector: the highlighted talent is listed.
OpenedList TalentInspectorList() {
    FixtureGame<test::InspectorGame> game;
    game.Start();
    const char* middles[] = {"Ash", "Bay", "Cove", "Dale", "Elm", "Fern"};
    for (int id = 1; id <= 600; ++id) {
        TalentRec t = test::NamedTalent("Ann", middles[id % 6], "Rivers" + std::to_string(id));
        t.Active = Flag::True;
        t.Age = 30;
        t.Category = 1;
        PutRecord(CurGame.TalentFileNo, id, t);
    }
    auto form = std::make_unique<talDebug>(nullptr);
    OpenedList o;
    o.list = form->List1();
    o.acted = [f = form.get()] {
        const TalentInspector& s = f->State();
        for (int r = 0; r < s.List1.ListCount(); ++r)
            if (s.List1.ItemData(r) == s.DebugTalentId) return r;
        return -1;
    };
    o.window = std::move(form);
    return o;
}

// The talent work schedules: the highlighted talent's schedule is written.
OpenedList WorkSchedules() {
    test::OpenDealWorld();
    const char* names[][2] = {{"Amy", "Able"}, {"Bo", "Brook"}, {"Cy", "Crane"},
                              {"Di", "Dunn"},  {"Ed", "Eames"}, {"Flo", "Ford"}};
    for (int k = 0; k < 6; ++k) {
        test::PutTalent(k + 1, names[k][0], names[k][1]);
        test::BookMonth(k + 1, 2, 4, 9);
    }
    auto form = std::make_unique<WorkForm>(nullptr);
    form->LoadForm();
    OpenedList o;
    o.list = form->list();
    o.acted = [f = form.get()] { return f->model().listIndex; };
    o.act = [f = form.get(), list = o.list](int row) {
        EXPECT_EQ(f->model().rows[static_cast<std::size_t>(row)].name, RowText(list, row));
        EXPECT_NE(f->model().schedule.find("Work Schedule For 30 Months"), std::string::npos);
    };
    o.window = std::move(form);
    return o;
}

// --- The main window's lists ---

// The main window's list that shows rows (the one visible with five rows or more).
RowListWidget* ShownMainList(Form1& form) {
    form.SyncLabels();
    RowListWidget* shown = nullptr;
    for (RowListWidget* l : form.findChildren<RowListWidget*>()) {
        if (!l->isHidden() && l->count() >= 5) shown = l;
    }
    return shown;
}

// The row of `list` whose item data is `data`, or -1.
int RowOfData(const WindowList& list, long long data) {
    for (std::size_t r = 0; r < list.ItemData.size(); ++r)
        if (list.ItemData[r] == data) return static_cast<int>(r);
    return -1;
}

// A one-person game of ten studios in the main window, on the screen of menu entry `entry`.
std::unique_ptr<Form1> GameOnScreen(int entry) {
    auto form = std::make_unique<Form1>();
    test::StartTenStudioComputerGame(1);
    form->show();
    form->SyncLabels();
    RouteMenuBarEntry(entry);
    return form;
}

// Story Sources with a kind chosen through its chooser: the source highlighted is on the sheet.
OpenedList StorySources() {
    std::unique_ptr<Form1> form = GameOnScreen(5);
    EXPECT_EQ(CurScreen, 5);
    const int x = SrcTypeLabel.Left + 5;
    const int y = SrcTypeLabel.Top + 5;
    SourceLabelDown(0, x, y);
    SourceLabelUp(0, x, y);
    int novel = 0;
    for (int n = 1; n <= PopUpItems.Count(); ++n)
        if (PopUpItems[n].EntryText.str().find("Novel") != std::string::npos) novel = n;
    EXPECT_GT(novel, 0) << "the kind chooser lists novels";
    if (novel > 0) test::PickPopUpLine(novel);
    OpenedList o;
    o.list = ShownMainList(*form);
    o.acted = [] {
        EXPECT_EQ(SrcList.ListIndex, RowOfData(SrcList, CurSourceId));
        return RowOfData(SrcList, CurSourceId);
    };
    o.window = std::move(form);
    return o;
}

// The talent pool: the talent highlighted is the one the pool shows.
OpenedList TalentPool() {
    std::unique_ptr<Form1> form = GameOnScreen(18);
    EXPECT_EQ(CurScreen, 18);
    OpenedList o;
    o.list = ShownMainList(*form);
    o.acted = [] { return RowOfData(TalList, CurTalentId); };
    o.window = std::move(form);
    return o;
}

// Customize Names' list of names: a chosen name opens the name box; the keys only move the
// highlight.
OpenedList CustomizeNames() {
    EXPECT_TRUE(test::UseShippedData());
    auto form = std::make_unique<Form1>();
    SetUpMainWindow();
    CurScreen = 1;
    ShowMainMenuItems();
    Hooks.ShowScreenSizeBoxes(false);
    OpenChangeScreen();
    auto opened = std::make_shared<int>(-1);
    Hooks.ShowTextEntry = [opened] {
        *opened = ChangeListViews[1].ListIndex;
        int key = kKeyEscape;  // the name stays
        TextEntryKeyUp(key);
    };
    CurItem = 17;  // the sorted list of names
    ChangeScreenClick();
    EXPECT_TRUE(ChangeListViews[1].Visible);
    OpenedList o;
    o.list = ShownMainList(*form);
    o.keysChoose = false;
    o.acted = [opened] { return *opened; };
    o.act = [opened, list = o.list](int row) {
        *opened = -1;
        PressKey(list, Qt::Key_Return);
        EXPECT_EQ(*opened, row);
    };
    o.window = std::move(form);
    return o;
}

// The talent database editor over an actors' database: the record highlighted is edited.
struct TalentEditorGame : test::TalentDbEditorTest {
    void TestBody() override {}
    void Start() { SetUp(); }
    void Open() { OpenDatabase("Actors.tdb", 1); }
};

OpenedList TalentDatabaseEditor() {
    TalentEditorGame game;
    game.Start();
    auto form = std::make_unique<Form1>();
    SetUpMainWindow();  // again, for the window's own controls
    game.Open();
    OpenedList o;
    o.list = ShownMainList(*form);
    o.acted = [] { return RowOfData(SrcList, ListCode); };
    o.window = std::move(form);
    return o;
}

// The source database editor over a master database of 250 records: the record highlighted
// is edited.
OpenedList SourceDatabaseEditor() {
    EXPECT_TRUE(test::UseShippedData());
    SeedRandom(5);
    std::filesystem::create_directories(test::DataDir() / "SourceDB");
    CreateSourceDatabase(2);
    auto form = std::make_unique<Form1>();
    SetUpMainWindow();
    CurPlayer = 1;
    ShowQvForm = [] {
        SecondaryItems[1].Caption1 = "Velmora Story Desk";
        SecondaryItems[1].ScratchNo = 2;
        SecondaryItems[1].ValueText = test::KindFileName(2);
        ChooserLeftThroughUse = true;
    };
    Hooks.BuildPopUpPanel = [] {};
    CurItem = 23;
    MainMenuPanelClick();
    CurItem = 1;
    SourceDBEditorClick();
    OpenedList o;
    o.list = ShownMainList(*form);
    o.acted = [] { return RowOfData(SrcList, ListCode); };
    o.window = std::move(form);
    return o;
}

// The image manager's files of the assistant pictures: the file highlighted is previewed.
struct ImageManagerGame : test::ImageManagerTest {
    void TestBody() override {}
    void Start() {
        SetUp();
        for (const char* name : {"amber.jpg", "birch.jpg", "cobalt.jpg", "dusk.jpg", "elm.jpg"})
            Picture(std::string("PicAsst/") + name, 64, 48);
        ShowImgFormModal = [] {};
        ImagePickMode = 0;
        OpenImageManager();
        // Open, as while the window is shown (the manager marks it closed when its modal
        // show returns).
        ImgForm.Visible = true;
        ImgForm.Loaded = true;
        Press(ImgLabel::Category, 2);
    }
};

OpenedList ImageManagerFiles() {
    ImageManagerGame game;
    game.Start();
    OpenedList o;
    o.window.reset(BuildImageManagerWindow(nullptr));
    for (RowListWidget* l : o.window->findChildren<RowListWidget*>())
        if (l->count() == 5) o.list = l;
    o.acted = [] { return ImgForm.File1.ListIndex; };
    return o;
}

const ListCase kCases[] = {
    {"LoadWindow", [] { return SaveWindow(true); }},
    {"SaveWindow", [] { return SaveWindow(false); }},
    {"FileChooser", FileChooser},
    {"FanfareChooser", FanfareChooser},
    {"MusicFolders", MusicFolders},
    {"SettingPicker", SettingPicker},
    {"CompanionLines", CompanionLines},
    {"CreditTypes", CreditTypes},
    {"PickerFiles", PickerFiles},
    {"TalentInspector", TalentInspectorList},
    {"WorkSchedules", WorkSchedules},
    {"StorySources", StorySources},
    {"TalentPool", TalentPool},
    {"CustomizeNames", CustomizeNames},
    {"TalentDatabaseEditor", TalentDatabaseEditor},
    {"SourceDatabaseEditor", SourceDatabaseEditor},
    {"ImageManagerFiles", ImageManagerFiles},
};

class ListKeys : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListKeys, TheKeysMoveTheRowThatActsAndTheWindowActsOnIt) {
    OpenedList w = GetParam().open();
    ASSERT_NE(w.list, nullptr);
    ASSERT_GE(w.list->count(), 5);
    w.window->show();
    w.list->setFocus();
    // Each step and the row it leaves highlighted; a list that acts on its highlight has
    // taken that row, a list whose keys only move the highlight the row clicked.
    auto expect = [&](const char* step, int row) {
        SCOPED_TRACE(step);
        EXPECT_EQ(w.list->HighlightedRow(), row);
        if (w.acted)
            EXPECT_EQ(w.acted(), w.keysChoose ? row : 1);
        else
            EXPECT_TRUE(w.untouched());
    };
    ClickRow(w.list, 1);
    expect("click", 1);
    PressKey(w.list, Qt::Key_Down);
    expect("Down", 2);
    PressKey(w.list, Qt::Key_Up);
    expect("Up", 1);
    PressKey(w.list, Qt::Key_End);
    expect("End", w.list->count() - 1);
    PressKey(w.list, Qt::Key_Home);
    expect("Home", 0);
    PressKey(w.list, Qt::Key_PageDown);
    const int paged = w.list->HighlightedRow();
    EXPECT_GT(paged, 0);
    expect("Page Down", paged);
    // A typed letter: the first letter of the next row on that starts with one (rows of
    // figures alone, as the talent pool's, take none).
    int lettered = paged;
    for (int k = 1; k < w.list->count(); ++k) {
        const int r = (paged + k) % w.list->count();
        const QString text = w.list->item(r)->text().trimmed();
        if (!text.isEmpty() && text.at(0).isLetter()) {
            lettered = r;
            break;
        }
    }
    if (lettered != paged) {
        const QChar letter = w.list->item(lettered)->text().trimmed().at(0);
        ASSERT_EQ(RowForLetter(w.list, paged, letter), lettered);
        PressKey(w.list, letter.toUpper().unicode(), QString(letter));
        expect("letter", lettered);
    }
    if (w.act) w.act(lettered);
}

// A press held while the window's timers tick (which bring its lists in line with its state)
// chose nothing: a tick put the old row back and the release found nothing changed.
TEST_P(ListKeys, AHeldPressChoosesTheRowReleasedOnAndADragTheRowItEnds) {
    OpenedList w = GetParam().open();
    ASSERT_NE(w.list, nullptr);
    ASSERT_GE(w.list->count(), 5);
    w.window->show();
    w.list->setFocus();
    auto expect = [&](const char* step, int row) {
        SCOPED_TRACE(step);
        EXPECT_EQ(w.list->HighlightedRow(), row);
        if (w.acted)
            EXPECT_EQ(w.acted(), row);
        else
            EXPECT_TRUE(w.untouched());
    };
    // A click on a row the window does not highlight, the button held a person's while.
    const int pressed = w.list->HighlightedRow() == 3 ? 2 : 3;
    ClickRow(w.list, pressed);
    expect("held click", pressed);
    // A press on row 2 dragged to row 1, the button held at each.
    w.window->show();  // a list whose choice closed its window is opened again
    DragRow(w.list, 2, 1);
    expect("drag", 1);
}

INSTANTIATE_TEST_SUITE_P(EveryListWindow, ListKeys, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace velmora
