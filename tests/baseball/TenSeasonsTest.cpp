// A generated league plays ten whole seasons headless, as the hub would move
// it: every day through the pipeline with the news and the magazine, the
// draft on its day, the playoffs, the season change, the off-season with free
// agency, the international pick and spring training. The coach trains his
// best batter every season, and one of his veterans ends a hall-of-fame
// career. After every season the league is checked and reloaded from the store.

#include "baseball/LeagueSeasonFixture.h"
#include "model/GameConsts.h"
#include "sports/baseball/BaseballDayGames.h"
#include "sports/baseball/BaseballPlayerProgression.h"
#include "sports/baseball/BaseballSeasonHistory.h"
#include "sports/baseball/SeasonTransition.h"
#include "text/ChroniclerEngine.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace xb {
namespace {

constexpr int SEASONS = 10;

class TenSeasonsTest : public test::LeagueSeasonTest {
protected:
    using TrainingType = BaseballPlayer::TrainingType;
    static constexpr int TRAININGS_PER_SEASON = 10;
    static constexpr std::array TRAINING_KINDS = {TrainingType::MainTraining, TrainingType::Power,
                                                  TrainingType::SpeedOrCommand, TrainingType::Defense};

    // A veteran of the coach's club in the last season of a career that
    // earns the hall: an all-star named to five all-star games.
    std::string MakeHallOfFameVeteran() {
        const auto& veteran = UserTeam().listBatters.back();
        veteran->Age = GameConsts::AGE_TO_RETIRE_FOR_GOOD;
        veteran->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
        veteran->ListTitles.insert(veteran->ListTitles.end(), 5, BaseballBatter::BATTER_TITLE_ALL_STAR);
        return veteran->Id;
    }

    // As the training screen does, the coach trains the best of his batters
    // who can still learn, in the first kind open to him. The points that a
    // season's challenges and rewards would earn him are granted here.
    void TrainTheBestBatters() {
        BaseballTeam& team = UserTeam();
        auto batters = team.listBatters;
        std::stable_sort(batters.begin(), batters.end(), [](const auto& first, const auto& second) {
            return first->GetPlayerRating() > second->GetPlayerRating();
        });
        for (int training = 0; training < TRAININGS_PER_SEASON; ++training) {
            for (const auto& batter : batters) {
                const auto kind = std::find_if(TRAINING_KINDS.begin(), TRAINING_KINDS.end(),
                                               [&](TrainingType type) { return batter->CanTrain(type); });
                if (kind == TRAINING_KINDS.end()) continue;
                team.AddTrainingPoints(BaseballPlayerProgression::GetNextTrainingLevelPrice(*batter, *kind));
                season->TrainPlayer(*batter, team, *kind);
                break;
            }
        }
    }

    static int TrainingChronicles() {
        const auto& chronicles = ChroniclerEngine::GetInstance().GetChronicles();
        return static_cast<int>(
            std::count_if(chronicles.begin(), chronicles.end(), [](const Chronicle& chronicle) {
                return chronicle.Type == Chronicle::ChronicleType::Training;
            }));
    }

    // Every rostered player's age, by id.
    std::map<std::string, int> Ages() const {
        std::map<std::string, int> ages;
        for (const auto& team : season->ListTeams)
            for (const auto& player : team->GetListAllPlayers())
                ages[player->Id] = player->Age;
        return ages;
    }

    // The ids of every player on a roster; each may appear once.
    void ExpectEveryPlayerOnOneRoster() const {
        std::set<std::string> ids;
        auto teams = season->ListTeams;
        teams.push_back(season->freeAgentsTeam);
        for (const auto& team : teams) {
            if (!team) continue;
            for (const auto& player : team->GetListAllPlayers())
                EXPECT_TRUE(ids.insert(player->Id).second) << player->Id << " on " << team->City << " too";
        }
    }

    // Wins and losses over the whole league, as the standings hold them.
    std::pair<int, int> Standings() const {
        std::pair<int, int> totals;
        for (const auto& stats : season->ListTeamsStats) {
            totals.first += stats->Wins;
            totals.second += stats->Loses;
        }
        return totals;
    }

