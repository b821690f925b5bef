// The master-file check, the copy from the shipped data folder image, and the database check.
#include "app/master_checks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "app/master_file_lengths.h"
#include "app/startup_hooks.h"
#include "assistant/help_text.h"
#include "base/money.h"
#include "base/runtime_error.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/registers.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "platform/text_codec.h"
#include "projects/project_defaults.h"
#include "setup/database_offers.h"
#include "setup/dice.h"
#include "setup/talent_db_generator.h"
#include "sources/source_conversion.h"
#include "sources/source_copy.h"
#include "ui/main_menu_flags.h"
#include "ui/progress_form.h"
#include "ui/window_chrome.h"

namespace velmora {

std::int32_t SourceRecLen = 1000;
std::int32_t TalentRecLen = 1471;
std::filesystem::path DataImageFolder;

namespace {

namespace fs = std::filesystem;

constexpr const char* kManualFolder = "Manual";

constexpr const char* kNl = "\r\n";
constexpr int kTalentOffsetKind = 442;
const char* const kKindCodes[14] = {"",   "OS", "CB", "GM", "GN", "MA", "NF",
                                    "NV", "SH", "SG", "SP", "TV", "DR", "FR"};
const char* const kOwnIdeaTitles[11] = {"",
                                        "The Allegheny Affair",
                                        "Crashed",
                                        "Dumpster Love",
                                        "Harpooned By Love",
                                        "Action Maven",
                                        "Bad Muffins",
                                        "Trip Wire",
                                        "Smoke Screens",
                                        "Twisty Noodles",
                                        "Bang Went The Gun"};

std::string Numbered(const char* pattern, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 128) c = static_cast<char>(std::tolower(c));
    return s;
}

bool SameName(const std::string& a, const std::string& b) {
    return Lower(a) == Lower(b);
}

// The names a directory search of a data sub-folder returns, in lower case.
std::set<std::string> ListedNames(const std::string& folder) {
    std::set<std::string> names;
    for (const std::string& n : ListFiles(DataPath + "\\" + folder, "*")) names.insert(Lower(n));
    return names;
}

// Reads the first `len` bytes of record 1 of a database file into buffer (the file is opened
// for random access with the record length of its kind, then closed again).
void ReadFirstRecord(const std::string& path, int recordLength, void* buffer, std::size_t len) {
    std::string p = path;
    const int fileNo = FreeFile();
    OpenRandomFile(fileNo, GetShortPath(p), recordLength);
    try {
        GetRecord(fileNo, 1, buffer, len);
    } catch (...) {
        CloseFile(fileNo);
        throw;
    }
    CloseFile(fileNo);
}

// A database whose first record could not be read: the size report is asked only with the
// file's real length against the length its folder expects of it, so a file whose only
// fault was the read is never offered for deletion. expected < 0: no length to test.
// Returns the report's answer (0 when none was asked).
int ReportUnreadable(const std::string& name, const char* folder, long long expected) {
    const long long length = FileLen(DataPath + folder + "\\" + name);
    if (length < 0 || expected < 0 || length == expected) return 0;
    ScratchCyB = Money(expected);
    ScratchCyC = Money(length);
    return CheckDataFileSize(name, folder);
}

// The talent kind whose generated database has this name, or 0.
int TalentKindByName(const std::string& name) {
    for (int k = 1; k <= 4; ++k)
        if (SameName(name, TalentDatabaseName(k))) return k;
    return 0;
}

// Gives the progress window its picture the first time a database is to be generated.
void PrepareProgressWindow(bool& prepared) {
    if (prepared) return;
    prepared = true;
    if (ProgForm.Picture.empty()) {
        try {
            ProgForm.Picture = SafeJoin(DataPath + "\\PicBG", CurGame.SkinBGFile.trimmed());
        } catch (const RuntimeError&) {
            // A skin picture name that is not a plain file name leaves the window plain.
        }
    }
    // The generators write their progress into the window; it is shown here, over the main
    // window, before the first of them runs.
    ProgForm.Show(true);
}

void CloseProgressWindow() {
    UnloadProgressWindow();
    RunHook(StartUp().RedrawMainWindow);
}

}  // namespace

