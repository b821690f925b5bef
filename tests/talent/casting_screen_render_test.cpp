// Offscreen renders of the casting screen at 1024 x 768: an open cast role with its filters,
// an attached role with its contract, and the director's role with the project facts
// (build/renders/casting_screen_*.png, to look at).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/registers.h"
#include "talent/casting_screen.h"
#include "talent/casting_screen_fixture.h"
#include "ui/screen_drawing.h"

namespace velmora {
namespace {

using CastingScreenRender = test::CastingScreenFixture;

TEST_F(CastingScreenRender, OpenAttachedAndDirectorRoles) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    CurProject.ProductionBudget = Money(42000000);
    CurProject.StoryLevels[2] = 4;
    CurProject.StoryLevels[6] = 2;
    CurProject.RoleDesc6[1] = 64;
    CurProject.CharacterName[1] = "Detective Mara Quill";
    CurProject.RightsCount1 = 4;
    CurProject.RightsCount2 = 12;
    CurProject.StudioShare1 = 2;
    CurProject.StudioShare2 = 3;
    Attach(2, 2, 3000000);
    CurProject.RolePayOrPlay[2] = true;
    CurProject.RolePerDiem[2] = Money(12000);
    CurProject.RoleContractCost[2] = Money(3450000);
    const struct {
        const char* file;
        int role;
    } shots[] = {{"casting_screen_open_role.png", 1},
                 {"casting_screen_attached_role.png", 2},
                 {"casting_screen_director.png", 11}};
    for (const auto& s : shots) {
        SCOPED_TRACE(s.file);
        ActionCode = s.role;
        OpenCastingScreen();
        ASSERT_EQ(DrawFailed, 0);
        const std::string path = (dir / s.file).string();
        ASSERT_TRUE(mb0->SaveShownPng(path));
        EXPECT_GT(fs::file_size(path), 1000u);
    }
}

}  // namespace
}  // namespace velmora
