// The companion lines editor window (Qt).
#include "editors/companion_lines_window.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>

#include <functional>

#include "core/error_trace.h"
#include "editors/companion_lines.h"
#include "gfx/picture_box_widget.h"
#include "gfx/row_list_widget.h"
#include "gfx/skin_background_window.h"
#include "gfx/window_close.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "ui/text_box_window.h"

namespace velmora {

namespace {

// Shows the editor state LoveForm in a modal dialog and passes the person's actions back to it. A
// list choice or a label's press and release calls the matching editor function, after which Sync
// copies LoveForm into the widgets; typing only stores the text. The window decides nothing
// itself: skinPath_, lines_ and shownText_ just remember what was last shown, so unchanged parts
// are left alone. LoveForm must be loaded before the window is built, because Sync takes an
// unloaded state as the editor's end.
constexpr int kWidth = 644;
constexpr int kHeight = 462;

// Qt breaks lines at a bare line feed, so each CR LF pair becomes one.
QString ToQt(const std::string& cp1252) {
    QString s = QString::fromStdString(Cp1252ToUtf8(cp1252));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

QPalette LinePalette(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, QColor(128, 0, 0));
    pal.setColor(QPalette::Text, QColor(192, 192, 192));
    pal.setColor(QPalette::Highlight, QColor(192, 192, 192));
    pal.setColor(QPalette::HighlightedText, QColor(128, 0, 0));
    return pal;
}

// A label button: its press and release at the pointer's screen position go to the editor.
class LabelButton : public QLabel {
  public:
    // beforeRelease is asked at the release, not at the press, and false keeps the label's action
    // from running. after follows both events.
    LabelButton(QWidget* parent, LoveLabel kind, std::function<bool()> beforeRelease,
                std::function<void()> after)
        : QLabel(parent), kind_(kind), before_(std::move(beforeRelease)), after_(std::move(after)) {
        setCursor(Qt::PointingHandCursor);
        setTextFormat(Qt::PlainText);
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint at = e->globalPosition().toPoint();
        RunGuardedEntry("Companion Label Down", [&] { LoveLabelDown(kind_, at.x(), at.y()); });
        // The press moves the label only in LoveForm; this call brings the move to the screen.
        after_();
    }
    // The release goes to LoveLabelUp even when before_ refuses, since the pressed label must
    // return to its place. The point -100000, -100000 is then far outside the label's box, so
    // LabelButtonUp reports no click and no action runs.
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QPoint at = e->globalPosition().toPoint();
        if (before_()) {
            RunGuardedEntry("Companion Label Up", [&] { LoveLabelUp(kind_, at.x(), at.y()); });
        } else {
            // The typed text was refused: the label only springs back.
            RunGuardedEntry("Companion Label Up", [&] { LoveLabelUp(kind_, -100000, -100000); });
        }
        // After a successful Exit LoveForm is already reset, and this call closes the dialog.
        // Closing only hides it, so the label still exists here.
        after_();
    }

  private:
    LoveLabel kind_;
    std::function<bool()> before_;
    std::function<void()> after_;
};

class LoveFormWindow : public QDialog {
  public:
    explicit LoveFormWindow(QWidget* owner)
        : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setModal(true);
        setFixedSize(kWidth, kHeight);
        info_ = new QLabel(this);
        info_->setTextFormat(Qt::PlainText);
        list_ = new RowListWidget(this);
        // The list and the box below repeat the places held as constants in companion_lines.cpp,
        // which sets the labels around them. Change both together: the Save label's top is 185 +
        // 254 + 2 = 441, just under the box.
        list_->setGeometry(10, 25, 625, 121);
        list_->setPalette(LinePalette(list_));
        text_ = new QPlainTextEdit(this);
        text_->setGeometry(10, 185, 625, 254);
        text_->setPalette(LinePalette(text_));
        text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto after = [this] { Sync(); };
        auto always = [] { return true; };
        // Save takes the box's text only when every character can be stored.
        auto checked = [this] { return TextFits(); };
        delete_ = new LabelButton(this, LoveLabel::Delete, always, after);
        add_ = new LabelButton(this, LoveLabel::AddInfo, always, after);
        save_ = new LabelButton(this, LoveLabel::Save, checked, after);
        exit_ = new LabelButton(this, LoveLabel::Exit, always, after);
        list_->OnChoose([this](int row) {
            RunGuardedEntry("Companion List Click", [row] { LoveListClick(row); });
            Sync();
        });
        ConnectTextBox(text_, {0, true}, [this](const std::string& typed) {
            // Sync's own change of the box must not come back as typing.
            if (syncing_) return;
            RunGuardedEntry("Companion Text Change", [&] { LoveTextChange(typed); });
            // Noting the typed text as shown keeps the next Sync from setting it again, which
            // would disturb the cursor.
            shownText_ = typed;
        });
        // A close by the title bar or the window manager leaves as Exit does: the list is
        // written and a line left in the box is asked about.
        RouteCloseToOwnStep(this, "Companion Exit", [this] {
            // When the person cancels or the write fails, LoveForm stays loaded and Sync leaves
            // the window open; otherwise Sync closes it.
            LoveExitAction();
            Sync();
        });
        Sync();
    }

