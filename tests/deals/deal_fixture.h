// A small game talent file for the production-deal tests: every record written from a
// template a test can change, the categories' first ids, the month, and the dictionary texts
// the deal code reads.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/money.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "deals/pool_fixture.h"
#include "platform/files.h"
#include "schedules/work_schedule.h"

namespace velmora::test {

// Tests build on a blank talent file. Talent makes a record in memory from the template, the test
// changes what it needs, and Put writes it to the file. Until Put runs, only the age mark has
// changed. SetUp goes from folder to dictionary to file, as each step needs the one before it.
class DealFixture : public ::testing::Test {
  protected:
    static constexpr int kStudio = 3;

    void SetUp() override {
        MakeWorkingFolder();
        OpenPoolDict({{334, "March"},
                          {386, ","},
                          {461, "$"},
                          {441, "["},
                          {442, "]"},
                          {1260, "Final Cut"},
                          {1313, "Bungalow"},
                          {1314, "Deal Terms"},
                          {1315, "Subsidy (Left)"},
                          {1316, "Deal Ends"},
                          {1317, "Act"},
                          {1318, "Direct"},
                          {1319, "Write"},
                          {1320, "Produce"},
                          {2003, "Mine"},
                          {2004, "Other"},
                          {2005, "New"},
                          {2113, "Choose an empty bungalow first."}});
        // The file holds 2400 blank records, 600 ids for each of the four categories, and it must
        // exist before OpenTalentFile opens it. The LL suffix makes the length a 64-bit product.
        WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                      std::string(2400LL * kTalentRecLen, '\0'));
        OpenTalentFile();
        // The first ids must agree with the limits in Talent: id 600 is still category 1 and 601
        // begins category 2. The game table counts from 1, hence k - 1.
        const int firsts[] = {1, 601, 1201, 1801};
        for (int k = 1; k <= 4; ++k) CurGame.TalentKindFirstId[k] = firsts[k - 1];
        // With this date, May 2004 is schedule month 1, the base for the month numbers given to
        // Book.
        CurGame.GameMonth[1] = 5;
        CurGame.GameYear = 2004;
        SetMonthsOut();
        CurPlayer = kStudio;
    }

    // An active talent of the id's category, every rating 50, aged 30, salary $1,000,000.
    static TalentRec Talent(int id, const char* first, const char* last) {
        TalentRec t;
        t.GameDbIndex = id;
        t.Category = id <= 600 ? 1 : (id <= 1200 ? 2 : (id <= 1800 ? 3 : 4));
        t.Active = true;
        t.FirstName = first;
        t.MiddleName = "";
        t.LastName = last;
        t.SalaryAsTalent = t.SalaryAsDirector = t.SalaryAsProducer = Money(1000000);
        t.PointsAsTalent = 5;
        for (Byte* b : {&t.ActionRating, &t.ComedyRating, &t.DramaRating, &t.HumilityRating,
                        &t.SexAppealRating, &t.ScreenPresenceRating, &t.WorkEthicRating,
                        &t.ComposureRating, &t.TakesDirectionRating})
            *b = 50;
        for (int k = 1; k <= 9; ++k) t.DirectorAttrs[k] = t.ProducerAttrs[k] = 50;
        t.AgentRating = 50;
        // The age is kept outside the record, so it is set here even if the record is never
        // written. Put sets it again, to 30 unless told otherwise.
        TalentMarks.Mark[id] = 30;
        return t;
    }

    static void Put(const TalentRec& t, int age = 30) {
        // The id is the record number, so a second Put with the same id replaces the first.
        PutRecord(CurGame.TalentFileNo, t.GameDbIndex, t);
        TalentMarks.Mark[t.GameDbIndex] = static_cast<std::uint8_t>(age);
    }

    // Books talent id in schedule months from-to (studio 5, slot 2).
    static void Book(int id, int from, int to) {
        // ToBankIndex changes k in place to the position within the bank, so the bank itself is
        // picked with the unchanged id.
        std::int16_t k = static_cast<std::int16_t>(id);
        ToBankIndex(k);
        // Both ends are booked: 2 to 2 books one month, and from above to books none.
        for (int m = from; m <= to; ++m) {
            WorkBanks[WorkBankOf(id)].WorkStudio(k, m) = 5;
            WorkBanks[WorkBankOf(id)].WorkProject(k, m) = 2;
            WorkBanks[WorkBankOf(id)].WorkMonths(k, m) = 1;
        }
    }
};

}  // namespace velmora::test
