// What a page the month waits on says when the player tries to get past it.
#pragma once

#include <string>
#include <vector>

namespace velmora::test {

// Tries End Turn, Escape and Enter in turn while a page waits for the player, each note it shows
// answered: the texts of the notes, one for each try that showed one. A try that rang the bell
// fails the test: the page must say how it goes on.
std::vector<std::string> NotesForTriesToGetPast();

}  // namespace velmora::test
