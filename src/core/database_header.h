// The header texts of a talent or source database: the author and the description, stored
// one character per record in the first character fields of the records.
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace velmora {

struct DatabaseHeader {
    std::string author;       // at most 50 characters in talent databases
    std::string description;  // at most one character per record
};

// Reads the header of a database (a game path) of records Rec: character i of each text from
// record i (the author only from the first authorRecords records), trailing blanks removed.
template <typename Rec>
DatabaseHeader ReadDbHeader(std::string_view path,
                            long long authorRecords = std::numeric_limits<long long>::max()) {
    DatabaseHeader header;
    const int no = FreeFile();
    OpenRandomFile(no, path, sizeof(Rec));
    try {
        const long long count = RecordCount(no);
        for (long long i = 1; i <= count; ++i) {
            Rec rec;
            GetRecord(no, i, rec);
            if (i <= authorRecords) header.author += rec.AuthorChar[0];
            header.description += rec.DescriptionChar[0];
        }
    } catch (...) {
        CloseFile(no);
        throw;
    }
    CloseFile(no);
    auto rtrim = [](std::string& s) { s.erase(s.find_last_not_of(' ') + 1); };
    rtrim(header.author);
    rtrim(header.description);
    return header;
}

// Stores a header into the records of a database (a game path): character i of each text in
// record i, blank past its end; text that does not fit is dropped.
template <typename Rec>
void WriteDbHeader(std::string_view path, const DatabaseHeader& header,
                   long long authorRecords = std::numeric_limits<long long>::max()) {
    const int no = FreeFile();
    OpenRandomFile(no, path, sizeof(Rec));
    try {
        const long long count = RecordCount(no);
        for (long long i = 1; i <= count; ++i) {
            Rec rec;
            GetRecord(no, i, rec);
            const std::size_t at = static_cast<std::size_t>(i - 1);
            if (i <= authorRecords)
                rec.AuthorChar[0] = at < header.author.size() ? header.author[at] : ' ';
            rec.DescriptionChar[0] = at < header.description.size() ? header.description[at] : ' ';
            PutRecord(no, i, rec);
        }
    } catch (...) {
        CloseFile(no);
        throw;
    }
    CloseFile(no);
}

}  // namespace velmora
