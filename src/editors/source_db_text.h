// The typed texts of the database editors: the database description dialog both editors
// share, and the source editor's title, storyline and role-name dialogs.
#pragma once

#include <cstddef>
#include <string>

namespace velmora {

// The description dialog: starts from the open talent database's description (screen 103) or
// from BlockText of SecondaryLayout (screens 104 and 107, the kind named from UserChoice) and
// leaves the answer in BlockText (empty when cancelled). The dialog sets no limit; the caller
// checks its own.
void EditDBDescription();
// The check every typed field passes before it is stored: no control character (line breaks
// only where the field keeps them) and at most `limit` characters. A refused text is
// reported with a message naming the field; nothing is stored then.
bool AcceptTypedText(const std::string& text, std::size_t limit, bool keepsLineBreaks,
                     const std::string& field);

// Title of CurSource (collapsed whitespace, at most 50): written and the list refilled with
// the edited record selected again. True when the title changed.
bool EditSourceDBTitle();
// Storyline of CurSource (line breaks removed, at most 400). True when it changed.
bool EditSourceDBStoryline();
// Name of role 1-10 of CurSource (at most 20). True when it changed.
bool EditSourceDBRoleName(int role);

}  // namespace velmora