const std::vector<MasterFolder>& MasterFileTable() {
    static const std::vector<MasterFolder> table = [] {
        std::vector<MasterFolder> t = {
            {kManualFolder,
             {"bgManual.htm", "QVRmanual.htm", "bgDesigner.jpg", "imgHelp.htm", "sbgHelp.htm"}},
            {"MstFiles",
             {"award2.wav", "award3.wav", "award4.wav", "breakingnews.mp3", "gamedict.dat",
              "qvr_error.txt", "qvr_help.dat", "qvr_love.dat", "intro.mp3", "mfName.dat",
              "zt_title.dat", "zt_wrt.dat", "retirement.mp3", "plyrdict.dat", "SourceBG.sbg",
              "you_lose.mp3", "you_win.mp3"}},
            {"MstPics",
             {"Agent000.jpg", "Asst0000.jpg", "buttons.bmp", "DailyFlix.jpg", "DefaultD.jpg",
              "freeway.jpg", "freewayD.jpg", "QVRcheck.jpg", "Love0000.jpg", "myowndb.jpg",
              "NoTalentImage.jpg", "OscarBuzz.jpg", "world.jpg", "world_f.jpg", "World500.jpg"}},
            {"PicAgent", {"QVRagents.dat"}},
            {"PicLove", {"Love0000.jpg"}},
            {"PicAsst", {}},
            {"PicOffice", {}},
            {"PicLogo", {}},
            {"PicBG", {"DefaultGold.jpg"}},
            {"PicAsstBG", {"AsstBG_DefaultGold.jpg"}},
            {"PicGameBG", {"GameBG_DefaultGold.jpg"}},
            {"PicMidStrip", {"MidMenu_DefaultGold.jpg"}},
            {"PicMenuIcons",
             {"mBar.bmp", "mBarBlack.bmp", "mBarBlue.bmp", "mBarGreen.bmp", "mBarRed.bmp",
              "mBarSoftGold.bmp"}},
            {"PicOther",
             {"award.bmp", "awards500.jpg", "bank.jpg", "editfilm.jpg", "FameHall.jpg",
              "Marquee.jpg", "theater.jpg", "theater02.jpg"}},
        };
        for (int n = 0; n <= 10; ++n) t[5].files.push_back(Numbered("Asst%04d.jpg", n));
        for (int n = 1; n <= 10; ++n) t[6].files.push_back(Numbered("office%02d.jpg", n));
        for (int n = 1; n <= 10; ++n) t[7].files.push_back(Numbered("QVRlogo%02d.jpg", n));
        return t;
    }();
    return table;
}

int CopyMissingFromDataImage() {
    std::error_code ec;
    if (DataImageFolder.empty() || !fs::is_directory(DataImageFolder, ec)) return 0;
    const fs::path dataRoot = ResolvePath(DataPath);
    int copied = 0;
    fs::recursive_directory_iterator it(DataImageFolder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code sec;
        if (!fs::is_regular_file(it->symlink_status(sec))) continue;
        const fs::path rel = fs::relative(it->path(), DataImageFolder, sec);
        if (sec || rel.empty()) continue;
        // Walk down the data folder, matching names without regard to case, making missing
        // folders one level at a time and never passing through a link.
        fs::path at = dataRoot;
        bool usable = true;
        std::string gamePath = DataPath;
        for (auto part = rel.begin(); usable && part != rel.end(); ++part) {
            gamePath += "\\" + Utf8ToCp1252(part->string());
            const fs::path resolved = ResolvePath(gamePath);
            const auto st = fs::symlink_status(resolved, sec);
            const bool last = std::next(part) == rel.end();
            if (last) {
                usable = !fs::exists(st);  // an existing file (or anything else) stays
                at = resolved;
            } else if (!fs::exists(st)) {
                MakeDir(gamePath);
            } else if (!fs::is_directory(st) || fs::is_symlink(st)) {
                usable = false;
            }
        }
        if (!usable) continue;
        fs::copy_file(it->path(), at, fs::copy_options::none, sec);
        if (!sec) ++copied;
    }
    return copied;
}

namespace {

bool SameBytes(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    const auto sizeA = fs::file_size(a, ec);
    if (ec) return false;
    const auto sizeB = fs::file_size(b, ec);
    if (ec || sizeA != sizeB) return false;
    std::ifstream inA(a, std::ios::binary), inB(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(inA), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(inB));
}

}  // namespace

