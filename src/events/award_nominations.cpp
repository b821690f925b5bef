// The February nominations and winners, from the consideration table into the award record.
#include "events/award_nominations.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/award_files.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/popup_lists.h"
#include "core/project_file.h"
#include "events/award_categories.h"
#include "records/film_vault_file.h"
#include "turn/award_considerations.h"

namespace velmora {

namespace {

// Genres whose films take no part in the awards unless the fourth advanced flag is on.
constexpr std::array<int, 27> kExcludedAwardGenres = {1,  2,  5,  16, 17, 23, 26, 28, 36,
                                                      40, 44, 48, 51, 52, 53, 54, 58, 59,
                                                      62, 65, 66, 72, 74, 76, 78, 80, 81};

bool IsExcludedAwardGenre(int genre) {
    return std::find(kExcludedAwardGenres.begin(), kExcludedAwardGenres.end(), genre) !=
           kExcludedAwardGenres.end();
}

// An entry as a saved game may bring it: its film must be in the vault, its studio 1-10 and
// every slot category 0-8, or it is left out.
bool EntryIsSound(const AwardConRec& e) {
    if (e.FilmNo < 1 || e.FilmNo > VaultCount) return false;
    if (e.Studio < 1 || e.Studio > 10) return false;
    for (int k = 0; k < kConsiderationSlots; ++k)
        if (e.SlotCategory[k] > kAwardCategories) return false;
    return true;
}

// A slot's score: its performance, plus its difficulty when that is above 60.
int SlotScore(const AwardConRec& e, int k) {
    const int difficulty = e.SlotDifficulty[k];
    return e.SlotPerformance[k] + (difficulty > 60 ? difficulty : 0);
}

// The sort key of a slot: score in 5 digits, entry number, slot in 2 digits, all with leading
// zeros, so that text order is numeric order. The entry number takes as many digits as the
// table's highest entry needs, never fewer than 2.
std::string ZeroPadded(int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}
int EntryDigits(int entries) {
    return std::max(2, static_cast<int>(std::to_string(entries).size()));
}

// Place p of category c of CurAward from entry e, slot k.
void FillPlace(int c, int p, const AwardConRec& e, int k) {
    const int credited = c == AwardBestMovie ? kProducerSlot : k;
    AwardRec& a = CurAward;
    a.NomPerformance(c, p) = e.SlotPerformance[k];
    a.NomTitle(c, p) = e.SlotHolderName[kFilmSlot];
    a.NomCredit(c, p) = e.SlotHolderName[credited];
    // The screenplays honour the writing credit, which no talent record stands behind.
    a.NomTalentId(c, p) = c >= AwardOriginalScreenplay ? 0 : e.SlotTalentId[credited].get();
    a.NomSlot(c, p) = e.SlotNumber[k];
    a.NomStudioName(c, p) = e.StudioName;
    a.NomStudio(c, p) = e.Studio.get();
    a.NomGenre(c, p) = e.Genre.value;
    a.NomFilmNo(c, p) = e.FilmNo;
    a.NomAncillary(c, p) = e.Ancillary;
    a.NomDomestic(c, p) = e.Domestic;
    a.NomForeign(c, p) = e.Foreign;
}

// Copies every per-place field of place `from` of category c of `src` into place `to`.
void CopyPlace(const AwardRec& src, int c, int from, int to) {
    AwardRec& a = CurAward;
    a.NomPerformance(c, to) = src.NomPerformance(c, from);
    a.NomTitle(c, to) = src.NomTitle(c, from);
    a.NomCredit(c, to) = src.NomCredit(c, from);
    a.NomTalentId(c, to) = src.NomTalentId(c, from);
    a.NomSlot(c, to) = src.NomSlot(c, from);
    a.NomStudioName(c, to) = src.NomStudioName(c, from);
    a.NomStudio(c, to) = src.NomStudio(c, from);
    a.NomGenre(c, to) = src.NomGenre(c, from);
    a.NomFilmNo(c, to) = src.NomFilmNo(c, from);
    a.NomDomestic(c, to) = src.NomDomestic(c, from);
    a.NomForeign(c, to) = src.NomForeign(c, from);
    a.NomAncillary(c, to) = src.NomAncillary(c, from);
}

// Sets the nomination (or, with `won`, the win) flags of category c, and for the performer
// categories of cast role `role`, on vault film n. A film that cannot be read is left alone.
void MarkVaultFilm(int n, int c, int role, bool won) {
    if (!ReadVaultFilm(n)) return;
    (won ? OtherProject.AwardFlagsB : OtherProject.AwardFlagsA)[c] = true;
    if (c >= AwardBestActor && c <= AwardBestSupportingActress && role >= 1 && role <= kCastRoles)
        (won ? OtherProject.RoleAwardFlagsB : OtherProject.RoleAwardFlagsA)[role] = true;
    WriteVaultFilm(n);
}

}  // namespace

void TransferConToNom() try {
    ErrorGuard guard("Transfer Con To Nom");
    ErrCallLine = 1;
    if (CurAward.AwardYear > 0) return;  // this year's nominations are made already
    ErrCallLine = 2;
    if (CurGame.YearReleaseCounts[2] == 0) return;

    ErrCallLine = 3;
    OpenFilmVaultFile();
    const int entries = AwardCon.Count();
    const int year = CurGame.YearsPlayed;
    CurAward.AwardYear = CurGame.GameYear - 1;
    PopUpListBox sorted(true);

    ErrCallLine = 4;
    const bool allGenres = CurGame.AdvancedGameFlags[4].isSet();
    for (int i = 1; i <= entries; ++i) {
        ErrLoop2 = i;
        AwardConRec& e = AwardCon[i];
        if (!EntryIsSound(e) || (!allGenres && IsExcludedAwardGenre(e.Genre))) e.Consider = 0;
    }

    // The nominees of each category: its five best-scored slots, best first.
    ErrCallLine = 5;
    const int entryDigits = EntryDigits(entries);
    std::array<int, kAwardCategories + 1> nominees{};
    for (int c = 1; c <= kAwardCategories; ++c) {
        ErrLoop1 = c;
        sorted.Clear();
        for (int i = 1; i <= entries; ++i) {
            ErrLoop2 = i;
            const AwardConRec& e = AwardCon[i];
            if (e.Consider != Flag::True) continue;
            for (int k = 0; k < kConsiderationSlots; ++k) {
                ErrLoop3 = k;
                if (e.SlotCategory[k] != c) continue;
                sorted.AddItem(
                    ZeroPadded(SlotScore(e, k), 5) + ZeroPadded(i, entryDigits) + ZeroPadded(k, 2),
                    i);
            }
        }
        int p = 0;
        for (int row = sorted.ListCount() - 1; row >= 0 && p < kAwardPlaces; --row) {
            ++p;
            ErrLoop4 = p;
            const std::string& key = sorted.List(row);
            const int i = std::stoi(key.substr(5, static_cast<std::size_t>(entryDigits)));
            const int k = std::stoi(key.substr(5 + static_cast<std::size_t>(entryDigits), 2));
            const AwardConRec& e = AwardCon[i];
            FillPlace(c, p, e, k);
            StudioRec& studio = Studios[e.Studio];
            studio.Nominations(year, c) += 1;
            studio.TotalNominations += 1;
            studio.NominationsByCategory[c] += 1;
        }
        nominees[static_cast<std::size_t>(c)] = p;
        CurAward.Winner[c] = p > 0 ? 1 : 0;
        CurAward.WinnerStudio[c] = p > 0 ? static_cast<int>(CurAward.NomStudio(c, 1)) : 0;
    }

    // Each category's places ordered by credited name (empty places first), and its winner:
    // the highest performance, the earlier place on a tie; when no nominee performed above 0
    // the best-scored nominee, wherever the ordering put it.
    ErrCallLine = 6;
    const AwardRec before = CurAward;
    for (int c = 1; c <= kAwardCategories; ++c) {
        ErrLoop1 = c;
        const int count = nominees[static_cast<std::size_t>(c)];
        sorted.Clear();
        for (int p = 1; p <= kAwardPlaces; ++p) sorted.AddItem(before.NomCredit(c, p).trimmed(), p);
        std::array<bool, kAwardPlaces + 1> filled{};
        int winner = 0;
        int best = 0;
        for (int q = 1; q <= kAwardPlaces; ++q) {
            ErrLoop4 = q;
            const int p = sorted.ItemData(q - 1);
            CopyPlace(before, c, p, q);
            filled[static_cast<std::size_t>(q)] = p <= count;
            if (p == 1 && count > 0) winner = q;
        }
        for (int q = 1; q <= kAwardPlaces; ++q) {
            if (filled[static_cast<std::size_t>(q)] && CurAward.NomPerformance(c, q) > best) {
                winner = q;
                best = CurAward.NomPerformance(c, q);
            }
        }
        CurAward.Winner[c] = winner;
        CurAward.WinnerStudio[c] = winner > 0 ? static_cast<int>(CurAward.NomStudio(c, winner)) : 0;

        for (int q = 1; q <= kAwardPlaces; ++q) {
            ErrLoop4 = q;
            if (filled[static_cast<std::size_t>(q)])
                MarkVaultFilm(CurAward.NomFilmNo(c, q), c, CurAward.NomSlot(c, q), false);
        }
        if (winner > 0) {
            MarkVaultFilm(CurAward.NomFilmNo(c, winner), c, CurAward.NomSlot(c, winner), true);
            StudioRec& studio = Studios[CurAward.NomStudio(c, winner)];
            studio.AwardsWon(year, c) += 1;
            studio.TotalAwards += 1;
            studio.AwardsByCategory[c] += 1;
        }
    }

    ErrCallLine = 7;
    WriteAwardDB(static_cast<std::int16_t>(year));
    ErrCallLine = 8;
    AwardCon.Empty();
    CloseFilmVaultFile();
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
