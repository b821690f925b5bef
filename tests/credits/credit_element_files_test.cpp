// Element files on a fixture folder: which files the list shows, previewing, using and not using a
// file (the design keeping its key and its credit types), saving over the selected file and saving
// a new one with each refusal, the NEVER boxes, and damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "credits/credit_design.h"
#include "credits/credit_element_files.h"
#include "credits/credit_layout.h"
#include "credits/credit_text_page.h"
#include "credits/credits_fixture.h"
#include "credits/opening_credits.h"
#include "credits/opening_credits_designer.h"
#include "credits/opening_credits_renderer.h"
#include "gfx/main_window_values.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace velmora::test {
namespace {

// Element files are whole CreditsRec records kept in this folder, and the tests drive the designer
// page that lists, previews, uses and saves them. A click on a list row loads the file's look into
// the shared CreditsDesign, and the page can put back the design from before the preview.
// ElementFilePage holds the list, the typed name and the tick boxes, while ElementFileError
// reports a failed direct read. Refused or failed actions are checked through the message shown
// and by comparing the design before and after.
const std::string kFolder = "PicCreditsBG/ocFiles/";

// An element file of the given look: another project's key, every type off, a long delay.
std::string LookBytes(std::int16_t delay) {
    // Starts from the current design, so the file differs from it only in the fields set below. A
    // preview that copies too much then shows up in the key or the credit types.
    CreditsRec look = CreditsDesign;
    look.ProjectId = Money(987654321);
    look.RecNo = 42;
    for (int t = 0; t <= kCreditTypes; ++t) look.TypeInUse[t] = false;
    look.DelayMs = delay;
    look.RandomizeImages = false;
    look.NeverIncludeImages = false;
    // The record's own bytes are the file's content, so its length is exactly what the page
    // accepts as a whole file.
    return std::string(reinterpret_cast<const char*>(&look), sizeof look);
}

// The order in SetUp matters: the base class prepares the design that LookBytes copies, and the
// page is initialised last so that its list finds the files. A delay of 200 marks the film's own
// design and 900 marks the file's look.
class ElementFiles : public DesignerGame {
  protected:
    void SetUp() override {
        DesignerGame::SetUp();
        CreditsDesign.DelayMs = 200;
        for (int t = 1; t <= kCreditTypes; ++t) {
            CreditsDesign.TextAlignV[t] = 0;
            CreditsDesign.TextAlignH[t] = 0;
        }
        WriteDataFile(kFolder + "Gold_Look.oc", LookBytes(900));
        // Right extension but only 100 bytes, so the list must leave it out.
        WriteDataFile(kFolder + "short.oc", LookBytes(900).substr(0, 100));
        // A full record under the wrong extension, so the list must leave this one out too.
        WriteDataFile(kFolder + "other.txt", LookBytes(900));
        InitElementFilePage();
    }
};

TEST_F(ElementFiles, TheListShowsWholeFilesInLowerCase) {
    EXPECT_EQ(ElementFilePage.Files, std::vector<std::string>{"gold_look.oc"});
    WriteDataFile(kFolder + "second.oc", LookBytes(1));
    ListElementFiles();
    EXPECT_EQ(ElementFilePage.Files, (std::vector<std::string>{"gold_look.oc", "second.oc"}))
        << "refilled, not added to";
}

TEST_F(ElementFiles, PreviewUseAndDoNotUse) {
    const Money id = CreditsDesign.ProjectId;
    const std::int16_t recNo = CreditsDesign.RecNo;
    // A set flag is stored as -1, not 1. The type must be on here, because the file has it off and
    // the check after the preview would otherwise prove nothing.
    ASSERT_EQ(CreditsDesign.TypeInUse[14].get(), -1);

    // Before any preview "Do NOT Use" has nothing to go back to.
    DoNotUseSelectedElementFile();
    EXPECT_EQ(CreditsDesign.DelayMs, 200);
    ExpectMessage();
    UseSelectedElementFile();
    EXPECT_EQ(ShownMessages().back().text, "There is no Available Element File selected.");

    ClickElementFile(0);
    EXPECT_EQ(SelectedElementFile, "gold_look.oc");
    EXPECT_EQ(CreditsDesign.DelayMs, 900) << "the file's look";
    // Regressions: the file's key and its credit types came along, so the next save wrote over the
    // donor's design and every credit type of the film dropped out.
    EXPECT_EQ(CreditsDesign.ProjectId, id);
    EXPECT_EQ(CreditsDesign.RecNo, recNo);
    EXPECT_EQ(CreditsDesign.TypeInUse[14].get(), -1);

    DoNotUseSelectedElementFile();
    EXPECT_EQ(CreditsDesign.DelayMs, 200) << "the design before the preview";

    UseSelectedElementFile();
    EXPECT_EQ(CreditsDesign.DelayMs, 900);
    EXPECT_EQ(CreditsDesign.ProjectId, id);
    // Use reads the file again but does not take the previewed design as the new state to go back
    // to, so this still returns to a delay of 200.
    DoNotUseSelectedElementFile();
    EXPECT_EQ(CreditsDesign.DelayMs, 200) << "Use keeps the design before the preview";
}

TEST_F(ElementFiles, DamagedFilesChangeNothing) {
    const CreditsRec before = CreditsDesign;
    // A listed file cut short after the list was filled.
    WriteDataFile(kFolder + "gold_look.oc", LookBytes(900).substr(0, 32000));
    ExpectMessage();
    ClickElementFile(0);
    EXPECT_EQ(ShownMessages().back().text, "Could not read saved element file.");
    EXPECT_EQ(std::memcmp(&before, &CreditsDesign, sizeof before), 0);
    // Clicking clears the error flag once the message has been shown, whereas the direct reads
    // below leave it at -1 for their caller.
    EXPECT_EQ(ElementFileError, 0);

    // One file too short, one that does not exist, and one name that leads out of the element
    // folder.
    for (const char* name : {"short.oc", "missing.oc", "../oc1.dat"}) {
        ExpectMessage();
        EXPECT_FALSE(ReadCreditsElementFile(name)) << name;
        EXPECT_EQ(ElementFileError, -1);
        EXPECT_EQ(std::memcmp(&before, &CreditsDesign, sizeof before), 0) << name;
        // Reset by hand so that the next pass can see -1 only from its own read.
        ElementFileError = 0;
    }
}

TEST_F(ElementFiles, SaveWritesTheSelectedFile) {
    ExpectMessage();
    SaveCurrentElementFile();
    EXPECT_EQ(ShownMessages().back().text, "There is no Available Element File selected.");

    ClickElementFile(0);
    CreditsDesign.DelayMs = 1234;
    // A picture name that the save has to blank, since the box ticked next says pictures are never
    // included.
    CreditsImages.BackgroundName[3] = "curtain.jpg";
    TickNeverCurrent(true);
    EXPECT_FALSE(ElementFilePage.RandomCurrentEnabled);
    SaveCurrentElementFile();
    EXPECT_EQ(FileSize(kFolder + "Gold_Look.oc"), 32714) << "over the file, in its own spelling";
    EXPECT_FALSE(std::filesystem::exists(DataDir() / kFolder / "oc1Default.dat"));
    EXPECT_EQ(CreditFieldText(CreditsImages.BackgroundName[3]), "") << "pictures never included";
    EXPECT_EQ(CreditsDesign.NeverIncludeImages.get(), -1);

    // Written straight into the page state, so none of the effects of TickNeverCurrent run here.
    ElementFilePage.NeverCurrent = false;
    // A different delay in memory, so the 1234 expected below can only come from the file.
    CreditsDesign.DelayMs = 7;
    UseSelectedElementFile();
    EXPECT_EQ(CreditsDesign.DelayMs, 1234) << "read back from the file written";
}

TEST_F(ElementFiles, SaveAsNewNamesAndRefusals) {
    struct Case {
        const char* typed;
        const char* message;
    };
    // 48 letters and the 3 of the extension make 51 characters, one over the limit. The string is
    // a named variable because the table keeps only a pointer into it.
    const std::string tooLong = std::string(48, 'a') + ".oc";
    // typed name, the message refusing it
    const Case refused[] = {
        {"   ", "You do not have a Name Of Element File you want saved."},
        {"look.ocx", "File name must have a \".oc\" extension."},
        {tooLong.c_str(),
         "File name cannot be more than 50 characters, "
         "including the \".oc\" extension."},
        {"../x.oc",
         "An element file name may hold only the letters a to z, the "
         "digits 0 to 9, "
         "\"_\" and \"-\", before \".oc\"."},
        {"my look.oc",
         "An element file name may hold only the letters a to z, the digits 0 to "
         "9, \"_\" and \"-\", before \".oc\"."},
        {"GOLD_look.OC",
         "This button is for saving NEW files. The file you are trying to save "
         "already exists."},
    };
    // Each name fails one rule. The last has a valid extension and valid letters once case is
    // ignored, so it gets as far as the check for an existing file and collides with gold_look.oc.
    for (const Case& c : refused) {
        ElementFilePage.NewName = c.typed;
        ExpectMessage();
        SaveAsNewElementFile();
        EXPECT_EQ(ShownMessages().back().text, c.message) << c.typed;
    }
    EXPECT_EQ(ElementFilePage.Files.size(), 1u) << "nothing written";

    // Outer blanks are dropped and capitals lowered before the checks, so this is accepted and
    // stored as night_look-2.oc.
    ElementFilePage.NewName = "  Night_Look-2.OC ";
    TickNeverNew(true);
    // Ticking and unticking must leave the partner box usable again, otherwise the next tick would
    // have nothing to act on.
    TickNeverNew(false);
    EXPECT_TRUE(ElementFilePage.RandomNewEnabled);
    TickRandomNew(true);
    SaveAsNewElementFile();
    EXPECT_EQ(FileSize(kFolder + "night_look-2.oc"), 32714);
    // Saving refills the list, so the new file appears without a separate call.
    EXPECT_EQ(ElementFilePage.Files, (std::vector<std::string>{"gold_look.oc", "night_look-2.oc"}));
    EXPECT_EQ(CreditsDesign.RandomizeImages.get(), -1);
}

TEST_F(ElementFiles, NeverBoxesSwitchOffTheirPartners) {
    // Both the stored flag and the page's box are set first, so that the tick has to clear each of
    // them.
    CreditsDesign.RandomizeImages = true;
    ElementFilePage.RandomCurrent = true;
    TickNeverCurrent(true);
    EXPECT_FALSE(ElementFilePage.RandomCurrent);
    EXPECT_FALSE(ElementFilePage.RandomCurrentEnabled);
    EXPECT_EQ(CreditsDesign.RandomizeImages.get(), 0) << "at once, nothing saved";
    TickNeverCurrent(false);
    EXPECT_TRUE(ElementFilePage.RandomCurrentEnabled);

    CreditsDesign.RandomizeImages = true;
    ElementFilePage.RandomNew = true;
    TickNeverNew(true);
    EXPECT_FALSE(ElementFilePage.RandomNew);
    EXPECT_FALSE(ElementFilePage.RandomNewEnabled);
    EXPECT_EQ(CreditsDesign.RandomizeImages.get(), 0);
}

TEST_F(ElementFiles, AFailedWriteIsSaidAndChangesNothing) {
    // The folder's place is taken by a file, so nothing can be written there.
    std::filesystem::remove_all(DataDir() / "PicCreditsBG" / "ocFiles");
    // A plain file now stands where the folder was, so opening a file beneath that path fails.
    WriteDataFile("PicCreditsBG/ocFiles", "not a folder");
    CreditsImages.BackgroundName[3] = "curtain.jpg";
    ElementFilePage.NewName = "fresh.oc";
    TickNeverNew(true);
    // Taken after the tick, because ticking the box already changes the design. Only the failed
    // save lies between this copy and the comparison.
    const CreditsRec before = CreditsDesign;
    ExpectMessage();
    SaveAsNewElementFile();
    EXPECT_EQ(ShownMessages().back().text,
              "Could not save the element file \"fresh.oc\". Nothing was changed.");
    // A successful save with this box ticked would have blanked the name, so it must not be
    // cleared before the write has succeeded.
    EXPECT_EQ(CreditFieldText(CreditsImages.BackgroundName[3]), "curtain.jpg");
    EXPECT_EQ(std::memcmp(&before, &CreditsDesign, sizeof before), 0);
}

}  // namespace
}  // namespace velmora::test
