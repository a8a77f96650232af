/*
 * Builds teams out of career profiles and sets a baseball game to a chosen moment, so that a test
 * can play one plate appearance from a known state. MakeTeam fills a team through MakeBatter and
 * MakePitcher; MakeMoment constructs a game over two such teams and then overwrites its state.
 * PlayUntil repeats MakeMoment under one random seed after another until the play gives the wanted
 * code. A MomentGame shares ownership of its teams and owns the game, while its batter, runner and
 * pitcher pointers refer to players those teams hold.
 */
#include "GameFixtures.h"

#include "model/RandomExtension.h"

#include <gtest/gtest.h>

namespace xb::test {

// Name, Id and positions stay untouched, so this also works on a batter already in a lineup, as
// MakeMoment uses it.
void ApplyProfile(BaseballBatter& batter, const BatterProfile& profile) {
    batter.initialAtBat = profile.atBats;
    batter.initialHits = profile.hits;
    batter.initialDoubleHits = profile.doubles;
    batter.initialTripleHits = profile.triples;
    batter.initialHomeruns = profile.homeruns;
    batter.initialBaseOnBall = profile.walks;
    batter.initialStrikeouts = profile.strikeouts;
    batter.initialRuns = profile.runs;
    batter.InitialGames = profile.games;
    batter.initialSteals = profile.steals;
    batter.initialStealsAttempts = profile.stealAttempts;
    batter.DefenseRating = profile.defense;
    batter.hand = profile.hand;
}

std::shared_ptr<BaseballBatter> MakeBatter(const std::string& name, const BatterProfile& profile,
                                           const std::string& position) {
    auto batter = std::make_shared<BaseballBatter>();
    batter->Name = name;
    ApplyProfile(*batter, profile);
    batter->preferedPosition = position;
    batter->currentPosition = position;
    return batter;
}

std::shared_ptr<BaseballPitcher> MakePitcher(const std::string& name, const PitcherProfile& profile) {
    auto pitcher = std::make_shared<BaseballPitcher>();
    pitcher->Name = name;
    pitcher->InitialInningsPlayed = profile.innings;
    pitcher->initialHits = profile.hits;
    pitcher->initialBaseOnBall = profile.walks;
    pitcher->initialStrikeouts = profile.strikeouts;
    pitcher->initialHomeruns = profile.homeruns;
    pitcher->initialRuns = profile.runs;
    pitcher->IsStarter = profile.isStarter;
    pitcher->hand = profile.hand;
    return pitcher;
}

std::shared_ptr<BaseballTeam> MakeTeam(const TeamPlan& plan) {
    auto team = std::make_shared<BaseballTeam>();
    team->Id = plan.id;
    team->City = plan.id;
    team->Name = plan.id;
    team->stealStrategy = plan.stealStrategy;
    int number = 0;
    // The order of POSITIONS_LIST becomes the order of listBatters, and MakeMoment picks its
    // batter and runners by that index.
    for (const char* position : BaseballBatter::POSITIONS_LIST) {
        team->listBatters.push_back(
            MakeBatter(plan.id + " batter " + std::to_string(++number), plan.batters, position));
    }
    for (int i = 0; i < plan.benchBatters; ++i) {
        team->listBatters.push_back(
            MakeBatter(plan.id + " bench " + std::to_string(i + 1), plan.batters, "UT"));
        // Only the current position is emptied; the preferred one stays "UT". This sets the bench
        // apart from the nine in the lineup.
        team->listBatters.back()->currentPosition.clear();
    }
    // The plan's own isStarter is overridden in both copies, so the counts alone decide who starts
    // and who relieves.
    PitcherProfile starter = plan.pitchers;
    starter.isStarter = true;
    for (int i = 0; i < plan.starters; ++i) {
        team->listPitchers.push_back(MakePitcher(plan.id + " starter " + std::to_string(i + 1), starter));
    }
    PitcherProfile reliever = plan.pitchers;
    reliever.isStarter = false;
    for (int i = 0; i < plan.relievers; ++i) {
        team->listPitchers.push_back(MakePitcher(plan.id + " reliever " + std::to_string(i + 1), reliever));
    }
    return team;
}

// Indexing creates the inning's list when there is none, which MakeMoment relies on right after
// clearing both records. With homeBatting true and inning 3 this is entry 3 of homeHitResults.
GameHitsByInning::mapped_type& MomentGame::Entries() const {
    return (homeBatting ? *game->homeHitResults : *game->visitorHitResults)[inning];
}

MomentGame MakeMoment(const GameMoment& moment) {
    MomentGame made;
    made.home = MakeTeam(moment.home);
    made.visitors = MakeTeam(moment.visitors);
    made.game = std::make_unique<BaseballGame>(made.home, made.visitors);
    BaseballGame& game = *made.game;
    // Undo the opening batter's at-bat: the moment chooses its own batter.
    made.visitors->listBatters.front()->DecreaseAtBat();
    // Removes what the constructor recorded, so that the PITCHING entry added below comes first in
    // the moment's inning.
    game.homeHitResults->clear();
    game.visitorHitResults->clear();

    BaseballTeam& batting = moment.homeBatting ? *made.home : *made.visitors;
    BaseballTeam& fielding = moment.homeBatting ? *made.visitors : *made.home;
    game.currentTurn = moment.homeBatting ? BaseballGame::GAME_TURN_HOME : BaseballGame::GAME_TURN_AWAY;
    game.currentInning = moment.inning;
    game.numberOfOuts = moment.outs;
    game.HomeTeamScore = moment.homeScore;
    game.VisitorTeamScore = moment.visitorScore;
    // The fielding side's plan needs at least one starter, since front() of an empty list is
    // undefined.
    game.currentPitcher = fielding.ListStarters().front().get();
    made.pitcher = game.currentPitcher;
    made.homeBatting = moment.homeBatting;
    made.inning = moment.inning;
    // Slots 1 to 3 belong to the runners, so the batter is never one of them and no profile
    // overwrites another.
    constexpr int batterSlot = 4;
    (moment.homeBatting ? game.homeCurrentBatterIndex : game.visitorCurrentBatterIndex) = batterSlot;
    made.batter = batting.listBatters[batterSlot].get();
    if (moment.batter) ApplyProfile(*made.batter, *moment.batter);
    // Counts the at-bat for the batter put up here, in place of the one taken back from the
    // visitors' first batter.
    made.batter->IncreaseAtBat();
    game.currentBatter = made.batter;
    // Index 0 is first base. For runners[2] the batter in slot 3 goes to base 3; an index without
    // a profile leaves the base empty and its pointer null.
    for (int base = 0; base < 3; ++base) {
        if (!moment.runners[base]) continue;
        BaseballBatter* runner = batting.listBatters[static_cast<std::size_t>(base + 1)].get();
        ApplyProfile(*runner, *moment.runners[base]);
        game.SetRunner(base + 1, runner);
        made.runners[base] = runner;
    }
    // Has to come before the two checks below: in a first-inning moment the batting side's list is
    // then no longer empty and gets no second PITCHING entry.
    made.Entries().emplace_back(game.currentPitcher->Id, GameHit::PITCHING);
    // Both sides' first innings opened with the starters, as every game's do.
    if (game.visitorHitResults->operator[](1).empty()) {
        // at(1) can't throw, because operator[] in the condition has just created inning 1.
        game.visitorHitResults->at(1).emplace_back(made.home->ListStarters().front()->Id, GameHit::PITCHING);
    }
    if (game.homeHitResults->operator[](1).empty()) {
        game.homeHitResults->at(1).emplace_back(made.visitors->ListStarters().front()->Id, GameHit::PITCHING);
    }
    return made;
}

// Each try starts from a fresh moment, since a pitch changes the game and its players. Seeding
// comes after the building, so random draws made there can't shift the play.
MomentGame PlayUntil(const GameMoment& moment, int code, std::uint64_t seeds) {
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
        MomentGame made = MakeMoment(moment);
        RandomExtension::Seed(seed);
        if (made.game->PlayNextPitch() == code) return made;
    }
    // This failure doesn't stop the test, so an unplayed moment is still returned and the caller's
    // pointers stay valid.
    ADD_FAILURE() << "no plate appearance gave code " << code;
    return MakeMoment(moment);
}

} // namespace xb::test
