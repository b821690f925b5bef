// The chosen-database check of the game start.
#include "setup/database_check.h"

#include <array>
#include <string>

#include "core/game_records.h"
#include "core/helpers.h"
#include "core/source_record.h"
#include "core/talent_record.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

namespace {

constexpr const char* kLineEnd = "\r\n";

// The source types' labels, types 1-13.
constexpr std::array<const char*, kSourceKinds> kSourceLabels = {
    "Screenplay",  "Comic Books",      "Games",          "Graphic Novels", "Magazine Articles",
    "Non-Fiction", "Novels",           "Short Stories",  "Songs",          "Stage Plays",
    "TV Shows",    "Domestic Remakes", "Foreign Remakes"};

// The whole path of a chosen database in a data-folder sub-folder, found whatever the
// letter case of its name; empty when it is missing or its name is not one plain file name.
std::string FindDatabase(std::string name, const char* folder) {
    std::string path = DataPath + folder;
    FileExistsInFolder(name, path);
    return path;
}

class Report {
  public:
    explicit Report(bool loading) : loading_(loading) {}

    void Missing(const std::string& label) {
        text_ += "Cannot find the " + label +
                 (loading_ ? " file for this saved game." : " database selected.") + kLineEnd;
    }
    void Short(const std::string& label, long long records) {
        text_ += "The " + label + " database selected holds " + std::to_string(records) +
                 " of its " + std::to_string(kTalentPerCategory) + " talent." + kLineEnd;
    }
    void Separate() {
        if (!text_.empty()) text_ += kLineEnd;
    }
    bool Empty() const { return text_.empty(); }
    std::string Message() const {
        if (!loading_) return text_ + kLineEnd + "Returning to Main Menu.";
        return text_ + kLineEnd + "It may not be possible to continue this saved game." + kLineEnd +
               kLineEnd + "Returning to Main Menu.";
    }

  private:
    bool loading_;
    std::string text_;
};

}  // namespace

bool CheckChosenDatabases() {
    const bool loading = CurGame.LoadingGame != 0;
    Report report(loading);

    const std::array<std::pair<const char*, const FixedText<50>*>, 4> talent = {{
        {"Actor", &CurGame.ActorDBFile},
        {"Actress", &CurGame.ActressDBFile},
        {"Director", &CurGame.DirectorDBFile},
        {"Producer", &CurGame.ProducerDBFile},
    }};
    for (const auto& [label, field] : talent) {
        const std::string path = FindDatabase(field->trimmed(), "\\TalentDB");
        if (path.empty()) {
            report.Missing(label);
            continue;
        }
        // A new game builds its talent from 600 records of each database; a shorter one
        // would give empty talent.
        const long long records = FileLen(path) / static_cast<long long>(sizeof(TalentRec));
        if (!loading && records < kTalentPerCategory) report.Short(label, records);
    }
    report.Separate();

    for (int k = 1; k <= kSourceKinds; ++k) {
        if (FindDatabase(CurGame.SourceDBFiles[k].trimmed(), "\\SourceDB").empty())
            report.Missing(kSourceLabels[k - 1]);
    }

    if (report.Empty()) return true;
    MsgBox(report.Message(), MbOkOnly, AppTitle);
    return false;
}

}  // namespace velmora
