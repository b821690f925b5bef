// The talent work-schedules browser behind the WorkForm window: the list of talent of one kind
// filtered by whether they work, and the 30-month schedule text of the talent picked. It only
// reads the work schedules, but borrows the shared current talent, which it puts back with the
// current project when the window closes; another studio's film is read for its title alone, so
// the studio in play and the current project stay the player's while the window is open.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

struct WorkScheduleBrowser {
    // Talent kinds (the id ranges of the four banks) and the filters.
    enum Kind { Actors, Actresses, Producers, Directors };
    enum Filter { AllTalent, Working, NotWorking };

    struct Row {
        std::string name;
        int id = 0;
    };

    int kind = Actors;
    int filter = Working;
    int bankIndex = 0;  // of the talent whose schedule is shown; 0 none
    std::vector<Row> rows;  // the list, kept in name order (letter case ignored)
    int listIndex = -1;
    std::string schedule;  // the schedule text

    // Opening: keeps the current talent and project slot, makes sure the months-out table
    // exists and lists the working actors.
    void Load();
    // The kind and filter switches; each lists again.
    void SetKind(int k);
    void SetFilter(int f);
    // Lists the talent of the kind that pass the filter; the schedule text is emptied.
    void LoadWorkList();
    // Picks row `row` of the list and writes its schedule.
    void PickRow(int row);
    // The schedule text of the talent at bankIndex: a heading, then for each schedule month its
    // month and year and, when booked, the project's title (24 characters), the jobs (21) and
    // the studio's name (25). A booking whose studio is not 1-10 or whose slot is not 1-30 is
    // shown as a free month and reads nothing.
    void WriteWorkSchedule();
    // Closing: the list and text emptied, the kept talent, slot and project back.
    void Unload();

  private:
    int savedTalent_ = 0;
    int savedSlot_ = 0;
};

// Opens the window modally (the F2 key while a game runs); installed by the window.
extern std::function<void()> ShowWorkForm;

}  // namespace velmora
