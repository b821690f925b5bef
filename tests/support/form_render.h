// Test support for renders of the whole main window: the labels brought up to date, the window
// drawn offscreen and written to build/renders/<name> for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <filesystem>

#include "app/form1.h"
#include "gfx/main_window_values.h"

namespace velmora::test {

inline void SaveRender(Form1& form, const char* name) {
    namespace fs = std::filesystem;
    form.SyncLabels();
    const QImage shot = form.Render();
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / name).string())));
    EXPECT_EQ(shot.width(), ScrWidth);
}

}  // namespace velmora::test
