// The talent database generator: names from the name master file, ages, a biography line,
// the database's header texts one character per record, and every attribute from the
// random talent generator with all its switches on.
#include "setup/talent_db_generator.h"

#include <map>
#include <string>
#include <vector>

#include "assistant/help_text.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/talent_file.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "setup/master_name_files.h"
#include "setup/random_whole.h"
#include "setup/switches_kept.h"
#include "setup/talent_generator.h"
#include "ui/progress_form.h"

namespace velmora {

namespace {

// A database being written carries this after its name until it is complete.
constexpr const char* kPartialSuffix = ".part";

struct KindInfo {
    const char* fileName;
    int nameText;  // game dictionary text of the kind's name
    int idBase;
    int ageBase;
};
constexpr KindInfo kKinds[4] = {
    {"QVR_Actor.tdb", 913, 0, 10},
    {"QVR_Actress.tdb", 914, 600, 10},
    {"QVR_Producer.tdb", 861, 1200, 18},
    {"QVR_Director.tdb", 862, 1800, 18},
};

// The fixed ages of some records of every kind; every other record draws its age.
const std::map<int, int> kFixedAges = {{32, 50},  {45, 51},  {55, 52},  {58, 53},  {90, 54},
                                       {95, 55},  {100, 56}, {105, 57}, {108, 58}, {110, 59},
                                       {115, 60}, {120, 61}, {125, 62}, {140, 63}, {150, 64},
                                       {160, 65}, {170, 66}, {180, 67}, {190, 68}};

// Takes a name from the count records starting at first: up to 24 draws for a free one,
// then the first free record of the range (or the 25th draw when none is free). The name
// taken is marked used.
std::string PickName(int nameFile, int first, int count, std::vector<bool>& used) {
    int rec = 0;
    for (int draw = 1; draw <= 25; ++draw) {
        rec = first + RandomWholeBelow(count);
        if (draw < 25) {
            if (!used[rec]) break;
        } else {
            for (int k = first; k < first + count; ++k) {
                if (!used[k]) {
                    rec = k;
                    break;
                }
            }
        }
    }
    used[rec] = true;
    NameMasterRec name;
    GetRecord(nameFile, rec, name);
    return name.Name.str();
}

char CharAt(const std::string& text, int i) {
    return i >= 1 && static_cast<std::size_t>(i) <= text.size() ? text[i - 1] : ' ';
}

void ClearWorkAndDeal(TalentRec& t) {
    for (auto& v : t.Reserved825) v = 0;
    for (auto& v : t.Reserved845) v = 0;
    t.TotalFilms = 0;
    for (auto& v : t.StudioFilms) v = 0;
    t.JobStudio = 0;
    t.JobSlot = 0;
    t.JobFromMonth = 0;
    t.JobFromYear = 0;
    t.JobToMonth = 0;
    t.JobToYear = 0;
    t.JobMonths = 0;
    t.WorkingAsTalent = false;
    t.WorkingAsDirector = false;
    t.WorkingAsProducer = false;
    t.WorkingAsWriter = false;
    t.HireMark = false;
    t.DealStudio = 0;
    ClearTalentDealEntries(t);
    for (auto& v : t.DealStudioMarks) v = 0;
    t.DealRemainingSubsidy = Money();
    for (auto& v : t.PlayerHasNote) v = 0;
    t.PlayerDefined = false;
}

}  // namespace

int RollGenderCode() {
    const int d = RandomWholeBelow(100);
    return (d <= 10 || (d >= 41 && d <= 50) || d >= 91) ? 2 : 1;
}

void CreateTalentDatabases(int kind) {
    if (kind < CatActor || kind > CatDirector) {
        // The talent kind is not known. No database was written.
        MsgBox(GetDictText(911) + " " + GetDictText(912), MbCritical, AppTitle);
        return;
    }
    AllSwitchesOnWhile switches(CurGame.TalentGenerationFlags);
    std::vector<bool> usedNames(kNameMasterRecords + 1, false);

    const int nameFile = OpenMasterFile(kNameMasterFile, sizeof(NameMasterRec), kNameMasterRecords);
    int dbFile = 0;
    std::string dbPath;
    try {
        const KindInfo& info = kKinds[kind - 1];
        const std::string fileName = info.fileName;
        const std::string kindName = GetDictText(info.nameText);
        CurTalent = TalentRec();
        const std::string folder = DataPath + "\\TalentDB";
        if (!FolderExists(folder)) MakeDir(folder);
        dbPath = folder + "\\" + fileName;
        dbPath = GetShortPath(dbPath);
        // The database is written beside the old file and replaces it only when complete, so
        // a run that fails leaves the old file as it was.
        const std::string workPath = dbPath + kPartialSuffix;
        if (FileExists(workPath)) DeleteFile(workPath);
        dbFile = FreeFile();
        OpenRandomFile(dbFile, workPath, sizeof(TalentRec));

        const std::string authorText = kindName + " " + DictMark380 + " " + GetHelpText(95);
        const std::string descriptionText = GetHelpText(96);

        // Writing ... talent into ...
        ProgForm.LabelCaption =
            GetDictText(915) + " " + kindName + "  " + GetDictText(916) + " " + fileName + DotMark;
        ProgForm.FrameWidth = kTalentPerCategory;
        ProgForm.BarWidth = 0;
        ProgForm.Refresh();

        TierPlaces tierRemaining;
        TierSalaries tierSalary;
        SetTalentSalaryTiers(kind, tierRemaining, tierSalary);

        const std::string biography = kindName + " " + "Talent Database Biography" + DotMark;
        for (int i = 1; i <= kTalentPerCategory; ++i) {
            TalentRec& t = CurTalent;
            SetRandomTalentIdCode();
            const int gender = kind == CatActor ? 1 : kind == CatActress ? 2 : RollGenderCode();
            t.Gender = gender;
            const std::string firstName =
                PickName(nameFile, gender == 1 ? kMaleNameFirst : kFemaleNameFirst, kFirstNameCount,
                         usedNames);
            const std::string lastName =
                PickName(nameFile, kLastNameFirst, kLastNameCount, usedNames);
            t.DescriptionChar[0] = CharAt(descriptionText, i);
            t.AuthorChar[0] = CharAt(authorText, i);

            t.Reserved428 = 0;
            t.Reserved430 = 0;
            t.Category = kind;
            t.AwardWinner = false;
            t.GameDbIndex = info.idBase + i;
            t.DbValue = i;
            t.Dead = false;
            t.Retired = false;

            t.FirstName = firstName.substr(0, 13);
            t.MiddleName = "";
            t.LastName = lastName;
            t.Biography = biography;
            t.PicFile = "";
            const int n = i > 300 ? i - 300 : i;
            const auto fixed = kFixedAges.find(n);
            t.Age = fixed != kFixedAges.end() ? fixed->second : info.ageBase + RandomWholeBelow(40);
            t.NewTalent = i > 500;
            ClearWorkAndDeal(t);

            GenerateTalentAttributes(tierRemaining, tierSalary);
            t.StartSalaryTalent = t.SalaryAsTalent;
            t.StartSalaryDirector = t.SalaryAsDirector;
            t.StartSalaryProducer = t.SalaryAsProducer;
            t.StartSalaryWriter = t.SalaryAsWriter;
            t.TotalGrosses = Money();
            PutRecord(dbFile, i, t);

            ProgForm.BarWidth += 1;
            ProgForm.Refresh();
        }
    } catch (...) {
        if (dbFile != 0 && IsFileOpen(dbFile)) CloseFile(dbFile);
        CloseFile(nameFile);
        throw;
    }
    CloseFile(dbFile);
    CloseFile(nameFile);
    RenameFile(dbPath + kPartialSuffix, dbPath);
}

std::string TalentDatabaseName(int kind) {
    if (kind < CatActor || kind > CatDirector) return {};
    return kKinds[kind - 1].fileName;
}

}  // namespace velmora
