// The screen renderer: columns, rows, captions, values, help boxes, button sprites, frames,
// the block text and the separator lines.
#include "ui/screen_drawing.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/alpha_panels.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/panel_styles.h"
#include "ui/player_style.h"
#include "ui/screen_items.h"
#include "ui/text_fit.h"

namespace velmora {

const char* const kFontTooLargeMessage =
    "The font you have selected is incorrect for this screen resolution.\r\n\r\n"
    "Please select Game Options from the Title Bar and Player Options from the Mid Menu.\r\n\r\n"
    "Then select Font Size and try a different size font.";

void DrawTextWithEffects(PictureBox& box, std::string_view text, const TextRect& rect, int format,
                         Colour colour) {
    // An empty text shows nothing; it is not drawn at all.
    if (text.empty()) return;
    auto draw = [&](int dx, int dy) {
        TextRect r{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
        box.DrawText(text, r, format);
    };
    if (ShadowOn()) {
        box.SetForeColor(ShadowColor());
        draw(1, 1);
        if (OutlineOn()) {
            draw(-1, 1);
            draw(-1, -1);
            draw(1, -1);
        }
    }
    box.SetForeColor(colour);
    draw(0, 0);
}

namespace {

int CaptionFormat(std::int32_t align) {
    switch (align) {
        case 1:
            return kFormatLeft;
        case 2:
            return kFormatCentre;
        default:
            return kFormatRight;
    }
}

int ValueFormat(std::int32_t align) {
    switch (align) {
        case 1:
            return kFormatRight;
        case 2:
            return kFormatCentre;
        default:
            return kFormatLeft;
    }
}

void SetBox(SpriteBoxes& b, int j, int left, int top, int right, int bottom) {
    b.Left[j] = ToInt16(left);
    b.Top[j] = ToInt16(top);
    b.Right[j] = ToInt16(right);
    b.Bottom[j] = ToInt16(bottom);
}

bool IsSingleButton(int kind) {
    switch (kind) {
        case 18:
        case 19:
        case 20:
        case 23:
        case 26:
        case 30:
        case 103:
        case 104:
        case 105:
            return true;
        default:
            return false;
    }
}

// The help number printed in small green digits where a help sprite would stand.
void PrintHelpNumber(PictureBox& box, const ScreenItem& item) {
    FontSpec font = box.Font();
    const std::string remembered = font.name;
    font.name = MoneyFontName;
    font.size = 8;
    box.SetFont(font);
    box.SetForeColor(RGB(0, 255, 0));
    box.SetCurrentX(item.HelpBox.Left);
    box.SetCurrentY(item.HelpBox.Top);
    box.Print(std::to_string(item.HelpNo));
    font.name = remembered;
    font.size = CurrentPlayerRec().StyleFontSize;
    box.SetFont(font);
}

// The sprite boxes that DrawItemButtons sets for a kind and mode, as a first and last index;
// first > last when it sets none.
std::pair<int, int> BoxesSet(int kind, int mode) {
    if (kind >= 0 && kind <= 5) {
        if (mode == 0) return {1, 5};
        if (mode == 6) return {0, 5};
        return {1, 0};
    }
    if (IsSingleButton(kind)) return {0, 0};
    if (kind == 22) return {0, 1};
    return {1, 0};
}

// Draws one button sprite of item k. A row's hit box is taken from its layout column, but a
// builder may place the button sprite (and the caption before it) beyond the column's edges;
// where drawing chose the hit box, it is widened to hold every box drawn, so a button always
// answers where it stands. Edges the builder set itself stay as they are.
void DrawSprite(int item, int x, int y, int kind, int mode, bool widenLeft, bool widenRight) {
    SpriteX = ToInt16(x);
    SpriteY = ToInt16(y);
    SpriteType = ToInt16(kind);
    SpriteSize = ToInt16(mode);
    DrawItemButtons(item, kind, mode);
    ScreenItem& it = ScreenItems[item];
    const auto [first, last] = BoxesSet(kind, mode);
    for (int j = first; j <= last; ++j) {
        if (widenLeft && it.SpriteBox.Left[j] < it.HitLeft) it.HitLeft = it.SpriteBox.Left[j];
        if (widenRight && it.SpriteBox.Right[j] > it.HitRight) it.HitRight = it.SpriteBox.Right[j];
    }
}

// `fitted`: the smaller font the page's texts fitted in, which the rows keep after a help
// number; none where the page draws in its own font.
void DrawRow(PictureBox& box, int k, int c, int top, const FontSpec* fitted) {
    ScreenItem& it = ScreenItems[k];
    const ScreenLayoutRec& L = ScreenLayout;
    const int bottom = top + LineHeight;

    it.ColumnNo = ToByte(c);
    it.RowBox = {L.ColLeft[c], ToInt16(top), L.ColRight[c], ToInt16(bottom)};
    const bool widenLeft = it.HitLeft == 0;
    const bool widenRight = it.HitRight == 0;
    if (widenLeft) it.HitLeft = it.RowBox.Left;
    if (widenRight) it.HitRight = it.RowBox.Right;
    it.AmountBox.Top = it.RowBox.Top;
    it.AmountBox.Bottom = it.RowBox.Bottom;
    if (L.ColAmountInset[c] == -1) {
        it.AmountBox.Left = L.ColLeft[c];
        it.AmountBox.Right = ToInt16(L.ColRight[c] - ColumnMargin);
    } else {
        it.AmountBox.Left = ToInt16(L.ColLeft[c] + ColumnMargin);
        it.AmountBox.Right = L.ColRight[c];
    }

    if (it.HasHelp == -1) {
        it.HelpBox = {L.HelpLeft[c], ToInt16(top + 1), L.HelpRight[c], ToInt16(top + 16)};
        if (it.HelpNo == 100 || it.HelpNo == 0) {
            PrintHelpNumber(box, it);
            if (fitted) box.SetFont(*fitted);
        } else {
            SpriteX = it.HelpBox.Left;
            SpriteY = it.HelpBox.Top;
            SpriteType = it.HelpAlt == -1 ? 31 : 21;
            SetButtonSpriteRow();
            DrawButtonSprites();
        }
    }

    TextRect cap1;
    int cap1Format;
    if (it.Heading == -1) {
        cap1 = {L.ColLeft[c], top,
                it.HeadingWidth == 0 ? L.ColRight[c] : L.ColLeft[c] + it.HeadingWidth, bottom};
        cap1Format = kFormatCentre;
    } else {
        cap1 = {L.Cap1Left[c], top, L.Cap1Right[c] + it.SplitOffset + it.Caption1Extra, bottom};
        cap1Format = CaptionFormat(it.Caption1Align);
    }
    DrawTextWithEffects(box, ItemText(it.Caption1), cap1, cap1Format, it.Caption1Colour);

    struct Caption {
        const FixedText<50>& text;
        std::int16_t left, right;
        std::int32_t align, colour;
    };
    const Caption captions[] = {
        {it.Caption2, L.Cap2Left[c], static_cast<std::int16_t>(L.Cap2Right[c] + it.Caption2Extra),
         it.Caption2Align, it.Caption2Colour},
        {it.Caption3, L.Cap3Left[c], L.Cap3Right[c], it.Caption3Align, it.Caption3Colour},
        {it.Caption4, L.Cap4Left[c], L.Cap4Right[c], it.Caption4Align, it.Caption4Colour},
    };
    for (const Caption& cap : captions) {
        const std::string text = ItemText(cap.text);
        if (text.empty()) continue;
        DrawTextWithEffects(box, text, {cap.left, top, cap.right, bottom}, CaptionFormat(cap.align),
                            cap.colour);
    }

    const std::string value = ItemText(it.ValueText);
    if (!value.empty())
        DrawTextWithEffects(
            box, value,
            {L.ValueLeft[c] + it.SplitOffset, top, L.ValueRight[c] + it.ValueExtra, bottom},
            ValueFormat(it.ValueAlign), it.ValueColour);

    if (it.Sprite1Type < 0) {
        it.Inactive = -1;
    } else {
        it.Inactive = 0;
        DrawSprite(k, L.Sprite1X[c], top, it.Sprite1Type, it.Sprite1Size, widenLeft, widenRight);
    }
    if (it.Sprite2Type >= 0)
        DrawSprite(k, L.Sprite2X[c], top, it.Sprite2Type, it.Sprite2Size, widenLeft, widenRight);

    const std::uint8_t ratings[] = {it.Rating2, it.Rating3, it.Rating4};
    const std::int16_t ratingLeft[] = {L.Cap2Left[c], L.Cap3Left[c], L.Cap4Left[c]};
    for (int i = 0; i < 3; ++i)
        if (ratings[i] != 0)
            DrawSprite(k, ratingLeft[i] - ColumnMargin, top, ratings[i], 12, false, false);
}

// After column c of a progressive ceremony page: shows the nominee of place c and returns the
// pause that follows; other pages keep the pause of the column before.
int CeremonyStep(int c, int nextItem, int pause) {
    if (!(CurScreen == 112 && PopUpKind > 1 && PopUpKind < 7 && c <= 5)) return pause;
    const bool guard =
        nextItem <= kScreenItemCount && !ItemText(ScreenItems[nextItem].Caption1).empty();
    if (ScreenLayout.ColAnnounce[c] == -1 && guard) {
        Hooks.ShowCeremonyNominee(c);
        if (PictureBox* box = Panel(ActivePanel)) box->Refresh();
        return c == 5 ? 200 : 1500;
    }
    return 0;
}

int FontCheckHeight() {
    return Hooks.GameBack ? Hooks.GameBack->Height() : ScrHeight;
}

}  // namespace

void FitLongTexts(int c, int first, int last) {
    const PictureBox* box = Panel(ActivePanel);
    if (!box) return;
    constexpr int kGap = 4;  // pixels between a caption and what follows it
    const ScreenLayoutRec& L = ScreenLayout;
    for (int k = first; k <= last; ++k) {
        ScreenItem& it = ScreenItems[k];
        if (it.IsShown != -1 || it.Heading == -1) continue;
        const std::string caption = ItemText(it.Caption1);
        const std::string value = ItemText(it.ValueText);
        const int captionWidth = caption.empty() ? 0 : box->TextWidth(caption);
        const int valueWidth = value.empty() ? 0 : box->TextWidth(value);
        const int captionRoom = L.Cap1Right[c] + it.SplitOffset + it.Caption1Extra - L.Cap1Left[c];
        const int valueRoom = L.ValueRight[c] + it.ValueExtra - (L.ValueLeft[c] + it.SplitOffset);
        int shift = 0;
        // A caption set to the left is a cell of a table's first column, whose value column the
        // rows share: its row keeps its split, so the values of the column start in one line.
        if (valueWidth > valueRoom && it.ValueAlign == 0 && it.Caption1Align != 1) {
            // the value starts further left
            const int spare = captionRoom - captionWidth - (caption.empty() ? 0 : kGap);
            shift = -std::min(valueWidth - valueRoom, std::max(spare, 0));
        } else if (captionWidth > captionRoom && it.Caption1Align == 0) {  // the caption ends later
            const int spare = valueRoom - valueWidth - (value.empty() ? 0 : kGap);
            shift = std::min(captionWidth - captionRoom, std::max(spare, 0));
        }
        it.SplitOffset = ToInt16(it.SplitOffset + shift);
    }
}

void FitLongTextsInEveryColumn() {
    const ScreenLayoutRec& L = ScreenLayout;
    int first = 1;
    for (int c = 1; c <= L.ColumnCount; ++c) {
        FitLongTexts(c, first, std::min(first + L.ColRows[c] - 1, kScreenItemCount));
        first += L.ColRows[c];
    }
}

void DrawItemButtons(int item, int kind, int mode) {
    ScreenItem& it = ScreenItems[item];
    if (it.LastSpriteBox == 0) it.LastSpriteBox = 5;
    SpriteLastBox = it.LastSpriteBox;
    SpriteBoxes& b = it.SpriteBox;

    if (kind >= 0 && kind <= 5) {
        switch (mode) {
            case 0:
            case 6:
                for (int i = 0; i <= 5; ++i) {
                    const int left = (i == 0) ? SpriteX : SpriteX + 19 * i - 1;
                    SetBox(b, i, left, SpriteY + 1, left + 18, SpriteY + 15);
                }
                if (mode == 0) SetBox(b, 0, 0, 0, 0, 0);
                break;
            case 12:
                SpriteX = ToInt16(SpriteX + it.SplitOffset);
                it.Inactive = -1;
                break;
            case 100:
                it.Inactive = -1;
                break;
            default:
                break;
        }
    } else if (IsSingleButton(kind)) {
        SpriteX = ToInt16(SpriteX + it.SplitOffset);
        SetBox(b, 0, SpriteX, SpriteY, SpriteX + 18, SpriteY + 15);
    } else if (kind == 22) {
        SpriteX = ToInt16(SpriteX + it.SplitOffset);
        SetBox(b, 0, SpriteX, SpriteY, SpriteX + 9, SpriteY + 15);
        const int left1 = b.Right[0] + 1;
        SetBox(b, 1, left1, b.Top[0], left1 + 9, b.Top[0] + 15);
    }
    if (it.Sprite2Type >= 0) it.Inactive = 0;

    SetButtonSpriteRow();
    DrawButtonSprites();
}

void DrawScreenItems() {
    PictureBox* box = Panel(ActivePanel);
    if (!box) return;
    ScreenLayoutRec& L = ScreenLayout;
    const bool keptDrawing = box->AutoRedraw();
    box->SetAutoRedraw(true);
    if (L.DrawOver != -1) box->Cls();

    SpriteMode = 1;
    DrawFailed = 0;

    const int limit = FontCheckHeight();
    for (int c = 1; c <= L.ColumnCount; ++c) {
        if (LineHeight * L.ColRows[c] > limit) {
            MsgBox(kFontTooLargeMessage, MbCritical | MbOkOnly, AppTitle);
            DrawFailed = -1;
            return;
        }
    }

    // Every text of the rows stands whole in its room, or gives up its end with the cut mark: the
    // page's font steps down first, for this drawing only.
    const FontSpec ownFont = box->Font();
    FitItemTexts(RowTexts(LayoutColumns()));
    const FontSpec fitFont = box->Font();

    int count = 0;
    int pause = 0;
    for (int c = 1; c <= L.ColumnCount; ++c) {
        if (L.ColFramed[c] == -1) {
            const int l = L.ColLeft[c], t = L.ColTop[c], r = L.ColRight[c], b = L.ColBottom[c];
            box->Line(l, t, r + 1, t, FrameDarkColor);
            box->Line(l, t, l, b, FrameDarkColor);
            box->Line(r, t, r, b, FrameLightColor);
            box->Line(l, b, r + 1, b, FrameLightColor);
        }
        int top = L.ColTop[c];
        const int first = count + 1;
        count += L.ColRows[c];
        for (int k = first; k <= count; ++k) {
            if (ScreenItems[k].IsShown == -1)
                DrawRow(*box, k, c, top, fitFont == ownFont ? nullptr : &fitFont);
            top += LineHeight;
        }
        if (L.DrawOver == -1) {
            pause = CeremonyStep(c, count + 1, pause);
            Sleep(pause);
        }
        if (CurScreen == 112 && EventFlag == -1 && c == 5) {
            PanelBackColor = RGB(0, 0, 0);
            BlendPanelOverBack();
        }
    }

    const std::string block = ItemText(L.BlockText);
    if (!block.empty()) {
        if (L.BlockFontSize > 0) {
            FontSpec f = box->Font();
            f.size = L.BlockFontSize;
            box->SetFont(f);
        }
        DrawTextWithEffects(*box, block, {L.BlockLeft, L.BlockTop, L.BlockRight, L.BlockBottom},
                            L.BlockFormat,
                            StyleColourOfCode(L.BlockColour, CurGame.ItemColorGreen));
        if (CurScreen != 118) ApplyPlayerStyleToPanel();
    }

    PressedColumn = 0;

    for (int n = 1; n <= 11; ++n) {
        if (L.LineX1[n] <= 0) continue;
        box->Line(L.LineX1[n], L.LineY1[n], L.LineX2[n], L.LineY2[n],
                  L.LineColour[n] == 0 ? FrameLightColor : L.LineColour[n]);
        // The shadow runs down from one pixel right of the start; for a horizontal line it
        // is a single point.
        if (L.LineY1[n] == L.LineY2[n])
            box->PSet(L.LineX1[n] + 1, L.LineY1[n] + 1, FrameDarkColor);
        else
            box->Line(L.LineX1[n] + 1, L.LineY1[n] + 1, L.LineX1[n] + 1, L.LineY2[n] + 1,
                      FrameDarkColor);
    }

    if (L.DrawOver == -1) box->Refresh();
    box->SetAutoRedraw(keptDrawing);
    if (box->Font() == fitFont) box->SetFont(ownFont);
}

}  // namespace velmora
