// The meetings of a pitch (screen 121) and of an agent's package (screen 123): the dimmed
// office with the meeting's heading, the offered project's sheets on the sub-menu, and the
// purchase page on sub-menu item 8 whose click gives the answer.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/picture_box.h"

namespace velmora {

// The value of UserChoice once a meeting's purchase page has been answered.
inline constexpr int kAnswerGiven = -1450;
inline constexpr int kPitchScreen = 121;
inline constexpr int kPackageScreen = 123;

// Puts up the pitch meeting of CurTalent over the offered project in CurProject: the studio's
// dimmed office on mb(0) (none when the picture is missing), the input gates of the menu bar
// and the list shut, "<name> Pitch Meeting" and "Select Yes/No to continue" on the project
// list panel, CurScreen 121, the project sheets' sub-menu and the project's overview page.
void ShowPitchMeetingPopup();
// The pitch's purchase page: "Purchase This Project For", the talent's name (role 1's of the
// offer), Yes and No buttons, and whether the talent will direct and produce.
void AskPitchPurchase();
// A click on the pitch's purchase page: item 3 (Yes) sets EventFlag -1, item 4 (No) 0, any
// other item leaves it; every click sets UserChoice to kAnswerGiven.
void ReadPitchAnswer();

// The package meeting of agent ScratchCyC (1-100) over the package in CurProject: as the pitch
// meeting, headed "Agent <name> Talent Package Meeting", with the portrait of CurTalent's
// agent (154 x 154), on screen 123.
void ShowPackageMeetingPopup();
// The package's purchase page: "Purchase This Package" across the frame, Yes in the left half
// and No in the right, and under them the screenplay's price that buying charges.
void AskPackagePurchase();
// A click on the package's purchase page: item 2 (Yes) sets EventFlag -1, item 3 (No) and any
// other item 0; every click sets UserChoice to kAnswerGiven.
void ReadPackageAnswer();

// The running time of an offered project: 100 plus up to 24 minutes four times in five, else
// 100 less up to 24, a result below 90 drawn again as 91-100.
int DrawOfferRunningTime();

// The first slot (1-30) of CurPlayer marked free, left marked free (an offer reserves it until
// it is bought); 0 when none is.
int FirstFreeProjectSlot();

// How an offer the turn's start waits on goes on, for a menu-bar entry or key tried meanwhile:
// "Go on with <meeting> by" the offer page's answer buttons among items `answers` while that
// page (tab 8) is up, else by its tab ("Yes/No", "Place Bid"); empty with neither shown.
std::string OfferWayOn(std::string_view meeting, std::initializer_list<int> answers);
// The pitch's and the package's, for their waits.
std::string PitchMeetingWayOn();
std::string PackageMeetingWayOn();

// Ends a meeting's pages: the project list panel and the sub-menu hidden.
void HideMeetingPanels();

// The parts every offer pop-up (bids, pitches, packages) is built from.
// The studio's dimmed office on mb(0) (an empty panel when the picture is missing), the menu
// bar's and the list's input gates shut, the screen's open, and the project sheets' sub-menu.
void OpenMeetingBackdrop();
// The project list panel as the offer's text panel: `heading` in yellow at (x, 10) and `prompt`
// in white right-aligned to x 1000 two lines above the bottom; the panel shown.
void PrintMeetingHeading(int x, const std::string& heading, const std::string& prompt);
// CurScreen = `screen`, the sub-menu built again and shown, sub-menu item `tab` selected, and
// the pointer back to the arrow.
void OpenMeetingSheets(int screen, int tab);
// The offer page on tab 8: the items cleared, items 1-20 in the studio's item colour, and when
// the screen is new CurScreen = `screen` and tab 8 captioned text 1814, shown, enabled and
// placed with its right edge at x 1017.
void StartOfferPage(int screen);
// Colour n (1-9) of the current studio's screen style: 2 money, 3 items, 4 headings.
Colour OfferColour(int n);
// Item k as a heading in the studio's heading colour, centred across its column.
void OfferHeading(int k, const std::string& caption);
// Item k as a push button.
void OfferButton(int k, const std::string& caption);
// Column c of an offer page from x `left` to `right`: captions, a button, then the value.
void LayOutOfferColumn(int c, int left, int right, int top, int rows);

// Fills the routers' slots of the two purchase pages.
void InstallOfferMeetingHooks();

}  // namespace velmora
