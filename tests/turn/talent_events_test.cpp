// The month step's talent events: the chance of a death among the talent not hired, and the
// retirement of old talent by the crowding of their generation.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/hooks.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "gfx/sound.h"
#include "gfx/window_labels.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "turn/deal_world.h"
#include "turn/talent_deaths.h"
#include "turn/talent_retirements.h"

namespace velmora {
namespace {

// The draw that gives whole number n (0-based) of a die with `sides` faces.
float Face(int n, int sides) {
    return (static_cast<float>(n) + 0.5f) / static_cast<float>(sides);
}
float Roll300(int roll) {
    return Face(roll - 1, 300);
}
float IdDraw(int id) {
    return Face(id - 1, kTalentIdCount);
}

// A short mp3 of silent frames (MPEG-1 layer III, 128 kbit/s, 44.1 kHz, mono).
std::string SilentMp3() {
    std::string frame("\xFF\xFB\x90\xC4", 4);
    frame.append(417 - 4, '\0');
    std::string out;
    for (int i = 0; i < 4; ++i) out += frame;
    return out;
}

class TalentEvents : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenDealWorld();
        std::map<int, std::string> texts;
        for (int n = 1502; n <= 1560; ++n) texts[n] = "Phrase " + std::to_string(n);
        texts[1502] = "a fall on set while working as  +";
        texts[1542] = "Ends a long career as  +";
        texts[1543] = "Takes a final bow";
        test::WriteDataFile("MstFiles/plyrdict.dat", test::DictionaryBytes(texts, 1560));
        OpenPlayerDict();
        test::WriteDataFile("MstFiles/breakingnews.mp3", SilentMp3());
        Hooks.OpenDailyFlixPaper = [this] {
            paperOpenedWith.push_back(EventFlag);
            barWhenPaperOpened = DateLabel.Caption;
        };
        Fresh();
    }

    // Every table empty, every talent record blank, no event, no agenda; 500 of each kind.
    void Fresh() {
        ResetTalentTables();
        ResetAgenda();
        for (int id : touched) test::PutTalent(id, "", "");
        touched.clear();
        for (int k = 1; k <= 4; ++k) CurGame.NextTalentCounters[k] = 500;
        CurGame.TalentDeathsOn = true;
        CurGame.RetireAge = 70;
        EventFlag = 0;
        SoundOn = 0;
        SoundFile.clear();
        paperOpenedWith.clear();
    }

    // Talent id in play at the age, named "First<id> Last<id>".
    void Talent(int id, int age, bool retired = false, bool dead = false) {
        test::PutTalent(id, "First" + std::to_string(id), "Last" + std::to_string(id));
        CurTalent.Active = true;
        CurTalent.Retired = retired;
        CurTalent.Dead = dead;
        WriteTalentRec();
        TalentStatus.TalentActive[id] = true;
        TalentMarks.Mark[id] = static_cast<std::uint8_t>(age);
        touched.push_back(id);
    }

    static long long Obituaries() { return NewsRecordCount(NewsFile::Obituaries); }
    static NewsRec LastObituary() { return test::ItemOnDisk(NewsFile::Obituaries, Obituaries()); }

    std::vector<int> touched;
    std::vector<int> paperOpenedWith;
    std::string barWhenPaperOpened;  // the date label as the paper opened
};

// --- Deaths ---

constexpr int kFree = 640;       // an actress in play and never hired
constexpr int kReserve = 3;      // not in play
constexpr int kHiredNow = 4;     // hired onto a project now
constexpr int kHiredBefore = 5;  // hired at the last end of a turn, released since

