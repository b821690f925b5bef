// The game talent file (\SavedGames\SG000\QVRGameTalent.tdb, record n = talent id n), the
// talent databases' header texts and the agent names (\PicAgent\QVRagents.dat).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/database_header.h"
#include "core/talent_record.h"

namespace velmora {

// The current talent and its id (0 = none).
extern TalentRec CurTalent;
extern int CurTalentId;
// The id ReadTalentRecInto reads; its caller sets it just before the call and 0 after.
extern int PeekTalentId;
// The agent names, element k = agent k.
extern Array1<FixedText<50>, kAgentCount> AgentNames;

// Opens the game talent file and keeps it open (TalentFileNo, TalentFileOpen of CurGame);
// says so when it is open already.
void OpenTalentFile();
// Replaces CurTalent with record CurTalentId. When it cannot be read (no such id, the file
// closed, a failing read) the message of texts 1489 and 1490 is shown and CurTalent stays
// zero-filled; such a buffer is never written back. A talent file cut short (it must hold all
// 2,400) raises the damaged-file error instead, which stops the game.
void ReadTalentRec();
// Writes CurTalent as record CurTalentId. Id 0: a message and nothing written. An id outside
// 1-2400, a closed file, a failing write or a buffer whose read failed raise a run-time
// error and nothing is written.
void WriteTalentRec();
// Fills buffer from record PeekTalentId through a private opening of the game talent file,
// leaving CurTalent and the kept-open file alone; the read-failure message on a failure.
void ReadTalentRecInto(TalentRec& buffer);
// True while CurTalent holds what is left of a failed read (a zero-filled buffer that
// WriteTalentRec refuses).
bool CurTalentReadFailed();
// Whether a talent record marks him retired or dead: out of work for good, though a retired
// talent stays in the tables of talent in play. The one rule every search for talent to
// cast, sign, package or let die goes by.
bool TalentRecSaysGone(const TalentRec& t);
// Whether talent id, whose record is t, is in play: the tables hold him in play (not a reserve
// nor dead) and his record says him neither retired nor dead. Only a talent in play is put on
// a film.
bool TalentInPlay(int id, const TalentRec& t);
// The same rule for the game talent file's record of talent id. False while the file is
// closed or the record cannot be read (a search then goes by the tables alone).
bool TalentRecordSaysGone(int id);
// The same rule for talent ids first to last, read from the game talent file in one block:
// element id - first. All false while the file is closed or cannot be read.
std::vector<bool> TalentRecordsSayGone(int first, int last);
// Marks CurTalent as a record set up afresh in memory (new talent), not a failed read.
void MarkCurTalentFresh();
// Empties the three production-deal entries of a talent record (dates, years, subsidy, terms
// and the five job flags); the deal studio, category, deal words and remaining subsidy stay.
void ClearTalentDealEntries(TalentRec& t);
// Frees a talent record of its production deal: no deal studio or kind, the three entries
// empty and nothing left of the subsidy.
void EndTalentDeal(TalentRec& t);
// Loads the 100 agent names.
void ReadAgentNames();
// The trimmed name of CurTalent's agent; a placeholder for an agent number outside 1-100.
std::string GetTalentAgentName();

// Reads the header of a talent database (a game path): characters 1-50 of the author from
// records 1-50 and the description from every record, trailing blanks removed.
DatabaseHeader ReadTalentDbHeader(std::string_view path);
// Stores a header into the records of a talent database (a game path): character i of each
// text in record i, blank past its end; text that does not fit is dropped.
void WriteTalentDbHeader(std::string_view path, const DatabaseHeader& header);

// Returns the talent buffers, ids and agent names to their start values (test support).
void ResetTalentFileState();

}  // namespace velmora
