// The project record inspector window DebugForm (Qt).
#include "devtools/project_viewer_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "core/error_trace.h"
#include "core/game_records.h"
#include "devtools/viewer_openers.h"
#include "devtools/viewer_widgets.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "gfx/picture_box_widget.h"

namespace velmora {

namespace {

// Shows one studio's project slots and the fields of a chosen record while the game runs. Clicks
// go to state_, which reads the record, and the window then copies that state into its widgets: a
// studio choice redraws everything, a slot choice only the listing and the Storyline button. One
// window at most is current, held in gDebugForm: opening reuses it, closing clears the pointer at
// once and deletes the window later. The constructor reads CurGame, so opening is refused unless a
// game is running.
QPointer<DebugForm> gDebugForm;

// The design in pixels (its twips divided by 15).
constexpr int kFormWidth = 732, kFormHeight = 554;
// The face and its backdrop are built this tall, beyond the 554 the window opens with, so
// unfolding to 600 uncovers picture instead of bare window.
constexpr int kUnfoldedHeight = 600;
constexpr QRect kPicture1(0, 0, 356, 98);
// Measured from the corner of Picture1, which holds the buttons: the last one ends at 177 + 176 =
// 353 and 75 + 19 = 94, inside its 356 by 98.
constexpr int kButtonTops[5] = {3, 21, 39, 57, 75};
constexpr int kButtonLefts[2] = {2, 177};
constexpr QSize kButtonSize(176, 19);
constexpr QRect kList1(364, 2, 364, 164);
constexpr QRect kInfoLabels[3] = {QRect(6, 104, 177, 17), QRect(6, 125, 176, 17),
                                  QRect(6, 145, 178, 17)};
constexpr QRect kCommand1(301, 105, 53, 25);
constexpr QRect kCommand2(233, 142, 123, 30);
constexpr QRect kList2(2, 178, 727, 372);

constexpr Colour kPicture1Back = RGB(128, 0, 0);
constexpr Colour kList1Back = RGB(64, 64, 64);
constexpr Colour kList2Back = RGB(0, 128, 128);

}  // namespace

DebugForm* DebugFormInstance() {
    return gDebugForm.data();
}

DebugForm::DebugForm()
    : QWidget(nullptr, Qt::Window | Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint),
      back_(std::make_unique<PictureBox>("DebugForm", kFormWidth, kFormHeight)),
      picture1_(std::make_unique<PictureBox>("Picture1", kPicture1.width(), kPicture1.height())) {
    setFont(ControlFont());
    setWindowTitle(
        "Debug Only - Project Records By Studio - You CAN Play The Game While Using This Form");
    menu_ = new QMenuBar(this);
    dHide_ = menu_->addAction("Hide");
    // Measured once the font and the Hide entry are set, as both shape the size hint; the face and
    // the window height are offset by it.
    const int menuHeight = menu_->sizeHint().height();
    menu_->setGeometry(0, 0, kFormWidth, menuHeight);
    face_ = new QWidget(this);
    face_->setGeometry(0, menuHeight, kFormWidth, kUnfoldedHeight);

    // The skin's background picture behind the window and again behind the studio buttons.
    const std::string skin = CurGame.SkinBGFile.trimmed();
    const bool pictureOk = IsSafeName(skin);
    back_->Move(0, 0, kFormWidth, kUnfoldedHeight);
    back_->SetBackColor(RGB(212, 208, 200));
    picture1_->SetBackColor(kPicture1Back);
    picture1_->Move(kPicture1.x(), kPicture1.y(), kPicture1.width(), kPicture1.height());
    // A name that fails the check is not joined to a path; both boxes then keep their plain back
    // colours.
    if (pictureOk) {
        const std::string path = SafeJoin(DataPath + "\\PicBG", skin);
        back_->LoadPicture(path);
        picture1_->LoadPicture(path);
    }
    back_->SetVisible(true);
    picture1_->SetVisible(true);
    // The backdrop widget comes first because Qt stacks later siblings above earlier ones; made
    // last, it would cover the buttons and lists.
    new PictureBoxWidget(*back_, face_);
    auto* picture1 = new PictureBoxWidget(*picture1_, face_);

    auto* group = new QButtonGroup(this);
    for (int i = 1; i <= 10; ++i) {
        auto* b = MakeOptionButton(InspectorQText(StudioButtonCaption(i)), picture1);
        // Buttons fill the left column first: studio 7 gives 6 / 5 = 1 and 6 % 5 = 1, so left 177
        // and top 21.
        b->setGeometry(
            QRect(QPoint(kButtonLefts[(i - 1) / 5], kButtonTops[(i - 1) % 5]), kButtonSize));
        b->setEnabled(i <= CurGame.NumStudios);
        group->addButton(b, i);
        playerNum_[static_cast<size_t>(i)] = b;
        connect(b, &QPushButton::clicked, [this, i] { PlayerNumClick(i); });
    }

    list1_ = MakeInspectorList(face_, kList1, kList1Back, RGB(255, 255, 255));
    list2_ = MakeInspectorList(face_, kList2, kList2Back, RGB(0, 0, 0));
    for (int k = 0; k < 3; ++k) {
        auto* label = MakeInspectorLabel(face_, kInfoLabels[k]);
        infoLabel_[static_cast<size_t>(k)] = label;
    }
    command1_ = new QPushButton("Exit", face_);
    command1_->setGeometry(kCommand1);
    command2_ = new QPushButton("Storyline", face_);
    command2_->setGeometry(kCommand2);
    command2_->hide();

    list1_->OnChoose([this](int row) { List1Click(row); });
    connect(command1_, &QPushButton::clicked, [this] { Command1Click(); });
    connect(command2_, &QPushButton::clicked, [this] { Command2Click(); });
    connect(dHide_, &QAction::triggered, [this] { DHideClick(); });

    setFixedSize(kFormWidth, menuHeight + kFormHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    // Last, because it writes to the lists, labels and Storyline button made above.
    ShowState();
}

// Members are destroyed before the QWidget base deletes its children, so without the explicit
// delete the picture widgets would outlive the boxes they refer to.
DebugForm::~DebugForm() {
    // The picture widgets go before the picture boxes they show.
    delete face_;
    if (gDebugForm == this) gDebugForm = nullptr;
}

void DebugForm::ShowState() {
    filling_ = true;
    // Rows go in SlotRows order, since List1Click uses the row number as an index into it.
    FillInspectorList(list1_, [this] {
        std::vector<std::string> rows;
        for (const SlotRow& r : state_.SlotRows) rows.push_back(r.text);
        return rows;
    }());
    FillInspectorList(list2_, state_.Listing);
    filling_ = false;
    for (int k = 0; k < 3; ++k)
        infoLabel_[static_cast<size_t>(k)]->setText(
            InspectorQText(state_.InfoTexts[static_cast<size_t>(k)]));
    // The studio's number and name in the game's text colour, the human flag as it says.
    SetLabelColour(infoLabel_[0], static_cast<Colour>(CurGame.TextColor.get()));
    SetLabelColour(infoLabel_[1], static_cast<Colour>(CurGame.TextColor.get()));
    SetLabelColour(infoLabel_[2], state_.HumanFlagColour);
    command2_->setVisible(state_.StorylineVisible);
}

void DebugForm::PlayerNumClick(int studio) try {
    ErrorGuard guard("Debug Form Studio");
    state_.ChooseStudio(studio);
    ShowState();
} catch (...) {
    GuardedProcedureFailed();
}

void DebugForm::List1Click(int row) try {
    ErrorGuard guard("Debug Form Slot");
    // A row of -1, or one past the list, is ignored before it can index SlotRows.
    if (row < 0 || row >= static_cast<int>(state_.SlotRows.size())) return;
    state_.ReadProjectFile(state_.SlotRows[static_cast<size_t>(row)].recNo);
    filling_ = true;
    FillInspectorList(list2_, state_.Listing);
    filling_ = false;
    command2_->setVisible(state_.StorylineVisible);
} catch (...) {
    GuardedProcedureFailed();
}

void DebugForm::Command1Click() try {
    ErrorGuard guard("Debug Form Exit");
    state_.ClearSlots();
    filling_ = true;
    list1_->clear();
    filling_ = false;
    close();
} catch (...) {
    GuardedProcedureFailed();
}

void DebugForm::Command2Click() try {
    ErrorGuard guard("Debug Form Storyline");
    std::string storyline = state_.DebugProject.Storyline.str();
    // A NUL could end the text early where it is shown, so each becomes a blank.
    std::replace(storyline.begin(), storyline.end(), '\0', ' ');
    MsgBox(storyline, MbOkOnly);
    list1_->setFocus();
} catch (...) {
    GuardedProcedureFailed();
}

void DebugForm::DHideClick() {
    // No folded flag is kept: the current height, menu bar included, decides whether this click
    // folds or unfolds.
    const FoldStep step = NextFoldStep(height(), kUnfoldedHeight);
    setFixedHeight(step.heightPx);
    dHide_->setText(step.caption);
}

void DebugForm::closeEvent(QCloseEvent* event) {
    // Closing unloads the window: the next F7 builds and loads a new one.
    if (gDebugForm == this) gDebugForm = nullptr;
    event->accept();
    // Deferred because close() can come from Command1Click, which is still running on this object.
    deleteLater();
}

void OpenProjectInspector() try {
    ErrorGuard guard("Project Inspector");
    if (CurGame.GameRunning == 0) {
        MsgBox("Must be playing a game.", MbOkOnly, AppTitle);
        return;
    }
    // An inspector already open is brought forward as it stands, with the captions and enabled
    // buttons from when it was built.
    if (!gDebugForm) gDebugForm = new DebugForm();
    gDebugForm->show();
    gDebugForm->raise();
} catch (...) {
    GuardedProcedureFailed();
}

void CloseProjectInspector() {
    if (gDebugForm) gDebugForm->close();
}

}  // namespace velmora
