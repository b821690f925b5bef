// Saved-game slots: the state files, the save that never destroys the previous one, the
// check before a load and the start-up repair of a save that was cut short.
#include "setup/saved_games.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "agenda/agenda.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/award_files.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/project_record.h"
#include "core/record_file.h"
#include "core/source_files.h"
#include "core/source_record.h"
#include "core/talent_record.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "finance/art_gallery.h"
#include "finance/house_design.h"
#include "platform/disk_files.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/mouse_pointer.h"
#include "platform/paths.h"
#include "records/film_vault_file.h"
#include "schedules/work_schedule_files.h"
#include "setup/calendar_tables.h"
#include "setup/game_files.h"
#include "setup/new_game_files.h"
#include "setup/working_folder.h"
#include "turn/award_considerations.h"

namespace velmora {

std::string SlotFolder;
std::vector<LiveFileEntry> LiveFiles;

namespace {

constexpr int kMaxCount = 32767;
// The market's tables of master sources (as.dat): 5,000 sources of kind 1, 500 of the others.
constexpr int kMasterSourcesKind1 = 5000;
constexpr int kMasterSourcesOther = 500;
static_assert(sizeof(AgentSystemRec::Type1Available) == kMasterSourcesKind1 * sizeof(Flag));
static_assert(sizeof(AgentSystemRec::TypeAvailable) ==
              kSourceKinds * kMasterSourcesOther * sizeof(Flag));
constexpr const char* kSavingSuffix = ".saving";      // the slot being built
constexpr const char* kPreviousSuffix = ".previous";  // the old slot during the swap
// A leftover under one of those names that cannot be removed (one of another user's) is passed
// over for the same name with 2, 3 ... 9 after it.
constexpr int kAsideNames = 9;

// The leftovers beside the slots already named to the player in this run.
std::set<std::string> gToldLeftovers;
// The saved-games folder whose list of names could not be flushed was named to the player in
// this run: a folder that cannot be read stays so save after save, and is told of once.
bool gToldUnflushedFolder = false;

std::vector<LiveFileEntry> DefaultLiveFiles() {
    return {
        {"GameSource.sdb", LiveCopy::Always, kSourceRecLen, kTurnaroundLastRecord},
        {"qvr_proj.dat", LiveCopy::Always, kProjectRecLen, kProjectFileRecords},
        {"QVRGameTalent.tdb", LiveCopy::Always, kTalentRecLen, kTalentIdCount},
        {"", LiveCopy::OwnIdeas, kSourceRecLen},
        {"DailyFlix.dat", LiveCopy::WhenPresent},
        {"DailyFlixObit.dat", LiveCopy::WhenPresent},
        {"FilmVault.dat", LiveCopy::WhenPresent},
        {"award.dat", LiveCopy::Always, kAwardRecLen, kAwardYears},
        {"as.dat", LiveCopy::Always},
        {"ag.dat", LiveCopy::Always},
        {"agw.dat", LiveCopy::Always},
        {"pnotes.dat", LiveCopy::WhenPresent},
        {"oc1.dat", LiveCopy::WhenPresent},
        {"oc2.dat", LiveCopy::WhenPresent},
        {"oc3.dat", LiveCopy::WhenPresent},
    };
}

std::string SavedGamesPath() {
    return DataPath + "\\SavedGames";
}

std::string WorkingPath() {
    return SavedGamesPath() + "\\" + kWorkingSlotName;
}

// A state file kept as a plain memory image: `records` records of `length` bytes, record n
// being the element of `size` bytes at `first` + (n - 1) x size (the rest of a record is 0).
struct ImageFile {
    const char* WriteName;
    const char* ReadName;
    void* First;
    std::size_t Size;
    int Length;
    int Records;
    long long Bytes() const { return static_cast<long long>(Length) * Records; }
};

// The memory-image state files, in the order of the table; agw.dat, ag.dat and AwardCon.dat
// stand between "as.dat" and "tf.dat" and after "tAud.dat", and are handled apart.
std::vector<ImageFile> ImagesBeforeAgenda() {
    return {
        {"Art.dat", "Art.dat", &WealthTable, sizeof(ArtGalleryRec), kArtGalleryRecLen, 1},
        // All 31 months, so that a booking in the last one is kept too.
        {"cal.dat", "Cal.dat", &Calendar[1], sizeof(CalendarMonthRec), 1825, kCalendarMonths},
        {"Game.dat", "Game.dat", nullptr, sizeof(GameRec), kGameRecLength, 1},
        {"House.dat", "House.dat", &HouseDesign, sizeof(HouseDesignRec), kHouseDesignRecLen, 1},
        {"Player.dat", "Player.dat", &Players[1], sizeof(PlayerRec), kPlayerRecLength, 10},
        {"Studio.dat", "Studio.dat", &Studios[1], sizeof(StudioRec), kStudioRecLength, 10},
        {"Stage.dat", "Stage.dat", &StageTable, sizeof(StageTableRec), 1080, 1},
        {"zt_wrt.dat", "zt_wrt.dat", &WriterNames, sizeof(WriterNamesRec), kWriterNamesLength, 1},
        {"as.dat", "as.dat", &AgentSystem, sizeof(AgentSystemRec), kAgentSystemLength, 1},
    };
}

std::vector<ImageFile> ImagesAfterAgenda() {
    return {
        {"tf.dat", "tf.dat", &TalentMarks, sizeof(TalentMarksRec), 28800, 1},
        {"tac1.dat", "tac1.dat", &TalentStatus, sizeof(TalentStatusRec), 31200, 1},
        {"tac2.dat", "tac2.dat", &TalentStatus2, sizeof(TalentStatus2Rec), 26400, 1},
        {"tInt.dat", "tInt.dat", &AuditionList[1], sizeof(AuditionListRec), 10800, 10},
        {"tAud.dat", "tAud.dat", &AuditionResults[1], sizeof(AuditionResultsRec), 21624, 10},
    };
}

constexpr const char* kAgendaCountName = "agw.dat";
constexpr const char* kAgendaName = "ag.dat";
constexpr const char* kAwardConName = "AwardCon.dat";

std::string InFolder(const std::string& folder, const std::string& name) {
    return folder + "\\" + name;
}

std::string ImageBytes(const ImageFile& f) {
    if (f.First == nullptr) return GameRecBytes(CurGame, f.Length);  // Game.dat
    return StoredRecords(f.First, f.Size, f.Records, f.Length);
}

void PutImage(const std::string& bytes, const ImageFile& f, void* first) {
    auto* to = static_cast<char*>(first);
    for (int n = 0; n < f.Records; ++n)
        std::memcpy(to + n * f.Size, bytes.data() + static_cast<std::size_t>(n) * f.Length, f.Size);
}

// A growable table becomes the first `count` records of `bytes`.
template <typename T>
void TakeRecords(GrowableArray1<T>& table, const std::string& bytes, int count) {
    table.Empty();
    table.Resize(count);
    for (int n = 1; n <= count; ++n)
        std::memcpy(static_cast<void*>(&table[n]), bytes.data() + (n - 1) * sizeof(T), sizeof(T));
}

void WriteState(const std::string& name, const std::string& bytes) {
    WriteFileBytes(InFolder(SlotFolder, name), bytes);
}

// Why a slot file is not a plain file of the slot's own, or empty when it is one.
std::string NotPlain(const std::string& path) {
    switch (KindOfPath(path)) {
        case PathKind::PlainFile:
            return {};
        case PathKind::Missing:
            return "is missing";
        case PathKind::Link:
            return "is a link to another file, not a file of the saved game";
        case PathKind::Folder:
            return "is a folder, not a file";
        case PathKind::Other:
            break;
    }
    return "is not a plain file";
}

SlotCheck Fail(const std::string& file, const std::string& reason) {
    return SlotCheck{file, reason};
}

SlotCheck CheckLength(const std::string& folder, const std::string& name, long long expected) {
    const std::string path = InFolder(folder, name);
    if (const std::string why = NotPlain(path); !why.empty()) return Fail(name, why);
    const long long length = FileLen(path);
    if (length != expected)
        return Fail(name, "is " + GroupThousands(length) + " bytes long instead of " +
                              GroupThousands(expected));
    return {};
}

// Whole records of `length` bytes: at least one when oneAtLeast, at most `most`.
SlotCheck CheckWholeRecords(const std::string& folder, const std::string& name, int length,
                            bool oneAtLeast, long long most = kMaxCount) {
    const std::string path = InFolder(folder, name);
    if (const std::string why = NotPlain(path); !why.empty()) return Fail(name, why);
    const long long bytes = FileLen(path);
    if (bytes % length != 0 || (oneAtLeast && bytes == 0))
        return Fail(name, "is " + GroupThousands(bytes) + " bytes long, not whole records of " +
                              GroupThousands(length) + " bytes");
    if (bytes / length > most)
        return Fail(name, "holds " + GroupThousands(bytes / length) + " records (at most " +
                              GroupThousands(most) + ")");
    return {};
}

// A name from the game record that joins a folder: blank (none) or one plain name.
// A never-written text field holds zero bytes; it names nothing, as blanks do.
template <std::size_t N>
std::string StoredName(const FixedText<N>& text) {
    std::string name = text.str();
    const auto first = name.find_first_not_of(std::string(" \0", 2));
    if (first == std::string::npos) return {};
    return name.substr(first, name.find_last_not_of(std::string(" \0", 2)) - first + 1);
}

// A name of printable characters only, so that a damaged record's bytes are not taken for
// the name of a file that is merely missing from its folder.
bool IsText(const std::string& name) {
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

template <std::size_t N>
bool NameIsSafe(const FixedText<N>& text, bool required) {
    const std::string name = StoredName(text);
    if (name.empty()) return !required;
    return IsSafeName(name) && IsText(name);
}

// A value of the game record that indexes a table or the calendar, and the range the tables
// hold; a saved game never holds another.
struct GameValue {
    std::string Field;
    long long Value;
    long long Low, High;
};

// A game lasts 100 years at most: the years played never pass that, and the tables by game
// year (1-101) always hold the year being played, YearsPlayed + 1.
constexpr int kMostYearsPlayed = 100;
static_assert(kMostYearsPlayed + 1 == kAwardYears);
// Films premiere only from the release calendar, at most its 25 bookings a month.
constexpr int kMostReleasesAMonth = kCalendarColumns * kCalendarRows;

std::vector<GameValue> IndexingValues(const GameRec& g) {
    const int studios = std::clamp<int>(g.NumStudios, 1, 10);
    // Every game starts in January, and its months played rise by one a month until its 100
    // years are up: the month index must hold every month still to come.
    const int years = std::clamp<int>(g.YearsPlayed, 0, kMostYearsPlayed);
    const int month = std::clamp<int>(g.GameMonth[1], 1, 12);
    const int monthsToCome = std::max(0, 12 * kMostYearsPlayed - 12 * years - month);
    const int monthsPlayed = std::clamp<int>(g.GameMonth[2], 1, kNewsMonths);
    std::vector<GameValue> values = {
        {"NumStudios", g.NumStudios, 1, 10},
        {"TurnIndex", g.TurnIndex, 1, studios},               // the studio whose turn it is
        {"GameMonth(1)", g.GameMonth[1], 1, 12},              // the month of the year
        {"YearsPlayed", g.YearsPlayed, 0, kMostYearsPlayed},  // the tables by game year
        {"GameMonth(2)", g.GameMonth[2], 1, kNewsMonths - monthsToCome},  // the news index
        {"TotalReleases", g.TotalReleases, 0, kMostReleasesAMonth * monthsPlayed},
        {"GameYear", g.GameYear, 1, 9999},   // the calendar's four-digit years
        {"Difficulty", g.Difficulty, 1, 5},  // the expenses by difficulty
        {"MaintenanceRiseCount", g.MaintenanceRiseCount, 0, 9},
        {"AgeingYears", g.AgeingYears, 0, 3},
        {"YearsSinceAgeing", g.YearsSinceAgeing, 0, 3},
        {"RetireAge", g.RetireAge, 0, 80},  // 0 counts as 70; the options offer 60 to 80
    };
    for (int k = 1; k <= kSourceKinds; ++k)
        values.push_back({"SourceDBRecCount(" + std::to_string(k) + ")", g.SourceDBRecCount[k], 0,
                          k == 1 ? kMasterSourcesKind1 : kMasterSourcesOther});
    return values;
}

SlotCheck CheckGameValues(const GameRec& g) {
    for (const GameValue& v : IndexingValues(g))
        if (v.Value < v.Low || v.Value > v.High)
            return Fail("Game.dat", "holds " + v.Field + " " + GroupThousands(v.Value) +
                                        ", outside " + GroupThousands(v.Low) + " to " +
                                        GroupThousands(v.High));
    // The month index: the record of each played month's first headline, 0 while the month
    // has none and -1 past the index's reach. A month not played yet has none, and the first
    // month's headlines are the first the trade paper prints (a new game starts it empty), so
    // its first is record 1: a damaged index is named here, not taken for a headline file
    // that lost its records. Headlines are written in month order, so a month's first comes
    // after the first of every earlier month that has one (-1, past the index's reach, after
    // every record it can hold).
    int earlier = 0;  // the last month before m with a first headline
    for (int m = 1; m <= kNewsMonths; ++m) {
        const int first = g.MonthNewsStart[m];
        const std::string held =
            "holds MonthNewsStart(" + std::to_string(m) + ") " + GroupThousands(first);
        if (first < kNewsMonthBeyondIndex)
            return Fail("Game.dat", held + ", outside -1 to " + GroupThousands(kNewsIndexLimit));
        if (m == 1 && first != 0 && first != 1)
            return Fail("Game.dat", held +
                                        ", where the first month's first headline can only "
                                        "be the trade paper's record 1 (or 0 for none)");
        if (first != 0 && m > g.GameMonth[2])
            return Fail("Game.dat", held + " for a month not played yet (GameMonth(2) " +
                                        GroupThousands(g.GameMonth[2]) + ")");
        if (first == 0) continue;
        const auto order = [](int entry) {
            return entry == kNewsMonthBeyondIndex ? kNewsIndexLimit + 1 : entry;
        };
        if (earlier > 0 && order(first) < order(g.MonthNewsStart[earlier]))
            return Fail("Game.dat",
                        held + ", before MonthNewsStart(" + std::to_string(earlier) + ") " +
                            GroupThousands(g.MonthNewsStart[earlier]) +
                            " of an earlier month, where the trade paper writes its headlines "
                            "in month order");
        earlier = m;
    }
    return {};
}

// The own-idea copy of each human studio, by the game record's name (checked safe).
std::vector<std::string> OwnIdeaNames(const GameRec& g) {
    std::vector<std::string> names;
    for (int s = 1; s <= 10; ++s)
        if (g.HumanFlags[s] == Flag::True) names.push_back(g.OwnIdeaDBFiles[s].trimmed());
    return names;
}

// The live files to copy, the own-idea entry spelt out; `required` tells the Always ones.
struct LiveName {
    std::string Name;
    bool Required;
    int RecordLength;
    int Records;      // > 0: exactly this many
    bool MayBeEmpty;  // an own-idea database may hold no idea yet
};
std::vector<LiveName> LiveNames(const GameRec& g) {
    std::vector<LiveName> names;
    for (const LiveFileEntry& e : LiveFiles) {
        if (e.When == LiveCopy::OwnIdeas) {
            for (const std::string& n : OwnIdeaNames(g))
                names.push_back({n, true, e.RecordLength, 0, true});
        } else {
            names.push_back({e.Name, e.When == LiveCopy::Always, e.RecordLength, e.Records, false});
        }
    }
    return names;
}

// Copies the live files from `from` into the folder being built.
void CopyLiveFilesFrom(const std::string& from, const std::string& to) {
    for (const LiveName& f : LiveNames(CurGame)) {
        const std::string source = SafeJoin(from, f.Name);
        if (!IsPlainFile(source)) {
            if (!f.Required) continue;
            RaiseError(ErrFileNotFound, f.Name + " is missing from the game's files");
        }
        const std::string target = SafeJoin(to, f.Name);
        CopyFile(source, target);
        SyncFile(target);
    }
}

void Tell(const std::string& text) {
    MsgBox(text, MbCritical | MbOkOnly, AppTitle);
}

// Asks whether to save the running game without what its working files lost, one line each.
bool SaveWithoutWhatIsLost(const std::string& slot, const std::vector<std::string>& lost) {
    std::string text = "Part of the running game's files is lost:\r\n";
    for (const std::string& line : lost) text += "\r\n" + line + ".";
    text += "\r\n\r\nSave the game into " + slot +
            " without what is lost? The game goes on with what its files hold.";
    return MsgBox(text, MbYesNo | MbDefaultButton2 | MbExclamation, AppTitle) == AnsYes;
}

// Removes a folder the save made, or the slot folder it renamed aside: with the access its
// removal needs, since a slot the player made read-only keeps its permissions when renamed.
void RemoveSaveFolder(const std::string& folder) {
    MakeFolderTreeRemovable(folder);
    RemoveFolderTree(folder);
}

// A folder beside a slot, left by an earlier save, that could not be removed, and why.
struct Leftover {
    std::string Folder;
    std::string Error;
};

// A leftover as the player is told of it: why it stays and what to do. `savesGoOn` after a
// save that went through beside it; a save that failed says nothing of later saves.
std::string LeftoverNote(const Leftover& leftover, bool savesGoOn) {
    const std::string& folder = leftover.Folder;
    const std::string& error = leftover.Error;
    const std::string shown = folder.substr(SavedGamesPath().size() + 1);
    const std::string owner = OtherOwnerOf(folder);
    const std::string why =
        owner.empty() ? "cannot be removed (" + error + ")"
                      : "belongs to another user (" + owner + "), so Velmora may not remove it";
    return shown + " in the saved-games folder, left by an earlier save, " + why +
           (savesGoOn ? ". Saves go on beside it." : ".") + " To clear it, delete the folder " +
           ShownPath(folder) +
           (owner.empty() ? "." : " as that user or as the computer's administrator.");
}

// The name beside `slot` that the save builds it under or puts the previous save aside under:
// the usual one with `suffix`, its leftover removed, or when that leftover cannot be removed
// the same name with 2, 3 ... after it that is free or can be freed. A file or link under a
// numbered name is passed over, never removed. Each leftover left standing is noted for the
// player in `notes`.
std::string FreeAsideName(const std::string& slot, const char* suffix,
                          std::vector<Leftover>& notes) {
    for (int n = 1; n <= kAsideNames; ++n) {
        const std::string name = slot + suffix + (n == 1 ? "" : std::to_string(n));
        const PathKind kind = KindOfPath(name);
        if (kind == PathKind::Missing) return name;
        if (kind != PathKind::Folder) continue;
        try {
            RemoveSaveFolder(name);
            return name;
        } catch (const RuntimeError& e) {
            notes.push_back({name, e.text()});
        }
    }
    const std::string shown = slot.substr(SavedGamesPath().size() + 1);
    RaiseError(ErrPathFileAccess, "every name beside " + shown +
                                      " that a save builds or swaps under (" + suffix + " to " +
                                      suffix + std::to_string(kAsideNames) +
                                      ") holds a folder that cannot be removed. Saves into " +
                                      shown + " can go on once one of them is cleared");
}

// The save stands under its name but the folder's list of names may not be on the disk yet:
// what the player is told. Should the computer stop before the disk catches up, the start-up
// repair finds the save as it was before the rename.
std::string UnflushedNote(const std::string& slot, bool hadSlot, const std::string& error) {
    return "The saved-games folder's list of names could not be flushed to the disk (" + error +
           "). Should the computer stop before the disk has caught up, " + slot +
           (hadSlot ? " may hold its earlier save again." : " may be missing.") +
           " Saves go on; Velmora flushes them once it may read the folder " +
           ShownPath(SavedGamesPath()) + ".";
}

// Removes a folder the save made, keeping quiet about a failure (the start-up repair tries
// again).
void RemoveQuietly(const std::string& folder) {
    try {
        RemoveSaveFolder(folder);
    } catch (const RuntimeError&) {
    }
}

}  // namespace

std::string SlotCheck::Message(std::string_view slot) const {
    std::string text = "The saved game " + std::string(slot) + " cannot be opened: ";
    text += File.empty() ? Reason : File + " " + Reason;
    return text + ". Nothing was changed.";
}

bool IsSlotName(std::string_view name) {
    if (name.size() != 5 || name[0] != 'S' || name[1] != 'G') return false;
    int n = 0;
    for (std::size_t i = 2; i < 5; ++i) {
        if (name[i] < '0' || name[i] > '9') return false;
        n = n * 10 + (name[i] - '0');
    }
    return n >= 1 && n <= kSlotCount;
}

std::string SlotNameOf(int n) {
    char name[8];
    std::snprintf(name, sizeof name, "SG%03d", n);
    return name;
}

std::string SlotPath(std::string_view name) {
    if (!IsSlotName(name))
        RaiseError(ErrUnsafeName, "\"" + std::string(name) + "\" is not a saved-game slot");
    return SavedGamesPath() + "\\" + std::string(name);
}

void WriteOtherFiles() {
    for (const ImageFile& f : ImagesBeforeAgenda()) WriteState(f.WriteName, ImageBytes(f));
    const std::int16_t count = AgendaCount;
    WriteState(kAgendaCountName, std::string(reinterpret_cast<const char*>(&count), 2));
    // An empty agenda still writes one cleared record.
    const int items = std::max<int>(1, count);
    std::string agenda =
        StoredRecords(&Agenda[1], std::min<int>(items, Agenda.Count()), kAgendaRecLen);
    agenda.resize(static_cast<std::size_t>(items) * kAgendaRecLen, '\0');
    WriteState(kAgendaName, agenda);
    for (const ImageFile& f : ImagesAfterAgenda()) WriteState(f.WriteName, ImageBytes(f));
    WriteState(kAwardConName, StoredRecords(&AwardCon[1], AwardCon.Count(), kAwardConRecLen));
    WriteWorkScheduleFiles(SlotFolder);
    for (const WorkScheduleFile& f : kWorkScheduleFiles) SyncFile(InFolder(SlotFolder, f.Name));
}

namespace {

// The game record of a slot folder alone: present, whole, its value tags sound, its indexing
// values in range and every file name in it a plain name.
SlotCheck CheckGameRecordIn(const std::string& folder, GameRec* out) {
    const std::string path = InFolder(folder, "game.dat");
    if (const std::string why = NotPlain(path); !why.empty()) return Fail("Game.dat", why);
    // The length first: a huge file is never read.
    // A record without the slot's padding is whole too: the stamp of a load once wrote it so,
    // and the next load writes it back at its length.
    const long long length = FileLen(path);
    if (length == 0) return Fail("Game.dat", "is empty");
    if (length != kGameRecLength && length != kGameRecFilled)
        return Fail("Game.dat", "is " + GroupThousands(length) + " bytes long instead of " +
                                    GroupThousands(kGameRecLength));
    std::string bytes;
    if (!ReadFileBytes(path, bytes) || static_cast<long long>(bytes.size()) != length)
        return Fail("Game.dat", "cannot be read");
    auto rec = std::make_unique<GameRec>();
    std::memcpy(static_cast<void*>(rec.get()), bytes.data(), sizeof(GameRec));
    for (int i = 1; i <= 10; ++i) {
        const TaggedLong& t = rec->TypedAmounts[i];
        if (t.Tag != TaggedLong::kLongTag && !(t.Tag == 0 && t.Value == 0))
            return Fail("Game.dat", "holds a value of an unknown type (tag " +
                                        GroupThousands(t.Tag.get()) + ")");
    }
    const GameRec& g = *rec;
    if (SlotCheck values = CheckGameValues(g); !values.Ok()) return values;
    for (int s = 1; s <= 10; ++s)
        if (!NameIsSafe(g.OwnIdeaDBFiles[s], g.HumanFlags[s] == Flag::True))
            return Fail("Game.dat", "names an own-idea file that is not a plain file name (\"" +
                                        StoredName(g.OwnIdeaDBFiles[s]) + "\")");
    bool names = NameIsSafe(g.ActorDBFile, false) && NameIsSafe(g.ActressDBFile, false) &&
                 NameIsSafe(g.ProducerDBFile, false) && NameIsSafe(g.DirectorDBFile, false);
    for (int k = 1; k <= 13; ++k) names = names && NameIsSafe(g.SourceDBFiles[k], false);
    if (!names) return Fail("Game.dat", "names a database that is not a plain file name");
    for (const auto* picture :
         {&g.AsstBGFile, &g.SkinBGFile, &g.GameBGFile, &g.LogoDimFile, &g.MenuBarPicFile,
          &g.MarqueePicFile, &g.AwardsPicFile, &g.AwardPicFile, &g.FameHallPicFile,
          &g.TheaterPicFileA, &g.TheaterPicFile, &g.EditFilmPicFile, &g.BankPicFile,
          &g.MidMenuPicFile})
        if (!NameIsSafe(*picture, false))
            return Fail("Game.dat", "names a picture that is not a plain file name (\"" +
                                        StoredName(*picture) + "\")");
    if (out) *out = g;
    return {};
}

// An optional file of a slot and the records its game record says it holds at least, by the
// value that says so, or that the game's own saved game holds.
struct OptionalFile {
    const char* Name;
    const char* Holds;  // what its records are, for the player
    int Length;         // its record length
    long long Expected;
    std::string Field;  // the value of the game record that asks for them, with the value
    // Its records are only ever added at its end, so a saved game's records of it are the
    // first records of every later copy (a film in the vault is written again in its place).
    bool Appended;
    std::string Slot = {};  // the saved game whose file holds them, when it holds more
};
std::vector<OptionalFile> OptionalFiles(const GameRec& g) {
    // The month index names the first headline of every month played; past the index's
    // reach (-1) that headline lies beyond its last record number.
    long long headlines = 0;
    int month = 0;
    for (int m = 1; m <= kNewsMonths; ++m) {
        const long long first =
            g.MonthNewsStart[m] < 0 ? kNewsIndexLimit + 1 : int(g.MonthNewsStart[m]);
        if (first > headlines) {
            headlines = first;
            month = m;
        }
    }
    const std::string index = "MonthNewsStart(" + std::to_string(month) + ") " +
                              GroupThousands(month > 0 ? int(g.MonthNewsStart[month]) : 0);
    return {
        {"DailyFlix.dat", "the trade paper's headlines", kNewsRecLen, headlines, index, true},
        {"DailyFlixObit.dat", "the trade paper's obituaries", kNewsRecLen,
         g.NewsWrittenFlag == Flag::True ? 1 : 0,
         "NewsWrittenFlag " + std::to_string(g.NewsWrittenFlag.get()), true},
        {"FilmVault.dat", "the films released", kVaultRecLen, std::max<int>(0, g.TotalReleases),
         "TotalReleases " + GroupThousands(g.TotalReleases), false},
    };
}

// Everything a load relies on, in one slot folder (a slot, or a save being built).
SlotCheck CheckSlotFolder(const std::string& folder) {
    auto rec = std::make_unique<GameRec>();
    SlotCheck check = CheckGameRecordIn(folder, rec.get());
    if (!check.Ok()) return check;
    for (const ImageFile& f : ImagesBeforeAgenda()) {
        if (f.First == nullptr) continue;  // the game record, checked above
        check = CheckLength(folder, f.ReadName, f.Bytes());
        if (!check.Ok()) return check;
    }
    check = CheckLength(folder, kAgendaCountName, 2);
    if (!check.Ok()) return check;
    std::string bytes;
    if (!ReadFileBytes(InFolder(folder, kAgendaCountName), bytes) || bytes.size() != 2)
        return Fail(kAgendaCountName, "cannot be read");
    std::int16_t count = 0;
    std::memcpy(&count, bytes.data(), 2);
    if (count < 0)
        return Fail(kAgendaCountName,
                    "holds an agenda count of " + GroupThousands(count) + " (0 to 32,767)");
    check = CheckLength(folder, kAgendaName,
                        static_cast<long long>(std::max<int>(1, count)) * kAgendaRecLen);
    if (!check.Ok()) return check;
    for (const ImageFile& f : ImagesAfterAgenda()) {
        check = CheckLength(folder, f.ReadName, f.Bytes());
        if (!check.Ok()) return check;
    }
    check = CheckWholeRecords(folder, kAwardConName, kAwardConRecLen, true);
    if (!check.Ok()) return check;
    for (const WorkScheduleFile& f : kWorkScheduleFiles) {
        check = CheckLength(folder, f.Name, kWorkArrayBytes);
        if (!check.Ok()) return check;
    }
    for (const LiveName& f : LiveNames(*rec)) {
        if (!f.Required) continue;
        if (f.Records > 0)
            check = CheckLength(folder, f.Name, static_cast<long long>(f.Records) * f.RecordLength);
        else if (f.RecordLength > 0)
            check = CheckWholeRecords(folder, f.Name, f.RecordLength, !f.MayBeEmpty);
        else if (const std::string why = NotPlain(InFolder(folder, f.Name)); !why.empty())
            check = Fail(f.Name, why);
        if (!check.Ok()) return check;
    }
    return {};
}

// The whole records of an optional file in a folder; none when it is missing or not a plain
// file.
long long WholeRecords(const std::string& folder, const OptionalFile& f) {
    const std::string path = InFolder(folder, f.Name);
    if (KindOfPath(path) != PathKind::PlainFile) return 0;
    return std::max(0LL, FileLen(path)) / f.Length;
}

// What is lost of an optional file of a folder, or empty when nothing is. A file that holds
// whole records, fewer than the game record asks for, names the value that asks for more too.
std::string LostOf(const std::string& folder, const OptionalFile& f) {
    const std::string path = InFolder(folder, f.Name);
    const PathKind kind = KindOfPath(path);
    if (kind == PathKind::Missing && f.Expected == 0) return {};
    const std::string what = std::string(f.Name) + " (" + f.Holds + ")";
    if (kind != PathKind::PlainFile) return what + " " + NotPlain(path);
    const long long bytes = FileLen(path);
    const long long records = bytes / f.Length;
    const bool whole = bytes % f.Length == 0;
    if (records < f.Expected) {
        if (records == 0) return what + (bytes == 0 ? " is empty" : " holds no whole record");
        if (whole && !f.Slot.empty())
            return what + " holds " + GroupThousands(records) +
                   " whole records, where the saved game " + f.Slot + " holds " +
                   GroupThousands(f.Expected);
        if (whole)
            return what + " holds " + GroupThousands(records) +
                   " whole records, where Game.dat's " + f.Field + " needs at least " +
                   GroupThousands(f.Expected);
        return what + " holds " + GroupThousands(records) + " of at least " +
               GroupThousands(f.Expected) + " records";
    }
    if (!whole) return what + " ends in part of a record";
    return {};
}

// The records runs of them name: "record 8", "records 8 to 12", "records 3, 8 to 12 and 20".
std::string RecordRunsText(const std::vector<std::pair<long long, long long>>& runs) {
    std::string text = runs.size() == 1 && runs[0].first == runs[0].second ? "record " : "records ";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i > 0) text += i + 1 == runs.size() ? " and " : ", ";
        text += GroupThousands(runs[i].first);
        if (runs[i].second != runs[i].first) text += " to " + GroupThousands(runs[i].second);
    }
    return text;
}

// What is lost of the records of an added-to file of saved game `slot` in a folder, or empty
// when the folder's file holds every whole record of the slot's where the slot holds it. A file
// that lost records during play follows on from what it holds, so once as many have been
// written again as were lost, the slot's are gone whatever the count says; a record changed
// in place is lost alone. Only the records the folder's file does not hold as the slot does
// are named.
std::string OverwrittenOf(const std::string& folder, const std::string& slot,
                          const OptionalFile& f) {
    if (!f.Appended) return {};
    const long long held = WholeRecords(SlotPath(slot), f);
    std::string saved, kept;
    if (held == 0 || !ReadFileBytes(InFolder(SlotPath(slot), f.Name), saved) ||
        !ReadFileBytes(InFolder(folder, f.Name), kept))
        return {};
    std::vector<std::pair<long long, long long>> lost;  // runs of the slot's records, first-last
    long long written = 0;  // of the records lost, how many hold another record in their place
    const auto length = static_cast<std::size_t>(f.Length);
    for (long long n = 1; n <= held; ++n) {
        const auto at = static_cast<std::size_t>((n - 1) * f.Length);
        const bool there = kept.size() >= at + length;
        if (there && kept.compare(at, length, saved, at, length) == 0) continue;
        if (there) ++written;
        if (!lost.empty() && lost.back().second == n - 1)
            lost.back().second = n;
        else
            lost.emplace_back(n, n);
    }
    if (lost.empty()) return {};
    const bool one = lost.size() == 1 && lost[0].first == lost[0].second;
    std::string text = std::string(f.Name) + " (" + f.Holds + ") no longer holds " +
                       RecordRunsText(lost) + " of the saved game " + slot;
    if (written > 0)
        text += one ? ": another was written in its place" : ": others were written in their place";
    return text;
}

// What is lost of the optional files of a folder, one line each. `partsToo`: a file that holds
// every record the game counts and part of one more is named too. `savedSlot`, when not empty,
// is the game's own saved game: a file holding fewer whole records than that slot's copy of it
// has lost them too, though the game's own counts ask for no more (the headline index follows
// the file once a headline is written after a loss), and so has a file whose added records no
// longer start with the slot's. Its files only grow as the game is played.
std::vector<std::string> LostFiles(const std::string& folder, const GameRec& g, bool partsToo,
                                   const std::string& savedSlot = {}) {
    std::vector<OptionalFile> files = OptionalFiles(g);
    if (!savedSlot.empty())
        for (OptionalFile& f : files)
            if (const long long held = WholeRecords(SlotPath(savedSlot), f); held > f.Expected) {
                f.Expected = held;
                f.Slot = savedSlot;
            }
    std::vector<std::string> lost;
    for (const OptionalFile& f : files) {
        std::string text;
        if (partsToo || WholeRecords(folder, f) < f.Expected) text = LostOf(folder, f);
        if (text.empty() && !savedSlot.empty()) text = OverwrittenOf(folder, savedSlot, f);
        if (!text.empty()) lost.push_back(text);
    }
    return lost;
}

// The game goes on with what the optional files of a folder hold: the part of a record left at
// the end of one is cut off, so the next record is written whole in its place; the count of
// releases is the vault's whole films; the month index forgets a month whose first headline the
// file no longer holds; and an obituary file without obituaries has none to show. New films and
// headlines then follow on from the records that are there.
void KeepWhatTheFilesHold(const std::string& folder, GameRec& g) {
    long long headlines = 0, obituaries = 0, films = 0;
    for (const OptionalFile& f : OptionalFiles(g)) {
        const long long whole = WholeRecords(folder, f);
        ShortenFile(InFolder(folder, f.Name), whole * f.Length);
        const std::string_view name = f.Name;
        (name == "FilmVault.dat"   ? films
         : name == "DailyFlix.dat" ? headlines
                                   : obituaries) = whole;
    }
    ForgetMonthsPastNewsEnd(g, headlines);
    if (obituaries == 0) g.NewsWrittenFlag = false;
    if (g.TotalReleases > films) g.TotalReleases = ToInt16(films);
}

}  // namespace

