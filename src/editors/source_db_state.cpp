// The story-source database editor's state.
#include "editors/source_db_state.h"

#include "core/screen_state.h"
#include "platform/paths.h"

namespace velmora {

// Editor-wide variables shared as globals, with a reset that repeats their start values, so a
// changed default has to be changed in both places.
std::uint8_t SourceDBKind = 0;
std::string SourceDBFileName;
std::string SourceDBAuthor;
std::string SourceDBDescription(kSourceDBDescriptionLen, ' ');
std::int16_t SourceDBFileNo = 0;
std::int16_t SourceDBView = 1;
std::uint8_t SourceDBAllStars = 3;
std::int16_t SourceDBRecordCount = 0;
std::int16_t SourceDBSelectRec = 0;
std::int16_t SourceDBOpenFailed = 0;
bool SourceDBRecordChanged = false;

bool OnOwnIdeaDBScreen() {
    return CurScreen == kOwnIdeaDBScreen;
}

std::string SourceDBFolder() {
    // The folder follows CurScreen at the moment of the call: 107 gives the own-idea folder and
    // every other value the master one.
    return DataPath + (OnOwnIdeaDBScreen() ? "\\SourceMyOwnIdeaDB" : "\\SourceDB");
}

void SetSourceDBDescription(const std::string& text) {
    SourceDBDescription = text.substr(0, kSourceDBDescriptionLen);
    // A 10-character text gains 240 blanks here, while a 300-character one was already cut to 250
    // above.
    SourceDBDescription.resize(kSourceDBDescriptionLen, ' ');
}

void ResetSourceDBEditorState() {
    SourceDBKind = 0;
    SourceDBFileName.clear();
    SourceDBAuthor.clear();
    SetSourceDBDescription({});
    SourceDBFileNo = 0;
    SourceDBView = 1;
    SourceDBAllStars = 3;
    SourceDBRecordCount = 0;
    SourceDBSelectRec = 0;
    SourceDBOpenFailed = 0;
    SourceDBRecordChanged = false;
}

}  // namespace velmora
