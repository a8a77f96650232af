// A club over a roster maximum comes back to it: its least valued go, a
// rookie optioned to the farm and anyone else released to the free agents
// without a contract; farm draftees stay outside the count, and a club's
// minimums of batters, starters and relievers hold.

#include "sports/baseball/BaseballRosterLimits.h"

#include "model/RandomExtension.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballSeason.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace xb {
namespace {

// The farm draftees come on top of the other counts, for batters and for pitchers alike. The last
// case, with 19 batters and 3 farm draftees, therefore generates 22 batters: 3 on farm contracts,
// 3 rookies and 16 veterans.
struct RosterCase {
    const char* name;
    int batters;
    int starters;
    int relievers;
    int rookies;      // of the batters and of the pitchers each, on rookie terms
    int farmDraftees; // of each, on farm contracts
};

const RosterCase CASES[] = {
    {"within both maximums", 16, 5, 5, 1, 2},
    {"two batters over", 18, 5, 5, 0, 0},
    {"pitchers over, starters at their minimum", 14, 4, 8, 0, 1},
    {"both over with rookies among them", 19, 7, 6, 3, 3},
};

class BaseballRosterLimitsTest : public ::testing::TestWithParam<RosterCase> {
protected:
    // The fixed seed makes the generated players the same on each run. The free agents' team has
    // to exist before the limits are applied, since releases go to it; it is held apart from
    // ListTeams, where only the club is entered.
    BaseballRosterLimitsTest() {
        RandomExtension::Seed(144);
        season.freeAgentsTeam = std::make_shared<BaseballTeam>();
        season.freeAgentsTeam->Name = SportsTeam::FREE_AGENTS_NAME;
        team->Id = "club";
        team->City = "Club";
        season.ListTeams.push_back(team);
    }

    // The index alone decides a player's terms: farm draftees first, then rookies, then veterans.
    // With farm 3 and rookies 3, indexes 0 to 2 are draftees, 3 to 5 rookies and the rest
    // veterans. The generated name doubles as the id, so ids such as "B4" and "P4" stay unique and
    // readable in a failure.
    template <class Player> void Sign(const std::shared_ptr<Player>& player, int index, int rookies, int farm) {
        player->Id = player->Name;
        const bool isFarm = index < farm;
        const bool isRookie = !isFarm && index < farm + rookies;
        if (isFarm || isRookie) player->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
        // The second argument is the money, which is 0 on rookie and farm terms and 3 for a
        // veteran; the last one marks the farm contract that keeps a draftee out of the count.
        player->CurrentContract = std::make_shared<SportsContract>(2, isRookie || isFarm ? 0 : 3, false, isFarm);
        team->AddNewPlayer(player, true);
    }

    BaseballSeason season;
    std::shared_ptr<BaseballTeam> team = std::make_shared<BaseballTeam>();
};

TEST_P(BaseballRosterLimitsTest, AClubComesBackToItsMaximumsByOptionsAndReleases) {
    const auto& roster = GetParam();
    const int pitchers = roster.starters + roster.relievers;
    for (int i = 0; i < roster.batters + roster.farmDraftees; ++i)
        Sign(BaseballPlayerGenerator::GenerateBatter("B" + std::to_string(i), "1B", 1, 0), i, roster.rookies,
             roster.farmDraftees);
    // The starter flag skips the draftees, who come first. With 1 draftee, 4 starters and 8
    // relievers, P0 is the draftee, P1 to P4 start and P5 to P12 relieve.
    for (int i = 0; i < pitchers + roster.farmDraftees; ++i)
        Sign(BaseballPlayerGenerator::GeneratePitcher("P" + std::to_string(i), 1, i >= roster.farmDraftees &&
                                                                              i < roster.farmDraftees + roster.starters,
                                                      0),
             i, roster.rookies, roster.farmDraftees);
    std::set<std::string> before;
    for (const auto& player : team->GetListAllPlayers())
        before.insert(player->Id);

    const auto released = BaseballRosterLimits::KeepWithinLimits(season, *team);

    // The counts below are compared for equality, so cutting too deep fails as well: a club
    // already under a maximum has to keep its whole count.
    EXPECT_TRUE(BaseballRosterLimits::IsWithinLimits(*team));
    EXPECT_EQ(BaseballRosterLimits::OnRoster(team->listBatters),
              std::min(roster.batters, BaseballGameConsts::MAX_BATTERS_COUNT));
    EXPECT_EQ(BaseballRosterLimits::OnRoster(team->listPitchers),
              std::min(pitchers, BaseballGameConsts::MAX_PITCHERS_COUNT));
    EXPECT_GE(static_cast<int>(team->listBatters.size()), BaseballGameConsts::MIN_BATTERS_COUNT);
    EXPECT_GE(static_cast<int>(team->ListStarters().size()), BaseballGameConsts::MIN_STARTERS_COUNT);
    EXPECT_GE(static_cast<int>(team->ListRelievers().size()), BaseballGameConsts::MIN_RELIEVERS_COUNT);
    // Nobody is lost: whoever left the club is a free agent without a contract, and a veteran.
    std::set<std::string> after;
    for (const auto& player : team->GetListAllPlayers())
        after.insert(player->Id);
    const auto pool = season.GetFreeAgentsTeam()->GetListAllPlayers();
    // Optioned rookies are not among the released. As the pool may hold no rookie, they must still
    // be listed by the club for the final comparison of ids to hold.
    EXPECT_EQ(pool.size(), released.size());
    for (const auto& player : pool) {
        EXPECT_TRUE(before.count(player->Id)) << player->Id;
        EXPECT_FALSE(player->CurrentContract) << player->Id;
        EXPECT_NE(player->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE) << player->Id;
        EXPECT_EQ(player->LastTeamId, team->Id);
        after.insert(player->Id);
    }
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Rosters, BaseballRosterLimitsTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "two batters over" becomes "twobattersover".
                             // Names must still differ once spaces and commas are gone. The cast
                             // is needed because isalnum is undefined for a negative char.
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

} // namespace
} // namespace xb
