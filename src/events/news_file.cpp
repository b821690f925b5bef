// Trade-paper items: composing buffer, append-only files and the month index.
#include "events/news_file.h"

#include <string>

#include "core/game_records.h"
#include "core/record_file.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

NewsRec CurNews;

namespace {

const char* FileName(NewsFile file) {
    return file == NewsFile::Obituaries ? kObituaryFile : kNewsFile;
}

// Months counted from year 0, so that items and game months compare in one number.
long long MonthKey(long long year, long long month) {
    return year * 12 + month - 1;
}

// The game month that was current when months-played stood at m.
long long MonthKeyOfMonthPlayed(int m) {
    const long long now = MonthKey(CurGame.GameYear, CurGame.GameMonth[1]);
    return now - (CurGame.GameMonth[2] - m);
}

// The record number the month index can hold for a month whose first record is n.
std::int16_t IndexEntryFor(long long n) {
    return n <= kNewsIndexLimit ? static_cast<std::int16_t>(n)
                                : static_cast<std::int16_t>(kNewsMonthBeyondIndex);
}

// Finds month m's first record in the headline file from the items' own dates: items are
// appended in month order, so the first record dated m's month is found by halving, starting
// after the nearest earlier month whose first record the index holds.
long long FindMonthInFile(int m) {
    long long lo = 1;
    for (int k = m - 1; k >= 1; --k) {
        if (CurGame.MonthNewsStart[k] > 0) {
            lo = CurGame.MonthNewsStart[k];
            break;
        }
    }
    RecordFileScope f(kNewsFile, kNewsRecLen);
    long long hi = RecordCount(f.number());
    const long long target = MonthKeyOfMonthPlayed(m);
    NewsRec item;
    auto keyOf = [&](long long n) {
        GetRecord(f.number(), n, item);
        return MonthKey(item.Year, item.Month);
    };
    long long found = 0;
    while (lo <= hi) {
        const long long mid = lo + (hi - lo) / 2;
        if (keyOf(mid) >= target) {
            found = mid;
            hi = mid - 1;
        } else {
            lo = mid + 1;
        }
    }
    return found != 0 && keyOf(found) == target ? found : 0;
}

}  // namespace

void ClearNewsRec() {
    CurNews = NewsRec();
    CurNews.Year = CurGame.GameYear;
    CurNews.Month = CurGame.GameMonth[1];
    CurNews.Studio = CurPlayer;
    CurNews.Headline = "";
    CurNews.Line2 = "";
    CurNews.Line3 = "";
    CurNews.Line4 = "";
    CurNews.Story = "";
    CurNews.Line6 = "";
}

void WriteNewsRec() {
    const int type = CurNews.NewsType;
    const bool obituary = type == kObituaryNewsType || type == kRetirementNewsType;
    if (obituary) {
        if (!CurGame.NewsWrittenFlag.isSet()) CurGame.NewsWrittenFlag = true;
        CurNews.Prominence = type == kObituaryNewsType ? 2 : 3;
    } else if (CurNews.Prominence < 4) {
        CurNews.Prominence = 1;
    }
    // The month's index entry is reached before anything is written, so a month outside the
    // index raises before the file changes.
    Int16* monthStart = obituary ? nullptr : &CurGame.MonthNewsStart[CurGame.GameMonth[2]];

    RecordFileScope f(FileName(obituary ? NewsFile::Obituaries : NewsFile::Headlines), kNewsRecLen);
    // Whole records only: a partial record left at the end of a damaged file is overwritten
    // by this item rather than followed by it.
    const long long n = FileLength(f.number()) / kNewsRecLen + 1;
    PutRecord(f.number(), n, CurNews);

    if (obituary) return;
    // A headline file that lost records during play follows on from what it holds: the months
    // whose first record is gone are forgotten (this month's too, which this item then opens),
    // so the index never puts this month's first before an earlier month's.
    ForgetMonthsPastNewsEnd(CurGame, n - 1);
    if (*monthStart == 0) *monthStart = IndexEntryFor(n);
    if (CurPlayer >= 1 && CurPlayer <= 10) Players[CurPlayer].NewsItemCount += 1;
}

void ForgetMonthsPastNewsEnd(GameRec& g, long long records) {
    for (int m = 1; m <= kNewsMonths; ++m) {
        const int first = g.MonthNewsStart[m];
        const bool beyondIndex = first == kNewsMonthBeyondIndex;
        if (first > records || (beyondIndex && records <= kNewsIndexLimit))
            g.MonthNewsStart[m] = 0;
    }
}

long long NewsRecordCount(NewsFile file) {
    const long long length = FileLen(DataPath + FileName(file));
    return length > 0 ? length / kNewsRecLen : 0;
}

bool ReadNewsRec(NewsFile file, long long n) {
    if (n < 1 || n > NewsRecordCount(file)) return false;
    RecordFileScope f(FileName(file), kNewsRecLen);
    GetRecord(f.number(), n, CurNews);
    return true;
}

long long NewsMonthFirstRecord(int m) {
    if (m < 1 || m > kNewsMonths) return 0;
    const int entry = CurGame.MonthNewsStart[m];
    if (entry > 0) return entry;
    if (entry == 0) return 0;
    return FindMonthInFile(m);
}

void ResetNewsState() {
    CurNews = NewsRec();
}

}  // namespace velmora
