// Making a sequel of one of the studio's released films: a new project in a free slot that
// inherits the film's story and creative choices and the roles its talent signed a sequel
// clause for, linked to the first film of its franchise and announced in the trade paper.
#pragma once

#include <cstdint>
#include <string>

#include "base/fields.h"
#include "base/money.h"
#include "core/project_record.h"
#include "core/talent_record.h"

namespace velmora {

constexpr int kOneSequelItem = 85;   // CurItem of the sequel page's make-a-sequel button
constexpr int kSequelPairItem = 90;  // CurItem of a request for two sequels made together

// The state of one sequel command. Every drawing of the sequel page sets SeqCount and
// SeqNewSlot to 0; the two calls of a pair keep the rest between them.
extern std::int16_t SeqCount;    // members of a pair made so far by the command (0-2)
extern std::int16_t SeqNewSlot;  // slot of the sequel made last by the command; 0 = none
extern Array1<FixedText<50>, 3> SeqTitles;
extern Array1<Int16, 3> SeqSlots;
extern Money SeqSetId;  // the set id drawn for the first member of a pair

// The job whose asking terms a role's talent is paid by: 1 acting (roles 1-10), 2 directing
// (role 11), 3 producing (role 12).
int SequelRoleJob(int role);
// The talent's current asking salary and points for a job 1-3.
Money AskingSalary(const TalentRec& t, int job);
int AskingPoints(const TalentRec& t, int job);
// What a film earned its studio: half of each box-office gross plus both ancillary totals.
Money FranchiseEarnings(const ProjectRec& film);
// Empties carried role r of sequel p whose talent has left play (died or retired since the
// first film, or since the sequel was made): his ids, name, pay, sequel terms and jobs go; the
// role's character and definition stay, open for casting.
void ClearGoneRole(ProjectRec& p, int r);

// Makes one sequel (one member of a pair per call) of the film the vault screen loaded into
// CurProject (vault number ChooserIndex), for CurItem 85 (one sequel) or 90 (a pair). Checks
// room, asks the title, and on success leaves the new project in CurProject and CurSlot.
void CreateSequels();
// Resets the copied film in CurProject to a new sequel project's money, result, release,
// writing and contract values; does not write.
void InitSequelProject();

// Returns the sequel command's state to its start values.
void ResetSequelState();

}  // namespace velmora
