// The opening-credits designer's rules.
#include "credits/opening_credits_designer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "credits/credit_backgrounds.h"
#include "credits/credit_design.h"
#include "credits/credit_element_files.h"
#include "credits/credit_element_page.h"
#include "credits/credit_font_grabber.h"
#include "credits/credit_image_page.h"
#include "credits/credit_layout.h"
#include "credits/credit_text_page.h"
#include "credits/end_credits_player.h"
#include "credits/opening_credits.h"
#include "credits/opening_credits_renderer.h"
#include "gfx/main_window_values.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

// Carries out the designer's commands on the design held in CreditsDesign, CreditsImages and
// CreditsElements. A command typically changes those buffers or the page values, then has the
// pages refreshed or the preview redrawn. The window is reached only through the slots of
// OpeningCreditsPages, each tested before its call, so the rules also run with no window attached.
// CurDesignerPage and CurCreditType decide what a picked colour changes. Opening loads the
// buffers, and edits stay in memory until SaveDesign or FinishDesign writes them.
std::int16_t CurDesignerPage = 0;
std::uint8_t CurCreditElement = 0;
std::int16_t TextColorKind = 0;
std::int16_t DimOpacityBar = 0;
OpeningCreditsPageHost OpeningCreditsPages;
std::function<void()> ShowOpeningCreditsDesigner;

namespace {

Colour ColourOf(std::int32_t c) {
    return static_cast<Colour>(c);
}

// The Background Image page's dim colour box.
void SetDimColourBox(Colour c) {
    OpeningCreditsImagePage.DimColourBox = c;
    RefreshDesignerPages();
}

}  // namespace

// The ranges cover types 1-35 without a gap, and any other number gives an empty string. Type 4 is
// cast role 1 above the title and type 15 is cast role 1 after it. Each name table must keep as
// many names as its range has types, because the index is not checked again.
std::string CreditTypeName(int t) {
    static const char* const kNames[] = {"Studio Presentation", "Producer's Production",
                                         "Director's Film"};
    static const char* const kCrew[] = {
        "Casting", "Music", "Costume Designer", "Editor", "Production Designer", "Cinematographer"};
    static const char* const kClosing[] = {"Source", "Executive Producer", "Producer", "Writer",
                                           "Director"};
    if (t >= 1 && t <= 3) return kNames[t - 1];
    if (t >= 4 && t <= 13) return "Cast Role " + std::to_string(t - 3) + " Above Title";
    if (t == 14) return "Title";
    if (t >= 15 && t <= 24) return "Cast Role " + std::to_string(t - 14);
    if (t >= 25 && t <= 30) return kCrew[t - 25];
    if (t >= 31 && t <= kCreditTypes) return kClosing[t - 31];
    return {};
}

void OpenOpeningCreditsDesigner() {
    // Asks an end-credits roll that is still running to stop at its next check.
    CreditsStopRequest = -1;
    // ReadOpeningCredits ends quietly on a file error, so without fresh buffers the previous
    // project's design could remain.
    AllocOpeningCreditsRecs();
    ReadOpeningCredits();
    if (ShowOpeningCreditsDesigner) ShowOpeningCreditsDesigner();
}

bool DesignerConfirms(const char* question) {
    // The second button, No, is the default, so pressing Enter by habit confirms nothing.
    return MsgBox(question, MbYesNo | MbDefaultButton2, AppTitle) == AnsYes;
}

void RefreshDesignerPages() {
    if (OpeningCreditsPages.RefreshPages) OpeningCreditsPages.RefreshPages();
}

void RedrawDesignerPreview() {
    if (!OpeningCreditsPages.Preview) return;
    // The flag is raised only around the draw and is 0 afterwards, even if the caller had set it
    // to -1.
    DesignerRedraw = -1;
    RedrawOpeningCredits(OpeningCreditsPages.Preview());
    DesignerRedraw = 0;
}

