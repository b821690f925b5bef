// The year-end bonus cheque: its values, its printed items and their fitting.
#include "agenda/bonus_cheque.h"

#include <string>

#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/startup_files.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/paths.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

constexpr const char* kChequePicture = "\\MstPics\\QVRcheck.jpg";
constexpr int kSmallestFit = 6;   // points: fitting never goes below this size
constexpr int kWordsLimit = 565;  // pixels the amount in words may take

// The owner's salary by its place in the player record.
Money OwnerSalary(const PlayerRec& p) {
    return p.LoanStep;
}

struct ChequeValues {
    Money salary, bonus, revenue, amount;
    int percent = 0;
    std::string payee;
    int year = 0;  // the year of the date; the bonus is for the year before
};

ChequeValues ReadValues() {
    const PlayerRec& p = Players[CurPlayer];
    ChequeValues v;
    v.salary = OwnerSalary(p);
    const int played = CurGame.YearsPlayed;
    if (played >= 1) {
        v.bonus = Studios[CurPlayer].ExpenseLedger[2].Years[played];  // the year's bonus
        v.revenue = p.RevenueLedger[21].Years[played];                // the year's total revenue
    }
    v.percent = p.BonusPercent;
    v.amount = TruncateMoney(v.salary + v.bonus);
    v.payee = TrimBlanks(GetPlayerFullName());
    v.year = CurGame.GameYear;
    return v;
}

// Prints the cheque's texts on mb(1) in the main font, each item at its own size.
class ChequePrinter {
  public:
    explicit ChequePrinter(PictureBox& box) : box_(box) {}

    // Sets the font of an item.
    void Font(double size, bool bold) {
        FontSpec f;
        f.name = MainFontName;
        f.size = size;
        f.bold = bold;
        box_.SetFont(f);
    }
    // Lowers the size one point at a time, not below 6, until the text is no wider than limit.
    void Fit(const std::string& text, int size, bool bold, int limit) {
        for (;;) {
            Font(size, bold);
            if (box_.TextWidth(text) <= limit || size <= kSmallestFit) return;
            --size;
        }
    }
    int Width(const std::string& text) const { return box_.TextWidth(text); }
    // Prints with the text's top-left corner at (x, y); returns x + width + 10, where the
    // next item "after" this one starts.
    int At(const std::string& text, int x, int y, Colour colour = RGB(0, 0, 0)) {
        box_.SetForeColor(colour);
        box_.SetCurrentX(x);
        box_.SetCurrentY(y);
        box_.Print(text);
        return x + Width(text) + 10;
    }
    void RightEdge(const std::string& text, int right, int y, Colour colour = RGB(0, 0, 0)) {
        At(text, right - Width(text), y, colour);
    }
    void Centred(const std::string& text, int centre, int y) {
        At(text, centre - Width(text) / 2, y);
    }

  private:
    PictureBox& box_;
};

std::string BonusLine(const ChequeValues& v) {
    std::string t = TrimBlanks(std::to_string(v.year - 1) + " " + GetDictText(1762));
    t += " " + DictMark441;
    t += std::to_string(v.percent);
    t += "%" + std::string(" ") + "of" + " " + "Studio Revenue totalling" + " ";
    t += FormatMoney(v.revenue);
    return t + DictMark442;
}

}  // namespace

void ShowBonusCheque() {
    PictureBox* panel = Panel(1);
    if (panel == nullptr) return;
    const ChequeValues v = ReadValues();
    // A cheque picture that cannot be loaded shows nothing and leaves everything as it was.
    const Picture picture = Picture::Load(DataPath + kChequePicture);
    if (picture.Empty()) return;

    HidePopUpPanel1();
    UserChoice = kChequeOpen;
    PictureBox& box = *panel;
    box.SetAutoSize(true);
    box.SetPicture(picture);
    const int w = box.Width();
    const int h = box.Height();
    box.SetLeft(ScrWidth / 2 - w / 2);
    box.SetTop(250 - h / 2);
    box.SetAutoRedraw(true);
    box.SetForeColor(RGB(0, 0, 0));

    ChequePrinter print(box);
    const std::string amount = FormatMoney(v.amount);
    Money wordsAmount = v.amount;
    const std::string words = AmountInWords(wordsAmount);

    print.Font(8, true);
    const int dateX = print.At(GetDictText(1757), 515, 286);  // 1: the date label
    print.Font(10, true);
    print.At(UpperCaseText(GetDictText(334)) + BlankLedNumber(v.year), dateX, 284);  // 2
    print.At(UpperCaseText(GetDictText(1758)), 60, 458);                             // 3
    print.Font(8, true);
    const int payeeX = print.At(GetDictText(1759), 33, 333);  // 4: the payee label
    print.Fit(v.payee, 18, false, w);
    print.At(v.payee, payeeX, 322);  // 5
    print.Fit(amount, 10, true, w);
    print.RightEdge(amount, 662, 325);  // 6
    print.Font(10, true);
    print.RightEdge(UpperCaseText(GetDictText(1760)), 667, 362);  // 7
    print.Fit(words, 10, true, kWordsLimit);
    print.At(words, 34, 362);  // 8
    print.Font(10, true);
    print.Centred(GetDictText(1761), 350, 10);             // 9: the statement's title
    print.At(GetDictText(1296), 10, 30);                   // 10: salary
    print.RightEdge(FormatMoney(v.salary), 690, 30);       // 11
    print.At(BonusLine(v), 10, 50);                        // 12
    print.RightEdge(FormatMoney(v.bonus), 690, 50);        // 13
    box.Line(10, 75, 690, 75, RGB(0, 0, 0));               // 14
    print.At(GetDictText(1763), 10, 80);                   // 15: total
    print.RightEdge(amount, 690, 80);                      // 16
    print.RightEdge("Close", 700, 5, RGB(255, 255, 255));  // 17

    box.ZOrder();
    box.SetVisible(true);
}

}  // namespace velmora
