// The award consideration table (bounds-checked entries numbered from 1, never empty) and
// its gathering from the film vault each January.
#include "turn/award_considerations.h"

#include "agenda/agenda.h"
#include "assistant/assistant_help.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "events/award_categories.h"
#include "gfx/graphics_host.h"
#include "records/film_vault_file.h"

namespace velmora {

// Builds the table of last year's films that can be put up for awards by scanning the film vault.
// GetAwardsForConsiderations first deals with the cases that end early, then sizes the table,
// filters the vault films and hands each match to FillEntry, which copies it into one entry. The
// shared OtherProject record carries the film between the vault read and the copy. The studios'
// AwardEntriesThisYear counts are rebuilt in the same pass, so they match the entries of studios
// 1-10.
AwardConTable AwardCon;

namespace {

constexpr int kStudioCount = 10;

// Fills consideration entry `e` from vault film `film` (vault number v).
void FillEntry(AwardConRec& e, const ProjectRec& film, int v) {
    // Starts from a blank entry, so slots that are skipped below hold zeros and empty names, not
    // leftovers of an earlier film.
    e = AwardConRec();
    e.FilmNo = v;
    e.Consider = true;
    e.Genre = film.Genre;
    e.Domestic = film.RevenueA[1];
    e.Foreign = film.RevenueB[1];
    e.Ancillary = film.FranchiseValue1 + film.FranchiseValue2;
    // Tells a filled entry from a spare one: with 12 premieres and 9 films found, entries 10-12
    // are not filled.
    e.Gathered = true;
    e.Studio = film.OwnerStudio;
    e.ReleaseMonth = film.ReleaseMonth;
    // An owner above 10 has its name taken from studio 1 to keep the lookup in range, although
    // Studio keeps the real number.
    const int owner = film.OwnerStudio > kStudioCount ? 1 : film.OwnerStudio.get();
    e.StudioName = Players[owner].StudioName;

    // The film itself, rated as its producer's work.
    ErrLoop2 = kFilmSlot;
    e.SlotHolderName[kFilmSlot] = film.Title;
    e.SlotPerformance[kFilmSlot] = ToByte(film.Ratings[kProducerSlot]);
    e.SlotCategory[kFilmSlot] = kFilmSlotCategory;
    // Only a film of story type 1 puts its people up.
    if (film.StoryType != 1) return;

    for (int role = kFirstCastSlot; role <= kLastCastSlot; ++role) {
        ErrLoop2 = role;
        // An unused role keeps category 0, which means it is not considered.
        if (!film.RoleActive[role].isSet()) continue;
        e.SlotHolderName[role] = film.RoleTalentName[role].str();
        e.SlotPerformance[role] = ToByte(film.Ratings[role]);
        e.SlotGender[role] = film.RoleTalentKind[role];
        e.SlotDifficulty[role] = film.RoleDesc6[role];
        e.SlotTalentId[role] = film.RoleTalentId[role];
        e.SlotNumber[role] = role;
        e.SlotCategory[role] =
            CastRoleAwardCategory(role, film.RoleKind[role], film.RoleTalentKind[role]);
    }
    // The director and producer are copied without an active test, unlike the cast, and their
    // gender and slot number stay 0.
    for (int slot : {kDirectorSlot, kProducerSlot}) {
        ErrLoop2 = slot;
        e.SlotHolderName[slot] = film.RoleTalentName[slot].str();
        e.SlotPerformance[slot] = ToByte(film.Ratings[slot]);
        e.SlotDifficulty[slot] = film.RoleDesc6[slot];
        e.SlotTalentId[slot] = film.RoleTalentId[slot];
    }
    e.SlotCategory[kDirectorSlot] = kDirectorSlotCategory;
    e.SlotCategory[kProducerSlot] = kProducerSlotCategory;
    ErrLoop2 = kWriterSlot;
    e.SlotHolderName[kWriterSlot] = film.WritingCredit;
    e.SlotPerformance[kWriterSlot] = ToByte(film.Ratings[kWriterSlot]);
    e.SlotCategory[kWriterSlot] = WriterAwardCategory(film.SourceKind);
}

}  // namespace

void GetAwardsForConsiderations() try {
    ErrorGuard guard("Get Awards For Considerations");
    ErrCallLine = 1;
    // A studio without a premiere is told so, but the gathering still goes on if another studio
    // has released a film.
    if (Players[CurPlayer].PremiereCount == 0) {
        SetAgendaItem(257);
        bool anyReleased = false;
        for (int s = 1; s <= kStudioCount; ++s) anyReleased |= Players[s].PremiereCount > 0;
        if (!anyReleased) return;
    }
    ErrCallLine = 2;
    // Done before the early exits below, so an empty vault or a year without premieres leaves
    // every count at 0 even though the table is not rebuilt.
    for (int s = 1; s <= kStudioCount; ++s) Players[s].AwardEntriesThisYear = 0;

    ErrCallLine = 3;
    OpenFilmVaultFile();
    ErrValue1 = VaultCount;
    if (VaultCount == 0) {
        ShowAsstHelp(58);
        CloseFilmVaultFile();
        return;
    }
    ErrCallLine = 4;
    if (PictureBox* main = Panel(0)) main->Cls();
    const int premieres = CurGame.YearReleaseCounts[2];
    // Leaves before the table is emptied, so its old entries survive.
    if (premieres <= 0) {
        CloseFilmVaultFile();
        return;
    }
    // Last year's premieres size the table; a vault that holds more of last year's films (a
    // loaded game, say) grows it rather than running past its end.
    AwardCon.Empty();
    AwardCon.Resize(premieres);
    // The table is built in the year after release: in game year 5 it takes films of year 4.
    const int year = CurGame.GameYear - 1;
    int found = 0;
    ErrCallLine = 5;
    for (int v = 1; v <= VaultCount; ++v) {
        ErrLoop1 = v;
        if (!ReadVaultFilm(v)) continue;
        // A reference, not a copy: the entry must be filled before the next vault read replaces
        // the record.
        const ProjectRec& film = OtherProject;
        // A film must have played on screens and have an owner; one failing any test uses no entry
        // number, so entries stay consecutive.
        if (film.ReleaseYear != year || film.Screens <= 0 || film.OwnerStudio <= 0) continue;
        ++found;
        ErrInt = found;
        // With a table sized for 12 premieres, a 13th match resizes it to 13 before the entry is
        // written.
        if (found > AwardCon.Count()) AwardCon.Resize(found);
        FillEntry(AwardCon[found], film, v);
        // A film owned by a number above 10 gets an entry but is counted for no studio, which
        // keeps the index within the ten studios.
        if (film.OwnerStudio <= kStudioCount) {
            PlayerRec& owner = Players[film.OwnerStudio];
            owner.AwardEntriesThisYear = ToInt16(owner.AwardEntriesThisYear + 1);
        }
    }
    ErrCallLine = 6;
    CloseFilmVaultFile();
    if (found == 0) ShowAsstHelp(257);
} catch (...) {
    GuardedProcedureFailed();
}

void ResetAwardConState() {
    AwardCon.Empty();
}

}  // namespace velmora