void SetDimOpacityBar(int value) {
    // An unchanged position stops here, leaving the label and the design untouched.
    if (value == DimOpacityBar) return;
    DimOpacityBar = static_cast<std::int16_t>(value);
    const bool shown = OpeningCreditsPages.WindowVisible && OpeningCreditsPages.WindowVisible();
    const int t = CurCreditType;
    // With the window hidden, the bar's position is remembered but the design is not changed.
    if (!shown) return;
    // The bar runs in negative numbers: -100 means an opacity of 100, and -300 would be held to
    // 255, the most the byte can store.
    const int v = std::min(std::abs(value), 255);
    OpeningCreditsImagePage.DimValueLabel = std::to_string(v);
    if (t >= 1 && t <= kCreditTypes) CreditsDesign.DimOpacity[t] = v;
    RefreshDesignerPages();
}

void SelectCreditType() {
    OpeningCreditsPageHost& h = OpeningCreditsPages;
    if (CurDesignerPage == 0 && h.ShowColourChart) h.ShowColourChart(true);
    if (h.EnableTabStrip) h.EnableTabStrip(true);
    DesignerRedraw = -1;
    const int t = h.SelectedType ? h.SelectedType() : 0;
    if (t < 1 || t > kCreditTypes) return;  // no row chosen: nothing to show
    // Must be set before the controls below: SetDimOpacityBar stores its value in the current
    // type, and would otherwise change the type chosen before.
    CurCreditType = static_cast<std::uint8_t>(t);
    const CreditsRec& d = CreditsDesign;
    std::string heading;
    // The heading joins text elements 1-3. An empty one keeps its line, so the others stay in
    // their places.
    for (int r = 1; r <= 3; ++r) {
        if (r > 1) heading += "\r\n";
        heading += CreditFieldText(CreditsElements.ElementText(t, r));
    }
    OpeningCreditsTextPage.Heading = heading;
    const std::int32_t dim = d.DimColor[t];
    if (dim < 0) {
        // No dim: the controls offer black at 100.
        SetDimColourBox(RGB(0, 0, 0));
        // This may store an opacity of 100 for the type, but DimColor stays negative, so the type
        // still has no dim.
        SetDimOpacityBar(-100);
    } else {
        // Black (0) is a dim like any other colour: the bar shows its opacity, so choosing the
        // type keeps it rather than storing 100 over it.
        SetDimColourBox(ColourOf(dim));
        // The opacity is negated to suit the bar, and SetDimOpacityBar turns it back: a stored 40
        // becomes -40 and is stored as 40 again.
        SetDimOpacityBar(-static_cast<int>(d.DimOpacity[t]));
    }
    SetDelayDisplay(d.DelayDisplay.get() == -1);
    SetFadeIn(d.FadeIn.get() == -1);
    SetFadeInSpeedBar(-static_cast<int>(d.FadeInSpeed));
    SetFadeInStepBar(-static_cast<int>(d.FadeInStep));
    ShowTypeImageInList();
    ShowTypeTextRows();
    // Drawn last, when the current type and the controls are all up to date.
    RedrawDesignerPreview();
}

void ShowDesignerPage(int page) {
    CurDesignerPage = static_cast<std::int16_t>(page);
    // All three flags are up while the page changes. Page 0 then lowers them, pages 1 and 2 keep
    // them at -1, and another page number also leaves them up but does not touch CreditsPlaying.
    DesignerRedraw = SkipFadeIn = SkipFadeOut = -1;
    if (OpeningCreditsPages.ShowPage) OpeningCreditsPages.ShowPage(page);
    if (OpeningCreditsPages.ShowColourChart) OpeningCreditsPages.ShowColourChart(page == 0);
    if (page == 2) OpeningCreditsTextPage.DeleteEnabled = false;
    RefreshDesignerPages();
    ShowTypeImageInList();
    if (page == 0) {
        SkipFadeIn = SkipFadeOut = DesignerRedraw = 0;
        CreditsPlaying = 0;
    } else if (page == 1 || page == 2) {
        SkipFadeIn = SkipFadeOut = DesignerRedraw = -1;
        CreditsPlaying = 0;
    }
}

