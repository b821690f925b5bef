// Moving a story between the current source record and the current project record.
#pragma once

#include "core/project_record.h"

namespace velmora {

// Fills CurProject from CurSource (no file is read or written; every field not named keeps
// its value): the screenplay state (a kind-1 source is a finished script credited to its
// author), the story codes, levels, audiences and picked settings, cast roles 1-10 (a
// sub-genre 0 becomes 9 and a role gender above 2 becomes 1 in the project), the story bytes,
// kind and author, the department heads' minor and additional roles (3 for a computer
// studio), the buzz (1 for an own idea), the 124 story values, the draft tables, the writer
// and deal flags, the studio's logo fade-in, and the custom setting text (empty when the
// source never wrote it).
void CopySourceToProject();

// Replaces CurSource with an empty record (numbers 0, texts all character code 0), sets its
// two flags at offsets 19 and 25 to -1, and copies the story of CurProject into it: storyline,
// title, story codes and levels, audiences, the thirteen tables and names (first 20
// characters) of cast roles 1-10 and their in-use flags, the rights and story bytes, the
// kind, the current owner's name as author, and the story ending of the unedited version.
void CopyProjectToSource();
// Copies the story of CurProject over the fields of CurSource, which keeps everything else:
// storyline, title, story codes and levels, audiences, the cast roles 1-10, the rights and story
// bytes, the kind and the story ending of the unedited version.
void CopyProjectStoryToSource();

// The project's 124 story values (AttrSource) from its own story fields, by the layout that
// CopySourceToProject fills from a source: 1-10 the story codes, 11-19 levels, 10r+10 to
// 10r+19 cast role r, 120-122 the story bytes, 124 the unedited story ending.
void FillStoryValuesFromProject(ProjectRec& project);

}  // namespace velmora