TEST_F(TalentEvents, DeathTables) {
    std::vector<float> cycle;  // 49 draws that find nobody
    for (int i = 0; i < 49; ++i)
        cycle.push_back(IdDraw(std::vector{kReserve, kHiredNow, kHiredBefore}[i % 3]));
    std::vector<float> candidateLast = cycle;
    candidateLast.push_back(IdDraw(kFree));
    std::vector<float> nobody = cycle;
    nobody.push_back(IdDraw(kHiredNow));

    struct Case {
        const char* name;
        bool optionOn;
        int roll;
        std::vector<float> idDraws;
        bool soundOn;
        int dies;  // 0: nobody
    };
    const std::vector<Case> cases = {
        {"option off: no dice", false, 9, {}, false, 0},
        {"roll of 10: no draw", true, 10, {}, false, 0},
        {"50 draws of talent hired now, before or not in play", true, 9, nobody, false, 0},
        {"hired at the snapshot, released since", true, 282,
         std::vector<float>(50, IdDraw(kHiredBefore)), false, 0},
        {"candidate on the 50th draw, sound off", true, 47, candidateLast, false, kFree},
        {"candidate on the first draw, sound on", true, 125, {IdDraw(kFree)}, true, kFree},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Talent(kHiredNow, 60);
        Talent(kHiredBefore, 60);
        Talent(kFree, 77);
        TalentStatus.TalentWorking[kHiredNow] = true;
        TalentFlags2[kHiredBefore] = true;
        CurGame.TalentDeathsOn = c.optionOn;
        SoundOn = c.soundOn ? -1 : 0;
        std::vector<float> draws = {Roll300(c.roll)};
        draws.insert(draws.end(), c.idDraws.begin(), c.idDraws.end());
        draws.push_back(Face(0, 40));  // the cause, when someone dies
        ScriptRandomDraws(draws);
        const long long drawsBefore = RandomDrawCount();
        const long long pauseBefore = PauseAskedMs();
        const long long obituariesBefore = Obituaries();
        const int agendaBefore = AgendaCount;

        CheckTalentDies();

        const long long drawn = RandomDrawCount() - drawsBefore;
        const long long expectedDraws =
            !c.optionOn ? 0 : 1 + static_cast<long long>(c.idDraws.size()) + (c.dies ? 1 : 0);
        EXPECT_EQ(drawn, expectedDraws);
        ScriptRandomDraws({});
        EXPECT_EQ(PauseAskedMs() - pauseBefore, c.dies && c.soundOn ? 1000 : 0);
        EXPECT_EQ(SoundFile, c.dies && c.soundOn ? DataPath + "\\MstFiles\\breakingnews.mp3" : "");
        for (int id : {kHiredNow, kHiredBefore, kFree}) {
            const bool dead = id == c.dies;
            EXPECT_EQ(TalentStatus.TalentActive[id] == Flag::True, !dead) << id;
            EXPECT_EQ(test::TalentOnDisk(id).Dead.isSet(), dead) << id;
            EXPECT_EQ(test::TalentOnDisk(id).Active.isSet(), !dead) << id;
        }
        if (!c.dies) {
            EXPECT_EQ(Obituaries(), obituariesBefore);
            EXPECT_EQ(AgendaCount, agendaBefore);
            EXPECT_EQ(EventFlag, 0);
            EXPECT_TRUE(paperOpenedWith.empty());
            EXPECT_EQ(CurGame.NextTalentCounters[2], 500);
            continue;
        }
        EXPECT_EQ(paperOpenedWith, std::vector<int>{-1});
        EXPECT_EQ(EventFlag, -1);
        EXPECT_EQ(CurGame.NextTalentCounters[2], 499);
        EXPECT_EQ(CurGame.NextTalentCounters[1], 500);
        ASSERT_EQ(Obituaries(), obituariesBefore + 1);
        const NewsRec n = LastObituary();
        EXPECT_EQ(n.Headline.trimmed(), "First640 Last640 DEAD!");
        EXPECT_EQ(n.Line2.trimmed(), "Actress");
        EXPECT_EQ(n.Line3.trimmed(), "Dead At Age 77");
        EXPECT_EQ(n.Line4.trimmed(), "a fall on set while working as Actress");
        EXPECT_EQ(n.NewsType, kRetirementNewsType);
        EXPECT_EQ(n.Studio, 0);
        ASSERT_EQ(AgendaCount, agendaBefore + 1);
        EXPECT_EQ(Agenda[AgendaCount].Kind, 15);
        EXPECT_NE(Agenda[AgendaCount].Text.trimmed().find("Dead At Age 77"), std::string::npos);
    }
    StopSound();
    EXPECT_TRUE(test::ShownMessages().empty());
}

