// A generated league plays a whole season with the challenges and a scenario
// attached, as the hub and the game screen drive them: sets drawn on their
// clock, progress from the user's games and the award votes, challenges that
// expire, rewards claimed and never paid again after a reload, and the
// scenario judged when the season ends.

#include "franchise/ChallengesEngine.h"
#include "franchise/Scenario.h"
#include "online/GameBackendService.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGameChallengeProgress.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/EndOfSeasonRules.h"
#include "support/LongCareer.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

constexpr double HOURS_PER_GAME_DAY = 9;
constexpr double HOUR = 3600000;

std::shared_ptr<const ChallengeModels> Catalogue(const char* path) {
    return std::make_shared<const ChallengeModels>(JsonConverter::FromResFile<ChallengeModels>(path));
}

TEST(ChallengeSeason, ChallengesRunThroughASeasonAndTheScenarioIsJudgedAtItsEnd) {
    test::LongCareer career(test::AssetsDir(), "xb21-challenge-season", 4242);
    auto& season = *career.season;
    const auto scenarios = JsonConverter::FromResFile<ScenarioMetadatas>(ScenarioMetadatas::RESOURCE_PATH);
    const Scenario* scenario = scenarios.GetScenarioById("SPRINT");
    ASSERT_NE(scenario, nullptr);
    season.SeasonConfig = BaseballDataContainer::Instance()->NewLeagueConfig(scenario);
    season.SeasonConfig->ScenarioId = scenario->Id;

    double now = 2'000'000'000'000;
    auto& challenges = ChallengesEngine::GetInstance();
    challenges.SetClock([&now] { return now; });
    const auto models = Catalogue(ChallengeModels::RESOURCE_PATH);
    const auto starters = Catalogue(ChallengeModels::STARTER_RESOURCE_PATH);
    challenges.InitData(models, starters);
    challenges.InitFirstStarterChallenge();
    ASSERT_EQ(challenges.GetDailyChallenges().size(), 6u);

    BaseballTeam& user = *career.UserTeam();
    std::set<std::string> drawn, claimed;
    int expired = 0, advanced = 0, paid = 0, reloads = 0;
    const auto remember = [&] {
        for (const auto& challenge : challenges.ListChallenges) {
            drawn.insert(challenge.Id);
            if (challenge.Progress > 0) ++advanced;
        }
    };
    career.BeforeEachDay = [&] {
        now += HOURS_PER_GAME_DAY * HOUR;
        // The hub opens: expired challenges leave, due sets are drawn.
        std::set<std::string> before;
        for (const auto& challenge : challenges.ListChallenges)
            before.insert(challenge.Id);
        challenges.UpdateChallenges(ChallengesEngine::IsMpDisabled(season, GameBackendService::IsLoggedIn()));
        for (const auto& id : before)
            expired += challenges.FindChallenge(id) ? 0 : 1;
        remember();

        // The user plays his game on the game screen.
        if (const auto today = season.GetTodayTeamGameScore(user.Id); today && !season.IsPreseason) {
            BaseballGame live(season.GetBaseballTeamById(today->homeTeamId),
                              season.GetBaseballTeamById(today->visitorTeamId));
            while (!live.IsFinished)
                live.PlayNextPitch();
            BaseballGameChallengeProgress::OnGamePlayed(challenges, live, user.Id, season.CurrentDay);
            BaseballGameScore result;
            result.initFromGame(&live);
            season.UpdateGameScoreForTeamAndDay(result);
            season.PrepareToFinishDay();
        }
        remember();

        // The challenges screen: every reward that waits is claimed once.
        std::vector<std::string> waiting;
        for (const auto& challenge : challenges.ListChallenges)
            if (challenge.State == Challenge::ChallengeState::WAITING) waiting.push_back(challenge.Id);
        for (const auto& id : waiting) {
            const int points = user.TrainingPoints();
            const int reward = challenges.FindChallenge(id)->RewardValue;
            challenges.FinishChallenge(id, user, nullptr).wait();
            EXPECT_EQ(user.TrainingPoints(), points + reward);
            claimed.insert(id);
            ++paid;
        }

        // Now and then the game is closed and the slot read again.
        if (season.CurrentDay % 10 == 0) {
            challenges.InitData(models, starters);
            ++reloads;
            for (const auto& challenge : challenges.ListChallenges)
                EXPECT_EQ(claimed.count(challenge.Id), 0u) << "a claimed reward came back after a reload";
        }
    };
    career.PlayToSeasonEnd();
    career.BeforeEachDay = nullptr;
    challenges.SetClock(nullptr);

    EXPECT_GT(drawn.size(), 100u) << "sets are drawn all season long";
    EXPECT_GT(advanced, 0);
    EXPECT_GT(expired, 0);
    EXPECT_GT(paid, 5);
    EXPECT_GT(reloads, 5);
    EXPECT_TRUE(challenges.GetStarterChallenges().empty())
        << "a starter step left undone ends with its time, as every challenge does";

    // The scenario's one season is over and judged by its single condition.
    ASSERT_TRUE(EndOfSeasonRules::IsScenarioOver(season, 1));
    const auto& playoffs = season.ListPlayoffsTeamIds;
    const bool reachedPlayoffs = std::find(playoffs.begin(), playoffs.end(), user.Id) != playoffs.end();
    EXPECT_EQ(scenario->IsWon(season, user.Id), reachedPlayoffs);
    challenges.RestartGame();
}

} // namespace
} // namespace xb
