// The opening-credits designer's Default/Saved Elements page (Qt).
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <string>

#include "core/error_trace.h"
#include "credits/credit_element_files.h"
#include "credits/opening_credits_pages_window.h"
#include "gfx/row_list_widget.h"
#include "ui/text_box_window.h"

namespace velmora {

namespace {

// Names, positions and fonts a widget, then returns the same pointer with its own type, so that a
// new widget can go straight into a typed member such as list_ or name_. It sets no parent: the
// widget must already have one, since `place` is relative to it.
template <typename W>
W* Place(W* w, const char* name, QRect place) {
    w->setObjectName(name);
    w->setGeometry(place);
    w->setFont(PageFont());
    return w;
}

// Clicks run the element-file rules as guarded entries; the rules and this page meet in the shared
// ElementFilePage state, which Refresh copies into the widgets. The page keeps no copy of that
// state, so a value set on a widget alone is overwritten by the next Refresh.
class FilesPage : public CreditsDesignerPage {
  public:
    explicit FilesPage(QWidget* owner)
        : CreditsDesignerPage(owner, Qt::Tool | Qt::FramelessWindowHint) {
        PreparePage(this, owner, "fCredits4");
        // Has to come before the Refresh that ends the constructor, because that call shows
        // whatever ElementFilePage then holds.
        RunGuardedEntry("Element Files", [] { InitElementFilePage(); });
        frame_ = PageFrame(this, "frmDefaultSave", "Default / Saved Element Files",
                           QRect(4, 2, 1016, 368));
        Place(new QLabel("Available Element Files", frame_), "Label1", QRect(10, 22, 300, 20));
        list_ = Place(new RowListWidget(frame_), "ocList", QRect(10, 44, 300, 314));
        auto* use = Place(new QPushButton("Use Selected Element File", frame_), "cmdOpenOCfile",
                          QRect(322, 44, 300, 30));
        auto* notUse = Place(new QPushButton("Do NOT Use Selected Element File", frame_),
                             "cmdDoNotUse", QRect(322, 80, 300, 30));

        auto* current =
            PageFrame(frame_, "Frame2", "Save Current Element File", QRect(322, 124, 300, 132));
        neverCurrent_ = Place(new QCheckBox("NEVER Include Background Images", current), "ocCheck1",
                              QRect(10, 26, 284, 22));
        randomCurrent_ =
            Place(new QCheckBox("Randomize Images", current), "ocCheck4", QRect(10, 52, 284, 22));
        auto* save =
            Place(new QPushButton("Save", current), "cmdSaveCurrent", QRect(10, 88, 280, 30));

        auto* fresh =
            PageFrame(frame_, "Frame1", "Save As New Element File", QRect(634, 18, 372, 238));
        neverNew_ = Place(new QCheckBox("NEVER Include Background Images", fresh), "ocCheck3",
                          QRect(10, 30, 350, 22));
        randomNew_ =
            Place(new QCheckBox("Randomize Images", fresh), "ocCheck2", QRect(10, 56, 350, 22));
        Place(new QLabel("Name Of Element File", fresh), "Label2", QRect(10, 96, 350, 20));
        name_ = Place(new QLineEdit(fresh), "txtOCfilename", QRect(10, 118, 350, 28));
        auto* saveNew = Place(new QPushButton("Save As New ...", fresh), "cmdSaveAsNew",
                              QRect(10, 158, 350, 30));

        list_->OnChoose([this](int row) {
            RunGuardedEntry("Element Files", [row] { ClickElementFile(row); });
            Refresh();
        });
        // These three buttons run their rule without a Refresh of their own, unlike the list, the
        // tick boxes and Save As New.
        connect(use, &QPushButton::clicked, this,
                Guarded("Element Files", [] { UseSelectedElementFile(); }));
        connect(notUse, &QPushButton::clicked, this,
                Guarded("Element Files", [] { DoNotUseSelectedElementFile(); }));
        connect(save, &QPushButton::clicked, this,
                Guarded("Element Files", [] { SaveCurrentElementFile(); }));
        connect(saveNew, &QPushButton::clicked, this, [this] {
            RunGuardedEntry("Element Files", [] { SaveAsNewElementFile(); });
            Refresh();
        });
        // Typed text goes to the field that Refresh reads back, so a Refresh after a tick or a
        // list click does not wipe out a half-typed name.
        ConnectTextBox(name_, {50}, [](const std::string& s) { ElementFilePage.NewName = s; });
        // `rule` is captured by value because the click comes long after the constructor has
        // returned. The signal is `clicked`, not `toggled`: setChecked in Refresh does not emit
        // it, so showing the state never runs a rule again.
        const auto tick = [this](QCheckBox* box, void (*rule)(bool)) {
            connect(box, &QCheckBox::clicked, this, [this, rule](bool on) {
                RunGuardedEntry("Element Files", [&] { rule(on); });
                Refresh();
            });
        };
        tick(neverCurrent_, TickNeverCurrent);
        tick(randomCurrent_, TickRandomCurrent);
        tick(neverNew_, TickNeverNew);
        tick(randomNew_, TickRandomNew);
        Refresh();
    }

    void Refresh() override {
        const ElementFilePageState& s = ElementFilePage;
        // The rows are rebuilt when their count or the first name differs from Files. The order of
        // the tests matters: equal counts above zero mean that both item(0) and front() exist, and
        // with no rows and no files neither is touched.
        if (list_->count() != static_cast<int>(s.Files.size()) ||
            (list_->count() > 0 && list_->item(0)->text() != PageText(s.Files.front()))) {
            list_->clear();
            for (const std::string& f : s.Files) list_->addItem(PageText(f));
        }
        // A negative Selected leaves the list's current row alone; it does not clear it.
        if (s.Selected >= 0) list_->setCurrentRow(s.Selected);
        neverCurrent_->setChecked(s.NeverCurrent);
        randomCurrent_->setChecked(s.RandomCurrent);
        randomCurrent_->setEnabled(s.RandomCurrentEnabled);
        neverNew_->setChecked(s.NeverNew);
        randomNew_->setChecked(s.RandomNew);
        randomNew_->setEnabled(s.RandomNewEnabled);
        // setText would move the cursor to the end and drop the undo history, so the box is
        // written only when its text really differs.
        if (name_->text() != PageText(s.NewName)) name_->setText(PageText(s.NewName));
    }
    // Disabling the frame disables its children too. On enabling, a box that Refresh turned off by
    // itself, such as randomNew_, stays off.
    void SetFrameEnabled(bool enabled) override { frame_->setEnabled(enabled); }

  private:
    QGroupBox* frame_ = nullptr;
    RowListWidget* list_ = nullptr;
    QCheckBox* neverCurrent_ = nullptr;
    QCheckBox* randomCurrent_ = nullptr;
    QCheckBox* neverNew_ = nullptr;
    QCheckBox* randomNew_ = nullptr;
    QLineEdit* name_ = nullptr;
};

}  // namespace

CreditsDesignerPage* MakeCreditFilesPage(QWidget* owner) {
    return new FilesPage(owner);
}

}  // namespace velmora
