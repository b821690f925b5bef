// The talent work-schedules window WorkForm (Qt): fixed border, centred on its owner, the
// controls laid out in pixels, every click handed to the browser as a guarded procedure.
#include "schedules/work_schedules_window.h"

#include <QButtonGroup>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include "core/game_records.h"
#include "core/startup_files.h"
#include "gfx/picture_box_widget.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/records_window_tools.h"
#include "schedules/work_schedules.h"
#include "ui/main_window_layout.h"

namespace velmora {

namespace {

// Builds the window's controls and keeps them in step with a WorkScheduleBrowser, which holds the
// real state. A click goes through Handle, which changes the browser under RunGuarded; Sync then
// copies the kind, filter, rows, picked row and text back into the controls. LoadForm comes before
// the window is shown, and loaded_ lets UnloadForm do its work once per load however many closing
// paths reach it.
constexpr int kWidth = 1000;
constexpr int kHeight = 640;
constexpr int kTextLeft = 280;  // the schedule text's column
constexpr int kFilterTop = 46;
constexpr int kFilterHeight = 70;
constexpr Colour kButtonYellow = RGB(255, 255, 0);  // colour 14 of the 16-colour palette

// The skin picture of the window and of the filter panel; none when it cannot be loaded.
QPixmap SkinPicture() {
    // The name is checked before it is joined to the PicBG folder. An empty pixmap stands for each
    // failure, so the constructor tests isNull and leaves the labels without a picture.
    const std::string file = CurGame.SkinBGFile.trimmed();
    if (file.empty() || !IsSafeName(file)) return {};
    const std::string path = SafeJoin(DataPath + "\\PicBG", file);
    if (!FileExists(path)) return {};
    return QPixmap(QString::fromStdString(ResolvePath(path).string()));
}

// The id has to equal the browser's Kind or Filter value, because a click passes it straight to
// the model and Sync finds the button by it.
QPushButton* OptionButton(QWidget* parent, const char* caption, QRect place, QButtonGroup* group,
                          int id) {
    auto* button = new QPushButton(caption, parent);
    button->setCheckable(true);
    button->setGeometry(place);
    button->setFont(DesignFont(MenuFontName, 10, true));
    PaintWidget(button, kButtonYellow, RGB(0, 0, 0));
    group->addButton(button, id);
    return button;
}

}  // namespace

// Clicks reported while Sync is refilling the controls are dropped; otherwise they would change
// the model halfway through its own display.
template <typename F>
void WorkForm::Handle(const char* title, F handler) {
    if (syncing_) return;
    RunGuarded(title, handler);
    Sync();
}

WorkForm::WorkForm(QWidget* owner) : QDialog(owner), model_(new WorkScheduleBrowser) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle("Talent Work Schedules For 30 Months");
    setFixedSize(kWidth, kHeight);
    const QPixmap skin = SkinPicture();
    // Created before its siblings so that it lies beneath them.
    auto* back = new QLabel(this);
    back->setGeometry(0, 0, kWidth, kHeight);
    if (!skin.isNull()) back->setPixmap(skin.scaled(kWidth, kHeight));

    kinds_ = new QButtonGroup(this);
    const char* kindCaptions[] = {"Actors", "Actresses", "Producers", "Directors"};
    for (int i = 0; i < 4; ++i)
        OptionButton(this, kindCaptions[i], QRect(10 + 130 * i, 8, 125, 30), kinds_, i);

    // The filter buttons are children of this panel, so their places count from its corner, and a
    // left press on a button does not reach the panel's event filter.
    optBack_ = new QLabel(this);
    optBack_->setGeometry(10, kFilterTop, 260, kFilterHeight);
    if (!skin.isNull()) optBack_->setPixmap(skin.scaled(260, kFilterHeight));
    optBack_->installEventFilter(this);
    filters_ = new QButtonGroup(this);
    const char* filterCaptions[] = {"All Talent", "Working", "Not Working"};
    const QRect filterPlaces[] = {QRect(5, 4, 122, 29), QRect(133, 4, 122, 29),
                                  QRect(5, 37, 122, 29)};
    for (int i = 0; i < 3; ++i)
        OptionButton(optBack_, filterCaptions[i], filterPlaces[i], filters_, i);

