// The image manager's talent and agent portraits.
#include "images/image_portraits.h"

#include <algorithm>

#include "assistant/assistant_window.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "editors/database_chooser.h"
#include "images/image_categories.h"
#include "images/image_form.h"
#include "images/image_manager.h"
#include "images/image_preview.h"
#include "images/portrait_names.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

// Lists the talent of a chosen database in List1 and turns a click on that list into a save name
// and a portrait preview. ListTalentDatabase stores each record's number beside its row;
// ImgListClick interprets a row by ImgCategory, runs the name through MakePortraitFileName and
// gives SaveName to ShowPortraitFile. That looks for the file in File1 and leaves the loading to
// PreviewSelectedImage. CurTalent is the shared read buffer, so a listing overwrites whatever
// record it held.
constexpr int kTalentListRecords = 600;

std::string TalentRow(const TalentRec& t) {
    std::string row = t.FirstName.trimmed();
    const std::string middle = t.MiddleName.trimmed();
    // A blank middle name adds no second space: "Ann", "" and "Lee" give "Ann Lee".
    if (!middle.empty()) row += " " + middle;
    return row + " " + t.LastName.trimmed();
}

}  // namespace

void ImgOpenTalentDatabase() {
    CurScreen = 108;
    ResetSecondaryItems();
    HideAssistantWindow();
    if (ShowQvForm) ShowQvForm();
    // The name is read only after ShowQvForm has returned, so the chooser must have left it in
    // SecondaryItems(1) by then.
    ListTalentDatabase();
}

void ListTalentDatabase() {
    // Copied out first, because the reset below works on the items that hold it.
    const std::string name = ItemText(SecondaryItems[1].ValueText);
    if (name.empty()) return;
    ResetSecondaryItems();
    std::string path;
    try {
        // A name that SafeJoin rejects is reported and List1 keeps its rows, although the
        // secondary items are already reset.
        path = SafeJoin(DataPath + "\\TalentDB", name);
    } catch (const RuntimeError& error) {
        MsgBox(error.text(), MbExclamation, AppTitle);
        return;
    }
    // Only an existing database is opened (opening creates a missing file).
    if (!FileExists(path)) return;
    const int fileNo = FreeFile();
    OpenRandomFile(fileNo, path, static_cast<int>(sizeof(TalentRec)));
    // A database shorter than 600 records lists what it holds.
    const long long count = std::min<long long>(kTalentListRecords, RecordCount(fileNo));
    ImgNameList& list = ImgForm.List1;
    list.Clear();
    for (long long n = 1; n <= count; ++n) {
        GetRecord(fileNo, n, CurTalent);
        // Records count from 1 and rows from 0, so row 0 carries 1.
        list.AddItem(TalentRow(CurTalent), static_cast<int>(n));
    }
    CloseFile(fileNo);
    list.ListIndex = -1;
}

void ShowPortraitFile(const std::string& stem) {
    PictureFileList& files = ImgForm.File1;
    const std::string trimmed = TrimBlanks(stem);
    // The extension is the outer loop, so a .bmp anywhere in the list wins over a .jpg that stands
    // before it.
    for (const char* extension : {".bmp", ".jpg"}) {
        const std::string wanted = trimmed + extension;
        for (std::size_t i = 0; i < files.Files.size(); ++i) {
            if (files.Files[i] != wanted) continue;
            files.ListIndex = static_cast<int>(i);
            std::string scratch;
            // Flag 0 asks for a preview whatever SaveNameMode holds; the path reported is dropped.
            PreviewSelectedImage(0, scratch);
            return;
        }
    }
    files.ListIndex = -1;
    EmptyImgPreview(false);
}

void ImgListClick(int index) {
    ImgNameList& list = ImgForm.List1;
    if (index < 0 || index >= static_cast<int>(list.Rows.size())) return;
    list.ListIndex = index;
    const ImgListRow& row = list.Rows[static_cast<std::size_t>(index)];
    std::string name;
    if (ImgCategory == 4) {
        name = TrimBlanks(row.Text);
    } else if (ImgCategory == 5) {
        // ItemData is the index into AgentNames; a row outside 1 to kAgentCount leaves SaveName
        // and the preview alone.
        if (row.ItemData < 1 || row.ItemData > kAgentCount) return;
        name = AgentNames[row.ItemData].trimmed();
    } else {
        if (!TrimBlanks(row.Text).empty()) ImgForm.LogoLabel.Font.name = row.Text;
        return;
    }
    // The cut to 50 characters comes before MakePortraitFileName, which therefore works on the
    // shortened name.
    SaveName = name.substr(0, 50);
    MakePortraitFileName(SaveName);
    ShowPortraitFile(SaveName);
}

}  // namespace velmora
