// The filmography window filmForm (Qt): the controls laid out in pixels over the drawn page,
// showing the plain browser's state and handing every click to it as a guarded procedure.
#include "records/filmography_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>

#include "core/game_records.h"
#include "core/startup_files.h"
#include "gfx/picture_box_widget.h"
#include "records/filmography.h"
#include "records/records_window_tools.h"

namespace velmora {

namespace {

// Builds a fixed-size dialog of Qt controls over two picture boxes and keeps the controls a mirror
// of a Filmography model. A click goes through Handle, which runs the model's handler under
// RunGuarded and then calls Sync to copy rows, selections and the enabled and visible states back.
// LoadForm comes before the dialog is shown, and UnloadForm returns the saved game state when the
// dialog ends.
constexpr Colour kDarkYellow = RGB(128, 128, 0);

// A frame of three option buttons at their places.
QGroupBox* MakeFrame(QWidget* parent, const char* caption, QRect place,
                     const std::array<const char*, 3>& texts, const std::array<QRect, 3>& places,
                     QButtonGroup*& group) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setGeometry(place);
    frame->setFont(DesignFont("Verdana", 9.75, true));
    PaintWidget(frame, kDarkYellow, RGB(0, 0, 0));
    // The frame owns the group, and the caller just keeps the pointer. A QButtonGroup is exclusive
    // by default, so setting one button clears the others.
    group = new QButtonGroup(frame);
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(texts[static_cast<std::size_t>(i)], frame);
        button->setGeometry(places[static_cast<std::size_t>(i)]);
        button->setFont(DesignFont("Verdana", 9.75, true));
        // The id is the number the model's option handlers take, so the order of the texts
        // matters: "Film Vault Only" is 1, the MoviesChoice for vault films.
        group->addButton(button, i);
    }
    return frame;
}

void ShowList(QListWidget* widget, const FilmListControl& list) {
    ShowRows(widget, list);
    widget->setEnabled(list.Enabled);
    widget->setVisible(list.Visible);
}

void ShowCombo(QComboBox* widget, const FilmListControl& list) {
    // Refilled in the model's row order, because the handlers receive a row number and look up its
    // key in the model's own list.
    widget->clear();
    for (int i = 0; i < list.ListCount(); ++i)
        widget->addItem(ToQt(list.List(i)), list.ItemData(i));
    widget->setCurrentIndex(list.ListIndex());
    widget->setEnabled(list.Enabled);
    widget->setVisible(list.Visible);
}

void ShowFrame(QGroupBox* frame, QButtonGroup* group, const OptionFrame& state) {
    // button() gives null for an id the group lacks. setChecked does not emit idClicked, so
    // showing the state starts no handler.
    if (QAbstractButton* b = group->button(state.Value)) b->setChecked(true);
    frame->setEnabled(state.Enabled);
    frame->setVisible(state.Visible);
}

}  // namespace

template <typename F>
void FilmForm::Handle(const char* title, F handler) {
    // Drops signals raised while Sync fills the controls, which could otherwise run a handler on a
    // half-filled list.
    if (syncing_) return;
    RunGuarded(title, handler);
    // One click can change several controls: a top row fills both the film list and the co-worker
    // box.
    Sync();
}

