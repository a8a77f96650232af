/*
 * Drives a PlayerProfile through career results, rival games, team changes, unlocks and session
 * maps, then checks its public fields directly. Most tests start from a new profile, set the few
 * fields that matter and call the method that updates them. The tables name each row, so a failure
 * inside the loop tells which case broke. The last test fills a profile by both routes and
 * compares it with a copy that has been through test::RoundTrip.
 */
#include "model/PlayerProfile.h"

#include "support/CerealRoundTrip.h"

#include <cmath>
#include <gtest/gtest.h>

namespace xb {
namespace {

TEST(PlayerProfile, CareerModeReputationAfterThePlayoffs) {
    struct Case {
        const char* what;
        int coach;
        int owner;
        bool isChampion;
        bool reachedPlayoffs;
        double percentage;
        int expectedCoach;
        int expectedOwner;
    };
    // Read each row as a change from the starting pair. With no percentage, reaching the playoffs
    // gives +1 to both; at .450 the same playoffs give 0, so that band takes one from each.
    // Exactly .500 is outside the losing bands: the coach keeps his 1, and the owner loses one for
    // the missed playoffs. Results are held between -10 and 15, so the owner's 14 + 2 ends at 15.
    // NaN compares false with every bound, which is why it must fall into no band.
    const Case cases[] = {
        {"champion at .650", 0, 2, true, true, 0.65, 2, 4},
        {"missed the playoffs at .250", 0, 2, false, false, 0.25, -8, -2},
        {"missed at .350", 0, 2, false, false, 0.35, -2, -2},
        {"playoffs at .450", 3, 3, false, true, 0.45, 3, 3},
        {"missed at exactly .500", 1, 1, false, false, 0.5, 1, 0},
        {"owner stops at 15", 0, 14, true, true, 0.7, 2, 15},
        {"both stop at -10", -9, -9, false, false, 0.1, -10, -10},
        {"no winning percentage takes no band", 0, 2, false, true, std::nan(""), 1, 3},
    };
    for (const auto& c : cases) {
        PlayerProfile profile;
        profile.CoachReputation = c.coach;
        profile.OwnerReputation = c.owner;
        profile.UpdateCareerModeReputation(c.isChampion, c.reachedPlayoffs, c.percentage);
        EXPECT_EQ(profile.CoachReputation, c.expectedCoach) << c.what;
        EXPECT_EQ(profile.OwnerReputation, c.expectedOwner) << c.what;
    }
}

TEST(PlayerProfile, RivalLevelsUpAfterEnoughWins) {
    struct Case {
        const char* what;
        int level;
        int xp;
        bool hasWon;
        bool isPlayoffs;
        bool levelsUp;
        int expectedLevel;
        int expectedXp;
    };
    // Level 1 is left at 6 experience: 5 + 1 for a regular win reaches it, and a playoff win
    // starting from 3 must be worth at least 3. Levelling up sets the experience back to 0. Level
    // 2 needs more than 6, so the same total there is only stored.
    const Case cases[] = {
        {"sixth regular-season win at level 1", 1, 5, true, false, true, 2, 0},
        {"playoff win at level 1 with 3", 1, 3, true, true, true, 2, 0},
        {"fifth win at level 1", 1, 3, true, false, false, 1, 4},
        {"sixth win at level 2", 2, 5, true, false, false, 2, 6},
        {"a loss gives no experience", 1, 5, false, true, false, 1, 5},
    };
    for (const auto& c : cases) {
        PlayerProfile profile;
        profile.MorvathLevel = c.level;
        profile.MorvathXp = c.xp;
        // The return value tells the caller whether this very game raised the level. The first
        // argument is the change in reputation, which plays no part in these rows.
        EXPECT_EQ(profile.OnMorvathGamePlayed(1, c.hasWon, c.isPlayoffs), c.levelsUp) << c.what;
        EXPECT_EQ(profile.MorvathLevel, c.expectedLevel) << c.what;
        EXPECT_EQ(profile.MorvathXp, c.expectedXp) << c.what;
    }
}

TEST(PlayerProfile, RivalReputationNeverFallsBelowZero) {
    PlayerProfile profile;
    EXPECT_FALSE(profile.OnMorvathGamePlayed(-30, false, false));
    EXPECT_EQ(profile.MorvathReputation, 0);
    // The floor is applied when the loss is recorded, so no debt is carried over: 0 + 45 gives 45,
    // not 15.
    profile.OnMorvathGamePlayed(45, true, false);
    EXPECT_EQ(profile.MorvathReputation, 45);
}

TEST(PlayerProfile, ChangingTeamResetsTheCareerStanding) {
    PlayerProfile profile("old");
    // The coach starts at the lowest standing, so a change of team that reset or improved it would
    // show. Only the owner's and the players' standings start over.
    profile.CoachReputation = -10;
    profile.OwnerReputation = 12;
    profile.PlayersReputation = 7;
    profile.ChangeTeamInCareerMode("new");
    EXPECT_EQ(profile.TeamId, "new");
    EXPECT_EQ(profile.CoachReputation, -10);
    EXPECT_EQ(profile.OwnerReputation, 4);
    EXPECT_EQ(profile.PlayersReputation, 0);
}

TEST(PlayerProfile, SecondRivalChapter) {
    PlayerProfile profile;
    profile.PrepareDuzevuridiChallenge();
    profile.OnDuzevuridiGameEnded(true);
    // Losses count as games played just as wins do, hence 3 after one win and two losses.
    profile.OnDuzevuridiGameEnded(false);
    profile.OnDuzevuridiGameEnded(false);
    EXPECT_FALSE(profile.IsNextGameDuzevuridiChallenge);
    EXPECT_EQ(profile.GetDuzevuridiGamesPlayed(), 3);
    // A retry clears the game count but must leave the acceptance set.
    profile.RetryDuzevuridiChapter();
    EXPECT_EQ(profile.GetDuzevuridiGamesPlayed(), 0);
    EXPECT_TRUE(profile.HasAcceptedToPlayDuzevuridi);
}

TEST(PlayerProfile, LogosLegendsAndSessionMaps) {
    PlayerProfile profile;
    const TeamName comets{"Comets", "comets.png"};
    EXPECT_FALSE(profile.HasUnlockedLogo(comets));
    // Unlocking twice keeps one entry, stored under the team's name and not its image. Collected
    // legends behave differently: the same id added twice counts as two.
    profile.UnlockLogo(comets);
    profile.UnlockLogo(comets);
    EXPECT_EQ(profile.ListUnlockedLogos, std::vector<std::string>{"Comets"});
    EXPECT_TRUE(profile.HasUnlockedLogo(comets));

    profile.AddCollectedLegend("legend-1");
    profile.AddCollectedLegend("legend-1");
    EXPECT_EQ(profile.ListLegendaryPlayersCollected.size(), 2u);

    EXPECT_FALSE(profile.HasPlayedSessionMap("coast"));
    profile.StartSessionMap(3);
    // The state is present only between StartSessionMap and FinishSessionMap, so the test must
    // stop here if it is empty, before the next line dereferences it.
    ASSERT_TRUE(profile.SessionMapState);
    EXPECT_EQ(profile.SessionMapState->Lives, 3);
    profile.FinishSessionMap("coast");
    // A map finished a second time is not listed again, though the running state is still cleared.
    profile.StartSessionMap(2);
    profile.FinishSessionMap("coast");
    EXPECT_FALSE(profile.SessionMapState);
    EXPECT_EQ(profile.listSessionMetadataIds, std::vector<std::string>{"coast"});
    EXPECT_TRUE(profile.HasPlayedSessionMap("coast"));
}

TEST(PlayerProfile, EveryFieldSurvivesASave) {
    PlayerProfile profile("team-7");
    profile.IncreaseSeasonsCount();
    // The two times differ so that a save which swapped the daily and weekly fields would fail.
    // Both are whole numbers a double holds exactly, which allows the plain equality below.
    profile.OnDailyChallengesGenerated(1.7e12);
    profile.OnWeeklyChallengesGenerated(1.6e12);
    profile.ThirdStatsDisplay = 4;
    profile.PitcherSecondStatsDisplay = 9;
    profile.StartNewChapter(3);
    profile.ListUnlockedSecrets = {2, 5};
    profile.OwnerReputation = -3;
    profile.ListSavedEventsData = {{"storm", "stay", {{"CITY", "Tacoma"}}}};
    // Has to come before the next line, which writes through the state that this call creates.
    profile.StartSessionMap(4);
    profile.SessionMapState->ListPlayedNodesId = {"a", "b"};
    profile.IsFirstSave = true;
    profile.GamesInSession = 12;

    const PlayerProfile copy = test::RoundTrip(profile);
    EXPECT_EQ(copy.TeamId, "team-7");
    // A new profile counts one season already, so a single increase gives 2.
    EXPECT_EQ(copy.SeasonsCount, 2);
    EXPECT_EQ(copy.LastDailyChallengesGen, 1.7e12);
    EXPECT_EQ(copy.LastWeeklyChallengesGen, 1.6e12);
    // Slots that were never set read as -1. Setting a different slot for players and for pitchers
    // shows that the two groups are saved apart and keep their order.
    EXPECT_EQ(copy.GetPlayerStatsDisplayConfig(), (std::array<int, 3>{-1, -1, 4}));
    EXPECT_EQ(copy.GetPitcherStatsDisplayConfig(), (std::array<int, 3>{-1, 9, -1}));
    EXPECT_EQ(copy.CurrentChapter, 3);
    EXPECT_EQ(copy.ListUnlockedSecrets, profile.ListUnlockedSecrets);
    EXPECT_EQ(copy.OwnerReputation, -3);
    EXPECT_EQ(copy.ListSavedEventsData, profile.ListSavedEventsData);
    EXPECT_EQ(copy.SessionMapState, profile.SessionMapState);
    EXPECT_TRUE(copy.IsFirstSave);
    EXPECT_EQ(copy.GamesInSession, 12);
}

} // namespace
} // namespace xb