void PickDesignerColour(Colour colour) {
    // The key colour stands for transparency, so it is refused on every page before anything
    // changes.
    if (colour == KeyMagenta) {
        MsgBox("That color is transparent.", MbOkOnly, AppTitle);
        return;
    }
    OpeningCreditsPageHost& h = OpeningCreditsPages;
    const int t = CurCreditType;
    // On page 0 the colour goes to the dim colour box; DimColor is not written in this method.
    if (CurDesignerPage == 0) SetDimColourBox(colour);
    // The type is checked because it indexes the grids below, whose entry 0 belongs to no credit
    // type.
    if (CurDesignerPage == 2 && t >= 1 && t <= kCreditTypes) {
        CreditsRec& d = CreditsDesign;
        const auto c = static_cast<std::int32_t>(colour);
        for (int r = 1; r <= kTextElements; ++r) {
            // One pick recolours every ticked row. TextColorKind chooses the target: 0 the text, 1
            // the highlight, 2 the shadow.
            if (!OpeningCreditsTextPage.Ticked[static_cast<std::size_t>(r)]) continue;
            if (TextColorKind == 0) d.FontColor(t, r) = c;
            if (TextColorKind == 1) d.HighlightColor(t, r) = c;
            if (TextColorKind == 2) d.ShadowColor(t, r) = c;
        }
        if (h.ShowColourChart) h.ShowColourChart(false);
        // The swatch follows the pick even when no row is ticked. The range test keeps the index
        // inside the three kinds.
        if (TextColorKind >= 0 && TextColorKind <= 2)
            OpeningCreditsTextPage.Swatches[static_cast<std::size_t>(TextColorKind)] = colour;
    }
    RedrawDesignerPreview();
    RefreshDesignerPages();
}

void SaveDesign() {
    WriteOpeningCredits();
}

void FinishDesign() {
    if (!DesignerConfirms("Are you sure you're done?")) return;
    // Writing comes before closing, so a run-time error from the write leaves the designer open
    // with the design still in its buffers.
    WriteOpeningCredits();
    if (OpeningCreditsPages.Close) OpeningCreditsPages.Close();
}

void RevertToSavedDesign() {
    if (!DesignerConfirms("Are you sure you want to return to your saved values?")) return;
    // Fresh buffers come first, so unsaved edits do not survive a read that ends early on a file
    // error.
    AllocOpeningCreditsRecs();
    ReadOpeningCredits();
    RedrawDesignerPreview();
}

void ResetAllCreditTypes() {
    if (!DesignerConfirms(
            "Are you sure you want to reset ALL of the Opening Credit values to their "
            "default values?"))
        return;
    // The defaults a project gets entering pre-production; the keys stay, so a later Save
    // overwrites the project's own records.
    BuildOpeningCreditsDesign();
    // The copy holds the settings record only, not the pictures or texts. Nothing reaches the
    // files until the design is saved.
    CreditsDesignCopy = CreditsDesign;
    RedrawDesignerPreview();
}

void RandomizeImagesCommand() {
    // The design's own flag overrides the command, which then changes nothing but shows why.
    if (CreditsDesign.NeverIncludeImages.get() == -1) {
        MsgBox("The Never Include Images Check Box is checked in Save Current Element File.");
        return;
    }
    ListCreditsBackgrounds();
    RedrawDesignerPreview();
}

void ResetOpeningCreditsDesignerState() {
    CurDesignerPage = 0;
    CurCreditElement = 0;
    TextColorKind = 0;
    DimOpacityBar = 0;
    // An empty host drops every slot at once, so no callback of an earlier window can be called
    // afterwards.
    OpeningCreditsPages = OpeningCreditsPageHost{};
    ShowOpeningCreditsDesigner = nullptr;
    ResetCreditImagePageState();
    ResetCreditElementPageState();
    ResetCreditTextPageState();
    ResetFontGrabberState();
    ResetElementFilePageState();
}

}  // namespace velmora