SlotCheck CheckSlotGameRecord(std::string_view name, GameRec* out) {
    if (!IsSlotName(name)) return Fail("", "is not a saved-game slot name");
    const std::string folder = SlotPath(name);
    if (!IsPlainFolder(folder) || ReachedThroughLink(folder))
        return Fail("", "has no slot folder of its own");
    return CheckGameRecordIn(folder, out);
}

SlotCheck CheckSavedSlot(std::string_view name) {
    const SlotCheck check = CheckSlotGameRecord(name);
    if (!check.Ok()) return check;
    return CheckSlotFolder(SlotPath(name));
}

std::vector<std::string> LostSlotFiles(std::string_view name) {
    auto rec = std::make_unique<GameRec>();
    if (!CheckSlotGameRecord(name, rec.get()).Ok()) return {};
    return LostFiles(SlotPath(name), *rec, true);
}

void KeepWhatTheWorkingFilesHold() {
    KeepWhatTheFilesHold(WorkingPath(), CurGame);
}

void ReadOtherFiles() {
    const std::string name = CurGame.SlotName.trimmed();
    const SlotCheck check = CheckSavedSlot(name);
    if (!check.Ok()) RaiseError(ErrBadFileNameOrNumber, check.Message(name));
    SlotFolder = SlotPath(name);

    // Everything is read first; the tables change only once every file is in hand.
    auto read = [](const std::string& file) {
        std::string bytes;
        if (!ReadFileBytes(InFolder(SlotFolder, file), bytes))
            RaiseError(ErrFileNotFound, file + " cannot be read");
        return bytes;
    };
    const std::vector<ImageFile> before = ImagesBeforeAgenda();
    const std::vector<ImageFile> after = ImagesAfterAgenda();
    std::vector<std::string> beforeBytes, afterBytes;
    for (const ImageFile& f : before) beforeBytes.push_back(read(f.ReadName));
    const std::string countBytes = read(kAgendaCountName);
    const std::string agendaBytes = read(kAgendaName);
    for (const ImageFile& f : after) afterBytes.push_back(read(f.ReadName));
    const std::string awardBytes = read(kAwardConName);
    if (!WorkScheduleFilesValid(SlotFolder))
        RaiseError(ErrBadFileNameOrNumber, "the work-schedule files are not whole");

    for (std::size_t i = 0; i < before.size(); ++i) {
        const ImageFile& f = before[i];
        if (f.First != nullptr) {
            PutImage(beforeBytes[i], f, f.First);
            continue;
        }
        // The game record: the live game dictionary keeps its number and flag.
        auto rec = std::make_unique<GameRec>();
        PutImage(beforeBytes[i], f, rec.get());
        rec->GameDictFileNo = CurGame.GameDictFileNo;
        rec->GameDictOpen = CurGame.GameDictOpen;
        CurGame = *rec;
    }
    std::int16_t count = 0;
    std::memcpy(&count, countBytes.data(), 2);
    TakeRecords(Agenda, agendaBytes, std::max<int>(1, count));
    AgendaCount = count;
    for (std::size_t i = 0; i < after.size(); ++i)
        PutImage(afterBytes[i], after[i], after[i].First);
    // The turn's copy of the hired flags is not saved: it is the hired flags as they stand, as
    // the end of every turn makes it, never what the game played before the load left there.
    TalentFlags2 = TalentStatus.TalentWorking;
    TakeRecords(AwardCon, awardBytes, static_cast<int>(awardBytes.size() / kAwardConRecLen));
    ReadWorkScheduleFiles(SlotFolder);
}

