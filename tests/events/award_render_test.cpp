// The award screens drawn offscreen with the shipped data folder's pictures and texts: a
// consideration page, a nominations page with portraits, and the ceremony's intro, nominees
// and winner pages (build/renders/award_*.png, to look at); the ceremony's buttons pressed
// where they are drawn, at 1024 x 768 and 1280 x 1024.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/award_files.h"
#include "core/data_files_fixture.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/record_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "events/award_categories.h"
#include "events/award_ceremony.h"
#include "events/award_fixture.h"
#include "events/award_screens.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/picture_box_widget.h"
#include "gfx/sound.h"
#include "platform/files.h"
#include "platform/mouse_pointer.h"
#include "records/film_vault_file.h"
#include "setup/dimmed_office.h"
#include "support/award_stage_boxes.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "turn/award_considerations.h"
#include "ui/panel_styles.h"
#include "ui/screen_drawing.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::SaveRender;

// The ceremony's game with a folder for portraits, its three studios named and studio 2 in
// its third year's third month.
void SetUpGame() {
    test::MakeCeremonyGame();
    fs::create_directories(test::DataDir() / "PicTalent");
    CurGame.GameMonth[2] = 27;
    Players[1].StudioName = "Red Lion Pictures";
    Players[2].StudioName = "Harbour Light";
    Players[3].StudioName = "Northway Films";
}

void PutTalent(int id, const char* first, const char* last, int gender) {
    TalentRec t;
    t.FirstName = first;
    t.MiddleName = "";
    t.LastName = last;
    t.Category = static_cast<std::uint8_t>(gender);
    PutRecord(CurGame.TalentFileNo, id, t);
}

TEST(AwardRender, AConsiderationPageWithEntries) {
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    SetUpGame();
    const char* titles[3] = {"Night Train", "Glass Harbour", "The Long Orchard"};
    for (int n = 1; n <= 3; ++n) {
        ProjectRec film;
        film.Title = titles[n - 1];
        film.Genre = static_cast<std::uint8_t>(n * 3);
        film.ReleaseMonth = static_cast<std::uint8_t>(n * 3);
        film.SourceKind = 5;
        film.Ratings[12] = 70;
        const char* names[5] = {"Vera Lake", "Tom Arden", "", "Lia Marsh", "Sam Okoro"};
        for (int r = 1; r <= 5; ++r) {
            if (!*names[r - 1]) continue;
            film.RoleActive[r] = Flag::True;
            film.RoleTalentName[r] = names[r - 1];
            film.RoleKind[r] = static_cast<std::uint8_t>(r <= 2 ? 2 : 3);
            film.RoleDesc6[r] = static_cast<std::uint8_t>(50 + 7 * r);
            film.Ratings[r] = 30 + 12 * r;
        }
        film.RoleTalentName[11] = "Dana Holt";
        film.Ratings[11] = 88;
        film.WritingCredit = "June Pike";
        CurProject = film;
        AddFilmToVault();
    }
    AwardCon.Resize(3);
    for (int n = 1; n <= 3; ++n) {
        AwardConRec e;
        e.FilmNo = n;
        e.Consider = Flag::True;
        e.Gathered = Flag::True;
        e.Studio = n == 2 ? 2 : 1;
        e.Genre = static_cast<std::uint8_t>(n * 3);
        e.ReleaseMonth = static_cast<std::uint8_t>(n * 3);
        e.SlotHolderName[0] = titles[n - 1];
        e.SlotCategory[0] = static_cast<int>(AwardBestMovie);
        e.SlotGender[1] = 2;
        e.SlotCategory[1] = static_cast<int>(AwardBestActress);
        e.SlotGender[2] = 1;
        e.SlotGender[4] = 2;
        e.SlotGender[5] = 1;
        e.SlotCategory[5] = static_cast<int>(AwardBestSupportingActor);
        e.SlotCategory[kDirectorSlot] = static_cast<int>(AwardBestDirector);
        e.SlotCategory[kWriterSlot] = static_cast<int>(AwardScreenplayAdaptation);
        AwardCon[n] = e;
    }
    Players[1].AwardEntriesThisYear = 2;
    OpenAwardConsideration();
    CurItem = 10;  // Tom Arden put up, Lia Marsh left out
    AwardConsiderationClick();
    EXPECT_EQ(qvChangeList.Items.size(), 2u);
    EXPECT_EQ(ItemText(ScreenItems[10].Caption4), "Best Actor");
    SaveRender(form, "award_consideration.png");
}

