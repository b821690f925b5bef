// The Background Image page's rules.
#include "credits/credit_image_page.h"

#include <algorithm>
#include <cstdlib>

#include "credits/opening_credits.h"
#include "credits/opening_credits_designer.h"
#include "credits/opening_credits_playback.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

// Applies the Background Image page's controls to the shared design, CreditsDesign and
// CreditsImages, at the current credit type's index, and keeps what the page shows in step. A
// picture or dim choice writes the design first and redraws the preview afterwards, so the redraw
// finds the new values. The timing setters write the page's bar or tick, the design's field and
// any label together. Commands that reach all types ask for confirmation before they write
// anything.
CreditImagePageState OpeningCreditsImagePage;

namespace {

CreditImagePageState& Page() {
    return OpeningCreditsImagePage;
}

int Type() {
    return CurCreditType;
}

// The magnitude a bar stands for, kept inside the field it is stored in.
int Magnitude(int value, int most) {
    // A bar's -200 and the design's 200 both give 200; with a limit of 255, -300 gives 255.
    return std::min(std::abs(value), most);
}

void ClearPreviewPicture() {
    // The preview hook may be unset, and then there is no picture to clear.
    if (OpeningCreditsPages.Preview) OpeningCreditsPages.Preview().ClearPicture();
}

// The name is passed in because one caller takes it from the design and the other from the picture
// list. Nothing is redrawn here, and copying a type onto itself leaves its dim as it was.
void CopyImageAndDim(int from, int to, const std::string& name) {
    CreditsImages.BackgroundName[to] = name;
    CreditsDesign.DimColor[to] = CreditsDesign.DimColor[from].get();
    CreditsDesign.DimOpacity[to] = CreditsDesign.DimOpacity[from];
}

}  // namespace

void InitCreditImagePage() {
    // The dim and timing controls keep what the chosen type put there, so a page made after
    // the type was chosen shows its values.
    Page().Selected = -1;
    Page().ClearImageEnabled = true;
    Page().Pictures = ListFiles(DataPath + "\\PicCreditsBG", "*.jpg;*.bmp");
    // Choosing a type leaves the delay and fade-out controls alone: a new page shows the
    // design's values there too.
    const CreditsRec& d = CreditsDesign;
    // Only a stored -1 shows as ticked; another nonzero value would show as unticked.
    Page().DelayChecked = d.DelayDisplay.get() == -1;
    Page().FadeOutChecked = d.FadeOut.get() == -1;
    // The setters store the magnitude back into the design, so a value in range survives the round
    // trip: DelayMs 200 goes in as -200 and comes out as 200 with the label "Delay Speed:200".
    SetDelayBar(-static_cast<int>(d.DelayMs));
    SetFadeOutSpeedBar(-static_cast<int>(d.FadeOutSpeed));
    SetFadeOutStepBar(-static_cast<int>(d.FadeOutStep));
}

void ShowTypeImageInList() {
    CreditImagePageState& p = Page();
    // Cleared first, so that a name missing from the list leaves no row chosen.
    p.Selected = -1;
    const std::string name = CreditFieldText(CreditsImages.BackgroundName[Type()]);
    const auto at = std::find(p.Pictures.begin(), p.Pictures.end(), name);
    if (!name.empty() && at != p.Pictures.end()) {
        // ChooseBackgroundPicture does the redraw and the refresh itself, hence the return right
        // after it.
        ChooseBackgroundPicture(static_cast<int>(at - p.Pictures.begin()));
        return;
    }
    // On a miss the stored name stays in the design; only the preview is emptied.
    ClearPreviewPicture();
    RefreshDesignerPages();
}

void ChooseBackgroundPicture(int row) {
    CreditImagePageState& p = Page();
    // The upper bound also covers an empty list, where row 0 is refused.
    if (row < 0 || row >= static_cast<int>(p.Pictures.size())) return;
    p.Selected = row;
    CreditsImages.BackgroundName[Type()] = p.Pictures[static_cast<std::size_t>(row)];
    RedrawDesignerPreview();
    p.ClearImageEnabled = true;
    RefreshDesignerPages();
}

void ClearCurrentImage() {
    CreditImagePageState& p = Page();
    ClearPreviewPicture();
    p.Selected = -1;
    // Stays off until a picture is chosen or the page is made afresh.
    p.ClearImageEnabled = false;
    const int t = Type();
    CreditsImages.BackgroundName[t] = "";
    CreditsDesign.DimColor[t] = 0;
    CreditsDesign.DimOpacity[t] = 0;
    RefreshDesignerPages();
}

void ClearAllTypesImages() {
    if (!DesignerConfirms(
            "Are you sure you want to clear the image of every Opening Credits Type?"))
        return;
    // Starts at 1, so entry 0, which is in effect while no type is chosen, keeps its values.
    for (int t = 1; t <= kCreditTypes; ++t) {
        CreditsImages.BackgroundName[t] = "";
        CreditsDesign.DimColor[t] = 0;
        CreditsDesign.DimOpacity[t] = 0;
    }
    ClearPreviewPicture();
    Page().Selected = -1;
    RefreshDesignerPages();
}

