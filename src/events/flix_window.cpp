// The trade-paper window FlixForm (Qt): its controls laid out in pixels from the paper's state,
// every press, release, chooser click and key handed to the paper as a guarded procedure.
#include "events/flix_window.h"

#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include "assistant/assistant_window.h"
#include "core/hooks.h"
#include "events/trade_paper.h"
#include "gfx/picture_box_widget.h"
#include "gfx/window_close.h"
#include "records/records_window_tools.h"

namespace velmora {

// A label that acts as a button: its press and release go to the paper with the pointer's
// screen position.
class PaperLabelWidget : public QLabel {
  public:
    PaperLabelWidget(FlixForm* form, PaperButton button)
        : QLabel(form), form_(form), button_(button) {}

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QPoint at = event->globalPosition().toPoint();
        // The position is captured by value because the event belongs to Qt and only lives as long
        // as this call.
        form_->Handle("Flix Label Down",
                      [this, at] { form_->model().MouseDown(button_, at.x(), at.y()); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint at = event->globalPosition().toPoint();
        form_->Handle("Flix Label Up",
                      [this, at] { form_->model().MouseUp(button_, at.x(), at.y()); });
    }

  private:
    FlixForm* form_;
    PaperButton button_;
};

namespace {

constexpr int kEscapeKey = Qt::Key_Escape;

// Turns the paper's alignment code into Qt flags: 1 is right, 2 is centred, and every other value
// falls back to left.
Qt::Alignment AlignmentOf(int code) {
    if (code == 1) return Qt::AlignRight | Qt::AlignVCenter;
    if (code == 2) return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void ShowLabel(QLabel* widget, const PaperLabel& label) {
    widget->setText(ToQt(label.Caption));
    widget->setFont(MakeFont(label.Font));
    widget->setAlignment(AlignmentOf(label.Alignment));
    widget->setGeometry(label.Left, label.Top, label.Width, label.Height);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, QtColour(label.ForeColor));
    pal.setColor(QPalette::Window, QtColour(label.BackColor));
    widget->setPalette(pal);
    widget->setAutoFillBackground(label.Opaque);
    widget->setVisible(label.Visible);
}

}  // namespace

template <typename F>
void FlixForm::Handle(const char* title, F handler) {
    // Sync is writing to the controls while this flag is set, so a control event caused by that is
    // dropped instead of starting another paper procedure and a nested Sync.
    if (syncing_) return;
    RunGuarded(title, handler);
    Sync();
    // Tested after every handler, so a paper procedure closes the window just by setting Closed.
    // It comes last because done() also unloads the paper.
    if (model_->Closed) done(QDialog::Accepted);
}

QLabel* FlixForm::MakeButton(PaperButton button) {
    auto* label = new PaperLabelWidget(this, button);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // The enum value is the array index, so the buttons' values must stay within 0-7.
    buttons_[static_cast<std::size_t>(button)] = label;
    return label;
}

FlixForm::FlixForm(QWidget* owner) : QDialog(owner), model_(std::make_unique<TradePaper>()) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(kFlixFormWidth, kFlixFormHeight);
    face_ = new PictureBoxWidget(model_->face, this);
    flixPic_ = new PictureBoxWidget(model_->flixPic, this);
    numHeadlines_ = new QLabel(this);
    numHeadlines_->setTextFormat(Qt::PlainText);
    for (PaperButton b :
         {PaperButton::First, PaperButton::Previous, PaperButton::Next, PaperButton::Last,
          PaperButton::Headlines, PaperButton::Obituaries, PaperButton::Close, PaperButton::Print})
        MakeButton(b);
    combo_ = new QComboBox(this);
    combo_->setVisible(false);
    // Qt emits activated only for a choice made by the user, so the setCurrentIndex in Sync does
    // not come back here as a click.
    connect(combo_, &QComboBox::activated, this, [this](int row) {
        Handle("Flix Month Chooser", [this, row] { model_->ComboClick(row); });
    });
    // Keys reach the window before its controls.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    // A click on the main window under the paper (End Turn, an icon) says how it is left, as
    // Escape does.
    SayHowToGoOnWhenBlocking(this, [this] { return HowToLeave(WaysOut()); });
}

// The caption is read from the paper on each call, so the hint names the Close label as it
// currently reads.
std::string FlixForm::WaysOut() const {
    return "Space or " + NamedCaption(model_->Label(PaperButton::Close).Caption);
}

FlixForm::~FlixForm() {
    UnloadForm();
}

void FlixForm::LoadForm() {
    Handle("Flix Load", [this] { model_->Load(); });
    // Set only after the load handler. If the paper closes itself while loading, done() finds
    // loaded_ still false and skips the unload, which the later UnloadForm call then carries out.
    loaded_ = true;
}

void FlixForm::UnloadForm() {
    if (!loaded_) return;
    // Cleared before the paper's unload runs, so the calls from done(), the destructor and the
    // opening hook unload it once between them, even if one comes during another.
    loaded_ = false;
    RunGuarded("Flix Unload", [this] { model_->Unload(); });
}

bool FlixForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        // Reporting the key as handled keeps it from the child, so arrow keys or letters cannot
        // change the month chooser's row behind the paper's back.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FlixForm::keyPressEvent(QKeyEvent* event) {
    // The window answers only its own keys: Escape and Enter do not close it, but say how it
    // is left (Space, or its Close).
    if (event->key() == kEscapeKey || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        // A held key gives the hint once, not on each repeat.
        if (event->isAutoRepeat()) return;
        SayHowToLeave(WaysOut());
        return;
    }
    const int code = event->key() == Qt::Key_Space ? 32 : event->key();
    Handle("Flix Key", [this, code] { model_->KeyDown(code); });
}