FilmForm::FilmForm(QWidget* owner) : QDialog(owner), model_(std::make_unique<Filmography>()) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle("Filmography");
    setFixedSize(kFilmFaceWidth, kFilmFaceHeight);
    Filmography& m = *model_;
    // Created first because Qt stacks later siblings above earlier ones; created last, the page
    // would cover the controls.
    face_ = new PictureBoxWidget(m.face, this);
    filmPic_ = new PictureBoxWidget(m.filmPic, this);

    includeFrame_ = MakeFrame(
        this, " Movies", {3, 3, 184, 85}, {"All", "Film Vault Only", "In Production Only"},
        {QRect(10, 23, 167, 15), QRect(10, 42, 141, 16), QRect(10, 61, 167, 16)}, includeButtons_);
    studioFrame_ = MakeFrame(
        this, "Studios", {197, 3, 184, 85}, {"All", "Mine Only", "Other Only"},
        {QRect(10, 23, 154, 18), QRect(10, 42, 154, 18), QRect(10, 61, 154, 18)}, studioButtons_);

    // A CurPlayer outside 1-10 takes the colours of player 1, so it is not used as an index.
    const int player = CurPlayer >= 1 && CurPlayer <= 10 ? CurPlayer : 1;
    catCombo_ = new QComboBox(this);
    catCombo_->setGeometry(3, 103, 296, 24);
    catCombo_->setFont(DesignFont(MainFontName, 10, true));
    PaintWidget(catCombo_, Players[player].StyleColors[7], Players[player].StyleColors[8]);

    topList_ = new RowListWidget(this);
    topList_->setGeometry(3, 130, 296, 244);
    topList_->setFont(DesignFont("Verdana", 9.75, false));
    PaintWidget(topList_, RGB(0, 0, 0), kDarkYellow);

    workLabel_ = new QLabel("Working With", this);
    workLabel_->setGeometry(2, 382, 296, 21);
    workLabel_->setAlignment(Qt::AlignCenter);
    workLabel_->setFont(DesignFont("Verdana", 9.75, true));
    workLabel_->setAttribute(Qt::WA_TranslucentBackground);
    QPalette labelPal = workLabel_->palette();
    labelPal.setColor(QPalette::WindowText, QtColour(CurGame.TextColor));
    workLabel_->setPalette(labelPal);

    workCombo_ = new QComboBox(this);
    workCombo_->setGeometry(3, 400, 296, 24);
    workCombo_->setFont(DesignFont("Verdana", 9.75, true));
    PaintWidget(workCombo_, RGB(255, 255, 0), RGB(255, 0, 0));

    botList_ = new RowListWidget(this);
    botList_->setGeometry(3, 428, 296, 244);
    botList_->setFont(DesignFont("Verdana", 9.75, false));
    PaintWidget(botList_, RGB(0, 0, 0), kDarkYellow);

    // idClicked and activated answer the user, not setChecked or setCurrentIndex. activated also
    // fires when the current row is picked again, which runs the handler again.
    connect(includeButtons_, &QButtonGroup::idClicked, this, [this](int id) {
        Handle("Filmography Movies", [this, id] { model_->OptIncludeClick(id); });
    });
    connect(studioButtons_, &QButtonGroup::idClicked, this, [this](int id) {
        Handle("Filmography Studios", [this, id] { model_->OptStudiosClick(id); });
    });
    connect(catCombo_, &QComboBox::activated, this, [this](int row) {
        Handle("Filmography Category", [this, row] { model_->CatComboClick(row); });
    });
    connect(workCombo_, &QComboBox::activated, this, [this](int row) {
        Handle("Filmography Working With", [this, row] { model_->WorkComboClick(row); });
    });
    topList_->OnChoose([this](int row) {
        Handle("Filmography People", [this, row] { model_->TopListClick(row); });
    });
    botList_->OnChoose([this](int row) {
        Handle("Filmography Films", [this, row] { model_->BotListClick(row); });
    });
    // Shows the still empty model; the frames stay hidden until LoadForm, as OptionFrame starts
    // with Visible false.
    Sync();
}

FilmForm::~FilmForm() {
    UnloadForm();
}

void FilmForm::LoadForm() {
    Handle("Filmography Load", [this] { model_->Load(); });
    loaded_ = true;
}

void FilmForm::UnloadForm() {
    // done(), the destructor and the code after exec() all come here; the flag lets the first do
    // the work. It is cleared before the call, so a failed unload is not repeated.
    if (!loaded_) return;
    loaded_ = false;
    RunGuarded("Filmography Unload", [this] { model_->Unload(); });
}

void FilmForm::done(int result) {
    // The title bar's close button and Escape arrive here too, through QDialog::reject. Unloading
    // first puts the game state back before exec() returns.
    UnloadForm();
    QDialog::done(result);
}

void FilmForm::Sync() {
    syncing_ = true;
    const Filmography& m = *model_;
    ShowFrame(includeFrame_, includeButtons_, m.IncludeFrame);
    ShowFrame(studioFrame_, studioButtons_, m.StudioFrame);
    ShowCombo(catCombo_, m.catCombo);
    ShowList(topList_, m.fTopList);
    ShowCombo(workCombo_, m.workCombo);
    ShowList(botList_, m.fBotList);
    syncing_ = false;
}

QImage FilmForm::Render() {
    // Picks up changes made straight on model(), which do not pass through Handle. grab() paints
    // the dialog and its children even if it was never shown.
    Sync();
    return grab().toImage();
}

void InstallFilmographyWindow(QWidget* owner) {
    // Becomes null if the owner is destroyed before the function is called; the form then opens
    // without a parent instead of using a dangling pointer.
    QPointer<QWidget> parent(owner);
    ShowFilmForm = [parent] {
        // A new form and model for each call, so no choices or films carry over from the last
        // opening. exec() blocks until the dialog is closed.
        FilmForm form(parent.data());
        form.LoadForm();
        form.exec();
        form.UnloadForm();
    };
}

}  // namespace velmora
