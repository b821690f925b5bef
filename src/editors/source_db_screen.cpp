// The story-source database editor's screen: opening it, the record list's look, column 1,
// the roles view and the write-back of a changed record.
#include "editors/source_db_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/source_texts.h"
#include "core/startup_files.h"
#include "editors/list_code.h"
#include "editors/source_db_commands.h"
#include "editors/source_db_files.h"
#include "editors/source_db_layout.h"
#include "editors/source_db_state.h"
#include "gfx/backgrounds.h"
#include "gfx/bevel_box.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "platform/paths.h"
#include "ui/panel_styles.h"
#include "ui/player_style.h"
#include "ui/popup_panel.h"
#include "ui/screen_drawing.h"
#include "ui/text_fit.h"

namespace velmora {

int ScaledEdge(int from, int n) {
    return static_cast<int>(std::nearbyint(from + static_cast<double>(ScrWidth) * n / 1024.0));
}

int PanelHeight(int n) {
    const PictureBox* box = Panel(n);
    return box ? box->Height() : 0;
}

void SetSourceDBItem(int item, const std::string& caption, const std::string& value, int sprite) {
    ScreenItem& it = ScreenItems[item];
    it.Caption1 = caption;
    it.ValueText = value;
    it.Sprite1Type = static_cast<std::int16_t>(sprite);
}

void SetSourceDBSpacer(int item) {
    ScreenItems[item].Caption1 = "";
    ScreenItems[item].IsShown = 0;
}

void SetSourceDBHelp(int item, int record, bool alternative) {
    ScreenItems[item].HasHelp = -1;
    ScreenItems[item].HelpNo = static_cast<std::int16_t>(record);
    if (alternative) ScreenItems[item].HelpAlt = -1;
}

std::string ConvertedText(void (*convert)(int, std::string&), int code) {
    std::string text;
    convert(code, text);
    return text;
}

namespace {

constexpr int kActionButton = 23;
constexpr int kShownViewButton = 26;
constexpr int kPickButton = 18;
constexpr int kSwitchButton = 20;
constexpr int kStarColumn = 6;
constexpr int kDescriptionRecords = 250;
constexpr int kAuthorItem = 11;  // the database's author, above a blank row

int StarSprite(int rating) {
    return std::clamp(rating, 0, 5);
}

void Heading(int item, const std::string& caption, Colour colour) {
    ScreenItem& it = ScreenItems[item];
    it.Caption1 = caption;
    it.Heading = -1;
    it.Caption1Colour = colour;
}

// Column 1: the database and record commands, the same in both views.
void FillCommandColumn() {
    const bool open = SourceDBKind != 0;
    const bool ownIdeas = OnOwnIdeaDBScreen();
    for (int k = 1; k <= 31; ++k) {
        ScreenItems[k].Heading = 0;
        ScreenItems[k].ActionNo = 0;
    }
    SetSourceDBItem(1, "Database", "", kActionButton);
    Heading(2, TrimBlanks(SourceDBFileName), CurGame.ItemColorWhite);
    SetSourceDBItem(3, "Description", "", open ? kActionButton : -1);
    if (SourceDBRecordCount < kDescriptionRecords) {
        ScreenItems[3].Caption1Colour = CurGame.ItemColorGrey;
        ScreenItems[3].Sprite1Type = -1;
        SetSourceDBHelp(3, 457);
    }
    SetSourceDBSpacer(4);
    Heading(5, "Database Type", CurGame.ItemColorWhite);
    std::string kind;
    SourceKindText(SourceDBKind, kind);
    Heading(6, kind, CurGame.ItemColorYellow);
    SetSourceDBSpacer(7);
    if (open || ownIdeas) {
        SetSourceDBItem(8, "Save As New", "", kActionButton);
        SetSourceDBHelp(8, 86);
    } else {
        SetSourceDBItem(8, "Save As New", "", -1);
    }
    if (ownIdeas) {
        SetSourceDBItem(9, "Make This Record 1", "", kActionButton);
        SetSourceDBHelp(9, 146);
        // The template is made from a record on the screen; with none shown there is none.
        if (!SourceDBRecordShown()) ScreenItems[9].IsShown = 0;
    } else {
        SetSourceDBSpacer(9);
    }
    Heading(10, "Database Author", CurGame.ItemColorWhite);
    Heading(kAuthorItem, open ? TrimBlanks(SourceDBAuthor) : std::string(),
            CurGame.ItemColorYellow);
    SetSourceDBSpacer(12);
    SetSourceDBItem(13, "Story Attributes", "", kActionButton);
    ScreenItems[13].ActionNo = 11;
    SetSourceDBItem(14, "Roles", "", kActionButton);
    ScreenItems[14].ActionNo = 1;
    SetSourceDBItem(27, "Add A New Record", "", kActionButton);
    SetSourceDBItem(29, GetDictText(1920), "", kActionButton);
    SetSourceDBHelp(29, 90);
    SetSourceDBItem(31, open ? std::string("Close Database And Exit") : GetDictText(1133), "",
                    kActionButton);
}

// The clearing pass of every build; it also resets the fields the two views set differently,
// so neither view inherits a heading, action or star column from the other, and every row's
// split: a long value moved left for one record (the title of view 1 is the category row of
// role 1 in view 2) leaves the next record's row where the layout puts it.
void ClearItems() {
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Caption1Colour = CurGame.ItemColorYellow;
        it.ValueColour = CurGame.ItemColorYellow;
        it.Caption1 = "";
        it.ValueText = "";
        it.Sprite1Type = -1;
        it.IsShown = -1;
        it.Inactive = 0;
        it.HasHelp = 0;
        it.IsAmount = 0;
        it.HitLeft = 0;
        it.HitRight = 0;
        it.SplitOffset = 0;
        if (k > 31) {
            it.Heading = 0;
            it.ActionNo = 0;
            it.Sprite1Size = 0;
            it.HelpAlt = 0;
            it.HelpNo = 100;
            it.AmountSource = 0;
            it.MaxAmount = Money();
        }
    }
    for (int c = 1; c <= 11; ++c) {
        ScreenLayout.LineX1[c] = 0;
        ScreenLayout.LineY1[c] = 0;
        ScreenLayout.LineX2[c] = 0;
        ScreenLayout.LineY2[c] = 0;
    }
}

// Column 1's geometry, the same in both views.
void LayOutCommandColumn() {
    ScreenLayoutRec& L = ScreenLayout;
    const int m = CurGame.ColumnMargin;
    L.ColRows[1] = 31;
    L.ColLeft[1] = 5;
    L.ColTop[1] = 0;
    L.ColRight[1] = static_cast<std::int16_t>(ScaledEdge(5, 210));
    L.ColBottom[1] = static_cast<std::int16_t>(PanelHeight(ActivePanel) - 2);
    L.HelpLeft[1] = L.ColLeft[1];
    L.HelpRight[1] = static_cast<std::int16_t>(L.ColLeft[1] + m);
    L.Cap1Left[1] = L.HelpRight[1];
    L.Cap1Right[1] = static_cast<std::int16_t>(ScaledEdge(L.Cap1Left[1], 180));
    L.Sprite1X[1] = L.Cap1Right[1];
    L.Sprite1End[1] = static_cast<std::int16_t>(L.Sprite1X[1] + m);
    L.ValueLeft[1] = 0;
    L.ValueRight[1] = 0;
}

// The roles view's columns 2-11: roles 1-5 side by side from the top, 6-10 from row 16. The
// first column of each row of roles holds the rows' captions before its role's values. The
// values of the other four share what the window's width leaves: at 1,024 pixels that holds
// "Animated Feature" in the bold font once the page's font has stepped down, at 1,280 the
// voice-over genres too. The first column gives its captions more of its width and its values
// less: a long value there starts further left over its row's short caption, and a caption
// longer than its room ends further right over its row's short value. Role 1's one help button
// stands a little clear of column 1's buttons.
void LayOutRoleColumns() {
    ScreenLayoutRec& L = ScreenLayout;
    const int m = CurGame.ColumnMargin;
    const int lh = LineHeight;
    const int left = ScaledEdge(L.ColRight[1], 11);
    const int captions = ScaledEdge(0, 140);  // the help button and the captions
    const int fewer = ScaledEdge(0, 18);      // the first column's values give up to its captions
    constexpr int kRightMargin = 3;
    const int v = (ScrWidth - kRightMargin - left - captions - m + fewer - 4 * (m + 2)) / 5;
    const int g = v + m;
    for (int c = 2; c <= 11; ++c) {
        const bool lower = c >= 7;
        const bool first = c == 2 || c == 7;
        L.ColRows[c] = 15;
        if (c == 2)
            L.ColLeft[c] = static_cast<std::int16_t>(left);
        else if (c == 7)
            L.ColLeft[c] = L.ColLeft[2];
        else
            L.ColLeft[c] = static_cast<std::int16_t>(L.ColRight[c - 1] + 2);
        L.ColTop[c] = static_cast<std::int16_t>(lower ? 16 * lh : 0);
        L.ColBottom[c] = static_cast<std::int16_t>(lower ? PanelHeight(0) - 5 : 15 * lh);
        if (first) {
            L.HelpLeft[c] = static_cast<std::int16_t>(ScaledEdge(L.ColLeft[c], 6));
            L.HelpRight[c] = static_cast<std::int16_t>(L.HelpLeft[c] + m);
            L.Cap1Left[c] = L.HelpRight[c];
            L.Cap1Right[c] = static_cast<std::int16_t>(L.ColLeft[c] + captions);
            L.Sprite1X[c] = L.Cap1Right[c];
        } else {
            L.HelpLeft[c] = L.ColLeft[c];
            L.HelpRight[c] = static_cast<std::int16_t>(L.ColLeft[c] + 1);
            L.Cap1Left[c] = 0;
            L.Cap1Right[c] = 0;
            L.Sprite1X[c] = L.HelpRight[c];
        }
        L.Sprite1End[c] = static_cast<std::int16_t>(L.Sprite1X[c] + m);
        L.ValueLeft[c] = L.Sprite1End[c];
        L.ValueRight[c] = static_cast<std::int16_t>(L.ValueLeft[c] + (first ? v - fewer : v));
        L.ColRight[c] = static_cast<std::int16_t>(first ? L.ValueRight[c] : L.ColLeft[c] + g);
        if (c != 6 && c != 11) {
            L.LineX1[c] = L.ColRight[c];
            L.LineX2[c] = L.ColRight[c];
            L.LineY1[c] = L.ColTop[c];
            L.LineY2[c] = L.ColBottom[c];
        }
    }
}

// The game texts of the roles view's row captions, by the row's place 1-14 under its role's
// number: the role, the performance genre, the source type, the gender, the age, the role type,
// the trait, the three star ratings, the two switches, the lines and the character's name.
constexpr int kRoleRowCaptions[15] = {0,  378, 238, 233, 234, 235, 236, 280,
                                      85, 77,  80,  240, 241, 934, 392};

// The first item of role r's rows (its number).
int RoleItem(int r) {
    return 17 + 15 * r;
}

// The captions stand in the first column of each row of roles (roles 1 and 6). A row the first
// role leaves blank (a minor's nudity, a role not used) still takes its caption where another
// role of the row shows it.
void CaptionRowsOtherRolesShow() {
    for (const int first : {1, 6}) {
        for (int offset = 2; offset <= 14; ++offset) {
            ScreenItem& caption = ScreenItems[RoleItem(first) + offset];
            if (!ItemText(caption.Caption1).empty()) continue;
            bool shown = false;
            for (int r = first + 1; r <= first + 4; ++r) {
                const ScreenItem& it = ScreenItems[RoleItem(r) + offset];
                shown = shown || (it.IsShown != 0 &&
                                  (it.Sprite1Type >= 0 || !ItemText(it.ValueText).empty()));
            }
            if (!shown) continue;
            caption.Caption1 = GetDictText(kRoleRowCaptions[offset]);
            caption.IsShown = -1;
        }
    }
}

// At 1,024 pixels in the bold font a voice-over genre of two genres ("V.O. - Action & Drama")
// cannot stand whole in a role's column even in the smallest font the page steps down to, and
// its cut kept none of its second genre. Its colour marks it a voice-over's, so such a value
// gives up its lead rather than its end.
void DropVoiceOverLeadsThatCannotFit() {
    PictureBox* panel = Panel(ActivePanel);
    if (!panel) return;
    constexpr std::string_view kLead = "V.O. - ";
    KeepFont keep(panel);
    FontSpec smallest = KeepFont::PageFont(*panel);
    smallest.size -= kMostFontStepDown;
    panel->SetFont(smallest);
    for (int r = 1; r <= kSourceRoles; ++r) {
        ScreenItem& it = ScreenItems[RoleItem(r) + 2];
        const std::string text = ItemText(it.ValueText);
        if (it.IsShown == 0 || !text.starts_with(kLead)) continue;
        if (panel->TextWidth(text) > ItemTextRoom(RoleItem(r) + 2, ItemPlace::Value))
            it.ValueText = text.substr(kLead.size());
    }
}

}  // namespace