// Accepting, rejecting and closing a QDialog all pass through here, so the paper is unloaded
// before exec() returns.
void FlixForm::done(int result) {
    UnloadForm();
    QDialog::done(result);
}

void FlixForm::Sync() {
    syncing_ = true;
    const TradePaper& m = *model_;
    setFixedSize(m.FormWidth, m.FormHeight);
    face_->setGeometry(0, 0, m.FormWidth, m.FormHeight);
    ShowLabel(numHeadlines_, m.NumHeadlines);
    for (PaperButton b : {PaperButton::First, PaperButton::Previous, PaperButton::Next,
                          PaperButton::Last, PaperButton::Headlines, PaperButton::Obituaries,
                          PaperButton::Close, PaperButton::Print}) {
        ShowLabel(buttons_[static_cast<std::size_t>(b)], model_->Label(b));
    }
    const PopUpListBox& list = m.Combo1;
    // The chooser is refilled only when its rows differ from the paper's. With equal counts the
    // texts are compared until the first mismatch: if only row 2 of 12 differs, the loop stops
    // there and all 12 are rebuilt.
    bool same = combo_->count() == list.ListCount();
    for (int i = 0; same && i < list.ListCount(); ++i)
        same = combo_->itemText(i) == ToQt(list.List(i));
    if (!same) {
        combo_->clear();
        for (int i = 0; i < list.ListCount(); ++i) combo_->addItem(ToQt(list.List(i)));
    }
    // Must follow the refill, since clear() also drops the current row.
    combo_->setCurrentIndex(list.ListIndex());
    combo_->setGeometry(m.ComboLeft, m.ComboTop, m.ComboWidth, combo_->sizeHint().height());
    combo_->setFont(MakeFont(m.ComboFont));
    PaintWidget(combo_, m.ComboBackColor, m.ComboForeColor);
    combo_->setVisible(list.Visible);
    syncing_ = false;
}

QImage FlixForm::Render() {
    Sync();
    return grab().toImage();
}

void InstallFlixWindow(QWidget* owner) {
    // Becomes null if the owner is destroyed, so the hook never uses a dangling window; the paper
    // then opens without a parent and is not moved.
    QPointer<QWidget> parent(owner);
    Hooks.OpenDailyFlixPaper = [parent] {
        HideAssistantWindow();
        FlixForm form(parent.data());
        form.LoadForm();
        if (parent) form.move(parent->pos() + QPoint(form.model().FormLeft, form.model().FormTop));
        // A paper that closed itself while loading has already been through done(); exec() would
        // show it again.
        if (!form.model().Closed) form.exec();
        form.UnloadForm();
    };
}

void RemoveFlixWindow() {
    Hooks.OpenDailyFlixPaper = nullptr;
}

}  // namespace velmora
