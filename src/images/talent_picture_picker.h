// The talent picture picker newImage: a picture file of the talent pictures' folder \PicTalent
// of the data folder, handed back as the name a talent record stores ("\PicTalent\name.jpg").
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

// The talent pictures' folder in the data folder, the pictures it lists, and the longest
// name a talent record holds.
inline constexpr const char* kTalentPicRoot = "\\PicTalent";
inline constexpr const char* kTalentPicPattern = "*.jpg;*.bmp";
inline constexpr int kTalentPicNameLength = 50;

// The picture files of \PicTalent, sorted (links and hidden entries left out).
std::vector<std::string> TalentPictureFiles();
// The use label on the picture `name` of \PicTalent: WorkText := "\PicTalent\" + name. A name
// that is not one plain file name, or whose stored form would pass 50 characters (a record
// would cut it and name another file), is refused with a message and WorkText stays blank.
// True when the picture was taken.
bool UseTalentPicture(const std::string& name);

// Shows newImage modally with WorkText blank; WorkText holds the picked name, blank when
// nothing was picked.
void OpenTalentPicturePicker();
// How the picker is shown: by its window once installed; until then it leaves at once with
// nothing picked. Tests put their own picking here.
extern std::function<void()> ShowNewImage;

void ResetTalentPicturePicker();

}  // namespace velmora
