// The talent inspector window talDebug (Qt).
#include "devtools/talent_viewer_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>
#include <cstdlib>

#include "assistant/assistant_window.h"
#include "base/text_utils.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/startup_files.h"
#include "devtools/viewer_openers.h"
#include "devtools/viewer_widgets.h"
#include "devtools/project_viewer.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "gfx/picture_box_widget.h"

namespace velmora {

namespace {

// The constructor sets this and the destructor clears it, so it is null while no inspector window
// exists.
talDebug* gTalDebug = nullptr;

// The design in pixels (its twips divided by 15).
constexpr int kFormWidth = 734, kFormHeight = 648;
constexpr int kUnfoldedHeight = 700;
constexpr int kKindTop = 12;
// The lefts are 178 apart and the buttons 179 wide, so neighbours overlap by one pixel.
constexpr int kKindLefts[4] = {9, 187, 365, 543};
constexpr QSize kKindSize(179, 23);
constexpr QPoint kLabel1(11, 38);
constexpr QRect kSortStrip(9, 59, 392, 21);
constexpr int kSortLefts[4] = {2, 90, 178, 266};
constexpr QSize kSortSize(88, 17);
constexpr QPoint kLabel2(9, 79);
constexpr QRect kActive(317, 80, 84, 17);
constexpr QRect kFrame1(8, 97, 391, 21);
// This place is measured in face_. The age scroll bars and kCommand4 are measured inside this
// panel, because its widget is their parent, and they move with it.
constexpr QRect kLimitBack(8, 117, 391, 165);
constexpr QRect kAgeScrolls[3] = {QRect(325, 4, 16, 32), QRect(324, 48, 16, 32),
                                  QRect(325, 94, 16, 32)};
constexpr int kAgeValueLeft = 344;
constexpr QRect kCommand4(287, 133, 90, 29);
constexpr QRect kList1(6, 310, 391, 292);
constexpr QRect kList2(407, 42, 315, 564);
constexpr QRect kCommand1(4, 619, 140, 22);
constexpr QRect kCommand2(403, 612, 94, 29);
constexpr QRect kCommand5(524, 612, 94, 29);
constexpr QRect kCommand3(636, 612, 94, 29);

constexpr Colour kLimitBackColour = RGB(0, 64, 0);
constexpr Colour kPanelYellow = RGB(255, 255, 0);
constexpr Colour kUnlitStars = RGB(0, 128, 255);
constexpr Colour kList1Back = RGB(192, 192, 192);
constexpr Colour kList2Back = RGB(0, 128, 128);

// The window's inside: it draws the talent list's column header on its surface.
class HeaderFace : public QWidget {
  public:
    // The header is kept by reference, not copied: ShowList changes the window's string and calls
    // update(), and the next paint draws the new text. The string passed in must therefore outlive
    // this widget.
    HeaderFace(QWidget* parent, const QString& header) : QWidget(parent), header_(header) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The header text spaces its column names with blanks, which works only in a font whose
        // characters share one width.
        QFont f(QString::fromStdString(MappedFontFamily("Courier New")));
        f.setPixelSize(FontPixelSize(10));
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        // 5 pixels right of the list's left edge, its top 15 pixels above the list.
        p.drawText(QRect(kList1.left() + 5, kList1.top() - 15, kList1.width(), 15),
                   Qt::AlignLeft | Qt::AlignTop, header_);
    }

  private:
    const QString& header_;
};

// The star panel's picture box, taking the button releases on it.
class StarPanelWidget : public PictureBoxWidget {
  public:
    StarPanelWidget(PictureBox& box, QWidget* parent, talDebug* form)
        : PictureBoxWidget(box, parent), form_(form) {}

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The position is relative to this widget, the same origin StarCell measures from, so no
        // offset is needed.
        form_->LimitBackMouseUp(event->position().x(), event->position().y());
    }

  private:
    talDebug* form_;
};

