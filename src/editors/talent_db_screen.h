// The talent database editor, screen 103: opening it, the record list's look, and the item
// list that shows the open database and its current record.
#pragma once

#include <cstdint>

namespace velmora {

// Opens screen 103 with no database open (main-menu item 21).
void OpenTalentDBEditor();
// Rebuilds and draws the whole screen from the editor's state and CurTalent.
void ShowTalentDBRecord();
// The record list SrcList: its font, colours and place; hidden.
void SetUpTalentDBList();
// The category blocks, items 40-60; `itemNo` holds 39 and is left at 60.
void AddActorDBItems(std::int16_t& itemNo);
void AddProducerDBItems(std::int16_t& itemNo);
void AddDirectorDBItems(std::int16_t& itemNo);

}  // namespace velmora
