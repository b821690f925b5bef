// Small picture fixtures for the drawing tests: picture files in the test's data folder and
// shown boxes handed to the graphics host.
#pragma once

#include <QImage>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gfx/graphics_host.h"
#include "platform/paths.h"
#include "support/test_support.h"

namespace velmora::test {

// Writes a picture file under the data folder (folders made; format by extension) and returns
// its game path.
inline std::string WritePicture(const std::string& relative, int w, int h,
                                const std::function<Colour(int, int)>& colourAt) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Colour c = colourAt(x, y);
            img.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
        }
    const auto native = DataDir() / relative;
    std::filesystem::create_directories(native.parent_path());
    const bool jpeg = native.extension() == ".jpg";
    img.save(QString::fromStdString(native.string()), jpeg ? "JPEG" : "BMP", jpeg ? 100 : -1);
    std::string game = relative;
    for (char& c : game)
        if (c == '/') c = '\\';
    return DataPath + "\\" + game;
}

inline std::string WriteSolidPicture(const std::string& relative, int w, int h, Colour c) {
    return WritePicture(relative, w, h, [c](int, int) { return c; });
}

// The main window's panels, as picture boxes of the given size filled with one colour and
// handed to the graphics host (mb(0) at top 267, as at 1024 x 768).
struct Panels {
    std::vector<std::unique_ptr<PictureBox>> boxes;
    PictureBox& Add(const std::string& name, int w, int h, Colour back) {
        boxes.push_back(std::make_unique<PictureBox>(name, w, h));
        boxes.back()->SetBackColor(back);
        return *boxes.back();
    }
};

// Counts the pixels of one row of a box that have a colour.
inline int CountInRow(const PictureBox& box, int y, Colour c) {
    int n = 0;
    for (int x = 0; x < box.Width(); ++x)
        if (box.Point(x, y) == c) ++n;
    return n;
}

}  // namespace velmora::test
