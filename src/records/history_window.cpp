// The all-time history window gForm (Qt): a borderless window of the screen's size laid out in
// pixels over its background picture, showing the plain history's state and handing every
// click to it as a guarded procedure.
#include "records/history_window.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

#include "base/text_utils.h"
#include "core/hooks.h"
#include "core/startup_files.h"
#include "gfx/main_window_values.h"
#include "gfx/picture_box_widget.h"
#include "records/game_history.h"
#include "records/records_window_tools.h"
#include "ui/screen_modes.h"

namespace velmora {

namespace {

constexpr Colour kDarkGreen = RGB(0, 64, 0);
constexpr Colour kOlive = RGB(192, 192, 0);
constexpr Colour kDarkRed = RGB(128, 0, 0);
// Shared by the genre box, the strip of sort buttons, each button in it and Close. The row starts
// at 470, so it ends at 492, two pixels above the column header at 494.
constexpr int kGenreBoxHeight = 22;
// The column header starts at 494 and is 16 pixels tall, so the list begins exactly at its foot;
// move one and the other has to follow.
constexpr int kMovieListTop = 510;

// A length in twips as pixels (15 twips to the pixel).
int Px(int twips) {
    // Adding 7 before the division rounds a length of zero or more to the nearest pixel: 7 twips
    // give 0, 8 give 1, 380 give 25. Division cuts towards zero, so a negative offset is written
    // as -Px(20), not Px(-20).
    return (twips + 7) / 15;
}

// The parent owns the label through Qt's object tree, so nothing here deletes it. The translucent
// background lets whatever lies behind the label show through.
QLabel* MakeLabel(QWidget* parent, const QFont& font, Colour fore, Qt::Alignment align) {
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setAlignment(align);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QtColour(fore));
    label->setPalette(pal);
    return label;
}

}  // namespace

// Carries a control's signal to the model. While Sync is filling the controls, syncing_ turns away
// signals its own changes cause, so they cannot reach the model as clicks. The closing Sync brings
// the controls back to the model's state, also where Qt has already toggled a box by itself.
template <typename F>
void HistoryForm::Handle(const char* title, F handler) {
    if (syncing_) return;
    RunGuarded(title, handler);
    Sync();
}

