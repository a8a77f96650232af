// The letters of the players whose contracts run out after the season.

#include "sports/FootballTestPlayers.h"
#include "sports/football/FootballTeam.h"
#include "text/TextStoreFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

// Nothing is added to the base fixture, whose saver the postman below is built on.
class FootballExpiringContractsTest : public test::TextStoreTest {};

TEST_F(FootballExpiringContractsTest, AFewPlayersInTheirLastYearWriteAndLoseMorale) {
    auto postman =
        std::make_shared<test::TemplatePostman>(saver, std::make_shared<BaseProceduralTextEngine>());
    PostmanData letters;
    // This is the only template for expiring contracts, so each such letter has just one text to
    // come from.
    letters.listContractExpiringMessages = {test::Letter("PLAYER wants to stay in CITY.")};
    postman->Use(letters);

    FootballTeam team("Harborview", "Gulls", "#1A2B3C");
    for (int i = 0; i < 100; ++i) {
        auto player = test::RatedAt(FootballPlayer::POSITION_SAFETY, 70, "p" + std::to_string(i));
        // Every second player is in his last year, which makes 50 of the 100 candidates for a
        // letter.
        player->CurrentContract = std::make_shared<SportsContract>(i % 2 == 0 ? 1 : 2, 3, false, false);
        player->changeMorale(50);
        team.ListPlayers.push_back(player);
    }
    team.sendMessagesForExpiringContract(*postman);

    std::set<std::string> unhappy;
    for (const auto& player : team.ListPlayers) {
        // A morale still at 50 marks a player who was passed over. The others must have lost
        // exactly 16 points and be in their last year.
        if (player->Morale() == 50) continue;
        EXPECT_EQ(player->Morale(), 34);
        EXPECT_EQ(player->CurrentContract->remainingDuration, 1) << player->Id;
        unhappy.insert(player->Id);
    }
    std::set<std::string> writers;
    for (const auto& letter : postman->GetListAllMessages()) {
        // The letter carries its writer's id in the tag, which is checked before it is
        // dereferenced.
        ASSERT_TRUE(letter->tagId);
        writers.insert(*letter->tagId);
        EXPECT_EQ(letter->senderTeamId, team.Id);
    }
    // Equal sets prove both directions: whoever wrote lost morale, and whoever lost morale wrote.
    EXPECT_EQ(writers, unhappy);
    EXPECT_FALSE(unhappy.empty());
    // The writers are drawn at random and no seed is set here, so the test only asks for at least
    // one and fewer than 20 of the 50 candidates.
    EXPECT_LT(unhappy.size(), 20u);
}

} // namespace
} // namespace xb
