// The opening-credits designer's Text Elements page and the font grabber (Qt).
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QShowEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/error_trace.h"
#include "core/startup_files.h"
#include "credits/credit_font_grabber.h"
#include "credits/credit_text_page.h"
#include "credits/opening_credits.h"
#include "credits/opening_credits_designer.h"
#include "credits/opening_credits_pages_window.h"
#include "gfx/picture_box_widget.h"
#include "gfx/row_list_widget.h"
#include "ui/text_box_window.h"

namespace velmora {

namespace {

// Builds two Qt windows for credit text: a page of text rows with font, colour, position and order
// controls, and a dialog that picks characters from a grid. On the page a signal calls a page
// function, and Refresh copies the state in OpeningCreditsTextPage back into the widgets; the
// colour strip reads CreditsDesign directly. The dialog works the same way on FontGrabber, and its
// ShowText also refreshes the designer pages. Most handlers run through RunGuardedEntry or
// Guarded, with a caption for the action.
constexpr int kRowTop = 74;
// One pixel more than the row height, which leaves a gap between rows. ColourStrip uses the same
// pitch, so its bands stay level with the rows only while both share these constants.
constexpr int kRowPitch = 25;
constexpr int kRowHeight = 24;

template <typename W>
W* Place(W* w, const QString& name, QRect place, double size = 9.75) {
    // Names, places and sets the font of a new widget, then returns the same pointer, so that
    // creation and layout fit in one expression. The widget belongs to the Qt parent given to its
    // constructor.
    w->setObjectName(name);
    w->setGeometry(place);
    w->setFont(PageFont(false, size));
    return w;
}

void Swatch(QWidget* w, Colour c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QtColour(c));
    w->setPalette(p);
    // A plain widget or label does not paint its palette's Window colour by itself; this switches
    // that on.
    w->setAutoFillBackground(true);
}

// The three colour bands beside each row: text, highlight and shadow colour.
class ColourStrip : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Black shows through wherever no band is painted: in the one-pixel gaps between rows, and
        // over the whole strip when the current type is out of range.
        p.fillRect(rect(), Qt::black);
        const int t = CurCreditType;
        if (t < 1 || t > kCreditTypes) return;
        const CreditsRec& d = CreditsDesign;
        for (int e = 1; e <= kTextElements; ++e) {
            // Measured from the strip's own top, which the page places at kRowTop. Element 3
            // starts at 50, its three bands of 8 pixels lie at 50, 58 and 66, and pixel 74 stays
            // black.
            const int top = (e - 1) * kRowPitch;
            const std::int32_t colours[3] = {d.FontColor(t, e), d.HighlightColor(t, e),
                                             d.ShadowColor(t, e)};
            for (int k = 0; k < 3; ++k)
                p.fillRect(0, top + k * (kRowHeight / 3), width(), kRowHeight / 3,
                           QtColour(static_cast<Colour>(colours[k])));
        }
    }
};

