// The football draft class, its scouting and a computer team's pick, and the
// user's farm team.

#include "model/DraftScout.h"
#include "model/DraftScouts.h"
#include "sports/FootballLeagueFixture.h"
#include "sports/FootballTestPlayers.h"
#include "sports/football/FootballDraftClass.h"
#include "sports/football/FootballDraftEngine.h"
#include "sports/football/FootballMinorTeam.h"
#include "sports/football/FootballSeason.h"
#include "sports/football/FootballTeam.h"
#include "support/SeededRolls.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using P = FootballPlayer;

std::shared_ptr<DraftScout> Scout(int leader, int batting, int pitching) {
    auto scout = std::make_shared<DraftScout>();
    scout->LeaderSkill = leader;
    scout->BattingSkill = batting;
    scout->PitchingSkill = pitching;
    return scout;
}

// Each scout has only the skill of his own job and zeros for the other two. Code that asks the
// wrong scout for a skill therefore reads 0 and the expected sums no longer match.
DraftScouts Staff(int leader, int batting, int pitching) {
    DraftScouts scouts;
    scouts.LeaderScout = Scout(leader, 0, 0);
    scouts.BattingScout = Scout(0, batting, 0);
    scouts.PitchingScout = Scout(0, 0, pitching);
    return scouts;
}

// The chance is a base of 15, plus 10 from a leader of skill 100, plus the skill of one other
// scout chosen by the roll. Roll 10 asks the pitching scout and roll 70 the batting scout, which
// gives 55 and 65 with a full staff.
TEST(FootballDraftClassTest, TheRevealChanceAsksOneScoutAndAnEmptyJobAddsNothing) {
    struct Case {
        int roll;
        bool hasPitching;
        int expected;
    };
    for (const Case& c : {Case{10, true, 15 + 10 + 30}, Case{70, true, 15 + 10 + 40},
                          Case{10, false, 15 + 10}, Case{70, false, 15 + 10 + 40}}) {
        DraftScouts scouts = Staff(100, 40, 30);
        // With the pitching job empty, roll 10 still asks for that scout and gets nothing, so the
        // chance is 25. The choice does not fall back on the batting scout, and roll 70 is
        // unaffected.
        if (!c.hasPitching) scouts.PitchingScout.reset();
        test::SeedForRolls({c.roll});
        EXPECT_EQ(FootballDraftClass::ChanceToRevealProspect(&scouts), c.expected) << c.roll;
    }
    test::SeedForRolls({10});
    // Without any staff only the base of 15 is left.
    EXPECT_EQ(FootballDraftClass::ChanceToRevealProspect(nullptr), 15);
}

