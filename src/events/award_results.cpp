// The awards' results for the talent records and the top-ten lists.
#include "events/award_results.h"

#include <algorithm>

#include "core/award_files.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "events/award_categories.h"
#include "records/film_vault_file.h"

namespace velmora {

namespace {

constexpr int kAttributeCeiling = 100;
constexpr int kCountCeiling = 255;
constexpr int kPointsCeiling = 30;

// The pay terms of the role a category honours, and its pay rule.
struct RolePay {
    Flag TalentRec::*payOrPlay;
    Byte TalentRec::*points;
    Money TalentRec::*salary;
    long long salaryLine;  // a salary below it rises by a quarter; from it on, points rise
    int pointsRaise;
};
constexpr RolePay kProducerPay{&TalentRec::PayOrPlayProducer, &TalentRec::PointsAsProducer,
                               &TalentRec::SalaryAsProducer, 15000000, 3};
constexpr RolePay kDirectorPay{&TalentRec::PayOrPlayDirector, &TalentRec::PointsAsDirector,
                               &TalentRec::SalaryAsDirector, 15000000, 5};
constexpr RolePay kTalentPay{&TalentRec::PayOrPlayTalent, &TalentRec::PointsAsTalent,
                             &TalentRec::SalaryAsTalent, 30000000, 5};

void Raise(Byte& value, int by, int ceiling) {
    value = std::min(ceiling, value + by);
}

bool IsPerformerCategory(int c) {
    return c >= AwardBestActor && c <= AwardBestSupportingActress;
}

bool HoldsStudio(int c, int p) {
    const int studio = CurAward.NomStudio(c, p);
    return studio >= 1 && studio <= 10;
}

// A place whose talent the awards can raise.
bool HoldsTalent(int c, int p) {
    const int id = CurAward.NomTalentId(c, p);
    return id >= 1 && id <= kTalentCount && HoldsStudio(c, p);
}

void SetSalary(Money& salary, Money value) {
    salary = value;
    TalentMarks.Salary[CurTalentId] = value;
}

// Reads the talent of place p of category c into CurTalent; false when his record cannot be
// read (its message is shown): the award stands, his record is left as it is.
bool ReadPlacedTalent(int c, int p) {
    CurTalentId = CurAward.NomTalentId(c, p);
    ReadTalentRec();
    return !CurTalentReadFailed();
}

void TallyNominee(int c, int p) {
    if (!ReadPlacedTalent(c, p)) return;
    Raise(CurTalent.TalentRating, 1, kAttributeCeiling);
    Raise(CurTalent.ScreenPresenceRating, 1, kAttributeCeiling);
    Raise(CurTalent.CriticalAcclaim, 1, kAttributeCeiling);
    Raise(CurTalent.Popularity, 1, kAttributeCeiling);
    Raise(CurTalent.AwardNoms[c], 1, kCountCeiling);
    WriteTalentRec();
}

void TallyWinner(int c, int p) {
    if (!ReadPlacedTalent(c, p)) return;
    Raise(CurTalent.TalentRating, 3, kAttributeCeiling);
    Raise(CurTalent.CriticalAcclaim, 2, kAttributeCeiling);
    if (CurTalent.HumilityRating > 1)
        CurTalent.HumilityRating -= 1;
    else
        CurTalent.HumilityRating = 4;

    const RolePay& pay = c == AwardBestMovie      ? kProducerPay
                         : c == AwardBestDirector ? kDirectorPay
                                                  : kTalentPay;
    CurTalent.*pay.payOrPlay = true;
    if (IsPerformerCategory(c)) Raise(CurTalent.ScreenPresenceRating, 2, kAttributeCeiling);
    Money& salary = CurTalent.*pay.salary;
    Byte& points = CurTalent.*pay.points;
    if (salary < Money(pay.salaryLine)) {
        SetSalary(salary, salary + salary * 0.25);
    } else if (points + pay.pointsRaise > kPointsCeiling) {
        points = kPointsCeiling;
        SetSalary(salary, salary + salary * 0.1);
    } else {
        points = points + pay.pointsRaise;
    }

    Raise(CurTalent.Popularity, 2, kAttributeCeiling);
    Raise(CurTalent.AwardWins[c], 1, kCountCeiling);
    CurTalent.AwardWinner = true;
    WriteTalentRec();
}

}  // namespace

int AwardWinnerPlace(const AwardRec& award, int c) {
    const int w = award.Winner[c];
    return w >= 1 && w <= kAwardPlaces ? w : 0;
}

void TallyWinners() try {
    ErrorGuard guard("Tally Winners");
    ErrCallLine = 1;
    if (CurGame.YearReleaseCounts[2] == 0) return;
    ErrCallLine = 2;
    int withTalent = 0;
    for (int c = 1; c <= kAwardCategories; ++c)
        for (int p = 1; p <= kAwardPlaces; ++p)
            if (HoldsTalent(c, p)) ++withTalent;
    if (withTalent == 0) return;

    // The screenplay categories honour writers, who have no talent record here.
    ErrCallLine = 3;
    for (int c = 1; c <= AwardBestSupportingActress; ++c) {
        ErrLoop1 = c;
        for (int p = 1; p <= kAwardPlaces; ++p) {
            ErrLoop2 = p;
            if (HoldsTalent(c, p)) TallyNominee(c, p);
        }
        ErrCallLine = 4;
        const int w = AwardWinnerPlace(CurAward, c);
        if (w > 0 && HoldsTalent(c, w)) TallyWinner(c, w);
        ErrCallLine = 3;
    }
} catch (...) {
    GuardedProcedureFailed();
}

void MarkTopTenAwards() {
    OpenFilmVaultFile();
    if (VaultFileNo == 0 || VaultCount == 0) {
        CloseFilmVaultFile();
        return;
    }
    ReadTopTenFile();
    for (int c = 1; c <= kAwardCategories; ++c) {
        const int w = AwardWinnerPlace(CurAward, c);
        if (w == 0 || !HoldsStudio(c, w)) continue;
        const int film = CurAward.NomFilmNo(c, w);
        if (film < 1 || film > VaultCount || !ReadVaultFilm(film)) continue;
        const FixedText<50> title = OtherProject.Title;
        const Money projectId = OtherProject.ProjectId;
        const FixedText<50> text =
            c == AwardBestMovie ? FixedText<50>("Best Picture") : CurAward.NomCredit(c, w);
        // The won flag beside the text: the top-ten screens show Best Picture by its flag
        // (its text is never shown) and let the screenplay rows give way by theirs.
        for (TopTenRec& list : TopTen)
            for (int e = 1; e <= kTopTenEntries; ++e)
                if (list.FilmTitle[e] == title && list.ProjectId[e] == projectId) {
                    list.AwardText(e, c) = text;
                    list.AwardFlag(e, c) = Flag::True;
                }
    }
    CloseFilmVaultFile();
    WriteTopTenFile();
    TopTen = {};
}

}  // namespace velmora
