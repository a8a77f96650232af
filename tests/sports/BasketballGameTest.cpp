// A basketball game played action by action: the clock of possessions and
// rebounds, quarters, overtime and the close, half time and the return of
// the starters, street games on copies of the players, the strategy bonuses,
// who takes the ball, the rotation and a generated league's scoring.

#include "sports/basketball/BasketballGame.h"

#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/BasketballTestPlayers.h"
#include "sports/basketball/BasketballGameStrategies.h"
#include "store/RecordCodec.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace xb {
namespace {

using Type = BasketballGameStrategy::StrategyType;

BasketballGameStrategy GameStrategyOf(int id, bool isOffense, Type type, double mainBonus, double secondaryBonus) {
    BasketballGameStrategy strategy;
    strategy.Id = id;
    strategy.IsOffense = isOffense;
    strategy.Type = type;
    strategy.MainBonus = mainBonus;
    strategy.SecondaryBonus = secondaryBonus;
    return strategy;
}

// Every offensive id balanced except 2 (THREE) and 3 (PAINT); every defensive id balanced.
std::shared_ptr<BasketballGameStrategies> GameCatalogue() {
    auto catalogue = std::make_shared<BasketballGameStrategies>();
    for (int id = 1; id <= BasketballGameStrategies::OFFENSE_STRATEGIES; ++id) {
        const Type type = id == 2 ? Type::THREE : id == 3 ? Type::PAINT : Type::BALANCED;
        catalogue->ListStrategies.push_back(GameStrategyOf(id, true, type, 10, 4));
    }
    for (int id = 1; id <= BasketballGameStrategies::DEFENSE_STRATEGIES; ++id)
        catalogue->ListStrategies.push_back(GameStrategyOf(id, false, Type::BALANCED, 0, 0));
    return catalogue;
}

std::shared_ptr<BasketballTeam> GameTeam(const std::string& prefix, int players = 12) {
    auto team = std::make_shared<BasketballTeam>(prefix + " City", prefix, "#123456");
    team->Id = prefix;
    for (int i = 0; i < players; ++i) {
        auto player = test::RatedBasketballPlayerAt(i % 5, 70 + i, prefix + std::to_string(i));
        player->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
        player->changeEnergy(100);
        player->Base3FieldGoalPercentage = 0.35;
        player->BaseFreeThrowsPercentage = 0.75;
        team->ListPlayers.push_back(player);
    }
    for (auto* id : {&team->MainOffenseStrategy, &team->SecondaryOffenseStrategy, &team->MainDefenseStrategy,
                     &team->SecondaryDefenseStrategy})
        *id = 1;
    return team;
}

// Generated players, whom a game's record knows by id.
std::shared_ptr<BasketballTeam> GeneratedTeam(const std::string& id) {
    auto team = std::make_shared<BasketballTeam>(id, id, "#123456");
    team->Id = id;
    team->GenerateTeam({"Abel", "Brook", "Cole"}, nullptr);
    return team;
}

class BasketballGameTest : public ::testing::Test {
protected:
    BasketballGameTest() { RandomExtension::Seed(2112); }

    BasketballGame NewGame(bool isStreet = false) { return BasketballGame(home, visitor, isStreet, false, catalogue); }