TEST(FootballDraftClassTest, RatingsMarginsAndTheAutoScoutedFavourites) {
    // Both expected values fit 2 x rating - 120: 50 gives -20 and 99 gives 78. A weak prospect can
    // thus have a negative draft rating.
    EXPECT_EQ(FootballDraftClass::GetDraftRating(*test::RatedAt(P::POSITION_SAFETY, 50, "a")), -20);
    EXPECT_EQ(FootballDraftClass::GetDraftRating(*test::RatedAt(P::POSITION_SAFETY, 99, "b")), 78);
    FootballDraftClass draftClass;
    // With 2 as the second argument the pick quality lies 40 above the same player's draft rating
    // of 78.
    EXPECT_EQ(draftClass.GetDraftPickQuality(*test::RatedAt(P::POSITION_SAFETY, 99, "b"), 2), 118);

    const auto offence = test::RatedAt(P::POSITION_WIDE_RECEIVER, 70, "o");
    const auto kicker = test::RatedAt(P::POSITION_KICKER, 70, "k");
    // An unskilled staff leaves a margin of a quarter. For the wide receiver a batting skill of
    // 500 brings it down to exactly 0 even with a pitching skill of 0.
    EXPECT_DOUBLE_EQ(FootballDraftClass::ErrorMargin(*offence, Staff(0, 0, 0)), 0.25);
    EXPECT_DOUBLE_EQ(FootballDraftClass::ErrorMargin(*kicker, Staff(100, 100, 100)), 0.20);
    EXPECT_DOUBLE_EQ(FootballDraftClass::ErrorMargin(*offence, Staff(100, 500, 0)), 0.0);

    DraftScouts missing = Staff(0, 0, 0);
    missing.BattingScout.reset();
    // With the batting job empty the call answers false. It runs before the class has any players.
    EXPECT_FALSE(draftClass.AutoScoutDraft(missing));
    // The index, the id and the rating rise together: "p0" is rated 50 and "p29" is rated 79, so
    // an id tells the player's rank.
    for (int i = 0; i < 30; ++i)
        draftClass.ListPlayers.push_back(
            test::RatedAt(P::POSITION_LINEBACKER, 50 + i, "p" + std::to_string(i)));
    // The best prospect is followed before the scouting starts, which is the case where a plain
    // append would list him twice.
    draftClass.listFavoritePlayers = {"p29"};
    // Perfect scouts see the true ratings: the sixteen best, the one followed already kept once.
    ASSERT_TRUE(draftClass.AutoScoutDraft(Staff(500, 500, 500)));
    EXPECT_TRUE(draftClass.HasUsedAutoScouting);
    ASSERT_EQ(draftClass.listFavoritePlayers.size(), 16u);
    // Favourites run from the best downwards, so sixteen of them are "p29" to "p14". A second
    // entry for "p29" would change the size or the last id.
    EXPECT_EQ(draftClass.listFavoritePlayers.back(), "p14");
    EXPECT_EQ(draftClass.GetPlayerById("p3"), draftClass.ListPlayers[3]);
}

