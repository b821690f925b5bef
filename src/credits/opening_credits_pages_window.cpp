// The opening-credits designer's Background Image and Background Element(s) pages (Qt).
#include "credits/opening_credits_pages_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <array>
#include <functional>
#include <string>

#include "core/error_trace.h"
#include "credits/credit_element_page.h"
#include "credits/credit_image_page.h"
#include "credits/opening_credits.h"
#include "credits/opening_credits_designer.h"
#include "credits/opening_credits_playback.h"
#include "gfx/picture_box_widget.h"
#include "gfx/row_list_widget.h"
#include "gfx/window_close.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

// The main frames, at (4, 2) and 1016 x 368, are laid out for this size: they leave 4 pixels at
// the right (1024 - 1020) and 5 at the bottom (375 - 370). A change here does not move them.
constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 375;

}  // namespace

// The rules keep their texts as Windows-1252 bytes, while fromStdString expects UTF-8. Without the
// conversion an accented letter, a single byte above 127, would not come out as that letter.
QString PageText(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

QFont PageFont(bool bold, double size) {
    FontSpec spec;
    spec.name = "Verdana";
    spec.size = size;
    spec.bold = bold;
    return MakeFont(spec);
}

QGroupBox* PageFrame(QWidget* parent, const char* name, const char* caption, QRect place) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    frame->setFont(PageFont(true));
    // The selector carries the object name, so the border and caption style stay with this one
    // frame and are not inherited by frames nested in it, such as frmDim inside frmImages. The
    // name set above must therefore equal the one put in here; arg replaces both places of %1.
    frame->setStyleSheet(
        QString("QGroupBox#%1 { border: 1px solid rgb(96, 96, 96); margin-top: 10px; }"
                "QGroupBox#%1::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; "
                "color: white; background-color: rgb(64, 64, 64); }")
            .arg(name));
    return frame;
}

void PreparePage(QWidget* page, QWidget* owner, const char* name) {
    page->setObjectName(name);
    page->setFixedSize(kPageWidth, kPageHeight);
    page->setFont(PageFont());
    // The page takes the designer window's background colour.
    QPalette p = page->palette();
    // Without an owner the page keeps its own palette, and the close step below does nothing.
    if (owner) p.setColor(QPalette::Window, owner->palette().color(QPalette::Window));
    page->setPalette(p);
    page->setAutoFillBackground(true);
    // The page is part of the designer window under it: a close of the page by the window
    // system (Alt+F4, the window manager's close) is the designer's own close.
    QPointer<QWidget> designer(owner);
    // The QPointer is captured by value and turns null once the designer window is destroyed, so a
    // close arriving then finds nothing to call instead of a dangling pointer.
    RouteCloseToOwnStep(page, "Designer Page Close", [designer] {
        if (designer) designer->close();
    });
}

// The returned handler copies `act` but keeps just the pointer to `title`, so the title must
// outlive the connection; string literals do.
std::function<void()> Guarded(const char* title, std::function<void()> act) {
    return [title, act] { RunGuardedEntry(title, act); };
}

namespace {

// The parent owns the button and `place` is relative to it. Callers that need the button just to
// connect it can let the pointer go afterwards.
QPushButton* Button(QWidget* parent, const char* name, const char* text, QRect place) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(place);
    b->setFont(PageFont());
    return b;
}

QLabel* Label(QWidget* parent, const char* name, const char* text, QRect place) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setFont(PageFont());
    return l;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* text, QRect place) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    c->setGeometry(place);
    c->setFont(PageFont());
    return c;
}

// A vertical bar from `most` (the top, as a negative number) to 0.
QScrollBar* Bar(QWidget* parent, const char* name, int most, QRect place) {
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(name);
    bar->setGeometry(place);
    // Qt puts a vertical bar's minimum at the top, so a `most` of 255 gives -255 at the top and 0
    // at the bottom. The rules receive these negative values as they are, and a new bar rests at
    // 0.
    bar->setRange(-most, 0);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    return bar;
}

void FillList(QListWidget* list, const std::vector<std::string>& names) {
    // Emptied first, so that filling a list a second time does not double its rows.
    list->clear();
    for (const std::string& name : names) list->addItem(PageText(name));
}