// Category c: five nominees of studios 1-3, place `winner` winning, talent ids from `firstId`.
void Nominees(int c, int winner, int firstId) {
    const char* people[5] = {"Vera Lake", "Lia Marsh", "Ann Lee", "Rosa Quint", "Mae Dorn"};
    const char* films[5] = {"Night Train", "Glass Harbour", "The Long Orchard", "Paper Moons",
                            "Salt Road"};
    for (int p = 1; p <= 5; ++p) {
        const int studio = 1 + (p % 3);
        CurAward.NomCredit(c, p) = people[p - 1];
        CurAward.NomTitle(c, p) = films[p - 1];
        CurAward.NomStudio(c, p) = studio;
        CurAward.NomStudioName(c, p) = Players[studio].StudioName;
        CurAward.NomGenre(c, p) = 5 + p;
        CurAward.NomDomestic(c, p) = Money(12000000LL * p);
        CurAward.NomForeign(c, p) = Money(8000000LL * p);
        CurAward.NomTalentId(c, p) = firstId + p - 1;
        PutTalent(firstId + p - 1, people[p - 1], "", 2);
    }
    CurAward.Winner[c] = winner;
    CurAward.WinnerStudio[c] = CurAward.NomStudio(c, winner);
}

// Two of the actresses have portraits in the talent folder; the others fall back.
void Portraits() {
    const fs::path agents = test::DataDir() / "PicAgent";
    std::vector<fs::path> pictures;
    for (const auto& e : fs::directory_iterator(agents))
        if (e.path().extension() == ".jpg") pictures.push_back(e.path());
    ASSERT_GE(pictures.size(), 2u);
    fs::copy_file(pictures[0], test::DataDir() / "PicTalent" / "vera_lake.jpg");
    fs::copy_file(pictures[1], test::DataDir() / "PicTalent" / "ann_lee.jpg");
}

TEST(AwardRender, ANominationsPageWithPortraits) {
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    SetUpGame();
    Portraits();
    ClearAwardRec();
    Nominees(4, 3, 601);
    WriteAwardDB(2);
    NomCategory = 4;
    DrawAwardNominations();
    EXPECT_EQ(ItemText(ScreenItems[33].Caption1), "Vera Lake");
    SaveRender(form, "award_nominations.png");
}

TEST(AwardRender, TheCeremonysIntroNomineesAndWinnerPages) {
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    SetUpGame();
    Portraits();
    ClearAwardRec();
    Nominees(4, 3, 601);
    Nominees(1, 2, 621);
    WriteAwardDB(2);
    std::int16_t year = 2;
    ReadAwardDB(year);
    CurGame.HumanFlags[3] = Flag::True;  // two players: the intro's help text
    StartAwardCeremony();
    SaveRender(form, "award_ceremony_intro.png");

    CurItem = kCeremonySoundOff;
    AwardCeremonyClick();
    EXPECT_EQ(NomCategory, 4);
    SaveRender(form, "award_ceremony_nominees.png");
    CurItem = kCeremonyReveal;
    AwardCeremonyClick();
    SaveRender(form, "award_ceremony_winner.png");
    AwardCeremonyClick();
    EXPECT_EQ(NomCategory, 1);
    AwardCeremonyClick();  // Best Movie to studio 3, played by a person: the speech box
    EXPECT_TRUE(aTextVisible);
    SpeechTyped("We thank the crew & everyone at Northway Films.");
    SaveRender(form, "award_ceremony_speech.png");
}

// Where a caption of the ceremony was drawn, as its text stands (not the rectangle it was
// given): the x of its left and right ends and the middle of its line.
struct Drawn {
    int left = 0, right = 0, y = 0;
};

class DrawnCaptions {
  public:
    DrawnCaptions() {
        SetTextRecorder([this](const TextDrawCall& call) {
            if (call.kind != TextDrawCall::DrawText || call.box != Panel(0)) return;
            PictureBox measure("Measure", 1, 1);
            measure.SetFont(call.font);
            const int w = measure.TextWidth(call.text);
            int left = call.rect.left;
            if (call.flags & DT_RIGHT)
                left = call.rect.right - w;
            else if (call.flags & DT_CENTER)
                left = (call.rect.left + call.rect.right - w) / 2;
            seen_.push_back(
                {call.text, {left, left + w - 1, (call.rect.top + call.rect.bottom) / 2}});
        });
    }
    ~DrawnCaptions() { SetTextRecorder({}); }
    void Clear() { seen_.clear(); }
    // The last place `text` was drawn (the caption, not its shadow, is drawn last).
    Drawn Of(const std::string& text) const {
        for (auto it = seen_.rbegin(); it != seen_.rend(); ++it)
            if (it->first == text) return it->second;
        ADD_FAILURE() << "not drawn: " << text;
        return {};
    }