// The model has to exist before the controls, as face_ is built on its face member. The controls
// get places, fonts and colours here, while their changing contents come from Sync, which LoadForm
// reaches through Handle.
HistoryForm::HistoryForm(QWidget* owner)
    : QDialog(owner), model_(std::make_unique<GameHistory>(ScrWidth, ScrHeight)) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(ScrWidth, ScrHeight);
    GameHistory& m = *model_;
    face_ = new PictureBoxWidget(m.face, this);
    const int width = ScrWidth;
    const QFont labelFont = DesignFont(TrimBlanks(MainFontName), 10, true);
    const QFont courier = DesignFont("Courier New", 9.75, true);
    const QFont verdana = DesignFont("Verdana", 9.75, true);

    // The title over its yellow shadow, centred over a wider screen too.
    const QFont titleFont = DesignFont("Times New Roman", 24, true);
    // Px(15300) is 1020, just what a 1024 pixel screen leaves after 2 pixels at each side. At 1920
    // the other term wins with 1916, which keeps the text centred.
    const QRect title(Px(30), Px(380), std::max(Px(15300), width - 2 * Px(30)), Px(1200));
    // Made before topLabel_, because a later sibling is stacked above an earlier one. Both offsets
    // round to one pixel, so the shadow shows up and left of the title.
    topLabelShadow_ = MakeLabel(this, titleFont, RGB(255, 255, 0), Qt::AlignHCenter | Qt::AlignTop);
    topLabelShadow_->setGeometry(title.translated(-Px(20), -Px(10)));
    topLabel_ = MakeLabel(this, titleFont, RGB(0, 0, 0), Qt::AlignHCenter | Qt::AlignTop);
    topLabel_->setGeometry(title);

    // The game panel: the game list, with the player panel at its left.
    pBack_ = new QWidget(this);
    pBack_->setGeometry(0, 195, width, 178);
    PaintWidget(pBack_, kDarkGreen, kOlive);
    pCodeList_ = new RowListWidget(pBack_);
    pCodeList_->setGeometry(230, 0, width - 230, 178);
    pCodeList_->setFont(courier);
    PaintWidget(pCodeList_, kDarkGreen, kOlive);
    pBox_ = new QWidget(pBack_);
    pBox_->setGeometry(0, 0, 219, 178);
    PaintWidget(pBox_, kDarkGreen, kOlive);
    humanLabel_ = MakeLabel(pBox_, labelFont, kOlive, Qt::AlignCenter);
    humanLabel_->setText("Human Players");
    humanLabel_->setGeometry(10, 0, 220, 16);
    const int boxHeight = 17;
    // Each box overlaps the one before by a pixel. Box 1 starts at 16, under the label, and box 10
    // runs from 160 to 177, inside the panel's 178. Player p sits at index p - 1 of the array.
    for (int p = 1; p <= 10; ++p) {
        auto* box = new QCheckBox(pBox_);
        box->setFont(courier);
        box->setLayoutDirection(Qt::RightToLeft);  // the tick square right of the caption
        PaintWidget(box, kDarkGreen, kOlive);
        box->setGeometry(10, p * (boxHeight - 1), 210, boxHeight);
        gPCheck_[static_cast<std::size_t>(p - 1)] = box;
        // The clicked signal comes from the user, not from Sync's setChecked; p is captured by
        // value because the loop variable is gone when it fires.
        connect(box, &QCheckBox::clicked, this, [this, p](bool ticked) {
            Handle("History Player Box", [this, p, ticked] { model_->PlayerBoxClick(p, ticked); });
        });
    }

    gameInfoLabel_ = MakeLabel(this, labelFont, RGB(0, 0, 0), Qt::AlignHCenter | Qt::AlignTop);
    gameInfoLabel_->setGeometry(230, 195 + 178, width - 230, Px(1000));
    sqLabel_ = MakeLabel(this, labelFont, RGB(0, 0, 0), Qt::AlignHCenter | Qt::AlignTop);
    sqLabel_->setGeometry(0, 195 + 178, 230, Px(1000));

    // The genre box and the strip of sort buttons beside it.
    genreCombo_ = new QComboBox(this);
    genreCombo_->setGeometry(Px(20), 470, Px(3200), kGenreBoxHeight);
    genreCombo_->setFont(verdana);
    PaintWidget(genreCombo_, kDarkRed, kOlive);
    picture1_ = new QWidget(this);
    // QRect::right() is the last pixel inside the box, hence the + 1. At 1024 the box covers 1 to
    // 213, the strip starts at 216 and is 808 wide, so it ends at the window's edge.
    const int stripLeft = genreCombo_->geometry().right() + 1 + Px(25);
    const int stripWidth = width - (genreCombo_->width() + Px(50));
    picture1_->setGeometry(stripLeft, 470, stripWidth, kGenreBoxHeight);
    PaintWidget(picture1_, kDarkGreen, kOlive);
    // A button group is exclusive by default, so checking one order releases the other. The ids 0
    // to 5 given below are what SortClick receives and what SortChoice is looked up by.
    sortButtons_ = new QButtonGroup(this);
    const int buttonWidth = stripWidth / 6;
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(ToQt(SortButtonCaption(i)), picture1_);
        button->setCheckable(true);
        button->setFont(verdana);
        // The chosen order's button stays pressed in.
        button->setStyleSheet(
            "QPushButton { background-color: rgb(128, 0, 0); color: rgb(192, 192, 0);"
            " border: 2px outset rgb(160, 48, 48); }"
            "QPushButton:checked { background-color: rgb(72, 0, 0); color: rgb(255, 255, 160);"
            " border: 2px inset rgb(48, 0, 0); }");
        button->setGeometry(i * buttonWidth, 0, buttonWidth, kGenreBoxHeight);
        sortButtons_->addButton(button, i);
    }
    xClose_ = new QPushButton("Close", this);
    xClose_->setFont(verdana);
    PaintWidget(xClose_, kOlive, RGB(0, 0, 0));
    xClose_->setGeometry(width - Px(100) - buttonWidth, 35, buttonWidth, kGenreBoxHeight);

    hdLabel_ = MakeLabel(this, courier, RGB(0, 0, 0), Qt::AlignLeft | Qt::AlignTop);
    // Undoes the wrapping MakeLabel turns on: the header must stay one line to stand over the
    // list's columns.
    hdLabel_->setWordWrap(false);
    hdLabel_->setGeometry(Px(50), 494, width, 16);
    list1_ = new RowListWidget(this);
    // The movie list runs down to the window's foot, whatever the screen's height.
    list1_->setGeometry(0, kMovieListTop, width, ScrHeight - kMovieListTop);
    list1_->setFont(DesignFont("Courier New", 10, false));
    PaintWidget(list1_, kDarkGreen, kOlive);

    // QComboBox emits activated for a choice made by the user, even of the same row, and not when
    // Sync refills the box.
    connect(genreCombo_, &QComboBox::activated, this, [this](int row) {
        Handle("History Genre", [this, row] { model_->GenreComboClick(row); });
    });
    connect(sortButtons_, &QButtonGroup::idClicked, this,
            [this](int i) { Handle("History Sort", [this, i] { model_->SortClick(i); }); });
    connect(xClose_, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    pCodeList_->OnChoose(
        [this](int row) { Handle("History Game", [this, row] { model_->GameRowClick(row); }); });
    list1_->OnChoose(
        [this](int row) { Handle("History Movie", [this, row] { model_->MovieRowClick(row); }); });
}

