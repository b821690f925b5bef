// The HTML export of a generated talent database and of source databases: record texts
// escaped (no raw script reaches the page), the export folders, the list widths and orders,
// the story-type colours, the own-idea template included, replacement, base names and a write
// failure reported. Both pages are loaded in a text browser and drawn to build/renders.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextBrowser>

#include <cstring>

#include "assistant/help_text.h"
#include "core/dictionary.h"
#include "core/talent_record.h"
#include "editors/database_export.h"
#include "platform/disk_files.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "setup/talent_db_generator.h"
#include "source_db_fixture.h"

namespace velmora {
namespace {

using namespace test;

std::vector<std::string> PageLines(const std::string& page) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < page.size()) {
        const std::size_t end = page.find("\r\n", at);
        lines.push_back(page.substr(at, end - at));
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return lines;
}

// Draws an exported page as the player's browser would show it.
void RenderPage(const std::string& page, const char* name) {
    QTextBrowser browser;
    browser.resize(900, 700);
    browser.setHtml(QString::fromUtf8(page.data(), static_cast<int>(page.size())));
    QImage shot(browser.size(), QImage::Format_ARGB32);
    browser.render(&shot);
    const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / name).string())));
    EXPECT_FALSE(browser.toPlainText().isEmpty());
}

void Poke(const std::string& path, int n, const TalentRec& rec) {
    const int no = FreeFile();
    OpenRandomFile(no, path, kTalentRecLen);
    PutRecord(no, n, rec);
    CloseFile(no);
}

TEST_F(SourceDBTest, TheTalentPageEscapesNamesAndListsByNameAndSalary) {
    CreateTalentDatabases(1);
    const std::string path = DataPath + "\\TalentDB\\" + TalentDatabaseName(1);
    // Record 5 carries markup in its names; records 8 and 9 tie on name and salary.
    TalentRec t;
    const int no0 = FreeFile();
    OpenRandomFile(no0, path, kTalentRecLen);
    GetRecord(no0, 5, t);
    CloseFile(no0);
    t.FirstName = "<script>";
    t.LastName = "&\"'</b>";
    t.SalaryAsTalent = Money(123456789);
    Poke(path, 5, t);
    t.FirstName = "Ann";
    t.LastName = "Twin";
    t.SalaryAsTalent = Money(1000);
    Poke(path, 8, t);
    t.FirstName = "ann";
    t.LastName = "twin";
    Poke(path, 9, t);

    TalentExportSource db;
    db.fileNo = FreeFile();
    OpenRandomFile(db.fileNo, path, kTalentRecLen);
    db.kind = 1;
    db.fileName = TalentDatabaseName(1);
    db.author = "<b>Author</b>";
    db.description = "Tom & Jerry's \"list\"";
    ASSERT_TRUE(ExportTalentDBToHTML(db));
    CloseFile(db.fileNo);

    const std::string page = ReadData("TalentHTML/QVR_Actor.htm");
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_EQ(page.find("<b>Author"), std::string::npos);
    EXPECT_NE(page.find("&lt;script&gt; &amp;&quot;&#39;&lt;/b&gt;"), std::string::npos);
    EXPECT_NE(page.find("Tom &amp; Jerry&#39;s &quot;list&quot;"), std::string::npos);
    EXPECT_NE(page.find("<META charset=\"utf-8\">"), std::string::npos);

    // The name list: every name padded to the longest + 1, then a 25-character money field.
    const std::vector<std::string> lines = PageLines(page);
    const auto pre = std::find(lines.begin(), lines.end(), GetHelpText(244));
    ASSERT_NE(pre, lines.end());
    std::vector<std::string> names(pre + 1, pre + 601);
    std::size_t longest = 0;
    for (int r = 1; r <= 600; ++r) {
        TalentRec rec;
        const int no = FreeFile();
        OpenRandomFile(no, path, kTalentRecLen);
        GetRecord(no, r, rec);
        CloseFile(no);
        longest = std::max(
            longest,
            (TrimBlanks(rec.FirstName.str()) + " " + TrimBlanks(rec.LastName.str())).size());
    }
    const std::size_t width = longest + 1 + 25;
    for (const std::string& line : names) {
        if (line.find('&') != std::string::npos) continue;  // the escaped line is longer as text
        EXPECT_EQ(line.size(), width) << line;
    }
    // The two equal names keep their record order: Ann (8) before ann (9).
    const auto ann = std::find_if(names.begin(), names.end(),
                                  [](const std::string& l) { return l.rfind("Ann Twin", 0) == 0; });
    ASSERT_NE(ann, names.end());
    EXPECT_EQ((ann + 1)->rfind("ann twin", 0), 0u);
    // The salary list: the highest first.
    const auto second = std::find(pre + 1, lines.end(), GetHelpText(244));
    ASSERT_NE(second, lines.end());
    EXPECT_EQ(second[1], "$123,456,789  &lt;script&gt; &amp;&quot;&#39;&lt;/b&gt;");
    RenderPage(page, "export_talent.png");
}