    list_ = new RowListWidget(this);
    // Top 46 + 70 + 8 = 124 and height 640 - 46 - 70 - 18 = 506, so the list ends at 630, 10
    // pixels above the bottom edge.
    list_->setGeometry(10, kFilterTop + kFilterHeight + 8, 260,
                       kHeight - kFilterTop - kFilterHeight - 18);
    list_->setFont(DesignFont(MainFontName, 10, true));

    workLabel_ = new QLabel(this);
    workLabel_->setGeometry(kTextLeft, kFilterTop, kWidth - kTextLeft - 10,
                            kHeight - kFilterTop - 10);
    workLabel_->setWordWrap(true);
    workLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    workLabel_->setAttribute(Qt::WA_TranslucentBackground);
    // A fixed pitch is needed for text columns measured in characters to line up.
    QFont font = DesignFont(MenuFontName, 10, true);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    workLabel_->setFont(font);
    QPalette palette = workLabel_->palette();
    palette.setColor(QPalette::WindowText, QtColour(CurGame.TextColor));
    workLabel_->setPalette(palette);

    connect(kinds_, &QButtonGroup::idClicked, this, [this](int id) {
        Handle("Work Form Talent Kind", [this, id] { model_->SetKind(id); });
    });
    connect(filters_, &QButtonGroup::idClicked, this,
            [this](int id) { Handle("Work Form Filter", [this, id] { model_->SetFilter(id); }); });
    list_->OnChoose(
        [this](int row) { Handle("Work Form List", [this, row] { model_->PickRow(row); }); });
    // The list's rows in the current player's list colours.
    if (CurPlayer >= 1 && CurPlayer <= 10)
        PaintWidget(list_, Players[CurPlayer].StyleColors[8], Players[CurPlayer].StyleColors[7]);
    if (owner) move(owner->geometry().center() - rect().center());
}

// UnloadForm ends in Sync, which reads the model, so the model is deleted last.
WorkForm::~WorkForm() {
    if (loaded_) UnloadForm();
    delete model_;
}

void WorkForm::LoadForm() {
    RunGuarded("Work Form Load", [this] { model_->Load(); });
    loaded_ = true;
    Sync();
}

// Reached from done, ShowWorkForm and the destructor; clearing loaded_ first makes the later calls
// do nothing.
void WorkForm::UnloadForm() {
    if (!loaded_) return;
    loaded_ = false;
    RunGuarded("Work Form Unload", [this] { model_->Unload(); });
    Sync();
}

// The title bar's close button and Escape also end here through QDialog's reject, so the unload
// runs before exec returns.
void WorkForm::done(int result) {
    UnloadForm();
    QDialog::done(result);
}

// A press on the bare filter panel writes the schedule text again; the event still goes on to the
// base class.
bool WorkForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == optBack_ && event->type() == QEvent::MouseButtonPress)
        Handle("Work Form Filter Panel", [this] { model_->WriteWorkSchedule(); });
    return QDialog::eventFilter(watched, event);
}

void WorkForm::Sync() {
    syncing_ = true;
    const WorkScheduleBrowser& m = *model_;
    // button() gives null for a value that no button carries, and the old mark then stays.
    if (QAbstractButton* b = kinds_->button(m.kind)) b->setChecked(true);
    if (QAbstractButton* b = filters_->button(m.filter)) b->setChecked(true);
    list_->clear();
    for (const auto& row : m.rows) list_->addItem(ToQt(row.name));
    // Clearing the list dropped its selection; -1 selects no row.
    list_->setCurrentRow(m.listIndex);
    // The schedule text in the smaller bold font once it is written.
    QFont font = workLabel_->font();
    font.setPointSizeF(m.schedule.empty() ? 10 : 8);
    workLabel_->setFont(font);
    workLabel_->setText(ToQt(m.schedule));
    syncing_ = false;
}

// Sync comes first so that changes made directly through model() are in the picture.
QImage WorkForm::Render() {
    Sync();
    return grab().toImage();
}

void InstallWorkScheduleWindow(QWidget* owner) {
    // The QPointer turns null if the owner is destroyed, and the window then opens without one.
    QPointer<QWidget> parent(owner);
    ShowWorkForm = [parent] {
        WorkForm form(parent.data());
        form.LoadForm();
        form.exec();
        form.UnloadForm();
    };
}

}  // namespace velmora
