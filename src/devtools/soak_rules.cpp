// The soak's rules over the game's records.
#include "devtools/soak_rules.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>

#include "agenda/agenda.h"
#include "base/money.h"
#include "core/award_files.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/project_record.h"
#include "core/talent_record.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "finance/bank.h"
#include "finance/ledger.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "projects/project_costs.h"
#include "records/film_vault_file.h"
#include "release/release_bookings.h"
#include "schedules/project_withdrawals.h"
#include "schedules/talent_hire.h"
#include "schedules/work_schedule.h"
#include "setup/calendar_tables.h"
#include "turn/award_considerations.h"
#include "turn/pitch_meeting.h"

namespace velmora {

namespace {

constexpr int kStudioCount = 10;
const char* const kWorkingFolder = "\\SavedGames\\SG000\\";

std::string WorkingFile(const char* name) {
    return DataPath + kWorkingFolder + name;
}

// Bytes `from` to the end of a working-folder file (at most `length` of them, when given) in
// one read, into bytes, in the memory it already holds; empty when it is missing.
void ReadFromInto(std::string& bytes, const char* name, long long from, long long length = -1) {
    bytes.clear();
    std::ifstream in(ResolvePath(WorkingFile(name)), std::ios::binary | std::ios::ate);
    if (!in) return;
    const long long size = static_cast<long long>(in.tellg());
    if (size <= from) return;
    const long long count = length < 0 ? size - from : std::min(length, size - from);
    bytes.resize(static_cast<std::size_t>(count));
    in.seekg(from);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
}

std::string ReadFrom(const char* name, long long from, long long length = -1) {
    std::string bytes;
    ReadFromInto(bytes, name, from, length);
    return bytes;
}

// The whole of a working-folder file; empty when it is missing.
std::string ReadWhole(const char* name) {
    return ReadFrom(name, 0);
}

template <typename R>
R RecordAt(const std::string& bytes, long long n) {
    R rec;
    std::memcpy(static_cast<void*>(&rec), bytes.data() + (n - 1) * sizeof(R), sizeof(R));
    return rec;
}

std::string Text(const std::string& what, long long a, long long b) {
    std::ostringstream out;
    out << what << " " << a << " against " << b;
    return out.str();
}

// The release-calendar month of element m (1 = this month): its month 1-12 and year.
std::pair<int, int> CalendarMonthOf(int m) {
    const int base = CurGame.GameMonth[1] - 1 + (m - 1);
    return {base % 12 + 1, CurGame.GameYear + base / 12};
}

}  // namespace

// ---- Each film's books ----

namespace {

// The records of the project file as it stands, read through bytes into projects, both in the
// memory they already hold: the checks read the file after every event of a run.
void ReadProjectFile(std::vector<ProjectRec>& projects, std::string& bytes) {
    ReadFromInto(bytes, "qvr_proj.dat", 0);
    projects.assign(kProjectFileRecords, ProjectRec{});
    const long long whole = static_cast<long long>(bytes.size()) / kProjectRecLen;
    for (long long n = 1; n <= std::min<long long>(whole, kProjectFileRecords); ++n)
        projects[static_cast<std::size_t>(n - 1)] = RecordAt<ProjectRec>(bytes, n);
}

std::vector<ProjectRec> ReadProjectFile() {
    std::vector<ProjectRec> projects;
    std::string bytes;
    ReadProjectFile(projects, bytes);
    return projects;
}

long long VaultFilms() {
    return std::max<long long>(FileLen(WorkingFile("FilmVault.dat")), 0) / kVaultRecLen;
}

constexpr const char* kFilmBooksRule = "film books";

// The one-time costs of a film: each is posted once in the film's life, if at all.
constexpr int kOneTimeCosts[] = {
    Ledger::SourcePurchase,     Ledger::PreProductionCost, Ledger::ProductionCost,
    Ledger::PostProductionCost, Ledger::SoundTrackCost,    Ledger::DvdCost,
    Ledger::NextGenDvdCost,     Ledger::PandACost,         Ledger::ForeignPandACost,
};

// What the film-books rule calls each cost it names.
constexpr struct {
    int category;
    const char* name;
} kCostNames[] = {
    {Ledger::SourcePurchase, "the source"},
    {Ledger::WriterFee, "the writer fees"},
    {Ledger::PreProductionCost, "pre-production"},
    {Ledger::ProductionCost, "production"},
    {Ledger::TalentCost, "the talent due at the start and at shooting"},
    {Ledger::PostProductionCost, "post-production"},
    {Ledger::SoundTrackCost, "the sound track"},
    {Ledger::DvdCost, "the discs"},
    {Ledger::NextGenDvdCost, "the new disc formats"},
    {Ledger::PandACost, "the P&A"},
    {Ledger::ForeignPandACost, "the foreign P&A"},
};

const char* CostName(int category) {
    for (const auto& c : kCostNames)
        if (c.category == category) return c.name;
    return "a cost";
}

Money Whole(Money m) {
    return TruncateMoney(m);
}

// What a film's books call a role: its number and, for the director and the producer, its job.
std::string RoleName(int r) {
    if (r == 11) return "role 11 (the director)";
    if (r == 12) return "role 12 (the producer)";
    return "role " + std::to_string(r);
}

bool IsContractPay(int category) {
    return category == Ledger::ProducerPay || category == Ledger::DirectorPay ||
           category == Ledger::CastPay || category == Ledger::TurnaroundTalentPay ||
           category == Ledger::TalentCost;
}

// What a posting of `category` brings the film's studio from its partners and territories: +1
// a payment, -1 its refund, 0 anything else.
int BroughtInSign(int category) {
    switch (category) {
        case Ledger::DomesticPartnerPayment:
        case Ledger::ForeignPartnerPayment:
        case Ledger::ForeignTerritorySale:
            return +1;
        case Ledger::DomesticPartnerRefund:
        case Ledger::ForeignPartnerRefund:
        case Ledger::ForeignTerritoryRefund:
            return -1;
        default:
            return 0;
    }
}

// What the film-books rule calls each posting that brings money in or gives it back.
constexpr std::pair<int, const char*> kBroughtInNames[] = {
    {Ledger::DomesticPartnerPayment, "the domestic partner"},
    {Ledger::ForeignPartnerPayment, "the foreign partner"},
    {Ledger::ForeignTerritorySale, "the territories sold"},
    {Ledger::DomesticPartnerRefund, "refunded to the domestic partner"},
    {Ledger::ForeignPartnerRefund, "refunded to the foreign partner"},
    {Ledger::ForeignTerritoryRefund, "the territories' sales given back"},
};

// Role genres from here on are voice parts, paid at the start and not at the shooting.
constexpr int kVoicePartGenre = 10;

}  // namespace

struct FilmBooks::State {
    // One film's postings by category: how many, their sum, and the part of it the film's own
    // studio paid (a partner carries the P&A of its side).
    struct Account {
        int count = 0;
        Money first;
        Money sum;
        Money own;
    };
    // One role's contract: the payments of it and the salary it shows.
    struct Contract {
        int count = 0;
        Money paid;
        Money salary;
        std::string roads;  // the ledger categories that paid it, for the report
    };
    struct Film {
        int studio = 0;
        int slot = 0;
        long long vaultBefore = -1;  // films in the vault when its books began
        bool whole = false;          // the books began with the film put in development
        // The writing cost the film came with when it was put in development (a film its studio
        // takes back out of turnaround comes with what its writing cost before).
        Money writingBefore;
        std::map<int, Account> accounts;
        // The contracts under way by role and talent id, and those that ended: a contract ends
        // once its talent no longer holds its role (a payoff lets him go), and the same talent
        // hired into the role again holds a new one.
        std::map<std::pair<int, int>, Contract> contracts;
        std::vector<Contract> ended;
        std::string castPayOff;  // the shooting's cast pay against its roles, when it differed
        std::string unroled;     // a contract payment posted without its role, when one was
        Money broughtIn;         // what partners and territories paid for the film, less refunds
    };
    // Films by studio and record id.
    std::map<std::pair<int, std::int64_t>, Film> films;
    std::set<std::pair<int, std::int64_t>> posted;  // posted to since the last check
    long long vaultRead = 0;                        // vault films already indexed
    // (studio, slot, record id) of a vault film -> its vault number
    std::map<std::tuple<int, int, std::int64_t>, long long> vaultFilms;

