// The life-cycle status of a project: which missing step wins, the deal forms, the two codes
// a recomputation keeps, and the genre classes.
#include <gtest/gtest.h>

#include <functional>

#include "core/project_file.h"
#include "projects/project_status.h"

namespace velmora {
namespace {

// A finished film waiting for its release month: nothing is missing.
ProjectRec ReadyFilm() {
    // The base record for the status table. Unchanged it computes to 255, so a row's different
    // result comes from the fields that row changes.
    ProjectRec p;
    p.ScriptDone = true;
    p.Greenlight = true;
    // The cast roles above 5 stay inactive with no one hired, which must not count as a gap. Role
    // 3 is active and gets id 103; clearing that id is what makes the project uncast.
    for (int r = 1; r <= kRoles; ++r) {
        p.RoleActive[r] = r <= 5 || r > kCastRoles;
        p.RoleHiredId[r] = r <= 5 || r > kCastRoles ? 100 + r : 0;
    }
    p.PreProductionStarted = true;
    p.ProductionStarted = true;
    p.PostProductionStarted = true;
    p.ReadyForRelease = true;
    // The advertising budget is missed just when there are screens: a zero ReleaseCostC gives 240
    // with 8 screens but 255 with none.
    p.Screens = 8;
    p.ReleaseCostC = Money(3000000);
    // Year, month and week are all needed; a 0 in one of them is enough for 245.
    p.ReleaseYear = 1995;
    p.ReleaseMonth = 6;
    p.ReleaseWeek = 2;
    p.Status = 77;  // any start value is replaced
    return p;
}

using Change = std::function<void(ProjectRec&)>;

Change NoRelease = [](ProjectRec& p) { p.ReleaseMonth = 0; };
Change ReEditing = [](ProjectRec& p) { p.ReleaseDelay = 2; };
Change NoAdBudget = [](ProjectRec& p) { p.ReleaseCostC = Money(); };
Change InPost = [](ProjectRec& p) { p.ReadyForRelease = false; };
Change Shooting = [](ProjectRec& p) {
    p.ReadyForRelease = false;
    p.PostProductionStarted = false;
};
Change InPre = [](ProjectRec& p) {
    // The stage changes build on each other, so a project set back to an early stage keeps no
    // later stage flag. Leaving out this call would leave PostProductionStarted and
    // ReadyForRelease set on a film still in pre-production.
    Shooting(p);
    p.ProductionStarted = false;
};
Change NotStarted = [](ProjectRec& p) {
    InPre(p);
    p.PreProductionStarted = false;
};
Change NoDirector = [](ProjectRec& p) {
    // Going back to a project not started means the expected result without the gap is 130, so 112
    // can come just from the missing director.
    NotStarted(p);
    p.RoleHiredId[11] = 0;
};
Change NoProducer = [](ProjectRec& p) {
    NotStarted(p);
    p.RoleHiredId[12] = 0;
};
Change Uncast = [](ProjectRec& p) {
    // A deal changes the code of a casting gap: 110 without one, 103 for a package, 102 for a
    // pitch and 101 for production, the lowest winning when several are set. Once the roles are
    // filled, a production deal no longer matters and the result is 130.
    NotStarted(p);
    p.RoleHiredId[3] = 0;
};

Change All(std::initializer_list<Change> changes) {
    std::vector<Change> list(changes);
    // Captures the vector by value, because the returned function runs after All has ended.
    // Changes apply from left to right, so a later one can overrule an earlier one.
    return [list](ProjectRec& p) {
        for (const auto& c : list) c(p);
    };
}

// The rows fix the order of the tests: screenplay, greenlight, cast, producer, director, the start
// of pre-production, the production stages, advertising budget, re-edit, release date. Without
// both director and producer the result is 111, and with a cast role open as well it is 110.
TEST(ProjectStatus, TheEarliestMissingStepDecides) {
    // what differs from a film ready for release, the status
    struct Case {
        const char* name;
        Change change;
        int status;
    } cases[] = {
        {"nothing missing", [](ProjectRec&) {}, 255},
        {"no release week", [](ProjectRec& p) { p.ReleaseWeek = 0; }, 245},
        {"no release month", NoRelease, 245},
        {"no release year", [](ProjectRec& p) { p.ReleaseYear = 0; }, 245},
        {"re-edit outranks no release date", All({NoRelease, ReEditing}), 244},
        {"no advertising budget outranks both", All({NoRelease, ReEditing, NoAdBudget}), 240},
        {"no advertising budget without a release size",
         All({NoAdBudget, [](ProjectRec& p) { p.Screens = 0; }}), 255},
        {"post-production, even without a release date", All({NoRelease, InPost}), 141},
        {"post-production outranks no advertising budget", All({NoAdBudget, InPost}), 141},
        {"shooting", Shooting, 135},
        {"pre-production", InPre, 132},
        {"a delayed start, once made, gives way to pre-production",
         All({InPre, [](ProjectRec& p) { p.Status = 133; }}), 132},
        // A start booked for a later month read "In Pre-Production to" once recomputed.
        {"a start still booked stays delayed",
         All({InPre, [](ProjectRec& p) { p.Scheduled = std::int16_t{1}; }}), 133},
        {"a booked start with a role to fill shows the gap", All({InPre, NoDirector,
              [](ProjectRec& p) {
                  // NoDirector has just cleared this flag through NotStarted, so it is set again
                  // here. The result 112 then shows that the gap outranks both a started
                  // pre-production and a booked start.
                  p.PreProductionStarted = true;
                  p.Scheduled = std::int16_t{1};
              }}), 112},
        {"not started", NotStarted, 130},
        {"no director", NoDirector, 112},
        {"no producer", NoProducer, 111},
        {"no director and no producer: the producer test comes later",
         All({NoDirector, NoProducer}), 111},
        {"an active cast role uncast", All({Uncast, NoDirector, NoProducer}), 110},
        {"an inactive role without talent is no gap",
         All({NotStarted,
              [](ProjectRec& p) {
                  // The role has no one hired, as in Uncast, but is also inactive, so the result
                  // is 130 instead of 110.
                  p.RoleActive[3] = false;
                  p.RoleHiredId[3] = 0;
              }}),
         130},
        {"casting of a package deal", All({Uncast, [](ProjectRec& p) { p.PackageDeal = true; }}),
         103},
        {"casting of a pitch deal before a package",
         All({Uncast, [](ProjectRec& p) { p.PitchDeal = p.PackageDeal = true; }}), 102},
        {"casting of a production deal before both",
         All({Uncast,
              [](ProjectRec& p) { p.ProductionDeal = p.PitchDeal = p.PackageDeal = true; }}),
         101},
        {"a deal project fully cast",
         All({NotStarted, [](ProjectRec& p) { p.ProductionDeal = true; }}), 130},
        {"no greenlight, whatever else", [](ProjectRec& p) { p.Greenlight = false; }, 30},
        {"waiting for the other film of a pair",
         [](ProjectRec& p) {
             p.Greenlight = false;
             p.SequelScriptsFlag = true;
             // Both flags are needed for 25; with SequelScriptsFlag alone the missing greenlight
             // gives the plain 30.
             p.ShootingTwoSequels = true;
         },
         25},
        {"waiting outside a pair",
         [](ProjectRec& p) {
             p.Greenlight = false;
             p.SequelScriptsFlag = true;
         },
         30},
        {"no screenplay although greenlit, cast and released",
         [](ProjectRec& p) { p.ScriptDone = false; }, 1},
        {"no screenplay in a waiting pair",
         [](ProjectRec& p) {
             p.ScriptDone = false;
             p.SequelScriptsFlag = true;
             // The same waiting pair as above, but the missing screenplay is tested first and
             // gives 1, not 25.
             p.ShootingTwoSequels = true;
         },
         1},
        {"an empty code is recomputed",
         [](ProjectRec& p) {
             p.Status = 0;
             p.ScriptDone = false;
         },
         1},
        {"a rewrite is kept",
         [](ProjectRec& p) {
             p.Status = 10;
             // Without the kept code 10, the missing screenplay would give 1.
             p.ScriptDone = false;
         },
         10},
        {"writing is kept",
         [](ProjectRec& p) {
             p.Status = 20;
             // Without the kept code 20, the missing greenlight would give 30.
             p.Greenlight = false;
         },
         20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole record, so changes made by the previous row do not carry over.
        CurProject = ReadyFilm();
        c.change(CurProject);
        // The status on entry is an input too: 10 and 20 stand, while 77, 0 and an old 133 are
        // worked out again.
        ComputeProjectStatus();
        EXPECT_EQ(int(CurProject.Status), c.status);
        ComputeProjectStatus();  // a second run changes nothing
        EXPECT_EQ(int(CurProject.Status), c.status);
    }
}

// Class 3 takes the genres outside the other two classes, including 0 and 200. Genres 77 and 82
// sit just past 76 of class 1 and 81 of class 2, so a class stretched by one would show.
TEST(ProjectStatus, GenreClasses) {
    // genre, class
    const int cases[][2] = {{1, 1},  {2, 1},  {12, 1}, {48, 1}, {70, 1}, {76, 1}, {5, 2},  {7, 2},
                            {54, 2}, {81, 2}, {0, 3},  {3, 3},  {77, 3}, {82, 3}, {200, 3}};
    for (const auto& c : cases) {
        // GetGenreClass takes no argument and reads the genre from CurProject, so it has to be set
        // before the call.
        CurProject.Genre = c[0];
        EXPECT_EQ(GetGenreClass(), c[1]) << "genre " << c[0];
    }
}

}  // namespace
}  // namespace velmora
