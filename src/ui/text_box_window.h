// Where typed text enters the game: every box the player types into is connected here, so it
// keeps only what game text can hold (Windows-1252 letters, no control characters) within its
// length, and hands the game what it keeps as game text.
#pragma once

#include <functional>
#include <string>

class QLineEdit;
class QPlainTextEdit;
class QString;

namespace velmora {

// What a box keeps.
struct TextBoxRules {
    int limit = 0;            // most characters the box holds, a line break counting two (the
                              // CR LF it is stored as); 0 = no limit
    bool lineBreaks = false;  // a several-line box keeps the line breaks typed into it
};

// Called with the box's text as game text (Windows-1252, CR LF line breaks) after every edit
// the box keeps.
using TextBoxEdited = std::function<void(const std::string&)>;

// Connects a box to the game. Every edit the player makes (typed, pasted, dropped or composed)
// is judged before the game sees it: an edit that brings a character game text can't hold is
// refused whole, with the message that names it, and one that runs past the limit keeps only
// what fits, cut at a whole character, with a message that gives the limit (none when all it
// left out is line breaks). A refused edit leaves the text and the cursor as they were. Text
// the program puts in is not judged. In a page box, which can hold no tab character either,
// Tab and Shift+Tab move the focus.
void ConnectTextBox(QLineEdit* box, TextBoxRules rules, TextBoxEdited edited);
void ConnectTextBox(QPlainTextEdit* box, TextBoxRules rules, TextBoxEdited edited);
// Puts game text into a connected box as the program, not as an edit: `edited` is not called.
void SetTextBoxText(QPlainTextEdit* box, const std::string& text);

// The message every box gives: true, after telling the player, when the UTF-8 text holds a
// character game text can't hold (line breaks only when `lineBreaks`); false when it can be
// stored.
bool RefuseUnstorableText(const std::string& utf8, bool lineBreaks);

}  // namespace velmora
