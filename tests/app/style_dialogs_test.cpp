// The font dialog opens on the screen font as it stands: OK without a change gives it back.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontDialog>

#include "app/style_dialogs_window.h"

namespace velmora {
namespace {

// A plain font opened the dialog on "Oblique" (DejaVu Sans lists no "Normal", so the dialog took
// its first style), and OK then turned the studio's screen font italic.
TEST(FontDialogStart, TheDialogGivesBackTheFontItOpenedOn) {
    for (const char* name : {"Verdana", "Arial", "Times New Roman", "Courier New"}) {
        for (const bool bold : {false, true}) {
            for (const bool italic : {false, true}) {
                SCOPED_TRACE(std::string(name) + (bold ? " bold" : "") + (italic ? " italic" : ""));
                const QFont start = FontDialogStart({name, 12.0f, bold, italic});
                QFontDialog dialog;
                dialog.setCurrentFont(start);
                const QFont back = dialog.currentFont();
                EXPECT_EQ(back.bold(), bold);
                EXPECT_EQ(back.italic(), italic);
                EXPECT_EQ(back.family(), start.family());
                EXPECT_DOUBLE_EQ(back.pointSizeF(), 12.0);
            }
        }
    }
}

}  // namespace
}  // namespace velmora