  private:
    std::vector<std::pair<std::string, Drawn>> seen_;
};

void PressAt(int x, int y) {
    PanelMouseDown(0, 1, x, y);
    PanelMouseUp(0, 1, x, y);
}

// The places of a button to press: both ends and the middle of its caption, and its sprite.
std::vector<std::pair<int, int>> ButtonPlaces(const DrawnCaptions& drawn, int item) {
    const ScreenItem& it = ScreenItems[item];
    const Drawn d = drawn.Of(ItemText(it.Caption1));
    const SpriteBoxes& b = it.SpriteBox;
    return {{d.left, d.y},
            {(d.left + d.right) / 2, d.y},
            {d.right, d.y},
            {(b.Left[0] + b.Right[0]) / 2, (b.Top[0] + b.Bottom[0]) / 2}};
}

// The main window and the game of the ceremony at a screen size.
class CeremonyAtSize : public ::testing::TestWithParam<ScreenSize> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test::UseShippedData());
        window = std::make_unique<test::RenderWindow>(GetParam());
        SetUpGame();
        CurGame.SchedulePageFlag = Flag::True;
        // As measured in play: the widest source kind or genre label and a margin.
        ASSERT_GT(CurGame.LabelWidthMax, 150);
    }
    std::unique_ptr<test::RenderWindow> window;
};

TEST_P(CeremonyAtSize, EveryButtonAnswersWhereItIsDrawn) {
    const ScreenSize size = GetParam();
    Form1& form = *window;
    ClearAwardRec();
    Nominees(4, 3, 601);
    Nominees(1, 2, 621);
    WriteAwardDB(2);
    DrawnCaptions drawn;
    auto start = [&] {
        std::int16_t year = 2;
        ReadAwardDB(year);
        UserChoice = 0;
        drawn.Clear();
        StartAwardCeremony();
    };

    // The intro's three buttons, each pressed at every place of it on a fresh intro.
    struct IntroCase {
        int item;
        std::function<bool()> answered;
    };
    const IntroCase intro[] = {
        {kCeremonySoundOff, [] { return NomCategory == 4 && SoundOn == 0; }},
        {kCeremonySoundOn, [] { return NomCategory == 4 && SoundOn == -1; }},
        {kCeremonySkip, [] { return UserChoice == kCeremonyEnded; }},
    };
    start();
    SaveRender(form, ("award_ceremony_intro_" + std::to_string(size.width) + ".png").c_str());
    for (const IntroCase& c : intro) {
        start();
        for (const auto& [x, y] : ButtonPlaces(drawn, c.item)) {
            SCOPED_TRACE(testing::Message() << "item " << c.item << " at " << x << "," << y);
            start();
            NomCategory = 0;
            PressAt(x, y);
            EXPECT_TRUE(c.answered());
        }
    }

    // The category pages: on each, the reveal button (then "Continue") is pressed at
    // every place of it and released away from it, which selects it and clicks nothing;
    // then it is clicked at one of its places in turn, until the ceremony ends.
    start();
    const auto [offX, offY] = ButtonPlaces(drawn, kCeremonySoundOff)[1];
    PressAt(offX, offY);
    ASSERT_EQ(NomCategory, 4);
    std::vector<std::pair<int, int>> pages;  // NomCategory, WinnerShown of each page
    while (UserChoice == 0 && pages.size() < 6) {
        pages.emplace_back(NomCategory, WinnerShown);
        const std::string name = "award_ceremony_" + std::to_string(size.width) + "_" +
                                 std::to_string(pages.size()) + ".png";
        SaveRender(form, name.c_str());
        const auto places = ButtonPlaces(drawn, kCeremonyReveal);
        for (const auto& [x, y] : places) {
            SCOPED_TRACE(testing::Message() << "page " << pages.size() << " at " << x << "," << y);
            PanelMouseDown(0, 1, x, y);
            EXPECT_EQ(CurItem, kCeremonyReveal);
            PanelMouseUp(0, 1, 1, 1);
            EXPECT_EQ(pages.back(), std::make_pair(int{NomCategory}, int{WinnerShown}));
        }
        const auto [x, y] = places[(pages.size() - 1) % places.size()];
        drawn.Clear();
        PressAt(x, y);
    }
    const std::vector<std::pair<int, int>> expected = {{4, 0}, {4, -1}, {1, 0}, {1, -1}};
    EXPECT_EQ(pages, expected);
    EXPECT_EQ(UserChoice, kCeremonyEnded);
}