// Highlight and current row are separate things in Qt, so a negative row clears both. The lists
// here thus show no choice when the state has none.
void ShowRow(QListWidget* list, int row) {
    if (row < 0) {
        list->clearSelection();
        list->setCurrentRow(-1);
    } else {
        list->setCurrentRow(row);
    }
}

// Page 0: the current type's background picture and dim, and the design's timing.
class ImagePage : public CreditsDesignerPage {
  public:
    explicit ImagePage(QWidget* owner)
        : CreditsDesignerPage(owner, Qt::Tool | Qt::FramelessWindowHint) {
        PreparePage(this, owner, "fCredits1");
        // Runs before the widgets are built, because the Refresh further down fills them from the
        // state and the picture list it leaves.
        InitCreditImagePage();
        frame_ = PageFrame(this, "frmImages", "Background Images", QRect(4, 2, 1016, 368));

        list_ = new RowListWidget(frame_);
        list_->setObjectName("bgImages");
        list_->setGeometry(10, 24, 270, 290);
        list_->setSortingEnabled(false);  // filled sorted
        clearOne_ = Button(frame_, "cmdClearOneImage", "Clear Image", QRect(10, 320, 130, 28));
        clearAll_ =
            Button(frame_, "cmdClearAllImages", "Clear All Images", QRect(146, 320, 134, 28));

        auto* dim = PageFrame(frame_, "frmDim", "Image Dimming", QRect(292, 18, 300, 216));
        auto* undim = Button(dim, "cmdDoNotDim", "Do Not Dim", QRect(10, 24, 280, 26));
        auto* undimAll =
            Button(dim, "cmdDoNotDimAll", "Do Not Dim ALL Images", QRect(10, 54, 280, 26));
        Label(dim, "Label2", "Dim Color", QRect(10, 90, 100, 20));
        dimColour_ = new QLabel(dim);
        dimColour_->setObjectName("picDimColor");
        dimColour_->setGeometry(10, 112, 100, 40);
        dimColour_->setFrameShape(QFrame::Box);
        // A label does not paint its own background unless told to. Without this the colour that
        // Refresh puts in the palette would not show.
        dimColour_->setAutoFillBackground(true);
        Label(dim, "Label3", "Dim Color Opacity", QRect(130, 90, 150, 20));
        dimBar_ = Bar(dim, "dimVS", 255, QRect(140, 112, 18, 60));
        dimValue_ = Label(dim, "LabelDimValue", "0", QRect(166, 132, 60, 20));
        auto* dimOne = Button(dim, "cmdDim", "Dim Image", QRect(10, 180, 130, 26));
        auto* dimAll = Button(dim, "cmdDimAllImages", "Dim ALL Images", QRect(146, 180, 144, 26));

        auto* attach =
            PageFrame(frame_, "frmAttach", "Image Attachment", QRect(292, 240, 300, 122));
        Label(attach, "Label4", "Attach This Image To:", QRect(10, 24, 280, 20));
        attachTo_ = new QComboBox(attach);
        attachTo_->setObjectName("cmbAttachImageTo");
        attachTo_->setGeometry(10, 46, 280, 26);
        // The type number travels as the row's data, as rows count from 0 and types from 1: row 0
        // carries 1. The handler below reads the data, not the row index.
        for (int t = 1; t <= kCreditTypes; ++t) attachTo_->addItem(PageText(CreditTypeName(t)), t);
        // Qt selects the first entry added to an empty box. Clearing that keeps the box from
        // looking as if the image were already attached to type 1.
        attachTo_->setCurrentIndex(-1);
        auto* attachAll =
            Button(attach, "cmdAttach", "Attach  To All Credit Types", QRect(10, 82, 280, 28));

        auto* timing = PageFrame(frame_, "frmTiming", "Timing", QRect(604, 18, 402, 344));
        delay_ = Check(timing, "Check3", "Delay Image Display", QRect(12, 26, 190, 22));
        delayBar_ = Bar(timing, "delayVS", 32767, QRect(16, 52, 18, 80));
        delayLabel_ = Label(timing, "Label10", "Delay Speed", QRect(42, 82, 170, 20));
        fadeIn_ = Check(timing, "Check2", "Fade In", QRect(12, 146, 180, 22));
        fadeInSpeed_ = Bar(timing, "fadeinVS", 255, QRect(16, 172, 18, 80));
        fadeInSpeedLabel_ = Label(timing, "Label7", "Speed:", QRect(42, 202, 110, 20));
        fadeInStep_ = Bar(timing, "FadeInStepRateVS", 255, QRect(16, 258, 18, 80));
        fadeInStepLabel_ = Label(timing, "Label9", "Step Rate:", QRect(42, 288, 130, 20));
        fadeOut_ = Check(timing, "Check1", "Fade Out", QRect(212, 146, 180, 22));
        fadeOutSpeed_ = Bar(timing, "fadeOutVS", 255, QRect(216, 172, 18, 80));
        fadeOutSpeedLabel_ = Label(timing, "Label5", "Speed:", QRect(242, 202, 110, 20));
        fadeOutStep_ = Bar(timing, "fadeoutStepRateVS", 255, QRect(216, 258, 18, 80));
        fadeOutStepLabel_ = Label(timing, "Label1", "Step Rate:", QRect(242, 288, 130, 20));
        // Refresh does not touch this box: after the constructor sets it, it changes by the user's
        // clicks.
        fanfare_ = Check(timing, "ncFanfare", "Fanfare (Here Only)", QRect(212, 26, 184, 22));
        // The choice holds for the whole program; a new page shows it as it stands.
        fanfare_->setChecked(PlayFanfare == -1);

        // Comes before the connections, so that filling the widgets for the first time cannot call
        // a rule.
        Refresh();

        // The list, the buttons, the attach box and the ticks run their rule and no Refresh of
        // their own; the bars refresh the page themselves, in OnBar.
        list_->OnChoose([](int row) {
            RunGuardedEntry("Background Picture", [row] { ChooseBackgroundPicture(row); });
        });
        connect(clearOne_, &QPushButton::clicked, this,
                Guarded("Clear Image", [] { ClearCurrentImage(); }));
        connect(clearAll_, &QPushButton::clicked, this,
                Guarded("Clear All Images", [] { ClearAllTypesImages(); }));
        connect(undim, &QPushButton::clicked, this,
                Guarded("Do Not Dim", [] { UndimCurrentImage(); }));
        connect(undimAll, &QPushButton::clicked, this,
                Guarded("Do Not Dim All", [] { UndimAllTypes(); }));
        connect(dimOne, &QPushButton::clicked, this,
                Guarded("Dim Image", [] { DimCurrentImage(); }));
        connect(dimAll, &QPushButton::clicked, this,
                Guarded("Dim All Images", [] { DimAllTypes(); }));
        // `activated` answers to the user's choice alone, not to setCurrentIndex, and also fires
        // when the same row is chosen again, so an image can be attached to the same type twice
        // running.
        connect(attachTo_, &QComboBox::activated, this, [this](int index) {
            const int u = attachTo_->itemData(index).toInt();
            RunGuardedEntry("Attach Image", [u] { AttachImageToType(u); });
        });
        connect(attachAll, &QPushButton::clicked, this,
                Guarded("Attach To All", [] { AttachImageToAllTypes(); }));
        // This bar's value lives in DimOpacityBar and not, like the other bars' values, in
        // OpeningCreditsImagePage. Refresh therefore reads from both places.
        OnBar(dimBar_, "Dim Opacity", [](int v) { SetDimOpacityBar(v); });
        OnBar(delayBar_, "Delay Speed", [](int v) { SetDelayBar(v); });
        OnBar(fadeInSpeed_, "Fade In Speed", [](int v) { SetFadeInSpeedBar(v); });
        OnBar(fadeInStep_, "Fade In Step", [](int v) { SetFadeInStepBar(v); });
        OnBar(fadeOutSpeed_, "Fade Out Speed", [](int v) { SetFadeOutSpeedBar(v); });
        OnBar(fadeOutStep_, "Fade Out Step", [](int v) { SetFadeOutStepBar(v); });
        OnCheck(delay_, "Delay Display", [](bool on) { SetDelayDisplay(on); });
        OnCheck(fadeIn_, "Fade In", [](bool on) { SetFadeIn(on); });
        OnCheck(fadeOut_, "Fade Out", [](bool on) { SetFadeOut(on); });
        OnCheck(fanfare_, "Fanfare", [](bool on) { SetPlayFanfare(on); });
    }