// The paper opened during the month step on an obituary dated the month just begun while the
// bar still showed the month just played.
TEST_F(TalentEvents, ThePaperOpensOnADeathWithTheBarShowingTheObituarysMonth) {
    Talent(kFree, 77);
    CurGame.GameMonth[1] = 1;  // the month step has just moved December 2026 on
    CurGame.GameYear = 2027;
    SetLabelCaption(DateLabel, "DECEMBER 2026");
    ScriptRandomDraws({Roll300(9), IdDraw(kFree), Face(0, 40)});
    CheckTalentDies();
    ScriptRandomDraws({});
    const NewsRec n = LastObituary();
    EXPECT_EQ(n.Month, 1);
    EXPECT_EQ(n.Year, 2027);
    std::string january;
    MonthText(1, january);
    EXPECT_EQ(barWhenPaperOpened, UpperCaseText(january) + " 2027");
    EXPECT_TRUE(test::ShownMessages().empty());
}

// Fault: retirement leaves a talent in play, so the death check drew a retired talent and
// lowered his kind's count a second time.
TEST_F(TalentEvents, ARetiredOrDeadTalentIsNeverDrawnToDie) {
    for (const bool retired : {true, false}) {
        SCOPED_TRACE(retired ? "retired" : "dead");
        Fresh();
        Talent(kFree, 77, retired, !retired);
        std::vector<float> draws = {Roll300(9)};
        draws.insert(draws.end(), kDeathDraws, IdDraw(kFree));
        ScriptRandomDraws(draws);
        CheckTalentDies();
        ScriptRandomDraws({});
        EXPECT_EQ(Obituaries(), 0);
        EXPECT_EQ(AgendaCount, 0);
        EXPECT_EQ(CurGame.NextTalentCounters[2], 500);
        EXPECT_TRUE(TalentStatus.TalentActive[kFree].isSet());
    }
}

// Fault: a sequel names the talent its first film's sequel clause carries before its greenlight
// hires him, so he is not marked hired, and the month step retired him, or he died, while the
// sequel still held him in its role. Whether he may leave is asked of the film's stage.
TEST_F(TalentEvents, ATalentAFilmStillHoldsInARoleNeitherRetiresNorDies) {
    struct Case {
        const char* stage;
        bool shooting;  // the film's shooting began
        bool post;      // and its post-production
        bool leaves;    // his part is done: he may retire or die
    };
    const Case cases[] = {
        {"a sequel in development, his role carried", false, false, false},
        {"shooting, his live-action part", true, false, false},
        {"post-production, his part done", true, true, true},
    };
    for (const Case& c : cases) {
        for (const bool dies : {true, false}) {
            SCOPED_TRACE(std::string(c.stage) + (dies ? ", death" : ", retirement"));
            Fresh();
            Talent(kFree, 77);
            CurProject = ProjectRec();
            CurProject.ProjectIdx = 1;
            CurProject.RoleActive[1] = true;
            CurProject.RoleTalentId[1] = kFree;
            CurProject.RoleHiredId[1] = kFree;
            CurProject.sqIsSequel = true;
            CurProject.PreProductionStarted = c.shooting;
            CurProject.ProductionStarted = c.shooting;
            CurProject.PostProductionStarted = c.post;
            WriteProjectRec(1);
            const long long before = Obituaries();
            if (dies) {
                std::vector<float> draws = {Roll300(9)};
                draws.insert(draws.end(), kDeathDraws, IdDraw(kFree));
                ScriptRandomDraws(draws);
                CheckTalentDies();
            } else {
                ScriptRandomDraws({Face(99, 100), Face(0, 19)});
                TalentRetiringCheck();
            }
            ScriptRandomDraws({});
            const TalentRec t = test::TalentOnDisk(kFree);
            EXPECT_EQ((dies ? t.Dead : t.Retired).isSet(), c.leaves);
            EXPECT_EQ(Obituaries() - before, c.leaves ? 1 : 0);
            EXPECT_EQ(CurGame.NextTalentCounters[2], c.leaves ? 499 : 500);
        }
    }
}

