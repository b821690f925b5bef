// The box-office test bench window boForm (Qt).
#include "release/box_office_bench_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

// Passed to RunGuardedEntry with each handler; the window's own caption is set separately in the
// constructor.
constexpr const char* kTitle = "Box Office Test Bench";

// A QPointer turns null by itself when the window is destroyed, so the bench can be opened again
// without anything resetting it.
QPointer<boForm> gBench;

// The design's outer size of 1018 x 743 less a fixed single border and the caption.
constexpr int kClientWidth = 1012, kClientHeight = 714;
// The label reaches x = 337 and the Reset button starts at 305. The button is created later, so it
// lies on top where they overlap.
constexpr QRect kLabel1(2, 2, 336, 62);
constexpr QRect kCommand3(305, 2, 115, 28);
constexpr QRect kCommand1(1, 59, 140, 28);
constexpr QRect kCommand2(299, 59, 121, 28);
constexpr int kListTop = 88, kListHeight = 532;
constexpr int kList1Width = 140, kList2Width = 280, kListGap = 2;
// The second column ends at 425 + 287 + 5 + 287 = 1004, inside the client width of 1012.
constexpr int kBoxLeft = 425, kBoxTop = 2, kBoxWidth = 287, kBoxHeight = 22, kBoxGap = 5;
constexpr int kRowsPerColumn = 30;

// The rules produce Windows-1252 text, so it is converted to UTF-8 before Qt reads it.
QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

QFont DesignFont(const char* name, bool bold) {
    QFont f(QString::fromStdString(MappedFontFamily(name)));
    f.setPixelSize(FontPixelSize(9.75));
    f.setBold(bold);
    return f;
}

// Yellow text on the dark green of the result lists.
constexpr const char* kListStyle =
    "QListWidget { color: rgb(255, 255, 0); background-color: rgb(0, 64, 0); }";
// Yellow text on the dark olive of the drop-down lists.
constexpr const char* kBoxStyle =
    "QComboBox, QComboBox QAbstractItemView { color: rgb(255, 255, 0); "
    "background-color: rgb(64, 64, 0); selection-background-color: rgb(128, 128, 0); }";

}  // namespace

// The backup is taken in the initializer list, ahead of the body, because LoadComboBoxes already
// stores into the project and the difficulty.
boForm::boForm(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint |
                         Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      backup_(TakeBenchBackup()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Form3");
    setFixedSize(kClientWidth, kClientHeight);
    // Without a primary screen the window is simply not moved.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(kClientWidth / 2, kClientHeight / 2));
    }

    const QFont verdana = DesignFont("Verdana", true);
    label1_ = new QLabel(this);
    label1_->setGeometry(kLabel1);
    label1_->setFont(verdana);
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    command3_ = new QPushButton("Reset Project", this);
    command3_->setGeometry(kCommand3);
    command3_->setFont(verdana);
    command1_ = new QPushButton(this);
    command1_->setGeometry(kCommand1);
    command2_ = new QPushButton("Close", this);
    command2_->setGeometry(kCommand2);
    command2_->setFont(verdana);

    for (QListWidget** list : {&list1_, &list2_}) {
        *list = new QListWidget(this);
        (*list)->setFont(DesignFont("Courier New", false));
        (*list)->setStyleSheet(kListStyle);
    }
    list1_->setSortingEnabled(true);  // ascending text order

    const QFont courierBold = DesignFont("Courier New", true);
    for (int i = 0; i < kBenchBoxes; ++i) {
        auto* box = new QComboBox(this);
        box->setFont(courierBold);
        box->setStyleSheet(kBoxStyle);
        box->setMaxVisibleItems(20);
        boOpt_[static_cast<size_t>(i)] = box;
        // `activated` fires for the user's choices and not for setCurrentIndex, so filling the
        // lists stores nothing through this handler. The lambda copies i, which gives each list
        // its own number.
        connect(box, &QComboBox::activated, this, [this, i](int) {
            RunGuardedEntry(kTitle, [&] { boOptClick(i); });
        });
    }
    connect(command1_, &QPushButton::clicked, this,
            [this] { RunGuardedEntry(kTitle, [&] { Command1Click(); }); });
    connect(command2_, &QPushButton::clicked, this,
            [this] { RunGuardedEntry(kTitle, [&] { Command2Click(); }); });
    connect(command3_, &QPushButton::clicked, this,
            [this] { RunGuardedEntry(kTitle, [&] { Command3Click(); }); });

    // Opening.
    command1_->setText("30 Box Office Results");
    // Two columns of 30: 0-29 down the left, 30-59 down the right, 5 pixels apart.
    for (int i = 0; i < kBenchBoxes; ++i) {
        // Box 34 falls in column 1, row 4, and so lies at x = 425 + 292 = 717 and y = 2 + 88 = 90.
        const int column = i / kRowsPerColumn;
        const int row = i % kRowsPerColumn;
        boOpt(i)->setGeometry(kBoxLeft + column * (kBoxWidth + kBoxGap),
                              kBoxTop + row * kBoxHeight, kBoxWidth, kBoxHeight);
    }
    // The lists come first because loading them settles the inputs that the run then uses.
    LoadComboBoxes();
    boFormBoxOfficeResults();
}