    // Copies state to widgets and never the other way. It can be called at any time after
    // construction, also from inside a rule that a widget of this page has started.
    void Refresh() override {
        const CreditImagePageState& s = OpeningCreditsImagePage;
        // While this is set, OnBar ignores value changes, so values being shown are not stored
        // back as if the user had moved the bars.
        refreshing_ = true;
        // The test looks at the count alone, which relies on Pictures keeping its names as long as
        // its length stands. It spares a refill, and the loss of the scroll position, on each step
        // of a dragged bar.
        if (list_->count() != static_cast<int>(s.Pictures.size())) FillList(list_, s.Pictures);
        ShowRow(list_, s.Selected);
        clearOne_->setEnabled(s.ClearImageEnabled);
        // A palette is a value: the copy is changed and must be set again for the new colour to
        // show.
        QPalette p = dimColour_->palette();
        p.setColor(QPalette::Window,
                   QColor(RedOf(s.DimColourBox), GreenOf(s.DimColourBox), BlueOf(s.DimColourBox)));
        dimColour_->setPalette(p);
        dimValue_->setText(PageText(s.DimValueLabel));
        // The blocker silences the bar until the lambda returns, so setValue emits no
        // valueChanged. Qt also clamps the value: -300 would show as -255 on a bar made with 255.
        const auto set = [](QScrollBar* bar, int v) {
            const QSignalBlocker quiet(bar);
            bar->setValue(v);
        };
        set(dimBar_, DimOpacityBar);
        set(delayBar_, s.DelayBar);
        set(fadeInSpeed_, s.FadeInSpeedBar);
        set(fadeInStep_, s.FadeInStepBar);
        set(fadeOutSpeed_, s.FadeOutSpeedBar);
        set(fadeOutStep_, s.FadeOutStepBar);
        // setChecked does not emit `clicked`, the signal OnCheck listens to, so these three lines
        // run no rule.
        delay_->setChecked(s.DelayChecked);
        fadeIn_->setChecked(s.FadeInChecked);
        fadeOut_->setChecked(s.FadeOutChecked);
        delayLabel_->setText(PageText(s.DelayLabel));
        fadeInSpeedLabel_->setText(PageText(s.FadeInSpeedLabel));
        fadeInStepLabel_->setText(PageText(s.FadeInStepLabel));
        fadeOutSpeedLabel_->setText(PageText(s.FadeOutSpeedLabel));
        fadeOutStepLabel_->setText(PageText(s.FadeOutStepLabel));
        refreshing_ = false;
    }
    void SetFrameEnabled(bool enabled) override { frame_->setEnabled(enabled); }

