// The opening-credits run in the designer's preview.
#include "credits/opening_credits_playback.h"

#include <string>

#include "base/money.h"
#include "base/runtime_error.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "credits/credit_layout.h"
#include "credits/opening_credits.h"
#include "credits/opening_credits_renderer.h"
#include "gfx/sound.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

// Plays the opening-credits sequence as one blocking call. RunOpeningCredits saves the renderer's
// mode flags, runs the prelude when asked, then sets CurCreditType to one type after another and
// has RedrawOpeningCredits draw it. Between types DoEvents lets StopOpeningCredits set
// StopCreditsRequested, which the loop then reads. Sounds go through the shared SoundFile, set
// before PlaySoundFile, and MusicFlag tells the loop to start the theme again. The designer window
// takes part through the OpeningCreditsRun callbacks, which are tested for being set before they
// are called.
std::int16_t PlayFanfare = 0;
std::int16_t StopCreditsRequested = 0;
OpeningCreditsRunHost OpeningCreditsRun;

namespace {

template <std::size_t N>
bool EmptyField(const FixedText<N>& f) {
    return CreditFieldText(f).empty();
}

// The sound a project names by folder and file, through the safe path; false for a name that
// is not one plain file name.
bool ProjectSound(const FixedText<350>& folder, const FixedText<50>& file) {
    try {
        // SoundFile changes only when RecordSoundPath returns a path, so a refused name leaves the
        // previous one in place.
        SoundFile = RecordSoundPath(CreditFieldText(folder), CreditFieldText(file));
        return true;
    } catch (const RuntimeError& e) {
        // Just the unsafe-name error becomes false; another RuntimeError goes on to the caller and
        // is not mistaken for a bad name.
        if (e.number() != ErrUnsafeName) throw;
        return false;
    }
}

void Fanfare() {
    // Players is indexed only for a CurPlayer from 1 to 10; outside that range the name is empty.
    const std::string name = CurPlayer >= 1 && CurPlayer <= 10
                                 ? CreditFieldText(Players[CurPlayer].FanfareFile)
                                 : std::string();
    if (!IsSafeName(name)) return;
    SoundFile = SafeJoin(DataPath + "\\StudioFanfare", name);
    SoundStopped = 0;
    PlaySoundFile();
}

PictureBox* Preview() {
    return OpeningCreditsRun.Preview ? &OpeningCreditsRun.Preview() : nullptr;
}

void Prelude(PictureBox& preview, bool& musicStarted) {
    const ProjectRec& p = CurProject;
    if (!EmptyField(p.SecondSoundFolder)) {
        Sleep(kIntroPauseMs);
        if (ProjectSound(p.SecondSoundFolder, p.SecondSoundFile)) {
            PlaySoundFile();
            StopSoundAndWait();
        }
    }
    StopSound();
    Fanfare();
    ShowCreditsStudioLogo(preview);
    StopSoundAndWait();
    StopSound();
    // Cleared before the theme starts, since a -1 left by an earlier sound would make the run loop
    // start the theme again after the first type.
    MusicFlag = 0;
    if (!EmptyField(p.MusicFolder) && ProjectSound(p.MusicFolder, p.MusicFile)) {
        SoundStopped = 0;
        PlaySoundFile();
        musicStarted = true;
    }
}

}  // namespace