    // The regular season's games, each played once.
    int CompletedRegularGames() {
        int games = 0;
        for (int day = 0; day < season->DaysInSeason(); ++day)
            for (const auto& gameScore : season->GetGameDay(day)->listGameScores) {
                EXPECT_EQ(gameScore->summary, BaseballDayGames::COMPLETED) << "day " << day;
                ++games;
            }
        return games;
    }
};

TEST_F(TenSeasonsTest, AGeneratedLeaguePlaysTenWholeSeasons) {
    RandomExtension::Seed(1021);
    const std::string veteranId = MakeHallOfFameVeteran();
    std::set<std::string> champions;
    int trainingChronicles = 0;
    for (int year = 0; year < SEASONS; ++year) {
        SCOPED_TRACE("season " + std::to_string(year));
        const auto standingsBefore = Standings();
        draftedThisSeason.clear();
        PlayToTheEnd();
        ASSERT_TRUE(season->IsSeasonComplete());
        ASSERT_TRUE(season->arePlayoffsFinished);
        const auto champion = season->GetBaseballTeamById(season->PlayoffsChampionTeamId);
        ASSERT_TRUE(champion) << "no champion named";
        const auto& finale = season->ListPlayoffsFinaleTeamIds;
        EXPECT_NE(std::find(finale.begin(), finale.end(), champion->Id), finale.end());
        champions.insert(champion->Id);

        const int games = CompletedRegularGames();
        EXPECT_EQ(games, TEAMS / 2 * season->DaysInSeason());
        const auto standings = Standings();
        EXPECT_EQ(standings.first - standingsBefore.first, games);
        EXPECT_EQ(standings.first - standingsBefore.first, standings.second - standingsBefore.second);

        ASSERT_EQ(draftedThisSeason.size(), static_cast<std::size_t>(TEAMS * season->DraftRoundsNumber()));
        for (const auto& prospect : draftedThisSeason) {
            const auto team = season->GetBaseballTeamById(prospect->DraftTeamId);
            ASSERT_TRUE(team);
            EXPECT_TRUE(team->getPlayerById(prospect->Id)) << prospect->Name << " left " << team->City;
        }
        ExpectEveryPlayerOnOneRoster();

        // The season change clears the chronicle, so it is read first.
        TrainTheBestBatters();
        trainingChronicles += TrainingChronicles();

        const auto agesBefore = Ages();
        SeasonTransition::StartNextSeason(season, Day(), rings);
        ASSERT_TRUE(season->IsOffseason);
        const auto history = DataContainer::Instance().GetSeasonHistory<BaseballSeasonHistory>();
        ASSERT_EQ(history.size(), static_cast<std::size_t>(year + 1));
        EXPECT_FALSE(history.back()->HomerunsChampionName.empty()) << "the row names the season's leaders";
        EXPECT_GT(history.back()->MostHomeruns, 0);
        EXPECT_FALSE(history.back()->EraChampionName.empty());
        EXPECT_TRUE(season->PlayoffsChampionTeamId.empty());
        for (const auto& [id, age] : Ages()) {
            if (const auto before = agesBefore.find(id); before != agesBefore.end()) {
                EXPECT_EQ(age, before->second + 1) << id;
            }
        }
        PlayOffseasonAndSpringTraining();
        ExpectEveryPlayerOnOneRoster();
        for (const auto& team : season->ListTeams) {
            EXPECT_GE(team->listBatters.size(), 12u) << team->City;
            EXPECT_GE(team->ListStarters().size(), 4u) << team->City;
            EXPECT_GE(team->ListRelievers().size(), 2u) << team->City;
        }
        ExpectReloadsEqual();
    }
    // Ten seasons of a fair league are not all won by one club.
    EXPECT_GT(champions.size(), 1u);
    // Veterans retired on the way, and the slot keeps them.
    EXPECT_FALSE(DataContainer::Instance().GetListRetiredPlayers().empty());
    const auto& hallLetters = postman->hallOfFameLetters;
    EXPECT_NE(std::find(hallLetters.begin(), hallLetters.end(), veteranId), hallLetters.end());
    // The training's feed posts and chronicles are each a small draw per training.
    EXPECT_GT(feed->trainingPosts, 0);
    EXPECT_GT(trainingChronicles, 0);
}

} // namespace
} // namespace xb