using test::OnStage;

// The statues and the lectern of the awards picture.
void AddStage(test::DrawnBoxes& drawn) {
    drawn.Add("left statue", OnStage(award_stage::kStatues[0]));
    drawn.Add("right statue", OnStage(award_stage::kStatues[1]));
    drawn.Add("lectern", OnStage(award_stage::kLectern));
}

// At 1024 x 768 the reveal button stood on the fifth nominee's studio, the welcome's last line
// on the lectern, and the lower nominees' portraits on the statues (at 1280 too): no text,
// portrait, button or statue of a page stands on another.
TEST_P(CeremonyAtSize, NothingOnAPageStandsOnAnother) {
    Portraits();
    ClearAwardRec();
    Nominees(4, 5, 601);  // the winner stands on the fifth place
    Nominees(8, 1, 621);
    WriteAwardDB(2);
    std::int16_t year = 2;
    ReadAwardDB(year);
    CurGame.HumanFlags[3] = Flag::True;  // two players: the intro's help text

    std::vector<std::string> shown;  // texts the page draws, so it is known to have been drawn
    test::DrawnBoxes drawn(Panel(0));
    const auto check = [&](const char* page) {
        SCOPED_TRACE(page);
        AddStage(drawn);
        EXPECT_EQ(drawn.Overlaps(), std::vector<std::string>());
        // At 1280 the lower nominees' names stood yellow on the stage's gold edge, unreadable.
        for (const test::DrawnBox& b : drawn.Boxes())
            EXPECT_FALSE(b.text && test::Overlap(b.rect, OnStage(award_stage::kStageEdge)))
                << b.what;
        EXPECT_EQ(drawn.NotDrawn(shown), std::vector<std::string>());
        drawn.Clear();
    };
    StartAwardCeremony();
    shown = {"to the", "and the", "Skip The Ceremony"};
    check("intro");
    CurItem = kCeremonySoundOff;
    AwardCeremonyClick();
    ASSERT_EQ(NomCategory, 8);
    shown = {"Vera Lake", "Lia Marsh", "Ann Lee", "Rosa Quint", "Mae Dorn"};
    check("nominees without portraits");
    CurItem = kCeremonyReveal;
    AwardCeremonyClick();
    shown = {"Vera Lake"};
    check("winner without a portrait");
    AwardCeremonyClick();
    ASSERT_EQ(NomCategory, 4);
    shown = {"Vera Lake", "Lia Marsh", "Ann Lee", "Rosa Quint", "Mae Dorn"};
    check("nominees with portraits");
    AwardCeremonyClick();
    shown = {"Mae Dorn"};
    check("winner with a portrait");
}

INSTANTIATE_TEST_SUITE_P(BothScreenSizes, CeremonyAtSize, ::testing::ValuesIn(test::kRenderSizes),
                         test::RenderSizeName);

// The widget that shows mb(0) in the main window.
QWidget* PanelWidgetOf(Form1& form) {
    // PictureBoxWidget declares no meta-object of its own, so a search by its type would match
    // every widget: each child is checked by its dynamic type instead.
    for (QWidget* child : form.findChildren<QWidget*>())
        if (auto* w = dynamic_cast<PictureBoxWidget*>(child); w && &w->box() == Panel(0)) return w;
    ADD_FAILURE() << "no widget shows mb(0)";
    return &form;
}

// A press and release of the left button at (x, y) of the widget, queued as the window system
// delivers them.
void QueueClick(QWidget* w, int x, int y) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const QPointF at(x, y);
        QCoreApplication::postEvent(
            w, new QMouseEvent(type, at, w->mapToGlobal(at), Qt::LeftButton,
                               type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                               Qt::NoModifier));
    }
}

