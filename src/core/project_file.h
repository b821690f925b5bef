// The project file of the running game (\SavedGames\SG000\qvr_proj.dat): 310 project records,
// project slot s of studio p at record p x 30 + s - 30 and studio p's scratch project at
// record 300 + p, and the buffers a procedure reads a project into.
#pragma once

#include "core/project_record.h"

namespace velmora {

constexpr int kProjectSlots = 30;         // slots per studio
constexpr int kProjectSlotRecords = 300;  // records 1-300: the studios' slots
constexpr int kProjectFileRecords = 310;  // records 301-310: the studios' scratch projects

// The current project: ReadProjectRec re-creates it and fills it from the file.
extern ProjectRec CurProject;
// The second buffer, filled by ReadProjectRecCopy.
extern ProjectRec ProjectCopy;
// The vault buffer: every film read from the film vault lands here, every vault write takes
// it from here, without disturbing CurProject.
extern ProjectRec OtherProject;
// True while CurProject holds a film copied from the vault for its pages (set when the vault
// opens a film, cleared at the next change of screen): WriteProjectRec then writes nothing,
// so a page that writes back cannot put the film over the live project of its slot.
extern bool VaultFilmShown;
// The current project slot (1-30) of CurPlayer; WriteProjectRec sets it.
extern int CurSlot;
// The role of CurProject being cast, negotiated or hired: 1-10 cast, 11 director, 12 producer.
extern int CurRole;

// Opens qvr_proj.dat once (kept open; ProjectFileNo and ProjectFileOpen of CurGame) and
// re-creates CurProject. A file that holds anything must hold all 310 records: reading one
// that a cut file lacks is the damaged-file error, never an empty project.
void OpenProjectFile();
// Fills the open file with 310 empty records (new game only), showing the progress.
void CreateProjectFile();
// Writes CurProject as slot n (1-30) of CurPlayer, setting CurSlot, or as scratch record n
// (301-310). Active cast roles needing a talent kind above 2 are stored as actors. Nothing is
// written while VaultFilmShown is set.
// n = 0 takes the record-0 path; any other slot, a current player outside 1-10, or a buffer
// whose read failed raises a run-time error and nothing is written.
void WriteProjectRec(int n);
// Replaces CurProject with slot n (1-30) of CurPlayer or scratch record n (301-310); a slot
// in pre-production or later also loads its opening-credits design. A slot's project whose
// stored ProjectIdx names another slot takes n, so it is written back where it was read. Nothing
// while CurPlayer is 0; a message while the file is closed; the record-0 path for n = 0; any other
// n raises a run-time error.
void ReadProjectRec(int n);
// Replaces ProjectCopy with slot n (1-30) of CurPlayer and empties WorkText. A message while
// the file is closed; nothing for n = 0; any other n raises a run-time error.
void ReadProjectRecCopy(int n);
// Marks CurProject as a project set up afresh in memory, not the remains of a failed read.
void MarkCurProjectFresh();
// The record number of CurSlot of CurPlayer.
int GetProjectRecNum();

// Returns the buffers, CurSlot and the read state to their start values and hooks the
// fatal-error report to the current project's production-deal flag.
void ResetProjectFileState();

}  // namespace velmora