std::string SlotEntryInTheWay(std::string_view name) {
    const std::string slot = SlotPath(name);
    for (const std::string& entry : {slot, slot + kSavingSuffix, slot + kPreviousSuffix}) {
        std::string kind;
        switch (KindOfPath(entry)) {
            case PathKind::Missing:
            case PathKind::Folder:
                continue;
            case PathKind::Link:
                kind = "a link";
                break;
            case PathKind::PlainFile:
                kind = "a file";
                break;
            case PathKind::Other:
                kind = "neither a file nor a folder";
                break;
        }
        const std::string shown = entry.substr(SavedGamesPath().size() + 1);
        return shown + " in the saved-games folder is " + kind +
               ", where the save needs room for a folder of its own. Move it away or delete "
               "it, then save again";
    }
    return {};
}

bool SaveTheGame(std::string_view gameSlot) {
    const std::string name = CurGame.SlotName.trimmed();
    if (!IsSlotName(name)) {
        Tell("The game can only be saved into a slot named SG001 to SG999, not \"" + name +
             "\". Nothing was saved.");
        return false;
    }
    const std::string slot = SlotPath(name);
    std::string building = slot + kSavingSuffix;
    std::vector<Leftover> leftovers;  // folders beside the slot that stay
    SetMousePointer(PointerShape::Hourglass);
    if (Hooks.EnableMainWindow) Hooks.EnableMainWindow(false);
    const Flag copyLive = CurGame.CopyLiveFiles;
    const std::string folderWas = SlotFolder;
    std::string failure;
    bool declined = false;  // the player chose not to save without what is lost
    bool hadSlot = false;   // an earlier save stood in the slot
    std::string unflushed;  // why the folder's list of names could not be flushed
    try {
        if (const std::string blocked = SlotEntryInTheWay(name); !blocked.empty())
            RaiseError(ErrPathFileAccess, blocked);
        building = FreeAsideName(slot, kSavingSuffix, leftovers);
        MakeDir(building);
        const bool fromWorking = copyLive == Flag::True || !IsPlainFolder(slot);
        if (fromWorking) {
            CloseFilesToCopy();
            try {
                CopyLiveFilesFrom(WorkingPath(), building);
            } catch (const RuntimeError& e) {
                failure = e.text();
            }
            OpenFilesToCopy();  // a failure here ends the program
        } else {
            CopyLiveFilesFrom(slot, building);
        }
        // A working file damaged during play holds fewer records than the game counts: the
        // player is told what is lost and may save what is there, the game going on with it.
        // (Part of a record left at a file's end loses nothing: the next record takes its place.)
        if (failure.empty() && fromWorking) {
            std::string own = gameSlot.empty() ? name : TrimBlanks(gameSlot);
            if (!CheckSlotGameRecord(own).Ok()) own.clear();  // no saved game of its own
            const std::vector<std::string> lost = LostFiles(building, CurGame, false, own);
            if (!lost.empty() && !SaveWithoutWhatIsLost(name, lost)) {
                declined = true;
            } else if (!lost.empty()) {
                KeepWhatTheFilesHold(building, CurGame);
                KeepWhatTheFilesHold(WorkingPath(), CurGame);
            }
        }
        if (failure.empty() && !declined) {
            CurGame.CopyLiveFiles = false;
            SlotFolder = building;
            WriteOtherFiles();
            SyncFolder(building);
            // The new save must pass the load's own check before it takes the slot's place: a
            // damaged working file or value never replaces a save that can be loaded.
            const SlotCheck check = CheckSlotFolder(building);
            if (!check.Ok())
                RaiseError(
                    ErrBadFileNameOrNumber,
                    check.File + " " + check.Reason + ", so the game cannot be saved as it stands");
            // The swap: the previous save stands until the new folder has its name.
            hadSlot = IsPlainFolder(slot);
            const std::string previous = FreeAsideName(slot, kPreviousSuffix, leftovers);
            if (hadSlot) RenameFolder(slot, previous);
            try {
                RenameFolder(building, slot);
            } catch (const RuntimeError&) {
                if (hadSlot) RenameFolder(previous, slot);
                throw;
            }
            // The save is whole and in its place from here on. A folder that may be written
            // but not read cannot be opened to flush its names: the player is warned, and the
            // save stands.
            try {
                SyncFolder(SavedGamesPath());
            } catch (const RuntimeError& e) {
                unflushed = e.text();
            }
            try {
                RemoveSaveFolder(previous);
            } catch (const RuntimeError& e) {
                // The slot's earlier save, of another user: it stays, and the next save goes on
                // beside it.
                leftovers.push_back({previous, e.text()});
            }
            SlotFolder = slot;
        }
    } catch (const RuntimeError& e) {
        failure = e.text();
    }
    if (!failure.empty() || declined) {
        CurGame.CopyLiveFiles = copyLive;
        SlotFolder = folderWas;
        RemoveQuietly(building);
    }
    if (Hooks.EnableMainWindow) Hooks.EnableMainWindow(true);
    SetMousePointer(PointerShape::Arrow);
    const bool saved = failure.empty() && !declined;
    std::string notes;
    for (const Leftover& leftover : leftovers)
        if (gToldLeftovers.insert(leftover.Folder).second)
            notes += "\r\n\r\n" + LeftoverNote(leftover, saved);
    if (saved && !unflushed.empty() && !gToldUnflushedFolder) {
        gToldUnflushedFolder = true;
        notes += "\r\n\r\n" + UnflushedNote(name, hadSlot, unflushed);
    }
    if (saved && !notes.empty())
        MsgBox("The game was saved into " + name + "." + notes, MbExclamation | MbOkOnly, AppTitle);
    if (declined) return false;
    if (!failure.empty()) {
        Tell("The game could not be saved into " + name + ":\r\n" + failure +
             "\r\n\r\nAny earlier save in " + name + " is unchanged. The game goes on." + notes);
        return false;
    }
    NoteGameSaved();
    return true;
}

