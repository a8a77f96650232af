// The football player's ratings from his career, his price, his seasons, his
// titles, his training and his stored form.

#include "sports/football/FootballPlayer.h"

#include "model/RandomExtension.h"
#include "sports/FootballTestPlayers.h"
#include "sports/football/FootballRatingHelper.h"
#include "store/RecordCodec.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb {
namespace {

using Player = FootballPlayer;

// A player at the league's season averages (coefficient and factors 1).
Player AveragePlayer(int position) {
    // Returned by value, so each test may change one counter and leave the rest at the averages.
    // Defensive counters and line ratings stay at their defaults.
    Player player;
    player.playerPosition = position;
    player.PlayerLevel = Player::PLAYER_LEVEL_NORMAL;
    player.InitialGames = 12;
    // The counters keep made at or below attempted: 350 of 580 passes, 115 of 163 targets and 34
    // of 42 field goals. Tests that raise one of them start from these ratios.
    player.careerPassingAttempts = 580;
    player.careerPassingMade = 350;
    player.careerPassingTotalYards = 5208;
    player.careerReceivingTargets = 163;
    player.careerReceivingReceptions = 115;
    player.careerReceivingYards = 1023;
    player.careerRushingAttempts = 347;
    player.careerRushingYards = 1801;
    player.careerFgAttempts = 42;
    player.careerFgMade = 34;
    player.careerFgYards = 1030;
    player.careerPuntsMade = 46;
    player.careerPuntsYards = 960;
    return player;
}

using RatedPlayer = test::RatedFootballPlayer;

TEST(FootballPlayerTest, CareerCountersAtTheLeagueAveragesRateEachPosition) {
    struct Case {
        int position;
        int rating;
    };
    // The counters are the same in every case and only the position changes, so the differing
    // results show that the position selects which part of the career is rated.
    for (const Case c : {Case{Player::POSITION_QUATERBACK, 68}, Case{Player::POSITION_WIDE_RECEIVER, 85},
                         Case{Player::POSITION_HALFBACK, 80}, Case{Player::POSITION_KICKER, 80},
                         Case{Player::POSITION_KICKOFF_RETURNER, 72}}) {
        SCOPED_TRACE("position " + std::to_string(c.position));
        EXPECT_EQ(AveragePlayer(c.position).GetPlayerRating(), c.rating);
    }
    // A quarterback rated 68 at the normal level costs 2.
    EXPECT_EQ(AveragePlayer(Player::POSITION_QUATERBACK).GetPlayerPrice(), 2);
}

TEST(FootballPlayerTest, RatingsStayWithinTheirBoundsAndLegendsKeepTheirFloor) {
    Player nobody;
    // A position with nothing to rate gives the lower bound of 50, not 0.
    nobody.playerPosition = 8;
    EXPECT_EQ(nobody.GetPlayerRating(), 50);

    Player receiver = AveragePlayer(Player::POSITION_WIDE_RECEIVER);
    // Receptions now equal the 163 targets. The raw value of 115 comes out as 94, below the upper
    // bound, so high values are compressed and not merely cut off at 99.
    receiver.careerReceivingReceptions = 163; // raw 115
    EXPECT_EQ(receiver.GetPlayerRating(), 94);
    // Nine points in each of the three training bonuses carry the rating up to its limit of 99,
    // where it stops.
    receiver.TrainingBonus = receiver.TrainingBonusStats2 = receiver.TrainingBonusStats3 = 9;
    EXPECT_EQ(receiver.GetPlayerRating(), 99);

    Player legend = AveragePlayer(Player::POSITION_QUATERBACK);
    // With a unique id the same quarterback is rated 93 instead of the 68 his counters give.
    legend.UniqueId = "legend";
    EXPECT_EQ(legend.GetPlayerRating(), 93);
    // An injury lowers the adjusted rating: 93 times 0.8 is 74.4, which matches the whole number
    // 74.
    legend.InjuryDays = 3;
    EXPECT_EQ(legend.GetPlayerRatingAdjusted(), 74);

    Player rookie = AveragePlayer(Player::POSITION_HALFBACK);
    rookie.PlayerLevel = Player::PLAYER_LEVEL_ROOKIE;
    // A rookie's rating is hidden behind a question mark, while the same counters at the normal
    // level show 80.
    EXPECT_EQ(rookie.GetFormattedRating(), "?");
    EXPECT_EQ(AveragePlayer(Player::POSITION_HALFBACK).GetFormattedRating(), "80");
}

TEST(FootballPlayerTest, PricesFollowTheRatingAndThePosition) {
    struct Case {
        int position;
        int price;
    };
    for (const Case c : {Case{Player::POSITION_HALFBACK, 8}, Case{Player::POSITION_QUATERBACK, 13},
                         Case{Player::POSITION_GUARD, 3}}) {
        // The rating is set directly here, so a price does not depend on how ratings are computed.
        // With level and rating equal, the position alone moves the price from 3 to 13.
        RatedPlayer player;
        player.playerPosition = c.position;
        player.PlayerLevel = Player::PLAYER_LEVEL_ELITE;
        player.rating = 90;
        EXPECT_EQ(player.GetPlayerPrice(), c.price) << "position " << c.position;
    }
    RatedPlayer kicker;
    kicker.playerPosition = Player::POSITION_KICKER;
    // The lowest rating still costs 1, so no player here comes for free.
    kicker.rating = 50;
    EXPECT_EQ(kicker.GetPlayerPrice(), 1);

    RatedPlayer rookie;
    rookie.PlayerLevel = Player::PLAYER_LEVEL_ROOKIE;
    rookie.playerPosition = Player::POSITION_QUATERBACK;
    rookie.rating = 99;
    // A rookie's base price is just 2 in spite of the rating of 99. The full price of 12 lies 10
    // above it.
    rookie.setPlayerPotential(5);
    EXPECT_EQ(rookie.GetBasePrice(), 2.0f);
    EXPECT_EQ(rookie.GetPlayerPrice(), 12);
}

TEST(FootballPlayerTest, AveragesWithoutDataAreZero) {
    // All counters are zero, so each average would divide by zero without a guard. A NaN compares
    // unequal to 0 and would fail the check.
    const Player empty;
    for (const double value :
         {empty.GetPassingPercentage(), empty.getReceivingPercentage(), empty.getReceivingAverageYards(),
          empty.getRushingYardsAverage(), empty.getFieldGoalSuccessPercentage(),
          empty.getFieldGoalYardsAverage(), empty.getPuntYardsAverage(), empty.GetSeasonPassingPercentage(),
          empty.getSeasonReceivingYardsAverage(), empty.getSeasonFieldGoalYardsAverage(),
          empty.GetSeasonPuntYardsAverage()})
        EXPECT_EQ(value, 0);
    // This average is the exception: without data it gives 1, so callers must not take 0 as the
    // sign of an empty career.
    EXPECT_EQ(empty.getPassingYardsAverage(), 1);
    EXPECT_EQ(FootballRatingHelper::getSacksRating(empty), 0);
    // For these positions an empty career must also end at the lower bound of 50.
    for (const int position : {0, 1, 6, 10, 12, 15, 16}) {
        Player player;
        player.playerPosition = position;
        EXPECT_EQ(player.GetPlayerRating(), 50) << "position " << position;
    }
}

TEST(FootballPlayerTest, AgeingSpendsPotentialThenDeclines) {
    // Ageing may draw random numbers, so the seed keeps the outcome the same from run to run.
    RandomExtension::Seed(3);
    Player veteran = AveragePlayer(Player::POSITION_CENTER);
    veteran.Age = 30;
    // With no potential left to spend, the year is charged to the bonus, which goes from 0 to -1.
    veteran.setPlayerPotential(0);
    // The rating is set close to zero so that a decline could carry it below; it has to stop at 0.
    veteran.offensiveLinePassingRating = 3;
    veteran.offensiveLineRunningRating = 70;
    veteran.seasonRushingYards = 40;
    veteran.lastGameScore = 12;
    veteran.UpdatePlayerAfterSeason(false);
    EXPECT_EQ(veteran.Age, 31);
    // The new season starts with cleared season counters and no last game score.
    EXPECT_EQ(veteran.PotentialBonus, -1);
    EXPECT_EQ(veteran.seasonRushingYards, 0);
    EXPECT_EQ(veteran.lastGameScore, 0);
    EXPECT_GE(veteran.offensiveLinePassingRating, 0);

    Player old = AveragePlayer(Player::POSITION_CENTER);
    // At 34 the loss is steeper than at 30: the line rating falls from 70 to 65 and the bonus to
    // -3.
    old.Age = 34;
    old.offensiveLineRunningRating = 70;
    old.UpdatePlayerAfterSeason(false);
    EXPECT_EQ(old.offensiveLineRunningRating, 65);
    EXPECT_EQ(old.PotentialBonus, -3);

    Player young = AveragePlayer(Player::POSITION_CENTER);
    young.Age = 24;
    // A young player turns one point of potential into one point of bonus: 3 becomes 2, and 0
    // becomes 1.
    young.setPlayerPotential(3);
    young.UpdatePlayerAfterSeason(false);
    EXPECT_EQ(young.Potential(), 2);
    EXPECT_EQ(young.PotentialBonus, 1);

    Player allStar = AveragePlayer(Player::POSITION_CENTER);
    // The title held from the season decides the level: a normal player who was chosen as an
    // all-star moves up to that level.
    allStar.ListTitles = {Player::TITLE_PLAYER_ALL_STAR};
    allStar.UpdatePlayerAfterSeason(true);
    EXPECT_EQ(allStar.PlayerLevel, Player::PLAYER_LEVEL_ALL_STAR);
}

TEST(FootballPlayerTest, NineGamesLetAPlayerEvolve) {
    Player rookie = AveragePlayer(Player::POSITION_QUATERBACK);
    rookie.PlayerLevel = Player::PLAYER_LEVEL_ROOKIE;
    // Eight games are one too few and nine are enough, so the pair fixes the threshold.
    rookie.SeasonGames = 8;
    rookie.EvolvePlayerIfNeeded();
    EXPECT_EQ(rookie.PlayerLevel, Player::PLAYER_LEVEL_ROOKIE);
    rookie.SeasonGames = 9;
    rookie.EvolvePlayerIfNeeded();
    EXPECT_EQ(rookie.PlayerLevel, Player::PLAYER_LEVEL_NORMAL);

    Player star = AveragePlayer(Player::POSITION_WIDE_RECEIVER);
    star.SeasonGames = 9;
    // These receptions are worth a rating of 94, as shown by the bounds test, and lift a normal
    // player to elite after the same nine games.
    star.careerReceivingReceptions = 163;
    star.EvolvePlayerIfNeeded();
    EXPECT_EQ(star.PlayerLevel, Player::PLAYER_LEVEL_ELITE);
}

TEST(FootballPlayerTest, TitlesLiftTheLevelAndKeepPopularityWithinItsBounds) {
    Player player;
    // One point below the upper limit, so the title's gain is cut at 20. The second title adds no
    // popularity but is still listed.
    player.SetPopularity(19);
    player.AddTitle(Player::TITLE_PLAYER_MVP);
    EXPECT_EQ(player.PlayerLevel, Player::PLAYER_LEVEL_ALL_STAR);
    EXPECT_EQ(player.Popularity(), 20);
    EXPECT_TRUE(player.IsMvp());
    player.AddTitle(Player::TITLE_PLAYER_MVP_CANDIDATE);
    EXPECT_EQ(player.Popularity(), 20);
    // A negative title is ignored, and the list stays at the two real ones.
    player.AddTitle(-1);
    EXPECT_EQ(player.ListTitles.size(), 2u);

    Player selected;
    selected.PlayerLevel = Player::PLAYER_LEVEL_NORMAL;
    // Does three things at once: it raises the level, records the title and adds a point of
    // popularity to a player who had none.
    selected.BecomesAllStar();
    EXPECT_EQ(selected.PlayerLevel, Player::PLAYER_LEVEL_ALL_STAR);
    EXPECT_EQ(selected.ListTitles, std::vector<int>{Player::TITLE_PLAYER_ALL_STAR});
    EXPECT_EQ(selected.Popularity(), 1);
}

TEST(FootballPlayerTest, ATrainingCostsFootballsPrice) {
    struct Case {
        int level;
        int trainingBonus;
        int price;
    };
    // Level and bonus together set the price. A bonus may be negative: at level 1, a bonus of -1
    // costs 255 against 170 for 0.
    for (const Case c :
         {Case{0, 0, 55}, Case{1, 0, 170}, Case{2, 2, 425}, Case{3, 2, 611}, Case{1, -1, 255}}) {
        Player player;
        player.PlayerLevel = c.level;
        player.TrainingBonus = c.trainingBonus;
        EXPECT_EQ(player.getNextTrainingLevelPrice(), c.price) << "level " << c.level;
        // What the season's training and the computer teams charge.
        const SportsPlayer& asSeasonSeesHim = player;
        // The base class spells the method with a capital G. Code that holds a SportsPlayer must
        // reach football's price through it, or it would charge a different sum.
        EXPECT_EQ(asSeasonSeesHim.GetNextTrainingLevelPrice(), c.price);
    }
}

TEST(FootballPlayerTest, TrainingLevelsFollowThePosition) {
    Player quarterback;
    quarterback.playerPosition = Player::POSITION_QUATERBACK;
    // The general level is the lowest of the bonuses that count for the position. A quarterback
    // uses all three, so 2, 2 and 1 give 1.
    quarterback.TrainingBonus = 2;
    quarterback.TrainingBonusStats2 = 2;
    quarterback.TrainingBonusStats3 = 1;
    EXPECT_EQ(quarterback.GetGeneralTrainingLevel(), 1);
    EXPECT_TRUE(quarterback.HasAccessToTraining(SportsPlayer::SportsTrainingType::Stat3));

    Player tackle;
    // A tackle trains two values. His third bonus stays at its default and must not pull the level
    // down, so 3 and 2 give 2.
    tackle.playerPosition = Player::POSITION_DEFENSIVE_TACLE;
    tackle.TrainingBonus = 3;
    tackle.TrainingBonusStats2 = 2;
    EXPECT_EQ(tackle.GetGeneralTrainingLevel(), 2);
    EXPECT_TRUE(tackle.HasAccessToTraining(SportsPlayer::SportsTrainingType::Stat2));
    EXPECT_FALSE(tackle.HasAccessToTraining(SportsPlayer::SportsTrainingType::Stat3));

    Player kicker;
    // A kicker has a single trained value, so its bonus of 5 is the general level by itself.
    kicker.playerPosition = Player::POSITION_KICKER;
    kicker.TrainingBonus = 5;
    EXPECT_EQ(kicker.GetGeneralTrainingLevel(), 5);
    EXPECT_FALSE(kicker.CanBeTrained());
    EXPECT_FALSE(kicker.HasAccessToTraining(SportsPlayer::SportsTrainingType::Stat2));
}

TEST(FootballPlayerTest, TheDraftRatingMapsTheRatingOntoOneToEighty) {
    // The 49 points from 50 to 99 are spread over the 79 steps from 1 to 80. For 75 that is 1 + 25
    // * 79 / 49, about 41.3, which becomes 41.
    for (const auto& [rating, draft] : {std::pair{50, 1}, std::pair{99, 80}, std::pair{75, 41}}) {
        RatedPlayer player;
        player.rating = rating;
        EXPECT_EQ(FootballRatingHelper::GetDraftRating(player), draft) << "rating " << rating;
    }
}

TEST(FootballPlayerTest, AGeneratedPlayerHasTheCareerOfHisPosition) {
    RandomExtension::Seed(21);
    for (int position = 0; position <= Player::POSITION_KICKOFF_RETURNER; ++position) {
        // Positions 8 and 9 are left out because no career is generated for them here.
        if (position == 8 || position == 9) continue;
        for (const int level : {0, 1, 2, 3}) {
            SCOPED_TRACE("position " + std::to_string(position) + " level " + std::to_string(level));
            const auto player = Player::generatePlayer("Okonkwo", position, level, 0);
            EXPECT_EQ(player->Name, "Okonkwo");
            EXPECT_EQ(player->playerPosition, position);
            EXPECT_EQ(player->PlayerLevel, level);
            EXPECT_GT(player->InitialGames, 0);
            // Comparing two booleans checks both directions: a quarterback must have passes, and
            // no other position may have them. The counters below are tested in the same way.
            EXPECT_EQ(player->careerPassingAttempts > 0, position == Player::POSITION_QUATERBACK);
            const bool receives =
                position == Player::POSITION_HALFBACK || position == Player::POSITION_FULLBACK ||
                position == Player::POSITION_WIDE_RECEIVER || position == Player::POSITION_TIGHT_END;
            EXPECT_EQ(player->careerReceivingTargets > 0, receives);
            EXPECT_EQ(player->careerRushingAttempts > 0, player->isOffensive());
            EXPECT_EQ(player->careerDefenseTkl > 0, player->isDefensive());
            EXPECT_EQ(player->careerFgAttempts > 0, position == Player::POSITION_KICKER);
            EXPECT_EQ(player->careerPuntsMade > 0, position == Player::POSITION_KICKOFF_RETURNER);
            // Drawn counters must remain possible: nobody catches more balls than were thrown to
            // him.
            EXPECT_LE(player->careerReceivingReceptions, player->careerReceivingTargets);
            // The line ratings have a floor of 85 for all-stars, and it applies to offensive
            // players only.
            if (level == Player::PLAYER_LEVEL_ALL_STAR && player->isOffensive()) {
                EXPECT_GE(player->offensiveLinePassingRating, 85);
                EXPECT_GE(player->offensiveLineRunningRating, 85);
            }
            // A rookie must have at least one point of potential, since ageing turns it into
            // bonus.
            if (level == Player::PLAYER_LEVEL_ROOKIE) {
                EXPECT_GE(player->Potential(), 1);
            }
            EXPECT_GE(player->GetPlayerRating(), 50);
            EXPECT_LE(player->GetPlayerRating(), 99);
        }
    }
}

TEST(FootballPlayerTest, ForcedLevelsMoveTheRatingWithoutImpossibleCounters) {
    RandomExtension::Seed(5);
    for (const int position :
         {Player::POSITION_QUATERBACK, Player::POSITION_WIDE_RECEIVER, Player::POSITION_HALFBACK}) {
        // The player starts from level 1 with a factor of 0.85, so the climb to elite is made by
        // the call that follows.
        const auto elite = Player::generatePlayer("Varga", position, 1, 0.85);
        elite->MakeElitePlayer();
        EXPECT_LE(elite->careerPassingMade, elite->careerPassingAttempts);
        EXPECT_LE(elite->careerReceivingReceptions, elite->careerReceivingTargets);
        // For quarterbacks just the counters are checked, not a rating of 90.
        if (position != Player::POSITION_QUATERBACK) {
            EXPECT_GE(elite->GetPlayerRating(), 90);
        }

        // The opposite direction: a player generated at level 3 with a factor of 1.3 must drop to
        // 60 or lower.
        const auto bad = Player::generatePlayer("Varga", position, 3, 1.3);
        bad->MakeReallyBad();
        EXPECT_LE(bad->GetPlayerRating(), 60);
    }
    Player fullQuarterback = AveragePlayer(Player::POSITION_QUATERBACK);
    // Fewer yards than average leave more ground to make up. Completions must still stop at the
    // 580 attempts.
    fullQuarterback.careerPassingTotalYards = 3000;
    fullQuarterback.MakeElitePlayer();
    EXPECT_LE(fullQuarterback.careerPassingMade, fullQuarterback.careerPassingAttempts);
}

TEST(FootballPlayerTest, AFranchisePlayerSetsTheCareerFromHisStats) {
    Player player = AveragePlayer(Player::POSITION_QUATERBACK);
    // The games are split into 10 earlier ones and 2 of this season, so a career total has to
    // count both, 12 in all.
    player.InitialGames = 10;
    player.SeasonGames = 2;
    player.UpdateFromFranchisePlayer(1, 1, 100, 100, 50);
    // 348 is 60 percent of the 580 attempts. Attempts are kept, and the made passes follow from
    // them.
    EXPECT_EQ(player.careerPassingMade, 348);
    // Yards are rebuilt from the new completions at 11 each, not from the old 350. Rushing
    // likewise takes 9 yards for each of the 347 attempts.
    EXPECT_EQ(player.careerPassingTotalYards, 348 * 11);
    EXPECT_EQ(player.careerRushingYards, 347 * 9);
    // 12 games at 0.96 sacks each.
    EXPECT_EQ(player.careerPassingSacks, 11);
}

TEST(FootballPlayerTest, AGamePlayedCountsAndRestsTheInjury) {
    RandomExtension::Seed(8);
    Player player;
    player.changeMorale(50);
    // The first flag marks a win and the second that he played. The win leaves morale at 60, and
    // the loss after it takes 7 away.
    player.FinishGame(true, true, 0);
    EXPECT_EQ(player.SeasonGames, 1);
    EXPECT_EQ(player.Morale(), 60);
    player.FinishGame(false, true, 0);
    EXPECT_EQ(player.Morale(), 53);
    player.InjuryDays = 2;
    // A game he sat out adds nothing to his season games but takes one day off the injury.
    player.FinishGame(false, false, 0);
    EXPECT_EQ(player.SeasonGames, 2);
    EXPECT_EQ(player.InjuryDays, 1);

    player.lastGameScore = 7;
    // The last score is moved into the season's total before it is cleared, so resetting does not
    // lose it.
    player.ResetLastGamescore();
    EXPECT_EQ(player.SeasonGamescore, 7);
    EXPECT_EQ(player.lastGameScore, 0);
}

TEST(FootballPlayerTest, AStoredPlayerComesBackAsAFootballPlayer) {
    RandomExtension::Seed(13);
    // Held through the base class, so that storing and copying have to find the football type by
    // themselves. The cast below is valid because generatePlayer made the object.
    std::shared_ptr<SportsPlayer> stored = Player::generatePlayer("Lindqvist", Player::POSITION_SAFETY, 2, 0);
    auto& original = static_cast<Player&>(*stored);
    original.seasonDefenseTkl = 6;
    // Negative values are used on purpose: a score and a bonus below zero must survive being
    // stored.
    original.lastGameScore = -3;
    original.PotentialBonus = -2;
    original.IsXfCoverAthlete = true;

    const std::string file = RecordCodec::Encode(stored);
    const auto loaded = RecordCodec::Copy<SportsPlayer>(*stored);
    const auto* copy = dynamic_cast<const Player*>(loaded.get());
    // If the copy came back as a plain SportsPlayer the cast would give null, and the football
    // fields below could not be read.
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Id, original.Id);
    EXPECT_EQ(copy->careerDefenseTkl, original.careerDefenseTkl);
    EXPECT_EQ(copy->defensiveLineRunningRating, original.defensiveLineRunningRating);
    EXPECT_EQ(copy->lastGameScore, -3);
    EXPECT_TRUE(copy->IsXfCoverAthlete);
    // Encoding the copy again covers the fields not compared one by one, such as the negative
    // bonus and the season's tackles.
    EXPECT_EQ(RecordCodec::Encode(loaded), file);
}

} // namespace
} // namespace xb
