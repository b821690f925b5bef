// The image manager window's plain state.
#include "images/image_form.h"

#include <algorithm>

#include "platform/files.h"

namespace velmora {

// Keeps the window's one shared state, two picture boxes built on first use, and the operations of
// its file and name lists. Other code writes into ImgForm directly. ResetImgForm returns all of it
// to start values, with the boxes done separately because they live outside the struct.
ImgFormState ImgForm;
std::string PicturePath;
int SaveNameMode = 0;
std::string SaveName;

PictureBox& ImgFrmBox() {
    static PictureBox box("ImgFrm", 1, 1);
    return box;
}

PictureBox& ImgPicBox() {
    static PictureBox box("ImgPic", 1, 1);
    return box;
}

std::string PictureFileList::FileName() const {
    if (ListIndex < 0 || ListIndex >= static_cast<int>(Files.size())) return {};
    return Files[static_cast<std::size_t>(ListIndex)];
}

void PictureFileList::Refresh() {
    // The name is taken before Files is replaced, as the old ListIndex means nothing in the new
    // list.
    const std::string selected = FileName();
    Files = Path.empty() ? std::vector<std::string>{} : ListFiles(Path, Pattern);
    ListIndex = -1;
    if (selected.empty()) return;
    const auto at = std::find(Files.begin(), Files.end(), selected);
    if (at != Files.end()) ListIndex = static_cast<int>(at - Files.begin());
}

void ImgNameList::Clear() {
    Rows.clear();
    ListIndex = -1;
}

int ImgNameList::AddItem(const std::string& text, int itemData) {
    const auto at =
        std::upper_bound(Rows.begin(), Rows.end(), text,
                         [](const std::string& t, const ImgListRow& r) { return t < r.Text; });
    // An equal text goes after those already there: adding B to A, B, C returns 2.
    const auto placed = Rows.insert(at, ImgListRow{text, itemData});
    return static_cast<int>(placed - Rows.begin());
}

void ResetImgForm() {
    ImgForm = ImgFormState{};
    PicturePath.clear();
    SaveNameMode = 0;
    SaveName.clear();
    for (PictureBox* box : {&ImgFrmBox(), &ImgPicBox()}) {
        box->ClearPicture();
        box->SetAutoRedraw(false);
        box->SetAutoSize(false);
        box->SetBackColor(0);
        box->Move(0, 0, 1, 1);
        box->SetVisible(false);
    }
}

}  // namespace velmora
