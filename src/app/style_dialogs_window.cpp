// The font, colour and file-open dialogs as Qt's own.
#include "app/style_dialogs_window.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QPointer>

#include <cstdlib>

#include "core/hooks.h"
#include "platform/text_codec.h"
#include "ui/file_dialog_window.h"
#include "ui/text_entry_form.h"

namespace velmora {

namespace {

std::string FromQt(const QString& s) {
    return Utf8ToCp1252(s.toStdString());
}

// The design name whose stand-in family the dialog showed, so a chosen "Liberation Sans" is
// kept as "Arial" and looks the same on every machine.
std::string DesignName(const QString& family) {
    for (const char* design : {"Arial", "Times New Roman", "Courier New", "Verdana"})
        if (QString::fromStdString(MappedFontFamily(design)) == family) return design;
    return FromQt(family);
}

}  // namespace

QFont FontDialogStart(const FontChoice& initial) {
    const QString family = QString::fromStdString(MappedFontFamily(initial.Name));
    QFont f(family);
    f.setPointSizeF(initial.Size > 0 ? initial.Size : 10.0);
    f.setBold(initial.Bold);
    f.setItalic(initial.Italic);
    // Of the family's styles that are bold and italic as asked, the one nearest the weight
    // asked, and of those the shortest name: "Book" before "Condensed", "Bold" before
    // "Condensed Bold".
    const int weight = initial.Bold ? QFont::Bold : QFont::Normal;
    QString best;
    int bestGap = 0;
    for (const QString& style : QFontDatabase::styles(family)) {
        if (QFontDatabase::bold(family, style) != initial.Bold ||
            QFontDatabase::italic(family, style) != initial.Italic)
            continue;
        const int gap = std::abs(QFontDatabase::weight(family, style) - weight);
        if (best.isEmpty() || gap < bestGap || (gap == bestGap && style.size() < best.size())) {
            best = style;
            bestGap = gap;
        }
    }
    if (!best.isEmpty()) f.setStyleName(best);
    return f;
}

void InstallStyleDialogs(QWidget* owner) {
    QPointer<QWidget> parent(owner);
    Hooks.ShowFont = [parent](const FontChoice& initial) -> std::optional<FontChoice> {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, FontDialogStart(initial), parent.data());
        if (!ok) return std::nullopt;
        FontChoice c;
        c.Name = DesignName(chosen.family());
        c.Size = static_cast<float>(chosen.pointSizeF());
        c.Bold = chosen.bold();
        c.Italic = chosen.italic();
        c.Underline = chosen.underline();
        c.Strikethru = chosen.strikeOut();
        return c;
    };
    Hooks.ShowColor = [parent](Colour initial) {
        const QColor chosen = QColorDialog::getColor(
            QColor(RedOf(initial), GreenOf(initial), BlueOf(initial)), parent.data());
        // Cancel gives an invalid colour: the preset stays.
        return chosen.isValid() ? RGB(chosen.red(), chosen.green(), chosen.blue()) : initial;
    };
    Hooks.ShowTextEntry = [] { ShowTextEntryModal(); };
    Hooks.ShowOpen = [parent](const OpenFileRequest& r) {
        return RunFileDialog(parent.data(), r, FileDialogKind::Open);
    };
}

}  // namespace velmora
