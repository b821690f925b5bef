// The "Minimum Bid" window (Qt).
#include "production/minimum_bid_window.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "platform/text_codec.h"
#include "production/minimum_bid.h"

namespace velmora {

namespace {

// fromStdString reads its input as UTF-8, so a CP1252 byte above 127 has to be converted first or
// it would show as a broken character.
QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// Shows the window modally: the scroll bar's top end is $32,000,000,000, its up arrow adds
// $1,000,000; the window closes only through its done button.
void ShowMinimumBidModal(QWidget* owner) {
    QDialog dialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setWindowTitle(ToQt(MinimumBidCaption()));
    auto* layout = new QHBoxLayout(&dialog);
    auto* bar = new QScrollBar(Qt::Vertical, &dialog);
    // A vertical bar has its minimum at the top, so the range is negative: -32000 is the highest
    // bid and 0 the lowest, and moving up raises the amount.
    bar->setRange(-32000, 0);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    // Set before valueChanged is connected, so opening the window does not run MinimumBidScrolled;
    // the label takes its first text straight from ScratchCyA.
    bar->setValue(MinimumBidScrollValue());
    bar->setFixedHeight(120);
    auto* side = new QVBoxLayout;
    auto* amount = new QLabel(ToQt(FormatMoney(ScratchCyA)), &dialog);
    QFont bold = amount->font();
    bold.setBold(true);
    bold.setPointSize(10);
    amount->setFont(bold);
    amount->setMinimumWidth(150);
    auto* done = new QPushButton(ToQt(GetDictText(1133)), &dialog);
    side->addWidget(amount);
    side->addStretch();
    side->addWidget(done);
    layout->addWidget(bar);
    layout->addLayout(side);
    QObject::connect(bar, &QScrollBar::valueChanged, [amount](int value) {
        RunGuardedEntry("Minimum Bid Scroll", [&] {
            // Has to run before the label is set, because the label shows the new ScratchCyA.
            MinimumBidScrolled(value);
            amount->setText(ToQt(FormatMoney(ScratchCyA)));
        });
    });
    QObject::connect(done, &QPushButton::clicked, &dialog, &QDialog::accept);
    // The size hint comes from the layout, so the size is fixed only after all the widgets are in
    // it.
    dialog.setFixedSize(dialog.sizeHint());
    dialog.exec();
}

}  // namespace

void InstallMinimumBidWindow(QWidget* owner) {
    // The QPointer turns null when the owner is destroyed; the dialog then opens without a parent
    // instead of using a dead pointer.
    QPointer<QWidget> guarded(owner);
    ShowMinimumBidWindow = [guarded] { ShowMinimumBidModal(guarded.data()); };
}

void RemoveMinimumBidWindow() {
    ResetMinimumBidWindow();
}

}  // namespace velmora