    std::shared_ptr<BasketballGameStrategies> catalogue = GameCatalogue();
    std::shared_ptr<BasketballTeam> home = GameTeam("H");
    std::shared_ptr<BasketballTeam> visitor = GameTeam("V");
};

TEST_F(BasketballGameTest, EachActionTakesThreeSecondsAndEachNewPossessionEightMore) {
    auto game = NewGame();
    int possessionsKept = 0;
    while (!game.IsFinished) {
        const double before = game.SecondsPlayed();
        const int quarter = game.CurrentQuarter;
        const auto turn = game.currentTurn;
        game.playNextAction(nullptr);
        if (game.IsFinished || game.CurrentQuarter != quarter) continue;
        const double elapsed = game.SecondsPlayed() - before;
        if (game.currentTurn == turn) {
            // A miss rebounded by the offense, or a steal attempt that came to nothing.
            EXPECT_DOUBLE_EQ(elapsed, BasketballGame::ACTION_DURATION);
            ++possessionsKept;
        } else {
            EXPECT_DOUBLE_EQ(elapsed, BasketballGame::ACTION_DURATION + BasketballGame::NEXT_TURN_DURATION);
        }
    }
    EXPECT_GT(possessionsKept, 0);
    EXPECT_NE(game.HomeTeamScore, game.VisitorTeamScore);
    EXPECT_GE(game.CurrentQuarter, BasketballGame::OVERTIME_QUARTER);
}

TEST_F(BasketballGameTest, ATieAfterAnyPeriodFromTheFourthPlaysAnotherOvertime) {
    auto game = NewGame();
    for (int period = 4; period <= 6; ++period) {
        game.CurrentQuarter = std::min(period, BasketballGame::OVERTIME_QUARTER);
        game.secondsPlayed = 539;
        game.HomeTeamScore = game.VisitorTeamScore = 90;
        game.currentTurn = BasketballGame::GameTurn::HomeTeam;
        game.playNextAction(nullptr);
        EXPECT_FALSE(game.IsFinished);
        EXPECT_EQ(game.CurrentQuarter, BasketballGame::OVERTIME_QUARTER);
        EXPECT_LE(game.SecondsPlayed(), 11);
    }
}

TEST_F(BasketballGameTest, TheClosingClockStepEndsTheGameBeforeItsActionIsPlayed) {
    auto game = NewGame();
    game.CurrentQuarter = 4;
    game.secondsPlayed = 538;
    game.HomeTeamScore = 101;
    game.VisitorTeamScore = 99;
    const auto& shooter = *game.OffensePlayers()[0];
    game.playNextAction(nullptr);
    ASSERT_TRUE(game.IsFinished);
    EXPECT_EQ(game.HomeTeamScore, 101);
    EXPECT_EQ(game.VisitorTeamScore, 99);
    EXPECT_EQ(shooter.SeasonFieldGoalsAttempts + shooter.Season3FieldGoalsAttempts + shooter.SeasonTurnovers, 0);
    EXPECT_EQ(game.winnerTeam(), home);
    // Every roster player's game is counted once, the starters as starters.
    for (const auto& player : home->ListPlayers) EXPECT_LE(player->SeasonGames, 1);
    EXPECT_EQ(home->ListPlayers[0]->SeasonStartedGames, 1);
    EXPECT_EQ(home->ListPlayers[5]->SeasonStartedGames, 0);
    game.playNextAction(nullptr);
    EXPECT_EQ(game.HomeTeamScore, 101);
}

TEST_F(BasketballGameTest, HalfTimeGivesTheFloorHalfOfAFullGameButNotTheBench) {
    auto game = NewGame();
    game.CurrentQuarter = 2;
    game.secondsPlayed = 539;
    auto& onFloor = *game.HomePlayersOnFloor[0];
    auto& onBench = *home->ListPlayers[7];
    ASSERT_EQ(onFloor.GetFullGameEnergy(), 60);
    onFloor.GameEnergy = 5;
    onBench.GameEnergy = 5;
    game.playNextAction(nullptr);
    EXPECT_EQ(game.CurrentQuarter, 3);
    EXPECT_GE(onFloor.GameEnergy, 28);
    EXPECT_LE(onFloor.GameEnergy, 30);
    EXPECT_LE(onBench.GameEnergy, 7);
}

TEST_F(BasketballGameTest, KeepStartersBringsTheFiveBackAtTheClockStepThatLandsOn320) {
    ASSERT_EQ(home->GetRotationStrategyForQuarter(4), BasketballTeam::RotationStrategy::KeepStarters);
    struct Case {
        double before;
        bool startersBack;
    };
    // From 317 the action's 3 s land on 320; from 318 they step past it to 321.
    for (const auto& [before, startersBack] : {Case{317, true}, Case{318, false}}) {
        RandomExtension::Seed(2112);
        auto game = NewGame();
        for (int slot = 0; slot < 5; ++slot)
            game.SwapPlayers(*home, *game.HomePlayersOnFloor[static_cast<std::size_t>(slot)],
                             home->ListPlayers[static_cast<std::size_t>(slot + 5)]);
        game.CurrentQuarter = 4;
        game.secondsPlayed = before;
        game.playNextAction(nullptr);
        int fouls = 0;
        for (const auto& [id, line] : game.visitorTeamStats) fouls += line->fouls;
        // A foul's rotation past 320 would bring them back as well.
        ASSERT_EQ(fouls, 0) << before;
        for (std::size_t slot = 0; slot < 5; ++slot)
            EXPECT_EQ(game.HomePlayersOnFloor[slot] == home->ListPlayers[slot], startersBack) << before << " " << slot;
    }
}

TEST_F(BasketballGameTest, AnOffenceDoublesItsBallBonusWhileItsSlotsLagTheirShareOfShots) {
    struct Case {
        Type type;
        std::vector<std::size_t> lagging;
        std::vector<int> owners;
        bool doubled;
    };
    // The bonus is 50: doubled it fires on all but a roll of 100, else on 49 rolls in 100 and the
    // plain draw gives the slots their share of the rest.
    const std::vector<Case> cases = {
        {Type::BIG_MEN, {4}, {3, 4}, true},   {Type::BIG_MEN, {3}, {3, 4}, false},
        {Type::GUARDS, {1}, {0, 1}, true},    {Type::GUARDS, {4}, {0, 1}, false},
        {Type::SF, {2}, {2}, true},           {Type::SF, {1}, {2}, false},
        {Type::FORWARDS, {3}, {2, 3}, true},  {Type::FORWARDS, {4}, {2, 3}, false},
        {Type::SG_SF, {4}, {1, 2}, true},     {Type::SG_SF, {1, 2}, {1, 2}, false},
    };
    for (const auto& [type, lagging, owners, doubled] : cases) {
        auto rowCatalogue = GameCatalogue();
        for (auto& strategy : rowCatalogue->ListStrategies)
            if (strategy.IsOffense && strategy.Id == 1) strategy = GameStrategyOf(1, true, type, 50, 0);
        RandomExtension::Seed(2112);
        BasketballGame game(home, visitor, false, false, rowCatalogue);
        // The visitors' five stay on the floor, so their lines are the ones set here.
        game.CoachTeamId = visitor->Id;
        game.HasManualSubsEnabled = true;
        int possessions = 0;
        int toTheSlots = 0;
        while (possessions < 400) {
            game.CurrentQuarter = 2;
            game.secondsPlayed = 100;
            game.currentTurn = BasketballGame::GameTurn::HomeTeam;
            for (std::size_t slot = 0; slot < 5; ++slot) {
                auto& line = game.GetGameStats(*game.VisitorPlayersOnFloor[slot]);
                const bool lags = std::find(lagging.begin(), lagging.end(), slot) != lagging.end();
                // Five attempts are a slot's share by the second quarter.
                line.twoPointsFGAttempts = lags ? 4 : 5;
                line.threePointsFGAttempts = 0;
            }
            while (game.currentTurn == BasketballGame::GameTurn::HomeTeam)
                game.playNextAction(nullptr);
            ++possessions;
            if (std::find(owners.begin(), owners.end(), game.BallOwnerIndex()) != owners.end()) ++toTheSlots;
        }
        const double share = static_cast<double>(toTheSlots) / possessions;
        const int row = static_cast<int>(type);
        if (doubled) EXPECT_GT(share, 0.95) << row;
        else EXPECT_LT(share, 0.8) << row;
    }
}

TEST_F(BasketballGameTest, AStreetGameGoesTo21OnCopiesWithoutFreeThrows) {
    auto game = NewGame(true);
    int actions = 0;
    while (!game.IsFinished && ++actions < 5000)
        game.playNextAction(nullptr);
    ASSERT_TRUE(game.IsFinished);
    EXPECT_GE(game.winnerScore(), BasketballGame::BLACKTOP_PTS);
    EXPECT_LE(game.winnerScore(), BasketballGame::BLACKTOP_PTS + 1);
    EXPECT_LT(game.loserScore(), BasketballGame::BLACKTOP_PTS);
    EXPECT_EQ(game.CurrentQuarter, 1);
    int homePoints = 0;
    int freeThrows = 0;
    for (const auto& [id, line] : game.homeTeamStats) {
        homePoints += line->twoPointsFGMade + 2 * line->threePointsFGMade;
        EXPECT_EQ(line->PointsMade(), line->twoPointsFGMade + 2 * line->threePointsFGMade);
        freeThrows += line->freeThrowsAttempts;
    }
    EXPECT_EQ(homePoints, game.HomeTeamScore);
    EXPECT_EQ(freeThrows, 0);
    // The league's players played nothing: no counter, energy or morale moved.
    EXPECT_NE(game.HomeTeam, home);
    for (const auto& player : home->ListPlayers) {
        EXPECT_EQ(player->SeasonFieldGoalsAttempts + player->Season3FieldGoalsAttempts, 0);
        EXPECT_EQ(player->SeasonGames, 0);
        EXPECT_EQ(player->Energy(), 100);
        EXPECT_EQ(player->GameEnergy, 0);
    }
}

TEST_F(BasketballGameTest, StrategyBonusesAddMainAndSecondaryAndFollowAChangedId) {
    auto game = NewGame();
    home->MainOffenseStrategy = home->SecondaryOffenseStrategy = 2;
    EXPECT_DOUBLE_EQ(game.GetBonusForStrategyType(Type::THREE, true), 10 + 4);
    EXPECT_DOUBLE_EQ(game.GetBonusForStrategyType(Type::PAINT, true), 0);
    // A choice made in a timeout counts at the next use.
    home->SecondaryOffenseStrategy = 3;
    EXPECT_DOUBLE_EQ(game.GetBonusForStrategyType(Type::THREE, true), 10);
    EXPECT_DOUBLE_EQ(game.GetBonusForStrategyType(Type::PAINT, true), 4);
    EXPECT_DOUBLE_EQ(game.GetBonusForStrategyType(Type::THREE, false), 0);
    home->MainOffenseStrategy = 99;
    EXPECT_THROW(game.GetBonusForStrategyType(Type::THREE, true), std::logic_error);
}

TEST_F(BasketballGameTest, TheRotationReplacesTiredPlayersFromTheBench) {
    auto game = NewGame();
    auto& center = *game.HomePlayersOnFloor[4];
    center.GameEnergy = 10;
    // No center is left on the bench: the most rested bench player comes in.
    for (std::size_t i = 5; i < home->ListPlayers.size(); ++i) {
        home->ListPlayers[i]->Position = BasketballPlayer::POSITION_PG;
        home->ListPlayers[i]->GameEnergy = static_cast<int>(i);
    }
    auto next = game.ReplaceTiredPlayers(*home);
    ASSERT_EQ(next.size(), 5U);
    EXPECT_EQ(next[4], home->ListPlayers.back());
    EXPECT_EQ(next[0], home->ListPlayers[0]);

    // Without a bench the whole floor goes back to the starters.
    auto shortTeam = GameTeam("S", 5);
    BasketballGame shortGame(shortTeam, visitor, false, false, catalogue);
    shortGame.HomePlayersOnFloor[1]->GameEnergy = 0;
    const auto reset = shortGame.ReplaceTiredPlayers(*shortTeam);
    EXPECT_EQ(reset, BasketballGame::Players(shortTeam->ListPlayers.begin(), shortTeam->ListPlayers.end()));
}

TEST_F(BasketballGameTest, TheMostRestedComeInFirstAndTheBetterRatedBreakTies) {
    // The bench is rated 75 to 81 in roster order: the last is the best.
    auto game = NewGame();
    game.HomePlayersOnFloor[4]->GameEnergy = 10;
    for (std::size_t i = 5; i < home->ListPlayers.size(); ++i) {
        home->ListPlayers[i]->Position = BasketballPlayer::POSITION_PG;
        home->ListPlayers[i]->GameEnergy = 50;
    }
    EXPECT_EQ(game.ReplaceTiredPlayers(*home)[4], home->ListPlayers.back());
    home->ListPlayers[8]->GameEnergy = 51;
    EXPECT_EQ(game.ReplaceTiredPlayers(*home)[4], home->ListPlayers[8]);
}

TEST_F(BasketballGameTest, ASubstitutionDecidesTheNextReboundsAtOnce) {
    // Only the sixth man can rebound once he is on; before, every home rebound is a uniform pick.
    for (const auto& player : home->ListPlayers)
        player->BaseOffenseReboundsPerGame = player->BaseDefenseReboundsPerGame = 0;
    const auto& sixth = home->ListPlayers[5];
    sixth->BaseOffenseReboundsPerGame = sixth->BaseDefenseReboundsPerGame = 10;
    auto game = NewGame();
    game.CoachTeamId = home->Id;
    game.HasManualSubsEnabled = true;
    const auto homeRebounds = [&] {
        int rebounds = 0;
        for (std::size_t slot = 0; slot < 5; ++slot)
            rebounds += game.GetGameStats(*home->ListPlayers[slot]).ReboundsMade();
        return rebounds;
    };
    while (homeRebounds() == 0)
        game.playNextAction(nullptr);

    const int before = homeRebounds();
    game.SwapPlayers(*home, *game.HomePlayersOnFloor[0], sixth);
    while (!game.IsFinished)
        game.playNextAction(nullptr);
    EXPECT_EQ(homeRebounds(), before);
    EXPECT_GT(game.GetGameStats(*sixth).ReboundsMade(), 0);
}

TEST_F(BasketballGameTest, APlayerGivenARosterPlaceMidGameKeepsHisOwnLine) {
    // The place's first holder played and left the roster; his successor there has a line of his own.
    auto game = NewGame();
    game.CoachTeamId = home->Id;
    game.HasManualSubsEnabled = true;
    const auto first = home->ListPlayers[0];
    while (game.GetGameStats(*first).GetFieldGoalsAttempts() == 0)
        game.playNextAction(nullptr);
    const int firstAttempts = game.GetGameStats(*first).GetFieldGoalsAttempts();
    auto successor = test::RatedBasketballPlayerAt(first->Position, 80, "successor");
    successor->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    successor->GameEnergy = first->GameEnergy;
    home->ListPlayers[0] = successor;
    game.SwapPlayers(*home, *first, successor);
    while (!game.IsFinished)
        game.playNextAction(nullptr);
    EXPECT_EQ(game.GetGameStats(*first).GetFieldGoalsAttempts(), firstAttempts);
    EXPECT_GT(game.GetGameStats(*successor).GetFieldGoalsAttempts(), 0);
}

TEST_F(BasketballGameTest, BetweenActionsTheBenchHoldsTheRestOfEveryClockStep) {
    // Each roster of one level, and of levels that differ from place to place, so that each one who
    // sits down is capped by his own level and not by that of the one he replaced.
    for (const bool mixedLevels : {false, true}) {
        SCOPED_TRACE(mixedLevels ? "levels differ" : "one level");
        if (mixedLevels)
            for (const auto* team : {home.get(), visitor.get()})
                for (std::size_t i = 0; i < team->ListPlayers.size(); ++i)
                    team->ListPlayers[i]->PlayerLevel = static_cast<int>(i * 7 % 4);
        // The bench starts drained, so each step's point of rest shows until the cap.
        auto game = NewGame();
        for (const auto* team : {home.get(), visitor.get()})
            for (std::size_t i = BasketballTeam::STARTERS; i < team->ListPlayers.size(); ++i)
                team->ListPlayers[i]->GameEnergy = 0;
        const auto benchOf = [&game](const BasketballTeam& team, const BasketballGame::Players& floor) {
            std::vector<BasketballPlayer*> bench;
            for (const auto& player : team.ListPlayers)
                if (std::find(floor.begin(), floor.end(), player) == floor.end()) bench.push_back(player.get());
            return bench;
        };
        int checked = 0;
        while (!game.IsFinished) {
            const auto homeFloor = game.HomePlayersOnFloor;
            const auto visitorFloor = game.VisitorPlayersOnFloor;
            const int quarter = game.CurrentQuarter;
            const double before = game.SecondsPlayed();
            std::vector<std::pair<BasketballPlayer*, int>> rested;
            for (auto* player : benchOf(*home, homeFloor))
                rested.emplace_back(player, player->GameEnergy);
            for (auto* player : benchOf(*visitor, visitorFloor))
                rested.emplace_back(player, player->GameEnergy);
            game.playNextAction(nullptr);
            // A substitution or a new period moves players between floor and bench mid-action.
            if (game.IsFinished || game.CurrentQuarter != quarter || game.HomePlayersOnFloor != homeFloor ||
                game.VisitorPlayersOnFloor != visitorFloor)
                continue;
            const int steps = game.SecondsPlayed() - before > BasketballGame::ACTION_DURATION ? 2 : 1;
            for (const auto& [player, energy] : rested)
                ASSERT_EQ(player->GameEnergy, std::min(energy + steps, player->GetBenchGameEnergyCap()))
                    << player->Id << " after " << checked << " actions";
            ++checked;
        }
        EXPECT_GT(checked, 100);
    }
}

TEST_F(BasketballGameTest, APlayerWhoseScoringCarriesHimPast25AGameTakesTheBallMoreFromThen) {
    // The point guard comes in at exactly 20 points a game, which is no star's; his points in the
    // game carry him past 25, from when the possessions that start lean his way.
    auto& guard = *home->ListPlayers[0];
    int starPossessions = 0;
    int guardHas = 0;
    for (int round = 0; round < 80; ++round) {
        guard.InitialGames = 1;
        guard.SeasonGames = 0;
        guard.SeasonFieldGoalsMade = guard.Season3FieldGoalsMade = guard.SeasonFreeThrowsMade = 0;
        guard.CareerFieldGoalsMade = 10;
        ASSERT_DOUBLE_EQ(guard.GetCareerPtsPerGame(), 20);
        auto game = NewGame();
        // Kept on the floor all game.
        game.CoachTeamId = home->Id;
        game.HasManualSubsEnabled = true;
        while (!game.IsFinished) {
            const auto turn = game.currentTurn;
            const int quarter = game.CurrentQuarter;
            game.playNextAction(nullptr);
            if (game.IsFinished || game.CurrentQuarter != quarter || turn == game.currentTurn ||
                game.currentTurn != BasketballGame::GameTurn::HomeTeam || guard.GetCareerPtsPerGame() <= 25)
                continue;
            ++starPossessions;
            if (game.BallOwnerIndex() == 0) ++guardHas;
        }
    }
    ASSERT_GT(starPossessions, 1500);
    // One slot in five by the plain draw; a star takes about one possession in eleven on top.
    EXPECT_GT(static_cast<double>(guardHas) / starPossessions, 0.24);
}

TEST(BasketballLeagueScoringTest, AGeneratedLeagueScoresItsUsualPointsPerClubGame) {
    // Each pair of six generated clubs meets 60 times with the shipped strategies: 900 games, enough
    // that chance moves the mean by about a point. The generated players' rates less the tired
    // floor's energy term give about 86 a game.
    Resources::SetRoot(test::AssetsDir());
    RandomExtension::Seed(2026);
    std::vector<std::shared_ptr<BasketballTeam>> league;
    for (int club = 0; club < 6; ++club) league.push_back(GeneratedTeam("C" + std::to_string(club)));
    int points = 0;
    int clubGames = 0;
    for (int round = 0; round < 60; ++round)
        for (std::size_t first = 0; first < league.size(); ++first)
            for (std::size_t second = first + 1; second < league.size(); ++second) {
                const bool flip = round % 2 == 1;
                BasketballGame game(league[flip ? second : first], league[flip ? first : second], false, false);
                while (!game.IsFinished)
                    game.playNextAction(nullptr);
                points += game.HomeTeamScore + game.VisitorTeamScore;
                clubGames += 2;
            }
    const double perClubGame = static_cast<double>(points) / clubGames;
    EXPECT_GT(perClubGame, 81);
    EXPECT_LT(perClubGame, 91);
}

TEST_F(BasketballGameTest, AGameCopiedThroughItsRecordHoldsItsPasserAsOneOfItsOwnFloor) {
    // Generated teams, whose players the record knows; an offensive rebound passed on leaves a
    // passer held between actions.
    BasketballGame game(GeneratedTeam("G1"), GeneratedTeam("G2"), false, false, catalogue);
    while (!game.assistingPlayer && !game.IsFinished)
        game.playNextAction(nullptr);
    ASSERT_TRUE(game.assistingPlayer);
    const auto copy = RecordCodec::Copy(game);
    ASSERT_TRUE(copy->assistingPlayer);
    EXPECT_EQ(copy->assistingPlayer->Id, game.assistingPlayer->Id);
    const auto& floor = copy->OffensePlayers();
    EXPECT_NE(std::find(floor.begin(), floor.end(), copy->assistingPlayer), floor.end());
    // The loaded passer shares the ownership of the loaded roster's player.
    EXPECT_GT(copy->assistingPlayer.use_count(), 1);
}

TEST_F(BasketballGameTest, ARotationOfSeveralSlotsPlaysOnAsTheSameGameLoadedFromItsRecord) {
    // A loaded game works out its floor's lines, bench and shot terms anew: a game that kept its own
    // through a starter's return into another slot beside a second change must play on identically.
    // A loaded game reads the shipped catalogue: so does this one.
    Resources::SetRoot(test::AssetsDir());
    BasketballGame game(GeneratedTeam("G1"), GeneratedTeam("G2"), false, false);
    auto& floor = game.HomePlayersOnFloor;
    for (int action = 0; action < 20; ++action)
        game.playNextAction(nullptr);
    const auto starter = floor[0];
    starter->GameEnergy = 0;
    game.ReplaceTiredPlayers(false);
    ASSERT_NE(floor[0], starter);
    // No one of slot 3's position is left on the bench: the most rested, the starter, takes it.
    for (const auto& player : game.HomeTeam->ListPlayers)
        if (std::find(floor.begin(), floor.end(), player) == floor.end() && player->Position == 3)
            player->Position = 0;
    starter->GameEnergy = 1000;
    const auto leaving = floor[4];
    floor[3]->GameEnergy = floor[4]->GameEnergy = 0;
    game.ReplaceTiredPlayers(false);
    ASSERT_EQ(floor[3], starter);
    ASSERT_NE(floor[4], leaving);
    // Late in the last quarter the starters return, the one in slot 3 to his own slot.
    game.HomeTeam->FourthQuarterRotationStrategy = BasketballTeam::RotationStrategy::KeepStarters;
    game.CurrentQuarter = 4;
    game.secondsPlayed = BasketballGame::STARTERS_RETURN_SECONDS;
    game.ReplaceTiredPlayers(false);
    ASSERT_EQ(floor[0], starter);

    const auto loaded = RecordCodec::Copy(game);
    RandomExtension::Seed(77);
    while (!game.IsFinished)
        game.playNextAction(nullptr);
    RandomExtension::Seed(77);
    while (!loaded->IsFinished)
        loaded->playNextAction(nullptr);
    EXPECT_EQ(RecordCodec::Encode(loaded), RecordCodec::Encode(RecordCodec::Copy(game)));
}

TEST_F(BasketballGameTest, AFinishedGameLeavesEveryRosterPlayerOneLineThatOutlivesTheGame) {
    BasketballGame::StatsMap homeLines;
    BasketballGame::StatsMap visitorLines;
    int homeScore = 0;
    int visitorScore = 0;
    {
        RandomExtension::Seed(41);
        BasketballGame game(GeneratedTeam("L1"), GeneratedTeam("L2"), false, false, catalogue);
        while (!game.IsFinished)
            game.playNextAction(nullptr);
        homeLines = game.homeTeamStats;
        visitorLines = game.visitorTeamStats;
        homeScore = game.HomeTeamScore;
        visitorScore = game.VisitorTeamScore;
        ASSERT_EQ(homeLines.size(), game.HomeTeam->ListPlayers.size());
        ASSERT_EQ(visitorLines.size(), game.VisitorTeam->ListPlayers.size());
    }
    // Read after the game is gone: the lines are the copies' as much as they were the game's.
    const auto pointsOf = [](const BasketballGame::StatsMap& lines) {
        int points = 0;
        for (const auto& [id, line] : lines)
            points += line->PointsMade();
        return points;
    };
    EXPECT_EQ(pointsOf(homeLines), homeScore);
    EXPECT_EQ(pointsOf(visitorLines), visitorScore);
    std::vector<const BasketGameStats*> distinct;
    for (const auto* lines : {&homeLines, &visitorLines})
        for (const auto& [id, line] : *lines)
            distinct.push_back(line.get());
    std::sort(distinct.begin(), distinct.end());
    EXPECT_EQ(std::adjacent_find(distinct.begin(), distinct.end()), distinct.end()) << "two players share a line";
}

TEST_F(BasketballGameTest, AGameAndItsCopyGiveTwoNewLinesTwoRecords) {
    // A street game's bench has no lines yet: each game makes one for another of its players.
    auto game = NewGame(true);
    auto copy = game;
    auto& first = game.GetGameStats(*game.HomeTeam->ListPlayers[10]);
    auto& second = copy.GetGameStats(*copy.HomeTeam->ListPlayers[11]);
    EXPECT_NE(&first, &second);
    first.IncreaseBlocks();
    EXPECT_EQ(second.blocks, 0);
}

TEST_F(BasketballGameTest, APlayerOnBothRostersKeepsOneLineTheHomeOne) {
    // He starts for both: what he does for the visitors lands in his home line too, and every point in
    // one line of the two maps.
    const auto both = home->ListPlayers[0];
    visitor->ListPlayers[0] = both;
    auto game = NewGame();
    while (!game.IsFinished)
        game.playNextAction(nullptr);
    EXPECT_EQ(game.visitorTeamStats.count(both->Id), 0U);
    ASSERT_EQ(game.homeTeamStats.count(both->Id), 1U);
    EXPECT_EQ(game.homeTeamStats.at(both->Id).get(), &game.GetGameStats(*both));
    EXPECT_EQ(game.homeTeamStats.size(), home->ListPlayers.size());
    EXPECT_EQ(game.visitorTeamStats.size(), visitor->ListPlayers.size() - 1);
    int points = 0;
    for (const auto* lines : {&game.homeTeamStats, &game.visitorTeamStats})
        for (const auto& [id, line] : *lines)
            points += line->PointsMade();
    EXPECT_EQ(points, game.HomeTeamScore + game.VisitorTeamScore);
}

TEST_F(BasketballGameTest, APlayerOffBothRostersIsGivenTheLineHisIdHas) {
    // A copy of a roster player, as a loaded record holds, is known by his id alone.
    const auto copyOf = [](const std::shared_ptr<BasketballTeam>& team, std::size_t place) {
        return std::make_shared<BasketballPlayer>(*team->ListPlayers[place]);
    };
    struct Case {
        const char* what;
        std::shared_ptr<BasketballPlayer> player;
        bool inHomeMap;
    };
    auto game = NewGame();
    const Case cases[] = {
        {"a home starter's copy", copyOf(home, 0), true},
        {"a visiting starter's copy", copyOf(visitor, 1), false},
        {"a visiting bench player's copy", copyOf(visitor, 11), false},
        {"a home bench player's copy", copyOf(home, 10), true},
    };
    for (const auto& c : cases) {
        auto& line = game.GetGameStats(*c.player);
        const auto& kept = c.inHomeMap ? game.homeTeamStats : game.visitorTeamStats;
        ASSERT_EQ(kept.count(c.player->Id), 1U) << c.what;
        EXPECT_EQ(kept.at(c.player->Id).get(), &line) << c.what;
        EXPECT_EQ(&game.GetGameStats(*c.player), &line) << c.what;
        // The roster's own player reads the same line.
        const auto& roster = (c.inHomeMap ? home : visitor)->ListPlayers;
        const auto own =
            std::find_if(roster.begin(), roster.end(), [&c](const auto& p) { return p->Id == c.player->Id; });
        EXPECT_EQ(&game.GetGameStats(**own), &line) << c.what;
    }
}

TEST_F(BasketballGameTest, AGameLoadedWithAnEmptyLineGivesThePlayerANewOne) {
    // A damaged record may hold a player's id without his line: the loaded game makes him one and plays on.
    Resources::SetRoot(test::AssetsDir());
    BasketballGame game(GeneratedTeam("G1"), GeneratedTeam("G2"), false, false, catalogue);
    const auto& player = *game.HomePlayersOnFloor[0];
    game.homeTeamStats.at(player.Id) = nullptr;
    const auto loaded = RecordCodec::Copy(game);
    const auto& starter = *loaded->HomePlayersOnFloor[0];
    auto& line = loaded->GetGameStats(starter);
    ASSERT_TRUE(loaded->homeTeamStats.at(starter.Id));
    EXPECT_EQ(loaded->homeTeamStats.at(starter.Id).get(), &line);
    while (!loaded->IsFinished)
        loaded->playNextAction(nullptr);
    int points = 0;
    for (const auto& [id, kept] : loaded->homeTeamStats)
        points += kept->PointsMade();
    EXPECT_EQ(points, loaded->HomeTeamScore);
}

TEST_F(BasketballGameTest, ATeamOfFewerThanFiveCannotPlay) {
    EXPECT_THROW(BasketballGame(GameTeam("S", 4), visitor, false, false, catalogue), std::invalid_argument);
}

TEST(BasketballPlayerGameTest, GameEnergyCapsAndTheRecordAfterAGame) {
    BasketballPlayer player;
    player.PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    player.changeEnergy(30);
    EXPECT_EQ(player.GetFullGameEnergy(), 45);
    player.changeEnergy(100);
    EXPECT_EQ(player.GetFullGameEnergy(), 60);
    player.CareerFieldGoalsMade = 11;
    EXPECT_EQ(player.GetFullGameEnergy(), 70);
    player.GameEnergy = 58;
    player.RegenGameEnergy(5);
    EXPECT_EQ(player.GameEnergy, 60);

    player.changeMorale(50);
    player.FinishGame(true, true, 7, true);
    player.FinishGame(false, false, 3, false);
    EXPECT_EQ(player.Morale(), 50);
    EXPECT_EQ(player.SeasonGames, 1);
    EXPECT_EQ(player.SeasonStartedGames, 1);
    EXPECT_EQ(player.LastGameScore, 7);
}

TEST(BasketballPlayerGameTest, AClockStepSpendsEnergyOnTheSharedD100RollOf49OrLess) {
    // Games must play out the same whether the step rolls the shared die or reads the engine itself.
    BasketballPlayer player;
    player.GameEnergy = 1'000'000;
    RandomExtension::Seed(5);
    std::vector<bool> spends(5000);
    for (std::size_t i = 0; i < spends.size(); ++i)
        spends[i] = RandomExtension::RollD100() <= 49;
    RandomExtension::Seed(5);
    auto& engine = RandomExtension::Engine();
    for (std::size_t i = 0; i < spends.size(); ++i) {
        const int before = player.GameEnergy;
        player.UseGameEnergy(1, engine);
        ASSERT_EQ(before - player.GameEnergy, spends[i] ? 1 : 0) << "roll " << i;
    }
    player.GameEnergy = 0;
    player.UseGameEnergy(1, engine);
    EXPECT_EQ(player.GameEnergy, 0);
}

} // namespace
} // namespace xb
