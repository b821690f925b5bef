// The pages of screenplay text drawn faintly behind the sources screen: the background
// database format, one page chosen at random, and the opening of the sources screen.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A background database is a file of 2,160-character pages and nothing else; the editor lets
// a page hold at most 1,260 typed characters.
constexpr int kSourceBGRecLen = 2160;
constexpr int kSourceBGTypedMax = 1260;
// The master database the sources screen draws its pages from.
inline constexpr std::string_view kSourceBGMasterPath = "\\MstFiles\\SourceBG.sbg";

// Whole pages in an open background database (a partial page at the end is not counted).
long long SourceBGPageCount(int fileNo);
// Page n of an open background database with its trailing blanks removed (a page past the
// end of the file reads as an empty page).
std::string ReadSourceBGPage(int fileNo, long long n);
// Writes `text` as page n: left-aligned, blank-padded or cut at 2,160 characters.
void WriteSourceBGPage(int fileNo, long long n, std::string_view text);

// One page of the master database chosen with one draw of the shared generator, trailing
// blanks removed. A missing master database is created empty; an empty database or any
// failure reading it gives an empty page.
std::string PickSourceBackgroundPage();

// Opens the sources screen for the current studio: a studio whose 30 project slots are all in
// use is refused (a person's studio gets help 39 and the first tab); otherwise the current
// source is emptied, the lists hidden, the four source labels styled, a random page drawn as
// the faint backdrop of mb(0), the sub-menu strip's button drawn, and the kind label shown
// with the genre filter and the sheet's source number cleared.
void ShowSourceBackground();

}  // namespace velmora
