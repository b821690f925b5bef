// The opening-credits designer's Background Image page: the current type's background picture
// and dim, copying them to one type or to every type, the design's timing, and the fanfare
// switch of the run. The page window shows OpeningCreditsImagePage and calls these rules.
#pragma once

#include <string>
#include <vector>

#include "platform/picture_box.h"

namespace velmora {

// What the page shows. Scroll bars hold the negative of the number they stand for.
struct CreditImagePageState {
    std::vector<std::string> Pictures;  // bgImages: the backgrounds folder's pictures, sorted
    int Selected = -1;                  // the chosen row of bgImages; -1 none
    bool ClearImageEnabled = true;
    Colour DimColourBox = RGB(0, 0, 0);  // the colour "Dim Image" applies
    std::string DimValueLabel = "0";
    bool DelayChecked = false;
    bool FadeInChecked = false;
    bool FadeOutChecked = false;
    int DelayBar = 0;  // 0 to -32,767
    int FadeInSpeedBar = 0;
    int FadeInStepBar = 0;
    int FadeOutSpeedBar = 0;
    int FadeOutStepBar = 0;
    std::string DelayLabel = "Delay Speed";
    std::string FadeInSpeedLabel = "Speed:";
    std::string FadeInStepLabel = "Step Rate:";
    std::string FadeOutSpeedLabel = "Speed:";
    std::string FadeOutStepLabel = "Step Rate:";
};
extern CreditImagePageState OpeningCreditsImagePage;

// The page made afresh: its list filled (the backgrounds folder's .jpg and .bmp pictures)
// with no row chosen; the dim and timing controls show the values the chosen type gave them.
void InitCreditImagePage();

// Selects the current type's background in the picture list (which stores it again and
// redraws); when the list does not hold it, no row is chosen and the preview is emptied.
void ShowTypeImageInList();
// A click on row `row` of the picture list (-1: none, nothing happens).
void ChooseBackgroundPicture(int row);
void ClearCurrentImage();    // "Clear Image"
void ClearAllTypesImages();  // "Clear All Images", asks first
void UndimCurrentImage();    // "Do Not Dim"
void UndimAllTypes();        // "Do Not Dim ALL Images", asks first
void DimCurrentImage();      // "Dim Image": needs a chosen picture
void DimAllTypes();          // "Dim ALL Images": needs a current type, asks first
// A choice in the attach list: credit type u takes the current type's picture and dim.
void AttachImageToType(int u);
// "Attach  To All Credit Types", asks first: every type in use takes the chosen picture and
// the current type's dim (nothing without a chosen picture).
void AttachImageToAllTypes();

// The timing controls: each stores its value in the design (bars their magnitude) and shows it.
void SetDelayDisplay(bool checked);
void SetDelayBar(int value);
void SetFadeIn(bool checked);
void SetFadeInSpeedBar(int value);
void SetFadeInStepBar(int value);
void SetFadeOut(bool checked);
void SetFadeOutSpeedBar(int value);
void SetFadeOutStepBar(int value);
// "Fanfare (Here Only)": the run plays its intro, fanfare, logo and theme music. Held in
// memory only, for as long as the program runs.
void SetPlayFanfare(bool checked);

// Returns the page's state to its start (test support).
void ResetCreditImagePageState();

}  // namespace velmora
