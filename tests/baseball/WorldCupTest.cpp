// The world and alumni cups on a generated league in spring training: the
// teams, the coaching offers, seven days to a champion, the league left as it
// was but for the titles and the award, and the one cup the slot keeps.

#include "baseball/HeadlessSeasonFixture.h"
#include "careers/UniversityEngine.h"
#include "model/ScoutingMetadata.h"
#include "model/UniversityMetadatas.h"
#include "sports/baseball/BaseballAlumniCup.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/WorldCupEngine.h"
#include "support/RecordFingerprint.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

class WorldCupTest : public test::HeadlessSeasonTest {
protected:
    WorldCupTest() {
        NewLeague();
        scouting = JsonConverter::FromResFile<ScoutingMetadata>(ScoutingMetadata::RESOURCE_PATH);
    }
    ~WorldCupTest() override { WorldCupEngine::GetInstance().RestartGame(); }

    // Every league player's saved record but his titles, and every roster.
    std::uint64_t LeagueFingerprint() const {
        test::RecordFingerprint fingerprint;
        for (const auto& team : season->ListTeams) {
            fingerprint.Add(team->Id);
            for (const auto& player : team->GetListAllPlayers()) {
                auto titles = player->ListTitles;
                player->ListTitles.clear();
                fingerprint.Add(std::shared_ptr<SportsPlayer>(player));
                player->ListTitles = std::move(titles);
            }
        }
        return fingerprint.Value();
    }

    // Plays the cup to its final's games; the user takes the final's winner.
    void PlayToTheFinal(BaseballWorldCup& cup) {
        cup.StartCup(feed.get());
        for (int day = 0; day < 5; ++day) {
            ASSERT_EQ(cup.CurrentStep, WorldCup::CHAMPIONSHIP);
            cup.GenerateCurrentDayGames();
            cup.StartNextStep(*season, feed.get(), postman.get());
        }
        for (const auto& stats : cup.ListTeamStats)
            EXPECT_EQ(stats->Wins + stats->Loses, 5);
        ASSERT_EQ(cup.CurrentStep, WorldCup::FIRST_ROUND);
        EXPECT_EQ(cup.listGameDays.back()->listGameScores.size(), 2u);
        cup.GenerateCurrentDayGames();
        cup.StartNextStep(*season, feed.get(), postman.get());
        ASSERT_EQ(cup.CurrentStep, WorldCup::FINALE);
        ASSERT_EQ(cup.listGameDays.size(), 7u);
        const auto& finalDay = *cup.listGameDays.back();
        ASSERT_EQ(finalDay.listGameScores.size(), 1u);
        cup.GenerateCurrentDayGames();
        const auto ids = cup.GetListTeamIds();
        const auto winner = finalDay.listGameScores.front()->GetWinnerTeamId();
        cup.AcceptToCoachTeam(static_cast<int>(std::find(ids.begin(), ids.end(), winner) - ids.begin()));
    }

    bool UserHolds(int award) const {
        const auto& titles = season->ListTeams.front()->ListTeamTitles;
        return std::find(titles.begin(), titles.end(), award) != titles.end();
    }

    ScoutingMetadata scouting;
};

TEST_F(WorldCupTest, PlaysToAChampionAndLeavesTheLeagueAlone) {
    // International players on the league's clubs, two for each continent,
    // so that whichever team wins has league players to take the title home.
    const auto batters = season->AllListBatters();
    for (int i = 0; i < 2 * WorldCup::US_CONTINENT_ID; ++i)
        batters[static_cast<std::size_t>(i) * 7]->ContinentId = i % WorldCup::US_CONTINENT_ID;
    const std::uint64_t before = LeagueFingerprint();
    const auto posts = feed->GetListMessages().size();
    BaseballWorldCup cup;
    cup.GenerateTeams(*season, scouting);
    ASSERT_EQ(cup.ListTeams.size(), 6u);
    EXPECT_EQ(cup.ListTeams[5]->City, "US");
    EXPECT_EQ(cup.ListTeams[0]->Name, scouting.ListContinents[0].WorldCupTeamName);
    PlayToTheFinal(cup);
    cup.StartNextStep(*season, feed.get(), postman.get());

    ASSERT_EQ(cup.CurrentStep, WorldCup::FINISHED);
    EXPECT_EQ(cup.GetCurrentGameDay(), nullptr);
    const auto champion = cup.GetBaseballTeamById(cup.ChampionTeamId);
    ASSERT_NE(champion, nullptr);
    EXPECT_EQ(cup.GetTeamStatsById(champion->Id)->PlayoffsWins, 2);
    EXPECT_TRUE(UserHolds(SportsTeam::AWARD_WORLD_CUP));
    EXPECT_GT(feed->GetListMessages().size(), posts);

    // Every league player on the champion's roster has the title, whichever club he plays for.
    int titled = 0;
    for (const auto& cupBatter : champion->listBatters) {
        const auto player = season->GetPlayerById(cupBatter->Id);
        if (!player) continue;
        ++titled;
        EXPECT_EQ(player->ListTitles.back(), BaseballBatter::BATTER_TITLE_WORLD_CUP);
        EXPECT_NE(player.get(), cupBatter.get());
    }
    EXPECT_GT(titled, 0);
    EXPECT_EQ(LeagueFingerprint(), before);
}