class TextPage : public CreditsDesignerPage {
  public:
    explicit TextPage(QWidget* owner)
        : CreditsDesignerPage(owner, Qt::Tool | Qt::FramelessWindowHint) {
        PreparePage(this, owner, "fcredits3");
        // Sets up the page state before the widgets exist; the Refresh at the end of the
        // constructor then reads it.
        InitTextElementsPage();
        frame_ = PageFrame(this, "frmTextElements", "Text Elements", QRect(4, 2, 1016, 368));

        heading_ = Place(new QLabel(frame_), "labelOCType", QRect(10, 20, 270, 50), 8.25);
        heading_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        for (int i = 0; i < kTextElements; ++i) {
            const int y = kRowTop + kRowPitch * i;
            // Captions count from 01 with two digits, while the object names count from 0: the
            // first row is captioned 01 and named ckText0.
            auto* tick = Place(new QCheckBox(QString("%1").arg(i + 1, 2, 10, QChar('0')), frame_),
                               QString("ckText%1").arg(i), QRect(10, y, 44, kRowHeight));
            auto* text = Place(new QLineEdit(frame_), QString("Text1%1").arg(i),
                               QRect(56, y, 196, kRowHeight));
            ticks_[static_cast<std::size_t>(i)] = tick;
            rows_[static_cast<std::size_t>(i)] = text;
            // The page functions count elements from 1. The handlers capture e by value because
            // they run long after this loop has ended.
            const int e = i + 1;
            // clicked comes from the user and not from setChecked, so the ticks set by Refresh do
            // not come back here as new input.
            connect(tick, &QCheckBox::clicked, this, [e](bool on) {
                RunGuardedEntry("Text Element", [&] { TickTextElement(e, on); });
            });
            ConnectTextBox(text, {50}, [e](const std::string& s) {
                RunGuardedEntry("Text Element", [&] { StoreRowText(e, s); });
            });
            connect(text, &QLineEdit::returnPressed, this,
                    Guarded("Text Element", [] { PreviewRowText(); }));
        }
        strip_ = Place(new ColourStrip(frame_), "picBoxColors",
                       QRect(256, kRowTop, 24, kRowPitch * kTextElements));

        auto* checkAll =
            Place(new QPushButton("Check All", frame_), "cmdCheckAll", QRect(292, 22, 104, 26));
        auto* uncheck =
            Place(new QPushButton("Uncheck All", frame_), "cmdUncheck", QRect(400, 22, 104, 26));
        delete_ =
            Place(new QPushButton("Delete", frame_), "cmdDeleteElement", QRect(292, 52, 212, 26));

        attributes_ = PageFrame(frame_, "frmFontAttr", "Font Attributes", QRect(288, 82, 220, 210));
        fonts_ = Place(new RowListWidget(attributes_), "ncFontList", QRect(8, 24, 204, 120), 8.25);
        findFont_ =
            Place(new QPushButton("Find Font", attributes_), "cmdFindFont", QRect(8, 148, 204, 26));
        auto* grabber = Place(new QPushButton("Open Font Grabber", attributes_), "cmdFontGrabber",
                              QRect(8, 178, 204, 26));

        attach_ = PageFrame(frame_, "frmAttachFont", "Font Attachment", QRect(288, 296, 220, 68));
        Place(new QLabel("Attach These Font Attributes To:", attach_), "Label4",
              QRect(8, 20, 204, 18), 8.25);
        Place(new QComboBox(attach_), "cmbAttachFontTo", QRect(8, 38, 204, 24), 8.25);

        // Radio buttons under one parent exclude each other in Qt. The case options and the move
        // steps have separate frames, so a choice in one group leaves the other alone.
        auto* caseFrame = PageFrame(frame_, "fraCase", "Font Case", QRect(516, 14, 110, 106));
        const char* cases[3] = {"Default", "UPPER", "lower"};
        for (int k = 0; k < 3; ++k) {
            auto* option = Place(new QRadioButton(cases[k], caseFrame),
                                 QString("fmdCaseType%1").arg(k), QRect(8, 24 + 26 * k, 96, 22));
            connect(option, &QRadioButton::clicked, this,
                    [k] { RunGuardedEntry("Font Case", [k] { SetTextCase(k); }); });
        }

        position_ = PageFrame(frame_, "frmPosition", "Position", QRect(632, 14, 180, 106));
        const char* across[3] = {"Left", "Center", "Right"};
        const char* down[3] = {"High", "Center", "Low"};
        // k is passed on as the alignment number, so the captions must keep their order: 0 is Left
        // or High, 1 is Center, 2 is Right or Low.
        for (int k = 0; k < 3; ++k) {
            auto* h = Place(new QPushButton(across[k], position_),
                            QString("cmdHorizontal%1").arg(k), QRect(6 + 56 * k, 26, 54, 30), 8.25);
            auto* v = Place(new QPushButton(down[k], position_), QString("cmdVertical%1").arg(k),
                            QRect(6 + 56 * k, 64, 54, 30), 8.25);
            connect(h, &QPushButton::clicked, this,
                    Guarded("Position", [k] { AlignTextHorizontally(k); }));
            connect(v, &QPushButton::clicked, this,
                    Guarded("Position", [k] { AlignTextVertically(k); }));
        }

        auto* move = PageFrame(frame_, "frmMove", "Move Element(s)", QRect(818, 14, 194, 106));
        const char* steps[5] = {"1 Pixel", "2 Pixels", "5 Pixels", "10 Pixels", "15 Pixels"};
        for (int k = 0; k < 5; ++k) {
            auto* option = Place(new QRadioButton(steps[k], move), QString("Option1%1").arg(k),
                                 QRect(6, 20 + 17 * k, 90, 17), 8.25);
            connect(option, &QRadioButton::clicked, this, [k] { SetTextMoveStep(k); });
        }
        // Captions, places and the number given to PressTextArrow share the index d: 0 left, 1
        // right, 2 up, 3 down. Reordering one array alone would put an arrow on the wrong button.
        const char* arrows[4] = {"<", ">", "^", "v"};
        const QRect places[4] = {QRect(100, 50, 30, 26), QRect(162, 50, 30, 26),
                                 QRect(131, 24, 30, 24), QRect(131, 78, 30, 24)};
        for (int d = 0; d < 4; ++d) {
            auto* arrow = Place(new QPushButton(arrows[d], move),
                                QString("cmdMoveElement%1").arg(d), places[d]);
            // Press and release are connected separately, so the move begins when the button goes
            // down and the page functions also learn when it is let go.
            connect(arrow, &QPushButton::pressed, this, [this, d] {
                RunGuardedEntry("Move Text", [d] { PressTextArrow(d); });
                Refresh();
            });
            connect(arrow, &QPushButton::released, this, [] { ReleaseTextArrow(); });
        }

        // The index k means the same throughout this loop: 0 text, 1 highlight, 2 shadow. It also
        // selects the entries of SizeBars, SizeLabels and Swatches that Refresh reads, so a new
        // kind needs a place in each of them.
        const char* kinds[3] = {"Foreground", "Highlight", "Shadow"};
        const QRect kindPlaces[3] = {QRect(516, 124, 160, 240), QRect(680, 124, 110, 240),
                                     QRect(794, 124, 110, 240)};
        for (int k = 0; k < 3; ++k) {
            // Kept in a variable because constData points into this array, which has to live until
            // PageFrame has returned.
            const QByteArray frameName = QString("frmFont%1").arg(k).toUtf8();
            auto* f = PageFrame(frame_, frameName.constData(), kinds[k], kindPlaces[k]);
            auto* bar = new QScrollBar(Qt::Vertical, f);
            Place(bar, QString("fontsizeVS%1").arg(k), QRect(8, 24, 18, 120));
            // The range is set before valueChanged is connected. A new scroll bar stands at 0, so
            // the range ending at -1 moves it at once, and a connected handler would take that as
            // a new text size. Only highlight and shadow can reach 0, the distance at which the
            // renderer draws neither.
            bar->setRange(k == 0 ? -255 : -100, k == 0 ? -1 : 0);
            bars_[static_cast<std::size_t>(k)] = bar;
            auto* colour = Place(new QPushButton("Color", f), QString("cmdFontColor%1").arg(k),
                                 QRect(32, 24, 76, 24));
            auto* swatch =
                Place(new QLabel(f), QString("picFontColor%1").arg(k), QRect(32, 52, 76, 22));
            swatch->setFrameShape(QFrame::Box);
            swatches_[static_cast<std::size_t>(k)] = swatch;
            sizeLabels_[static_cast<std::size_t>(k)] =
                Place(new QLabel(f), QString("LabelFontSize%1").arg(k),
                      QRect(32, 80, k == 0 ? 124 : 76, 36), 8.25);
            sizeLabels_[static_cast<std::size_t>(k)]->setWordWrap(true);
            // valueChanged also fires when code moves the bar, which is why the handler checks
            // refreshing_. The Refresh afterwards brings the size label and the other controls
            // into line with the new value.
            connect(bar, &QScrollBar::valueChanged, this, [this, k](int v) {
                if (refreshing_) return;
                RunGuardedEntry("Font Size", [&] { SetTextElementSize(k, v); });
                Refresh();
            });
            connect(colour, &QPushButton::clicked, this,
                    Guarded("Text Color", [k] { ChooseTextColourKind(k); }));
            if (k == 0) {
                const char* styles[4] = {"Font Bold", "Font Italic", "Font Underline",
                                         "Font Strikethru"};
                // The index s goes to SetTextFontStyle and also selects the entry of Styles in
                // Refresh, so bold, italic, underline and strikethru must keep this order.
                for (int s = 0; s < 4; ++s) {
                    auto* box = Place(new QCheckBox(styles[s], f), QString("ckFontAttr%1").arg(s),
                                      QRect(8, 150 + 21 * s, 156, 20), 8.25);
                    styles_[static_cast<std::size_t>(s)] = box;
                    connect(box, &QCheckBox::clicked, this, [this, s](bool on) {
                        if (refreshing_) return;
                        RunGuardedEntry("Font Style", [&] { SetTextFontStyle(s, on); });
                    });
                }
            }
            // Only the highlight has a full border, so fullBorder_ is created in this one pass of
            // the loop.
            if (k == 1) {
                fullBorder_ = Place(new QCheckBox("Full Border", f), "ckFullBorder",
                                    QRect(8, 150, 106, 20), 8.25);
                connect(fullBorder_, &QCheckBox::clicked, this, [this](bool on) {
                    if (refreshing_) return;
                    RunGuardedEntry("Full Border", [&] { SetTextFullBorder(on); });
                });
            }
        }

        auto* order = PageFrame(frame_, "frmDrawOrder", "Draw Order", QRect(908, 124, 104, 240));
        orderList_ = Place(new QListWidget(order), "ncZList", QRect(4, 22, 96, 130), 7);
        // The list only shows the order. Changes go through the three buttons below, which pass 0
        // for Default, 1 for Move Up and 2 for Move Down.
        orderList_->setEnabled(false);
        orderList_->setStyleSheet("QListWidget { color: black; background: white; }");
        const char* orderCaptions[3] = {"Default", "Move Up", "Move Down"};
        for (int k = 0; k < 3; ++k) {
            auto* b = Place(new QPushButton(orderCaptions[k], order),
                            QString("cmdZorderUP%1").arg(k), QRect(4, 156 + 26 * k, 96, 24), 8.25);
            orderButtons_[static_cast<std::size_t>(k)] = b;
            connect(b, &QPushButton::clicked, this,
                    Guarded("Draw Order", [k] { SetTextDrawOrder(k); }));
        }

        connect(checkAll, &QPushButton::clicked, this,
                Guarded("Check All", [] { TickAllTextElements(); }));
        connect(uncheck, &QPushButton::clicked, this,
                Guarded("Uncheck All", [] { UntickAllTextElements(); }));
        connect(delete_, &QPushButton::clicked, this,
                Guarded("Delete Text", [] { DeleteTextElements(); }));
        fonts_->OnChoose([](int row) { RunGuardedEntry("Font", [row] { SetTextFont(row); }); });
        connect(findFont_, &QPushButton::clicked, this,
                Guarded("Find Font", [] { FindTextFont(); }));
        connect(grabber, &QPushButton::clicked, this,
                Guarded("Font Grabber", [] { OpenFontGrabber(); }));
        // Must stay the last step, since Refresh uses the stored widget pointers without testing
        // them for null.
        Refresh();
    }