void ShowCreditsStudioLogo(PictureBox& target) {
    const int w = CreditsPreviewWidth;
    const int h = CreditsPreviewHeight;
    ncBlend.Move(0, 0, w, h);
    ncBlend.SetAutoRedraw(true);
    const std::string name = CurPlayer >= 1 && CurPlayer <= 10
                                 ? CreditFieldText(Players[CurPlayer].LogoPicture)
                                 : std::string();
    const std::string path = DataPath + "\\PicLogo\\" + name;
    ncDraw.SetAutoRedraw(true);
    if (ncDraw.Width() != w || ncDraw.Height() != h) ncDraw.Move(0, 0, w, h);
    // Loaded quietly because the message below names the path itself. IsSafeName comes first, so a
    // name that fails it is never loaded.
    const bool loaded = IsSafeName(name) && LoadScaledPicture(ncDraw, path, true);
    if (!loaded) {
        MsgBox("Cannot find Studio Logo\r\n\r\n" + path + "\r\n\r\nUsing Logo000.jpg", MbCritical,
               AppTitle);
        ncDraw.ClearPicture();
        ncDraw.SetBackColor(RGB(0, 0, 0));
        ncDraw.Cls();
        // Without the fallback logo too the logo step shows black.
        if (ncDraw.LoadPicture(DataPath + "\\PicLogo\\Logo000.jpg")) ncDraw.Cls();
    }
    if (CurProject.CreditsOn.get() == 0) {
        target.SetPicture(ncDraw.Image());
        return;
    }
    target.SetAutoRedraw(true);
    // Alpha takes the values 1, 3, 5 up to 255, which is 128 steps; at 40 ms each the fade lasts
    // at least 5.12 seconds.
    for (int a = 1; a <= 255; a += kLogoFadeStep) {
        AlphaBlend(&target, 0, 0, w, h, &ncDraw, 0, 0, w, h, ConstantAlphaBlend(a));
        target.Refresh();
        Sleep(kLogoFadePauseMs);
    }
    // Ends on the full logo whatever the step is: a step of 10 would leave the loop at 251.
    AlphaBlend(&target, 0, 0, w, h, &ncDraw, 0, 0, w, h, ConstantAlphaBlend(255));
    target.Refresh();
}

void RunOpeningCredits() {
    PictureBox* preview = Preview();
    if (!preview) return;
    const std::int16_t savedIn = SkipFadeIn;
    const std::int16_t savedOut = SkipFadeOut;
    const std::int16_t savedRedraw = DesignerRedraw;
    SkipFadeIn = SkipFadeOut = DesignerRedraw = 0;
    CreditsPlaying = -1;
    if (OpeningCreditsRun.SetRunEnabled) OpeningCreditsRun.SetRunEnabled(false);
    if (OpeningCreditsRun.EnableAndFocusStop) OpeningCreditsRun.EnableAndFocusStop();
    CreditsRunActive = -1;
    const std::uint8_t savedType = CurCreditType;
    // A request left from an earlier run would end this one after its first type.
    StopCreditsRequested = 0;
    ncDraw.ClearPicture();
    preview->ClearPicture();
    preview->SetAutoRedraw(true);
    preview->Cls();
    if (OpeningCreditsRun.SetEditingEnabled) OpeningCreditsRun.SetEditingEnabled(false);
    bool musicStarted = false;
    if (PlayFanfare == -1) Prelude(*preview, musicStarted);
    for (int i = 1; i <= kCreditTypes; ++i) {
        CurCreditType = static_cast<std::uint8_t>(i);
        RedrawOpeningCredits(*preview);
        DoEvents();
        // SoundFile still holds the theme's path from the prelude, so PlaySoundFile is enough to
        // repeat it.
        if (MusicFlag == -1 && musicStarted) {
            MusicFlag = 0;
            PlaySoundFile();
        }
        if (StopCreditsRequested == -1) break;
    }
    StopSound();
    CurCreditType = savedType;
    // Must be 0 before UnlockDesignerControls, which returns at once while a run is active.
    CreditsRunActive = 0;
    UnlockDesignerControls();
    if (OpeningCreditsRun.SetRunEnabled) OpeningCreditsRun.SetRunEnabled(true);
    DesignerRedraw = savedRedraw;
    SkipFadeIn = savedIn;
    SkipFadeOut = savedOut;
    CreditsPlaying = 0;
    if (OpeningCreditsRun.SetEditingEnabled) OpeningCreditsRun.SetEditingEnabled(true);
    // Comes last, so that the still preview is drawn with the restored type and flags.
    if (OpeningCreditsRun.SelectCreditType) OpeningCreditsRun.SelectCreditType();
}

void StopOpeningCredits() {
    StopCreditsRequested = -1;
    // Called from the run's own DoEvents, this function returns into the loop, which then sees the
    // request and ends.
    DoEvents();
    StopSound();
    if (OpeningCreditsRun.SetRunEnabled) OpeningCreditsRun.SetRunEnabled(true);
    if (OpeningCreditsRun.SelectCreditType) OpeningCreditsRun.SelectCreditType();
}

void ResetOpeningCreditsPlaybackState() {
    PlayFanfare = StopCreditsRequested = 0;
    OpeningCreditsRun = OpeningCreditsRunHost{};
}

}  // namespace velmora
