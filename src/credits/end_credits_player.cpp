// The end-credits roll and the drawing of one entry.
#include "credits/end_credits_player.h"

#include <string>

#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "credits/end_credit_lines.h"
#include "credits/end_credits_layout.h"
#include "gfx/alpha_panels.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/sound.h"
#include "platform/clock.h"
#include "platform/paths.h"

namespace velmora {

// Runs the end credits as one blocking sequence and draws single entries on the same panel.
// PlayEndCredits prepares the panel, plays the intro and logo, composes the background and then
// passes to RollEntries, which calls DrawCreditEntry for each used entry. Stopping is cooperative:
// other code sets CreditsStopRequest to -1, and the sequence notices it only at its own checks
// between steps. SoundFile and MusicFlag are shared by the intro and the film's music, so the
// intro has to finish before the music's name is set. Drawing reads its style from CurProject and
// may write default directions back into it.
std::int16_t CreditsPreviewOn = 0;
std::int16_t CreditsStopRequest = 0;
std::int16_t CurCreditStyle = 0;
std::function<void()> ShowEndCreditsLogo;

namespace {

constexpr int kPanelWidth = 560;
constexpr int kPanelHeight = 315;
// DT_CALCRECT makes DrawText only measure: it stores the needed size in the rectangle and draws
// nothing. DT_NOPREFIX keeps an ampersand in a name as a plain character. Both sets must wrap
// alike, or the measured block would not fit the drawn one.
constexpr int kMeasureFlags = DT_CALCRECT | DT_WORDBREAK | DT_CENTER | DT_NOPREFIX;  // 3089
constexpr int kBlockFlags = DT_WORDBREAK | DT_CENTER | DT_NOPREFIX;                  // 2065

bool Stopped() {
    return CreditsStopRequest == -1;
}

// The first test catches a field whose first byte is zero, whatever bytes follow it.
bool EmptyText(const FixedText<350>& t) {
    return t[0] == '\0' || t.trimmed().empty();
}

// The move of direction code d by k pixels.
void Direction(int d, int k, int& dx, int& dy) {
    // A code outside 1-4 leaves both at 0, so the copies fall straight under the final text. As y
    // grows downwards, code 1 moves up and left and code 4 down and right: code 4 with k 3 gives
    // (3, 3).
    dx = dy = 0;
    if (d == 1) dx = -k, dy = -k;
    if (d == 2) dx = -k, dy = k;
    if (d == 3) dx = k, dy = -k;
    if (d == 4) dx = k, dy = k;
}

// One effect of a style: its depth, colour and direction (a stored 0 becomes the default and
// is written back).
struct Effect {
    int depth = 0;
    Colour colour = 0;
    int direction = 0;
};

// CreditsDirB supplies the depth and CreditsPixelsB the direction, whatever the names suggest. The
// default direction 1 is stored only when the depth is above 0, so an unused highlight leaves the
// project unchanged.
Effect Highlight(int s) {
    ProjectRec& p = CurProject;
    Effect e{p.CreditsDirB[s],
             static_cast<Colour>(static_cast<std::int32_t>(p.CreditsEffectColourB[s])), 0};
    if (e.depth > 0 && static_cast<std::int32_t>(p.CreditsPixelsB[s]) == 0) p.CreditsPixelsB[s] = 1;
    e.direction = static_cast<std::int32_t>(p.CreditsPixelsB[s]);
    return e;
}

// The same reading from the A fields, with direction 4 as the default, opposite to the
// highlight's.
Effect Shadow(int s) {
    ProjectRec& p = CurProject;
    Effect e{p.CreditsDirA[s],
             static_cast<Colour>(static_cast<std::int32_t>(p.CreditsEffectColourA[s])), 0};
    if (e.depth > 0 && static_cast<std::int32_t>(p.CreditsPixelsA[s]) == 0) p.CreditsPixelsA[s] = 4;
    e.direction = static_cast<std::int32_t>(p.CreditsPixelsA[s]);
    return e;
}

// Draws the highlight's and then the shadow's stacks of copies, each copy by `draw`, moved
// 1 to depth pixels in the effect's direction.
template <typename Draw>
void DrawEffects(PictureBox& panel, int s, const Draw& draw) {
    // Both effects are read before the first copy is drawn. The shadow comes second, so it covers
    // the highlight where they overlap. The panel is left in the last effect's colour, so the
    // caller must set the entry's colour again before the text itself.
    for (const Effect& e : {Highlight(s), Shadow(s)}) {
        if (e.depth <= 0) continue;
        panel.SetForeColor(e.colour);
        for (int k = 1; k <= e.depth; ++k) {
            int dx = 0;
            int dy = 0;
            Direction(e.direction, k, dx, dy);
            draw(dx, dy);
        }
    }
}

void PrintAt(PictureBox& panel, const std::string& text, int x, int y, bool underline) {
    // Starts from the panel's current font and changes only the underline, so the name, size and
    // weight set by DrawCreditEntry carry on. The underline stays on the panel afterwards, which
    // is why each row states its own.
    FontSpec f = panel.Font();
    f.underline = underline;
    panel.SetFont(f);
    panel.SetCurrentX(x);
    panel.SetCurrentY(y);
    panel.Print(text);
}

void CheckMusic(int i, bool hasMusic) {
    // MusicFlag is -1 once the sound has ended; setting it back to 0 lets the next ending be
    // noticed too. Entries 1-3 never restart the music.
    if (i >= 4 && hasMusic && MusicFlag == -1) {
        PlaySoundFile();
        MusicFlag = 0;
    }
}

// The sound of a record's folder and file name through the safe path; false when the name is
// not one plain file name.
bool RecordSound(const FixedText<350>& folder, const FixedText<50>& file) {
    try {
        SoundFile = RecordSoundPath(folder.trimmed(), file.trimmed());
        return true;
    } catch (const RuntimeError& e) {
        // Only the unsafe-name error means "no sound"; other run-time errors go on to the caller.
        if (e.number() != ErrUnsafeName) throw;
        return false;
    }
}

void PlaceCreditsPanel(PictureBox& panel) {
    // Centred by half widths: a ScrWidth of 1024 gives 512 - 280 = 232.
    int left = ScrWidth / 2 - kPanelWidth / 2;
    int top = 27;
    if (ActionCode == kCreditsPreviewCode) {
        const PictureBox* main = Panel(0);
        left = 5;
        top = (main ? main->Top() : 0) + 5;
    }
    panel.Move(left, top, kPanelWidth, kPanelHeight);
    panel.SetBackColor(RGB(0, 0, 0));
    panel.ZOrder();
    panel.SetVisible(true);
    panel.SetAutoRedraw(true);
    // Cls clears drawn text but not the picture, so both calls are needed to remove what an
    // earlier roll left.
    panel.ClearPicture();
    panel.Cls();
    panel.Refresh();
}

void ShowTheatre() {
    const std::string name = CurGame.TheaterPicFile.trimmed();
    // A name that fails the test leaves panel 4 as it was, and the credits go on.
    if (!IsSafeName(name)) return;
    StretchPictureToPanel(SafeJoin(DataPath + "\\PicOther", name), 4);
    if (PictureBox* back = Panel(4)) back->Refresh();
}

void PlayIntro(PictureBox& panel) {
    const ProjectRec& p = CurProject;
    // A blank folder skips the whole intro, its pause and picture included.
    if (EmptyText(p.SecondSoundFolder)) return;
    Sleep(kCreditIntroPauseMs);
    const bool sound = RecordSound(p.SecondSoundFolder, p.SecondSoundFile);
    // A missing intro picture is left out; the intro still plays.
    if (!panel.LoadPicture(DataPath + "\\MstFiles\\draviksoundsystem.jpg")) panel.ClearPicture();
    panel.Refresh();
    if (sound) {
        PlaySoundFile();
        StopSoundAndWait();
    }
    panel.ClearPicture();
}

// The background, its dim in the project's colour and strength (the registers kept), and the
// design.
void ComposeBackground() {
    const ProjectRec& p = CurProject;
    // The dim's strength and colour are handed over in these two shared registers instead of as
    // arguments, so their old values are saved here and put back after the call.
    const Money savedB = ScratchCyB;
    const Money savedE = ScratchCyE;
    ScratchCyB = Money(CreditDimStrength(p));
    ScratchCyE = Money(static_cast<std::int32_t>(p.CreditsDimColour));
    ComposeCreditsPanel(p.CreditsDim.get() == -1);
    ScratchCyB = savedB;
    ScratchCyE = savedE;
}

// The entries, 2000 ms each, with the music (re)started.
void RollEntries(PictureBox& panel, bool hasMusic) {
    const int top = std::min(CreditLineTop(), kCreditLineCount);
    for (int i = 1; i <= kCreditLineCount; ++i) {
        // The music starts before entry 1 is tested, so it plays even when that entry is unused.
        if (i == 1 && hasMusic) {
            PlaySoundFile();
            MusicFlag = 0;
            Sleep(kCreditMusicPauseMs);
        }
        if (Stopped()) return;
        CheckMusic(i, hasMusic);
        if (i > top || CreditLine(i).Used != -1) continue;
        DrawCreditEntry(i);
        panel.Refresh();
        // Lets waiting window events be handled, so a press can set the stop request. The check
        // after it avoids a further two-second wait.
        DoEvents();
        CheckMusic(i, hasMusic);
        if (Stopped()) return;
        Sleep(kCreditEntryPauseMs);
        if (Stopped()) return;
        CheckMusic(i, hasMusic);
    }
}

}  // namespace

void PlayEndCredits() {
    // Must come first: opening the opening-credits designer leaves the request at -1, which would
    // end this roll at its first check.
    CreditsStopRequest = 0;
    PictureBox& panel = CreditsPanel();
    PlaceCreditsPanel(panel);
    StopSound();
    ShowTheatre();
    PlayIntro(panel);

    // Every way out stops the sound: a stop during the logo leaves no fanfare playing.
    if (Stopped()) return StopSound();
    // Calling an empty std::function throws, so the slot is tested first.
    if (ShowEndCreditsLogo) ShowEndCreditsLogo();
    if (Stopped()) return StopSound();
    StopSoundAndWait();
    if (Stopped()) return StopSound();

    const ProjectRec& p = CurProject;
    bool hasMusic = false;
    // A blank folder or an unsafe file name leaves hasMusic false, and the entries roll in
    // silence.
    if (!EmptyText(p.MusicFolder)) hasMusic = RecordSound(p.MusicFolder, p.MusicFile);
    ComposeBackground();
    if (Stopped()) return StopSound();
    MusicFlag = 0;
    try {
        RollEntries(panel, hasMusic);
    } catch (const RuntimeError&) {
        // A fault while the entries roll ends the roll quietly.
    }
    StopSound();
}

void DrawCreditEntry(int entry) {
    PictureBox& panel = CreditsPanel();
    const CreditLineRec& e = CreditLine(entry);
    panel.Cls();
    FontSpec font;
    font.name = e.FontName.trimmed();
    font.size = e.FontSize;
    font.bold = e.Bold != 0;
    font.italic = e.Italic != 0;
    font.underline = e.Underline != 0;
    panel.SetFont(font);
    panel.SetForeColor(e.ForeColor);
    // Only gives the designer's style its start value; the drawing below goes by s.
    if (CurCreditStyle == 0) CurCreditStyle = 1;
    // Each entry takes its own style's alignment test, highlight and shadow.
    const int s = entry == CurProject.CreditsByte ? 1 : 2;
    const ProjectRec& p = CurProject;

    const std::string t1 = e.Text[1].trimmed();
    const std::string t5 = e.Text[5].trimmed();
    const std::string t4 = e.Text[4].trimmed();
    // Only when both style fields are 2 is the entry drawn as one centred block; otherwise each
    // row uses its stored position.
    if (p.CreditsStyleB[s] == 2 && p.CreditsStyleC[s] == 2) {
        std::string block;
        if (!t1.empty()) block += t1 + "\r\n";
        // Text 5 is the middle row. If it is empty while texts 1 and 4 are filled, the two line
        // breaks meet and leave a blank line between them.
        if (!t5.empty()) block += t5;
        if (!t4.empty()) block += "\r\n" + t4;
        const int W = panel.Width();
        const int H = panel.Height();
        TextRect measure{0, 0, W - 1, H - 1};
        panel.DrawText(block, measure, kMeasureFlags);
        const int w = measure.Width();
        const int h = measure.Height();
        // For a 560 by 315 panel and a measured block of 200 by 60, left is 280 - 100 = 180 and
        // top is 157 - 30 = 127.
        TextRect at{W / 2 - w / 2, H / 2 - h / 2, 0, 0};
        at.right = at.left + w;
        at.bottom = at.top + h;
        DrawEffects(panel, s, [&](int dx, int dy) {
            TextRect moved{at.left + dx, at.top + dy, at.right + dx, at.bottom + dy};
            panel.DrawText(block, moved, kBlockFlags);
        });
        panel.SetForeColor(e.ForeColor);
        panel.DrawText(block, at, kBlockFlags);
        return;
    }

    // Positions 1, 2 and 3 belong to texts 1, 5 and 4. Only the middle row can be underlined here,
    // while the centred block underlines all its text.
    auto rows = [&](int dx, int dy) {
        PrintAt(panel, t1, e.X[1] + dx, e.Y[1] + dy, false);
        PrintAt(panel, t5, e.X[2] + dx, e.Y[2] + dy, e.Underline != 0);
        PrintAt(panel, t4, e.X[3] + dx, e.Y[3] + dy, false);
    };
    // The effects of all three rows are drawn before any final text, so no row's shadow can cover
    // another row's words.
    DrawEffects(panel, s, rows);
    panel.SetForeColor(e.ForeColor);
    rows(0, 0);
}

void ResetEndCreditsPlayerState() {
    CreditsPreviewOn = CreditsStopRequest = 0;
    CurCreditStyle = 0;
    ShowEndCreditsLogo = nullptr;
}

}  // namespace velmora
