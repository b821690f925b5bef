// The film vault file: open, close, read and write by vault number, and the append of a
// premiering film with its series links.
#include "records/film_vault_file.h"

#include <string>

#include "base/fields.h"
#include "base/runtime_error.h"
#include "core/dictionary.h"
#include "core/project_file.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

int VaultFileNo = 0;
int VaultCount = 0;

namespace {

void ShowVaultMessage() {
    MsgBox(GetDictText(946), MbOkOnly | MbCritical);  // the film is not in the vault
}

bool InVault(int n) {
    return n >= 1 && n <= VaultCount;
}

// The first film's follow-up count after one more: the stored count when it can be true
// (at most every other film of the vault), else the follow-ups its slots list, so a damaged
// count neither overflows nor carries on.
int RaisedSequelCount(const ProjectRec& first) {
    int count = first.sqSequelsMade;
    if (count < 0 || count > VaultCount - 2) {
        count = 0;
        for (int i = 1; i <= kSeriesSlots; ++i)
            if (first.SequelVaultNos[i] != 0) ++count;
    }
    return count + 1;
}

// Lists the follow-up just stored as vault film newNo (its record in `stored`) in its
// series' first film and rewrites both records. A link outside the vault links nothing.
void LinkFollowUp(ProjectRec& stored, int newNo) {
    const int first = stored.sqOrigVDX;
    if (first < 1 || first >= newNo) return;
    if (!ReadVaultFilm(first)) return;
    const int count = RaisedSequelCount(OtherProject);
    int slot = 0;
    for (int i = 1; i <= kSeriesSlots && slot == 0; ++i) {
        if (OtherProject.SequelVaultNos[i] == 0) {
            OtherProject.SequelVaultNos[i] = ToInt16(newNo);
            slot = i;
        }
    }
    // With every slot taken the follow-up is counted but not listed.
    if (slot == 0) slot = 1;
    OtherProject.sqSequelsMade = ToInt16(count);
    if (!WriteVaultFilm(first)) return;
    stored.sqIsSequelNum = ToInt16(slot);
    OtherProject = stored;
    WriteVaultFilm(newNo);
}

}  // namespace

void OpenFilmVaultFile() {
    CloseFilmVaultFile();
    OtherProject = ProjectRec();
    std::string path = DataPath + "\\SavedGames\\SG000\\FilmVault.dat";
    const int no = FreeFile();
    OpenRandomFile(no, GetShortPath(path), kVaultRecLen);
    VaultFileNo = no;
    VaultCount = static_cast<int>(RecordCount(VaultFileNo));
}

void CloseFilmVaultFile() {
    if (VaultFileNo > 0) CloseFile(VaultFileNo);
    VaultFileNo = 0;
}

bool ReadVaultFilm(int n) {
    if (VaultFileNo == 0) OpenFilmVaultFile();
    if (!InVault(n)) {
        ShowVaultMessage();
        return false;
    }
    ProjectRec film;
    try {
        GetRecord(VaultFileNo, n, film);
    } catch (const RuntimeError&) {
        // A read that fails is reported like a film that is not there; the buffer keeps
        // what it held.
        ShowVaultMessage();
        return false;
    }
    OtherProject = film;
    return true;
}

bool WriteVaultFilm(int n) {
    if (VaultFileNo == 0) {
        const ProjectRec keep = OtherProject;
        OpenFilmVaultFile();
        OtherProject = keep;
    }
    if (!InVault(n)) {
        ShowVaultMessage();
        return false;
    }
    PutRecord(VaultFileNo, n, OtherProject);
    return true;
}

void AddFilmToVault() {
    OpenFilmVaultFile();
    const int newNo = VaultCount + 1;
    OtherProject = CurProject;
    OtherProject.VaultNo = ToInt16(newNo);
    // A partial record left at the end of a damaged file is overwritten by the new one.
    PutRecord(VaultFileNo, newNo, OtherProject);
    VaultCount = newNo;
    ProjectRec stored = OtherProject;
    if (stored.sqAnchor == 0) LinkFollowUp(stored, newNo);
    CloseFilmVaultFile();
    CurProject = stored;
    OtherProject = stored;
}

void CopyVaultFilmToProject() {
    CurProject = OtherProject;
}

void ResetFilmVaultFileState() {
    VaultFileNo = 0;
    VaultCount = 0;
}

}  // namespace velmora