void BuildRoleItems(int& itemNo) {
    const SourceRec& s = CurSource;
    for (int r = 1; r <= kSourceRoles; ++r) {
        const int n = RoleItem(r);
        const bool labelled = r == 1 || r == 6;
        auto row = [&](int offset, const std::string& value, int sprite) {
            ScreenItem& it = ScreenItems[n + offset];
            it.Caption1 = labelled ? GetDictText(kRoleRowCaptions[offset]) : std::string();
            it.ValueText = value;
            it.Sprite1Type = static_cast<std::int16_t>(sprite);
            it.ActionNo = static_cast<std::int16_t>(r);
        };
        ScreenItems[n].ValueText = GetDictText(378) + " " + std::to_string(r);
        ScreenItems[n].Sprite1Type = -1;

        if (r == 1) {
            row(1, GetDictText(841), -1);
            ScreenItems[n + 1].Inactive = -1;
        } else {
            row(1, ConvertedText(RoleKindText, s.RoleKind[r]), kPickButton);
        }
        ScreenItems[n + 1].ValueColour = CurGame.ItemColorWhite;
        if (s.RoleKind[r] == 8) {
            for (int k = n + 2; k <= n + 14; ++k) SetSourceDBSpacer(k);
            continue;
        }
        row(2, ConvertedText(VoiceOverGenreText, s.RoleDesc5[r]), kPickButton);
        ScreenItems[n + 2].ValueColour =
            StyleColourOfCode(s.RoleDesc5[r] >= 10 ? 3 : 0, CurGame.ItemColorGreen);
        row(3, ConvertedText(SourceTypeText, s.RoleDesc2[r]), kPickButton);
        // A gender of 3 belongs only to a role that is not of source type 1; the repair
        // reaches the file with the record's next write.
        if (s.RoleDesc2[r] == 1 && s.RoleTalentKind[r] == 3) CurSource.RoleTalentKind[r] = 1;
        row(4, ConvertedText(GenderText, s.RoleTalentKind[r]), kSwitchButton);
        row(5, s.RoleAge[r] == 0 ? std::string() : std::to_string(int(s.RoleAge[r])), kPickButton);
        std::string type;
        if (r == 3 && s.RoleKind[3] == 4)
            AltRoleTypeText(s.RoleDesc8[r], type);
        else
            RoleTypeText(s.RoleDesc8[r], type);
        row(6, type, kPickButton);
        row(7, ConvertedText(RoleTraitText, s.RoleDesc7[r]), kPickButton);
        const int stars[3] = {s.RoleDesc9[r], s.RoleDesc11[r], s.RoleDesc10[r]};
        for (int i = 0; i < 3; ++i) {
            row(8 + i, "", StarSprite(stars[i]));
            ScreenItems[n + 8 + i].Sprite1Size = kStarColumn;
        }
        if (s.RoleAge[r] < 18) {
            ScreenItem& it = ScreenItems[n + 8];
            it.Caption1 = "";
            it.ValueText = "";
            it.Sprite1Type = -1;
            it.Inactive = -1;
        }
        row(11, ConvertedText(CodeText265, s.RoleDesc12[r]), kSwitchButton);
        row(12, ConvertedText(YesNoCodeText, s.RoleDesc13[r]), kSwitchButton);
        row(13, std::to_string(int(s.RoleDesc6[r])), kPickButton);
        if (r == 1) SetSourceDBHelp(n + 13, 177);
        row(14, TrimBlanks(s.CharacterName[r].str()), kPickButton);
    }
    CaptionRowsOtherRolesShow();
    itemNo = kScreenItemCount;
    LayOutCommandColumn();
    LayOutRoleColumns();
    ScreenLayout.BlockText = "";
}

