// The main-menu panel, the game start and the skin pictures.
#include "app/main_menu_actions.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/title_logo.h"
#include "assistant/assistant_help.h"
#include "assistant/placeholder_codes.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/alpha_panels.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/menu_bar.h"
#include "gfx/sprites.h"
#include "gfx/window_labels.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/mouse_pointer.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "setup/dimmed_office.h"
#include "assistant/assistant_form.h"
#include "ui/menu_router.h"
#include "ui/project_list_input.h"
#include "ui/project_list_state.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/tab_router.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

constexpr const char* kCrLf = "\r\n";

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

template <std::size_t N>
std::string Trimmed(const FixedText<N>& t) {
    return t.trimmed();
}

// The own-idea database of a studio is present: a plain file name found in its folder.
bool OwnIdeaDatabasePresent(const std::string& name) {
    if (name.empty() || !IsSafeName(name)) return false;
    return FileExists(SafeJoin(DataPath + "\\SourceMyOwnIdeaDB", name));
}

// The assistant's text about studio j's missing own-idea database.
std::string MissingOwnIdeaText(int j, const std::string& name) {
    std::string t = GetDictText(1831);
    if (!name.empty()) t += " \"" + name + "\"";
    t += " " + GetDictText(1832);
    t += " " + std::to_string(j);
    t += " " + Lower(GetDictText(1422)) + " " + AppTitle + " ";
    t += GetDictText(1833) + kCrLf + DataPath + "\\SourceMyOwnIdeaDB" + kCrLf + kCrLf;
    t += GetDictText(1834);
    t += " " + GetDictText(1835);
    t += " " + GetDictText(1836);
    return t;
}

void StopAt(int tab) {
    SetMousePointer(PointerShape::Arrow);
    SelectSubMenuItem(tab);
}

// One skin picture: the name from the record when the file is there, else the folder's
// default (stored back, with a message). Returns the full path.
template <std::size_t N>
std::string SkinPicture(const std::string& folder, FixedText<N>& field, const char* fallback) {
    std::string name = Trimmed(field);
    const std::string prepared = "Cannot find saved game image:" + std::string(kCrLf) + kCrLf +
                                 folder + name + kCrLf + kCrLf;
    if (!IsSafeName(name)) name.clear();
    CheckFileExists(name, folder);
    if (name.empty()) {
        name = fallback;
        field = name;
        MsgBox(prepared + "Using" + " " + folder + name + " " + "instead.", MbInformation,
               AppTitle);
    }
    return folder + name;
}

void HideSizeBoxes() {
    if (Hooks.ShowScreenSizeBoxes) Hooks.ShowScreenSizeBoxes(false);
}

// The entries that open a window over the main menu, which stands under it and after it: the
// Load window, the companion lines editor, the history, the image manager, the backgrounds
// editor and the data-folder window.
bool OpensOverTheMenu(int item) {
    switch (item) {
        case 5:
        case 10:
        case 12:
        case 14:
        case 27:
        case 30:
            return true;
        default:
            return false;
    }
}

}  // namespace

