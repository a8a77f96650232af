// The football calendar's preseason news: the cover athlete.

#include "model/Resources.h"
#include "sports/FootballTestPlayers.h"
#include "sports/football/FootballDay.h"
#include "sports/football/FootballPostmanEngine.h"
#include "sports/football/FootballSeason.h"
#include "sports/football/FootballSeasonNews.h"
#include "sports/football/FootballTeam.h"
#include "text/TextStoreFixture.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Four clubs, t0 to t3, each have quarterbacks rated 60, 70, 80 and 90. Ids such as "t1-80" carry
// both club and rating, so the test can judge a random choice from the id alone.
class FootballCoverAthleteTest : public test::TextStoreTest {
protected:
    FootballCoverAthleteTest() {
        Resources::SetRoot(test::AssetsDir());
        mail.Init();
        season.IsPreseason = true;
        // The user's team is the most popular; the fourth team never gets the cover.
        for (int i = 0; i < 4; ++i) {
            auto team = std::make_shared<FootballTeam>();
            team->Id = "t" + std::to_string(i);
            // Popularity falls from 80 for t0 to 50 for t3.
            team->SetPopularity(80 - 10 * i);
            for (int rating = 60; rating <= 90; rating += 10)
                team->ListPlayers.push_back(test::RatedAt(FootballPlayer::POSITION_QUATERBACK, rating,
                                                          team->Id + "-" + std::to_string(rating)));
            season.ListTeams.push_back(team);
        }
    }

    // Searches every club, so a second athlete or one on the wrong club would show up too.
    std::vector<std::shared_ptr<FootballPlayer>> CoverAthletes() const {
        std::vector<std::shared_ptr<FootballPlayer>> athletes;
        for (const auto& team : season.ListTeams)
            for (const auto& player : team->ListPlayers)
                if (player->IsXfCoverAthlete) athletes.push_back(player);
        return athletes;
    }

    FootballPostmanEngine mail{saver, std::make_shared<BaseProceduralTextEngine>()};
    FootballSeason season;
};

TEST_F(FootballCoverAthleteTest, OneOfTheBestOfAPopularTeamGetsTheCoverOnPreseasonDayTwoOnly) {
    // The flags are not cleared between these days, so one check after the loop covers all three.
    for (const int day : {0, 1, 3}) {
        season.CurrentDay = day;
        FootballSeasonNews::SendNewsMessages({.season = season, .userTeamId = "t0", .mail = &mail});
    }
    EXPECT_TRUE(CoverAthletes().empty());

    // The choice is random, so twenty fixed seeds try it repeatably. Flags and mail are cleared
    // each round; otherwise earlier athletes and letters would add to the counts.
    for (int seed = 0; seed < 20; ++seed) {
        RandomExtension::Seed(seed);
        for (const auto& team : season.ListTeams)
            for (const auto& player : team->ListPlayers)
                player->IsXfCoverAthlete = false;
        mail.DeleteAllMessages();
        season.CurrentDay = 2;
        FootballSeasonNews::SendNewsMessages({.season = season, .userTeamId = "t0", .mail = &mail});
        const auto athletes = CoverAthletes();
        ASSERT_EQ(athletes.size(), 1u);
        const auto& id = athletes.front()->Id;
        // rfind with position 0 is a test for a prefix, so this rules out the least popular club.
        EXPECT_NE(id.rfind("t3", 0), 0u) << id;
        // Skips the three characters of "t1-" and leaves the rating. The weakest quarterback must
        // not be chosen.
        EXPECT_NE(id.substr(3), "60") << id;
        // A letter is sent only when the athlete plays for the user's club t0.
        EXPECT_EQ(mail.GetListAllMessages().size(), id.rfind("t0", 0) == 0 ? 1u : 0u) << id;
    }
}

} // namespace
} // namespace xb
