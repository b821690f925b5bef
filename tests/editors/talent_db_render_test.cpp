// Offscreen renders of the talent database editor (screen 103) in the main window, with an
// actor and a director database open, to build/renders for a person to look at.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "talent_db_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using TalentDbRender = test::TalentDbEditorTest;

TEST_F(TalentDbRender, ActorAndDirectorDatabases) {
    Form1 form;
    SetUpMainWindow();  // again, for the window's own controls
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    const auto shoot = [&](const char* name) {
        form.SyncLabels();
        const QImage shot = form.Render();
        EXPECT_EQ(shot.width(), 1024);
        EXPECT_TRUE(shot.save(QString::fromStdString((dir / name).string())));
    };
    OpenTalentDBEditor();
    shoot("talent_db_editor_empty.png");
    OpenDatabase("Actors.tdb", 1);
    ASSERT_EQ(TalentDBKind, 1);
    shoot("talent_db_editor_actor.png");
    Click(31);
    OpenDatabase("Directors.tdb", 4);
    ASSERT_EQ(TalentDBKind, 4);
    shoot("talent_db_editor_director.png");
}

}  // namespace
}  // namespace velmora