// A source database whose record 2 carries markup in every text.
std::vector<SourceRec> MarkupIdeas() {
    std::vector<SourceRec> recs = {OwnIdea(1, "The Template"),
                                   OwnIdea(2, "<script>alert(1)</script> & co"),
                                   OwnIdea(3, "Plain")};
    recs[1].Author = "<i>\"Quill\" & 'Ink'</i>";
    recs[1].Storyline = "It ends <script>badly</script> & 'well'";
    recs[2].StoryType = 2;
    return recs;
}

TEST_F(SourceDBTest, TheSourcePageEscapesEveryRecordTextAndColoursTheStoryType) {
    WriteDataFile("SourceMyOwnIdeaDB/Mark.sdb", Bytes(MarkupIdeas()));
    handAuthor = "<Author>";
    handDescription = "A & B";
    Open(kOwnIdeaDBScreen, "Mark.sdb", 0);
    ASSERT_TRUE(ExportSourceDBToHTML());
    const std::string page = ReadData("SourceMyOwnIdeaHTML/Mark.htm");
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_NE(page.find("<B>&lt;script&gt;alert(1)&lt;/script&gt; &amp; co</B>"),
              std::string::npos);
    EXPECT_NE(page.find("&lt;i&gt;&quot;Quill&quot; &amp; &#39;Ink&#39;&lt;/i&gt;"),
              std::string::npos);
    EXPECT_NE(page.find("It ends &lt;script&gt;badly&lt;/script&gt; &amp; &#39;well&#39;"),
              std::string::npos);
    EXPECT_NE(page.find("&lt;Author&gt;"), std::string::npos);
    EXPECT_NE(page.find("The Template"), std::string::npos);  // the own-idea template is listed
    EXPECT_EQ(page.find('\0'), std::string::npos);     // unused field bytes never reach the page
    const std::vector<std::string> lines = PageLines(page);
    std::vector<std::string> colours;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i + 1].rfind("Story Type:", 0) == 0) colours.push_back(lines[i]);
    EXPECT_EQ(colours, (std::vector<std::string>{"<FONT COLOR=SILVER>", "<FONT COLOR=SILVER>",
                                                 "<FONT COLOR=RED>"}));
    RenderPage(page, "export_source.png");

    // A second export replaces the page; a failed write is reported with the file's name.
    ASSERT_TRUE(ExportSourceDBToHTML());
    EXPECT_EQ(ReadData("SourceMyOwnIdeaHTML/Mark.htm"), page);
    FailNthDiskChange(1);
    ExpectMessage();
    EXPECT_FALSE(ExportSourceDBToHTML());
    FailNthDiskChange(0);
    EXPECT_NE(ShownMessages().back().text.find("Mark.htm"), std::string::npos);
}

TEST_F(SourceDBTest, AMasterExportWritesItsKindsRecordsIntoSourceHtmlAndItemTwentyNineCloses) {
    CreateSourceDatabase(2);
    Open(kSourceDBScreen, KindFileName(2), 2);
    Click(29);
    EXPECT_EQ(SourceDBKind, 0);
    EXPECT_EQ(SourceDBFileNo, 0);
    EXPECT_FALSE(SrcList.Visible);
    const std::string page =
        ReadData("SourceHTML/" + KindFileName(2).substr(0, KindFileName(2).size() - 4) + ".htm");
    std::size_t blocks = 0;
    for (std::size_t at = page.find("Story Type:"); at != std::string::npos;
         at = page.find("Story Type:", at + 1))
        ++blocks;
    EXPECT_EQ(blocks, 250u);
}

TEST(DatabaseExport, BaseNames) {
    struct Case {
        const char* name;
        const char* base;
    };
    for (const Case c : {Case{"Mine.sdb", "Mine"}, Case{"MINE.SDB", "MINE"},
                         Case{" Mine.tdb ", "Mine"}, Case{"a.b", "a.b"}, Case{".sdb", ""},
                         Case{"Mine . sdb", "Mine . sdb"}, Case{"Two.sdb.sdb", "Two.sdb"}})
        EXPECT_EQ(ExportBaseName(c.name), c.base) << c.name;
}

TEST_F(SourceDBTest, ANameLeavingNoBaseNameIsRefused) {
    WriteDataFile("SourceMyOwnIdeaDB/.sdb", Bytes(MarkupIdeas()));
    Open(kOwnIdeaDBScreen, ".sdb", 0);
    ExpectMessage();
    EXPECT_FALSE(ExportSourceDBToHTML());
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text,
              "The database name \".sdb\" leaves no name for its web page, so none was written.");
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "SourceMyOwnIdeaHTML" / ".htm"));
}

}  // namespace
}  // namespace velmora