QLabel* PanelLabel(const QString& text, QWidget* parent, const QRect& place, bool right) {
    QLabel* label = MakeInspectorLabel(parent, place);
    label->setText(text);
    SetLabelColour(label, kPanelYellow);
    // Captions are set right so that they end close to their scroll bar; the age values keep the
    // label's own alignment.
    if (right) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

talDebug* TalDebugInstance() {
    return gTalDebug;
}

// The state has loaded its talent list by the time the body runs, so the body only builds widgets
// and shows that state. The picture box is made in the initialiser list because the star panel's
// widget needs it.
talDebug::talDebug(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      limitBack_(
          std::make_unique<PictureBox>("LimitBack", kLimitBack.width(), kLimitBack.height())) {
    gTalDebug = this;
    setFont(ControlFont());
    setWindowTitle("Talent List");
    menu_ = new QMenuBar(this);
    talHide_ = menu_->addAction("Hide");
    const int menuHeight = menu_->sizeHint().height();
    menu_->setGeometry(0, 0, kFormWidth, menuHeight);
    face_ = new HeaderFace(this, header_);
    // The face starts below the menu bar, so the design's places can be used unchanged with 0 as
    // the top.
    face_->setGeometry(0, menuHeight, kFormWidth, kUnfoldedHeight);

    static const char* const kKinds[4] = {"Actors", "Actresses", "Producers", "Directors"};
    // A button group is exclusive by default, so checking one kind releases the others; the sort
    // and limit groups rely on the same thing.
    auto* kinds = new QButtonGroup(this);
    for (int i = 1; i <= 4; ++i) {
        QPushButton* b = MakeOptionButton(kKinds[i - 1], face_);
        b->setGeometry(QRect(QPoint(kKindLefts[i - 1], kKindTop), kKindSize));
        kinds->addButton(b, i);
        // The checked button follows the state's default. setChecked does not emit clicked, so
        // this causes no reload.
        b->setChecked(i == state_.DebugKind);
        // i is captured by value, since the loop variable is gone when the click comes.
        connect(b, &QPushButton::clicked, [this, i] { DbTypeClick(i); });
    }
    MakeInspectorLabel(face_, QRect(kLabel1, QSize(120, 17)))->setText("Sort By");
    auto* strip = new QWidget(face_);
    strip->setGeometry(kSortStrip);
    static const char* const kSorts[4] = {"First Name", "Middle Name", "Last Name", "Age"};
    auto* sorts = new QButtonGroup(this);
    for (int i = 1; i <= 4; ++i) {
        QPushButton* b = MakeOptionButton(kSorts[i - 1], strip);
        b->setGeometry(QRect(QPoint(kSortLefts[i - 1], 2), kSortSize));
        sorts->addButton(b, i);
        b->setChecked(i == state_.DebugSortBy);
        connect(b, &QPushButton::clicked, [this, i] { SortByClick(i); });
    }
    MakeInspectorLabel(face_, QRect(kLabel2, QSize(150, 17)))->setText("Limit List By");
    tActive_ = new QCheckBox("Active Only", face_);
    tActive_->setGeometry(kActive);
    connect(tActive_, &QCheckBox::clicked, [this](bool on) { TActiveClick(on); });

    auto* frame = new QWidget(face_);
    frame->setGeometry(kFrame1);
    auto* limits = new QButtonGroup(this);
    static const char* const kLimits[2] = {"No Limits", "Limit List By Values Below"};
    for (int i = 0; i <= 1; ++i) {
        QPushButton* b = MakeOptionButton(kLimits[i], frame);
        b->setGeometry(2 + i * 194, 2, 192, 17);
        limits->addButton(b, i);
        b->setChecked(i == 0);
        connect(b, &QPushButton::clicked, [this, i] { LimitOptClick(i); });
    }

    // The star panel and the age controls.
    limitBack_->Move(kLimitBack.x(), kLimitBack.y(), kLimitBack.width(), kLimitBack.height());
    limitBack_->SetBackColor(kLimitBackColour);
    // The box is placed and coloured first, then gets its widget, and that widget must exist
    // before the scroll bars below, which are its children.
    limitBackWidget_ = new StarPanelWidget(*limitBack_, face_, this);
    DrawStarPanel();
    static const char* const kAgeCaptions[3] = {" Start Age", "Age +", "Age -"};
    // These must agree with the state's defaults of 30, 0 and 0: the value is set before the
    // signal is connected, so the state is not told about it.
    static const int kAgeStart[3] = {-30, 0, 0};
    // A vertical bar has its minimum at the top, so ages are held as negative numbers and dragging
    // up raises the age. The ranges give a start age of 0-100 and a plus and minus of 0-20.
    static const int kAgeMinimum[3] = {-100, -20, -20};
    for (int k = 0; k < 3; ++k) {
        const QRect bar = kAgeScrolls[k];
        PanelLabel(kAgeCaptions[k], limitBackWidget_, QRect(bar.left() - 84, bar.top() + 8, 80, 17),
                   true);
        auto* scroll = new QScrollBar(Qt::Vertical, limitBackWidget_);
        scroll->setGeometry(bar);
        scroll->setRange(kAgeMinimum[k], 0);
        scroll->setValue(kAgeStart[k]);
        ageScroll_[static_cast<size_t>(k)] = scroll;
        ageLabel_[static_cast<size_t>(k)] =
            PanelLabel(QString::number(std::abs(kAgeStart[k])), limitBackWidget_,
                       QRect(kAgeValueLeft, bar.top() + 8, 40, 17), false);
        // Connected last, so that setting the range and start value does not reach AgeScrollChange
        // while ageLabel_ for this bar is still unset.
        connect(scroll, &QScrollBar::valueChanged,
                [this, k](int value) { AgeScrollChange(k, value); });
    }
    auto* resort = new QPushButton("Resort For Age", limitBackWidget_);
    resort->setGeometry(kCommand4);
    connect(resort, &QPushButton::clicked, [this] { Command4Click(); });
    limitBack_->SetVisible(false);  // "No Limits" hides the panel

    list1_ = MakeInspectorList(face_, kList1, kList1Back, RGB(0, 0, 0));
    list2_ = MakeInspectorList(face_, kList2, kList2Back, RGB(0, 0, 0));
    auto* command1 = new QPushButton("Close", face_);
    command1->setGeometry(kCommand1);
    command2_ = new QPushButton("Biography", face_);
    command2_->setGeometry(kCommand2);
    command2_->hide();
    auto* command5 = new QPushButton("Check Working", face_);
    command5->setGeometry(kCommand5);
    auto* command3 = new QPushButton("Help", face_);
    command3->setGeometry(kCommand3);
    // In a dialog, push buttons are auto-default, and Enter would press one of them; these four
    // are taken out of that.
    for (QPushButton* b : {command1, command2_, command5, command3}) b->setAutoDefault(false);

    list1_->OnChoose([this](int row) { List1Click(row); });
    list2_->OnChoose([this](int row) { List2Click(row); });
    connect(command1, &QPushButton::clicked, [this] { Command1Click(); });
    connect(command2_, &QPushButton::clicked, [this] { Command2Click(); });
    connect(command3, &QPushButton::clicked, [this] { Command3Click(); });
    connect(command5, &QPushButton::clicked, [this] { Command5Click(); });
    connect(talHide_, &QAction::triggered, [this] { TalHideClick(); });

    setFixedSize(kFormWidth, menuHeight + kFormHeight);
    // This comes last because it uses list1_, face_ and the window title, and it replaces the
    // first title with the talent count.
    ShowList();
}

talDebug::~talDebug() {
    // The star panel's widget goes before the picture box it shows.
    delete face_;
    // The pointer is cleared only if it still names this window, so one set by a later window
    // would survive.
    if (gTalDebug == this) gTalDebug = nullptr;
}

void talDebug::DrawStarPanel() {
    PictureBox& box = *limitBack_;
    box.SetAutoRedraw(true);
    FontSpec font;
    font.name = TrimBlanks(MainFontName);
    font.size = 10;
    font.bold = true;
    // PrintDebugStars sets no font of its own and relies on this one; the lit stars must cover the
    // unlit ones exactly.
    box.SetFont(font);
    for (int r = 1; r <= kStarRows; ++r) {
        box.SetForeColor(kPanelYellow);
        box.SetCurrentX(5);
        box.SetCurrentY(StarRowTop(r));
        box.Print(StarRowLabel(r));
        const StarBox cell = StarCell(r, 1);
        box.SetForeColor(kUnlitStars);
        box.SetCurrentX(cell.left);
        box.SetCurrentY(cell.top);
        // The five stars are one string, so the font decides their spacing and StarCell only the
        // start. Another font or size would shift them away from the cells that StarPanelRelease
        // tests.
        box.Print(DebugStars(kStarsInRow));
    }
    // Clearing the panel brings back the labels and the unlit stars.
    box.PictureFromImage();
    PrintDebugStars();
}

// Needs DrawStarPanel to have run once, since Cls falls back on the background made there.
// Clearing first is what turns stars off when a row's minimum goes down.
void talDebug::PrintDebugStars() {
    PictureBox& box = *limitBack_;
    box.Cls();
    box.SetForeColor(kPanelYellow);
    for (int r = 1; r <= kStarRows; ++r) {
        const StarBox cell = StarCell(r, 1);
        for (int k = 1; k <= kStarsInRow; ++k) {
            // For a minimum of 3 the strings of one, two and three stars are printed over each
            // other from the same left edge, leaving three yellow stars and two in the unlit
            // colour.
            if (!state_.StarLit(r, k)) continue;
            box.SetCurrentX(cell.left);
            box.SetCurrentY(cell.top);
            box.Print(DebugStars(k));
        }
    }
}

void talDebug::ShowList() {
    filling_ = true;
    list1_->clear();
    // Rows are added in List1's order, so a row number in the widget is also the index into List1;
    // List1Click depends on that.
    for (int i = 0; i < state_.List1.ListCount(); ++i) {
        auto* item = new QListWidgetItem(InspectorQText(state_.List1.List(i)));
        item->setData(Qt::UserRole, state_.List1.ItemData(i));
        list1_->addItem(item);
    }
    filling_ = false;
    // The string is changed before face_ is updated, because HeaderFace reads it while painting.
    header_ = QString::fromStdString(TalentListHeader(state_.DebugSortBy));
    setWindowTitle(InspectorQText(state_.Caption()));
    face_->update();
}

void talDebug::ShowListing() {
    filling_ = true;
    FillInspectorList(list2_, state_.Listing);
    const ListingPlace at = state_.ListingAt;
    if (at.selected >= 0) {
        list2_->setCurrentRow(at.selected);
    } else {
        list2_->setCurrentRow(-1);
        list2_->clearSelection();
    }
    // Scrolling comes after the selection, since setting the current row can scroll the list by
    // itself. An empty list has no item to scroll to.
    if (list2_->count() > 0)
        list2_->scrollToItem(list2_->item(at.top), QAbstractItemView::PositionAtTop);
    filling_ = false;
    command2_->setVisible(state_.BiographyVisible);
}

// The try block spans the whole handler because an exception must not travel back through Qt's
// event loop; the other handlers written this way do it for the same reason.
void talDebug::DbTypeClick(int kind) try {
    ErrorGuard guard("Talent Inspector Kind");
    state_.ChooseKind(kind);
    ShowList();
    // ChooseKind has emptied the listing, so the right-hand list must be refilled too; sorting and
    // filtering leave it as it is.
    ShowListing();
} catch (...) {
    GuardedProcedureFailed();
}

void talDebug::SortByClick(int sortBy) try {
    ErrorGuard guard("Talent Inspector Sort");
    state_.ChooseSortBy(sortBy);
    ShowList();
} catch (...) {
    GuardedProcedureFailed();
}

void talDebug::TActiveClick(bool ticked) try {
    ErrorGuard guard("Talent Inspector Active");
    state_.SetActiveOnly(ticked);
    ShowList();
} catch (...) {
    GuardedProcedureFailed();
}

void talDebug::LimitOptClick(int option) try {
    ErrorGuard guard("Talent Inspector Limits");
    // Hiding the panel also hides the age bars and the resort button, which are children of its
    // widget.
    limitBack_->SetVisible(option == 1);
    state_.SetLimited(option == 1);
    ShowList();
} catch (...) {
    GuardedProcedureFailed();
}

// Only the label and the state change here. The list keeps its rows until the next load, so
// dragging a bar does not read the talent file at each step.
void talDebug::AgeScrollChange(int which, int value) {
    // The bar's value is zero or negative: -35 is shown and stored as 35.
    const int shown = std::abs(value);
    ageLabel_[static_cast<size_t>(which)]->setText(QString::number(shown));
    // The numbers follow the order of kAgeCaptions: 0 start age, 1 plus, 2 minus.
    int& target = which == 0   ? state_.DebugStartAge
                  : which == 1 ? state_.DebugAgePlus
                               : state_.DebugAgeMinus;
    target = shown;
}

void talDebug::Command4Click() try {
    ErrorGuard guard("Talent Inspector Resort");
    // This brings the ages set with the scroll bars into the list.
    state_.LoadList();
    ShowList();
} catch (...) {
    GuardedProcedureFailed();
}

void talDebug::LimitBackMouseUp(double x, double y) try {
    ErrorGuard guard("Talent Inspector Stars");
    // Qt gives fractional positions while the cells are whole pixels, so they are rounded to the
    // nearest one. A release between cells changes nothing and skips the redraw.
    if (!state_.StarPanelRelease(static_cast<int>(std::lround(x)),
                                 static_cast<int>(std::lround(y))))
        return;
    PrintDebugStars();
    ShowList();
} catch (...) {
    GuardedProcedureFailed();
}

void talDebug::List1Click(int row) try {
    ErrorGuard guard("Talent Inspector Talent");
    // Guards the index into List1 against -1, for no row, and against a row past the end.
    if (row < 0 || row >= state_.List1.ListCount()) return;
    state_.ChooseTalent(state_.List1.ItemData(row));
    ShowListing();
} catch (...) {
    GuardedProcedureFailed();
}

void talDebug::List2Click(int row) try {
    ErrorGuard guard("Talent Inspector Listing");
    // The line is only remembered. The listing stays where it is, and the next talent chosen opens
    // at this line.
    state_.ClickListingLine(row);
} catch (...) {
    GuardedProcedureFailed();
}

void talDebug::Command1Click() {
    // Ends the exec() call in OpenTalentInspector, which then destroys the window.
    reject();
}

void talDebug::Command2Click() try {
    ErrorGuard guard("Talent Inspector Biography");
    // The text comes from the record of the last talent read, so no file is read here.
    MsgBox(state_.DebugTalent.Biography.trimmed(), MbOkOnly, AppTitle);
} catch (...) {
    GuardedProcedureFailed();
}

void talDebug::Command3Click() try {
    ErrorGuard guard("Talent Inspector Help");
    MsgBox(TalentInspectorHelp(), MbOkOnly, AppTitle);
} catch (...) {
    GuardedProcedureFailed();
}

void talDebug::Command5Click() try {
    ErrorGuard guard("Talent Inspector Check Working");
    // The check reads the project records itself and shows its own messages; neither list changes,
    // so nothing is refilled.
    state_.CheckWorking();
} catch (...) {
    GuardedProcedureFailed();
}

void talDebug::TalHideClick() {
    // The next height is worked out from the present one, so no separate folded flag is kept. The
    // window's size is fixed, so the new height has to be set as a fixed one too.
    const FoldStep step = NextFoldStep(height(), kUnfoldedHeight);
    setFixedHeight(step.heightPx);
    talHide_->setText(step.caption);
}

void OpenTalentInspector(QWidget* owner) try {
    ErrorGuard guard("Talent Inspector");
    // Any value but -1 counts as no game running, and the window is then not built at all.
    if (CurGame.GameRunning != -1) {
        MsgBox("Must be playing a game.", MbOkOnly, AppTitle);
        return;
    }
    HideAssistantWindow();
    // The window lives on the stack and exec() blocks until it closes, so it is destroyed on an
    // exception as well. Each opening starts again with the default kind, sort and limits.
    talDebug form(owner);
    form.exec();
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
