// The filmography browser: the film table, the role and film tests of its categories, the
// list builders and the handlers of its controls.
#include "records/filmography.h"

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "events/award_categories.h"
#include "gfx/graphics_host.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/film_vault_file.h"
#include "ui/screen_items.h"

namespace velmora {

// Merges the films of the vault and of the occupied project slots into one table and filters it
// into linked lists: people or award categories on top, co-workers and films below. Load reads the
// table and builds the top list; a click there sets ChosenEntry and builds the film and co-worker
// lists, and a co-worker click narrows the films. Builders and click handlers call each other, so
// the Enabled and Visible tests in the handlers are what stop one rebuild from starting another.
// Load saves CurScreen, CurTalentId and CurTalent, and Unload puts them back.
std::function<void()> ShowFilmForm;

void ResetFilmographyState() {
    ShowFilmForm = nullptr;
}

namespace {

// Indexed by the FilmCategory code, so the order must follow the enum: code 4 gives "Producers".
const std::array<std::string, 11> kCategoryTexts = {
    " All Talent",
    "Actors",
    "Actresses",
    "Directors",
    "Producers",
    "Acted And Directed",
    "Acted And Produced",
    "Directed And Produced",
    "Acted, Directed, And Produced",
    "Award Nominees",
    "Award Winners",
};

constexpr int kDirectorRole = 11;
constexpr int kProducerRole = 12;
// These values index the three flags of a JobListed entry. RolePrefix is laid out differently:
// acting takes its first two entries, so directors are at 2 and producers at 3.
enum Job { JobActor = 0, JobDirector = 1, JobProducer = 2 };

// Guards the per-talent flag vectors, which are indexed by id - 1; an id of 0 would index before
// their start.
bool IsTalentId(int id) {
    return id >= 1 && id <= kTalentCount;
}

bool IsTalentCategory(int category) {
    return category >= CatAllTalent && category <= CatActedDirectedProduced;
}

// Judges by the role's sex field, not by the role number; a 0 there does not count as acting.
bool Acts(const FilmEntry& f, int r) {
    return f.RoleSex[r] == 1 || f.RoleSex[r] == 2;
}

// Role r of the film puts its talent into the top list of the category.
bool RoleFitsCategory(const FilmEntry& f, int r, int category) {
    // Example: talent 700 has role 3 with sex 2 and also directs, while someone else produces.
    // Role 3 then fits CatAllTalent, CatActresses and CatActedDirected; role 11, with sex 0, fits
    // CatAllTalent and CatDirectors.
    const int t = f.RoleTalentId[r];
    const int director = f.RoleTalentId[kDirectorRole];
    const int producer = f.RoleTalentId[kProducerRole];
    switch (category) {
        case CatAllTalent:
            return true;
        case CatActors:
            return f.RoleSex[r] == 1;
        case CatActresses:
            return f.RoleSex[r] == 2;
        case CatDirectors:
            return r == kDirectorRole && f.RoleSex[kDirectorRole] == 0;
        case CatProducers:
            return r == kProducerRole && f.RoleSex[kProducerRole] == 0;
        case CatActedDirected:
            return Acts(f, r) && t == director;
        case CatActedProduced:
            return Acts(f, r) && t == producer;
        case CatDirectedProduced:
            // Needs no role test: when one id fills both posts this holds at role 11, at role 12
            // and at any cast role of that talent. TalentListed in LoadTopList keeps it to one
            // row.
            return t == director && t == producer;
        case CatActedDirectedProduced:
            return Acts(f, r) && t == director && t == producer;
        default:
            return false;
    }
}

bool HoldsCastRole(const FilmEntry& f, int id) {
    for (int r = 1; r <= kCastRoles; ++r)
        if (f.RoleTalentId[r] == id) return true;
    return false;
}

// An id of 0 would match any role whose id field is 0, so LoadBotList stops at ChosenEntry 0 and
// tests the partner only above 0.
bool HoldsAnyRole(const FilmEntry& f, int id) {
    for (int r = 1; r <= kRoles; ++r)
        if (f.RoleTalentId[r] == id) return true;
    return false;
}

}  // namespace

const std::string& FilmCategoryText(int code) {
    // A code outside 0-10 throws std::out_of_range, a negative one too, since the cast turns it
    // into a huge index.
    return kCategoryTexts.at(static_cast<std::size_t>(code));
}

std::string AwardCategoryText(int category) {
    // The browser calls the first category by its own name.
    if (category == 1) return "Best Picture";
    return std::string(AwardCategoryName(category));
}

int StartingFilmCategory(int talentId) {
    // Producers come before directors in the id ranges, the reverse of the category codes: id 1500
    // gives CatProducers (4), id 2000 gives CatDirectors (3).
    if (talentId >= 1 && talentId <= 600) return CatActors;
    if (talentId >= 601 && talentId <= 1200) return CatActresses;
    if (talentId >= 1201 && talentId <= 1800) return CatProducers;
    if (talentId >= 1801 && talentId <= 2400) return CatDirectors;
    return CatAllTalent;
}

Filmography::Filmography() = default;

Filmography::~Filmography() {
    // The hook points into this object and must not outlive it. The comparison leaves it alone
    // when it holds another face.
    if (Hooks.filmForm == &face) Hooks.filmForm = nullptr;
}

const FilmEntry& Filmography::Film(int i) const {
    // The bound is FilmCount, not the table's size: after Unload the table still has one blank
    // entry while the count is 0.
    if (i < 1 || i > FilmCount) RaiseError(ErrSubscriptOutOfRange);
    return FilmTable[static_cast<std::size_t>(i - 1)];
}

bool Filmography::PassesFilter(const FilmEntry& f) const {
    // Both filters must pass: MoviesChoice 1 with StudiosChoice 2 keeps the vault films whose
    // owner is not CurPlayer.
    const bool movies = MoviesChoice == 0 || (MoviesChoice == 1 && f.InVault == -1) ||
                        (MoviesChoice == 2 && f.InVault == 0);
    const bool studios = StudiosChoice == 0 || (StudiosChoice == 1 && f.OwnerStudio == CurPlayer) ||
                         (StudiosChoice == 2 && f.OwnerStudio != CurPlayer);
    return movies && studios;
}

// The film list's test of the chosen category for X = ChosenEntry.
bool Filmography::FilmMeetsTest(const FilmEntry& f) const {
    const int x = ChosenEntry;
    // Unlike the top list, these tests compare ids alone and ignore RoleSex. Actors and actresses
    // can share one test because the chosen id already came from the right top list.
    const bool cast = HoldsCastRole(f, x);
    const bool directs = f.RoleTalentId[kDirectorRole] == x;
    const bool produces = f.RoleTalentId[kProducerRole] == x;
    switch (ChosenCategory) {
        case CatAllTalent:
            return HoldsAnyRole(f, x);
        case CatActors:
        case CatActresses:
            return cast;
        case CatDirectors:
            return directs;
        case CatProducers:
            return produces;
        case CatActedDirected:
            return cast && directs;
        case CatActedProduced:
            return cast && produces;
        case CatDirectedProduced:
            return directs && produces;
        case CatActedDirectedProduced:
            return cast && directs && produces;
        case CatAwardNominees:
            // In the award categories ChosenEntry is an award number, not a talent id; the range
            // test keeps it inside the eight flags.
            return x >= 1 && x <= 8 && f.AwardNominated[x] == -1;
        case CatAwardWinners:
            return x >= 1 && x <= 8 && f.AwardWon[x] == -1;
        default:
            return false;
    }
}

void Filmography::RebuildRolePrefix() {
    const std::string mark = DictMark315 + " ";
    RolePrefix = {"Actor" + mark, "Actress" + mark, "Director" + mark, "Producer" + mark};
}

void Filmography::ClearListedFlags() {
    // Id 1 is at index 0. A builder clears the flags before its first row, or people listed by the
    // previous build would be left out.
    TalentListed.assign(kTalentCount, false);
    JobListed.assign(kTalentCount, {false, false, false});
}

void Filmography::Load() {
    SavedScreen = CurScreen;
    CurScreen = kFilmographyScreen;
    ChosenCategory = StartingFilmCategory(CurTalentId);
    FilmCount = VaultCount;

    // The page: the skin's background picture over dark yellow, drawn persistently.
    face.SetBackColor(RGB(128, 128, 0));
    face.SetAutoRedraw(true);
    const std::string skin = CurGame.SkinBGFile.trimmed();
    // When the name does not pass, no picture is loaded and the back colour set above remains.
    if (IsSafeName(skin)) face.LoadPicture(SafeJoin(DataPath + "\\PicBG", skin));
    FontSpec font;
    font.name = MainFontName;
    font.size = 10;
    face.SetFont(font);
    face.SetForeColor(CurGame.TextColor);
    filmPic.SetBackColor(RGB(128, 0, 0));
    filmPic.Move(323, 126, 125, 150);
    filmPic.SetVisible(false);
    Hooks.filmForm = &face;

    catCombo.Clear();
    for (int code = CatAllTalent; code <= CatAwardWinners; ++code)
        catCombo.AddItem(FilmCategoryText(code), code);
    workCombo.Enabled = false;

    // The "All" buttons are set while the frames are hidden, so their handlers stay quiet.
    IncludeFrame.Visible = StudioFrame.Visible = false;
    StudiosChoice = MoviesChoice = 0;
    OptIncludeClick(0);
    OptStudiosClick(0);
    catCombo.Visible = fTopList.Visible = workCombo.Visible = fBotList.Visible = true;
    IncludeFrame.Visible = StudioFrame.Visible = true;
    catCombo.Enabled = false;

    // ChosenEntry starts as the current talent so that LoadTopList can highlight that row if the
    // starting category lists it.
    SavedTalentId = ChosenEntry = CurTalentId;
    savedTalent_ = CurTalent;
    LoadFromDisk();
    LoadTopList();
}

namespace {

// A text field with the zero bytes of a never-written field shown as blanks.
template <std::size_t N>
FixedText<N> Shown(const FixedText<N>& text) {
    FixedText<N> shown = text;
    for (std::size_t i = 0; i < N; ++i)
        if (shown[i] == '\0') shown[i] = ' ';
    return shown;
}

// The fields the browser keeps of a project or vault record.
void CopyFilmFields(const ProjectRec& p, FilmEntry& f) {
    // InVault is left to LoadFromDisk, which knows which file the record came from.
    f.OwnerStudio = p.OwnerStudio;
    f.Storyline = Shown(p.Storyline);
    f.Title = Shown(p.Title);
    f.WriterName = Shown(p.WritingCredit);
    f.Genre = p.Genre;
    for (int r = 1; r <= kRoles; ++r) {
        // Goes through a string into the entry's 20-character field, so a longer name is cut.
        f.CharacterName[r] = Shown(p.CharacterName[r]).str();
        f.RoleTalentId[r] = p.RoleTalentId[r];
        f.RoleSex[r] = p.RoleTalentKind[r];
        f.RoleTalentName[r] = Shown(p.RoleTalentName[r]);
    }
    f.ReleaseYear = p.ReleaseYear;
    f.ReleaseMonth = p.ReleaseMonth;
    for (int k = 1; k <= 13; ++k) f.RoleRatings[k] = p.Ratings[k];
    for (int c = 1; c <= 8; ++c) {
        f.AwardNominated[c] = p.AwardFlagsA[c];
        f.AwardWon[c] = p.AwardFlagsB[c];
    }
    for (int r = 1; r <= kCastRoles; ++r) {
        f.ActingNominated[r] = p.RoleAwardFlagsA[r];
        f.ActingWon[r] = p.RoleAwardFlagsB[r];
    }
    f.DomesticGross = p.RevenueA[1];
    f.ForeignGross = p.RevenueB[1];
}

}  // namespace

void Filmography::LoadVaultToArray(int index) {
    // OtherProject must already hold the record and the table its full size: at() throws for an
    // index outside it, 0 included.
    CopyFilmFields(OtherProject, FilmTable.at(static_cast<std::size_t>(index - 1)));
}

void Filmography::LoadFromDisk() {
    // The occupied project slots, in record order (records 301-310 are scratch projects).
    std::vector<FilmEntry> projects;
    const int projectFile = CurGame.ProjectFileNo;
    // Without an open project file the table is built from the vault films alone.
    if (projectFile > 0 && IsFileOpen(projectFile)) {
        for (int n = 1; n <= kProjectSlotRecords; ++n) {
            // OtherProject is the shared read buffer: each read overwrites it, and what it held
            // before the load is not put back.
            GetRecord(projectFile, n, OtherProject);
            if (OtherProject.ProjectIdx <= 0) continue;
            CopyFilmFields(OtherProject, projects.emplace_back());
        }
    }

    OpenFilmVaultFile();
    // The table's 16-bit indexes hold at most 32,767 films: the vault's first, then projects.
    const int vaultFilms = std::min(VaultCount, kMaxFilmEntries);
    // The vault has first claim on the room: 32,700 vault films leave place for 67 projects, so of
    // 100 the first 67 in record order are kept.
    const int projectFilms =
        std::min(static_cast<int>(projects.size()), kMaxFilmEntries - vaultFilms);
    FilmTable.assign(static_cast<std::size_t>(vaultFilms + projectFilms), FilmEntry());
    FilmCount = vaultFilms;
    for (int n = 1; n <= vaultFilms; ++n) {
        GetRecord(VaultFileNo, n, OtherProject);
        LoadVaultToArray(n);
        FilmTable[static_cast<std::size_t>(n - 1)].InVault = -1;
    }
    CloseFilmVaultFile();
    for (int k = 0; k < projectFilms; ++k) {
        FilmEntry& f = FilmTable[static_cast<std::size_t>(vaultFilms + k)];
        f = projects[static_cast<std::size_t>(k)];
        f.InVault = 0;
    }
    FilmCount = vaultFilms + projectFilms;
}

void Filmography::LoadTopList() {
    RebuildRolePrefix();
    ClearListedFlags();
    // The boxes stay off until they have rows. The lower two are filled again by a click on the
    // top list, so after a filter change they are empty until then.
    fTopList.Enabled = workCombo.Enabled = fBotList.Enabled = false;
    fTopList.Clear();
    workCombo.Clear();
    fBotList.Clear();
    IncludeFrame.Enabled = StudioFrame.Enabled = true;

    if (!IsTalentCategory(ChosenCategory)) {
        // The award lists always cover every film of every studio.
        IncludeFrame.Enabled = StudioFrame.Enabled = false;
        MoviesChoice = StudiosChoice = 0;
        // With the frames disabled these calls only set the button. Were the frames enabled, each
        // call would re-enter LoadTopList without end.
        OptIncludeClick(0);
        OptStudiosClick(0);
        for (int c = 1; c <= 8; ++c) fTopList.AddItem(AwardCategoryText(c), c);
    } else {
        for (const FilmEntry& f : FilmTable) {
            if (!PassesFilter(f)) continue;
            for (int r = 1; r <= kRoles; ++r) {
                const int t = f.RoleTalentId[r];
                // The id test must come first, as it guards the flag's index. The first film that
                // qualifies a talent supplies the name, and the flag keeps later roles and films
                // from adding a second row.
                if (!IsTalentId(t) || TalentListed[static_cast<std::size_t>(t - 1)]) continue;
                if (!RoleFitsCategory(f, r, ChosenCategory)) continue;
                fTopList.AddItem(f.RoleTalentName[r].trimmed(), t);
                TalentListed[static_cast<std::size_t>(t - 1)] = true;
            }
        }
    }

    if (fTopList.ListCount() > 0) {
        for (int i = 0; i < fTopList.ListCount(); ++i) {
            // Moves the highlight without running TopListClick, so no films are listed yet. After
            // a category change ChosenEntry is 0, which matches no row.
            if (fTopList.ItemData(i) == ChosenEntry) {
                fTopList.SetListIndex(i);
                break;
            }
        }
        fTopList.Enabled = true;
    }

    catCombo.Enabled = false;
    // With the box disabled the call moves the selection and returns; enabled, it would reset
    // ChosenEntry and come back into LoadTopList. The category code is passed as a row number, so
    // the box's rows must stay in code order.
    CatComboClick(ChosenCategory);
    catCombo.Enabled = true;
}

void Filmography::LoadBotList() {
    fBotList.Clear();
    if (ChosenEntry == 0) {
        fBotList.Enabled = false;
        return;
    }
    const bool talent = IsTalentCategory(ChosenCategory);
    for (int i = 1; i <= FilmCount; ++i) {
        const FilmEntry& f = Film(i);
        if (!PassesFilter(f) || !FilmMeetsTest(f)) continue;
        // The partner counts in any role, whichever job the chosen row named.
        if (talent && ChosenPartner > 0 && !HoldsAnyRole(f, ChosenPartner)) continue;
        fBotList.AddItem(f.Title.trimmed(), i);
    }
    if (fBotList.ListCount() > 0) {
        fBotList.Enabled = true;
        BotListClick(0);  // selecting the first film draws its page
    } else {
        fBotList.Enabled = false;
    }
}

void Filmography::LoadWorkList() {
    RebuildRolePrefix();
    ClearListedFlags();
    workCombo.Enabled = false;
    workCombo.Clear();
    const int x = ChosenEntry;
    workCombo.AddItem(" Anyone", 0);
    bool coWorkers = false;
    if (IsTalentCategory(ChosenCategory)) {
        for (const FilmEntry& f : FilmTable) {
            // Takes all filtered films of the chosen talent, not just those that fit the category,
            // so a co-worker can be listed whose shared films are absent from the film list.
            if (!PassesFilter(f) || !HoldsAnyRole(f, x)) continue;
            for (int r = 1; r <= kRoles; ++r) {
                const int t = f.RoleTalentId[r];
                if (!IsTalentId(t) || t == x) continue;
                const Job job = r <= kCastRoles      ? JobActor
                                : r == kDirectorRole ? JobDirector
                                                     : JobProducer;
                // The flag is per job, so someone who acted in one film and directed another gets
                // two rows with the same key.
                bool& listed = JobListed[static_cast<std::size_t>(t - 1)][job];
                if (listed) continue;
                std::string prefix;
                if (job == JobActor) {
                    // Cast members are labelled by id range, not by the role's sex; an id above
                    // 1200 in a cast role gets no prefix.
                    if (t <= 600)
                        prefix = RolePrefix[0];
                    else if (t <= 1200)
                        prefix = RolePrefix[1];
                } else {
                    prefix = RolePrefix[job == JobDirector ? 2 : 3];
                }
                workCombo.AddItem(prefix + f.RoleTalentName[r].trimmed(), t);
                listed = true;
                coWorkers = true;
            }
        }
    }
    // A list with nobody but " Anyone" offers no choice, so it is emptied and switched off. The
    // award categories end this way too.
    if (coWorkers) {
        workCombo.SetListIndex(0);
        workCombo.Enabled = true;
    } else {
        workCombo.Enabled = false;
        workCombo.Clear();
    }
}

void Filmography::Unload() {
    // Restores what Load saved, so it must not run without a Load before it; FilmForm keeps a flag
    // for that.
    CurTalentId = SavedTalentId;
    // The screen underneath keeps working on its own talent record, never on one shown here.
    CurTalent = savedTalent_;
    CurScreen = static_cast<std::int16_t>(SavedScreen);
    FilmTable.assign(1, FilmEntry());
    FilmCount = 0;
    TalentListed.clear();
    JobListed.clear();
    CloseFilmVaultFile();
    catCombo.Clear();
    workCombo.Clear();
    fTopList.Clear();
    fBotList.Clear();
    if (Hooks.filmForm == &face) Hooks.filmForm = nullptr;
}

void Filmography::CatComboClick(int row) {
    // The selection moves even while the box is disabled, which LoadTopList relies on. An enabled
    // click also drops the chosen entry, because talent ids and award numbers share that field:
    // talent 5 would otherwise highlight award 5.
    catCombo.SetListIndex(row);
    if (!catCombo.Enabled) return;
    ChosenCategory = catCombo.ItemData(row);
    ChosenEntry = 0;
    ChosenPartner = 0;
    filmPic.SetVisible(false);
    face.Cls();
    LoadTopList();
}

void Filmography::OptIncludeClick(int button) {
    IncludeFrame.Value = button;
    if (!IncludeFrame.Visible || !IncludeFrame.Enabled) return;
    MoviesChoice = button;
    // ChosenEntry is kept, so the same person is highlighted again if the new filter still lists
    // them.
    LoadTopList();
}

void Filmography::OptStudiosClick(int button) {
    StudioFrame.Value = button;
    if (!StudioFrame.Visible || !StudioFrame.Enabled) return;
    StudiosChoice = button;
    LoadTopList();
}

void Filmography::TopListClick(int row) {
    fTopList.SetListIndex(row);
    if (!fTopList.Enabled) return;
    ChosenEntry = fTopList.ItemData(row);
    // Reset before LoadBotList, or the films would still be narrowed by the previous talent's
    // co-worker.
    ChosenPartner = 0;
    LoadBotList();
    LoadWorkList();
}

void Filmography::WorkComboClick(int row) {
    workCombo.SetListIndex(row);
    if (!workCombo.Enabled) return;
    // The key of " Anyone" is 0, which lifts the narrowing. The co-worker list is not rebuilt, so
    // the other names stay available.
    ChosenPartner = workCombo.ItemData(row);
    LoadBotList();
}

void Filmography::BotListClick(int row) {
    fBotList.SetListIndex(row);
    // The row's key is the film's 1-based place in FilmTable; it must be set before
    // PrintFilmChoice, which draws that film.
    ChosenFilm = fBotList.ItemData(row);
    PrintFilmChoice();
}

}  // namespace velmora