    // Rows are filled before the current row is set, since setCurrentRow needs them in place.
    // syncing_ covers the whole copy.
    void Sync() {
        if (!LoveForm.Loaded) {
            accept();
            return;
        }
        syncing_ = true;
        const LoveFormState& f = LoveForm;
        setWindowTitle(ToQt(f.Caption));
        if (skinPath_ != f.SkinPicture) {
            skinPath_ = f.SkinPicture;
            skin_ = QImage(QString::fromStdString(ResolvePath(skinPath_).string()));
            update();
        }
        Show(info_, f.LoveTalkInfo);
        Show(delete_, f.LoveDelete);
        Show(add_, f.LoveAddInfo);
        Show(save_, f.LoveSave);
        Show(exit_, f.LoveExit);
        QFont font = MakeFont(f.LoveSave.Font);
        list_->setFont(font);
        text_->setFont(font);
        if (lines_ != f.Lines) {
            lines_ = f.Lines;
            list_->clear();
            for (const std::string& l : lines_) list_->addItem(ToQt(l));
        }
        // A refill loses the current row, so it is chosen again here; -1, as after a delete,
        // leaves none chosen.
        if (list_->currentRow() != f.ListIndex) list_->setCurrentRow(f.ListIndex);
        if (shownText_ != f.Text) {
            shownText_ = f.Text;
            SetTextBoxText(text_, f.Text);
        }
        if (f.FocusText) {
            // The request counts once; left set, it would pull the focus back to the box at every
            // Sync.
            LoveForm.FocusText = false;
            text_->setFocus();
        }
        syncing_ = false;
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The black ground remains where no skin picture could be loaded.
        p.fillRect(rect(), Qt::black);
        if (!skin_.isNull()) PaintSkinBackground(p, rect(), QPixmap::fromImage(skin_));
    }
    // Escape does not leave: Exit, or a close by the window system, writes the list first.
    void reject() override {}

  private:
    static void Show(QLabel* w, const WindowLabel& l) {
        w->setText(ToQt(l.Caption));
        w->setFont(MakeFont(l.Font));
        QPalette pal = w->palette();
        pal.setColor(QPalette::WindowText, QtColour(l.ForeColor));
        w->setPalette(pal);
        w->setGeometry(l.Left, l.Top, std::max(1, l.Width), std::max(1, l.Height));
        w->setVisible(l.Visible);
    }

    // True when the box's text can be stored; otherwise the character is named.
    bool TextFits() {
        bool refused = false;
        RunGuardedEntry("Companion Text Check", [&] {
            // Reads the box's own Unicode text, because LoveForm.Text is Windows-1252 and can't
            // show which character that encoding lacks.
            refused = RefuseUnstorableText(text_->toPlainText().toStdString(), true);
        });
        return !refused;
    }

    QLabel* info_ = nullptr;
    LabelButton* delete_ = nullptr;
    LabelButton* add_ = nullptr;
    LabelButton* save_ = nullptr;
    LabelButton* exit_ = nullptr;
    RowListWidget* list_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QImage skin_;
    // Differs from every path LoveFormLoad builds, as those contain \PicBG\, so the first Sync
    // loads the skin.
    std::string skinPath_ = "(none)";
    std::vector<std::string> lines_;
    std::string shownText_;
    bool syncing_ = false;
};

}  // namespace

void InstallCompanionLinesWindow(QWidget* owner) {
    // Becomes null if the owner is destroyed first, so the stored function never holds a dangling
    // pointer.
    QPointer<QWidget> parent(owner);
    ShowLoveFormModal = [parent] {
        LoveFormWindow window(parent.data());
        window.exec();
    };
}

std::unique_ptr<QDialog> MakeCompanionLinesDialog(QWidget* owner) {
    return std::make_unique<LoveFormWindow>(owner);
}

QImage RenderCompanionLines() {
    // LoveForm must be loaded beforehand, or Sync returns before it fills the widgets.
    LoveFormWindow window(nullptr);
    window.Sync();
    return window.grab().toImage();
}

}  // namespace velmora