int RefreshShippedManualPages() {
    std::error_code ec;
    const fs::path shipped = DataImageFolder / kManualFolder;
    if (DataImageFolder.empty() || !fs::is_directory(shipped, ec)) return 0;
    const std::string folderPath = DataPath + "\\" + kManualFolder;
    const auto folder = fs::symlink_status(ResolvePath(folderPath), ec);
    if (ec || !fs::is_directory(folder) || fs::is_symlink(folder)) return 0;
    int replaced = 0;
    for (fs::directory_iterator it(shipped, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code sec;
        if (!fs::is_regular_file(it->symlink_status(sec))) continue;
        const fs::path page =
            ResolvePath(folderPath + "\\" + Utf8ToCp1252(it->path().filename().string()));
        // Only the game's own page is replaced: a link or a folder of that name stays.
        if (!fs::is_regular_file(fs::symlink_status(page, sec)) || SameBytes(it->path(), page))
            continue;
        // Written beside the page and renamed over it, so a failed copy leaves the old page.
        fs::path fresh = page;
        fresh += ".new";
        fs::remove(fresh, sec);  // a leftover of an earlier try; a link is removed, not followed
        sec.clear();
        fs::copy_file(it->path(), fresh, fs::copy_options::none, sec);
        if (!sec) fs::rename(fresh, page, sec);
        if (sec) {
            std::error_code ignored;
            fs::remove(fresh, ignored);
            continue;
        }
        ++replaced;
    }
    return replaced;
}

void CheckMasterFiles() {
    for (const MasterFolder& group : MasterFileTable()) {
        const std::set<std::string> present = ListedNames(group.folder);
        for (const std::string& file : group.files) {
            if (present.count(Lower(file)) != 0) continue;
            const std::string folderPath = DataPath + "/" + group.folder + "/";
            MsgBox(std::string("Cannot find file:") + kNl + file + kNl + kNl +
                       "in game folder:" + kNl + folderPath + kNl + kNl +
                       "Please open the Velmora Manual in any browser for information on "
                       "replacing missing files." +
                       kNl + kNl + "Exiting Velmora.",
                   MbOkOnly + MbCritical, AppTitle);
            CloseAllAndExit(kExitMasterFile);
        }
    }
    // Every file is present: those whose length the game knows are tested too.
    CheckMasterFileLengths();
}

void IsWholeSourceFile(std::int16_t& result, std::int32_t length, std::int32_t count) {
    const std::int32_t expected = SourceRecLen * count;
    ScratchCyB = Money(expected);
    ScratchCyC = Money(length);
    result = expected == length ? -1 : 0;
}

void IsWholeTalentFile(std::int16_t& result, std::int32_t length, std::int32_t count) {
    const std::int32_t expected = TalentRecLen * count;
    ScratchCyB = Money(expected);
    ScratchCyC = Money(length);
    result = expected == length ? -1 : 0;
}

std::string MasterSourceName(int kind) {
    return std::string("QVRsource") + kKindCodes[kind] + ".sdb";
}

void WriteOwnIdeaDatabase(int i) {
    InitNewProjectRecord();
    ClearProjectRecord();
    CopyProjectToSource();
    SourceRec& s = CurSource;
    s.SourceIdx2 = 1;
    s.Kind = kOwnIdeaKind;
    s.Available = true;
    s.SourceRef = 0;
    s.Storyline = "";
    s.Title = "* * My New Idea * *";
    s.StoryType = 1;
    s.StoryNumbers[1] = 501;
    s.StoryNumbers[2] = 501;
    for (int r = 1; r <= kSourceRoles; ++r) {
        s.RoleDesc6[r] = Roll1To60() + 40;
        s.CharacterName[r] = "";
    }
    s.Author = "";
    std::string path = DataPath + "\\SourceMyOwnIdeaDB\\" + Numbered("MyDB%02d.sdb", i);
    const int fileNo = FreeFile();
    OpenRandomFile(fileNo, GetShortPath(path), SourceRecLen);
    PutRecord(fileNo, 1, CurSource);
    s.Title = kOwnIdeaTitles[i];
    s.SourceIdx2 = 2;
    PutRecord(fileNo, 2, CurSource);
    CloseFile(fileNo);
}

void CheckDatabaseFiles() {
    std::array<bool, kSourceKinds + 1> found{};
    bool progressPrepared = false;
    ConvertSourceDatabases();

    // The master story-source databases: a file counts for kind k only under kind k's master
    // name, with kind k in its first record and exactly kind k's length.
    int counter = 0;
    const std::string sourceDir = DataPath + "\\SourceDB";
    for (const std::string& name : ListFiles(sourceDir, "*.sdb")) {
        ++counter;
        const std::string path = sourceDir + "\\" + name;
        int kind = 0;
        long long length = 0;
        try {
            ReadFirstRecord(path, SourceRecLen, RecordBytes(CurSource), sizeof(SourceRec));
            kind = CurSource.Kind;
            length = FileLen(path);
        } catch (const RuntimeError&) {
            long long expected = -1;
            int named = 0;
            for (int k = 1; k <= kSourceKinds; ++k)
                if (SameName(name, MasterSourceName(k))) {
                    expected = static_cast<long long>(SourceRecLen) * CurGame.SourceDBRecCount[k];
                    named = k;
                }
            // A database the player keeps is not offered for generation over it.
            if (ReportUnreadable(name, "\\SourceDB", expected) == AnsNo && named != 0)
                found[named] = true;
            continue;
        }
        if (kind < 1 || kind > kSourceKinds || !SameName(name, MasterSourceName(kind))) continue;
        std::int16_t whole = 0;
        IsWholeSourceFile(whole, static_cast<std::int32_t>(length), CurGame.SourceDBRecCount[kind]);
        if (whole != 0 || CheckDataFileSize(name, "\\SourceDB") == AnsNo) found[kind] = true;
    }
    ExtraSourceDBsFound = counter > kSourceKinds ? -1 : 0;

    // The questions and the generators are the generators' own; the progress window is
    // prepared and shown over the main window first.
    bool missing = false;
    for (int k = 1; k <= kSourceKinds; ++k) missing = missing || !found[k];
    if (missing) PrepareProgressWindow(progressPrepared);
    OfferMissingSourceDatabases(found);

    // The talent databases: any .tdb file of the right length counts for the kind named in
    // its first record, whatever its name.
    std::array<bool, 5> talentFound{};
    counter = 0;
    const std::string talentDir = DataPath + "\\TalentDB";
    const long long talentLength = static_cast<long long>(TalentRecLen) * kTalentDbRecords;
    for (const std::string& name : ListFiles(talentDir, "*.tdb")) {
        ++counter;
        const std::string path = talentDir + "\\" + name;
        int kind = 0;
        long long length = 0;
        try {
            ReadFirstRecord(path, TalentRecLen, RecordBytes(CurTalent), sizeof(CurTalent));
            kind = RecordBytes(CurTalent)[kTalentOffsetKind];
            length = FileLen(path);
        } catch (const RuntimeError&) {
            // A kept database whose kind cannot be read is known by its generated name.
            const int named = TalentKindByName(name);
            if (ReportUnreadable(name, "\\TalentDB", talentLength) == AnsNo && named != 0)
                talentFound[named] = true;
            continue;
        }
        std::int16_t whole = 0;
        IsWholeTalentFile(whole, static_cast<std::int32_t>(length), kTalentDbRecords);
        if (whole != 0) {
            if (kind >= 1 && kind <= 4) talentFound[kind] = true;
        } else if (CheckDataFileSize(name, "\\TalentDB") == AnsNo) {
            // A database the player keeps is not offered for generation over it in this start.
            if (kind < 1 || kind > 4) kind = TalentKindByName(name);
            if (kind >= 1 && kind <= 4) talentFound[kind] = true;
        }
    }
    ExtraTalentDBsFound = counter > 4 ? -1 : 0;

    if (!talentFound[1] || !talentFound[2] || !talentFound[3] || !talentFound[4])
        PrepareProgressWindow(progressPrepared);
    OfferMissingTalentDatabases(talentFound);
    if (progressPrepared) CloseProgressWindow();

    // The own-idea databases: any whole number of records; the ten defaults are written when
    // missing.
    const std::string ownDir = DataPath + "\\SourceMyOwnIdeaDB";
    for (const std::string& name : ListFiles(ownDir, "*.sdb")) {
        const std::string path = ownDir + "\\" + name;
        long long length = 0;
        try {
            ReadFirstRecord(path, SourceRecLen, RecordBytes(CurSource), sizeof(SourceRec));
            length = FileLen(path);
        } catch (const RuntimeError&) {
            const long long l = FileLen(path);
            ReportUnreadable(name, "\\SourceMyOwnIdeaDB",
                             l < 0 ? -1 : SourceRecLen * RoundHalfEven(l / double(SourceRecLen)));
            continue;
        }
        const auto records = RoundHalfEven(length / static_cast<double>(SourceRecLen));
        std::int16_t whole = 0;
        IsWholeSourceFile(whole, static_cast<std::int32_t>(length),
                          static_cast<std::int32_t>(records));
        if (length % SourceRecLen != 0) CheckDataFileSize(name, "\\SourceMyOwnIdeaDB");
    }
    const std::set<std::string> ownIdeas = ListedNames("SourceMyOwnIdeaDB");
    for (int i = 1; i <= 10; ++i)
        if (ownIdeas.count(Lower(Numbered("MyDB%02d.sdb", i))) == 0) WriteOwnIdeaDatabase(i);

    ExtraOtherPicsFound = ListFiles(DataPath + "\\PicOther", "*.*").size() > 8 ? -1 : 0;
}

}  // namespace velmora