// Fault: the count lowered was the kind of the id's range, not of the talent's own record.
TEST_F(TalentEvents, ATalentLeavingPlayLowersTheCountOfHisRecordsKind) {
    struct Case {
        const char* name;
        int category;  // of the record of actor 12; 0 names no kind
        int counted;   // the kind whose count falls
    };
    const Case cases[] = {{"an actress's record", 2, 2}, {"no kind named", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool dies : {true, false}) {
            Fresh();
            Talent(12, 70);
            CurTalent.Category = c.category;
            WriteTalentRec();
            if (dies) {
                ScriptRandomDraws({Roll300(9), IdDraw(12), Face(0, 40)});
                CheckTalentDies();
            } else {
                ScriptRandomDraws({Face(99, 100), Face(0, 19)});
                TalentRetiringCheck();
            }
            ScriptRandomDraws({});
            for (int k = 1; k <= 4; ++k)
                EXPECT_EQ(CurGame.NextTalentCounters[k], k == c.counted ? 499 : 500)
                    << (dies ? "death, kind " : "retirement, kind ") << k;
        }
    }
}

// --- Retirements ---

struct Scripted {
    std::vector<float> draws;
    void Pass(int n) { draws.push_back(Face(n, 100)); }   // a threshold draw of n
    void Phrase(int k) { draws.push_back(Face(k, 19)); }  // player text 1542 + k
};

// `older` talent strictly past RetireAge 70 (hired actors, and the candidate itself from the
// first producer on) set the threshold; one free talent at the age limit of its kind (exactly
// 70, or 89 from the first producer) meets a draw just below and at the threshold.
TEST_F(TalentEvents, RetirementThresholdBands) {
    struct Case {
        int older;
        int threshold;  // of actors and actresses; producers and directors 25 more
    };
    const Case cases[] = {{0, 50},  {10, 50}, {11, 40}, {20, 40}, {21, 30}, {50, 30},
                          {51, 20}, {70, 20}, {71, 10}, {90, 10}, {91, 0}};
    for (const Case& c : cases) {
        for (int id : {700, 1300, 2000}) {  // an actress, a producer, a director
            const int threshold = c.threshold + (id >= kFirstProducerId ? 25 : 0);
            for (int draw : {threshold - 1, threshold}) {
                if (draw < 0) continue;
                SCOPED_TRACE(std::to_string(c.older) + " older, id " + std::to_string(id) +
                             ", draw " + std::to_string(draw));
                Fresh();
                // A producer or director at its limit is itself past RetireAge.
                const int hired = id >= kFirstProducerId ? std::max(c.older - 1, 0) : c.older;
                for (int k = 1; k <= hired; ++k) {
                    TalentMarks.Mark[k] = 71;
                    TalentStatus.TalentWorking[k] = true;
                }
                Talent(id, id >= kFirstProducerId ? 89 : 70);
                Scripted s;
                s.Pass(draw);
                s.Phrase(1);
                ScriptRandomDraws(s.draws);
                const long long before = RandomDrawCount();
                TalentRetiringCheck();
                const bool retires = draw >= threshold;
                EXPECT_EQ(RandomDrawCount() - before, retires ? 2 : 1);
                ScriptRandomDraws({});
                EXPECT_EQ(test::TalentOnDisk(id).Retired.isSet(), retires);
                EXPECT_EQ(AgendaCount, retires ? 1 : 0);
            }
        }
    }
}

TEST_F(TalentEvents, ProducersAndDirectorsNeedNineteenYearsMore) {
    // Under the limit of their kind: no draw at all.
    Talent(1300, 88);
    Talent(2000, 88);
    Talent(700, 69);
    TalentMarks.Mark[1] = 99;  // one older, hired: counted, never a candidate
    TalentStatus.TalentWorking[1] = true;
    const long long before = RandomDrawCount();
    TalentRetiringCheck();
    EXPECT_EQ(RandomDrawCount(), before);
    EXPECT_EQ(AgendaCount, 0);
    EXPECT_EQ(Obituaries(), 0);
}