    void Refresh() override {
        const CreditTextPageState& s = OpeningCreditsTextPage;
        // Stays true until the end of the function, so the size, style and border handlers ignore
        // signals caused by the values set here. A return added in between would leave those
        // handlers deaf to the user.
        refreshing_ = true;
        heading_->setText(PageText(s.Heading).replace("\r\n", "\n"));
        for (int i = 0; i < kTextElements; ++i) {
            // The state arrays are read from index 1 and the widget arrays from index 0, so row 0
            // shows element 1.
            const auto e = static_cast<std::size_t>(i + 1);
            QLineEdit* row = rows_[static_cast<std::size_t>(i)];
            const QString text = PageText(s.RowText[e]);
            // setText moves the cursor to the end and drops the undo history. Skipping it for
            // equal text lets the user type in the middle of a row while the page refreshes.
            if (row->text() != text) row->setText(text);
            row->setEnabled(s.RowEnabled[e]);
            QFont f = PageFont();
            // The row shows the element's font family but at a fixed size of 9.75, not at the size
            // set in the design. Without a family it falls back to the page font.
            if (!s.RowFont[e].empty()) {
                FontSpec spec;
                spec.name = s.RowFont[e];
                spec.size = 9.75;
                f = MakeFont(spec);
            }
            row->setFont(f);
            ticks_[static_cast<std::size_t>(i)]->setChecked(s.Ticked[e]);
        }
        // The strip holds no colours of its own; asking for a repaint makes it read the design
        // again.
        strip_->update();
        attributes_->setVisible(s.FramesShown);
        attach_->setVisible(s.FramesShown);
        position_->setVisible(s.FramesShown);
        delete_->setEnabled(s.DeleteEnabled);
        orderButtons_[0]->setEnabled(s.DefaultOrderEnabled);
        orderButtons_[1]->setEnabled(s.MoveUpEnabled);
        orderButtons_[2]->setEnabled(s.MoveDownEnabled);
        findFont_->setEnabled(s.FindFontEnabled);
        // Refilled only when the number of fonts differs, so an ordinary refresh does not rebuild
        // the list.
        if (fonts_->count() != static_cast<int>(s.Fonts.size())) {
            fonts_->clear();
            for (const std::string& f : s.Fonts) fonts_->addItem(PageText(f));
        }
        // A negative value means no font to select; the list then keeps its row and scroll
        // position.
        if (s.FontSelected >= 0) {
            fonts_->setCurrentRow(s.FontSelected);
            fonts_->scrollToItem(fonts_->currentItem(), QAbstractItemView::PositionAtTop);
        }
        for (std::size_t k = 0; k < 3; ++k) {
            // Blocks the bar's signals until the end of this pass, so setValue does not reach the
            // valueChanged handler.
            const QSignalBlocker quiet(bars_[k]);
            bars_[k]->setValue(s.SizeBars[k]);
            sizeLabels_[k]->setText(PageText(s.SizeLabels[k]));
            Swatch(swatches_[k], s.Swatches[k]);
        }
        for (std::size_t k = 0; k < 4; ++k) styles_[k]->setChecked(s.Styles[k]);
        fullBorder_->setChecked(s.FullBorder);
        orderList_->clear();
        for (const std::string& line : s.OrderList) orderList_->addItem(PageText(line));
        refreshing_ = false;
    }
    // Disabling the group box disables the widgets inside it too, and enabling it leaves those off
    // that were disabled individually.
    void SetFrameEnabled(bool enabled) override { frame_->setEnabled(enabled); }