// Covers a form destroyed without passing through done; after an earlier unload this does nothing.
HistoryForm::~HistoryForm() {
    UnloadForm();
}

void HistoryForm::LoadForm() {
    Handle("History Load", [this] { model_->Load(); });
    loaded_ = true;
}

// The flag is cleared before the model's unload runs, so done, the hook and the destructor may
// each call this and the model is unloaded once per load. RunGuarded is called directly because a
// closing window needs no Sync.
void HistoryForm::UnloadForm() {
    if (!loaded_) return;
    loaded_ = false;
    RunGuarded("History Unload", [this] { model_->Unload(); });
}

void HistoryForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    model_->Visible = true;
}

// QDialog sends accept, reject and a close of the window through here, so the unload runs
// whichever way the dialog ends.
void HistoryForm::done(int result) {
    UnloadForm();
    QDialog::done(result);
}

void HistoryForm::Sync() {
    syncing_ = true;
    const GameHistory& m = *model_;
    topLabel_->setText(ToQt(m.topLabel));
    topLabelShadow_->setText(ToQt(m.topLabel));
    ShowRows(pCodeList_, m.pCodeList);
    pBox_->setVisible(m.pBoxVisible);
    pBox_->raise();
    for (int p = 1; p <= 10; ++p) {
        QCheckBox* box = gPCheck_[static_cast<std::size_t>(p - 1)];
        box->setText(ToQt(m.gPCheck[p].Caption));
        box->setChecked(m.gPCheck[p].Ticked);
        box->setVisible(m.gPCheck[p].Visible);
    }
    gameInfoLabel_->setText(ToQt(m.gameInfoLabel));
    sqLabel_->setText(ToQt(m.sqLabel));
    sqLabel_->setVisible(m.sqLabelVisible);
    // Filling an empty box makes its first item current, so the model's ListIndex is set after the
    // refill; -1 leaves no row chosen.
    genreCombo_->clear();
    for (int i = 0; i < m.genreCombo.ListCount(); ++i)
        genreCombo_->addItem(ToQt(m.genreCombo.List(i)));
    genreCombo_->setCurrentIndex(m.genreCombo.ListIndex());
    // button() gives null for an id outside the group, and then the pressed button stays as it is.
    if (QAbstractButton* b = sortButtons_->button(m.SortChoice)) b->setChecked(true);
    hdLabel_->setText(ToQt(m.hdLabel));
    ShowRows(list1_, m.List1);
    syncing_ = false;
}

QImage HistoryForm::Render() {
    // Picks up changes made straight through model(), which do not pass through Handle.
    Sync();
    return grab().toImage();
}

void InstallHistoryWindow(QWidget* owner) {
    // The hook may outlive the owner. QPointer turns null when the owner is destroyed, and the
    // form then opens without a parent and is not moved.
    QPointer<QWidget> parent(owner);
    Hooks.ShowHistoryForm = [parent] {
        // Each opening builds a fresh form and model. The load comes before exec, which blocks
        // until done; done has unloaded by then, so the last call finds nothing left to do.
        HistoryForm form(parent.data());
        if (parent) form.move(parent->pos());
        form.LoadForm();
        form.exec();
        form.UnloadForm();
    };
}

}  // namespace velmora