  private:
    // Sends a bar's new value to its rule, then shows the state again. Dragging the dim bar to
    // -128 calls SetDimOpacityBar(-128), and the Refresh after it updates the labels and puts the
    // bar where the state says. That second setting is silent, so the two calls do not chase each
    // other.
    void OnBar(QScrollBar* bar, const char* title, std::function<void(int)> store) {
        connect(bar, &QScrollBar::valueChanged, this, [this, title, store](int v) {
            // Must come before the rule runs: a value set by Refresh is already in the state.
            if (refreshing_) return;
            RunGuardedEntry(title, [&] { store(v); });
            Refresh();
        });
    }
    // Listens to the user's clicks and passes on the box's new tick. With no Refresh here the box
    // stays as clicked until the state is next shown.
    void OnCheck(QCheckBox* box, const char* title, std::function<void(bool)> store) {
        connect(box, &QCheckBox::clicked, this,
                [title, store](bool on) { RunGuardedEntry(title, [&] { store(on); }); });
    }

    bool refreshing_ = false;
    // The widgets belong to their Qt parents and go with the page, so nothing here is deleted by
    // hand. The members hold those that are still needed after the constructor; the other widgets
    // are reached through their connections alone.
    QGroupBox* frame_ = nullptr;
    RowListWidget* list_ = nullptr;
    QPushButton* clearOne_ = nullptr;
    QPushButton* clearAll_ = nullptr;
    QLabel* dimColour_ = nullptr;
    QScrollBar* dimBar_ = nullptr;
    QLabel* dimValue_ = nullptr;
    QComboBox* attachTo_ = nullptr;
    QCheckBox* delay_ = nullptr;
    QScrollBar* delayBar_ = nullptr;
    QLabel* delayLabel_ = nullptr;
    QCheckBox* fadeIn_ = nullptr;
    QScrollBar* fadeInSpeed_ = nullptr;
    QLabel* fadeInSpeedLabel_ = nullptr;
    QScrollBar* fadeInStep_ = nullptr;
    QLabel* fadeInStepLabel_ = nullptr;
    QCheckBox* fadeOut_ = nullptr;
    QScrollBar* fadeOutSpeed_ = nullptr;
    QLabel* fadeOutSpeedLabel_ = nullptr;
    QScrollBar* fadeOutStep_ = nullptr;
    QLabel* fadeOutStepLabel_ = nullptr;
    QCheckBox* fanfare_ = nullptr;
};