void OpenSourceDBEditor() {
    if (Hooks.SubMenu) Hooks.SubMenu->SetVisible(false);
    CurGame.ScreenReady = 0;
    CurGame.MenuBarReady = 0;
    ActivePanel = 0;
    ApplyPlayerStyleToPanel();
    ResetScreenItems();
    const std::string back = DataPath + "\\MstPics\\DefaultD.jpg";
    if (PictureBox* mb0 = Panel(0)) mb0->LoadPicture(back);
    StretchPictureToPanel(back, 0);
    CurSource = SourceRec{};
    SourceDBOpenFailed = 0;
    SourceDBKind = 0;
    SourceDBView = 1;
    SourceDBAllStars = 3;
    SourceDBFileName.clear();
    SourceDBRecordChanged = false;
    ListCode = 0;
    SetUpSourceDBList();
    ShowSourceDBRecord();
}

void SetUpSourceDBList() {
    SrcList.Font = FontSpec{TrimBlanks(MainFontName), 8, false};
    SrcList.BackColor = CurGame.EditorListBackColor;
    SrcList.ForeColor = CurGame.EditorListForeColor;
    SrcList.Sorted = true;
    SrcList.Visible = false;
    SrcList.Enabled = true;
    // The list stands across the window above the editor's panel, where the story sources
    // screen keeps its list: the panel's width goes to the record's fields, and every default
    // title shows whole.
    SrcList.Left = 5;
    SrcList.Top = 64;
    SrcList.Height = 172;
    SrcList.Width = ScrWidth * 1015 / 1024;
}

