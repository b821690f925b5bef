// The help-file editor's window (Qt): controls laid out in pixels, each event handed to
// the editor's rules as a guarded procedure, then the rules' state shown again.
#include "assistant/help_editor_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "assistant/help_editor.h"
#include "core/error_trace.h"
#include "gfx/window_close.h"
#include "platform/picture_box.h"
#include "platform/text_codec.h"
#include "records/records_window_tools.h"
#include "ui/text_box_window.h"

namespace velmora {

namespace {

// The list spans x 5 to 400 and the editing panel 405 to 795 within the 800. Both start 5 below
// the menu and are 580 - 22 - 10 = 548 high, so a change here moves them together.
constexpr int kWidth = 800;
constexpr int kHeight = 580;
constexpr int kMenuHeight = 22;
constexpr int kPreviewHeight = 450;
const QColor kLightYellow(255, 255, 192);  // colour 14 of the 16-colour palette, as a pane

// The game's line breaks are CR LF; the edit box has one break a line.
QString ShownBody(const std::string& body) {
    // Gives the form that Qt's plain text has, so Sync can compare it with what the edit box and
    // the preview label hold.
    QString text = ToQt(body);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QLabel* Caption(QWidget* parent, const char* text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// The caller keeps no ownership: the parent deletes the box, as it does every control made in this
// window.
QLineEdit* Box(QWidget* parent, QRect place) {
    auto* box = new QLineEdit(parent);
    box->setGeometry(place);
    return box;
}

// A framed Yes/No pair of push-style option buttons; "No" chosen.
QButtonGroup* YesNo(QWidget* parent, const char* frame, QRect place) {
    // The button ids carry the meaning: 0 is Yes and 1 is No, relied on by the idClicked handlers
    // and by Sync. The group is exclusive by default, so checking one button releases the other.
    // The buttons lie at x 8 and 60 and end at 108, inside a frame 112 wide.
    auto* box = new QGroupBox(frame, parent);
    box->setGeometry(place);
    auto* group = new QButtonGroup(box);
    const char* captions[2] = {"Yes", "No"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(captions[i], box);
        b->setCheckable(true);
        b->setGeometry(8 + i * 52, 18, 48, 22);
        group->addButton(b, i);
    }
    group->button(1)->setChecked(true);
    return group;
}

// An unchanged box is left alone because setText moves the cursor to the end. Sync runs after
// every keystroke, so without the test typing in the middle of a text would throw the cursor to
// its end.
void SetText(QLineEdit* box, const std::string& text) {
    const QString shown = ToQt(text);
    if (box->text() != shown) box->setText(shown);
}

}  // namespace

// The path of almost every user event: the handler changes the rules' globals, then Sync copies
// them back into the controls. Handlers therefore touch no widget themselves. The title names the
// guarded procedure.
template <typename F>
void HelpEditorWindow::Handle(const char* title, F handler) {
    // Controls that Sync fills may signal a change of their own. Dropping those here keeps a
    // half-shown state from being written back into the record, and keeps Sync from calling
    // itself.
    if (syncing_) return;
    RunGuardedEntry(title, handler);
    Sync();
}

// Only builds and connects the controls; the rules' state is first shown by LoadForm, which is to
// be called afterwards. The window flags leave a title and a close button but no minimise button,
// so minimising is offered by the Hide entry. Positions are absolute, hence the fixed size.
HelpEditorWindow::HelpEditorWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("hForm");
    setFixedSize(kWidth, kHeight);

    menu_ = new QMenuBar(this);
    menu_->setGeometry(0, 0, kWidth, kMenuHeight);
    hide_ = menu_->addAction("Hide   ");
    QAction* modal = menu_->addAction("Modal");
    QAction* nonModal = menu_->addAction("Non-Modal");
    QAction* parse = menu_->addAction("Parse");
    QAction* all = menu_->addAction("All  ");
    QAction* write = menu_->addAction("Write To Disk");
    // Minimising changes nothing in the rules' state, so it needs neither Handle nor a Sync.
    connect(hide_, &QAction::triggered, this, [this] { showMinimized(); });
    connect(modal, &QAction::triggered, this,
            [this] { Handle("Help Filter", [] { SetHelpListFilter(1); }); });
    connect(nonModal, &QAction::triggered, this,
            [this] { Handle("Help Filter", [] { SetHelpListFilter(2); }); });
    connect(parse, &QAction::triggered, this,
            [this] { Handle("Help Filter", [] { SetHelpListFilter(3); }); });
    connect(all, &QAction::triggered, this,
            [this] { Handle("Help Filter", [] { SetHelpListFilter(0); }); });
    connect(write, &QAction::triggered, this,
            [this] { Handle("Write To Disk", [] { WriteHelpFile(); }); });

    list_ = new RowListWidget(this);
    list_->setGeometry(5, kMenuHeight + 5, 395, kHeight - kMenuHeight - 10);
    list_->setFont(DesignFont("Courier New", 8.25, false));
    // A record opens on a double-click or Enter.
    list_->OnOpen([this](int row) { Handle("Help List", [row] { HelpListDoubleClick(row); }); });

    panel_ = new QWidget(this);
    panel_->setGeometry(405, kMenuHeight + 5, 390, kHeight - kMenuHeight - 10);
    QWidget* p = panel_;
    Caption(p, "Current Record:", 5, 8);
    recordNo_ = Box(p, QRect(105, 5, 50, 22));
    recordNo_->setReadOnly(true);
    Caption(p, "Title", 5, 34);
    title_ = Box(p, QRect(5, 50, 375, 22));
    Caption(p, "Sub-Title", 5, 76);
    subTitle_ = Box(p, QRect(5, 92, 375, 22));
    Caption(p, "Body", 5, 118);
    body_ = new QPlainTextEdit(p);
    body_->setGeometry(5, 134, 375, 170);
    body_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A two by two grid. For q = 3, x is 5 + 190 = 195 and y is 310 + 42 = 352; its box runs from
    // 368 to 390, just above the frames at 398.
    for (int q = 0; q < 4; ++q) {
        const int x = 5 + (q % 2) * 190;
        const int y = 310 + (q / 2) * 42;
        const std::string label = "Question " + std::to_string(q + 1) + " Text";
        QLabel* caption = Caption(p, "", x, y);
        caption->setText(QString::fromStdString(label));
        // Caption sized the label for an empty text, so it is measured again once the real one is
        // set.
        caption->adjustSize();
        questions_[q] = Box(p, QRect(x, y + 16, 185, 22));
    }
    parse_ = YesNo(p, "Parse Record", QRect(5, 398, 112, 46));
    modal_ = YesNo(p, "Open Modal", QRect(121, 398, 112, 46));
    auto* extFrame = new QGroupBox("Extension", p);
    extFrame->setGeometry(237, 398, 66, 46);
    ext_ = Box(extFrame, QRect(6, 18, 48, 22));
    auto* extOfFrame = new QGroupBox("Extension Of", p);
    extOfFrame->setGeometry(307, 398, 80, 46);
    extOf_ = Box(extOfFrame, QRect(6, 18, 50, 22));
    auto* displayBut = new QPushButton("Display Current", p);
    displayBut->setGeometry(5, 455, 120, 28);
    auto* displayArrayBut = new QPushButton("Display Array", p);
    displayArrayBut->setGeometry(130, 455, 120, 28);
    auto* addBut = new QPushButton("Add To Array", p);
    addBut->setGeometry(255, 455, 125, 28);
    // Stays hidden until a Sync finds HelpPanel.Visible set.
    panel_->hide();

    ConnectTextBox(title_, {50}, [this](const std::string& t) {
        Handle("Help Title", [t] { HelpTitleChanged(t); });
    });
    ConnectTextBox(subTitle_, {50}, [this](const std::string& t) {
        Handle("Help Sub-Title", [t] { HelpSubTitleChanged(t); });
    });
    // The body takes 1,000 characters, a line end counting two.
    ConnectTextBox(body_, {1000, true}, [this](const std::string& body) {
        Handle("Help Body", [body] { HelpBodyChanged(body); });
    });
    for (int q = 0; q < 4; ++q) {
        // q is captured by value because the loop has ended by the time the text changes. The
        // rules number the questions 1 to 4, hence q + 1.
        ConnectTextBox(questions_[q], {25}, [this, q](const std::string& t) {
            Handle("Help Question", [q, t] { HelpQuestionChanged(q + 1, t); });
        });
    }
    // idClicked comes only from a person's click, not from setChecked, so Sync can set the buttons
    // without raising it.
    connect(parse_, &QButtonGroup::idClicked, this,
            [this](int id) { Handle("Parse Record", [id] { HelpParseChosen(id == 0); }); });
    connect(modal_, &QButtonGroup::idClicked, this,
            [this](int id) { Handle("Open Modal", [id] { HelpModalChosen(id == 0); }); });
    ConnectTextBox(ext_, {4}, [this](const std::string& t) {
        Handle("Help Extension", [t] { HelpExtensionChanged(t); });
    });
    ConnectTextBox(extOf_, {4}, [this](const std::string& t) {
        Handle("Help Extension Of", [t] { HelpExtensionOfChanged(t); });
    });
    connect(displayBut, &QPushButton::clicked, this,
            [this] { Handle("Display Current", [] { HelpDisplayCurrent(); }); });
    connect(displayArrayBut, &QPushButton::clicked, this,
            [this] { Handle("Display Array", [] { HelpDisplayArray(); }); });
    connect(addBut, &QPushButton::clicked, this,
            [this] { Handle("Add To Array", [] { HelpAddToArray(); }); });

    // The preview at the top-left corner of the window's client area, under the menu, which
    // stays in reach; a click on it, its text or its background, or Escape hides it.
    preview_ = new QWidget(this);
    // A plain child widget does not paint its own background otherwise, and the list and panel
    // beneath would show through.
    preview_->setAutoFillBackground(true);
    QPalette pal = preview_->palette();
    pal.setColor(QPalette::Window, kLightYellow);
    pal.setColor(QPalette::WindowText, Qt::black);
    preview_->setPalette(pal);
    previewText_ = new QLabel(preview_);
    previewText_->setWordWrap(true);
    // Text that looks like markup is shown as written, not interpreted.
    previewText_->setTextFormat(Qt::PlainText);
    previewText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    previewText_->setFont(DesignFont("Verdana", 10, true));
    // A label has no click signal. Both the label and the pane around it are watched, so a click
    // on either is seen by eventFilter.
    previewText_->installEventFilter(this);
    preview_->installEventFilter(this);
    previewBar_ = new QScrollBar(Qt::Vertical, preview_);
    // Scrolling slides the label up behind the pane's edge: at value 100 its top is at -95.
    connect(previewBar_, &QScrollBar::valueChanged, this,
            [this](int v) { previewText_->move(5, 5 - v); });
    preview_->hide();
    preview_->setCursor(Qt::PointingHandCursor);
    // Child widgets inherit the pane's hand cursor; the bar gets the arrow back because a click on
    // it scrolls and does not close the preview.
    previewBar_->setCursor(Qt::ArrowCursor);
    previewText_->setToolTip("Click or press Escape to close the preview");
    // A close by the title bar or the window manager asks first about edits not yet added.
    RouteCloseToOwnStep(this, "Help Editor Close", [this] {
        // The window is hidden, not destroyed. Sync runs on either answer, since the questions may
        // have added or written records even when the window stays open.
        if (HelpEditorMayClose()) hide();
        Sync();
    });
}

// HelpFiles must be filled before this call. The caption is set first, so it already names the
// file while the load asks its questions.
void HelpEditorWindow::LoadForm() {
    syncing_ = true;
    setWindowTitle(QString::fromStdString(HelpFiles.HelpFile));
    syncing_ = false;
    RunGuardedEntry("Help Editor Load", [] { LoadHelpEditor(); });
    Sync();
}

void HelpEditorWindow::ShowPreview() {
    const int width = previewBar_->value() + 350;
    preview_->setGeometry(0, kMenuHeight, width, kPreviewHeight);
    const int barWidth = previewBar_->sizeHint().width();
    // The text must be set and the width fixed before the height is measured, since wrapping
    // depends on both. At width 350 with a bar of 16, the label is 314 wide and ends at 319, clear
    // of the bar at 330.
    previewText_->setText(ShownBody(HelpPanel.PreviewText));
    const int textWidth = width - (barWidth + 20);
    previewText_->setFixedWidth(textWidth);
    previewText_->setFixedHeight(previewText_->heightForWidth(textWidth));
    // Placed directly because setValue(0) signals nothing when the bar already stands at 0, and
    // the branch without a bar never moves the label.
    previewText_->move(5, 5);
    previewBar_->setGeometry(width - barWidth - 4, 0, barWidth, kPreviewHeight - 4);
    const int textHeight = previewText_->height();
    // A text 700 high gives the range 0 to 250; one of exactly 450 gets no bar.
    if (textHeight > kPreviewHeight) {
        previewBar_->setRange(0, textHeight - kPreviewHeight);
        previewBar_->setPageStep(kPreviewHeight);
        previewBar_->setSingleStep(QFontMetrics(previewText_->font()).height());
        previewBar_->setValue(0);
        previewBar_->show();
    } else {
        previewBar_->hide();
    }
    preview_->show();
    preview_->raise();
}

// Copies state one way, from the rules to the controls. The flag must stay set until the last
// control is filled, and an early return would leave it set and make Handle ignore all later
// events.
void HelpEditorWindow::Sync() {
    syncing_ = true;
    hide_->setEnabled(HelpHideEnabled);

    // The list: rebuilt when its lines changed, scrolled to the edited record's row.
    bool same = list_->count() == static_cast<int>(HelpList.size());
    // Stops at the first line that differs.
    for (int i = 0; same && i < list_->count(); ++i)
        same = list_->item(i)->text() == ToQt(HelpList[static_cast<std::size_t>(i)]);
    if (!same) {
        // Holds back repainting while many items change.
        list_->setUpdatesEnabled(false);
        // With an equal count only the texts are replaced, so the scroll position and the items
        // survive an edit. Another count, as after most filter changes, rebuilds the list and
        // scrolls it.
        if (list_->count() == static_cast<int>(HelpList.size())) {
            for (int i = 0; i < list_->count(); ++i)
                list_->item(i)->setText(ToQt(HelpList[static_cast<std::size_t>(i)]));
        } else {
            list_->clear();
            for (const std::string& line : HelpList) list_->addItem(ToQt(line));
            // A filter that matches no record leaves no item to scroll to.
            if (list_->count() > 0)
                list_->scrollToItem(list_->item(HelpListTopRow), QAbstractItemView::PositionAtTop);
        }
        list_->setUpdatesEnabled(true);
    }

    const HelpEditorPanel& p = HelpPanel;
    SetText(recordNo_, p.RecordNo);
    SetText(title_, p.Title);
    SetText(subTitle_, p.SubTitle);
    // Compared in the shown form: the box returns single line feeds, so a raw CR LF body of
    // several lines would differ each time and be refilled at every keystroke.
    if (body_->toPlainText() != ShownBody(p.Body)) SetTextBoxText(body_, p.Body);
    for (int q = 0; q < 4; ++q) SetText(questions_[q], p.Questions[q]);
    parse_->button(p.Parse ? 0 : 1)->setChecked(true);
    modal_->button(p.Modal ? 0 : 1)->setChecked(true);
    SetText(ext_, p.Extension);
    SetText(extOf_, p.ExtensionOf);
    panel_->setVisible(p.Visible);

    // A preview already showing this text is left alone, so that other events do not scroll it
    // back to the top.
    if (p.PreviewVisible && (!preview_->isVisible() ||
                             previewText_->text() != ShownBody(p.PreviewText))) {
        ShowPreview();
    } else if (!p.PreviewVisible) {
        preview_->hide();
    }
    syncing_ = false;
}

bool HelpEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == previewText_ || watched == preview_) &&
        event->type() == QEvent::MouseButtonRelease) {
        // The preview is closed through the rules, not hidden here: Sync would show it again while
        // PreviewVisible was still set.
        Handle("Help Preview", [] { HelpPreviewClicked(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void HelpEditorWindow::keyPressEvent(QKeyEvent* event) {
    // Reached when the focused control leaves Escape unhandled. With no preview open the key takes
    // Qt's usual course.
    if (event->key() == Qt::Key_Escape && preview_->isVisible()) {
        Handle("Help Preview", [] { HelpPreviewClicked(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

// Paints the window with its child controls into an image, which does not need it to be on the
// screen.
QImage HelpEditorWindow::Render() {
    return grab().toImage();
}

}  // namespace velmora