void MainMenuPanelClick() {
    // The screen-size boxes and the reset link belong to the main menu: an entry that leaves it
    // hides them, while a window opened over the menu leaves them standing beside it, as the
    // rest of the menu does.
    if (!OpensOverTheMenu(CurItem)) HideSizeBoxes();
    switch (CurItem) {
        case 3:  // a new game: studio 1 alone is human until the options say otherwise
            CurGame.EmailGame = 0;
            CurScreen = 0;
            if (PictureBox* mb4 = Panel(4)) mb4->SetVisible(false);
            CurGame.HumanFlags[1] = -1;
            for (int j = 2; j <= 10; ++j) CurGame.HumanFlags[j] = 0;
            SubMenuText(2).Visible = true;
            SelectSubMenuItem(2);
            Run(Hooks.DrawGameOptionsPanel);
            break;
        case 5:  // load a saved game
            CurGame.EmailGame = 0;
            WorkText = "Open";
            Run(Hooks.HideAssistantWindow);
            Run(Hooks.ShowSaveForm);
            SetMousePointer(PointerShape::Hourglass);
            if (UserChoice == 2004) {
                HideSizeBoxes();
                ClearSubMenu();
                DoEvents();
                Run(Hooks.StartGame);
            }
            SetMousePointer(PointerShape::Arrow);
            UserChoice = 0;
            WorkText.clear();
            break;
        case 8:
            Run(Hooks.ShowManual);
            Run(Hooks.ShowMainMenuPanel);
            break;
        case 10:
            Run(Hooks.HideAssistantWindow);
            Run(Hooks.ShowLoveForm);
            Run(Hooks.ShowMainMenuPanel);
            break;
        case 12:
            Run(Hooks.ShowHistoryForm);
            break;
        case 14:
            ImagePickMode = 0;
            Run(Hooks.OpenImageManager);
            DrawScreenItems();
            break;
        case 16:  // the background designer, only while no game runs
            if (CurGame.GameRunning.get() == 0) Run(Hooks.ShowBackgroundDesigner);
            break;
        case 19:
            Run(Hooks.OpenChangeScreen);
            break;
        case 21:
            Run(Hooks.OpenTalentDBEditor);
            break;
        case 23:
            CurScreen = 104;  // the story-source databases
            Run(Hooks.OpenSourceDBEditor);
            break;
        case 25:
            CurScreen = 107;  // the own-idea databases
            Run(Hooks.OpenSourceDBEditor);
            break;
        case 27:
            Run(Hooks.ShowSourceBGForm);
            Run(Hooks.ShowMainMenuPanel);
            break;
        case 30:
            Run(Hooks.ShowPathForm);
            break;
        case 31:  // the tutorial chooser
            PopUpKind = 89;
            Run(Hooks.BuildPopUpPanel);
            break;
        case 33:  // leave the tutorial: its window closes and the manual's entry comes back
            ManualUp = 0;
            Run(Hooks.CloseManual);
            Run(Hooks.ShowMainMenuPanel);
            break;
        case 52: {  // take over the whole monitor at the next start
            const ScreenSize monitor = MonitorSize();
            CurGame.ForcedWidth = ToInt16(monitor.width);
            CurGame.ForcedHeight = static_cast<float>(monitor.height);
            WriteGameMaster();
            MsgBox("You will have to re-start Velmora to use the new screen size.", MbInformation,
                   AppTitle);
            break;
        }
        default:
            break;
    }
}