void ShowSourceDBRecord() {
    const bool open = SourceDBKind != 0;
    const bool shown = open && SourceDBRecordShown();
    ClearItems();
    PopUpState.PopPlace = 1;
    FillCommandColumn();
    int itemNo = 31;
    if (SourceDBView == 2)
        BuildRoleItems(itemNo);
    else
        BuildStoryAttributeItems(itemNo);
    ScreenLayout.ColumnCount = static_cast<std::int16_t>(SourceDBView == 2 ? 11 : 3);
    ScreenItems[13].Sprite1Type =
        static_cast<std::int16_t>(SourceDBView == 1 ? kShownViewButton : kActionButton);
    ScreenItems[14].Sprite1Type =
        static_cast<std::int16_t>(SourceDBView == 2 ? kShownViewButton : kActionButton);
    if (!open) {
        ScreenLayout.BlockText = "";
        for (int k = 2; k <= kScreenItemCount; ++k) {
            if (k == 31) continue;
            ScreenItems[k].IsShown = 0;
            ScreenItems[k].Inactive = -1;
        }
    } else if (!shown) {
        // An own-idea database of its template record alone lists no record: nothing of a
        // record is shown until one is added.
        ScreenLayout.BlockText = "";
        for (int k = 32; k <= kScreenItemCount; ++k) {
            ScreenItems[k].IsShown = 0;
            ScreenItems[k].Inactive = -1;
        }
    }
    if (SourceDBRecordCount >= kOwnIdeaMaxRecords || SourceDBKind != kOwnIdeaKind) {
        ScreenItems[27].IsShown = 0;
        ScreenItems[27].Inactive = -1;
    }
    RunHeadingIntoRowBelow(kAuthorItem, 1);
    // A value wider than its place (a record's title at 1,024 pixels) starts further left,
    // where its caption leaves room.
    FitLongTextsInEveryColumn();
    if (SourceDBView == 2) DropVoiceOverLeadsThatCannotFit();
    DrawScreenItems();
    if (open && !SrcList.Visible) {
        SrcList.Visible = true;
        SrcList.FocusWanted = true;
    }
    if (shown && SourceDBView == 1) {
        BevelBox.Left = static_cast<std::int16_t>(ScreenLayout.BlockLeft - 5);
        BevelBox.Top = static_cast<std::int16_t>(ScreenLayout.BlockTop - 3);
        BevelBox.Right = static_cast<std::int16_t>(ScreenLayout.BlockRight + 5);
        BevelBox.Bottom = static_cast<std::int16_t>(ScreenLayout.BlockBottom + 3);
        BevelBox.Style = 1;
        BevelBox.Target = 1;
        DrawBevelBox();
    }
    // The record reaches the file once after the player changed it, and only while it is a
    // record of the open database.
    if (SourceDBRecordChanged && shown) WriteSourceDBRecord();
}

void InstallSourceDBEditorHooks() {
    InstallListCodeHook();
    Hooks.OpenSourceDBEditor = OpenSourceDBEditor;
    Hooks.ShowSourceDBRecord = ShowSourceDBRecord;
    Hooks.SourceDBEditorClick = SourceDBEditorClick;
    // A choice applied by a pop-up changed the record shown: its redraw writes it.
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::ShowSourceDBRecord &&
            (CurScreen == kSourceDBScreen || CurScreen == kOwnIdeaDBScreen)) {
            SourceDBRecordChanged = true;
            ShowSourceDBRecord();
        } else if (previous) {
            previous(step, a, b, amount);
        }
    };
    SetAmountSource(39, [] { return Money(int(CurSource.RightsCount1)); });
    SetAmountSource(40, [] { return Money(int(CurSource.RightsCount2)); });
}

}  // namespace velmora
