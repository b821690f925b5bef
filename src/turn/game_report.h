// The HTML game report written at the end of a game, one file per person's studio, in the
// GameHTML folder.
#pragma once

#include <string>

namespace velmora {

// The report's file name for a studio: the game's description kept to letters, digits,
// blanks, "_" and "-", trimmed and cut to 60 characters (or, when nothing is left, today's
// short date with "\", "/" and "." made "-"), then "_Player" and the studio number, ".htm".
std::string GameReportFileName(int studio);

// Writes the report of CurPlayer's studio: the page head, the hall-of-fame section and the
// financial section, replacing a file of the same name. A file that cannot be created is
// reported in a message and nothing is written; returns false then.
bool WriteGameReport();

// HTML with "&", "<", ">", '"' and "'" written as entities.
std::string EscapeHtml(const std::string& text);

}  // namespace velmora
