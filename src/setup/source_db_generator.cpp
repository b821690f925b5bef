// The source database generator: a title for each record from the title master file, an
// author from the name master file, a storyline line, the header texts one character per
// record, and the story attributes from the source randomizer.
#include "setup/source_db_generator.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "assistant/help_text.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/source_files.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "setup/master_name_files.h"
#include "setup/random_whole.h"
#include "setup/switches_kept.h"
#include "sources/source_randomizer.h"
#include "ui/progress_form.h"

namespace velmora {

namespace {

constexpr int kTitleFlags = 8500;
// A database being written carries this after its name until it is complete.
constexpr const char* kPartialSuffix = ".part";  // title records 1-8500 of the default tables

// Game dictionary texts of the kind names, kinds 1-13.
constexpr int kKindNameTexts[kSourceKinds] = {45, 48, 54, 50, 53,  893, 46,
                                              55, 49, 47, 51, 894, 895};

std::string Digits4(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", n);
    return text;
}

// A count as "#,##0".
char CharAt(const std::string& text, int n) {
    return n >= 1 && static_cast<std::size_t>(n) <= text.size() ? text[n - 1] : ' ';
}

// A title record holding nothing but blanks (or never written, so zero bytes).
bool IsBlankTitle(const FixedText<50>& title) {
    for (std::size_t i = 0; i < title.size(); ++i)
        if (title[i] != ' ' && title[i] != '\0') return false;
    return true;
}

// Draws a title record of the count records from first: up to 24 draws for a free one,
// then the first free record from first to last (or the 25th draw when none is free).
int PickTitleRecord(int first, int last, int count, std::vector<bool>& used) {
    int rec = 0;
    for (int draw = 1; draw <= 25; ++draw) {
        rec = first + RandomWholeBelow(count);
        if (draw < 25) {
            if (!used[rec]) break;
        } else {
            for (int k = first; k <= last; ++k) {
                if (!used[k]) {
                    rec = k;
                    break;
                }
            }
        }
    }
    used[rec] = true;
    return rec;
}

std::string ReadName(int nameFile, int rec) {
    NameMasterRec name;
    GetRecord(nameFile, rec, name);
    return name.Name.trimmed();
}

}  // namespace

int SourceKindNameText(int kind) {
    return kind >= 1 && kind <= kSourceKinds ? kKindNameTexts[kind - 1] : 0;
}

std::string SourceKindCode(int kind) {
    return GetDictText(895 + kind).substr(0, 2);  // texts 896-908 start with the codes
}

void CreateSourceDatabase(int kind) {
    if (kind < 1 || kind > kSourceKinds) {
        // The story source kind is not known. No database was written.
        MsgBox(GetDictText(891) + " " + GetDictText(892), MbCritical, AppTitle);
        return;
    }
    CurSource = SourceRec();
    const int first = CurGame.SourceDBFirstIdx[kind];
    const int last = CurGame.SourceDBLastIdx[kind];
    const int count = CurGame.SourceDBRecCount[kind];
    // A title range that starts before record 1 (a damaged settings file) has no title
    // records to draw from.
    if (count > 0 && first < 1) RaiseError(ErrSubscriptOutOfRange);
    // One flag per title record; tables edited beyond the default 8,500 titles still get
    // a flag for every record they can draw, so no draw falls outside the flags.
    std::vector<bool> usedTitles(std::max({kTitleFlags, last, first + count}) + 1, false);

    const int nameFile = OpenMasterFile(kNameMasterFile, sizeof(NameMasterRec), kNameMasterRecords);
    int titleFile = 0;
    try {
        titleFile = OpenMasterFile(kTitleMasterFile, sizeof(TitleMasterRec), 1);
    } catch (...) {
        CloseFile(nameFile);
        throw;
    }
    AllSwitchesOnWhile switches(CurGame.SourceGenerationFlags);
    int listFile = 0;
    int dbFile = 0;
    std::string dbPath, workPath;
    try {
        const std::string code = SourceKindCode(kind);
        const std::string kindName = GetDictText(SourceKindNameText(kind));
        const std::string storyline = kindName + " " + GetDictText(306);
        const std::string authorText = kindName + " " + DictMark380 + " " + GetHelpText(91);
        const std::string descriptionText = GetHelpText(92) + " " + DictMark380 + " " + kindName;

        const std::string folder = DataPath + "\\SourceDB";
        const std::string dbName = "QVRsource" + code + ".sdb";
        // The code comes from the dictionary file: it joins the path as one plain name only.
        dbPath = SafeJoin(folder, dbName);
        std::string listPath = SafeJoin(folder, "source" + code + ".txt");
        if (!FolderExists(folder)) MakeDir(folder);

        const bool kindOne = kind == 1;
        ProgForm.FrameWidth = kindOne ? 1000 : count;

        listFile = FreeFile();
        OpenOutputFile(listFile, GetShortPath(listPath));
        dbPath = GetShortPath(dbPath);
        // The database is written beside the old file and replaces it only when complete, so
        // a run that fails leaves the old file as it was.
        workPath = dbPath + kPartialSuffix;
        if (FileExists(workPath)) DeleteFile(workPath);
        dbFile = FreeFile();
        OpenRandomFile(dbFile, workPath, sizeof(SourceRec));

        // Writing <count> <kind> sources into <file>.
        ProgForm.LabelCaption = GetDictText(909) + " " + GroupThousands(count) + " " + kindName +
                                " " + GetDictText(910) + " " + dbName + DotMark;
        ProgForm.BarWidth = 0;
        ProgForm.Refresh();

        SourceRec& s = CurSource;
        for (int n = 1; n <= count; ++n) {
            s.SourceIdx = n;
            s.SourceIdx2 = n;

            const int titleRec = PickTitleRecord(first, last, count, usedTitles);
            TitleMasterRec titleMaster;
            GetRecord(titleFile, titleRec, titleMaster);
            const std::string title = IsBlankTitle(titleMaster.Title)
                                          ? GetDictText(305) + " " + kindName + " " + Digits4(n)
                                          : titleMaster.Title.trimmed();
            PrintLine(listFile, FixedText<50>(title).str() + " " + code + " " + Digits4(n) +
                                    " | REC: " + Digits4(titleRec));

            s.Title = title;
            s.Storyline = storyline;
            for (auto& role : s.CharacterName) role = "";
            s.Author = "";
            s.SourceRef = 0;  // the player-defined flag
            s.DescriptionChar[0] = CharAt(descriptionText, n);
            s.AuthorChar[0] = CharAt(authorText, n);

            const bool male = RandomWholeBelow(100) <= 70;
            const std::string firstName =
                ReadName(nameFile, (male ? kMaleNameFirst : kFemaleNameFirst) +
                                       RandomWholeBelow(kFirstNameCount));
            const std::string lastName =
                ReadName(nameFile, kLastNameFirst + RandomWholeBelow(kLastNameCount));
            s.Author = firstName + " " + lastName;

            s.Kind = kind;
            // The buffer carries over from the record before; an invented story has no
            // sub-genre, unless the randomizer makes it animated.
            s.SubGenre = 0;
            RandomizeSourceRecord();
            s.GameDbIndex = 0;
            s.KindDbIndex = 0;
            PutRecord(dbFile, n, s);

            if (!kindOne || n % 5 == 0) {
                ProgForm.BarWidth += 1;
                ProgForm.Refresh();
            }
        }
    } catch (...) {
        for (int no : {dbFile, listFile, titleFile, nameFile})
            if (no != 0 && IsFileOpen(no)) CloseFile(no);
        throw;
    }
    CloseFile(dbFile);
    CloseFile(titleFile);
    CloseFile(listFile);
    CloseFile(nameFile);
    RenameFile(workPath, dbPath);
}

}  // namespace velmora
