/*
 * Plays the end of prepared games and checks what closing them leaves behind: decisions, saves,
 * titles, game scores, chronicles and personality events. Most tests build a moment one out from
 * the end, adjust the hit lists or engines, and let Finish play the last out. The entries in
 * homeHitResults and visitorHitResults are what the closing code counts, so writing them by hand
 * stands for innings already played. Further tests cover substitutions, relief rules and
 * difficulty, and the last one plays whole games and recounts every batter from his entries.
 */
#include "GameFixtures.h"
#include "franchise/IPersonalityEvents.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "store/RecordInputArchive.h"
#include "text/IChronicleRecorder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace xb {
namespace {

using test::GameMoment;
using test::MomentGame;

// Keeps what a finished game reports, as text lines.
class Recorder : public IChronicleRecorder, public IPersonalityEvents {
public:
    void AddChronicle(ChronicleType type, const std::string& playerId, const std::string& teamId,
                      const std::string& team2Id) override {
        // The type is written as its number, so a line reads like "1 <player id> VIS HOM".
        chronicles.push_back(std::to_string(static_cast<int>(type)) + " " + playerId + " " + teamId + " " +
                             team2Id);
    }
    void AddChronicle(ChronicleType type, const std::string& winnerTeamId, const std::string& loserTeamId,
                      int winnerScore, int loserScore) override {
        // The winner comes first in both the ids and the score, as in "4 HOM VIS 12-1".
        chronicles.push_back(std::to_string(static_cast<int>(type)) + " " + winnerTeamId + " " + loserTeamId +
                             " " + std::to_string(winnerScore) + "-" + std::to_string(loserScore));
    }
    void OnPlayerScoring(const SportsTeam& coachTeam, const SportsPlayer& player) override {
        deeds.push_back("scoring " + coachTeam.Id + " " + player.Name);
    }
    void OnPlayerHumiliatedByTeam(const SportsTeam& coachTeam, const SportsPlayer& player,
                                  const SportsTeam& secondTeam) override {
        // The first team is the player's own and the one after "by" is the opponent.
        deeds.push_back("humiliation " + coachTeam.Id + " " + player.Name + " by " + secondTeam.Id);
    }
    std::vector<std::string> chronicles;
    std::vector<std::string> deeds;
};

// The last out of a game: two out in the top of the ninth, the home team ahead
// (or, with homeBatting, in the bottom with the visitors ahead), a batter who
// can only make an out.
GameMoment LastOut(int homeScore, int visitorScore, bool homeBatting = false) {
    // In the top of the ninth a home team that leads needs no turn of its own, so one out ends the
    // game. For LastOut(3, 1) that out leaves the final score at 3-1.
    GameMoment moment;
    moment.inning = 9;
    moment.outs = 2;
    moment.homeBatting = homeBatting;
    moment.homeScore = homeScore;
    moment.visitorScore = visitorScore;
    // A batter who is bound to fail keeps the ending independent of the dice; a hit here would let
    // the game go on.
    moment.batter = test::Rookie();
    return moment;
}

// Nine hitless innings of the pitcher: each inning opens with his PITCHING
// entry (kept when the moment already wrote it), then three outs, the first
// `strikeouts` of them strikeouts; the ninth gets only `outsInNinth`.
void HitlessInnings(GameHitsByInning& results, const std::string& pitcherId, int strikeouts,
                    int outsInNinth) {
    for (int inning = 1; inning <= 9; ++inning) {
        // The index operator creates an inning that has no list yet, so the moment need not have
        // prepared it.
        auto& list = results[inning];
        // Emptiness has to be tested first, as front() on an empty list is undefined. An opening
        // entry that is already there is kept, because a second one would count as another pitcher
        // coming in.
        if (list.empty() || list.front().result != GameHit::PITCHING) {
            list.insert(list.begin(), GameHit(pitcherId, GameHit::PITCHING));
        }
        // The ninth is given 2 outs when the out played by Finish belongs to this list and 3 when
        // the half inning is already over.
        for (int out = 0; out < (inning < 9 ? 3 : outsInNinth); ++out) {
            // The counter falls below 0 after the strikeouts are used up, which does no harm: the
            // test for more than 0 just stays false. With 6, innings 1 and 2 are all strikeouts
            // and the rest are plain outs.
            list.emplace_back("somebody", strikeouts-- > 0 ? GameHit::STRIKEOUT : GameHit::OUT);
        }
    }
}

void Finish(MomentGame& made) {
    // The fixed seed makes the last pitch the same on each run. A failed ASSERT leaves only this
    // helper and not the calling test, so the caller's checks still run after it.
    RandomExtension::Seed(11);
    ASSERT_EQ(made.game->PlayNextPitch(), GameHit::OUT);
    ASSERT_TRUE(made.game->IsFinished);
}

TEST(BaseballGameClose, BigWinChronicle) {
    struct Case {
        int homeScore;
        bool hasConfig;
        bool online;
        std::vector<std::string> chronicles;
    };
    // A win by 11 runs is reported and one by 10 is not. The same 12-1 stays silent when the game
    // has no config or is played online.
    const Case cases[] = {{12, true, false, {"4 HOM VIS 12-1"}},
                          {11, true, false, {}},
                          {12, false, false, {}},
                          {12, true, true, {}}};
    for (const Case& c : cases) {
        MomentGame made = test::MakeMoment(LastOut(c.homeScore, 1));
        Recorder recorder;
        made.game->AttachEngines({.chronicles = &recorder, .personalities = &recorder});
        // The config is optional; emplace creates it, and the flag is set on the new object in the
        // same statement.
        if (c.hasConfig) made.game->GameConfig.emplace().IsMpMode = c.online;
        Finish(made);
        EXPECT_EQ(recorder.chronicles, c.chronicles) << c.homeScore;
    }
}

TEST(BaseballGameClose, StartersTitlesAndChronicles) {
    // The visitors win in the bottom of the ninth; both starters threw hitless games.
    MomentGame made = test::MakeMoment(LastOut(0, 1, true));
    Recorder recorder;
    made.game->AttachEngines({.chronicles = &recorder});
    BaseballPitcher& homeStarter = *made.home->listPitchers[0];
    BaseballPitcher& visitingStarter = *made.visitors->listPitchers[0];
    // A side's list holds its own batters' entries together with the opposing pitcher, so the home
    // starter's work goes into the visitors' list. The top of the ninth is over, hence all three
    // outs.
    HitlessInnings(*made.game->visitorHitResults, homeStarter.Id, 10, 3);
    (*made.game->visitorHitResults)[4].emplace_back("somebody", GameHit::RUN);
    // Only two outs in the ninth: the game stands in the bottom half and the third is still to be
    // played.
    HitlessInnings(*made.game->homeHitResults, visitingStarter.Id, 6, 2);
    Finish(made);

    // 50 + 4 × 3 + 5 × 5 + 6 strikeouts = 93, in a win: a chronicle.
    EXPECT_EQ(visitingStarter.ListSeasonGameScores, std::vector<int>{93});
    EXPECT_EQ(recorder.chronicles, std::vector<std::string>{"1 " + visitingStarter.Id + " VIS HOM"});
    EXPECT_EQ(visitingStarter.SeasonWins, 1);
    EXPECT_EQ(visitingStarter.SeasonCompleteGames, 1);
    EXPECT_EQ(visitingStarter.SeasonShutouts, 1);
    // Nobody reached base in any way, so the game earns the perfect-game title in addition to the
    // no-hitter.
    EXPECT_EQ(visitingStarter.ListTitles, (std::vector<int>{BaseballPitcher::PITCHER_TITLE_NO_HITTER,
                                                            BaseballPitcher::PITCHER_TITLE_PERFECT_GAME}));
    // The loser's 93 comes in a loss: no chronicle; with a run in, no title, but a complete game.
    EXPECT_EQ(homeStarter.SeasonLoses, 1);
    // His ten strikeouts add 10 and the run costs 4, which happens to give the same 93.
    EXPECT_EQ(homeStarter.ListSeasonGameScores, std::vector<int>{50 + 12 + 25 + 10 - 4});
    EXPECT_TRUE(homeStarter.ListTitles.empty());
    EXPECT_EQ(homeStarter.SeasonCompleteGames, 1);
    // The run spoils the shutout but not the complete game, as he was the only home pitcher.
    EXPECT_EQ(homeStarter.SeasonShutouts, 0);
}

TEST(BaseballGameClose, PersonalityOfTheUsersPlayers) {
    struct Case {
        const char* userTeam;
        bool online;
        bool expectDeeds;
    };
    // Events are expected only offline and only for the user's own players. With the visitors as
    // the user's team the home deeds must not be reported, and the visitors did nothing worth one.
    const Case cases[] = {{"HOM", false, true}, {"VIS", false, false}, {"HOM", true, false}};
    for (const Case& c : cases) {
        MomentGame made = test::MakeMoment(LastOut(1, 0));
        Recorder recorder;
        made.game->AttachEngines({.personalities = &recorder});
        made.game->GameConfig.emplace();
        made.game->GameConfig->UserTeamId = c.userTeam;
        made.game->GameConfig->IsMpMode = c.online;
        const auto& batters = made.home->listBatters;
        auto& entries = (*made.game->homeHitResults)[3];
        // Replaces whatever the third inning held, so the home run and the strikeouts are counted
        // from a known start.
        entries = {GameHit("opp", GameHit::PITCHING), GameHit(batters[0]->Id, GameHit::HOMERUN)};
        for (int i = 0; i < 4; ++i)
            entries.emplace_back(batters[1]->Id, GameHit::STRIKEOUT);
        // Three strikeouts are one short of a humiliation; this batter must not turn up among the
        // deeds.
        for (int i = 0; i < 3; ++i)
            entries.emplace_back(batters[2]->Id, GameHit::STRIKEOUT);
        // An ordinary first inning for the visitors' starter: neither a good nor a bad game.
        (*made.game->homeHitResults)[1] = {GameHit(made.visitors->listPitchers[0]->Id, GameHit::PITCHING),
                                           GameHit("a", GameHit::OUT), GameHit("b", GameHit::OUT)};
        // No strikeouts this time, and the missing third out of the ninth is the one Finish plays.
        HitlessInnings(*made.game->visitorHitResults, made.home->listPitchers[0]->Id, 0, 2);
        Finish(made);

        // The order counts in the comparison: batters come in lineup order and the starter
        // follows.
        const std::vector<std::string> expected = {"scoring HOM " + batters[0]->Name,
                                                   "humiliation HOM " + batters[1]->Name + " by VIS",
                                                   // The starter's 50 + 12 + 25 = 87.
                                                   "scoring HOM " + made.home->listPitchers[0]->Name};
        EXPECT_EQ(recorder.deeds, c.expectDeeds ? expected : std::vector<std::string>{})
            << c.userTeam << c.online;
        // The score is kept in all three cases, also where no event is sent: a home run adds 6 to
        // the base of 40, and four strikeouts take 3 each.
        EXPECT_EQ(batters[0]->LastGameScore(), 40 + 6);
        EXPECT_EQ(batters[1]->LastGameScore(), 40 - 12);
    }
}

TEST(BaseballGameClose, DecisionsAndTheSave) {
    for (bool saveSituation : {true, false}) {
        MomentGame made = test::MakeMoment(LastOut(3, 1));
        BaseballGame& game = *made.game;
        const auto& pitchers = made.home->listPitchers;
        BaseballPitcher& closer = *pitchers[5];
        // The bullpen manager works with raw pointers, while the team's list goes on owning the
        // pitchers and has to outlive them.
        std::vector<BaseballPitcher*> relievers;
        for (const auto& reliever : made.home->ListRelievers())
            relievers.push_back(reliever.get());
        game.homeBullpenManager.GetNextReliever(relievers, 9, 2);
        // Puts the closer on the mound by hand for the last out, so the result does not depend on
        // when the game would have called him.
        game.currentPitcher = &closer;
        // The score is 3-1 in both runs; this flag alone decides whether the closer is credited
        // with a save and an attempt.
        game.isHomeClosing = saveSituation;
        Finish(made);

        EXPECT_EQ(pitchers[0]->SeasonWins, 1);
        EXPECT_EQ(made.visitors->listPitchers[0]->SeasonLoses, 1);
        EXPECT_EQ(closer.SeasonSavesAttempts, saveSituation ? 1 : 0);
        EXPECT_EQ(closer.SeasonSaves, saveSituation ? 1 : 0);
        // He is credited with an appearance either way, while the win stays with the starter.
        EXPECT_EQ(closer.SeasonGames, 1);
        // The rest of the staff neither pitched nor gets a decision or a save.
        for (std::size_t i = 1; i < pitchers.size(); ++i) {
            if (i == 5) continue;
            EXPECT_EQ(pitchers[i]->SeasonSavesAttempts, 0) << i;
            EXPECT_EQ(pitchers[i]->SeasonWins + pitchers[i]->SeasonLoses, 0) << i;
            EXPECT_EQ(pitchers[i]->SeasonGames, 0) << i;
        }
    }
}

TEST(BaseballGameClose, PinchHitters) {
    GameMoment moment = LastOut(2, 0);
    moment.visitors.batters = test::Rookie();
    MomentGame made = test::MakeMoment(moment);
    BaseballGame& game = *made.game;
    auto& batters = made.visitors->listBatters;
    // A copy of the original order, needed because substitutions swap places in the team's own
    // list.
    const auto lineup = batters;
    const auto bench = game.GetPotentialPinchHitters("VIS");
    // Eleven batters minus the nine in the lineup leave two on the bench, at places 9 and 10.
    ASSERT_EQ(bench.size(), 2u);
    EXPECT_EQ(bench[0], lineup[9]);

    // Nobody from the starting nine, and nothing for the team in the field.
    game.ReplacePinchHitter("VIS", lineup[0]->Id);
    game.ReplacePinchHitter("HOM", made.home->listBatters[9]->Id);
    EXPECT_EQ(game.currentBatter, made.batter);

    game.ReplacePinchHitter("VIS", lineup[9]->Id);
    EXPECT_EQ(game.currentBatter, lineup[9].get());
    // The two men trade places in the list, so the substitute takes over fifth place in the
    // batting order.
    EXPECT_EQ(batters[4], lineup[9]);
    EXPECT_EQ(batters[9], lineup[4]);
    // The at-bat is already booked before the pitch is thrown, so the swap has to take it from the
    // replaced batter and give it to the substitute. Otherwise one plate appearance would count
    // twice.
    EXPECT_EQ(lineup[4]->seasonAtBat, 0);
    EXPECT_EQ(lineup[9]->seasonAtBat, 1);
    // The replaced batter can't come back.
    game.ReplacePinchHitter("VIS", lineup[4]->Id);
    EXPECT_EQ(game.currentBatter, lineup[9].get());
    // The man who was taken out sits on the bench part of the list now, but he is not offered
    // again.
    EXPECT_EQ(game.GetPotentialPinchHitters("VIS"), std::vector<std::shared_ptr<BaseballBatter>>{lineup[10]});

    Finish(made);
    // Closing the game restores the original order, so a substitution does not alter the lineup of
    // the next game.
    EXPECT_EQ(batters, lineup);
    // Both the replaced batter and his substitute played and get a game; the one who stayed on the
    // bench does not.
    EXPECT_EQ(lineup[4]->SeasonGames, 1);
    EXPECT_EQ(lineup[9]->SeasonGames, 1);
    EXPECT_EQ(lineup[10]->SeasonGames, 0);
}

TEST(BaseballGameClose, ThePitchingChangeTheUserAsksFor) {
    GameMoment moment = LastOut(0, 0);
    // Moved back to the fifth so that the third out changes sides and does not end the game.
    moment.inning = 5;
    MomentGame made = test::MakeMoment(moment);
    BaseballGame& game = *made.game;
    const auto homeReliever = made.home->listPitchers[6];
    const auto visitingReliever = made.visitors->listPitchers[7];

    // The team in the field changes at once.
    game.CoachCallsForBullpen("HOM", homeReliever->Id);
    EXPECT_EQ(game.currentPitcher, homeReliever.get());
    // The change is written into the hit list at once, since the closing count reads from there
    // who pitched to whom.
    EXPECT_EQ(made.Entries().back().hitterId(), homeReliever->Id);
    EXPECT_EQ(made.Entries().back().result, GameHit::PITCHING);
    // He is no longer among the arms the bullpen sheet offers.
    const auto offered = BaseballGameHelper::GetPossibleRelievers(game, *made.home);
    EXPECT_EQ(offered, (std::vector<std::shared_ptr<BaseballPitcher>>{made.home->listPitchers[5],
                                                                      made.home->listPitchers[7]}));
    // The team at bat when it next takes the field.
    game.CoachCallsForBullpen("VIS", visitingReliever->Id);
    // The visitors are batting, so their call is only remembered and the home reliever stays on
    // the mound.
    EXPECT_EQ(game.currentPitcher, homeReliever.get());
    RandomExtension::Seed(2);
    // The third out brings the visitors into the field, and only then is their reliever due.
    ASSERT_EQ(game.PlayNextPitch(), GameHit::OUT);
    EXPECT_EQ(game.currentPitcher, visitingReliever.get());
    // He opens the bottom of the fifth, so no entry of the visiting starter may come before his.
    EXPECT_EQ(game.homeHitResults->at(5).front().hitterId(), visitingReliever->Id);
}

TEST(BaseballGameClose, WhenTheStarterLeaves) {
    struct Case {
        const char* name;
        int strategy;
        int level;
        int inning;
        int runsAllowed;
        int teamScore;
        int careerRuns; // over 90 innings
        bool replaced;
    };
    const int regular = BaseballTeam::PITCHING_STRATEGY_REGULAR,
              quick = BaseballTeam::PITCHING_STRATEGY_QUICK_REPLACE,
              longer = BaseballTeam::PITCHING_STRATEGY_KEEP_LONGER,
              complete = BaseballTeam::PITCHING_STRATEGY_GO_COMPLETE_GAMES;
    // The table pins limits from both sides. The quick strategy gives up at four runs but not at
    // three, and the longer one at seven but not at six. The regular one lets a 2.5 ERA starter
    // stay after four runs and gives up at six. In the late innings the level, the lead and the
    // strategy decide instead.
    const Case cases[] = {
        {"eighth, 1-0 lead", regular, 1, 8, 0, 1, 40, true},
        {"eighth, 2-0 lead, elite", regular, 2, 8, 0, 2, 40, false},
        {"eighth, 2-1 lead, elite", regular, 2, 8, 1, 2, 40, true},
        {"ninth, 3-1, all-star", regular, 3, 9, 1, 3, 40, true},
        {"ninth, 3-1, all-star going the distance", complete, 3, 9, 1, 3, 40, false},
        {"seventh", regular, 1, 7, 2, 0, 40, false},
        {"quick hook at four", quick, 1, 3, 4, 0, 40, true},
        {"quick hook at three", quick, 1, 3, 3, 0, 40, false},
        {"kept longer at six", longer, 1, 3, 6, 0, 40, false},
        {"kept longer at seven", longer, 1, 3, 7, 0, 40, true},
        {"regular at six", regular, 1, 3, 6, 0, 40, true},
        {"shelled ace: ERA 1.5, four runs", regular, 1, 3, 4, 0, 15, true},
        {"ERA 2.5, four runs", regular, 1, 3, 4, 0, 25, false},
        {"ERA 1.5, four runs, kept longer", longer, 1, 3, 4, 0, 15, false},
    };
    for (const Case& c : cases) {
        MomentGame made = test::MakeMoment(GameMoment{});
        BaseballGame& game = *made.game;
        game.currentInning = c.inning;
        made.home->pitchingStrategy = c.strategy;
        BaseballPitcher& starter = *made.home->listPitchers[0];
        starter.PlayerLevel = c.level;
        // Over 90 innings the ERA is a tenth of the runs, as runs × 9 / 90: 40 runs mean 4.0 and
        // 15 mean 1.5.
        starter.InitialInningsPlayed = 90;
        starter.initialRuns = c.careerRuns;
        EXPECT_EQ(game.ShouldReplaceStarter(*made.home, starter, game.homeBullpenManager, c.runsAllowed,
                                            c.teamScore),
                  c.replaced)
            << c.name;
    }
    MomentGame made = test::MakeMoment(GameMoment{});
    BullpenManager called;
    // No runs allowed and five scored would keep the starter, so the true answer can only come
    // from the bullpen having been called.
    called.hasBullpenBeenCalled = true;
    EXPECT_TRUE(made.game->ShouldReplaceStarter(*made.home, *made.home->listPitchers[0], called, 0, 5));
    BullpenManager asked;
    // A request that is still waiting is enough too, and the id need not belong to a pitcher of
    // the team.
    asked.CallToBullpen("anyone");
    EXPECT_TRUE(made.game->ShouldReplaceStarter(*made.home, *made.home->listPitchers[0], asked, 0, 5));
}

TEST(BaseballGameClose, SaveSituationWhenARelieverComesIn) {
    struct Case {
        int homeScore;
        int visitorScore;
        bool homeClosing;
    };
    // A lead of three, 4-1, is still a save situation, while four, 5-1, is not. Neither a tie nor
    // a deficit counts.
    const Case cases[] = {{4, 1, true}, {5, 1, false}, {2, 2, false}, {1, 3, false}};
    for (const Case& c : cases) {
        GameMoment moment;
        moment.inning = 9;
        moment.homeScore = c.homeScore;
        moment.visitorScore = c.visitorScore;
        MomentGame made = test::MakeMoment(moment);
        made.game->PrepareNextPitcher();
        // The first reliever of the list comes in whatever the score; only the closing flag
        // depends on it.
        EXPECT_EQ(made.game->currentPitcher, made.home->ListRelievers().front().get());
        EXPECT_EQ(made.game->isHomeClosing, c.homeClosing) << c.homeScore << "-" << c.visitorScore;
        // In the 1-3 case the visitors lead by two, yet the pitcher coming in is the home team's,
        // so their flag stays off.
        EXPECT_FALSE(made.game->isVisitorClosing);
    }
    // A team without relievers keeps its starter.
    GameMoment moment;
    moment.inning = 9;
    moment.home.relievers = 0;
    MomentGame made = test::MakeMoment(moment);
    // With nobody to bring in, the call must leave the current pitcher in place and not set him to
    // null.
    made.game->PrepareNextPitcher();
    EXPECT_EQ(made.game->currentPitcher, made.home->listPitchers[0].get());
}

TEST(BaseballGameClose, DifficultySteps) {
    MomentGame made = test::MakeMoment(GameMoment{});
    BaseballGame& game = *made.game;
    game.SetEasyMode(true);
    // The first step only leaves easy mode; hard mode takes another one.
    game.UpgradeDifficulty();
    EXPECT_FALSE(game.isEasyMode);
    game.UpgradeDifficulty();
    // Stops the test if the step did not create a config, because reading through an empty
    // optional is undefined.
    ASSERT_TRUE(game.GameConfig.has_value());
    EXPECT_TRUE(game.GameConfig->IsHardMode);
    game.UpgradeDifficulty();
    // Hard and extreme exclude each other, so moving up has to clear the lower flag.
    EXPECT_FALSE(game.GameConfig->IsHardMode);
    EXPECT_TRUE(game.GameConfig->IsExtremeMode);
    // Extreme is the top: a further step changes nothing and does not wrap round to easy.
    game.UpgradeDifficulty();
    EXPECT_FALSE(game.GameConfig->IsHardMode);
    EXPECT_TRUE(game.GameConfig->IsExtremeMode);
}

// One batter's game the plain way: every entry of his side that names him.
struct PlainTally {
    // Keeps the raw result codes, because the scoring helper takes the list of them rather than
    // totals.
    std::vector<int> codes;
    int homeruns = 0;
    int strikeouts = 0;
};

PlainTally TallyOf(const GameHitsByInning& results, const std::string& batterId) {
    PlainTally tally;
    for (const auto& [inning, list] : results) {
        for (const GameHit& hit : list) {
            // A PITCHING entry keeps the pitcher's id in the same place as a batter's, so it has
            // to be skipped before ids are compared.
            if (hit.result == GameHit::PITCHING || hit.hitterId() != batterId) continue;
            tally.codes.push_back(hit.result);
            // A comparison adds 1 when true and 0 when false.
            tally.homeruns += hit.result == GameHit::HOMERUN;
            tally.strikeouts += hit.result == GameHit::STRIKEOUT;
        }
    }
    return tally;
}

// The same game saved and loaded, as a game the user left is resumed: its
// entries so far carry no roster slots.
std::unique_ptr<BaseballGame> Resumed(const BaseballGame& game) {
    // Goes through the encoded bytes, so the result has teams and players of its own. Pointers
    // into the old game do not refer to them, and engines have to be attached again.
    RecordOutputArchive out;
    out(game);
    const std::string bytes = out.TakeBytes();
    auto resumed = std::make_unique<BaseballGame>();
    RecordInputArchive in(bytes);
    in(*resumed);
    return resumed;
}

TEST(BaseballGameClose, TheClosingTallyOfEachBatterIsThatOfHisEntries) {
    RandomExtension::Seed(3);
    const auto home = test::MakeTeam({.id = "HOM"});
    const auto visitors = test::MakeTeam({.id = "VIS"});
    // An imported roster's ids, longer than a generated one.
    for (const auto& batter : visitors->listBatters)
        batter->Id = "imported-roster-" + batter->Name + "-of-the-visiting-club";
    int pinchHits = 0, scoringDeeds = 0, humiliations = 0;
    // The remainder of the seed by 4 covers the combinations: 0 plain, 1 with a pinch hitter, 2
    // resumed, 3 both. Seed 7, for example, is resumed and pinch-hits, both before plate
    // appearance 27.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        // A batter keeps his best game score until it is cleared.
        for (const auto& team : {home, visitors})
            for (const auto& batter : team->listBatters)
                batter->SetLastGameScore(0);
        RandomExtension::Seed(seed);
        auto game = std::make_unique<BaseballGame>(home, visitors);
        // Chosen by other bits than the pinch hit, so resuming is tried both with and without a
        // substitution.
        const bool resumes = seed % 4 >= 2;
        const bool pinchHit = seed % 2 == 1;
        // Lies between 20 and 59, which moves the interruption through different stages of the
        // game.
        const int moment = 20 + static_cast<int>(seed % 40);
        Recorder recorder;
        // Every third game belongs to a user of the visiting team, so reports are checked for both
        // sides.
        game->GameConfig.emplace().UserTeamId = seed % 3 == 0 ? "VIS" : "HOM";
        game->AttachEngines({.personalities = &recorder});
        for (int plateAppearance = 0; !game->IsFinished; ++plateAppearance) {
            // Resuming comes before the pinch hit, so in games with both the substitution meets
            // entries that were loaded and not played in this object.
            if (plateAppearance == moment && resumes) {
                game = Resumed(*game);
                // The loaded game knows no recorder; without this line the deeds found at its
                // close would be lost.
                game->AttachEngines({.personalities = &recorder});
            }
            if (plateAppearance == moment && pinchHit) {
                const std::string teamId = game->CurrentTeamAtBat().Id;
                const auto bench = game->GetPotentialPinchHitters(teamId);
                // The bench has to be checked before front() is used on it.
                if (!bench.empty()) {
                    game->ReplacePinchHitter(teamId, bench.front()->Id);
                    ++pinchHits;
                }
                // The user may reorder his bench between plate appearances.
                if (seed % 8 == 1) {
                    auto& batters = game->CurrentTeamAtBat().listBatters;
                    // Starts behind the lineup and leaves the batting order alone. A place on the
                    // bench remembered from before no longer names the same man.
                    std::reverse(batters.begin() + BaseballGameConsts::BATTING_LINEUP_COUNT, batters.end());
                }
            }
            game->PlayNextPitch();
        }

        std::vector<std::string> expectedDeeds;
        // Works on the game's own teams, since after a resume they are no longer the two made
        // above. Each team is paired with the list of its own turns at bat.
        for (const auto& [team, results] :
             {std::pair{game->HomeTeam.get(), game->homeHitResults.get()},
              std::pair{game->VisitorTeam.get(), game->visitorHitResults.get()}}) {
            for (const auto& batter : team->listBatters) {
                const PlainTally tally = TallyOf(*results, batter->Id);
                // The recount by id is the reference: however the game tallies its entries, it
                // must arrive at the same score for each batter.
                EXPECT_EQ(batter->LastGameScore(), BaseballGameHelper::GetGameScoreForBatter(&tally.codes))
                    << batter->Name;
                // Scores are checked for both teams, deeds only for the user's.
                if (!game->GameConfig->IsUserTeam(team->Id)) continue;
                // One batter can earn both deeds, and the home run is reported first. Four
                // strikeouts are needed for the second.
                if (tally.homeruns > 0) expectedDeeds.push_back("scoring " + team->Id + " " + batter->Name);
                if (tally.strikeouts > 3)
                    expectedDeeds.push_back("humiliation " + team->Id + " " + batter->Name + " by " +
                                            (team == game->HomeTeam.get() ? "VIS" : "HOM"));
            }
        }
        std::vector<std::string> batterDeeds;
        for (const auto& deed : recorder.deeds) {
            // Keeps the deeds whose player name marks a batter or a bench player; those of
            // pitchers are not part of this recount.
            if (deed.find(" batter ") == std::string::npos && deed.find(" bench ") == std::string::npos)
                continue;
            batterDeeds.push_back(deed);
            // The conditional picks one of the two counters and the increment acts on that
            // variable itself.
            ++(deed.starts_with("scoring") ? scoringDeeds : humiliations);
        }
        EXPECT_EQ(batterDeeds, expectedDeeds);
        // Both teams are used for all 200 games, and rotating gives the next one other starting
        // pitchers.
        home->rotateStarters();
        visitors->rotateStarters();
    }
    // The table reaches every path: pinch hits, home runs and humiliations.
    EXPECT_GT(pinchHits, 0);
    // Guards against an empty success: if no game had a home run or four strikeouts, the
    // comparisons above would hold without testing anything.
    EXPECT_GT(scoringDeeds, 0);
    EXPECT_GT(humiliations, 0);
}

} // namespace
} // namespace xb
