// The award ceremony's speech text box and its two labels over the main panel.
#include "events/speech_box_window.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>

#include "base/money.h"
#include "base/text_utils.h"
#include "core/error_trace.h"
#include "core/startup_files.h"
#include "events/award_ceremony.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "platform/picture_box.h"
#include "platform/text_codec.h"
#include "ui/text_box_window.h"

namespace velmora {

namespace {

// The text handed in is Windows-1252. Both the box and the labels get it through here, so Sync
// compares like with like.
QString ToQt(const std::string& text) {
    return QString::fromStdString(Cp1252ToUtf8(text));
}

// The size is set in pixels, so Qt does no point scaling of its own.
QFont FontOf(const std::string& name, double points, bool italic) {
    QFont f(QString::fromStdString(MappedFontFamily(name)));
    f.setPixelSize(FontPixelSize(points));
    f.setItalic(italic);
    f.setBold(false);
    return f;
}

}  // namespace

SpeechControls::SpeechControls(QWidget* panel) : panel_(panel), box_(new QLineEdit(panel)) {
    box_->setObjectName("aText");
    box_->hide();
    QPalette pal = box_->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, QColor(255, 255, 0));
    box_->setPalette(pal);
    // The speech is plain text: what is typed is shown as typed, "&" and tags included.
    ConnectTextBox(box_, {static_cast<int>(kSpeechLength)}, [this](const std::string& text) {
        // While Sync fills the box, a reported change ends here; otherwise the program's own write
        // would be handled as typing and call Sync again.
        if (syncing_) return;
        RunGuardedEntry("Speech Change", [&] { SpeechTyped(text); });
        // Runs after the handler, so the box and labels show the text that the handler left in the
        // state.
        Sync();
    });
    for (int n = 1; n >= 0; --n) {  // the shadow below the speech
        QLabel* label = new QLabel(panel);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The labels lie over the panel, so clicks on them pass through to it.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, n == 0 ? Qt::white : Qt::black);
        label->setPalette(lp);
        label->hide();
        labels_[n] = label;
    }
}

void SpeechControls::Sync() {
    syncing_ = true;
    const SpeechBoxPlace& b = SpeechBox;
    if (aTextVisible) {
        box_->setGeometry(b.Left, b.Top, b.Width, b.Height);
        box_->setFont(FontOf(b.FontName, b.FontSize, false));
        // Written only when different, because setText moves the cursor to the end and would
        // disturb typing in the middle.
        if (box_->text() != ToQt(aTextText)) box_->setText(ToQt(aTextText));
    }
    // True when the widget and the flag disagree, so focus is taken only as the box appears, not
    // at each Sync.
    if (box_->isHidden() == aTextVisible) {
        box_->setVisible(aTextVisible);
        if (aTextVisible) box_->setFocus();
    }
    if (aTextVisible) box_->raise();
    const int top = b.Top + b.Height + 5;
    // The labels reach down to 400/768 of the screen height: at height 768 with top 135, that
    // leaves 265 pixels.
    const int height = static_cast<int>(RoundHalfEven(400.0 / 768 * ScrHeight)) - top;
    for (int n = 0; n < 2; ++n) {
        QLabel* label = labels_[n];
        const bool shown = aTextVisible && aSpeechVisible[static_cast<std::size_t>(n)];
        if (shown) {
            label->setGeometry(10 + n, top + n, b.Width, std::max(height, 1));
            label->setFont(FontOf(TrimBlanks(AmtFontName), 14, true));
            const QString text = ToQt(aSpeechCaption[static_cast<std::size_t>(n)]);
            if (label->text() != text) label->setText(text);
        }
        if (label->isHidden() == shown) label->setVisible(shown);
    }
    if (aTextVisible) {
        // The order matters: shadow first, then the white text over it, then the box on top.
        labels_[1]->raise();
        labels_[0]->raise();
        box_->raise();
    }
    syncing_ = false;
}

}  // namespace velmora
