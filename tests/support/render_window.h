// Test support for the render tests' main window: the two screen sizes they draw at, the size
// set as the game sets it, and the window built and laid out at a size as the game starts it.
// The data the window shows is the test's own choice (test::UseShippedData for the real look),
// made once before the window, as a test that loops over the sizes writes its files only once.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "gfx/main_window_values.h"
#include "platform/system.h"

namespace velmora::test {

// The sizes the render tests draw at: the smallest window the game runs in, and a large one.
inline constexpr std::array<ScreenSize, 2> kRenderSizes{{{1024, 768}, {1280, 1024}}};

// The render size of a width: 1024 x 768, or 1280 x 1024.
constexpr ScreenSize RenderSize(int width) {
    return {width, width == 1024 ? 768 : 1024};
}

// Names a test instance of a render size by its width ("1024", "1280").
inline std::string RenderSizeName(const ::testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.width);
}

// Makes the window size ScrWidth x ScrHeight, which the window's boxes and labels follow.
inline void SetScreenSize(ScreenSize size) {
    ScrWidth = static_cast<std::int16_t>(size.width);
    ScrHeight = static_cast<std::int16_t>(size.height);
}

namespace detail {
// Sets the screen size before the main window is built, as the window takes its size from it.
struct ScreenSizeFirst {
    explicit ScreenSizeFirst(ScreenSize size) { SetScreenSize(size); }
};
}  // namespace detail

// The main window at a size: ScrWidth x ScrHeight set, the window built, and its boxes, labels
// and menu bar laid out (SetUpMainWindow). It is a Form1: a test renders it, sends it input
// and searches its widgets as it would the game's own window.
class RenderWindow : private detail::ScreenSizeFirst, public Form1 {
  public:
    explicit RenderWindow(ScreenSize size = kRenderSizes[0]) : ScreenSizeFirst(size) {
        SetUpMainWindow();
    }
};

}  // namespace velmora::test
