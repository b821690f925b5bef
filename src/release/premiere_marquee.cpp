// The premiere marquee screen.
#include "release/premiere_marquee.h"

#include <string>

#include "base/money.h"
#include "base/text_utils.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "release/premiere_text.h"

namespace velmora {

namespace {

constexpr int kMarqueePictureKind = 6;  // the missing-image remedy of the theatre marquee
// DT_VCENTER centres only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in a
// title as a letter instead of an underline mark.
constexpr int kMarqueeFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr Colour kLineGrey = RGB(180, 180, 180);
constexpr Colour kShadowGrey = RGB(128, 128, 128);
constexpr Colour kNameColour = RGB(16, 16, 16);
constexpr Colour kPromptGrey = RGB(192, 192, 192);  // colour 7 of the 16-colour palette

// Halves go to the even neighbour, so 22.5 gives 22 and 23.5 gives 24.
int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// The marquee picture's path in the picture folder; empty, after the missing-picture message,
// when the name is not a plain file name or the picture cannot be loaded.
std::string MarqueePicturePath() {
    const std::string name = TrimBlanks(CurGame.MarqueePicFile.str());
    const std::string folder = DataPath + "\\PicOther";
    if (IsSafeName(name)) {
        std::string path = SafeJoin(folder, name);
        // The picture is loaded here just to prove that it can be; a file that exists but does not
        // load ends in the same message as a missing one.
        if (!Picture::Load(path).Empty()) return path;
    }
    std::string shown = folder + "\\" + name;
    ShowMissingImageMsg(shown, kMarqueePictureKind);
    return {};
}

FontSpec MarqueeFont(double size, bool bold, bool italic) {
    FontSpec f;
    f.name = TrimBlanks(MainFontName);
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    return f;
}

// The two light-grey lines across the box, around its middle.
void DrawBoxLines(PictureBox& box, const TextRect& r) {
    // A title box from 405 to 450 has h = 22, which puts the lines at 425 and 431, each one pixel
    // in from the sides.
    const int h = (r.bottom - r.top) / 2;
    for (int y : {r.top + h - 2, r.top + h + 4}) box.Line(r.left + 1, y, r.right - 1, y, kLineGrey);
}

// The fit starts from the font the box already has, so the caller sets the font first.
void FitAndDraw(PictureBox& box, const std::string& text, const TextRect& r, Colour shadow,
                Colour colour) {
    FitTextToBox(box, text, r.Width(), r.Height(), 0.5);
    DrawShadowedText(box, text, r, kMarqueeFormat, shadow, colour);
}

}  // namespace

// Without a panel nothing is drawn. Otherwise the picture goes down first, then title, names and
// prompt over it, each fitted to its own box before it is drawn.
void ShowPremiereMarquee() {
    PictureBox* panel = Panel(ActivePanel);
    if (!panel) return;
    PictureBox& p = *panel;
    const ProjectRec& film = CurProject;
    const float w = ScrWidth;
    const float h = ScrHeight;

    // The picture.
    const std::string path = MarqueePicturePath();
    // Clears what the panel held before, so that the texts do not land on an old picture.
    if (path.empty()) p.ClearPicture();
    p.SetAutoRedraw(true);
    StretchPictureToPanel(path, ActivePanel);
    p.ZOrder();

    // The layout: top billing among the first three roles puts three names above the title.
    const bool threeNames = film.RoleNameAboveTitle[1] == Flag::True ||
                            film.RoleNameAboveTitle[2] == Flag::True ||
                            film.RoleNameAboveTitle[3] == Flag::True;
    // The two offsets swap the order of the boxes. At a height of 768, three names start at 405
    // with the title below them at 425; otherwise the title starts at 405 and two names follow at
    // 450.
    const int titleOffset = threeNames ? Nearest(h * 20 / 768) : 0;
    const int namesOffset = threeNames ? 0 : Nearest(h * 45 / 768);
    const int left = Nearest(w * 0.2979f);
    const int right = Nearest(w * 0.6993f);

    // The title.
    p.SetFont(MarqueeFont(30, film.CreditsSwitchA[1].isSet(), film.CreditsSwitchB[1].isSet()));
    p.SetForeColor(RGB(0, 0, 0));
    TextRect title;
    title.left = left;
    title.right = right;
    title.top = Nearest(h * (405.0f / 768.0f) + static_cast<float>(titleOffset));
    title.bottom = Nearest(title.top + h * 45 / 768);
    const std::string titleText = TrimBlanks(film.Title.str());
    FitTextToBox(p, titleText, title.Width(), title.Height(), 0.5);
    // The lines come before the text, so the letters lie over them.
    DrawBoxLines(p, title);
    DrawShadowedText(p, titleText, title, kMarqueeFormat, kShadowGrey, RGB(0, 0, 0));

    // The names.
    FontSpec nameFont = MarqueeFont(15, true, false);
    std::string names;
    for (int k = 1; k <= (threeNames ? 3 : 2); ++k)
        names += TrimBlanks(film.RoleTalentName[k].str()) + "     ";
    // Must precede SetFont: fitting only lowers a size, so two names start at 10 points and three
    // at 15.
    if (!threeNames) nameFont.size = 10;
    p.SetFont(nameFont);
    // Trimming drops the gap the loop leaves after the last name, which would otherwise pull the
    // centred text to the left.
    names = UpperCaseText(TrimBlanks(names));
    TextRect namesBox;
    namesBox.left = left;
    namesBox.right = right;
    namesBox.top = Nearest(h * 0.527f + static_cast<float>(namesOffset));
    namesBox.bottom = Nearest(namesBox.top + LineHeight * 1.5);
    FitTextToBox(p, names, namesBox.Width(), namesBox.Height(), 0.5);
    DrawBoxLines(p, namesBox);
    DrawShadowedText(p, names, namesBox, kMarqueeFormat, kShadowGrey, kNameColour);

    // The prompt.
    p.SetFont(MarqueeFont(10, true, false));
    // Placed from the panel's own height: with 768 and a LineHeight of 16 the box runs from 736 to
    // 758.
    TextRect prompt{10, p.Height() - 2 * LineHeight, ScrWidth, p.Height() - 10};
    FitAndDraw(p, "Click Screen Anywhere", prompt, RGB(0, 0, 0), kPromptGrey);
    // Shown last, since the premiere hides the panel beforehand and the marquee then appears
    // complete.
    p.SetVisible(true);
}

}  // namespace velmora
