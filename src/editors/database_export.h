// The HTML export of the editors' databases: a talent database as two lists (by name and by
// salary), a story-source database as one block per record. The page is written in UTF-8,
// every text taken from the records or typed by a player escaped, through one whole-file
// replacement into \TalentHTML, \SourceHTML or \SourceMyOwnIdeaHTML.
#pragma once

#include <string>

namespace velmora {

// What the talent export needs of the talent editor's open database.
struct TalentExportSource {
    int fileNo = 0;           // the open database's file number (600 TalentRec records)
    int kind = 0;             // its category 1-4 (actors, actresses, producers, directors)
    std::string fileName;     // its file name in \TalentDB
    std::string author;       // its author text
    std::string description;  // its description text
};

// Writes the talent database as "\TalentHTML\<base name>.htm": reads its 600 records (CurTalent
// holds the last), then hides and empties SrcList and empties PopSort. The caller closes the
// database. False, after a message naming the file, when the page could not be written or the
// name leaves no base name.
bool ExportTalentDBToHTML(const TalentExportSource& db);
// Writes the source editor's open database as "\SourceHTML\<base name>.htm" (screen 104) or
// "\SourceMyOwnIdeaHTML\<base name>.htm" (screen 107), records 1 to its count, the own-idea
// template included. Leaves the database open. False, after a message, as above.
bool ExportSourceDBToHTML();

// The base name of an export: the trimmed file name less a final ".tdb" or ".sdb" in any
// letter case, trimmed again; the whole name when it has neither.
std::string ExportBaseName(const std::string& fileName);

}  // namespace velmora