  private:
    bool refreshing_ = false;
    QGroupBox* frame_ = nullptr;
    QLabel* heading_ = nullptr;
    // Index 0 belongs to element 1. These are plain pointers to widgets owned by their Qt parents,
    // so the page does not delete them.
    std::array<QCheckBox*, kTextElements> ticks_{};
    std::array<QLineEdit*, kTextElements> rows_{};
    ColourStrip* strip_ = nullptr;
    QPushButton* delete_ = nullptr;
    QGroupBox* attributes_ = nullptr;
    QGroupBox* attach_ = nullptr;
    QGroupBox* position_ = nullptr;
    RowListWidget* fonts_ = nullptr;
    QPushButton* findFont_ = nullptr;
    std::array<QScrollBar*, 3> bars_{};
    std::array<QLabel*, 3> swatches_{};
    std::array<QLabel*, 3> sizeLabels_{};
    std::array<QCheckBox*, 4> styles_{};
    QCheckBox* fullBorder_ = nullptr;
    QListWidget* orderList_ = nullptr;
    std::array<QPushButton*, 3> orderButtons_{};
};

// The grid picture: a release over it picks the character of the cell under the pointer.
class GrabGrid : public PictureBoxWidget {
  public:
    using PictureBoxWidget::PictureBoxWidget;
    // Called after a release has been handled; may be left empty. The dialog uses it to show the
    // changed text.
    std::function<void()> picked;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The position is relative to this widget, so PickGrabCell receives coordinates within the
        // grid, not within the dialog.
        const QPoint at = event->position().toPoint();
        RunGuardedEntry("Font Grabber", [&] { PickGrabCell(at.x(), at.y()); });
        if (picked) picked();
    }
};