    // Films whose key a later film took (record ids are drawn again from a generator that
    // restarts from the clock, so a film that left the game may lend its id to a later one).
    std::vector<Film> earlier;
    // The films that partners or territories paid for: each is looked at by every check until
    // it is released or has given the money back.
    std::set<std::pair<int, std::int64_t>> holding;
    // The films with contracts under way, each looked at by every check while it holds its
    // slot: a contract ends with its talent's leave from the role.
    std::set<std::pair<int, std::int64_t>> contracted;

    static void Pay(Film& film, int role, int id, Money amount, Money salary, int category) {
        Contract& c = film.contracts[{role, id}];
        ++c.count;
        c.paid += amount;
        c.salary = salary;
        c.roads += (c.roads.empty() ? "" : ", ") + std::to_string(category);
    }

    // A contract payment of the film in CurProject: a payment of one role names it; the
    // shooting's cast pay (no role) pays the live-action cast roles 1-10 held then, and the
    // minor roles with them.
    static void PayContracts(Film& film, const FilmPosting& f) {
        const ProjectRec& p = CurProject;
        if (f.role >= 1 && f.role <= kRoles) {
            Pay(film, f.role, p.RoleTalentId[f.role], f.amount,
                ShownWholeDollars(p.RoleSalary[f.role]), f.category);
            return;
        }
        // Only the shooting's cast pay pays roles without naming one: any other contract
        // payment pays a role's contract, which the books cannot hold it to unnamed.
        if (f.category != Ledger::TalentCost) {
            if (film.unroled.empty())
                film.unroled = "a contract payment of " + FormatMoney(f.amount) + " (ledger " +
                               std::to_string(f.category) + ") was posted without its role";
            return;
        }
        Money salaries;
        for (int r = 1; r <= kCastRoles; ++r) {
            if (p.RoleTalentId[r] <= 0 || p.RoleDesc5[r] >= kVoicePartGenre) continue;
            const Money salary = ShownWholeDollars(p.RoleSalary[r]);
            Pay(film, r, p.RoleTalentId[r], salary, salary, f.category);
            salaries += p.RoleSalary[r];
        }
        const Money due = ShownWholeDollars(salaries + p.PartnerTotal1 + p.PartnerTotal2);
        if (f.amount != due)
            film.castPayOff = "the shooting's cast pay posted " + FormatMoney(f.amount) +
                              " but the salaries of the cast roles it pays and the minor roles "
                              "come to " +
                              FormatMoney(due);
    }