TEST(FootballDraftClassTest, AClassIsGeneratedAndComputerTeamsPickByNeed) {
    test::UsePackagedFootballData();
    // A fixed seed gives the same class on every run, so the comparison of pick and needs below is
    // repeatable.
    RandomExtension::Seed(8);
    FootballDraftClass draftClass;
    EXPECT_EQ(draftClass.GeneratePlayers().size(), 130u);
    for (const auto& prospect : draftClass.ListPlayers) {
        EXPECT_EQ(prospect->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
        EXPECT_NE(prospect->playerPosition, 8);
        EXPECT_NE(prospect->playerPosition, 9);
    }

    FootballTeam team;
    // A roster of a single quarterback leaves needs at other positions, so the list of needs
    // cannot be empty.
    team.ListPlayers = {test::RatedAt(P::POSITION_QUATERBACK, 70, "qb")};
    const auto needs = team.listTeamNeeds();
    ASSERT_FALSE(needs.empty());
    FootballDraftEngine engine;
    const auto pick =
        std::dynamic_pointer_cast<FootballPlayer>(engine.ChoosePlayerToDraft(draftClass, nullptr, team));
    ASSERT_TRUE(pick);
    // Each need pairs a position written as text with its weight. The strict comparison keeps the
    // first of equal needs, and the pick is expected to follow the same rule.
    auto highest = needs.front();
    for (const auto& need : needs)
        if (need.second > highest.second) highest = need;
    EXPECT_EQ(std::to_string(pick->playerPosition), highest.first);
    // The pick is the first prospect in class order at the needed position: nobody standing before
    // him may play there.
    for (const auto& prospect : draftClass.ListPlayers) {
        if (prospect == pick) break;
        EXPECT_NE(std::to_string(prospect->playerPosition), highest.first);
    }

    // A club without players still gets a prospect, while an empty class gives a null pick
    // whatever the club needs.
    FootballTeam empty;
    EXPECT_TRUE(engine.ChoosePlayerToDraft(draftClass, nullptr, empty));
    EXPECT_FALSE(engine.ChoosePlayerToDraft(FootballDraftClass(), nullptr, team));
}

TEST(FootballDraftClassTest, AHallOfFamersSonMayJoinTheClass) {
    FootballSeason season;
    const auto hofer = test::RatedAt(P::POSITION_TIGHT_END, 90, "legend");
    hofer->Name = "Castellanos";
    season.MapHallOfFame["club"] = {hofer};
    FootballDraftClass draftClass;
    // The seeding comes after the season, the father and the class are built, because creating a
    // player draws random numbers too and would use up the chosen rolls.
    test::SeedForRolls({0, 0, 19});
    draftClass.AddProspectsFromHallOfFame(season, nullptr);
    ASSERT_EQ(draftClass.ListPlayers.size(), 1u);
    // The son takes his father's name with " Jr" added and his position, but not his age, which is
    // drawn between 17 and 21.
    EXPECT_EQ(draftClass.ListPlayers.front()->Name, "Castellanos Jr");
    EXPECT_EQ(draftClass.ListPlayers.front()->playerPosition, P::POSITION_TIGHT_END);
    EXPECT_GE(draftClass.ListPlayers.front()->Age, 17);
    EXPECT_LE(draftClass.ListPlayers.front()->Age, 21);
}

TEST(FootballMinorTeamTest, TheFarmChanceAndTheMovesBetweenClubAndFarm) {
    FootballMinorTeam farm("Pups", "#334455");
    farm.Difficulty = 0;
    // An empty farm at difficulty 0 wins a quarter of its games. Passing true adds 0.15, and
    // difficulty 10 takes 0.1 away.
    EXPECT_FLOAT_EQ(farm.GetWinChance(false), 0.25f);
    EXPECT_FLOAT_EQ(farm.GetWinChance(true), 0.4f);
    farm.Difficulty = 10;
    EXPECT_FLOAT_EQ(farm.GetWinChance(false), 0.15f);
    farm.Difficulty = 0;

    FootballTeam club;
    for (int i = 0; i < 20; ++i)
        club.ListPlayers.push_back(test::RatedAt(P::POSITION_SAFETY, 60, "f" + std::to_string(i)));
    const auto outsider = test::RatedAt(P::POSITION_SAFETY, 60, "outsider");
    // A player can only be sent down by the club that has him on its roster, so the outsider is
    // turned away.
    EXPECT_FALSE(farm.AddPlayerToMinorTeam(club, outsider));
    // The loop runs over a copy, because each successful move takes the player off
    // club.ListPlayers and would invalidate an iteration over the list itself.
    for (const auto& player : std::vector(club.ListPlayers))
        EXPECT_TRUE(farm.AddPlayerToMinorTeam(club, player));
    EXPECT_TRUE(club.ListPlayers.empty());
    // Twenty players rated 60 add 1.0 to the base of 0.25, that is 0.05 each on average. The
    // result is not cut at 1, so callers can receive a chance above certainty.
    EXPECT_FLOAT_EQ(farm.GetWinChance(false), 1.25f);
    // The recall has the same rule in the other direction: a player who is not on the farm cannot
    // come back from it.
    EXPECT_FALSE(farm.RecallPlayerFromMinorTeam(club, outsider));
    EXPECT_TRUE(farm.RecallPlayerFromMinorTeam(club, farm.ListPlayers.front()));
    EXPECT_EQ(club.ListPlayers.size(), 1u);
    EXPECT_EQ(farm.ListPlayers.size(), 19u);
    EXPECT_TRUE(farm.GetPlayerById("f5"));
    farm.RemoveGivenPlayers({farm.ListPlayers.front()});
    EXPECT_EQ(farm.ListPlayers.size(), 18u);

    // Changing clubs in career mode empties the farm of its remaining 18 players.
    farm.ChangeTeamInCareerMode(club);
    EXPECT_TRUE(farm.ListPlayers.empty());
}

} // namespace
} // namespace xb
