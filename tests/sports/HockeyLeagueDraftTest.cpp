// The hockey league's draft days: the class made on its day, the picks of
// both rounds on the draft day in the shared order, the user's club picking
// by the computer's choice too, each pick signed beyond the season he is
// drafted in, and a class with no prospect left giving nobody.

#include "sports/hockey/HockeyLeagueDraft.h"

#include "sports/HockeySlot.h"
#include "sports/hockey/HockeyDraftClass.h"
#include "sports/hockey/HockeySeason.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace xb {
namespace {

constexpr int kTeams = 8;

class HockeyLeagueDraftTest : public test::HockeySlot {
protected:
    HockeyLeagueDraftTest() : HockeySlot(1140) {
        for (int i = 0; i < kTeams; ++i) {
            auto team = std::make_shared<HockeyTeam>("City" + std::to_string(i), "Club", "#101010");
            team->Id = "t" + std::to_string(i);
            team->GenerateTeam(hub.GetListLastNames(), nullptr);
            // The last club picks first.
            team->DraftOrder = kTeams - 1 - i;
            season->AddNewTeam(team);
        }
    }

    std::shared_ptr<HockeySeason> season = std::make_shared<HockeySeason>();
    const std::string userId = "t3";
};

TEST_F(HockeyLeagueDraftTest, TheClassIsMadeOnItsDayAndNotBefore) {
    season->CurrentDay = HockeyLeagueDraft::DRAFT_CLASS_DAY - 1;
    HockeyLeagueDraft::ManageDraftDays(*season, userId, 2023);
    EXPECT_FALSE(hub.GetDraftClass<HockeyDraftClass>());

    season->CurrentDay = HockeyLeagueDraft::DRAFT_CLASS_DAY;
    HockeyLeagueDraft::ManageDraftDays(*season, userId, 2023);
    const auto stored = hub.GetDraftClass<HockeyDraftClass>();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->ListPlayers.size(), 100u);
    for (const auto& prospect : stored->ListPlayers) {
        EXPECT_GE(prospect->Age, DraftClass::MIN_PROSPECT_AGE);
        EXPECT_LE(prospect->Age, DraftClass::MAX_PROSPECT_AGE);
    }
    EXPECT_FALSE(season->HasDraftedPlayers);
}

TEST_F(HockeyLeagueDraftTest, TheDraftDayGivesEveryClubItsPicksInOrderTheUsersIncluded) {
    HockeyLeagueDraft::MakeDraftClass();
    std::map<std::string, std::size_t> rosterBefore;
    for (const auto& team : season->ListTeams)
        rosterBefore[team->Id] = team->ListPlayers.size();
    season->CurrentDay = season->DraftDay();
    HockeyLeagueDraft::ManageDraftDays(*season, userId, 2031);

    EXPECT_TRUE(season->HasDraftedPlayers);
    const auto stored = hub.GetDraftClass<HockeyDraftClass>();
    ASSERT_TRUE(stored);
    // Two rounds of a pick for every club: without a draft screen the user's
    // turns take the computer's choice for his club too.
    EXPECT_EQ(stored->ListPlayers.size(), 100u - 2u * kTeams);
    for (int i = 0; i < kTeams; ++i) {
        const auto& team = *season->ListTeams[static_cast<std::size_t>(i)];
        EXPECT_EQ(team.ListPlayers.size(), rosterBefore[team.Id] + 2u) << team.Id;
        int round = 1;
        for (const auto& player : team.ListPlayers) {
            if (player->DraftYear != 2031) continue;
            EXPECT_EQ(player->DraftRound, round++) << team.Id;
            EXPECT_EQ(player->DraftPick, team.DraftOrder) << team.Id;
            EXPECT_EQ(player->DraftTeamId, team.Id);
            EXPECT_TRUE(player->CurrentContract);
            EXPECT_FALSE(stored->GetPlayerById(player->Id)) << "a drafted prospect leaves the class";
        }
        EXPECT_EQ(round, 3) << team.Id;
    }

    // The window's later days hold no second draft.
    season->CurrentDay = season->DraftDay() + 1;
    HockeyLeagueDraft::ManageDraftDays(*season, userId, 2031);
    EXPECT_EQ(hub.GetDraftClass<HockeyDraftClass>()->ListPlayers.size(), stored->ListPlayers.size());
}

TEST_F(HockeyLeagueDraftTest, APickStaysWithHisClubThroughTheNextOffseason) {
    HockeyDraftClass draftClass;
    draftClass.GeneratePlayers();
    const auto picks = HockeyLeagueDraft::HoldDraft(*season, draftClass, userId, 2031);
    ASSERT_FALSE(picks.empty());
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.teamId);
        // The off-season after the draft takes one year off every contract.
        pick.player->addOneYearToContract();
        ASSERT_TRUE(pick.player->CurrentContract) << "a pick would leave the club he was drafted by";
        EXPECT_GT(pick.player->CurrentContract->remainingDuration, 0);
    }
}

TEST_F(HockeyLeagueDraftTest, AClassWithNoProspectLeftGivesNobody) {
    HockeyDraftClass empty;
    EXPECT_TRUE(HockeyLeagueDraft::HoldDraft(*season, empty, userId, 2031).empty());
    for (const auto& team : season->ListTeams)
        for (const auto& player : team->ListPlayers)
            EXPECT_EQ(player->DraftYear, -1);
    EXPECT_TRUE(season->HasDraftedPlayers);
}

} // namespace
} // namespace xb