void UndimCurrentImage() {
    // Undimming stores colour -1, which differs from the 0 (black) that clearing an image stores.
    CreditsDesign.DimColor[Type()] = -1;
    CreditsDesign.DimOpacity[Type()] = 0;
    RedrawDesignerPreview();
}

void UndimAllTypes() {
    if (!DesignerConfirms(
            "Are you sure you want to remove the dim effect for all Opening Credit Types?"))
        return;
    // Unlike the clearing of images, this includes entry 0.
    for (int t = 0; t <= kCreditTypes; ++t) {
        CreditsDesign.DimColor[t] = -1;
        CreditsDesign.DimOpacity[t] = 0;
    }
    RedrawDesignerPreview();
}

void DimCurrentImage() {
    if (Page().Selected < 0) return;
    CreditsDesign.DimColor[Type()] = static_cast<std::int32_t>(Page().DimColourBox);
    // The bar may hold a negative number: -100 stores an opacity of 100.
    CreditsDesign.DimOpacity[Type()] = Magnitude(DimOpacityBar, 255);
    RedrawDesignerPreview();
}

void DimAllTypes() {
    const int t = Type();
    if (t == 0) return;
    if (!DesignerConfirms(
            "Are you sure you want to add this color dim effect for all Opening Credit Types?"))
        return;
    // The source is the dim already stored for the current type, not the present colour box and
    // bar. The pass over the current type itself changes nothing.
    for (int u = 0; u <= kCreditTypes; ++u) {
        CreditsDesign.DimColor[u] = CreditsDesign.DimColor[t].get();
        CreditsDesign.DimOpacity[u] = CreditsDesign.DimOpacity[t];
    }
    RedrawDesignerPreview();
}

void AttachImageToType(int u) {
    if (u < 1 || u > kCreditTypes) return;
    const int t = Type();
    CopyImageAndDim(t, u, CreditFieldText(CreditsImages.BackgroundName[t]));
}

void AttachImageToAllTypes() {
    const CreditImagePageState& p = Page();
    // Without a chosen picture there is nothing to attach.
    if (p.Selected < 0 || p.Selected >= static_cast<int>(p.Pictures.size())) return;
    if (!DesignerConfirms("Are you sure you want to attach this Image to ALL of the Opening "
                          "Credits Types?"))
        return;
    // Taken from the list's chosen row, while CopyImageAndDim takes the dim from the current type.
    const std::string name = p.Pictures[static_cast<std::size_t>(p.Selected)];
    const int t = Type();
    for (int u = 1; u <= kCreditTypes; ++u)
        if (CreditsDesign.TypeInUse[u].get() == -1) CopyImageAndDim(t, u, name);
}

void SetDelayDisplay(bool checked) {
    Page().DelayChecked = checked;
    CreditsDesign.DelayDisplay = checked;
}

void SetDelayBar(int value) {
    // 32767 is the largest number a signed 16-bit field holds; -40000 is cut to it.
    const int n = Magnitude(value, 32767);
    Page().DelayBar = -n;
    CreditsDesign.DelayMs = n;
    Page().DelayLabel = "Delay Speed:" + std::to_string(n);
}

void SetFadeIn(bool checked) {
    Page().FadeInChecked = checked;
    CreditsDesign.FadeIn = checked;
}

void SetFadeInSpeedBar(int value) {
    // Fade speeds and step rates stop at 255, so -50 stores 50 and -400 stores 255.
    const int n = Magnitude(value, 255);
    Page().FadeInSpeedBar = -n;
    CreditsDesign.FadeInSpeed = n;
    Page().FadeInSpeedLabel = "Speed:" + std::to_string(n);
}

void SetFadeInStepBar(int value) {
    const int n = Magnitude(value, 255);
    Page().FadeInStepBar = -n;
    CreditsDesign.FadeInStep = n;
    Page().FadeInStepLabel = "Step Rate:" + std::to_string(n);
}

void SetFadeOut(bool checked) {
    Page().FadeOutChecked = checked;
    CreditsDesign.FadeOut = checked;
}

void SetFadeOutSpeedBar(int value) {
    const int n = Magnitude(value, 255);
    Page().FadeOutSpeedBar = -n;
    CreditsDesign.FadeOutSpeed = n;
    Page().FadeOutSpeedLabel = "Speed:" + std::to_string(n);
}

void SetFadeOutStepBar(int value) {
    const int n = Magnitude(value, 255);
    Page().FadeOutStepBar = -n;
    CreditsDesign.FadeOutStep = n;
    Page().FadeOutStepLabel = "Step Rate:" + std::to_string(n);
}

void SetPlayFanfare(bool checked) {
    // Kept as -1 or 0 outside the design, so changing it leaves the design as it was.
    PlayFanfare = checked ? -1 : 0;
}

void ResetCreditImagePageState() {
    OpeningCreditsImagePage = CreditImagePageState{};
}

}  // namespace velmora