TEST_F(WorldCupTest, CupPitchersAreTheBestByCareerEra) {
    BaseballWorldCup cup;
    cup.GenerateTeams(*season, scouting);
    std::vector<std::shared_ptr<BaseballPitcher>> starters;
    for (const auto& pitcher : season->AllListPitchers())
        if (pitcher->ContinentId == -1 && pitcher->IsTrueStarter() && pitcher->inningsPlayed() > 0)
            starters.push_back(pitcher);
    ASSERT_GE(starters.size(), 4u);
    std::stable_sort(starters.begin(), starters.end(),
                     [](const auto& a, const auto& b) { return a->EraForRating() < b->EraForRating(); });
    const auto& home = *cup.ListTeams[WorldCup::US_CONTINENT_ID];
    const auto onTeam = [&](const std::string& id) {
        return std::any_of(home.listPitchers.begin(), home.listPitchers.end(),
                           [&](const auto& p) { return p->Id == id; });
    };
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(onTeam(starters[i]->Id)) << starters[i]->EraForRating();
    EXPECT_FALSE(onTeam(starters.back()->Id));
}

TEST_F(WorldCupTest, CoachingOffersFollowTheUsersClub) {
    BaseballWorldCup cup;
    auto& team = *season->ListTeams.front();
    team.stealStrategy = 2;
    team.CoachingStyle = 0;
    team.ListTeamTitles.clear();
    EXPECT_TRUE(cup.GetListInterestedTeamsForCoach(*season, team).empty());
    team.ListTeamTitles = {SportsTeam::AWARD_WORLD_CUP, SportsTeam::AWARD_FOLWEN_AWARD};
    team.stealStrategy = 4;
    team.CoachingStyle = 2;
    EXPECT_EQ(cup.GetListInterestedTeamsForCoach(*season, team), (std::vector<int>{5, 0, 2, 3}));
    for (const int index : {6, -1}) {
        cup.AcceptToCoachTeam(index);
        EXPECT_EQ(cup.GetCoachTeam(), nullptr) << index;
    }
}

TEST_F(WorldCupTest, TheAlumniCupPlaysUniversitiesAndSendsNoNews) {
    auto catalogue = std::make_shared<const UniversityMetadatas>(
        JsonConverter::FromResFile<UniversityMetadatas>(UniversityMetadatas::RESOURCE_PATH));
    UniversityEngine::GetInstance().InitMetadata(catalogue);
    std::vector<std::shared_ptr<UniversityData>> universities;
    for (std::size_t i = 0; i < 8; ++i) {
        const auto& metadata = catalogue->ListMetadatas.at(i);
        auto university = std::make_shared<UniversityData>();
        university->Id = metadata.Id;
        university->CoachName = "Coach " + std::to_string(i);
        university->Ranking = 8 - static_cast<int>(i);
        university->SetFriendship(static_cast<int>(i % 3) * 10);
        universities.push_back(university);
    }
    BaseballAlumniCup cup;
    cup.SetUniversities(universities);
    const auto playing = cup.GetListPlayingUniversities();
    ASSERT_EQ(playing.size(), 6u);
    EXPECT_EQ(playing.front()->Ranking, 1);
    cup.GenerateTeams(*season, scouting);
    EXPECT_EQ(cup.ListTeams.front()->Id, std::to_string(playing.front()->Id));
    EXPECT_EQ(cup.ListTeams.front()->CoachName, playing.front()->CoachName);
    const auto offers = cup.GetListInterestedTeamsForCoach(*season, *season->ListTeams.front());
    ASSERT_EQ(offers.size(), 3u);
    for (std::size_t i = 1; i < offers.size(); ++i)
        EXPECT_GE(playing[static_cast<std::size_t>(offers[i - 1])]->Friendship(),
                  playing[static_cast<std::size_t>(offers[i])]->Friendship());

    PlayToTheFinal(cup);
    EXPECT_EQ(cup.CoachUniversityId, std::stoi(cup.GetCoachTeam()->Id));
    const auto posts = feed->GetListMessages().size();
    const auto letters = postman->GetListAllMessages().size();
    cup.StartNextStep(*season, feed.get(), postman.get());
    EXPECT_EQ(cup.CurrentStep, WorldCup::FINISHED);
    EXPECT_EQ(feed->GetListMessages().size(), posts);
    EXPECT_EQ(postman->GetListAllMessages().size(), letters);
    EXPECT_TRUE(UserHolds(SportsTeam::AWARD_ALUMNI_CUP));
}

TEST_F(WorldCupTest, TheSlotKeepsOneCupOfEitherKind) {
    auto& engine = WorldCupEngine::GetInstance();
    engine.CreateWorldCup<BaseballAlumniCup>()->CoachUniversityId = 42;
    engine.SaveWorldCup();
    engine.RestartGame();
    const auto asWorldCup = engine.GetCurrentWorldCup<BaseballWorldCup>();
    ASSERT_NE(asWorldCup, nullptr);
    EXPECT_FALSE(asWorldCup->IsWorldCup());
    EXPECT_EQ(engine.GetCurrentWorldCup<BaseballAlumniCup>()->CoachUniversityId, 42);

    engine.CreateWorldCup<BaseballWorldCup>();
    engine.RestartGame();
    EXPECT_EQ(engine.GetCurrentWorldCup<BaseballAlumniCup>(), nullptr);
    EXPECT_NE(engine.GetCurrentWorldCup<BaseballWorldCup>(), nullptr);
    engine.DeleteWorldCup();
    EXPECT_EQ(engine.GetCurrentWorldCup<WorldCup>(), nullptr);
}

} // namespace
} // namespace xb
