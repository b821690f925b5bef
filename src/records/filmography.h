// The filmography browser's plain side: the film table copied from the film vault and the
// studios' project slots, the browser's state and boxes, the three list builders and the
// handlers of its controls. The window (filmography_window) shows these and hands clicks in.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/money.h"
#include "core/popup_lists.h"
#include "core/project_record.h"
#include "core/talent_record.h"
#include "platform/picture_box.h"

namespace velmora {

// The fields the browser shows of one film, copied once when the window opens.
struct FilmEntry {
    std::int16_t InVault = 0;  // -1 a released film of the vault, 0 a film in a project slot
    std::int16_t OwnerStudio = 0;
    FixedText<400> Storyline;
    FixedText<50> Title;
    FixedText<50> WriterName;
    std::uint8_t Genre = 0;
    Array1<FixedText<20>, kRoles> CharacterName;  // the first 20 characters only
    Array1<std::int16_t, kRoles> RoleTalentId;    // 1-10 cast, 11 director, 12 producer
    Array1<std::uint8_t, kRoles> RoleSex;         // 1 male, 2 female, 0 none
    Array1<FixedText<45>, kRoles> RoleTalentName;
    std::int16_t ReleaseYear = 0;  // 0 or less: no release date
    std::uint8_t ReleaseMonth = 0;
    Array1<std::int16_t, 13> RoleRatings;  // 1-10 cast, 11 director, 12 producer, 13 writer
    Array1<std::int16_t, 8> AwardNominated;
    Array1<std::int16_t, 8> AwardWon;
    Array1<std::int16_t, kCastRoles> ActingNominated;
    Array1<std::int16_t, kCastRoles> ActingWon;
    Money DomesticGross;
    Money ForeignGross;
};

// The browser's categories (catCombo rows): 0-8 list talent, 9 and 10 list awards.
enum FilmCategory : int {
    CatAllTalent = 0,
    CatActors = 1,
    CatActresses = 2,
    CatDirectors = 3,
    CatProducers = 4,
    CatActedDirected = 5,
    CatActedProduced = 6,
    CatDirectedProduced = 7,
    CatActedDirectedProduced = 8,
    CatAwardNominees = 9,
    CatAwardWinners = 10,
};
constexpr int kFilmographyScreen = 124;  // CurScreen while the browser is open
constexpr int kFilmFaceWidth = 1018;     // the window's drawing surface, inside its border
constexpr int kFilmFaceHeight = 696;
constexpr int kMaxFilmEntries = 32767;

// The category and award texts, by code (categories 0-10, awards 1-8).
const std::string& FilmCategoryText(int code);
std::string AwardCategoryText(int category);
// The category a talent id starts the browser in: actors, actresses, producers, directors by
// id range; " All Talent" for any other id.
int StartingFilmCategory(int talentId);

// A list or drop-down box of the browser: its rows with their keys, the selection, and
// whether it takes clicks.
struct FilmListControl : PopUpListBox {
    using PopUpListBox::PopUpListBox;
    bool Enabled = false;
};

// A frame of three option buttons.
struct OptionFrame {
    bool Visible = false;
    bool Enabled = true;
    int Value = 0;  // the button that is set, 0-2
};

// Shows the filmography window modally over the main window and returns when it is closed;
// installed by the window (a test installs its own).
extern std::function<void()> ShowFilmForm;
// Removes the installed window (test support).
void ResetFilmographyState();

// One opening of the filmography window: its film table, state and boxes.
class Filmography {
  public:
    Filmography();
    ~Filmography();
    Filmography(const Filmography&) = delete;
    Filmography& operator=(const Filmography&) = delete;

    // The window's load: saves and sets CurScreen and CurTalentId's category, styles the page,
    // fills the category box, loads the films and builds the top list.
    void Load();
    // Builds FilmTable from every vault film, then every occupied project slot (records
    // 1-300 of the open project file), and sets FilmCount.
    void LoadFromDisk();
    // Copies the film in OtherProject into FilmTable entry index (InVault aside).
    void LoadVaultToArray(int index);
    void LoadTopList();
    void LoadBotList();
    void LoadWorkList();
    // Draws the page of film ChosenFilm onto the window's face.
    void PrintFilmChoice();
    // The window's unload: puts back CurTalentId, CurTalent and CurScreen, empties the table
    // and the boxes and closes the vault.
    void Unload();

    // Click handlers, by the row (or button) clicked. A handler does nothing while its control
    // is disabled (the option buttons: while their frame is disabled or hidden); the film list
    // always answers.
    void CatComboClick(int row);
    void OptIncludeClick(int button);
    void OptStudiosClick(int button);
    void TopListClick(int row);
    void WorkComboClick(int row);
    void BotListClick(int row);

    // Entry i of FilmTable (1 to FilmCount).
    const FilmEntry& Film(int i) const;
    // True when film i passes the Movies and Studios filters.
    bool PassesFilter(const FilmEntry& film) const;

    std::vector<FilmEntry> FilmTable;  // entry i at [i - 1]
    int ChosenFilm = 0;
    int FilmCount = 0;
    int SavedScreen = 0;
    int SavedTalentId = 0;
    int ChosenEntry = 0;    // talent id, or award category 1-8 in the award categories
    int ChosenPartner = 0;  // talent id chosen under "Working With"; 0 anyone
    int StudiosChoice = 0;  // 0 all, 1 the current player's only, 2 the others only
    int MoviesChoice = 0;   // 0 all, 1 vault films only, 2 project-slot films only
    int ChosenCategory = 0;
    std::vector<bool> TalentListed;              // by talent id - 1
    std::vector<std::array<bool, 3>> JobListed;  // by talent id - 1: actor, director, producer
    std::array<std::string, 4> RolePrefix;       // actor, actress, director, producer

    FilmListControl catCombo{false};
    FilmListControl fTopList{true};
    FilmListControl workCombo{true};
    FilmListControl fBotList{true};
    OptionFrame IncludeFrame;  // films: all, vault only, in production only
    OptionFrame StudioFrame;   // studios: all, mine only, other only
    PictureBox face{"filmForm", kFilmFaceWidth, kFilmFaceHeight};
    PictureBox filmPic{"filmPic", 125, 150};

  private:
    void RebuildRolePrefix();
    void ClearListedFlags();
    bool FilmMeetsTest(const FilmEntry& film) const;
    TalentRec savedTalent_;
};

}  // namespace velmora