void StartOrResumeGame() {
    SetMousePointer(PointerShape::Hourglass);
    const int studios = CurGame.NumStudios;
    int humans = 0;
    for (int j = 1; j <= studios; ++j) {
        const PlayerRec& p = Players[j];
        CurGame.OwnerFullNames[j] =
            Trimmed(p.FirstName) + " " + Trimmed(p.MiddleName) + " " + Trimmed(p.LastName);
        CurGame.StudioNames[j] = Trimmed(p.StudioName);
        if (CurGame.HumanFlags[j] == -1) ++humans;
    }
    if (humans == 0) {
        ShowAsstHelp(67);
        StopAt(2);
        return;
    }
    CurGame.SingleHuman = humans == 1 ? -1 : 0;

    bool failed = false;
    for (int k = 1; k <= 13; ++k)
        if (Trimmed(CurGame.SourceDBFiles[k]).empty()) {
            ShowAsstHelp(55);
            failed = true;
            break;
        }
    if (Trimmed(CurGame.ActorDBFile).empty() || Trimmed(CurGame.ActressDBFile).empty() ||
        Trimmed(CurGame.ProducerDBFile).empty() || Trimmed(CurGame.DirectorDBFile).empty()) {
        ShowAsstHelp(56);
        failed = true;
    }
    if (failed) {
        StopAt(2);
        return;
    }

    for (int j = 1; j <= studios; ++j) {
        if (CurGame.HumanFlags[j] != -1) continue;
        const PlayerRec& p = Players[j];
        const std::string ownIdea = Trimmed(CurGame.OwnIdeaDBFiles[j]);
        if (!OwnIdeaDatabasePresent(ownIdea)) {
            std::string text = MissingOwnIdeaText(j, ownIdea);
            BreakAtBackslashes(text);
            ShowAsstMessage(text);
            StopAt(2);
            return;
        }
        if (Trimmed(p.OfficePicture).empty() || Trimmed(p.AssistantPicture).empty()) {
            StatusTalentId = static_cast<std::int16_t>(j);
            ShowAsstHelp(6);
            StopAt(3);
            return;
        }
        if (!FileExists(DimmedOfficePath(j))) MakeDimmedOffice(j);
        if (Trimmed(p.LogoPicture).empty()) {
            StatusTalentId = static_cast<std::int16_t>(j);
            ShowAsstHelp(7);
            StopAt(3);
            return;
        }
    }

    ClearSubMenu();
    SetMousePointer(PointerShape::Arrow);
    DoEvents();
    CurScreen = -1;
    CurPage = -1;
    DrawOfficePicture();
    if (CurGame.GameRunning == -1) {
        // Back from the options to the running game.
        CurGame.MenuBarReady = -1;
        if (Hooks.MenuBar) Hooks.MenuBar->SetVisible(true);
        Run(Hooks.SetMenuBarEntry3Flag);
        BlitMenuBar();
    } else {
        Run(Hooks.StartGame);
    }
}

void LoadSavedGamePictures(int mode) {
    SetMousePointer(PointerShape::Hourglass);
    MainWindowBoxes& boxes = WindowBoxes();
    const std::string skin =
        SkinPicture(DataPath + "\\PicBG\\", CurGame.SkinBGFile, "DefaultGold.jpg");
    boxes.Form1Face.LoadPicture(skin);
    PictureBox& mb0 = boxes.mb[0];
    mb0.LoadPicture(DataPath + "\\MstPics\\DefaultD.jpg");
    mb0.ZOrder();
    mb0.SetVisible(true);
    const std::string game =
        SkinPicture(DataPath + "\\PicGameBG\\", CurGame.GameBGFile, "GameBG_DefaultGold.jpg");
    boxes.GameBack.LoadPicture(game);
    StretchPictureToGameBack(game);
    boxes.GameBack.SetAutoRedraw(true);
    DrawGameTitle();
    boxes.GameBack.Refresh();
    // The assistant window's background: the window and its picture-choice panel take the
    // picture (checked once for each), and the painter keeps the pictures just loaded. The mark
    // is for that one call: left in ActionCode it would keep an assistant background chosen
    // later from being drawn.
    const std::string asstFolder = DataPath + "\\PicAsstBG\\";
    for (PictureBox* box : {&AsstFaceBox(), &Picture1Box()}) {
        const std::string asst =
            SkinPicture(asstFolder, CurGame.AsstBGFile, "AsstBG_DefaultGold.jpg");
        if (!box->LoadPicture(asst)) box->ClearPicture();
    }
    const int heldCode = ActionCode;
    ActionCode = kAsstPicturesLoaded;
    DrawAssistantBackground();
    ActionCode = heldCode;
    const Colour text = CurGame.TextColor;
    for (WindowLabel& l : AsstForm.AsstExit) l.ForeColor = text;
    for (WindowLabel& l : AsstForm.Label1) l.ForeColor = text;
    AsstForm.AsstHireLabel.ForeColor = text;
    BuildMenuBarPicture();
    BlitMenuBar();
    if (Hooks.MenuBar) Hooks.MenuBar->Refresh();
    DrawDimmedLogo();
    if (mode == 100) SelectSubMenuItem(2);
    SetMousePointer(PointerShape::Arrow);
}

}  // namespace velmora