// Page 1: the six picture elements of the current type.
class ElementPage : public CreditsDesignerPage {
  public:
    explicit ElementPage(QWidget* owner)
        : CreditsDesignerPage(owner, Qt::Tool | Qt::FramelessWindowHint) {
        PreparePage(this, owner, "fCredits2");
        // Like the image page's constructor, this one goes from state to widgets to Refresh to
        // connections, and the order matters for the same reasons.
        InitCreditElementPage();
        frame_ = PageFrame(this, "frmElements", "Background Elements", QRect(4, 2, 1016, 368));

        list_ = new RowListWidget(frame_);
        list_->setObjectName("elList");
        list_->setGeometry(10, 24, 270, 334);

        auto* slotFrame =
            PageFrame(frame_, "frmLocalElements", "Elements", QRect(292, 18, 200, 230));
        // The buttons share slotFrame as parent, and Qt lets one radio button per parent be on at
        // a time, which makes the slots exclusive. Object names count from 0 while captions and
        // slot numbers count from 1: i = 2 is optElement2, "Element 3", at y = 26 + 64 = 90.
        for (int i = 0; i < kPictureElements; ++i) {
            auto* option = new QRadioButton(QString("Element %1").arg(i + 1), slotFrame);
            option->setObjectName(QString("optElement%1").arg(i));
            option->setGeometry(14, 26 + 32 * i, 170, 24);
            option->setFont(PageFont());
            slots_[static_cast<std::size_t>(i)] = option;
            // `i` is captured by value, as the loop variable is gone when a click comes. Slots are
            // passed on as 1 to 6, because 0 means no slot.
            connect(option, &QRadioButton::clicked, this,
                    [i] { RunGuardedEntry("Element Slot", [i] { ChooseElementSlot(i + 1); }); });
        }

        auto* position = PageFrame(frame_, "frmPosition", "Position", QRect(504, 18, 300, 230));
        auto* centreV =
            Button(position, "cmdEcenterV", "Center Vertically", QRect(10, 26, 280, 26));
        auto* centreH =
            Button(position, "cmdEcenterH", "Center Horizontally", QRect(10, 56, 280, 26));
        Label(position, "Label6", "Move Element", QRect(10, 92, 150, 20));
        onePixel_ = Check(position, "Check1", "1 Pixel At A Time", QRect(10, 114, 200, 22));
        // The index is the direction handed to PressElementArrow: 0 left, 1 right, 2 up, 3 down.
        // Both arrays must keep this order, or an arrow would move the element another way than it
        // points.
        const char* arrows[4] = {"<", ">", "^", "v"};
        const QRect places[4] = {QRect(60, 160, 40, 30), QRect(140, 160, 40, 30),
                                 QRect(100, 140, 40, 20), QRect(100, 190, 40, 20)};
        for (int d = 0; d < 4; ++d) {
            // The name is left empty here and set on the next line, since it carries the direction
            // number.
            auto* arrow = Button(position, "", arrows[d], places[d]);
            arrow->setObjectName(QString("cmdMoveElement%1").arg(d));
            // The move begins when the button goes down, not on the finished click, and `released`
            // ends it. Both signals must stay connected, or ReleaseElementArrow would not follow a
            // press. The Refresh brings the X and Y label up to date after the press.
            connect(arrow, &QPushButton::pressed, this, [this, d] {
                RunGuardedEntry("Move Element", [d] { PressElementArrow(d); });
                Refresh();
            });
            connect(arrow, &QPushButton::released, this, [] { ReleaseElementArrow(); });
        }
        position_ = Label(position, "elementXYLabel", "X =", QRect(190, 166, 106, 20));

        auto* attach =
            PageFrame(frame_, "frmElementAttach", "Attach Elements", QRect(292, 256, 712, 104));
        auto* attachAll =
            Button(attach, "cmdAttachElementToAll", "Attach These Elements To ALL Credit Types",
                   QRect(10, 26, 692, 26));
        auto* clearOne = Button(attach, "cmdClearElement", "Clear Element", QRect(10, 60, 150, 28));
        auto* clearType =
            Button(attach, "cmdClearAllElements", "Clear All Elements", QRect(166, 60, 180, 28));
        auto* clearAll = Button(attach, "cmdClearAllElementsAll",
                                "Clear All Elements For ALL Credit Types", QRect(352, 60, 350, 28));

        Refresh();

        // A picture goes to the slot chosen on the radio buttons: the rule gets the row alone and
        // takes the slot from the shared state.
        list_->OnChoose([](int row) {
            RunGuardedEntry("Element Picture", [row] { SelectElementPicture(row); });
        });
        connect(onePixel_, &QCheckBox::clicked, this,
                [](bool on) { RunGuardedEntry("One Pixel", [on] { SetOnePixelMove(on); }); });
        connect(centreH, &QPushButton::clicked, this,
                Guarded("Center Element", [] { CenterElementHorizontally(); }));
        connect(centreV, &QPushButton::clicked, this,
                Guarded("Center Element", [] { CenterElementVertically(); }));
        connect(clearOne, &QPushButton::clicked, this,
                Guarded("Clear Element", [] { ClearCurrentElement(); }));
        connect(clearType, &QPushButton::clicked, this,
                Guarded("Clear All Elements", [] { ClearTypeElements(); }));
        connect(clearAll, &QPushButton::clicked, this,
                Guarded("Clear All Elements", [] { ClearAllTypesElements(); }));
        connect(attachAll, &QPushButton::clicked, this,
                Guarded("Attach Elements", [] { AttachElementsToAllTypes(); }));
    }

