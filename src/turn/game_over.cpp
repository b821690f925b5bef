// The end of the game: the winner, the closing news, the hall of fame and the game-over screen.
#include "turn/game_over.h"

#include <cstdio>
#include <string>

#include "assistant/assistant_window.h"
#include "core/fame_hall.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "events/news_file.h"
#include "events/trade_paper.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/menu_bar.h"
#include "gfx/sprites.h"
#include "platform/mouse_pointer.h"
#include "platform/paths.h"
#include "records/hall_of_fame.h"
#include "setup/main_menu.h"
#include "turn/game_report.h"
#include "ui/panel_styles.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {

std::int16_t GameOverNewsDone = 0;

namespace {

// The winner the game's end found last (0: nobody), for the studio the finished game is shown
// for. Not saved: a finished game loaded finds it again.
int gWinner = 0;

constexpr int kStudios = 10;
constexpr int kEndGameEntry = 2;
// The menu-bar entries that go dark; 7, 11, 14, 16, 17, 23 and 25 (the records) keep theirs.
constexpr int kDarkEntries[] = {0, 1, 3, 4, 5, 6, 8, 9, 10, 12, 13, 15, 18, 19, 20, 21, 22, 24};
constexpr int kWinnerNewsType = 79;
constexpr int kNobodyNewsType = 87;

constexpr int kHintItems[] = {23, 24};
constexpr int kSaveItem = 26;
constexpr int kExitItem = 28;
constexpr int kReportItem = 30;
constexpr int kRows = 30;
constexpr int kNormalButton = 23;
constexpr int kHeadingColour = 4;  // the player's heading colour in the style

bool IsHuman(int studio) {
    return CurGame.HumanFlags[studio] == Flag::True;
}

int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// The closing news item, for the winner or for nobody.
void AnnounceTheEnd(int winner, Money best) {
    const GameRec& g = CurGame;
    ClearNewsRec();
    CurNews.Year = g.GameYear;
    CurNews.Month = g.GameMonth[1];
    CurNews.Prominence = 1;
    CurNews.SubType = 0;
    CurNews.FinanceFlag = 0;
    CurNews.Line2 = "The Game Is Over!";
    if (winner > 0) {
        CurNews.Studio = winner;
        CurNews.Headline = GetPlayerFullName() + " " + "Wins!";
        CurNews.Line3 = Players[winner].StudioName.trimmed();
        CurNews.Line4 = std::string("Wins With Total Assets Of") + " " + FormatMoney(best);
        CurNews.Story = "Cinevale Loves A Winner!";
        CurNews.NewsType = kWinnerNewsType;
    } else {
        CurNews.Studio = static_cast<int>(g.NumStudios);
        CurNews.Headline = "Nobody Wins!";
        CurNews.Story = "Cinevale Loves A Loser!";
        CurNews.NewsType = kNobodyNewsType;
    }
    EventFlag = 0;
    WriteNewsRec();
    OpenDailyFlixPaper();
}

// Whether the game's own trade paper already holds the item of its end. The paper is the game's
// witness, saved and loaded with it: the item is written in the month the game ended, which is
// the last month of a finished game, so only the items of that month are read, from the last.
bool EndAnnouncedInPaper() {
    const GameRec& g = CurGame;
    const auto monthKey = [](long long year, long long month) { return year * 12 + month; };
    const long long ended = monthKey(g.GameYear, g.GameMonth[1]);
    const NewsRec composing = CurNews;
    bool announced = false;
    for (long long n = NewsRecordCount(NewsFile::Headlines); n >= 1 && !announced; --n) {
        if (!ReadNewsRec(NewsFile::Headlines, n) || monthKey(CurNews.Year, CurNews.Month) < ended)
            break;
        announced = CurNews.NewsType == kWinnerNewsType || CurNews.NewsType == kNobodyNewsType;
    }
    CurNews = composing;
    return announced;
}

void LayOutGameOverScreen() {
    ScreenLayoutRec& L = ScreenLayout;
    const int w = ScrWidth;
    const PictureBox* mb = Panel(ActivePanel);
    L.ColumnCount = 1;
    L.ColRows[1] = kRows;
    L.ColLeft[1] = ToInt16(Nearest(w * 350.0 / 1024.0));
    L.ColTop[1] = LineHeight;
    L.ColRight[1] = ToInt16(Nearest(w * 300.0 / 1024.0) + L.ColLeft[1]);
    L.ColBottom[1] = ToInt16((mb ? mb->Height() : 0) - 2);
    L.HelpLeft[1] = L.ColLeft[1];
    L.HelpRight[1] = ToInt16(L.HelpLeft[1] + ColumnMargin);
    const int r = Nearest(w * 50.0 / 1024.0) + (L.ColRight[1] - L.ColLeft[1]) / 2;
    L.Cap1Left[1] = L.HelpRight[1];
    L.Cap1Right[1] = ToInt16(L.Cap1Left[1] + r - ColumnMargin);
    L.Sprite1X[1] = L.Cap1Right[1];
    L.Sprite1End[1] = ToInt16(L.Sprite1X[1] + ColumnMargin);
    L.ValueLeft[1] = L.Sprite1End[1];
    L.ValueRight[1] = ToInt16(L.ValueLeft[1] + r - ColumnMargin);
}

void ExitGame() {
    // As the quit to the main menu: the options start again from the player's own records, not
    // from the options of this game or the cash, pay and possessions its owners ended it with.
    ReturnToMainMenu(true);
}

}  // namespace