boForm::~boForm() = default;

// Works in two passes, since BenchSelectAll handles all boxes in one call and returns the
// positions to show. Null entries are skipped because Unload clears the pointers.
void boForm::LoadComboBoxes() {
    for (QComboBox* box : boOpt_)
        if (box) box->clear();
    // Selecting each box's current item stores it (the bench's inputs are what the boxes
    // show); the items are added first, box by box, in the rules' order.
    for (int i = 0; i < kBenchBoxes; ++i) {
        if (!boOpt(i)) continue;
        QSignalBlocker quiet(boOpt(i));
        for (const BenchItem& item : BenchBoxItems(i)) boOpt(i)->addItem(ToQt(item.text));
        // Adding the first item to an empty combo box makes it current, so the selection is taken
        // back until the real one is known.
        boOpt(i)->setCurrentIndex(-1);
    }
    const std::array<int, kBenchBoxes> chosen = BenchSelectAll();
    for (int i = 0; i < kBenchBoxes; ++i) {
        if (!boOpt(i)) continue;
        QSignalBlocker quiet(boOpt(i));
        // A position of -1 leaves the box blank, which shows that its field holds a value outside
        // the list.
        boOpt(i)->setCurrentIndex(chosen[static_cast<size_t>(i)]);
    }
    label1_->setText(ToQt(BenchLabelText()).replace("\r\n", "\n"));
}

void boForm::boFormBoxOfficeResults() {
    list1_->setGeometry(kListGap, kListTop, kList1Width, kListHeight);
    // QRect::right() is the last pixel inside, hence the + 1: list 1 ends at 141, and list 2
    // starts at 144 and stops just short of the drop-down lists at 425.
    list2_->setGeometry(list1_->geometry().right() + 1 + kListGap, kListTop, kList2Width,
                        kListHeight);
    list1_->clear();
    list2_->clear();
    const BenchResults results = RunBench();
    for (const std::string& line : results.grosses) list1_->addItem(ToQt(line));
    for (const std::string& line : results.breakdown) list2_->addItem(ToQt(line));
}

// Only stores the choice; the results keep showing the earlier inputs until a run is started.
void boForm::boOptClick(int index) {
    if (!boOpt(index)) return;
    BenchChoose(index, boOpt(index)->currentIndex());
}

void boForm::Command1Click() {
    command1_->setEnabled(false);
    command2_->setEnabled(false);
    boFormBoxOfficeResults();
    command1_->setEnabled(true);
    command2_->setEnabled(true);
}

// Goes through closeEvent, like the caption's close button, so both ways of closing restore the
// project.
void boForm::Command2Click() {
    close();
}

void boForm::Command3Click() {
    // Only the project returns here; the difficulty keeps the choice of box 2 until Unload.
    CurProject = backup_.project;
    // The backup predates the first selection, so its fields must be matched to list items again
    // before the run.
    LoadComboBoxes();
    boFormBoxOfficeResults();
}

void boForm::closeEvent(QCloseEvent* event) {
    RunGuardedEntry(kTitle, [&] { Unload(); });
    event->accept();
}

// Closing: boxes 1-59 go, the project and the difficulty come back, the lists are emptied and
// the window is released.
void boForm::Unload() {
    // A second close event must not copy the old backup over a project that may have moved on
    // since.
    if (unloaded_) return;
    unloaded_ = true;
    // Box 0 stays and is destroyed with the window as its child. The others are set to null so
    // that the checks on boOpt(i) skip them.
    for (int i = 1; i < kBenchBoxes; ++i) {
        delete boOpt_[static_cast<size_t>(i)];
        boOpt_[static_cast<size_t>(i)] = nullptr;
    }
    // Replaces the whole record, which also discards the revenue the runs left in it.
    CurProject = backup_.project;
    CurGame.Difficulty = backup_.difficulty;
    list1_->clear();
    list2_->clear();
}

// Keeps at most one bench open. The constructor has already done the first 30 runs by the time the
// window is shown.
boForm* OpenBoxOfficeBench(QWidget* owner) {
    if (gBench) {
        gBench->raise();
        gBench->activateWindow();
        return gBench.data();
    }
    if (CurGame.GameRunning != Flag::True) {
        MsgBox("Must be playing a game.");
        return nullptr;
    }
    gBench = new boForm(owner);
    // Set before show(), since a change of modality has no effect on a window that is already
    // visible.
    gBench->setWindowModality(Qt::ApplicationModal);
    gBench->show();
    return gBench.data();
}

boForm* BoxOfficeBenchInstance() {
    return gBench.data();
}

}  // namespace velmora
