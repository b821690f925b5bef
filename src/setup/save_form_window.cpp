// The saved-game window (Qt).
#include "setup/save_form_window.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <algorithm>
#include <functional>

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/startup_files.h"
#include "gfx/row_list_widget.h"
#include "gfx/skin_background_window.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "platform/text_codec.h"
#include "setup/label_button_widget.h"
#include "setup/save_form.h"
#include "ui/main_window_layout.h"
#include "ui/text_box_window.h"

namespace velmora {

namespace {

// The state's texts are single-byte cp1252, while fromStdString reads UTF-8, so a byte above 0x7F
// must be converted first: é is E9 in the state and has to reach Qt as C3 A9.
QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

QColor ToQColor(Colour c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

QFont BoldFont(const std::string& name) {
    QFont f(QString::fromStdString(name.empty() ? std::string("Verdana") : name));
    f.setPointSize(10);
    f.setBold(true);
    return f;
}

// The dialog keeps no save logic: an event runs a SaveForm function through Entry, which then
// either closes the window or calls Sync to redraw every widget from SaveForm. The constructor
// already reads that state, so LoadSaveForm must have run before one is built.
class SaveFormDialog : public QDialog {
  public:
    explicit SaveFormDialog(QWidget* owner) : QDialog(owner) {
        // CustomizeWindowHint with only the title hint gives a title bar without a close button.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setWindowTitle(ToQt(AppTitle));
        setFixedSize(kSaveFormWidth, kSaveFormHeight);
        background_.load(QString::fromStdString(
            ResolvePath(DataPath + "\\PicBG\\" + CurGame.SkinBGFile.trimmed()).string()));

        info_ = new QLabel(this);
        info_->setFont(BoldFont(MainFontName));
        QPalette infoPal = info_->palette();
        infoPal.setColor(QPalette::WindowText, ToQColor(CurGame.HiliteColor));
        info_->setPalette(infoPal);
        info_->move(kSaveListLeft, 5);
        list_ = new RowListWidget(this);
        list_->setGeometry(kSaveListLeft, kSaveListTop, kSaveListWidth, kSaveListHeight);
        list_->setFont(BoldFont(MenuFontName));
        QPalette pal = list_->palette();
        pal.setColor(QPalette::Base, ToQColor(CurGame.MenuTextColor));
        pal.setColor(QPalette::Text, ToQColor(CurGame.SubMenuColor));
        list_->setPalette(pal);
        list_->OnChoose(
            [this](int row) { Entry("Save List Click", [row] { SaveListClick(row); }); });
        // Enter on the highlighted row acts as the open label; Tab reaches the label buttons.
        list_->OnOpen(
            [this](int row) { Entry("Save List Enter", [row] { SaveListOpen(row); }); });
        create_ = Button([] { SaveFormCreateNewAct(); });
        open_ = Button([] { SaveFormOpenGameAct(); });
        delete_ = Button([] { SaveFormDeleteAct(); });
        close_ = Button([] { SaveFormCloseAct(); });
        text_ = new QLineEdit(this);
        text_->setFont(BoldFont(MenuFontName));
        text_->setStyleSheet("QLineEdit { background: rgb(0, 0, 0); color: rgb(255, 255, 0); }");
        text_->hide();
        // Typing goes round Entry, so no Sync follows a keystroke and nothing moves or refills the
        // box while the player is in it.
        ConnectTextBox(text_, {kSaveDescLength}, [](const std::string& t) {
            RunGuardedEntry("Save Text Change", [&] { SaveFormTextChanged(t); });
        });
        // Key presses go to the widget that has the focus, so the dialog sees Enter ahead of the
        // box and the list only by filtering their events.
        text_->installEventFilter(this);
        list_->installEventFilter(this);
        Sync();
    }

    // Shows the state: the list, the captions, what is shown and enabled, and the places.
    void Sync() {
        const SaveFormState& f = SaveForm;
        info_->setText(ToQt(f.InfoCaption));
        info_->adjustSize();
        // A differing count alone would miss a row whose text changed, hence the stale mark.
        // Without either the items stay, so a plain click on a row does not rebuild the list under
        // the pointer.
        if (list_->count() != static_cast<int>(f.Rows.size()) || rowsStale_) {
            list_->clear();
            for (const SaveRow& r : f.Rows) {
                auto* item = new QListWidgetItem(ToQt(r.Text), list_);
                item->setData(Qt::UserRole, r.Slot);
            }
            rowsStale_ = false;
        }
        if (f.ChosenRow < 0)
            list_->clearSelection();
        else if (list_->currentRow() != f.ChosenRow)
            list_->setCurrentRow(f.ChosenRow);
        list_->setEnabled(f.ListEnabled);
        const int below = kSaveButtonsTop;
        const int right = kSaveListLeft + kSaveListWidth;
        // Show comes before each move because it fits the label to its caption, and the places
        // aligned right need that width: a close label 50 wide goes to x 856 - 50 = 806.
        Show(close_, f.Close);
        close_->move(right - close_->width(), 5);
        Show(open_, f.OpenGame);
        Show(delete_, f.DeleteGame);
        Show(create_, f.CreateNew);
        if (f.Describing || f.Saving) {
            // The box starts after the save label and keeps its right end.
            const int left = std::max(kDescLeft, kSaveListLeft + open_->width() + 8);
            // With an open label 40 wide, 9 + 40 + 8 = 57 is below 63, so the box runs from 63 for
            // 640 pixels. With one 100 wide it starts at 117 and is 586 wide, ending at 703 both
            // times.
            text_->setGeometry(left, kSaveListTop + kSaveListHeight + 5,
                               kDescLeft + kDescWidth - left, 24);
            // The text is filled in only when the box appears. Doing it on every Sync would move
            // the cursor and select again what the player has typed.
            if (!text_->isVisible()) {
                text_->setText(ToQt(f.DescText));
                text_->selectAll();
                text_->show();
                text_->setFocus();
            }
            // While only Saving is set the box is hidden, but the labels keep the places they had
            // beside it.
            text_->setVisible(f.Describing);
            open_->move(kSaveListLeft, text_->y() + 3);
            create_->move(kDescTagLeft, text_->y() + 3);
        } else {
            text_->hide();
            open_->move(kSaveListLeft, below);
            // Delete ends at x 857 and create at 856 on the same line, so they would cover each
            // other if the state showed both.
            delete_->move(width() - (delete_->width() + kSaveListLeft), below);
            create_->move(right - create_->width(), below);
        }
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // A picture that did not load leaves a null pixmap, and plain dark grey is painted
        // instead.
        if (!background_.isNull())
            PaintSkinBackground(p, rect(), background_);
        else
            p.fillRect(rect(), QColor(40, 40, 40));
    }
    // Returning true keeps the key from the widget; whatever is not handled here goes on to it
    // through the base class.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == list_ && e->type() == QEvent::KeyPress && list_->HighlightedRow() < 0) {
            // With no row highlighted (none listed, or none chosen yet) Enter has no row to
            // open: it makes a new save, as the create label does.
            const auto* key = static_cast<QKeyEvent*>(e);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                if (!key->isAutoRepeat())
                    Entry("Save List Enter", [] { SaveListEnterWithNoRow(); });
                // Repeats of a held Enter are swallowed too, though they do nothing.
                return true;
            }
        }
        if (watched == text_ && e->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(e);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // The Enter that opened the box from the list, held, repeats into it: only a
                // fresh press saves.
                if (key->isAutoRepeat()) return true;
                // Starts false, so a handler that ends without an answer lets the key go on to the
                // box.
                bool handled = false;
                Entry("Save Text Key", [&] { handled = SaveFormKeyPress(13); });
                return handled;
            }
        }
        return QDialog::eventFilter(watched, e);
    }
    void reject() override {
        // Escape closes as the close label does.
        SaveFormCloseAct();
        // The act is called directly, not through Entry, because the dialog closes here whatever
        // the close request says.
        QDialog::reject();
    }

  private:
    ToolLabelButton* Button(std::function<void()> act) {
        auto* b = new ToolLabelButton(this, [this, act] {
            // Must be set before Entry runs, since the Sync at its end reads it.
            rowsStale_ = true;  // a delete builds the list again
            Entry("Save Form Label", act);
        });
        b->setFont(BoldFont(MainFontName));
        // A label that does not answer (the kind tag, "Saving...") is dimmed a little but
        // stays readable on the skin.
        QPalette pal = b->palette();
        QColor text = ToQColor(CurGame.TextColor);
        // This call sets the colour for all groups, the disabled one included, so the dimmed
        // colour has to be set after it.
        pal.setColor(QPalette::WindowText, text);
        text.setAlpha(170);
        pal.setColor(QPalette::Disabled, QPalette::WindowText, text);
        b->setPalette(pal);
        b->hide();
        return b;
    }
    static void Show(QLabel* l, const SaveLabel& s) {
        l->setText(ToQt(s.Caption));
        l->adjustSize();
        l->setEnabled(s.Enabled);
        l->setVisible(s.Visible);
    }
    // Runs a handler guarded; the window closes when the form asks, else shows the state.
    void Entry(const char* title, const std::function<void()>& run) {
        RunGuardedEntry(title, run);
        if (SaveFormCloseRequested)
            accept();
        else
            Sync();
    }

    QPixmap background_;
    QLabel* info_ = nullptr;
    RowListWidget* list_ = nullptr;
    ToolLabelButton *create_ = nullptr, *open_ = nullptr, *delete_ = nullptr, *close_ = nullptr;
    QLineEdit* text_ = nullptr;
    // Makes the next Sync rebuild the rows even when their number is unchanged.
    bool rowsStale_ = true;
};

}  // namespace

// The caller owns the dialog although `owner` is its Qt parent, so it must be destroyed before
// `owner`, which would otherwise delete it as well.
std::unique_ptr<QDialog> MakeSaveFormDialog(QWidget* owner) {
    return std::make_unique<SaveFormDialog>(owner);
}

void InstallSaveFormWindow(QWidget* owner) {
    // The hook may outlive `owner`: the QPointer then reads null and the dialog opens without a
    // parent.
    QPointer<QWidget> parent(owner);
    Hooks.ShowSaveForm = [parent] {
        LoadSaveForm();
        {
            // The inner block destroys the dialog before UnloadSaveForm changes the state it draws
            // from. The unload runs however the window was closed, as the result of exec is not
            // looked at.
            SaveFormDialog dialog(parent.data());
            dialog.exec();
        }
        UnloadSaveForm();
    };
}

}  // namespace velmora
