// Element files and the Default/Saved Elements page's rules.
#include "credits/credit_element_files.h"

#include <algorithm>

#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "credits/credit_backgrounds.h"
#include "credits/credit_layout.h"
#include "credits/credit_text_page.h"
#include "credits/opening_credits_designer.h"
#include "credits/opening_credits_renderer.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

ElementFilePageState ElementFilePage;
CreditsRec SavedDesign;
std::string SelectedElementFile;

namespace {

// The pictures' names as they were before the last preview (a file that draws random backgrounds
// changes them), and whether a file was previewed at all.
CreditsImagesRec SavedImages;
bool Previewed = false;

constexpr const char* kNoFileChosen = "There is no Available Element File selected.";
constexpr const char* kWritingName = "~element-file.tmp";

void Say(const std::string& text) {
    MsgBox(text, MbCritical, AppTitle);
}

std::string Folder() {
    return DataPath + kElementFileFolder;
}

// A name of lower-case letters, digits, "_" and "-" before ".oc".
bool PlainElementFileName(const std::string& name) {
    if (name.size() <= 3) return false;
    const std::string stem = name.substr(0, name.size() - 3);
    return std::all_of(stem.begin(), stem.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// Writes rec as the whole file `name` of the element-file folder: into a temporary file first,
// which then takes the name, so a failed write leaves any earlier file whole. The folder is made
// when it is missing. A failure is said; returns false then.
bool WriteElementFile(const std::string& name, const CreditsRec& rec) {
    int no = 0;
    std::string temporary;
    try {
        if (!FolderExists(DataPath + "\\PicCreditsBG")) MakeDir(DataPath + "\\PicCreditsBG");
        if (!FolderExists(Folder())) MakeDir(Folder());
        const std::string path = SafeJoin(Folder(), name);
        temporary = SafeJoin(Folder(), kWritingName);
        if (FileExists(temporary)) DeleteFile(temporary);
        no = FreeFile();
        OpenRandomFile(no, temporary, static_cast<int>(kElementFileLength));
        PutRecord(no, 1, rec);
        CloseFile(no);
        no = 0;
        RenameFile(temporary, path);
        return true;
    } catch (const RuntimeError&) {
        try {
            if (no != 0) CloseFile(no);
            if (!temporary.empty() && FileExists(temporary)) DeleteFile(temporary);
        } catch (const RuntimeError&) {
            // the message below says the write failed; the leftover is harmless
        }
    }
    Say("Could not save the element file \"" + name + "\". Nothing was changed.");
    return false;
}

// The settings a save writes: the design with the two element-file options of the frame.
CreditsRec DesignToSave(bool never, bool random) {
    CreditsRec out = CreditsDesign;
    out.NeverIncludeImages = never;
    out.RandomizeImages = random;
    return out;
}

// After a save: the design takes the options it was saved with, and loses its background pictures
// when they are never to be included.
void KeepSavedOptions(bool never, bool random) {
    if (never)
        for (int t = 0; t <= kCreditTypes; ++t) CreditsImages.BackgroundName[t] = "";
    CreditsDesign.NeverIncludeImages = never;
    CreditsDesign.RandomizeImages = random;
}

void RedrawStill() {
    RedrawDesignerPreview();
}

}  // namespace

void InitElementFilePage() {
    ElementFilePage = ElementFilePageState{};
    ListElementFiles();
}

bool ReadCreditsElementFile(const std::string& name) {
    int no = 0;
    try {
        const std::string path = SafeJoin(Folder(), name);
        // Files come from other players: only a whole record of the right length is read.
        if (FileLen(path) == kElementFileLength) {
            CreditsRec read;
            no = FreeFile();
            OpenRandomFile(no, path, static_cast<int>(kElementFileLength));
            GetRecord(no, 1, read);
            CloseFile(no);
            no = 0;
            // The file brings a look: the design stays this project's own (its key, so the next
            // save writes its own records) and keeps the credit types its film uses.
            read.ProjectId = CreditsDesign.ProjectId;
            read.RecNo = CreditsDesign.RecNo;
            read.TypeInUse = CreditsDesign.TypeInUse;
            CreditsDesign = read;
            if (CreditsDesign.RandomizeImages.get() == -1) ListCreditsBackgrounds();
            return true;
        }
    } catch (const RuntimeError&) {
        try {
            if (no != 0) CloseFile(no);
        } catch (const RuntimeError&) {
            // already closed; the message below says the read failed
        }
    }
    Say("Could not read saved element file.");
    ElementFileError = -1;
    return false;
}

void ListElementFiles() {
    ElementFilePage.Files.clear();
    ElementFilePage.Selected = -1;
    std::vector<std::string> names;
    try {
        names = ListFiles(Folder(), "*.oc");
    } catch (const RuntimeError&) {
        return;  // no folder yet: no files
    }
    for (const std::string& listed : names) {
        try {
            const std::string name = LowerCaseText(TrimBlanks(listed));
            if (FileLen(SafeJoin(Folder(), listed)) == kElementFileLength)
                ElementFilePage.Files.push_back(name);
        } catch (const RuntimeError&) {
            // a name that cannot be reached is left out; the others still count
        }
    }
}

void ClickElementFile(int row) {
    ElementFilePageState& p = ElementFilePage;
    if (row < 0 || row >= static_cast<int>(p.Files.size())) return;
    p.Selected = row;
    SavedDesign = CreditsDesign;
    SavedImages = CreditsImages;
    Previewed = true;
    SelectedElementFile = p.Files[static_cast<std::size_t>(row)];
    ElementFileError = 0;
    ReadCreditsElementFile(SelectedElementFile);
    if (ElementFileError == -1) {
        CreditsDesign = SavedDesign;
        ElementFileError = 0;
        RefreshDesignerPages();
        return;
    }
    const bool never = CreditsDesign.NeverIncludeImages.get() == -1;
    if (never != p.NeverCurrent) TickNeverCurrent(never);
    p.RandomCurrent = CreditsDesign.RandomizeImages.get() == -1;
    ApplyTextLayouts();
    if (ElementFileError == 0) {
        RedrawStill();
    } else {
        CreditsDesign = SavedDesign;
        CreditsImages = SavedImages;
    }
    ElementFileError = 0;
    RefreshDesignerPages();
}

void UseSelectedElementFile() {
    if (SelectedElementFile.empty()) {
        Say(kNoFileChosen);
        return;
    }
    ReadCreditsElementFile(SelectedElementFile);
    ApplyTextLayouts();
    RedrawStill();
}

void DoNotUseSelectedElementFile() {
    // Before any preview there is nothing to go back to.
    if (!Previewed) return;
    CreditsDesign = SavedDesign;
    CreditsImages = SavedImages;
    if (OpeningCreditsPages.Preview) RedrawOpeningCredits(OpeningCreditsPages.Preview());
}

void SaveCurrentElementFile() {
    if (SelectedElementFile.empty()) {
        Say(kNoFileChosen);
        return;
    }
    const ElementFilePageState& p = ElementFilePage;
    // Written over the selected file, which is what the list shows and reads back.
    if (!WriteElementFile(SelectedElementFile, DesignToSave(p.NeverCurrent, p.RandomCurrent)))
        return;
    KeepSavedOptions(p.NeverCurrent, p.RandomCurrent);
}

void SaveAsNewElementFile() {
    ElementFilePageState& p = ElementFilePage;
    const std::string typed = TrimBlanks(p.NewName);
    if (typed.empty()) {
        Say("You do not have a Name Of Element File you want saved.");
        return;
    }
    const std::string name = LowerCaseText(typed);
    if (name.size() < 3 || name.substr(name.size() - 3) != ".oc") {
        Say("File name must have a \".oc\" extension.");
        return;
    }
    if (name.size() > kMostElementFileName) {
        Say("File name cannot be more than 50 characters, including the \".oc\" "
            "extension.");
        return;
    }
    // One plain name in the element-file folder, nothing that reaches elsewhere.
    if (!PlainElementFileName(name) || !IsSafeName(name)) {
        Say("An element file name may hold only the letters a to z, the digits 0 "
            "to 9, \"_\" "
            "and \"-\", before \".oc\".");
        return;
    }
    if (FileExists(SafeJoin(Folder(), name))) {
        Say("This button is for saving NEW files. The file you are trying to save "
            "already "
            "exists.");
        return;
    }
    if (!WriteElementFile(name, DesignToSave(p.NeverNew, p.RandomNew))) return;
    KeepSavedOptions(p.NeverNew, p.RandomNew);
    ListElementFiles();
    RefreshDesignerPages();
}

void TickNeverCurrent(bool ticked) {
    ElementFilePageState& p = ElementFilePage;
    p.NeverCurrent = ticked;
    p.RandomCurrentEnabled = !ticked;
    if (ticked) {
        p.RandomCurrent = false;
        CreditsDesign.RandomizeImages = false;
    }
    RefreshDesignerPages();
}

void TickNeverNew(bool ticked) {
    ElementFilePageState& p = ElementFilePage;
    p.NeverNew = ticked;
    p.RandomNewEnabled = !ticked;
    if (ticked) {
        p.RandomNew = false;
        CreditsDesign.RandomizeImages = false;
    }
    RefreshDesignerPages();
}

void TickRandomCurrent(bool ticked) {
    ElementFilePage.RandomCurrent = ticked;
}

void TickRandomNew(bool ticked) {
    ElementFilePage.RandomNew = ticked;
}

void ResetElementFilePageState() {
    ElementFilePage = ElementFilePageState{};
    SavedDesign = CreditsRec{};
    SavedImages = CreditsImagesRec{};
    SelectedElementFile.clear();
    Previewed = false;
}

}  // namespace velmora
