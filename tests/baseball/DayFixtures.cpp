/*
 * Builds a league ready to play and tunes players to a wanted rating. The config is set and the
 * season started before the teams are generated, because generation reads that config, and the
 * calendar is drawn once the teams have been added. Each rating search moves one career figure
 * step by step, hits upward or runs downward, and leaves the player with the first value that
 * reaches the rating; if none does, it throws.
 */
#include "baseball/DayFixtures.h"

#include "sports/baseball/BaseballTeamBuilder.h"
#include "sports/baseball/PlayerNames.h"

#include <stdexcept>

namespace xb::test {

std::shared_ptr<BaseballSeason> DayLeagueTest::MakeGeneratedLeague(int teams, int days) {
    const PlayerNames names({"Ashcombe", "Fennholt", "Quillby", "Marrowind", "Tessary", "Orlavey"},
                            {"Arlo", "Ezra"}, {"Maeve", "Wren"});
    auto season = std::make_shared<BaseballSeason>();
    season->SetConfig(std::make_shared<BaseballSeasonConfig>());
    season->StartSeason();
    for (int i = 0; i < teams; ++i) {
        auto team = std::make_shared<BaseballTeam>("City" + std::to_string(i), "Larks", "#335577");
        team->Conference = i % 3;
        BaseballTeamBuilder::GenerateTeam(*team, names, nullptr, nullptr, true, season->SeasonConfig.get());
        season->AddNewTeam(team);
    }
    // Steps by two because days are drawn in pairs: a season of 10 days makes calls for 1, 3, 5, 7
    // and 9.
    for (int day = 1; day < days; day += 2)
        season->GenerateGameDayForDay(day);
    season->CurrentDay = 0;
    return season;
}

void SetRating(BaseballBatter& batter, int rating) {
    batter.initialAtBat = 1000;
    batter.InitialGames = 300;
    for (int hits = 0; hits <= 1000; ++hits) {
        batter.initialHits = hits;
        if (batter.GetPlayerRating() >= rating) return;
    }
    throw std::invalid_argument("SetRating: no batter line gives that rating");
}

void SetRating(BaseballPitcher& pitcher, int rating) {
    pitcher.InitialInningsPlayed = 900;
    for (int runs = 1000; runs >= 0; --runs) {
        pitcher.initialRuns = runs;
        if (pitcher.GetPlayerRating() >= rating) return;
    }
    throw std::invalid_argument("SetRating: no pitcher line gives that rating");
}

} // namespace xb::test
