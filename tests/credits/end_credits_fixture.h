// The credits game with the end credits' texts in the dictionary and the window's boxes handed
// to the drawing routines.
#pragma once

#include "credits/credits_fixture.h"
#include "credits/end_credit_lines.h"
#include "gfx/main_window_boxes.h"

namespace velmora::test {

class EndCreditsGame : public CreditsGame {
  protected:
    void SetUp() override {
        CreditsGame::SetUp();
        OpenTestGameDict({{462, "a"},
                          {1844, "an"},
                          {48, "Novel"},
                          {275, "Executive"},
                          {860, "Star"},
                          {861, "Producer"},
                          {862, "Director"},
                          {2045, "TBA"},
                          {2050, "Proudly Presents"},
                          {2051, "Presents"},
                          {2052, "Jordan"},
                          {2053, "Avery"},
                          {2054, "Casting"},
                          {2011, "Music"},
                          {2055, "Costumes"},
                          {2056, "Editor"},
                          {2057, "Designer"},
                          {2058, "Camera"},
                          {2059, "Based On The"},
                          {2060, "By"},
                          {2061, "Produced By"},
                          {2062, "Written By"},
                          {2063, "Directed By"}});
        HandBoxesToGraphicsHost();
    }

    // The trimmed row k (1-5) of entry i.
    static std::string Row(int i, int k) { return CreditLine(i).Text[k].trimmed(); }
};

}  // namespace velmora::test
