// The game title and the studio logo fade-in.
#include "app/title_logo.h"

#include <string>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/hooks.h"
#include "core/startup_files.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/sound.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/main_window_layout.h"
#include "ui/screen_items.h"

namespace velmora {

AnyTimerState AnyTimer;
std::function<void()> AnyTimerChanged;
std::function<void()> AwaitTimerTick;

namespace {

constexpr const char* kProductName = "Velmora";
constexpr int kTitleStartSize = 60;
constexpr int kTitleBand = 170;  // the title must end within this many pixels below its top
constexpr Colour kTitleColour = RGB(124, 127, 19);
constexpr int kFadeTickMs = 25;
// The default wait gives up on a tick after this many rounds of one millisecond, so a
// stopped timer cannot hang the fade.
constexpr int kTickWaitBound = 250;

bool WaitOver() {
    return TimerTick == -1 || WaitActive == 0;
}

void DefaultAwaitTimerTick() {
    if (WaitsDisabled()) {
        TimerTick = -1;
        return;
    }
    for (int round = 0; round < kTickWaitBound && !WaitOver(); ++round) {
        DoEvents();
        if (!WaitOver()) Sleep(1);
    }
    if (!WaitOver()) TimerTick = -1;
}

void BlendLogo(PictureBox* target, int w, int h, int strength) {
    if (target)
        AlphaBlend(target, 0, 0, w, h, &BlendBack, 0, 0, w, h, ConstantAlphaBlend(strength));
}

// Loads the studio logo into BlendBack; when it is missing, says so and takes the fallback
// logo; when that is missing too, there is no logo to draw (false).
bool LoadStudioLogo() {
    const std::string name = Players[CurPlayer].LogoPicture.trimmed();
    const std::string folder = DataPath + "\\PicLogo";
    BlendBack.SetAutoSize(true);
    if (IsSafeName(name) && BlendBack.LoadPicture(SafeJoin(folder, name))) return true;
    MsgBox("Cannot find Studio Logo\r\n\r\n" + folder + "\\" + name + "\r\n\r\nUsing Logo000.jpg",
           MbCritical | MbOkOnly, AppTitle);
    if (BlendBack.LoadPicture(folder + "\\Logo000.jpg")) return true;
    BlendBack.ClearPicture();
    return false;
}

}  // namespace

void EnableAnyTimer(bool on, int intervalMs) {
    AnyTimer.Enabled = on;
    AnyTimer.Interval = intervalMs;
    if (AnyTimerChanged) AnyTimerChanged();
}

void DrawGameTitle() {
    PictureBox* back = Hooks.GameBack;
    if (!back) return;
    back->SetAutoRedraw(true);
    FontSpec font;
    font.name = AmtFontName;
    font.size = kTitleStartSize;
    back->SetFont(font);

    const int top = ToolkitRound(68.0 / 768.0 * ScrHeight);
    auto measure = [&] {
        TextRect r{10, top, ScrWidth - 20, top + kTitleBand};
        back->DrawText(kProductName, r, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_CALCRECT);
        return r;
    };
    // The bottom is compared with the title's own top + 170: a fixed 170 could never be met
    // once the top lies near it (tall windows), and the size stops at a minimum.
    TextRect measured = measure();
    while ((measured.right > ScrWidth || measured.bottom > top + kTitleBand) &&
           font.size > kMinTitleFontSize) {
        font.size -= 1;
        back->SetFont(font);
        measured = measure();
    }

    TextRect rect{10, top, ScrWidth, measured.bottom};
    const int format = DT_SINGLELINE | DT_CENTER | DT_VCENTER;
    TextRect shadow{rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1};
    back->SetForeColor(RGB(0, 0, 0));
    back->DrawText(kProductName, shadow, format);
    back->SetForeColor(kTitleColour);
    back->DrawText(kProductName, rect, format);
}

void FadeInStudioLogo(int target) {
    StopSound();
    const std::string fanfare = Players[CurPlayer].FanfareFile.trimmed();
    const bool hasFanfare = IsSafeName(fanfare);
    SoundFile = hasFanfare ? SafeJoin(DataPath + "\\StudioFanfare", fanfare) : std::string();
    SoundStopped = 0;
    auto playFanfare = [&] {
        if (hasFanfare) PlaySoundFile();
    };

    const bool hasLogo = LoadStudioLogo();
    ResetScreenItems();
    const int w = hasLogo ? BlendBack.Width() : 0;
    const int h = hasLogo ? BlendBack.Height() : 0;
    BlendBack.SetAutoSize(false);
    BlendBack.SetAutoRedraw(true);
    DoEvents();

    PictureBox* box = target == 1 ? Panel(4) : target == 2 ? Panel(5) : nullptr;
    if (!hasLogo) box = nullptr;

    if (CurProject.CreditsOn.get() == 0) {
        playFanfare();
    } else {
        TimerTick = 0;
        EnableAnyTimer(true, kFadeTickMs);
        playFanfare();
        for (int strength = 1; strength <= 253; strength += 3) {
            BlendLogo(box, w, h, strength);
            if (AwaitTimerTick)
                AwaitTimerTick();
            else
                DefaultAwaitTimerTick();
            if (WaitActive == 0) break;
            TimerTick = 0;
            // Clearing brings the panel's own picture back, so each step blends over the
            // clean background.
            if (box) box->Cls();
        }
        EnableAnyTimer(false, kFadeTickMs);
    }

    BlendLogo(box, w, h, 255);
    if (target == 2 && Panel(5)) Panel(5)->Refresh();
    BlendBack.SetAutoRedraw(false);
    BlendBack.SetAutoSize(false);
    BlendBack.ClearPicture();
    WaitActive = 0;
}

void ResetTitleLogoState() {
    AnyTimer = AnyTimerState{};
    AnyTimerChanged = nullptr;
    AwaitTimerTick = DefaultAwaitTimerTick;
}

}  // namespace velmora