    void Record(const FilmPosting& f) {
        const std::pair<int, std::int64_t> key{f.studio, f.filmId.raw()};
        // A project put in development is a new film: its books start empty.
        if (f.category == Ledger::PutInDevelopment) {
            const auto old = films.find(key);
            if (old != films.end()) {
                earlier.push_back(std::move(old->second));
                films.erase(old);
            }
        }
        const auto [at, fresh] = films.try_emplace(key);
        Film& film = at->second;
        if (fresh) {
            film.whole = f.category == Ledger::PutInDevelopment;
            if (film.whole) film.writingBefore = Whole(CurProject.WritingCost);
        }
        if (film.vaultBefore < 0) film.vaultBefore = VaultFilms();
        film.studio = f.studio;
        if (f.slot >= 1 && f.slot <= kProjectSlots) film.slot = f.slot;
        Account& a = film.accounts[f.category];
        if (a.count == 0) a.first = f.amount;
        ++a.count;
        a.sum += f.amount;
        if (f.payer == f.studio) a.own += f.amount;
        if (IsContractPay(f.category)) {
            PayContracts(film, f);
            contracted.insert(key);
        }
        if (const int sign = BroughtInSign(f.category); sign != 0) {
            film.broughtIn += sign > 0 ? f.amount : Money() - f.amount;
            holding.insert(key);
        }
        posted.insert(key);
    }
};

namespace {
// The books the ledger's film postings go to now.
const FilmBooks::State* gListening = nullptr;
}  // namespace

FilmBooks::FilmBooks() : state_(std::make_unique<State>()) {
    Listen();
}

FilmBooks::~FilmBooks() {
    if (gListening != state_.get()) return;
    FilmPostingRecorder = nullptr;
    gListening = nullptr;
}

void FilmBooks::Listen() {
    State* s = state_.get();
    FilmPostingRecorder = [s](const FilmPosting& f) { s->Record(f); };
    gListening = s;
}

namespace {

// What a check reads, once: the project file's records and the films released since the last
// check, by vault number, and the vault films of earlier checks it read again.
struct StoredFilms {
    const std::vector<ProjectRec>* slots = nullptr;
    std::map<long long, ProjectRec> released;
};

// Indexes the films released since the last check and keeps their records for this check.
void ReadReleased(FilmBooks::State& s, StoredFilms& stored) {
    const long long count = VaultFilms();
    if (count <= s.vaultRead) return;
    const std::string fresh = ReadFrom("FilmVault.dat", s.vaultRead * kVaultRecLen);
    const long long whole = static_cast<long long>(fresh.size()) / kVaultRecLen;
    for (long long n = 1; n <= whole; ++n) {
        const ProjectRec& f =
            stored.released.emplace(s.vaultRead + n, RecordAt<ProjectRec>(fresh, n)).first->second;
        s.vaultFilms[{f.OwnerStudio, f.ProjectIdx, f.ProjectId.raw()}] = s.vaultRead + n;
    }
    s.vaultRead += whole;
}

// The record of the film as stored: in its slot while it is there, else in the film vault once
// released from that slot; no record when the film left the game otherwise. The record is
// the check's own copy (in `stored`), read once.
struct StoredRecord {
    const ProjectRec* rec = nullptr;
    bool released = false;  // read from the vault: the premiere settled its lines
};
StoredRecord StoredFilm(const FilmBooks::State& s, StoredFilms& stored,
                        const FilmBooks::State::Film& film, Money id) {
    const int studio = film.studio;
    const int slot = film.slot;
    if (studio >= 1 && studio <= kStudioCount && slot >= 1 && slot <= kProjectSlots) {
        const auto n = static_cast<std::size_t>((studio - 1) * kProjectSlots + slot - 1);
        if (n < stored.slots->size()) {
            const ProjectRec& p = (*stored.slots)[n];
            if (p.ProjectId == id && p.ProjectIdx != 0) return {&p, false};
        }
    }
    // A film is its studio's, slot's and id's together, released after its books began: a
    // record id drawn again may name an earlier film, released from the same slot.
    const auto found = s.vaultFilms.find({studio, slot, id.raw()});
    if (found == s.vaultFilms.end() || found->second <= film.vaultBefore) return {};
    if (const auto fresh = stored.released.find(found->second); fresh != stored.released.end())
        return {&fresh->second, true};
    const std::string one =
        ReadFrom("FilmVault.dat", (found->second - 1) * kVaultRecLen, kVaultRecLen);
    if (one.size() < sizeof(ProjectRec)) return {};
    return {&stored.released.emplace(found->second, RecordAt<ProjectRec>(one, 1)).first->second,
            true};
}

// The voice-over fees charged at the start: the hired voice roles' salaries.
Money VoiceFees(const ProjectRec& p) {
    Money fees;
    for (int r = 1; r <= kCastRoles; ++r)
        if (p.RoleHiredId[r] > 0 && p.RoleDesc5[r] >= 10) fees += Whole(p.RoleSalary[r]);
    return fees;
}

// What the film's record shows for a cost category, or nothing where no line is kept for it or
// the books cannot hold the postings to it: a line that adds up payments made before the books
// began (`whole` false), and the P&A before the premiere settled the studio's share.
std::optional<Money> CostLine(const ProjectRec& p, int category, bool whole, bool released) {
    switch (category) {
        case Ledger::PreProductionCost:
            return Whole(p.BudgetItem4);
        case Ledger::ProductionCost:
            return Whole(ShootingCost(p));
        case Ledger::PostProductionCost:
            return Whole(p.BudgetItem7);
        case Ledger::TalentCost:
            if (!whole) return std::nullopt;
            // The voice-over fees at the start; the whole cast total as shown once shooting began.
            if (p.ProductionStarted.isSet())
                return Money(static_cast<long long>(RoundForDisplay(p.TalentCostTotal.toDouble())));
            return VoiceFees(p);
        case Ledger::WriterFee:
            if (!whole) return std::nullopt;
            return Whole(p.WritingCost);
        case Ledger::SoundTrackCost:
            return Whole(p.SoundtrackCost);
        case Ledger::SourcePurchase:
            return Whole(p.SourceCost);
        case Ledger::DvdCost:
            return Whole(p.DvdCost - (p.DvdCostsC[1] + p.DvdCostsC[2]));
        case Ledger::NextGenDvdCost:
            return Whole(p.DvdCostsC[1] + p.DvdCostsC[2]);
        // The released film keeps the P&A its studio carried (none on a partner's side).
        case Ledger::PandACost:
            if (!released) return std::nullopt;
            return Whole(p.DomesticPA);
        case Ledger::ForeignPandACost:
            if (!released) return std::nullopt;
            return Whole(p.ForeignPA);

        default:
            return std::nullopt;
    }
}

// Whether a cost's line holds only what the film's own studio paid.
bool OwnShareLine(int category) {
    return category == Ledger::PandACost || category == Ledger::ForeignPandACost;
}

// The first of the film's contracts paid more than once or other than its salary, as the
// film-books rule names it; empty when every contract holds.
std::string ContractBroken(const FilmBooks::State::Film& film) {
    for (const auto& [key, c] : film.contracts) {
        if (c.count <= 1 && c.paid == c.salary) continue;
        const std::string at = RoleName(key.first) + "'s contract (talent " +
                               std::to_string(key.second) + ") ";
        if (c.count > 1)
            return at + "paid " + std::to_string(c.count) + " times (ledger " + c.roads + "), " +
                   FormatMoney(c.paid) + " in all; its salary shows " + FormatMoney(c.salary);
        return at + "paid " + FormatMoney(c.paid) + " (ledger " + c.roads +
               ") but its salary shows " + FormatMoney(c.salary);
    }
    if (!film.unroled.empty()) return film.unroled;
    return film.castPayOff;
}

// The contracts under way whose talent no longer holds the role in the film's record in its
// slot have ended; a film gone from its slot is paid no more.
void EndContractsLeft(FilmBooks::State& s, const std::vector<ProjectRec>& slots) {
    for (auto key = s.contracted.begin(); key != s.contracted.end();) {
        FilmBooks::State::Film& film = s.films[*key];
        const auto n = static_cast<std::size_t>((film.studio - 1) * kProjectSlots + film.slot - 1);
        const bool held = film.studio >= 1 && film.studio <= kStudioCount && film.slot >= 1 &&
                          film.slot <= kProjectSlots && n < slots.size() &&
                          slots[n].ProjectIdx != 0 && slots[n].ProjectId.raw() == key->second;
        for (auto c = film.contracts.begin(); held && c != film.contracts.end();) {
            const auto [role, talent] = c->first;
            if (slots[n].RoleTalentId[role] == talent) {
                ++c;
                continue;
            }
            film.ended.push_back(c->second);
            c = film.contracts.erase(c);
        }
        key = held && !film.contracts.empty() ? std::next(key) : s.contracted.erase(key);
    }
}

// No studio is richer for a film that ended before its release: once a film that partners or
// territories paid for has left the game unreleased (its slot no longer holds it and the vault
// does not), what they paid has been given back. A released film keeps it.
std::optional<SoakViolation> MoneyKeptUnreleased(FilmBooks::State& s, StoredFilms& stored) {
    std::optional<SoakViolation> out;
    for (auto key = s.holding.begin(); key != s.holding.end();) {
        const FilmBooks::State::Film& film = s.films[*key];
        const StoredRecord found = StoredFilm(s, stored, film, Money::FromRaw(key->second));
        if (found.rec && !found.released) {
            ++key;
            continue;
        }
        if (!found.rec && film.broughtIn > Money() && !out) {
            std::string paid;
            for (const auto& [category, name] : kBroughtInNames)
                if (const auto a = film.accounts.find(category); a != film.accounts.end())
                    paid += std::string(paid.empty() ? "" : ", ") + name + " " +
                            FormatMoney(a->second.sum);
            out = SoakViolation{film.studio, kFilmBooksRule,
                                "film of studio " + std::to_string(film.studio) + ", slot " +
                                    std::to_string(film.slot) + ", id " +
                                    std::to_string(key->second / Money::kScale) +
                                    ": it ended unreleased keeping " + FormatMoney(film.broughtIn) +
                                    " that partners and territories paid for it (" + paid + ")"};
        }
        key = s.holding.erase(key);
    }
    return out;
}

}  // namespace

std::optional<SoakViolation> FilmBooks::Check(const std::vector<ProjectRec>* projects) {
    State& s = *state_;
    std::optional<SoakViolation> out;
    if (s.posted.empty() && s.holding.empty() && s.contracted.empty()) return out;
    std::vector<ProjectRec> read;
    if (projects == nullptr) {
        read = ReadProjectFile();
        projects = &read;
    }
    StoredFilms stored;
    stored.slots = projects;
    ReadReleased(s, stored);
    for (const auto& key : s.posted) {
        State::Film& film = s.films[key];
        const Money id = Money::FromRaw(key.second);
        const StoredRecord found = StoredFilm(s, stored, film, id);
        const ProjectRec* rec = found.rec;
        // The film as a broken rule names it.
        const auto at = [&] {
            std::ostringstream text;
            text << "film";
            if (rec) text << " \"" << rec->Title.trimmed() << "\"";
            text << " of studio " << film.studio << ", slot " << film.slot << ", id "
                 << key.second / Money::kScale << ": ";
            return text.str();
        };
        if (id == Money()) {
            out = SoakViolation{film.studio, kFilmBooksRule,
                                at() + "a posting for a film without a record id"};
            break;
        }
        for (const int c : kOneTimeCosts) {
            const auto a = film.accounts.find(c);
            if (a == film.accounts.end() || a->second.count <= 1) continue;
            out = SoakViolation{film.studio, kFilmBooksRule,
                                at() + CostName(c) + " posted " + std::to_string(a->second.count) +
                                    " times, " + FormatMoney(a->second.sum) + " in all"};
            break;
        }
        if (out) break;
        // A contract is held to its salary whether or not the film is still in the game (a
        // film abandoned pays its contracts off as it goes).
        if (const std::string broken = ContractBroken(film); !broken.empty()) {
            out = SoakViolation{film.studio, kFilmBooksRule, at() + broken};
            break;
        }
        if (!rec) continue;
        for (const auto& [category, a] : film.accounts) {
            std::optional<Money> line = CostLine(*rec, category, film.whole, found.released);
            if (line && category == Ledger::WriterFee) *line -= film.writingBefore;
            const Money posted = OwnShareLine(category) ? a.own : a.sum;
            if (!line || posted == *line) continue;
            out = SoakViolation{film.studio, kFilmBooksRule,
                                at() + CostName(category) + " posted " + FormatMoney(posted) +
                                    " but the film's line shows " + FormatMoney(*line)};
            break;
        }
        if (out) break;
    }
    s.posted.clear();
    EndContractsLeft(s, *projects);
    if (!out) out = MoneyKeptUnreleased(s, stored);
    return out;
}

FilmBooks::Tally FilmBooks::Totals() const {
    Tally t;
    std::vector<const State::Film*> all;
    for (const auto& [key, film] : state_->films) all.push_back(&film);
    for (const State::Film& film : state_->earlier) all.push_back(&film);
    for (const State::Film* f : all) {
        const State::Film& film = *f;
        ++t.films;
        bool twice = false;
        for (const int c : kOneTimeCosts) {
            const auto a = film.accounts.find(c);
            if (a == film.accounts.end() || a->second.count <= 1) continue;
            twice = true;
            ++t.filmsByCategory[c];
            t.chargedTwice += a->second.sum - a->second.first;
            t.chargedTwiceByCategory[c] += a->second.sum - a->second.first;
        }
        if (twice) ++t.filmsChargedTwice;
        bool overpaid = false;
        std::vector<const State::Contract*> contracts;
        for (const auto& [key, c] : film.contracts) contracts.push_back(&c);
        for (const State::Contract& c : film.ended) contracts.push_back(&c);
        for (const State::Contract* c : contracts) {
            ++t.contracts;
            if (c->count <= 1 && c->paid <= c->salary) continue;
            overpaid = true;
            t.contractOverpaid += c->paid - c->salary;
        }
        if (overpaid) ++t.filmsContractOverpaid;
    }
    return t;
}

struct SoakState {
    // The 310 records of the project file and the game talent file's bytes as the check found
    // them.
    std::vector<ProjectRec> projects;
    std::string talents;
    std::string projectBytes;  // the project file's bytes the records were read from
    // Cash before the month and the changes recorded since.
    std::array<Money, kStudioCount + 1> cashBefore{};
    std::array<Money, kStudioCount + 1> cashRecorded{};
    bool cashWatched = false;
    // Vault films and headlines already checked; the last vault film's release date.
    long long vaultChecked = 0;
    long long lastReleaseKey = 0;
    long long headlinesChecked = 0;
    long long obituariesChecked = 0;
    int newsMonthsChecked = 0;
    long long lastNewsMonthKey = 0;
    // Each talent's points when the checks began.
    std::vector<int> firstPoints;
    // Each film's postings.
    FilmBooks books;

