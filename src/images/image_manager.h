// The image manager's shared working state, its opening in browse or pick mode, and the
// window's own commands (Done, Help, the label-button rule).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gfx/window_labels.h"

namespace velmora {

// ---- Working state shared by every procedure of the image manager ----
// ImagePickMode (ui/screen_modes.h) is -1 in pick mode, 0 in browse mode; the caller sets it.
extern int ImgCategory;           // 0 none, 1 office, 2 assistant, 3 love, 4 talent, 5 agent,
                                  // 6 studio logo, 7 opening-credits background
extern int ImgRequestedCategory;  // the number given to the last SwitchImageCategory
extern int ImgCategoryCount;      // category labels under the title: 8
extern int ImgTargetWidth;        // the category's frame, pixels
extern int ImgTargetHeight;
extern std::string ImgFolder;    // DataPath + the category's folder (500 characters)
extern std::string ImgFileName;  // the picture file name without folder; the pick result
extern std::string ImgTitle;     // the title text (200 characters)
extern bool OfficeLayerPicked;   // the preview is the office picture composed from layers
// The office layer names (file names without folder), in the order the preview tests their
// folders: background, walls, floor, other pieces, furniture.
extern std::string OfficeBGFile;
extern std::string OfficeWallsFile;
extern std::string OfficeFloorFile;
extern std::string OfficeOtherFile;
extern std::string OfficeFurnitureFile;
extern float ImgResizeFraction;  // reduce: the share of each side removed; enlarge: the factor
extern int ImgEnlarge;           // 0 the fit reduces, -1 it enlarges
extern int ImgLogoShowsName;     // -1: the studio name is printed on the logo (the options copy it)

// The category table: folder under the data folder, frame size, label caption text number
// (0: the fixed caption "Opening Credits BG").
struct ImgCategoryInfo {
    const char* folder;
    int width;
    int height;
    int captionText;
};
// Categories 1-7; anything else gives an empty row.
ImgCategoryInfo ImgCategoryRow(int category);
// The frame's left edge of a category: 1 for the office browsed, else 512 - width / 2, kept
// within a window ScrWidth wide.
int ImgFrameLeft(int category, int width);

// Opens the image manager modally over the main window in the mode ImagePickMode says and
// returns after Done. In pick mode the caller sets ImgCategory, ImgTargetWidth/Height,
// ImgFolder and ImgFileName first and reads ImgFileName (and ImgLogoShowsName) afterwards.
void OpenImageManager();
// Pick mode: only the caller's category label, the file list and the preview frame.
void PickModeLayout();
// How the laid-out window is shown modally; returns once the window has been closed. The
// window file installs the real one; tests put their clicks here. Empty: returns at once.
extern std::function<void()> ShowImgFormModal;

// The names of the screen's fonts (the window installs the toolkit's list; empty: none).
extern std::function<std::vector<std::string>()> ScreenFontNames;

// The window's label look: MainFontName, 10 points, bold.
FontSpec ImgLabelFont();
// Gives a label that look in TextColor on a transparent back, with its place, caption, tool
// tip and visibility.
void StyleImgLabel(WindowLabel& l, int left, int top, int width, int height,
                   const std::string& caption, const std::string& tip, bool visible);

// Done: CurScreen 1 and the window closes.
void ExitImgForm();
// Help: shows or hides the help page beside the Help label.
void ToggleImgHelp();

// The label-button rule of the window: a press moves the label 3 pixels right and down and
// keeps the pointer's screen position; the release puts the label back and acts only when
// the pointer lies from the press point up to the label's width right and 21 pixels down.
enum class ImgLabel {
    Category,    // CategoryLabel(index), 0-8
    DefaultDir,  // acts on the toolkit's click instead (see ImgDefaultDirClick)
    CreateDir,
    DeleteFile,
    OpenDB,
    Help,
    Done,
    Save,
    Resize,
    ResizeStep,  // ResizeDn(index), 0-10
    UseThisFile,
    DimImage,
    Refresh,
    UseDefault,
    FontColour,  // Label2
    Nudge,       // NudgeLabel(index), 0-5
    SaveLogo,
};
void ImgLabelDown(ImgLabel label, int index, int screenX, int screenY);
// True when the release lies inside and the label's command ran.
bool ImgLabelUp(ImgLabel label, int index, int screenX, int screenY);
// The toolkit's click on the default-folder label.
void ImgDefaultDirClick();

// Returns the working state and the window to their start values.
void ResetImageManagerState();

}  // namespace velmora