int GameOverStudio() {
    // A person who won: the screen stands on his office, and the finished game is his.
    if (gWinner >= 1 && gWinner <= kStudios && IsHuman(gWinner)) return gWinner;
    for (int i = kStudios; i >= 1; --i)
        if (IsHuman(i)) return i;
    return CurGame.NumStudios >= 1 ? static_cast<int>(CurGame.NumStudios) : CurPlayer;
}

void ShowFinishedGame() {
    if (CurGame.GameOver == Flag::True) CurPlayer = GameOverStudio();
}

void DeclareGameOver() {
    // The rule that ended the game (a computer studio's premiere, a posting) finishes its own
    // step on its own studio: the walks below go through every studio, and CurPlayer comes back.
    const KeepCurPlayer keep;
    GameRec& g = CurGame;
    CurScreen = kGameOverScreen;
    // Nothing of the screen the game ended on stays over its end: the project list, the source
    // list and its price label would open or buy the finished game's films.
    HideScreenLists();
    MenuItems(kEndGameEntry).Enabled = -1;
    for (int entry : kDarkEntries) MenuItems(entry).Enabled = 0;

    ActionCode = 0;
    ScratchCyC = Money(kFameScoreOnly);
    Money best;
    int winner = 0;
    for (int i = 1; i <= g.NumStudios; ++i) {
        CurPlayer = i;
        OpenHallOfFame();
        if (FameHall[0].FameTotal > best) {
            best = FameHall[0].FameTotal;
            winner = i;
        }
    }
    gWinner = winner;
    const int saved = CurPlayer;
    CurPlayer = winner > 0 ? winner : saved;
    BlitMenuBar();

    // The end is announced once a game: not again when the player comes back to its screen, nor
    // when a finished game is loaded (its paper holds the item already).
    if (GameOverNewsDone == 0 && !EndAnnouncedInPaper()) AnnounceTheEnd(winner, best);
    GameOverNewsDone = -1;
    CurPlayer = saved;

    for (int i = 1; i <= kStudios; ++i) {
        if (!IsHuman(i)) continue;
        CurPlayer = i;
        EnterHallOfFame();
    }
    ScratchCyC = Money();

    const std::string background = GameOverBackground(winner);
    if (PictureBox* mb0 = Panel(0)) mb0->LoadPicture(background);
    StretchPictureToPanel(background, 0);

    g.GameOver = Flag::True;
    // The screen, its top bar and its style are of one studio, the one the finished game is
    // handed to: the top bar names it also when nothing of a turn drew it (a game loaded).
    CurPlayer = GameOverStudio();
    DrawStudioNameBar();
    DrawGameOverScreen();
    if (g.MenuBarReady == 0) g.MenuBarReady = Flag::True;
}

std::string GameOverBackground(int winner) {
    if (winner < 1 || winner > kStudios || !IsHuman(winner))
        return DataPath + "\\MstPics\\DefaultD.jpg";
    char name[24];
    std::snprintf(name, sizeof name, "offcD%02d.bmp", winner);
    return DataPath + "\\PicDim\\" + name;
}

void DrawGameOverScreen() {
    ResetScreenItems();
    const Colour yellow = CurGame.ItemColorYellow;
    for (ScreenItem& it : ScreenItems) {
        it.IsShown = -1;
        it.Inactive = 0;
        it.Caption1Colour = yellow;
        it.ValueColour = yellow;
        it.Sprite1Type = -1;
        it.HasHelp = 0;
    }
    ActivePanel = 0;
    ApplyPlayerStyleToPanel();

    const PlayerRec& p = Players[CurPlayer >= 1 && CurPlayer <= kStudios ? CurPlayer : 1];
    ScreenItems[kHintItems[0]].Caption1 = "You may return to this screen";
    ScreenItems[kHintItems[1]].Caption1 = "by clicking X in the upper left corner.";
    for (int k : kHintItems) {
        ScreenItems[k].Heading = -1;
        ScreenItems[k].Caption1Colour = p.StyleColors[kHeadingColour];
    }
    ScreenItems[kSaveItem].Caption1 = "Save Game";
    ScreenItems[kExitItem].ValueText = "Exit Game";
    ScreenItems[kReportItem].Caption1 = "Print HTML File";
    ScreenItems[kReportItem].ValueText = "And Exit Game";
    for (int k : {kSaveItem, kExitItem, kReportItem}) ScreenItems[k].Sprite1Type = kNormalButton;

    LayOutGameOverScreen();
    DrawScreenItems();
}

void GameOverScreenClick() {
    switch (CurItem) {
        case kSaveItem:
            HideAssistantWindow();
            Run(Hooks.ShowSaveForm);
            DrawOfficePicture();
            ClearSubMenu();
            HideProjectList();
            UserChoice = 0;
            CurScreen = -1;
            BlitMenuBar();
            DrawGameOverScreen();
            break;
        case kExitItem:
            ExitGame();
            break;
        case kReportItem: {
            SetMousePointer(PointerShape::Hourglass);
            {
                const KeepCurPlayer keep;
                for (int i = 1; i <= kStudios; ++i) {
                    if (!IsHuman(i)) continue;
                    CurPlayer = i;
                    // A report that cannot be written has said so; the others are not tried.
                    if (!WriteGameReport()) break;
                }
            }
            SetMousePointer(PointerShape::Arrow);
            ExitGame();
            break;
        }
        default:
            DrawGameOverScreen();
            break;
    }
}

void FillGameOverSlots(HookTable& h) {
    h.DeclareGameOver = [] {
        DeclareGameOver();
        ShowFinishedGame();
    };
    h.GameOverScreenClick = GameOverScreenClick;
    h.OpenHallOfFame = OpenHallOfFame;
}

void ResetGameOverState() {
    GameOverNewsDone = 0;
    gWinner = 0;
}

}  // namespace velmora