    const ProjectRec& Slot(int studio, int slot) const {
        return projects[static_cast<std::size_t>((studio - 1) * kProjectSlots + slot - 1)];
    }
    bool Occupied(int studio, int slot) const { return Slot(studio, slot).ProjectIdx != 0; }
};

namespace {

using Outcome = std::optional<SoakViolation>;
using Rule = std::function<Outcome(SoakState&)>;

Outcome Broken(int studio, const char* rule, std::string what) {
    return SoakViolation{studio, rule, std::move(what)};
}

int Studios_() {
    return CurGame.NumStudios < 1 ? 1 : std::min<int>(CurGame.NumStudios, kStudioCount);
}

// Record files: whole records at their exact lengths.
Outcome FilesRule(SoakState& s) {
    const char* rule = "files";
    struct Expect {
        const char* name;
        long long recordLength;
        long long exactRecords;  // 0: any whole number of records
        bool required;
    };
    const Expect expects[] = {
        {"qvr_proj.dat", kProjectRecLen, kProjectFileRecords, true},
        {"QVRGameTalent.tdb", kTalentRecLen, kTalentIdCount, true},
        {"DailyFlix.dat", kNewsRecLen, 0, false},
        {"DailyFlixObit.dat", kNewsRecLen, 0, false},
        {"FilmVault.dat", kVaultRecLen, 0, false},
        {"ag.dat", kAgendaRecLen, 0, false},
        {"AwardCon.dat", kAwardConRecLen, 0, false},
        {"award.dat", kAwardRecLen, 101, false},
        {"cal.dat", sizeof(CalendarMonthRec), kCalendarMonths, false},
        {"Stage.dat", sizeof(StageTableRec), 1, false},
    };
    for (const Expect& e : expects) {
        const std::string path = WorkingFile(e.name);
        if (!FileExists(path)) {
            if (e.required) return Broken(0, rule, std::string(e.name) + " is missing");
            continue;
        }
        const long long length = FileLen(path);
        if (length % e.recordLength != 0)
            return Broken(0, rule,
                          std::string(e.name) + " holds a partial record: " +
                              std::to_string(length) + " bytes");
        if (e.exactRecords != 0 && length != e.exactRecords * e.recordLength)
            return Broken(0, rule,
                          Text(std::string(e.name) + " bytes", length,
                               e.exactRecords * e.recordLength));
    }
    if (FileExists(WorkingFile("ag.dat")) &&
        FileLen(WorkingFile("ag.dat")) < static_cast<long long>(AgendaCount) * kAgendaRecLen)
        return Broken(0, rule, "ag.dat holds fewer items than the agenda's " +
                                   std::to_string(AgendaCount));
    // The work schedules: four arrays of each bank, one month-by-talent image each.
    for (const char* bank : {"M", "F", "P", "D"})
        for (const char* part : {"work", "stud", "proj", "mnth"}) {
            const std::string name = std::string("w") + bank + part + ".dat";
            const std::string path = WorkingFile(name.c_str());
            if (FileExists(path) && FileLen(path) != kWorkArrayBytes)
                return Broken(0, rule, Text(name + " bytes", FileLen(path), kWorkArrayBytes));
        }
    (void)s;
    return std::nullopt;
}

bool KnownStatus(int code) {
    static const std::set<int> known = {1,   10,  20,  25,  30,  101, 102, 103, 110, 111, 112,
                                        120, 130, 132, 133, 135, 141, 240, 244, 245, 255};
    return known.count(code) != 0;
}

// Whether the film vault holds a film of `studio` titled `title` that came out in month/year.
// The latest films are looked at first, a few hundred at most.
bool InTheVault(int studio, std::string_view title, int month, int year) {
    const long long count =
        std::max<long long>(FileLen(WorkingFile("FilmVault.dat")), 0) / kVaultRecLen;
    const long long first = std::max<long long>(1, count - 300);
    const std::string bytes = ReadFrom("FilmVault.dat", (first - 1) * kVaultRecLen);
    for (long long n = count; n >= first; --n) {
        if (static_cast<long long>(bytes.size()) < (n - first + 1) * kVaultRecLen) continue;
        const ProjectRec f = RecordAt<ProjectRec>(bytes, n - first + 1);
        if (f.OwnerStudio == studio && f.ReleaseMonth == month && f.ReleaseYear == year &&
            f.Title.trimmed() == title)
            return true;
    }
    return false;
}

// Project slots: the count in use, the free-slot flags, each record's own slot and owner, its
// status code, and a computer studio's film in pre-production fully cast.
Outcome SlotsRule(SoakState& s) {
    const char* rule = "slots";
    for (int studio = 1; studio <= Studios_(); ++studio) {
        const PlayerRec& player = Players[studio];
        int used = 0;
        for (int slot = 1; slot <= kProjectSlots; ++slot) {
            const ProjectRec& p = s.Slot(studio, slot);
            const bool occupied = p.ProjectIdx != 0;
            if (occupied) ++used;
            if (player.SlotFlags[slot].isSet() == occupied)
                return Broken(studio, rule,
                              "slot " + std::to_string(slot) +
                                  (occupied ? " holds a project but is marked free"
                                            : " is empty but is marked taken"));
            if (!occupied) continue;
            const std::string at = "slot " + std::to_string(slot) + " \"" +
                                   std::string(p.Title.trimmed()) + "\"";
            if (p.ProjectIdx != slot)
                return Broken(studio, rule, Text(at + " names slot", p.ProjectIdx, slot));
            if (p.OwnerStudio != studio)
                return Broken(studio, rule, Text(at + " names owner", p.OwnerStudio, studio));
            if (!KnownStatus(p.Status))
                return Broken(studio, rule, at + " has status code " + std::to_string(p.Status));
            if (!CurGame.HumanFlags[studio].isSet() && p.PreProductionStarted.isSet())
                for (int r = 1; r <= kRoles; ++r)
                    if (p.RoleActive[r].isSet() && p.RoleTalentId[r] == 0)
                        return Broken(studio, rule,
                                      at + " is in pre-production with role " +
                                          std::to_string(r) + " unfilled");
        }
        if (player.SlotsInUse != used)
            return Broken(studio, rule, Text("slots in use", player.SlotsInUse, used));
    }
    return std::nullopt;
}

// The release calendar: every place names a dated film of its studio in that week; every dated
// film holds one place; no computer studio books the fifth week of a four-week month.
Outcome CalendarRule(SoakState& s) {
    const char* rule = "calendar";
    std::map<std::pair<int, int>, int> places;
    for (int m = 1; m <= kCalendarMonths; ++m) {
        const CalendarMonthRec& month = Calendar[m];
        const auto [calMonth, calYear] = CalendarMonthOf(m);
        int taken = 0;
        for (int week = 1; week <= kCalendarColumns; ++week)
            for (int row = 1; row <= kCalendarRows; ++row) {
                const int studio = month.BookedStudio(week, row);
                if (studio == 0) continue;
                ++taken;
                const std::string at = "calendar " + std::to_string(calMonth) + "/" +
                                       std::to_string(calYear) + " week " +
                                       std::to_string(week) + " row " + std::to_string(row);
                const int slot = month.BookedSlot(week, row);
                if (studio < 1 || studio > Studios_() || slot < 1 || slot > kProjectSlots)
                    return Broken(0, rule,
                                  at + " names studio " + std::to_string(studio) + " slot " +
                                      std::to_string(slot));
                if (!s.Occupied(studio, slot)) {
                    // This month's column keeps the films that came out in it until the month
                    // ends, their slots emptied by the premiere (a person's film premieres as
                    // the person ends the turn, before the other people's turns of the month).
                    if (m == 1 && InTheVault(studio, month.BookedTitle(week, row).trimmed(),
                                             calMonth, calYear))
                        continue;
                    return Broken(studio, rule, at + " names empty slot " + std::to_string(slot));
                }
                const ProjectRec& p = s.Slot(studio, slot);
                if (month.BookedYear(week, row) != calYear || p.ReleaseYear != calYear ||
                    p.ReleaseMonth != calMonth || p.ReleaseWeek != week)
                    return Broken(studio, rule,
                                  at + " names slot " + std::to_string(slot) +
                                      " released " + std::to_string(p.ReleaseMonth) + "/" +
                                      std::to_string(p.ReleaseYear) + " week " +
                                      std::to_string(p.ReleaseWeek));
                if (week == 5 && CalendarWeeksInMonth(calMonth) == 4 &&
                    !CurGame.HumanFlags[studio].isSet())
                    return Broken(studio, rule, at + ": a computer studio in a fifth week");
                ++places[{studio, slot}];
            }
        if (taken > kCalendarColumns * kCalendarRows)
            return Broken(0, rule, "more than 25 places in one month");
    }
    for (int studio = 1; studio <= Studios_(); ++studio)
        for (int slot = 1; slot <= kProjectSlots; ++slot) {
            const ProjectRec& p = s.Slot(studio, slot);
            if (p.ProjectIdx == 0 || p.ReleaseMonth == 0) continue;
            const auto it = places.find({studio, slot});
            const int count = it == places.end() ? 0 : it->second;
            if (count != 1)
                return Broken(studio, rule,
                              "dated slot " + std::to_string(slot) + " \"" +
                                  std::string(p.Title.trimmed()) + "\" holds " +
                                  std::to_string(count) + " calendar places");
        }
    return std::nullopt;
}

// The bank arrays of talent bank b (1-4) as they stand: the working copy when it holds them.
const WorkBankArrays& BankArrays(int b) {
    return WorkBankLoaded == b ? WorkCopy : WorkBanks[b];
}

// Whether the talent of role r still works on p: hired from the role's casting until the
// stage that lets him go (shooting for a voice part, post-production for the cast, the finished
// film for the director and the producer).
bool RoleStillWorking(const ProjectRec& p, int r) {
    return !p.ProductionStarted.isSet() || !RoleTalentReleased(p, r);
}

bool WorksOn(const ProjectRec& p, int id) {
    for (int r = 1; r <= kRoles; ++r)
        if (p.RoleTalentId[r] == id && RoleStillWorking(p, r)) return true;
    return false;
}

// "dead" or "retired" when the game talent file's record of talent id says so; null otherwise.
const char* DeadOrRetired(const std::string& talents, int id) {
    const std::size_t at = static_cast<std::size_t>(id - 1) * kTalentRecLen;
    if (at + kTalentRecLen > talents.size()) return nullptr;
    Flag dead, retired;
    std::memcpy(static_cast<void*>(&dead), talents.data() + at + offsetof(TalentRec, Dead),
                sizeof dead);
    std::memcpy(static_cast<void*>(&retired), talents.data() + at + offsetof(TalentRec, Retired),
                sizeof retired);
    if (dead.isSet()) return "dead";
    if (retired.isSet()) return "retired";
    return nullptr;
}

// Talent: every booked month names a live film the talent works on; the hired column marks
// exactly the talent working on a film; deal holders and deal studios agree; no talent out of
// play holds a role.
Outcome TalentRule(SoakState& s) {
    const char* rule = "talent";
    std::vector<int> holder(kTalentIdCount + 1, 0);  // a studio whose live film employs the id
    std::vector<std::string> holdings(kTalentIdCount + 1);  // the films holding each id
    for (int studio = 1; studio <= Studios_(); ++studio)
        for (int slot = 1; slot <= kProjectSlots; ++slot) {
            const ProjectRec& p = s.Slot(studio, slot);
            if (p.ProjectIdx == 0) continue;
            for (int r = 1; r <= kRoles; ++r) {
                const int id = p.RoleTalentId[r];
                if (id == 0) continue;
                if (id < 0 || id > kTalentIdCount)
                    return Broken(studio, rule,
                                  "slot " + std::to_string(slot) + " role " + std::to_string(r) +
                                      " names talent " + std::to_string(id));
                if (!RoleStillWorking(p, r)) continue;
                holder[id] = studio;
                holdings[id] += " studio " + std::to_string(studio) + " slot " +
                                std::to_string(slot) + " role " + std::to_string(r) +
                                " status " + std::to_string(p.Status) + ";";
                if (!TalentStatus.TalentActive[id].isSet())
                    return Broken(studio, rule,
                                  "talent " + std::to_string(id) + " out of play holds role " +
                                      std::to_string(r) + " of slot " + std::to_string(slot));
            }
        }
    for (int id = 1; id <= kTalentIdCount; ++id) {
        const bool hired = TalentStatus.TalentWorking[id].get() == Flag::True;
        if (hired != (holder[id] != 0))
            return Broken(holder[id], rule,
                          "talent " + std::to_string(id) +
                              (hired ? " is marked hired" : " is not marked hired") +
                              (holder[id] != 0 ? " and works on:" + holdings[id]
                                               : " and works on no film"));
        if (TalentFlags2[id].get() != TalentStatus.TalentWorking[id].get())
            return Broken(holder[id], rule,
                          "talent " + std::to_string(id) + ": the copied hired flag differs");
    }
    for (int b = 1; b <= kWorkBanks; ++b) {
        const WorkBankArrays& bank = BankArrays(b);
        for (int k = 1; k <= kWorkBankTalent; ++k)
            for (int m = 1; m <= kWorkMonths; ++m) {
                const int studio = bank.WorkStudio(k, m);
                if (studio == 0) continue;
                const int id = (b - 1) * kWorkBankTalent + k;
                const int slot = bank.WorkProject(k, m);
                const std::string at = "talent " + std::to_string(id) + " in schedule month " +
                                       std::to_string(m);
                if (studio > Studios_() || slot < 1 || slot > kProjectSlots)
                    return Broken(0, rule,
                                  at + " is booked by studio " + std::to_string(studio) +
                                      " slot " + std::to_string(slot));
                if (!s.Occupied(studio, slot))
                    return Broken(studio, rule,
                                  at + " is booked by empty slot " + std::to_string(slot));
                if (!WorksOn(s.Slot(studio, slot), id))
                    return Broken(studio, rule,
                                  at + " is booked by slot " + std::to_string(slot) +
                                      ", which he does not work on");
            }
    }
    for (int studio = 1; studio <= Studios_(); ++studio) {
        const DealSlots& deals = Players[studio].Deals;
        for (int k = 1; k <= 18; ++k) {
            const int id = deals.DealTalentId[k];
            // The pitch entry names the talent of the studio's last pitch, who has no deal.
            if (id == 0 || k == kPitchDealEntry) continue;
            if (id < 1 || id > kTalentIdCount || TalentStatus.TalentDealStudio[id] != studio)
                return Broken(
                    studio, rule,
                    "deal slot " + std::to_string(k) + " holds talent " + std::to_string(id) +
                        " whose deal studio is " +
                        std::to_string(id >= 1 && id <= kTalentIdCount
                                           ? static_cast<int>(TalentStatus.TalentDealStudio[id])
                                           : -1));
        }
    }
    for (int id = 1; id <= kTalentIdCount; ++id) {
        const int studio = TalentStatus.TalentDealStudio[id];
        if (studio == 0) continue;
        bool listed = false;
        if (studio >= 1 && studio <= kStudioCount)
            for (int k = 1; k <= 18 && !listed; ++k)
                listed = Players[studio].Deals.DealTalentId[k] == id;
        if (!listed)
            return Broken(studio, rule,
                          "talent " + std::to_string(id) +
                              " names this deal studio but holds none of its deal slots");
    }
    return std::nullopt;
}

// Calls f(studio, slot, project, role, id) for every role of a live film whose talent (an id
// 1-2400) still works in it, until f finds a rule broken.
template <typename F>
Outcome ForEachWorkingRole(const SoakState& s, F f) {
    for (int studio = 1; studio <= Studios_(); ++studio)
        for (int slot = 1; slot <= kProjectSlots; ++slot) {
            const ProjectRec& p = s.Slot(studio, slot);
            if (p.ProjectIdx == 0) continue;
            for (int r = 1; r <= kRoles; ++r) {
                const int id = p.RoleTalentId[r];
                if (id < 1 || id > kTalentIdCount || !RoleStillWorking(p, r)) continue;
                if (Outcome v = f(studio, slot, p, r, id)) return v;
            }
        }
    return std::nullopt;
}

// Gone talent: no retired or dead talent holds a role he still works in, nor is marked hired.
Outcome GoneTalentRule(SoakState& s) {
    const char* rule = "gone talent";
    const Outcome holding =
        ForEachWorkingRole(s, [&](int studio, int slot, const ProjectRec&, int r, int id) {
            const char* gone = DeadOrRetired(s.talents, id);
            if (!gone) return Outcome();
            return Broken(studio, rule,
                          "talent " + std::to_string(id) + " " + gone + " holds role " +
                              std::to_string(r) + " of slot " + std::to_string(slot));
        });
    if (holding) return holding;
    for (int id = 1; id <= kTalentIdCount; ++id)
        if (TalentStatus.TalentWorking[id].isSet())
            if (const char* gone = DeadOrRetired(s.talents, id))
                return Broken(0, rule,
                              "talent " + std::to_string(id) + " " + gone + " is marked hired");
    return std::nullopt;
}

// The schedule month (1 = this month) of month `month` of `year`; before 1 in the past.
int ScheduleMonthOf(int month, int year) {
    return (year - CurGame.GameYear) * 12 + month - CurGame.GameMonth[1] + 1;
}

// One film holding talent: its studio and slot, and the set of films shot together it belongs
// to (0 none), whose films share their months.
struct Holding {
    int studio = 0;
    int slot = 0;
    long long set = 0;
    int role = 0;  // the role that holds the talent
};

bool SameShoot(const Holding& a, const Holding& b) {
    if (a.studio != b.studio) return false;
    return a.slot == b.slot || (a.set != 0 && a.set == b.set);
}

// Bookings: no talent is booked twice in a month. Each live film holds the talent of every role
// he still works in for the months the role takes (from the film's pre-production start, as a
// hire books them); from this month on no two films that are not shot together hold the same
// talent in the same month.
Outcome BookingsRule(SoakState& s) {
    const char* rule = "bookings";
    std::vector<std::array<Holding, kWorkMonths + 1>> held(kTalentIdCount + 1);
    return ForEachWorkingRole(s, [&](int studio, int slot, const ProjectRec& p, int r, int id) {
        if (p.PhaseStartMonth[1] == 0) return Outcome();
        const int start = ScheduleMonthOf(p.PhaseStartMonth[1], p.PhaseStartYear[1]);
        const Holding film{studio, slot,
                           p.SequelScheduleByte > 0 ? p.SequelScheduleAmount.raw() : 0, r};
        const RoleMonths m =
            RoleMonthsOf(p, r, p.RoleWillDirect[r].isSet(), p.RoleWillProduce[r].isSet());
        for (int k = 0; k < m.length; ++k) {
            const int month = start + m.offset + k;
            if (month < 1 || month > kWorkMonths) continue;
            Holding& h = held[static_cast<std::size_t>(id)][static_cast<std::size_t>(month)];
            if (h.studio == 0) {
                h = film;
                continue;
            }
            if (SameShoot(h, film)) continue;
            return Broken(studio, rule,
                          "talent " + std::to_string(id) + " in schedule month " +
                              std::to_string(month) + " is booked by studio " +
                              std::to_string(h.studio) + " slot " + std::to_string(h.slot) +
                              " role " + std::to_string(h.role) + " and by slot " +
                              std::to_string(slot) + " role " + std::to_string(r));
        }
        return Outcome();
    });
}

// Bids: the game's request table follows each film's request flags; a film with a partner has
// no open request. The start of a person's turn closes the requests of his studio's films in
// the table (a request stays open for one round of turns) and leaves the films' flags as they
// were, so a person's film may want bids that the table no longer asks for, never the reverse.
Outcome BidsRule(SoakState& s) {
    const char* rule = "bids";
    for (int studio = 1; studio <= Studios_(); ++studio)
        for (int slot = 1; slot <= kProjectSlots; ++slot) {
            const ProjectRec& p = s.Slot(studio, slot);
            const bool occupied = p.ProjectIdx != 0;
            const bool domestic = CurGame.ProjectBids(studio, slot).isSet();
            const bool foreign = CurGame.ProjectBids2(studio, slot).isSet();
            const std::string at = "slot " + std::to_string(slot);
            if (!occupied) {
                if (domestic || foreign)
                    return Broken(studio, rule, at + " is empty but requests bids");
                continue;
            }
            const bool closedByTurn = CurGame.HumanFlags[studio].isSet() &&
                                      (!domestic || p.BidFlag1.isSet()) &&
                                      (!foreign || p.BidFlag2.isSet());
            if ((domestic != p.BidFlag1.isSet() || foreign != p.BidFlag2.isSet()) && !closedByTurn)
                return Broken(studio, rule,
                              at + ": the request table and the film's flags differ (table " +
                                  std::to_string(domestic) + "/" + std::to_string(foreign) +
                                  ", film " + std::to_string(p.BidFlag1.isSet()) + "/" +
                                  std::to_string(p.BidFlag2.isSet()) + ", domestic/foreign)");
            if ((p.DomesticPartner >= 1 && domestic) || (p.ForeignPartner >= 1 && foreign))
                return Broken(studio, rule, at + " has a partner and an open request");
        }
    return std::nullopt;
}

Outcome AccountRule(int studio, const char* book, int k, const LedgerAccount& a) {
    Money sum;
    for (int y = 1; y <= 101; ++y) sum += a.Years[y];
    if (sum != a.Total)
        return Broken(studio, "money",
                      std::string(book) + " account " + std::to_string(k) + " total " +
                          FormatMoney(a.Total) + " against its years' " +
                          FormatMoney(sum));
    return std::nullopt;
}

// Money: the revenue and expense account totals are the sums of their years; the bonus, loans and
// possessions are in range (a person's loan within the credit limit); each studio's cash moved
// exactly by the recorded postings.
Outcome MoneyRule(SoakState& s) {
    const char* rule = "money";
    for (int studio = 1; studio <= Studios_(); ++studio) {
        const PlayerRec& p = Players[studio];
        const StudioRec& st = Studios[studio];
        for (int k = 1; k <= 21; ++k)
            if (auto v = AccountRule(studio, "revenue", k, p.RevenueLedger[k])) return v;
        for (int k = 1; k <= 22; ++k) {
            // The expense total keeps the year cells of the postings of their own year: the
            // owner's bonus is booked into the year before in its own account only.
            if (k == ExpenseAccount::Total) continue;
            if (auto v = AccountRule(studio, "expense", k, st.ExpenseLedger[k])) return v;
        }
        // The net result is no sum of postings: its total and each year cell take the loan
        // outstanding when it was worked out off their own revenue less expenses.
        // A computer-run studio's owner raises his bonus to 50% at most; a person may choose
        // any percentage up to 100 on the bank screen.
        if (p.BonusPercent > (CurGame.HumanFlags[studio].isSet() ? 100 : 50))
            return Broken(studio, rule, "bonus " + std::to_string(p.BonusPercent) + "%");
        if (p.OutstandingLoan < Money())
            return Broken(studio, rule, "loan " + FormatMoney(p.OutstandingLoan));
        // A person borrows at the bank up to the credit limit. A computer-run studio's
        // mortgage has its own ceiling and may end past the limit by design.
        if (CurGame.HumanFlags[studio].isSet() && CreditAvailable(p) < Money())
            return Broken(studio, rule,
                          "loan " + FormatMoney(p.OutstandingLoan) + " past the credit limit " +
                              FormatMoney(p.CreditLimit));
        if (p.ArtworksOwned < Money())
            return Broken(studio, rule, "works of art " + FormatMoney(p.ArtworksOwned));
        for (int k = 1; k <= 5; ++k)
            if (p.AircraftOwned[k] < 0 || p.YachtsOwned[k] < 0)
                return Broken(studio, rule, "a negative count of aircraft or ships");
        if (s.cashWatched && p.StudioCash - s.cashBefore[studio] != s.cashRecorded[studio])
            return Broken(studio, rule,
                          "cash moved " + FormatMoney(p.StudioCash - s.cashBefore[studio]) +
                              " but the postings recorded " +
                              FormatMoney(s.cashRecorded[studio]));
    }
    return std::nullopt;
}

long long NewsDateKey(const NewsRec& n) {
    return static_cast<long long>(n.Year) * 100 + n.Month;
}

// News: obituaries only in their own file, every other item in the headlines; the month index
// finds the first item of each month played.
Outcome NewsRule(SoakState& s) {
    const char* rule = "news";
    const NewsRec saved = CurNews;
    Outcome out;
    const long long headlines = NewsRecordCount(NewsFile::Headlines);
    for (long long n = s.headlinesChecked + 1; n <= headlines && !out; ++n) {
        ReadNewsRec(NewsFile::Headlines, n);
        const int type = CurNews.NewsType;
        if (type == kObituaryNewsType || type == kRetirementNewsType)
            out = Broken(CurNews.Studio, rule,
                         "headline " + std::to_string(n) + " has type " + std::to_string(type));
    }
    if (!out) s.headlinesChecked = headlines;
    const long long obituaries = NewsRecordCount(NewsFile::Obituaries);
    for (long long n = s.obituariesChecked + 1; n <= obituaries && !out; ++n) {
        ReadNewsRec(NewsFile::Obituaries, n);
        const int type = CurNews.NewsType;
        if (type != kObituaryNewsType && type != kRetirementNewsType)
            out = Broken(CurNews.Studio, rule,
                         "obituary " + std::to_string(n) + " has type " + std::to_string(type));
    }
    if (!out) s.obituariesChecked = obituaries;
    const int played = std::min<int>(CurGame.GameMonth[2], kNewsMonths);
    for (int m = s.newsMonthsChecked + 1; m <= played && !out; ++m) {
        const long long first = NewsMonthFirstRecord(m);
        if (first == 0) continue;
        if (first > headlines) {
            out = Broken(0, rule, Text("month " + std::to_string(m) + " starts at record", first,
                                       headlines));
            break;
        }
        ReadNewsRec(NewsFile::Headlines, first);
        const long long key = NewsDateKey(CurNews);
        if (first > 1) {
            ReadNewsRec(NewsFile::Headlines, first - 1);
            if (NewsDateKey(CurNews) >= key)
                out = Broken(0, rule,
                             "month " + std::to_string(m) + " is found at record " +
                                 std::to_string(first) + ", not its first item");
        }
        if (!out && key <= s.lastNewsMonthKey)
            out = Broken(
                0, rule,
                "month " + std::to_string(m) + "'s items are dated before the month before's");
        // The month being played is looked at again by the next check, so only a month
        // already over becomes the one later months are dated after.
        if (!out && m < played) s.lastNewsMonthKey = key;
        if (!out) s.newsMonthsChecked = m;
    }
    // The month being played has its items still to come: look at it again next time.
    if (!out && s.newsMonthsChecked >= played) s.newsMonthsChecked = played - 1;
    CurNews = saved;
    return out;
}

// The film vault: each new film carries its own number and an owner; release dates never go
// back; series links agree both ways; the revenue identities hold.
Outcome VaultRule(SoakState& s) {
    const char* rule = "vault";
    // Only the films added since the last check are read, with the first films of their series.
    const long long count =
        std::max<long long>(FileLen(WorkingFile("FilmVault.dat")), 0) / kVaultRecLen;
    if (count <= s.vaultChecked) return std::nullopt;
    const long long first = s.vaultChecked + 1;
    const std::string fresh = ReadFrom("FilmVault.dat", (first - 1) * kVaultRecLen);
    if (static_cast<long long>(fresh.size()) < (count - first + 1) * kVaultRecLen)
        return std::nullopt;  // the files rule names a file that changed under the check
    auto film = [&](long long n) {
        if (n >= first) return RecordAt<ProjectRec>(fresh, n - first + 1);
        const std::string one = ReadFrom("FilmVault.dat", (n - 1) * kVaultRecLen);
        return RecordAt<ProjectRec>(one, 1);
    };
    // A first film lists only its own follow-ups.
    auto listsOwnFollowUps = [&](long long n, const ProjectRec& head) -> Outcome {
        for (int k = 1; k <= kSeriesSlots; ++k) {
            const int follow = head.SequelVaultNos[k];
            if (follow == 0) continue;
            if (follow <= n || follow > count || film(follow).sqOrigVDX != n)
                return Broken(head.OwnerStudio, rule,
                              "vault film " + std::to_string(n) + " lists follow-up " +
                                  std::to_string(follow) + ", which does not follow it");
        }
        return std::nullopt;
    };
    for (long long n = first; n <= count; ++n) {
        const ProjectRec f = film(n);
        const int owner = f.OwnerStudio;
        const std::string at = "vault film " + std::to_string(n) + " \"" +
                               std::string(f.Title.trimmed()) + "\"";
        if (f.VaultNo != n) return Broken(owner, rule, Text(at + " carries number", f.VaultNo, n));
        if (owner < 1 || owner > kStudioCount)
            return Broken(0, rule, at + " has owner " + std::to_string(owner));
        const long long release = static_cast<long long>(f.ReleaseYear) * 100 + f.ReleaseMonth;
        if (release < s.lastReleaseKey)
            return Broken(owner, rule, Text(at + " came out before the film before it:", release,
                                            s.lastReleaseKey));
        s.lastReleaseKey = release;
        if (auto v = listsOwnFollowUps(n, f)) return v;
        if (f.sqIsSequel.isSet() && f.sqOrigVDX > 0) {
            const int head = f.sqOrigVDX;
            if (head >= n)
                return Broken(owner, rule, at + " follows film " + std::to_string(head));
            const ProjectRec h = film(head);
            bool listed = false;
            for (int k = 1; k <= kSeriesSlots && !listed; ++k) listed = h.SequelVaultNos[k] == n;
            if (!listed)
                return Broken(owner, rule,
                              at + " follows film " + std::to_string(head) +
                                  ", which does not list it");
            if (auto v = listsOwnFollowUps(head, h)) return v;
        }
        // The premiere keeps the studio's net as its revenue less the points it paid.
        if (f.RevenueTotal10 != f.RevenueTotal8 - f.RevenueTotal3)
            return Broken(owner, rule,
                          at + ": studio net " + FormatMoney(f.RevenueTotal10) +
                              " is not studio revenue " + FormatMoney(f.RevenueTotal8) +
                              " less the points " + FormatMoney(f.RevenueTotal3));
        if (f.RevenueTotal1 != f.RevenueTotal9 - f.TotalCost)
            return Broken(owner, rule, at + ": net profit is not studio gross less the cost total");
        if (f.NegativeCost != f.TalentCostTotal + f.ProductionBudget)
            return Broken(owner, rule,
                          at + ": production cost " + FormatMoney(f.NegativeCost) +
                              " is not talent cost " + FormatMoney(f.TalentCostTotal) +
                              " plus budget " + FormatMoney(f.ProductionBudget));
        s.vaultChecked = n;
    }
    return std::nullopt;
}

// Awards: after February the consideration table is one empty entry; each winner place holds
// a nominee; talent ratings and points stay in range.
Outcome AwardsRule(SoakState& s) {
    const char* rule = "awards";
    // An award raises a winner's points to 30 at most; a talent may enter the game above it.
    if (s.firstPoints.empty())
        for (int id = 0; id <= kTalentIdCount; ++id)
            s.firstPoints.push_back(id == 0 ? 0 : static_cast<int>(TalentStatus.TalentPoints[id]));
    for (int id = 1; id <= kTalentIdCount; ++id) {
        if (TalentStatus.TalentRating[id] > 100)
            return Broken(0, rule, Text("talent " + std::to_string(id) + " rating",
                                        TalentStatus.TalentRating[id], 100));
        if (static_cast<int>(TalentStatus.TalentPoints[id]) > std::max(30, s.firstPoints[id]))
            return Broken(0, rule, Text("talent " + std::to_string(id) + " points",
                                        TalentStatus.TalentPoints[id], 30));
    }
    const int month = CurGame.GameMonth[1];
    if (CurGame.YearsPlayed >= 1 && month > 3 && AwardCon.Count() != 1)
        return Broken(0, rule, "the consideration table holds " +
                                   std::to_string(AwardCon.Count()) + " entries after March");
    if (CurGame.YearsPlayed >= 1 && month > 3 && AwardCon[1].Gathered.isSet())
        return Broken(0, rule, "the consideration table was not emptied after the awards");
    const std::string bytes = ReadWhole("award.dat");
    const long long years = static_cast<long long>(bytes.size()) / kAwardRecLen;
    for (long long y = 1; y <= years; ++y) {
        const AwardRec a = RecordAt<AwardRec>(bytes, y);
        if (a.AwardYear == 0) continue;
        for (int c = 1; c <= kAwardCategories; ++c) {
            const int place = a.Winner[c];
            if (place > kAwardPlaces)
                return Broken(0, rule, Text("year " + std::to_string(y) + " category " +
                                                std::to_string(c) + " winner place",
                                            place, kAwardPlaces));
            if (place > 0 && a.NomGenre(c, place) == 0)
                return Broken(0, rule,
                              "year " + std::to_string(y) + " category " + std::to_string(c) +
                                  " is won by an empty place");
        }
        // Each studio's yearly counts are its nominee places and wins of that year.
        for (int studio = 1; studio <= Studios_(); ++studio)
            for (int c = 1; c <= kAwardCategories; ++c) {
                int places = 0;
                for (int p = 1; p <= kAwardPlaces; ++p)
                    if (a.NomGenre(c, p) != 0 && a.NomStudio(c, p) == studio) ++places;
                const int wins = a.Winner[c] > 0 && a.NomStudio(c, a.Winner[c]) == studio ? 1 : 0;
                const StudioRec& st = Studios[studio];
                if (st.Nominations(static_cast<int>(y), c) != places ||
                    st.AwardsWon(static_cast<int>(y), c) != wins)
                    return Broken(
                        studio, rule,
                        "year " + std::to_string(y) + " category " + std::to_string(c) +
                            ": counted " + std::to_string(st.Nominations(static_cast<int>(y), c)) +
                            " places and " + std::to_string(st.AwardsWon(static_cast<int>(y), c)) +
                            " wins against " + std::to_string(places) + " and " +
                            std::to_string(wins));
            }
    }
    return std::nullopt;
}

// Film books: each film's one-time costs posted once, and its costs as its record shows them.
Outcome FilmBooksRule(SoakState& s) {
    return s.books.Check(&s.projects);
}

struct NamedRule {
    const char* name;
    Rule check;
};

const std::vector<NamedRule>& Rules() {
    static const std::vector<NamedRule> rules = {
        {"files", FilesRule},
        {"slots", SlotsRule},
        {"calendar", CalendarRule},
        {"talent", TalentRule},
        {"gone talent", GoneTalentRule},
        {"bookings", BookingsRule},
        {"bids", BidsRule},
        {"money", MoneyRule},
        {"news", NewsRule},
        {"vault", VaultRule},
        {"awards", AwardsRule},
        {"film books", FilmBooksRule},
    };
    return rules;
}

void LoadProjects(SoakState& s) {
    ReadProjectFile(s.projects, s.projectBytes);
}

}  // namespace

SoakChecker::SoakChecker() : state_(std::make_unique<SoakState>()) {}

SoakChecker::~SoakChecker() {
    StudioCashRecorder = nullptr;
}

void SoakChecker::BeforeMonth() {
    SoakState& s = *state_;
    for (int studio = 1; studio <= kStudioCount; ++studio) {
        s.cashBefore[studio] = Players[studio].StudioCash;
        s.cashRecorded[studio] = Money();
    }
    s.cashWatched = true;
    s.books.Listen();
    StudioCashRecorder = [&s](int studio, Money change) {
        if (studio >= 1 && studio <= kStudioCount) s.cashRecorded[studio] += change;
    };
}

std::optional<SoakViolation> SoakChecker::FirstBrokenRule() {
    LoadProjects(*state_);
    ReadFromInto(state_->talents, "QVRGameTalent.tdb", 0);
    for (const NamedRule& r : Rules())
        if (Outcome v = r.check(*state_)) return v;
    return std::nullopt;
}

std::string SoakChecker::AfterMonth() {
    const std::optional<SoakViolation> v = FirstBrokenRule();
    state_->cashWatched = false;
    if (!v) return {};
    std::ostringstream out;
    out << "year " << CurGame.GameYear << ", month " << CurGame.GameMonth[1] << " (game month "
        << CurGame.GameMonth[2] << "), studio " << v->studio << ", rule " << v->rule << ": "
        << v->what;
    return out.str();
}

const FilmBooks& SoakChecker::Books() const {
    return state_->books;
}

std::vector<std::string> SoakChecker::RuleNames() {
    std::vector<std::string> names;
    for (const NamedRule& r : Rules()) names.emplace_back(r.name);
    return names;
}

}  // namespace velmora