class GrabberDialog : public QDialog {
  public:
    explicit GrabberDialog(QWidget* owner)
        : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
        setObjectName("fGrab");
        setWindowTitle("Velmora Font Grabber");
        setFixedSize(1024, 768);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::black);
        setPalette(pal);
        setAutoFillBackground(true);
        // Has to run before the widgets are built: the list below is filled from
        // FontGrabber.Fonts, and the grid widget is made from GrabPicture.
        RunGuardedEntry("Font Grabber", [] { LoadFontGrabber(); });

        auto* note = new QLabel(
            "The characters you select will automatically flow "
            "into the Text Element you have "
            "selected.",
            this);
        note->setObjectName("Label1");
        note->setGeometry(10, 10, 230, 62);
        note->setWordWrap(true);
        note->setFont(PageFont(true));
        note->setStyleSheet("QLabel { color: white; background-color: rgb(128, 0, 0); }");
        auto* clear = new QPushButton("Clear Text", this);
        clear->setObjectName("cmdClearText");
        clear->setGeometry(10, 78, 230, 28);
        clear->setFont(PageFont());
        text_ = new QLineEdit(this);
        text_->setObjectName("Text1");
        text_->setGeometry(250, 10, 764, 44);
        text_->setStyleSheet("QLineEdit { background: white; color: black; }");
        list_ = new RowListWidget(this);
        list_->setObjectName("grabList");
        list_->setGeometry(10, 112, 230, 646);
        FontSpec listFont;
        listFont.name = MainFontName.empty() ? "Verdana" : MainFontName;
        listFont.size = 10;
        listFont.bold = true;
        list_->setFont(MakeFont(listFont));
        list_->setStyleSheet("QListWidget { background: white; color: black; }");
        for (const std::string& f : FontGrabber.Fonts) list_->addItem(PageText(f));
        // No font is selected at the start. OnChoose is set further down, so this change does not
        // count as a choice.
        list_->setCurrentRow(-1);
        // The shared picture gets its place and visibility before the widget is built on it.
        GrabPicture.SetLeft(250);
        GrabPicture.SetTop(62);
        GrabPicture.SetVisible(true);
        grid_ = new GrabGrid(GrabPicture, this);
        grid_->setObjectName("Picture1");
        grid_->picked = [this] { ShowText(); };
        // Fills the text box before ConnectTextBox is called, so the initial text is not reported
        // as typed.
        ShowText();

        list_->OnChoose([this](int row) {
            RunGuardedEntry("Font Grabber", [row] { ChooseGrabFont(row); });
            ShowText();
        });
        // Typed text is stored without calling ShowText, which would set the box again and throw
        // the cursor to its end.
        ConnectTextBox(text_, {}, [](const std::string& s) {
            RunGuardedEntry("Font Grabber", [&] { SetGrabText(s); });
        });
        connect(clear, &QPushButton::clicked, this, [this] {
            RunGuardedEntry("Font Grabber", [] { ClearGrabText(); });
            ShowText();
        });
    }

  protected:
    void showEvent(QShowEvent* event) override {
        // The text and font are read again on showing, as they may have changed since the dialog
        // was built.
        ShowText();
        QDialog::showEvent(event);
    }
    // In Qt accept, reject and the window's close button all end in done, so CloseFontGrabber
    // placed here covers each of these ways out. It runs before the base class hides the dialog.
    void done(int r) override {
        RunGuardedEntry("Font Grabber", [] { CloseFontGrabber(); });
        QDialog::done(r);
    }

  private:
    void ShowText() {
        text_->setText(PageText(FontGrabber.GrabText));
        text_->setFont(MakeFont(FontGrabber.GrabFont));
        // Picked characters flow into the selected text element, so the designer pages are
        // refreshed together with this box.
        RefreshDesignerPages();
    }
    QLineEdit* text_ = nullptr;
    RowListWidget* list_ = nullptr;
    GrabGrid* grid_ = nullptr;
};

}  // namespace

// TextPage is private to this file, so other code creates the page here and works with it through
// the base class.
CreditsDesignerPage* MakeCreditTextPage(QWidget* owner) {
    return new TextPage(owner);
}

// Returns the dialog without showing it. The owner, when there is one, becomes its Qt parent and
// deletes it at the latest with itself.
QDialog* MakeFontGrabberWindow(QWidget* owner) {
    return new GrabberDialog(owner);
}

}  // namespace velmora
