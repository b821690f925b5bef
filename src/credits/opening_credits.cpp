// Opening-credits buffers, their reset values, and storing and finding a project's design.
#include "credits/opening_credits.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "core/project_file.h"
#include "core/record_file.h"
#include "credits/credit_layout.h"
#include "credits/opening_credits_designer.h"
#include "credits/opening_credits_playback.h"
#include "credits/opening_credits_renderer.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

CreditsRec CreditsDesign;
CreditsImagesRec CreditsImages;
CreditsElementsRec CreditsElements;
CreditsRec CreditsDesignCopy;
std::uint8_t CurCreditType = 0;

namespace {

std::string FilePath(std::size_t k) {
    return std::string(kOpeningCreditsFolder) + "\\" + kOpeningCreditsFiles[k];
}

// A buffer as the allocation leaves it.
void MakeFresh(CreditsRec& rec) {
    rec = CreditsRec();
    rec.RandomizeImages = true;
    rec.NeverIncludeImages = false;
}
void MakeFresh(CreditsImagesRec& rec) {
    rec = CreditsImagesRec();
}
void MakeFresh(CreditsElementsRec& rec) {
    rec = CreditsElementsRec();
}

// The record number an append to a file of records of this length would take.
long long NextRecordNumber(std::size_t k, int recordLength) {
    const long long bytes = FileLen(DataPath + FilePath(k));
    return (bytes < 0 ? 0 : bytes / recordLength) + 1;
}

// The project keys of one credits file in record order, kept between lookups: every project
// read looks its design up in all three files, and a long game holds thousands of designs.
// The index is trusted only while the file is the one it was read from (same file, size and
// change time); any other change to the file makes the next lookup read the keys again.
struct FileStamp {
    bool ok = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec changed{};
    bool operator==(const FileStamp& o) const {
        return ok && o.ok && device == o.device && inode == o.inode && size == o.size &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

struct KeyIndex {
    std::string path;  // DataPath + the file's relative path, as it was read
    FileStamp stamp;
    std::vector<Money> keys;
};

std::array<KeyIndex, kOpeningCreditsFiles.size()> KeyIndexes;

FileStamp StampOf(const std::string& path) {
    struct stat st {};
    FileStamp stamp;
    if (::stat(ResolvePath(path).c_str(), &st) != 0) return stamp;
    stamp.ok = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.changed = st.st_mtim;
    return stamp;
}

// File k's keys (the open file `fileNo` of records of `length` bytes), read again unless the
// index still stands for the file as it is now.
const std::vector<Money>& KeysOf(std::size_t k, int fileNo) {
    KeyIndex& index = KeyIndexes[k];
    const std::string path = DataPath + FilePath(k);
    const FileStamp now = StampOf(path);
    if (index.path == path && index.stamp == now) return index.keys;
    index = KeyIndex{path, FileStamp{}, {}};
    const long long n = std::min<long long>(RecordCount(fileNo), kMaxOpeningCreditsRecords);
    index.keys.resize(static_cast<std::size_t>(n));
    for (long long i = 1; i <= n; ++i)
        GetRecord(fileNo, i, index.keys[static_cast<std::size_t>(i - 1)]);
    index.stamp = now;
    return index.keys;
}

// After this program wrote record `recNo` of file k with `key`: the index follows the write
// when it stood for the file just before it.
void NoteWrite(std::size_t k, const FileStamp& before, long long recNo, const Money& key) {
    KeyIndex& index = KeyIndexes[k];
    const std::string path = DataPath + FilePath(k);
    if (index.path != path || !(index.stamp == before) || recNo < 1 ||
        recNo > static_cast<long long>(index.keys.size()) + 1) {
        index = KeyIndex{};
        return;
    }
    if (recNo == static_cast<long long>(index.keys.size()) + 1)
        index.keys.push_back(key);
    else
        index.keys[static_cast<std::size_t>(recNo - 1)] = key;
    index.stamp = StampOf(path);
}

template <typename R>
void WriteDesignRecord(std::size_t k, R& buffer) {
    RecordFileScope file(FilePath(k), sizeof(R));
    const FileStamp before = StampOf(DataPath + FilePath(k));
    if (buffer.RecNo == 0) buffer.RecNo = RecordCount(file.number()) + 1;
    PutRecord(file.number(), buffer.RecNo, buffer);
    NoteWrite(k, before, buffer.RecNo, buffer.ProjectId);
}

// Finds the project's record by its 8-byte key alone and reads only that record whole. A
// stored record number is not trusted: the buffer takes the record's place in the file.
template <typename R>
void FindDesignRecord(std::size_t k, R& buffer, const Money& id) {
    RecordFileScope file(FilePath(k), sizeof(R));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        const std::vector<Money>& keys = KeysOf(k, file.number());
        const auto at = std::find(keys.begin(), keys.end(), id);
        if (at == keys.end()) break;
        const long long i = (at - keys.begin()) + 1;
        GetRecord(file.number(), i, buffer);
        buffer.RecNo = i;
        if (buffer.ProjectId == id) return;
        // The file changed under the index: read its keys again.
        KeyIndexes[k] = KeyIndex{};
    }
    // No design of this project: a fresh one keyed to it, which a later write appends rather
    // than writing over another project's record.
    MakeFresh(buffer);
    buffer.ProjectId = id;
    buffer.RecNo = 0;
}

}  // namespace

void AllocOpeningCreditsRecs() {
    MakeFresh(CreditsDesign);
    MakeFresh(CreditsImages);
    MakeFresh(CreditsElements);
    CreditsDesignCopy = CreditsRec();
}

void ResetOpeningCredits() {
    CreditsRec& d = CreditsDesign;
    d.FadeIn = false;
    d.FadeOut = false;
    d.FadeInSpeed = 25;
    d.FadeInStep = 10;
    d.DelayDisplay = false;
    d.DelayMs = 1000;
    d.RandomizeImages = true;
    d.NeverIncludeImages = false;
    for (int t = 1; t <= kCreditTypes; ++t) {
        d.TypeInUse[t] = false;
        for (int e = 1; e <= kTextElements; ++e) {
            CreditsElements.ElementText(t, e) = "";
            d.DrawOrder(t, e) = e;
        }
        d.TextAlignH[t] = 2;
        d.TextAlignV[t] = 2;
    }
    for (int t = 0; t <= kCreditTypes; ++t) d.DimColor[t] = -1;
}

void WriteOpeningCredits() {
    // All three records go, or none: a design never ends up half stored.
    const bool full = (CreditsDesign.RecNo == 0 &&
                       NextRecordNumber(0, sizeof(CreditsRec)) > kMaxOpeningCreditsRecords) ||
                      (CreditsImages.RecNo == 0 &&
                       NextRecordNumber(1, sizeof(CreditsImagesRec)) > kMaxOpeningCreditsRecords) ||
                      (CreditsElements.RecNo == 0 &&
                       NextRecordNumber(2, sizeof(CreditsElementsRec)) > kMaxOpeningCreditsRecords);
    if (full) {
        MsgBox(
            "The opening-credits files of this game are full, so this film's opening credits "
            "were not saved.",
            MbExclamation, AppTitle);
        return;
    }
    WriteDesignRecord(0, CreditsDesign);
    WriteDesignRecord(1, CreditsImages);
    WriteDesignRecord(2, CreditsElements);
}

std::array<long long, 3> OpeningCreditsFileLengths() {
    std::array<long long, 3> lengths{};
    for (std::size_t k = 0; k < lengths.size(); ++k)
        lengths[k] = std::max(FileLen(DataPath + FilePath(k)), 0LL);
    return lengths;
}

void ShortenOpeningCredits(const std::array<long long, 3>& lengths) {
    for (std::size_t k = 0; k < lengths.size(); ++k)
        ShortenFile(DataPath + FilePath(k), lengths[k]);
}

bool OpeningCreditsDesignStored(const Money& projectId) {
    if (projectId == Money() || !StampOf(DataPath + FilePath(0)).ok) return false;
    try {
        RecordFileScope file(FilePath(0), sizeof(CreditsRec));
        const std::vector<Money>& keys = KeysOf(0, file.number());
        return std::find(keys.begin(), keys.end(), projectId) != keys.end();
    } catch (const RuntimeError&) {
        return false;  // a file that cannot be read holds no design that can be told
    }
}

void ReadOpeningCredits() {
    const Money id = CurProject.ProjectId;
    try {
        FindDesignRecord(0, CreditsDesign, id);
        FindDesignRecord(1, CreditsImages, id);
        FindDesignRecord(2, CreditsElements, id);
    } catch (const RuntimeError&) {
        // A file error ends the read without a message; the buffers keep what was read.
    }
}

void ResetOpeningCreditsState() {
    CreditsDesign = CreditsRec();
    CreditsImages = CreditsImagesRec();
    CreditsElements = CreditsElementsRec();
    CreditsDesignCopy = CreditsRec();
    CurCreditType = 0;
    KeyIndexes = {};
    ResetCreditLayoutState();
    ResetOpeningCreditsRendererState();
    ResetOpeningCreditsPlaybackState();
    ResetOpeningCreditsDesignerState();
}

}  // namespace velmora
