// The award ceremony: the news item, the intro page, the category pages from 8 down to 1 with
// their sounds, statue and portraits, the acceptance speech, and the end of the turn engine's
// wait.
#include "events/award_ceremony.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>

#include "agenda/agenda.h"
#include "assistant/help_text.h"
#include "base/money.h"
#include "base/text_utils.h"
#include "core/award_files.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "events/award_categories.h"
#include "events/award_layout.h"
#include "events/award_results.h"
#include "events/award_screens.h"
#include "events/news_file.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/picture_blits.h"
#include "gfx/sound.h"
#include "gfx/sprites.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/mouse_pointer.h"
#include "platform/paths.h"
#include "ui/panel_styles.h"
#include "ui/player_style.h"
#include "ui/player_wait.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/text_fit.h"
#include "ui/wrapped_text.h"

namespace velmora {

std::int16_t CategoriesLeft = 0;
std::int16_t WinnerShown = 0;
std::int16_t FinalReveal = 0;
std::int16_t NoCeremony = 0;
SpeechBoxPlace SpeechBox;

namespace {

bool gOpeningUp = false;          // the opening page with its three buttons stands
constexpr int kWayOnText = 2141;  // "Go on with the ceremony by"

using namespace award_layout;

constexpr int kCeremonyScreen = 112;
constexpr int kButtonSprite = 23;
constexpr int kFormatCentredWrapped = 17;
constexpr int kFormatCentredLine = 33;
constexpr int kAwardsNews = 85;
constexpr int kNoCeremonyAgenda = 286;
constexpr int kIntroHelp = 258;
// A sound whose length cannot be read is waited for this long at most.
constexpr int kUnknownSoundMs = 30000;
constexpr int kSoundMarginMs = 2000;

bool IsHuman(int studio) {
    return studio >= 1 && studio <= 10 && CurGame.HumanFlags[studio].get() == -1;
}

int Winner(int c) {
    return AwardWinnerPlace(CurAward, c);
}

// Lowers NomCategory (and CategoriesLeft with it) past the categories without a winner.
void SkipCategoriesWithoutWinner() {
    while (NomCategory > 0 && Winner(NomCategory) == 0) {
        --NomCategory;
        --CategoriesLeft;
    }
}

void ClearPanel() {
    if (PictureBox* box = Panel(0)) {
        box->Cls();
        box->Refresh();
    }
}

// True while a ceremony sound is waited for: the window's events run meanwhile, and a click
// on the page must not start another step inside the one that waits.
bool gSoundWait = false;

// The length of a wav file in milliseconds from its header; 0 when it cannot be read.
int WavLengthMs(const std::string& gamePath) {
    std::ifstream in(ResolvePath(gamePath), std::ios::binary);
    if (!in) return 0;
    char head[12];
    if (!in.read(head, 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return 0;
    auto u32 = [](const char* b) {
        return static_cast<unsigned>(static_cast<unsigned char>(b[0])) |
               static_cast<unsigned>(static_cast<unsigned char>(b[1])) << 8 |
               static_cast<unsigned>(static_cast<unsigned char>(b[2])) << 16 |
               static_cast<unsigned>(static_cast<unsigned char>(b[3])) << 24;
    };
    unsigned byteRate = 0;
    char chunk[8];
    while (in.read(chunk, 8)) {
        const unsigned size = u32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            char fmt[16];
            if (size < 16 || !in.read(fmt, 16)) return 0;
            byteRate = u32(fmt + 8);
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (byteRate == 0) return 0;
            return static_cast<int>(static_cast<double>(size) * 1000.0 / byteRate);
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    return 0;
}

// Plays a ceremony sound of MstFiles and waits until it has ended. The end flag is cleared
// first, so an earlier sound cannot end this wait, and the wait gives up after the sound's
// length and a margin, so a sound device that never reports the end cannot hold the
// ceremony (and the turn waiting on it) for ever.
void PlayAndWait(const char* file) {
    gSoundWait = true;
    SoundFile = DataPath + "\\MstFiles\\" + file;
    MusicFlag = 0;
    PlaySoundFile();
    int bound = WavLengthMs(SoundFile);
    if (bound <= 0) bound = kUnknownSoundMs;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(bound + kSoundMarginMs);
    WaitForPlayer({"award sound",
                   [deadline] {
                       return MusicFlag == -1 || !Media.IsPlaying() ||
                              std::chrono::steady_clock::now() >= deadline;
                   },
                   {}});
    gSoundWait = false;
}

// A page takes a while to come up: the fanfare before the first, the nominees' portraits one
// after another. A page that comes up at once (nominees without portraits, a winner) is held
// for a moment all the same, and a page whose last nominee has just come up is held a little
// longer, so that a quick second click cannot take it away unseen. Meanwhile the pointer is
// the hourglass; once the page stands, the clicks made while it came up are thrown away, so
// the player's next click lands on the page he sees whole.
constexpr int kPageStandsMs = 1000;
constexpr int kWholePageStandsMs = 500;
long long gPageStart = 0;  // the pauses asked before the page came up

void PreparePage() {
    SetMousePointer(PointerShape::Hourglass);
    gPageStart = PauseAskedMs();
}
void PageReady() {
    const long long shown = PauseAskedMs() - gPageStart;
    Sleep(static_cast<int>(std::max<long long>(kPageStandsMs - shown, kWholePageStandsMs)));
    SetMousePointer(PointerShape::Arrow);
    DropPendingInput();
}

// The style of the panel the ceremony draws on, as the ceremony found it. The month step runs
// the ceremony in the turn of the studio that played last, often one the program runs, and the
// ceremony's pages take that studio's style: its end gives the panel back the font and colour
// the person's screens had, which the screens after it keep drawing in.
struct FoundStyle {
    int panel = 0;
    FontSpec font;
    Colour fore = 0;
};
std::optional<FoundStyle> gFoundStyle;

void KeepFoundStyle() {
    gFoundStyle.reset();
    if (const PictureBox* box = Panel(ActivePanel))
        gFoundStyle = FoundStyle{ActivePanel, box->Font(), box->ForeColor()};
}

// The ceremony is over (ended, skipped or with nothing left): the panel's style is given back
// and `code` ends the turn engine's wait.
void EndCeremony(int code) {
    if (gFoundStyle) {
        if (PictureBox* box = Panel(gFoundStyle->panel)) {
            box->SetFont(gFoundStyle->font);
            box->SetForeColor(gFoundStyle->fore);
        }
    }
    gFoundStyle.reset();
    gOpeningUp = false;
    UserChoice = code;
}

void PlaySound(const char* file) {
    SoundFile = DataPath + "\\MstFiles\\" + file;
    PlaySoundFile();
}

// The awards picture over mb(0). A missing picture is reported once and looked for once
// more after the message; still missing, the ceremony goes on without it.
void LoadAwardsPicture() {
    const std::string name = TrimBlanks(CurGame.AwardsPicFile.str());
    const std::string folder = DataPath + "\\PicOther\\";
    std::string path = SetMainPanelPicture(name, folder);
    if (path.empty()) {
        std::string shown = name;
        ShowMissingImageMsg(shown, 1);
        path = SetMainPanelPicture(name, folder);
    }
    if (!path.empty()) StretchPictureToPanel(path, 0);
    if (PictureBox* box = Panel(0)) box->SetAutoRedraw(true);
}

void HideSpeechControls() {
    aTextVisible = false;
    aTextText.clear();
    aSpeechVisible = {false, false};
    aSpeechCaption = {};
}

// The speech box and its two labels, empty, over the winner page.
void ShowSpeechControls() {
    SpeechBox.Left = 10;
    SpeechBox.Top = OfHeight(140.0 / 768);
    SpeechBox.Width = ScrWidth - 24;
    SpeechBox.Height = 20;
    SpeechBox.FontName = TrimBlanks(MainFontName);
    SpeechBox.FontSize = 10;
    aTextText.clear();
    aTextVisible = true;
    aSpeechCaption = {};
    aSpeechVisible = {true, true};
}

std::string Fixed4(int year) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", year);
    return text;
}

void DrawIntro() {
    const int w = ScrWidth;
    const int h = ScrHeight;
    const int box = Round(100.0 / 768 * h);
    struct Line {
        std::string text;
        double step;  // of the screen height, after the line before
        int sizeCode;
    };
    // "WELCOME" stands on the curtain's valance, above its gold rail: one step of the others
    // put it on the rail at 1,024 x 768. The lines after it keep their places.
    const Line lines[6] = {
        {UpperCaseText("Welcome"), 35.0 / 768, 1},     {"to the", 65.0 / 768, 2},
        {GetPlayerDictText(83), 30.0 / 768, 3},        {"and the", 50.0 / 768, 2},
        {Fixed4(CurGame.GameYear - 1), 50.0 / 768, 3}, {GetPlayerDictText(81), 50.0 / 768, 4},
    };
    double top = 0;
    for (const Line& line : lines) {
        top += line.step * h;
        const int t = Round(top);
        DrawWrappedText(1, t, w, t + box, kFormatCentredWrapped, TrimBlanks(AmtFontName),
                        line.sizeCode, 1, line.text);
    }
}

}  // namespace

void StartAwardCeremony() try {
    ErrorGuard guard("Start Award Ceremony");
    ErrCallLine = 1;
    if (CurGame.YearReleaseCounts[2] == 0) return;

    ErrCallLine = 2;
    ClearNewsRec();
    CurNews.Year = CurGame.GameYear;
    CurNews.Month = CurGame.GameMonth[1];
    CurNews.Studio = CurPlayer;
    CurNews.Headline = std::to_string(CurGame.GameYear - 1) + " " + GetPlayerDictText(81);
    CurNews.NewsType = kAwardsNews;
    CurNews.SubType = ToByte(CurGame.YearsPlayed);
    CurNews.FinanceFlag = 0;
    CurNews.Prominence = 7;
    WriteNewsRec();

    ErrCallLine = 3;
    NoCeremony = 0;
    int winners = 0;
    for (int c = 1; c <= kAwardCategories; ++c)
        if (Winner(c) != 0) ++winners;
    if (winners == 0) {
        SetAgendaItem(kNoCeremonyAgenda);
        UserChoice = kCeremonyNoWinners;
        NoCeremony = -1;
        return;
    }

    ErrCallLine = 4;
    LoadAwardsPicture();

    ErrCallLine = 5;
    CurScreen = kCeremonyScreen;
    KeepFoundStyle();
    ApplyPlayerStyleToPanel();
    ResetScreenItems();
    for (ScreenItem& it : ScreenItems) {
        it.Caption1Colour = it.Caption2Colour = it.ValueColour = MainTextColor();
        it.Caption1 = "";
        it.ValueText = "";
        it.Caption1Align = 0;
        it.IsShown = -1;
    }

    ErrCallLine = 6;
    int humans = 0;
    for (int s = 1; s <= CurGame.NumStudios && s <= 10; ++s)
        if (IsHuman(s)) ++humans;
    ScreenLayoutRec& L = ScreenLayout;
    L.BlockText = humans >= 2 ? GetHelpText(kIntroHelp) : std::string();

    ErrCallLine = 7;
    std::int16_t year = CurGame.YearsPlayed;
    ReadAwardDB(year);
    TallyWinners();

    ErrCallLine = 8;
    for (int k = 1; k <= 31; ++k) ScreenItems[k].IsShown = 0;
    const std::pair<int, const char*> buttons[3] = {
        {kCeremonySoundOff, "Start Ceremony / Sound Off"},
        {kCeremonySoundOn, "Start The Ceremony / Sound On"},
        {kCeremonySkip, "Skip The Ceremony"},
    };
    for (const auto& [item, caption] : buttons) {
        ScreenItem& it = ScreenItems[item];
        it.Caption1 = caption;
        it.Sprite1Type = kButtonSprite;
        it.IsShown = -1;
    }

    ErrCallLine = 9;
    const int labelWidth = CurGame.LabelWidthMax;
    const int left = OfWidth(300.0 / 1024);
    L.ColumnCount = 1;
    L.ColRows[1] = 31;
    L.ColTop[1] = 0;
    L.ColLeft[1] = I16(left);
    L.ColRight[1] = I16(Round(left + 300.0 / 1024 * ScrWidth));
    L.ColBottom[1] = I16(PanelHeight() - 2);
    L.HelpLeft[1] = I16(left);
    L.HelpRight[1] = I16(left + labelWidth);
    L.Cap1Left[1] = I16(left + labelWidth + 5);
    L.Cap1Right[1] = I16(Round(L.Cap1Left[1] + 250.0 / 1024 * ScrWidth));
    L.Sprite1X[1] = L.Cap1Right[1];
    L.Sprite1End[1] = I16(L.Cap1Right[1] + labelWidth);
    L.BlockLeft = 1;
    // The help text starts below the last button (row 29), so the two never overlap.
    L.BlockTop = I16(30 * LineHeight);
    L.BlockRight = ScrWidth;
    L.BlockBottom = I16(OfWidth(500.0 / 768));
    L.BlockFormat = kFormatCentredWrapped;
    L.BlockColour = 4;

    ErrCallLine = 10;
    CategoriesLeft = 8;
    FinalReveal = 0;
    DrawScreenItems();
    ErrCallLine = 11;
    DrawIntro();
    gOpeningUp = true;
} catch (...) {
    GuardedProcedureFailed();
}

void AwardCeremonyClick() {
    if (NoCeremony == -1 || gSoundWait) return;
    bool speechSaved = false;
    if (aTextVisible) {
        std::string speech = TrimBlanks(aTextText);
        if (speech.size() > kSpeechLength) speech.resize(kSpeechLength);
        if (!speech.empty()) {
            CurAward.AcceptanceSpeech = speech;
            WriteAwardDB(CurGame.YearsPlayed);
            speechSaved = true;
        }
        HideSpeechControls();
    }

    auto startCategories = [] {
        ClearPanel();
        ApplyPlayerStyleToPanel();
        NomCategory = 8;
        CategoriesLeft = 8;
        SkipCategoriesWithoutWinner();
        WinnerShown = 0;
        DrawCeremonyPage();
    };

    if (CurItem == kCeremonySoundOff || CurItem == kCeremonySoundOn || CurItem == kCeremonySkip)
        gOpeningUp = false;
    switch (CurItem) {
        case kCeremonySoundOff:
            SoundOn = 0;
            PreparePage();
            startCategories();
            PageReady();
            return;
        case kCeremonySoundOn:
            SoundOn = -1;
            PreparePage();
            PlayAndWait("award4.wav");
            startCategories();
            PageReady();
            return;
        case kCeremonySkip:
            MarkTopTenAwards();
            EndCeremony(kCeremonyEnded);
            return;
        case kCeremonyReveal:
            StopSound();
            if (WinnerShown == 0) {
                WinnerShown = -1;
                const int p = NomCategory > 0 ? Winner(NomCategory) : 0;
                if (p != 0)
                    PlaySound(IsHuman(CurAward.NomStudio(NomCategory, p)) ? "award3.wav"
                                                                          : "award2.wav");
                if (CategoriesLeft == 1) FinalReveal = -1;
                PreparePage();
                DrawCeremonyPage();
                PageReady();
                return;
            }
            --CategoriesLeft;
            WinnerShown = 0;
            --NomCategory;
            SkipCategoriesWithoutWinner();
            if (CategoriesLeft <= 0) {
                if (speechSaved) PlayAndWait("award3.wav");
                MarkTopTenAwards();
                EndCeremony(kCeremonyEnded);
                return;
            }
            PreparePage();
            ClearPanel();
            DrawCeremonyPage();
            PageReady();
            return;
        default:
            PreparePage();
            DrawCeremonyPage();
            PageReady();
            return;
    }
}

namespace {

// Whether the page shows the winner's portrait: the winner page of a category of people.
bool ShowsWinnerPortrait(int c, int winner) {
    return WinnerShown == -1 && winner != 0 && c >= AwardBestDirector &&
           c <= AwardBestSupportingActress;
}

// Nominee column k, of `rows` rows, stands clear of the other nominees' portraits and of the
// winner's where the page shows it: where a portrait's height meets the column's rows, the
// column begins after it or ends before it, on the side of the column's middle the portrait
// stands.
void KeepClearOfPortraits(int k, int rows, bool winnerPortrait) {
    constexpr int kGap = 4;  // pixels between a portrait and a line beside it
    ScreenLayoutRec& L = ScreenLayout;
    const int top = L.ColTop[k];
    const int bottom = top + rows * LineHeight;
    const int middle = (L.ColLeft[k] + L.ColRight[k]) / 2;
    for (int p = 1; p <= kAwardPlaces + 1; ++p) {
        if (p == k || (p > kAwardPlaces && !winnerPortrait)) continue;
        int x = 0;
        int y = 0;
        if (p > kAwardPlaces)
            NomineePicturePosition(3, 0, x, y);
        else
            NomineePicturePosition(2, p, x, y);
        if (y >= bottom || y + kPortraitHeight <= top) continue;
        if (x + kPortraitWidth <= middle)
            L.ColLeft[k] = I16(std::max<int>(L.ColLeft[k], x + kPortraitWidth + kGap));
        else if (x >= middle)
            L.ColRight[k] = I16(std::min<int>(L.ColRight[k], x - kGap));
    }
    L.Cap1Left[k] = L.ColLeft[k];
    L.Cap1Right[k] = L.ColRight[k];
}

}  // namespace

void DrawCeremonyPage() {
    if (NoCeremony == -1) return;
    CurScreen = kCeremonyScreen;
    ResetScreenItems();
    if (NomCategory <= 0) {
        EndCeremony(kCeremonyNothingLeft);
        return;
    }
    const int c = NomCategory;
    for (ScreenItem& it : ScreenItems) {
        it.Caption1Colour = it.Caption2Colour = it.ValueColour = MainTextColor();
        it.Caption1 = "";
        it.Caption1Align = 2;
        it.IsShown = -1;
    }
    ScreenLayoutRec& L = ScreenLayout;
    for (int p = 1; p <= kAwardPlaces; ++p) {
        ScreenItem* rows[3] = {&ScreenItems[3 * p - 2], &ScreenItems[3 * p - 1],
                               &ScreenItems[3 * p]};
        if (CategoriesLeft < 1) {
            for (ScreenItem* it : rows) it->IsShown = 0;
            L.ColAnnounce[p] = 0;
            continue;
        }
        const std::string credit = CurAward.NomCredit(c, p).trimmed();
        const std::string studio = CurAward.NomStudioName(c, p).trimmed();
        rows[0]->Caption1 = credit == "(0)" ? std::string() : credit;
        rows[1]->Caption1 = CurAward.NomTitle(c, p).trimmed();
        rows[2]->Caption1 = studio == "0" ? std::string() : studio;
        L.ColAnnounce[p] = static_cast<std::int16_t>(CurAward.NomTalentId(c, p) > 0 ? -1 : 0);
    }
    ScreenItem& button = ScreenItems[kCeremonyReveal];
    button.Caption1 = (WinnerShown == -1 || CategoriesLeft < 1)
                          ? std::string("Continue")
                          : "And the " + TrimBlanks(GetPlayerDictText(82)) + " goes to";
    button.Sprite1Type = kButtonSprite;
    button.Caption1Align = 0;

    const int w = Winner(c);
    if (CategoriesLeft > 0 && w != 0) {
        const std::string texts[3] = {CurAward.NomCredit(c, w).str(), CurAward.NomTitle(c, w).str(),
                                      CurAward.NomStudioName(c, w).str()};
        for (int k = 0; k < 3; ++k) {
            ScreenItem& it = ScreenItems[17 + k];
            it.Caption1 = TrimBlanks(texts[k]);
            it.Caption1Colour = BrightTextColor();
        }
    }

    // Five nominee columns in an arch, the button, and the winner column.
    struct Col {
        int first;
        int rows;
        double left;  // of the width (column 1 starts at pixel 1)
        double top;   // of the height
        double width;
    };
    const Col cols[7] = {
        {1, 3, 0, 425.0 / 768, 300.0 / 1024},
        {4, 3, 152.0 / 1024, 220.0 / 768, 300.0 / 1024},
        {7, 3, 352.0 / 1024, 170.0 / 768, 300.0 / 1024},
        {10, 3, 553.0 / 1024, 220.0 / 768, 300.0 / 1024},
        {13, 3, 713.0 / 1024, 425.0 / 768, 300.0 / 1024},
        {16, 1, 260.0 / 1024, 460.0 / 768, 0},
        {17, 3, 360.0 / 1024, 400.0 / 768, 301.0 / 1024},
    };
    const int labelWidth = CurGame.LabelWidthMax;
    for (int k = 1; k <= 7; ++k) {
        const Col& col = cols[k - 1];
        const int left = k == 1 ? 1 : OfWidth(col.left);
        L.ColRows[k] = I16(col.rows);
        L.ColLeft[k] = I16(left);
        L.ColTop[k] = I16(OfHeight(col.top));
        L.ColBottom[k] = I16(PanelHeight() - 2);
        if (k == 6) {
            L.HelpLeft[k] = I16(left);
            L.HelpRight[k] = I16(left + labelWidth);
            L.Cap1Left[k] = I16(left + labelWidth + 5);
            L.Cap1Right[k] = I16(Round(L.Cap1Left[k] + 350.0 / 1024 * ScrWidth));
            L.Sprite1X[k] = L.Cap1Right[k];
            L.Sprite1End[k] = I16(L.Cap1Right[k] + labelWidth);
            L.ValueLeft[k] = L.Sprite1End[k];
            L.ValueRight[k] = I16(L.Sprite1End[k] + 1);
            L.ColRight[k] = L.ValueRight[k];
        } else {
            L.ColRight[k] = I16(Round(left + col.width * ScrWidth));
            L.Cap1Left[k] = L.ColLeft[k];
            L.Cap1Right[k] = L.ColRight[k];
            if (k <= kAwardPlaces) KeepClearOfPortraits(k, col.rows, ShowsWinnerPortrait(c, w));
        }
    }
    // At 1024 pixels the button's caption and picture reach into the lower nominee columns,
    // whose third row (the studio) stands where the button's row would: the button then goes
    // just below the nominees' rows.
    for (const int low : {1, 5}) {
        const bool across = L.Cap1Left[6] < L.ColRight[low] && L.ColLeft[low] < L.Sprite1End[6];
        const int below = L.ColTop[low] + cols[low - 1].rows * LineHeight + 2;
        if (across && L.ColTop[6] < below) L.ColTop[6] = I16(below);
    }
    L.ColumnCount = static_cast<std::int16_t>(WinnerShown == -1 ? 7 : 6);
    L.DrawOver = static_cast<std::int16_t>(WinnerShown == 0 ? -1 : 0);
    PopUpKind = static_cast<std::int16_t>(NomCategory);
    // The winner page leaves EventFlag at -1 after the ceremony too: the month step that runs
    // next reads it as "skip this month's talent-death check" and clears it at its end.
    EventFlag = WinnerShown;

    const std::string name(AwardCategoryName(c));
    const int top = OfHeight(430.0 / 768);
    // The winner page clears the panel as its items are drawn, taking this line with it (the
    // name stands at the top there instead), so only the nominees page draws it.
    if (WinnerShown == 0)
        DrawWrappedText(1, top, ScrWidth, top + OfHeight(60.0 / 768), kFormatCentredWrapped,
                        TrimBlanks(AmtFontName), 1, 1, name);
    ApplyPlayerStyleToPanel();
    // A nominee's name, title or studio keeps its start within its column, clear of the
    // portraits beside it: the page's font steps down before a line gives up letters at its
    // end.
    DrawScreenRowsFitting({{1, 1, 3}, {2, 4, 6}, {3, 7, 9}, {4, 10, 12}, {5, 13, 15}, {7, 17, 19}});

    if (WinnerShown == -1 && w != 0) {
        if (ShowsWinnerPortrait(c, w)) {
            const int keptId = CurTalentId;
            const TalentRec keptTalent = CurTalent;
            WorkText = CurAward.NomCredit(c, w).trimmed();
            CurTalent = TalentRec();
            const int id = CurAward.NomTalentId(c, w);
            if (id > 0) {
                CurTalentId = id;
                ReadTalentRec();
            }
            ShowNomineePicture(3, w, CurAward.NomCredit(c, w).trimmed());
            CurTalentId = keptId;
            CurTalent = keptTalent;
            if (PictureBox* box = Panel(0)) box->Refresh();
        }
        DrawWrappedText(1, 20, ScrWidth, 80, kFormatCentredWrapped, TrimBlanks(AmtFontName), 1, 1,
                        name);
        ApplyPlayerStyleToPanel();
        SpriteX = I16(OfWidth(500.0 / 1024));
        SpriteY = I16(OfHeight(70.0 / 768));
        BlitOtherPicture();
        if (PictureBox* box = Panel(0)) box->Refresh();

        if (IsHuman(CurAward.NomStudio(c, w)) && FinalReveal == -1) {
            DrawWrappedText(1, 50, ScrWidth, 80, kFormatCentredLine, TrimBlanks(AmtFontName), 2, 1,
                            "Your Acceptance Speech");
            if (PictureBox* box = Panel(0)) box->Refresh();
            ShowSpeechControls();
        }
    }
}

void SpeechTyped(const std::string& text) {
    std::string t = text.substr(0, kSpeechLength);
    aTextText = t;
    aSpeechCaption = {t, t};
}

std::string CeremonyWayOn() {
    if (CurScreen != kCeremonyScreen || NoCeremony == -1) return {};
    std::string ways;
    if (gOpeningUp) {
        for (const int item : {kCeremonySoundOff, kCeremonySoundOn, kCeremonySkip}) {
            if (!ways.empty()) ways += item == kCeremonySkip ? " or " : ", ";
            ways += "\"" + TrimBlanks(ItemText(ScreenItems[item].Caption1)) + "\"";
        }
    } else {
        // A category's page goes on by its one button: the reveal, then Continue.
        const std::string button = TrimBlanks(ItemText(ScreenItems[kCeremonyReveal].Caption1));
        if (button.empty()) return {};
        ways = "\"" + button + "\"";
    }
    return TrimBlanks(GetDictText(kWayOnText)) + " " + ways + ".";
}

void ResetAwardCeremonyState() {
    gOpeningUp = false;
    CategoriesLeft = 0;
    WinnerShown = 0;
    FinalReveal = 0;
    NoCeremony = 0;
    SpeechBox = SpeechBoxPlace();
    gSoundWait = false;
    gFoundStyle.reset();
}

}  // namespace velmora