bool DeleteSlotFolder(std::string_view name) {
    try {
        const std::string folder = SlotPath(name);
        if (ReachedThroughLink(folder)) RaiseError(ErrPathFileAccess, "the folder is a link");
        RemoveFolderTree(folder);
        return true;
    } catch (const RuntimeError& e) {
        Tell("The saved game " + std::string(name) + " could not be deleted:\r\n" + e.text());
        return false;
    }
}

void RecoverSavedGameFolders() {
    const std::string root = SavedGamesPath();
    if (!IsPlainFolder(root)) return;
    // The suffix of a name a save builds or swaps under: the usual one, or it with 2-9 after it.
    auto asideOf = [](const std::string& suffix, const char* usual) {
        const std::string_view u = usual;
        if (suffix.compare(0, u.size(), u) != 0) return false;
        const std::string rest = suffix.substr(u.size());
        return rest.empty() || (rest.size() == 1 && rest[0] >= '2' &&
                                rest[0] <= static_cast<char>('0' + kAsideNames));
    };
    std::map<std::string, std::vector<std::string>> previous;  // by slot
    for (const std::string& folder : ListFolders(root)) {
        const auto dot = folder.find('.');
        if (dot == std::string::npos) continue;
        const std::string slot = folder.substr(0, dot);
        const std::string suffix = folder.substr(dot);
        if (!IsSlotName(slot)) continue;
        if (asideOf(suffix, kSavingSuffix)) RemoveQuietly(root + "\\" + folder);
        if (asideOf(suffix, kPreviousSuffix)) previous[slot].push_back(root + "\\" + folder);
    }
    for (auto& [slot, asides] : previous) {
        // Cut short between the two renames: the previous save takes its place again, the one
        // saved last where several stand (the others are leftovers that could not be removed);
        // after them, the new save stands and the previous ones go.
        if (!IsPlainFolder(root + "\\" + slot)) {
            auto savedAt = [](const std::string& f) { return ModifiedAt(InFolder(f, "Game.dat")); };
            std::sort(asides.begin(), asides.end(),
                      [&](const std::string& a, const std::string& b) {
                          return savedAt(a) > savedAt(b);
                      });
            try {
                RenameFolder(asides.front(), root + "\\" + slot);
                asides.erase(asides.begin());
            } catch (const RuntimeError&) {
                continue;  // left for the next start; the slot list never shows these folders
            }
        }
        for (const std::string& aside : asides) RemoveQuietly(aside);
    }
}

void CopySlotIntoWorkingFolder(std::string_view name) {
    const std::string from = SlotPath(name);
    EmptyWorkingFolder();
    for (const std::string& file : ListFiles(from)) {
        const std::string source = SafeJoin(from, file);
        if (!IsPlainFile(source)) continue;
        CopyFile(source, SafeJoin(WorkingPath(), file));
    }
}

void ResetSavedGamesState() {
    SlotFolder.clear();
    gToldLeftovers.clear();
    gToldUnflushedFolder = false;
    LiveFiles = DefaultLiveFiles();
}

}  // namespace velmora
