// The own-idea sheet over the development sheet, drawn offscreen at 1024 x 768 and 1280 x 1024
// with the shipped data folder: every text of the sheet stands on a plain part of the sheet's
// picture, clear of the notepad's printed heading and lines
// (build/renders/own_idea_sheet_<width>.png and, with a database name of 50 letters,
// own_idea_sheet_long_name_<width>.png, to look at).
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "gfx/graphics_host.h"
#include "sources/own_idea_sheet.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "support/test_support.h"

namespace velmora {
namespace {

// Where the sheet's picture stands on its panel.
constexpr int kSheetPictureLeft = 3;
constexpr int kSheetPictureTop = 3;
// How far a pixel of a plain part may stand from the colour at its row's start (the picture's
// wood shades from top to bottom only; the file's compression adds a little).
constexpr int kSheetPlainTolerance = 24;

// Whether the picture is plain over `r` (panel pixels): every row of the part within the
// picture keeps to the colour at its left end.
bool SheetPicturePlainUnder(const QImage& picture, const TextRect& r) {
    const int left = std::max(r.left - kSheetPictureLeft, 0);
    const int right = std::min(r.right - kSheetPictureLeft, picture.width());
    const int top = std::max(r.top - kSheetPictureTop, 0);
    const int bottom = std::min(r.bottom - kSheetPictureTop, picture.height());
    if (left >= right) return true;
    for (int y = top; y < bottom; ++y) {
        const QColor first = picture.pixelColor(left, y);
        for (int x = left; x < right; ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (std::abs(c.red() - first.red()) > kSheetPlainTolerance ||
                std::abs(c.green() - first.green()) > kSheetPlainTolerance ||
                std::abs(c.blue() - first.blue()) > kSheetPlainTolerance)
                return false;
        }
    }
    return true;
}

// The question stood on the notepad's printed heading and script lines ("Yes" inside "Two
// rivals, one") at both window sizes.
TEST(OwnIdeaSheetRender, ItsTextsStandOnThePlainPartOfThePicture) {
    ASSERT_TRUE(test::UseShippedData());
    const QImage picture(
        QString::fromStdString((test::DataDir() / "MstPics" / "myowndb.jpg").string()));
    ASSERT_EQ(picture.size(), QSize(350, 450));
    // The shipped database's name, and a name of the 50 letters the game keeps.
    const struct {
        const char* render;
        std::string database;
    } names[] = {{"", "MyDB01.sdb"},
                 {"long_name_", "Maximiliana Woodsworth-Wainwright Movie Ideas1.sdb"}};
    for (const auto& [render, database] : names)
        for (const auto& size : test::kRenderSizes) {
            SCOPED_TRACE(database + " " + std::to_string(size.width));
            test::MakeWorkingFolder();
            test::RenderWindow form(size);
            CurPlayer = 1;
            CurGame.OwnIdeaDBFiles[1] = database;
            OpenProjectFile();
            CurProject = ProjectRec{};
            CurProject.SourceKind = 1;
            test::DrawnBoxes drawn(Panel(1));
            OpenOwnIdeaSheet();
            EXPECT_EQ(drawn.NotDrawn({GetDictText(956), GetDictText(957), GetDictText(267),
                                      GetDictText(268), GetDictText(325)}),
                      std::vector<std::string>());
            EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
            std::vector<std::string> onInk;
            for (const test::DrawnBox& b : drawn.Boxes())
                if (b.text && !SheetPicturePlainUnder(picture, b.rect)) onInk.push_back(b.what);
            EXPECT_EQ(onInk, std::vector<std::string>());
            test::SaveRender(form, ("own_idea_sheet_" + std::string(render) +
                                    std::to_string(size.width) + ".png")
                                       .c_str());
        }
}

}  // namespace
}  // namespace velmora
