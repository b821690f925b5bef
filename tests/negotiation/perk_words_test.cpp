// The words of the contract perks as the shipped dictionary gives them: every perk row of the
// negotiation screen and of the casting screen's contract panel reads its own perk's levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/registers.h"
#include "support/shipped_data.h"
#include "core/data_files_fixture.h"
#include "casting/casting_screen_fixture.h"
#include "casting/contract_panel.h"
#include "negotiation/contract_record.h"
#include "negotiation/negotiation_screen.h"
#include "ui/screen_fixture.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// One perk row: its caption, its item on the negotiation screen and on the contract panel,
// and the words of its levels 0, 1, 2, ... as the player reads them.
struct PerkRow {
    const char* caption;
    int negotiationItem;
    int panelItem;
    std::vector<std::string> words;
};

const std::vector<PerkRow>& Rows() {
    static const std::vector<PerkRow> rows = {
        // caption, negotiation item, panel item, level words
        {"Nude Scenes",
         37,
         38,
         {"No Nude Scenes", "Implied Nudity", "Partial Nudity", "Brief Full Nudity",
          "Full Nudity"}},
        {"Stunts", 38, 39, {"No Own Stunts", "Some Own Stunts", "All Own Stunts"}},
        {"Trailer",
         39,
         40,
         {"No Trailer", "Shared Trailer", "Own Trailer", "Deluxe Trailer", "Motor Home"}},
        {"Hair Stylist",
         41,
         42,
         {"No Hair Stylist", "Shared Hair Stylist", "Personal Hair Stylist"}},
        {"Make-Up",
         42,
         43,
         {"No Make-Up Artist", "Shared Make-Up Artist", "Personal Make-Up Artist"}},
        {"Wardrobe Budget",
         43,
         44,
         {"No Wardrobe Budget", "$5,000 Wardrobe", "$10,000 Wardrobe", "$25,000 Wardrobe",
          "$50,000 Wardrobe", "$100,000 Wardrobe", "$150,000 Wardrobe", "$250,000 Wardrobe",
          "$500,000 Wardrobe", "$1,000,000 Wardrobe"}},
        {"Food", 44, 45, {"No Catering", "Catering", "Personal Chef"}},
        {"Fitness",
         45,
         46,
         {"No Fitness Package", "Gym Membership", "Personal Trainer", "Trainer And Dietitian",
          "Private Gym And Trainer"}},
        {"Transportation", 46, 47, {"No Driver", "Studio Car", "Limousine"}},
    };
    return rows;
}

struct PerkWords : test::ScreenFixture {
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(test::UseShippedData());
        ScrWidth = 1024;
        ScrHeight = 768;
        LineHeight = 15;
        test::MakeWorkingFolder();
        test::MakeCastingGame();
        CurProject.RoleDesc9[1] = 1;  // the role has nude scenes and stunts to agree on
        CurProject.RoleStunts[1] = 1;
        CurRole = 1;
        CurTalentId = 1;
        ReadTalentRec();
    }

    // Every perk at level `level`, held to the last level its row offers.
    static int Clamp(const PerkRow& row, int level) {
        return std::min(level, static_cast<int>(row.words.size()) - 1);
    }
};

TEST_F(PerkWords, NegotiationRowsReadTheirOwnLevels) {
    ScratchInt = -2030;  // fill the rows without drawing
    for (int level = 0; level <= 9; ++level) {
        ResetContractRec();
        ContractRec& n = NegotiationRec;
        const auto set = [&](TermColumns<Byte> ContractTerms::*field, const char* caption) {
            for (const PerkRow& row : Rows())
                if (std::string(row.caption) == caption)
                    (n.*field)[1] = (n.*field)[2] = Clamp(row, level);
        };
        set(&ContractTerms::NudeScenes, "Nude Scenes");
        set(&ContractTerms::Stunts, "Stunts");
        set(&ContractTerms::Trailer, "Trailer");
        set(&ContractTerms::HairStylist, "Hair Stylist");
        set(&ContractTerms::MakeUp, "Make-Up");
        set(&ContractTerms::WardrobeBudget, "Wardrobe Budget");
        set(&ContractTerms::Food, "Food");
        set(&ContractTerms::Fitness, "Fitness");
        set(&ContractTerms::Transportation, "Transportation");
        ResetScreenItems();
        LayoutAgentNegotiation();
        BuildAgentNegotiationText();
        for (const PerkRow& row : Rows()) {
            SCOPED_TRACE(std::string(row.caption) + " level " + std::to_string(level));
            const ScreenItem& it = ScreenItems[row.negotiationItem];
            EXPECT_EQ(ItemText(it.Caption1), row.caption);
            EXPECT_EQ(ItemText(it.Caption2), row.words[Clamp(row, level)]);
        }
    }
    ScratchInt = 0;
}

TEST_F(PerkWords, ContractPanelRowsReadTheirOwnLevels) {
    ProjectRec& p = CurProject;
    p.RoleTalentId[1] = 1;  // the panel shows the contract of the role's talent
    for (int level = 0; level <= 9; ++level) {
        const auto at = [&](const char* caption) {
            for (const PerkRow& row : Rows())
                if (std::string(row.caption) == caption) return Clamp(row, level);
            return 0;
        };
        p.RoleNudeScenes[1] = at("Nude Scenes");
        p.RoleStunts[1] = at("Stunts");
        p.RoleTrailer[1] = at("Trailer");
        p.RoleHairStylist[1] = at("Hair Stylist");
        p.RoleMakeUp[1] = at("Make-Up");
        p.RoleWardrobeBudget[1] = Money(at("Wardrobe Budget"));
        p.RoleFood[1] = at("Food");
        p.RoleFitness[1] = at("Fitness");
        p.RoleTransportation[1] = at("Transportation");
        ResetScreenItems();
        DrawContractPanel();
        for (const PerkRow& row : Rows()) {
            SCOPED_TRACE(std::string(row.caption) + " level " + std::to_string(level));
            const ScreenItem& it = ScreenItems[row.panelItem];
            EXPECT_EQ(ItemText(it.Caption1), row.caption);
            EXPECT_EQ(ItemText(it.ValueText), row.words[Clamp(row, level)]);
        }
    }
}

}  // namespace
}  // namespace velmora