TEST_F(TalentEvents, ARetirementWritesItsItemAgendaRecordAndCount) {
    struct Case {
        int id;
        int age;
        int phrase;
        const char* kind;
        int kindNo;
        const char* story;
    };
    const Case cases[] = {
        {12, 70, 0, "Actor", 1, "Ends a long career as Actor"},
        {1250, 91, 0, "Producer", 3, "Ends a long career as Producer"},
        {1900, 95, 1, "Director", 4, "Takes a final bow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Fresh();
        Talent(c.id, c.age);
        Scripted s;
        s.Pass(99);
        s.Phrase(c.phrase);
        ScriptRandomDraws(s.draws);
        const long long obituariesBefore = Obituaries();
        TalentRetiringCheck();
        ScriptRandomDraws({});
        ASSERT_EQ(Obituaries(), obituariesBefore + 1);
        const NewsRec n = LastObituary();
        const std::string name = "First" + std::to_string(c.id) + " Last" + std::to_string(c.id);
        const std::string ageLine = "Retires At Age " + std::to_string(c.age) + ".";
        EXPECT_EQ(n.Headline.trimmed(), name);
        EXPECT_EQ(n.Line2.trimmed(), c.kind);
        EXPECT_EQ(n.Line3.trimmed(), ageLine);
        EXPECT_EQ(n.Line4.trimmed(), "");
        EXPECT_EQ(n.Story.trimmed(), c.story);
        EXPECT_EQ(n.NewsType, kRetirementNewsType);
        EXPECT_EQ(n.Studio, 0);
        ASSERT_EQ(AgendaCount, 1);
        EXPECT_EQ(Agenda[1].Kind, 20);
        const std::string body = Agenda[1].Text.trimmed();
        EXPECT_EQ(body.rfind(
                      std::string(c.kind) + "\r\n" + name + "\r\n" + ageLine + "\r\n" + c.story, 0),
                  0u)
            << body;
        EXPECT_TRUE(test::TalentOnDisk(c.id).Retired.isSet());
        EXPECT_FALSE(test::TalentOnDisk(c.id).Dead.isSet());
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(CurGame.NextTalentCounters[k], k == c.kindNo ? 499 : 500) << k;
    }
}

// More than 90 past the age: threshold 0, every free actor is selected. Ids 1-60 already
// retired or dead count towards the 100; ids 61-100 retire; 101-120 are past the cap. A hired
// actor of 99 among them never retires.
TEST_F(TalentEvents, AHundredSelectionsAMonthCountingThoseAlreadyGone) {
    for (int id = 1; id <= 121; ++id) Talent(id, 80, id <= 40, id > 40 && id <= 60);
    TalentMarks.Mark[65] = 99;
    TalentStatus.TalentWorking[65] = true;
    TalentRetiringCheck();
    for (int id = 1; id <= 121; ++id) {
        const TalentRec t = test::TalentOnDisk(id);
        const bool gone = id <= 40 || (id > 60 && id <= 101 && id != 65);
        EXPECT_EQ(t.Retired.isSet(), gone) << id;
    }
    EXPECT_EQ(Obituaries(), 40);
    EXPECT_EQ(AgendaCount, 40);
    EXPECT_EQ(CurGame.NextTalentCounters[1], 460);
}

TEST(TalentPhrases, APhraseEndingInPlusTakesTheKindWord) {
    struct Case {
        const char* phrase;
        const char* expected;
    };
    const Case cases[] = {
        {"Ends a career as +", "Ends a career as Actor"},
        {"Ends a career as  +", "Ends a career as Actor"},
        {"Ends a career as   +", "Ends a career as  Actor"},  // only two blanks go
        {"as+", "as Actor"},
        {"Takes a final bow", "Takes a final bow"},
        {"A + in the middle", "A + in the middle"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phrase);
        EXPECT_EQ(PhraseWithKind(c.phrase, "Actor"), c.expected);
    }
    EXPECT_EQ(TalentKindWord(600), "Actor");
    EXPECT_EQ(TalentKindWord(601), "Actress");
    EXPECT_EQ(TalentKindWord(1201), "Producer");
    EXPECT_EQ(TalentKindWord(2400), "Director");
}

}  // namespace
}  // namespace velmora
