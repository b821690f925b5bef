// The image manager window ImgForm as plain state: its labels, panels, lists, scroll bars and
// picture boxes. The image manager's procedures set them; the window on screen shows them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "gfx/window_labels.h"
#include "platform/picture_box.h"
#include "ui/main_window_layout.h"

namespace velmora {

// A panel of the window: its place (in its container) and whether it shows.
struct ImgPanel {
    bool Visible = false;
    PixelRect Place;
    Colour BackColor = 0;
};

// A scroll bar: place, range, steps and value.
struct ImgScrollBar {
    bool Visible = false;
    PixelRect Place;
    int Min = 0;
    int Max = 0;
    int SmallChange = 1;
    int LargeChange = 1;
    int Value = 0;
};

// The thickness of a scroll bar of the window, pixels.
constexpr int kImgScrollThickness = 17;

// The starting places the drive list offers (there are no drives): the data folder, the
// player's home folder and the root of the file system.
struct ImgDriveList {
    bool Enabled = true;
    bool Visible = true;
    PixelRect Place;
    std::vector<std::string> Roots;  // game paths
    int ListIndex = 0;
};

// The folder list: the folder shown and its sub-folders (plain, visible, real folders).
struct ImgFolderList {
    bool Enabled = true;
    bool Visible = true;
    PixelRect Place;
    std::string Path;  // a game path, no closing backslash
    std::vector<std::string> SubFolders;
};

// The picture file list: the files of one folder matching its pattern, sorted, links and
// hidden entries left out; one selection or none.
struct PictureFileList {
    bool Enabled = true;
    bool Visible = true;
    PixelRect Place;
    std::string Path;
    std::string Pattern = "*.jpg;*.bmp";
    std::vector<std::string> Files;
    int ListIndex = -1;
    // The selected name, or "" for none.
    std::string FileName() const;
    // Lists Path again with the pattern; the selection is kept when the name is still listed.
    void Refresh();
};

// One row of the name and font list: its text and its number.
struct ImgListRow {
    std::string Text;
    int ItemData = 0;
};

// The sorted list List1 (talent or agent names, font names).
struct ImgNameList {
    bool Visible = true;
    PixelRect Place;
    std::vector<ImgListRow> Rows;  // sorted by text
    int ListIndex = -1;
    void Clear();
    // Adds a row in its sorted place; returns its index.
    int AddItem(const std::string& text, int itemData = 0);
};

// A text printed on the window's face (the talent and agent help lines).
struct ImgFaceLine {
    std::string Text;
    int Left = 0;
    int Top = 0;
};

struct ImgFormState {
    bool Loaded = false;
    bool Visible = false;
    PixelRect Form;           // over the main window
    std::string SkinPicture;  // the skin background (a game path), or "" for none
    FontSpec Font;            // the window's font
    Colour ForeColor = 0;
    std::vector<ImgFaceLine> FaceLines;  // printed on the window, erased by a category click

    ImgPanel ImgBack;                          // the top panel
    std::array<WindowLabel, 9> CategoryLabel;  // 0 the title, 1-8 the categories
    ImgDriveList Drive1;
    ImgFolderList Dir1;
    PictureFileList File1;
    WindowLabel DefaultDirLabel;
    ImgPanel SizeBack;  // the size box: the two scroll bars and Label1
    WindowLabel Label1;
    ImgScrollBar ImgHS;
    ImgScrollBar ImgVS;
    WindowLabel DeleteFileLabel;
    WindowLabel SaveFileLabel;
    WindowLabel DoneLabel;
    WindowLabel HelpLabel;
    WindowLabel ResizeLabel;
    WindowLabel DragDropLabel;
    WindowLabel UseThisFileLabel;          // never shown
    std::array<WindowLabel, 11> ResizeDn;  // "Start Over", "Reduce By 10%" ... "100%"
    // The dim panel and its controls.
    ImgPanel AsstBlendIt;
    ImgScrollBar AsstBlendVS;
    WindowLabel Label3;  // the level
    WindowLabel Label4;  // the heading
    WindowLabel DimImageLabel;
    WindowLabel RefreshLabel;
    WindowLabel UseDefaultLabel;
    // The side panel: logo tools, or (categories 4 and 5) the name panel driveBack over it.
    ImgPanel LogoBack;
    ImgPanel driveBack;
    WindowLabel openDB;
    WindowLabel CreateDirLabel;
    ImgNameList List1;
    // The logo tools.
    WindowLabel LogoLabel;  // the logo text over the preview
    std::string LogoTextBox;
    bool PrintCheck = false;          // "Do Not Print Studio Name"
    std::array<bool, 3> FontCheck{};  // bold, italic, underline
    ImgScrollBar LogoVS;              // -255 to 0, the font size
    WindowLabel LogoFontSizeLabel;
    std::array<WindowLabel, 6> NudgeLabel;
    std::array<std::string, 3> FontCheckCaption;
    std::string PrintCheckCaption;
    WindowLabel Label2;    // the colour command
    WindowLabel SaveLogo;  // "Save To Disk"
    int LogoGrabX = 0;     // the pointer inside LogoLabel at the press, pixels
    int LogoGrabY = 0;
    // The save-name box.
    bool SaveFileTextVisible = false;
    std::string SaveFileText;
    // The preview frame and the picture in it.
    bool ImgFrmVisible = false;
    // The help page beside the Help label.
    bool HelpVisible = false;
    PixelRect HelpPlace;
    std::string HelpPage;  // a game path
};
extern ImgFormState ImgForm;

// The window's variables: the previewed file's path, the save mode and the proposed name.
extern std::string PicturePath;  // folder + "\" + file name of the picture last loaded
extern int SaveNameMode;         // 1 while a save name is chosen, else 0
extern std::string SaveName;     // the proposed save name (50 characters)

// The window's face (help lines are printed on it), the preview frame ImgFrm and the working
// picture ImgPic inside it.
PictureBox& ImgFrmBox();
PictureBox& ImgPicBox();

// Empties the window state (a closed window).
void ResetImgForm();

}  // namespace velmora
