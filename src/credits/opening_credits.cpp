// Opening-credits buffers, their reset values, and storing and finding a project's design.
#include "credits/opening_credits.h"

#include <algorithm>
#include <string>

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

template <typename R>
void WriteDesignRecord(std::size_t k, R& buffer) {
    RecordFileScope file(FilePath(k), sizeof(R));
    if (buffer.RecNo == 0) buffer.RecNo = RecordCount(file.number()) + 1;
    PutRecord(file.number(), buffer.RecNo, buffer);
}

// Finds the project's record by its 8-byte key alone and reads only that record whole. A
// stored record number is not trusted: the buffer takes the record's place in the file.
template <typename R>
void FindDesignRecord(std::size_t k, R& buffer, const Money& id) {
    RecordFileScope file(FilePath(k), sizeof(R));
    const long long n = std::min<long long>(RecordCount(file.number()), kMaxOpeningCreditsRecords);
    Money key;
    for (long long i = 1; i <= n; ++i) {
        GetRecord(file.number(), i, key);
        if (key == id) {
            GetRecord(file.number(), i, buffer);
            buffer.RecNo = i;
            return;
        }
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
    for (std::size_t k = 0; k < lengths.size(); ++k) ShortenFile(DataPath + FilePath(k), lengths[k]);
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
    ResetCreditLayoutState();
    ResetOpeningCreditsRendererState();
    ResetOpeningCreditsPlaybackState();
    ResetOpeningCreditsDesignerState();
}

}  // namespace velmora