    // Shows OpeningCreditsElementPage in the widgets. The radio buttons and the tick box are
    // connected by `clicked`, so setting them here starts no rule.
    void Refresh() override {
        const CreditElementPageState& s = OpeningCreditsElementPage;
        refreshing_ = true;
        // As on the image page, the rows are refilled when the count differs, not when a name
        // does.
        if (list_->count() != static_cast<int>(s.Pictures.size())) FillList(list_, s.Pictures);
        ShowRow(list_, s.Selected);
        onePixel_->setChecked(s.OnePixelChecked);
        position_->setText(PageText(s.PositionLabel));
        // The range test protects the array index. Slot 3 ticks slots_[2], and Qt unticks the
        // button that was on; with 0, or a number above the last slot, the buttons stay as they
        // are.
        if (s.ChosenSlot >= 1 && s.ChosenSlot <= kPictureElements)
            slots_[static_cast<std::size_t>(s.ChosenSlot - 1)]->setChecked(true);
        refreshing_ = false;
    }
    // Acts on the outer frame, and Qt carries the change to the nested frames, so the slots,
    // arrows and attach buttons go off and on together.
    void SetFrameEnabled(bool enabled) override { frame_->setEnabled(enabled); }

  private:
    bool refreshing_ = false;
    QGroupBox* frame_ = nullptr;
    RowListWidget* list_ = nullptr;
    // Indexed by slot number less one. The braces start the pointers at null until the
    // constructor's loop fills them.
    std::array<QRadioButton*, kPictureElements> slots_{};
    QCheckBox* onePixel_ = nullptr;
    QLabel* position_ = nullptr;
};

}  // namespace

// The class stays private to this file, so callers work through Refresh and SetFrameEnabled.
// Making a page also runs InitCreditImagePage, which works on state shared by the whole program
// and not on this page alone.
CreditsDesignerPage* MakeCreditImagePage(QWidget* owner) {
    return new ImagePage(owner);
}

// The same holds here, with InitCreditElementPage: a second page would share its state with the
// first and not have its own.
CreditsDesignerPage* MakeCreditElementPage(QWidget* owner) {
    return new ElementPage(owner);
}

}  // namespace velmora