// A second click made on "Start" while the first page came up skipped that page: the click
// waited until the page stood and then revealed its winner. It is dropped now, the hourglass
// shows meanwhile, and a click made once the page stands still lands.
TEST(AwardRender, AClickMadeWhileAPageComesUpIsDroppedAndTheHourglassShowsTheWait) {
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    SetUpGame();
    ClearAwardRec();
    Nominees(4, 3, 601);
    WriteAwardDB(2);
    std::int16_t year = 2;
    ReadAwardDB(year);
    UserChoice = 0;
    StartAwardCeremony();
    QWidget* panel = PanelWidgetOf(form);

    // Where the reveal button stands on the nominees page.
    CurItem = kCeremonySoundOff;
    AwardCeremonyClick();
    ASSERT_EQ(WinnerShown, 0);
    const SpriteBoxes& b = ScreenItems[kCeremonyReveal].SpriteBox;
    const int x = (b.Left[0] + b.Right[0]) / 2;
    const int y = (b.Top[0] + b.Bottom[0]) / 2;

    for (const int item : {kCeremonySoundOff, kCeremonySoundOn}) {
        SCOPED_TRACE(item);
        UserChoice = 0;
        StartAwardCeremony();
        std::vector<PointerShape> whilePortraits;
        Hooks.ShowCeremonyNominee = [&](int) { whilePortraits.push_back(MousePointer()); };
        QueueClick(panel, x, y);  // made while the page was being prepared
        CurItem = static_cast<std::int16_t>(item);
        AwardCeremonyClick();
        QCoreApplication::processEvents();
        EXPECT_EQ(NomCategory, 4);
        EXPECT_EQ(WinnerShown, 0);
        EXPECT_EQ(whilePortraits, std::vector<PointerShape>(5, PointerShape::Hourglass));
        EXPECT_EQ(MousePointer(), PointerShape::Arrow);

        QueueClick(panel, x, y);  // made on the page as it stands
        QCoreApplication::processEvents();
        EXPECT_EQ(WinnerShown, -1);
    }
}

// A click made while a page stands, before it takes clicks, must not take it away unseen:
// through the window's own input, every page of the ceremony (nominees with portraits and
// without, and each winner) drops a click made at the end of its stand, and a click made once
// it stands brings the next page.
TEST(AwardRender, AClickMadeWhileAPageStandsIsDropped) {
    ASSERT_TRUE(test::UseShippedData());
    int madeWhileStanding = 0;
    test::RenderWindow form;
    SetUpGame();
    ClearAwardRec();
    Nominees(4, 3, 601);  // with portraits
    Nominees(1, 2, 611);  // Best Movie: without
    WriteAwardDB(2);
    std::int16_t year = 2;
    ReadAwardDB(year);
    UserChoice = 0;
    StartAwardCeremony();
    QWidget* panel = PanelWidgetOf(form);

    // A click on the reveal button of the page shown.
    const auto clickReveal = [panel] {
        const SpriteBoxes& b = ScreenItems[kCeremonyReveal].SpriteBox;
        QueueClick(panel, (b.Left[0] + b.Right[0]) / 2, (b.Top[0] + b.Bottom[0]) / 2);
    };
    // The pointer turns back to the arrow as the page's stand ends, before it takes clicks (the
    // shower is shown the pointer as it is installed: no page stands then).
    bool installed = false;
    SetMousePointerShower([&](PointerShape shape) {
        if (!installed || shape != PointerShape::Arrow) return;
        ++madeWhileStanding;
        clickReveal();
    });
    installed = true;
    CurItem = kCeremonySoundOff;
    AwardCeremonyClick();
    // the page that stands after each click: its category, its winner shown
    const struct {
        int category;
        bool winner;
    } pages[] = {{4, false}, {4, true}, {1, false}, {1, true}};
    for (std::size_t n = 0; n < std::size(pages); ++n) {
        SCOPED_TRACE(n);
        if (n > 0) clickReveal();  // made once the page before stands
        QCoreApplication::processEvents();
        EXPECT_EQ(madeWhileStanding, static_cast<int>(n + 1));
        EXPECT_EQ(NomCategory, pages[n].category);
        EXPECT_EQ(WinnerShown, pages[n].winner ? -1 : 0);
        EXPECT_EQ(UserChoice, 0);
    }
    SetMousePointerShower(nullptr);
    clickReveal();
    QCoreApplication::processEvents();
    EXPECT_EQ(UserChoice, kCeremonyEnded);
}

}  // namespace
}  // namespace velmora
