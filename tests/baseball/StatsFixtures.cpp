/*
 * Builds the leagues that the statistics tests query. StatsLeague starts a season with empty
 * clubs, and its setters return the league itself so that calls can be chained; the Add methods
 * put players on a roster and hand them back for SetHitting and SetPitching to fill.
 * MakePlayedLeague instead generates rosters and plays real games pitch by pitch, so its figures
 * come from the game code.
 */
#include "baseball/StatsFixtures.h"

#include "model/RandomExtension.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "sports/baseball/PlayerNames.h"

#include <stdexcept>

namespace xb::test {

StatsLeague::StatsLeague(int teams)
    : season(std::make_shared<BaseballSeason>()), config(std::make_shared<BaseballSeasonConfig>()) {
    season->SetConfig(config);
    season->StartSeason();
    for (int i = 0; i < teams; ++i)
        season->AddNewTeam(std::make_shared<BaseballTeam>("City" + std::to_string(i), "Larks", "#335577"));
}

StatsLeague& StatsLeague::OnDay(int day) {
    season->CurrentDay = day;
    return *this;
}

// Changes the config after the season has started, through the pointer the constructor handed to
// SetConfig.
StatsLeague& StatsLeague::Short() {
    config->IsShortSeason = true;
    return *this;
}

StatsLeague& StatsLeague::College() {
    config->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
    return *this;
}

// The lookup is bounds-checked: an index past the last club throws, and so does a negative one,
// which the cast turns into a huge value.
BaseballTeam& StatsLeague::Team(int index) const {
    return *season->ListTeams.at(static_cast<std::size_t>(index));
}

// The roster and the caller share one object, so figures set on the returned batter are the ones
// the season's queries see.
std::shared_ptr<BaseballBatter> StatsLeague::AddBatter(int team, const std::string& name) {
    auto batter = std::make_shared<BaseballBatter>();
    batter->Name = name;
    batter->preferedPosition = batter->currentPosition = "1B";
    Team(team).listBatters.push_back(batter);
    return batter;
}

std::shared_ptr<BaseballPitcher> StatsLeague::AddPitcher(int team, bool isStarter, const std::string& name) {
    auto pitcher = std::make_shared<BaseballPitcher>();
    pitcher->Name = name;
    pitcher->IsStarter = isStarter;
    Team(team).listPitchers.push_back(pitcher);
    return pitcher;
}

void SetHitting(BaseballBatter& batter, int atBats, int hits, int walks) {
    batter.seasonAtBat = atBats;
    batter.seasonHits = hits;
    batter.seasonWalks = walks;
}

// Writes all four figures on every call, so leaving out hits or walks resets them to 0.
void SetPitching(BaseballPitcher& pitcher, double innings, int runs, int hits, int walks) {
    pitcher.SeasonInningsPlayed = innings;
    pitcher.seasonRuns = runs;
    pitcher.seasonHits = hits;
    pitcher.seasonWalks = walks;
}

std::shared_ptr<BaseballSeason> MakePlayedLeague(int teams, int days, std::uint64_t seed) {
    // The pairing below needs an even count to give each club an opponent, and at least two clubs
    // to keep its modulus, teams - 1, above zero.
    if (teams < 2 || teams % 2 != 0) throw std::invalid_argument("MakePlayedLeague: an even number of teams");
    // Seeded before the rosters are generated, so that they too start from the given seed and not
    // from what earlier tests drew.
    RandomExtension::Seed(seed);
    const PlayerNames names({"Ashcombe", "Fennholt", "Quillby", "Marrowind", "Tessary"}, {"Arlo", "Ezra"},
                            {"Maeve", "Wren"});
    auto season = std::make_shared<BaseballSeason>();
    season->SetConfig(std::make_shared<BaseballSeasonConfig>());
    season->StartSeason();
    for (int i = 0; i < teams; ++i) {
        auto team = std::make_shared<BaseballTeam>("City" + std::to_string(i), "Larks", "#335577");
        BaseballTeamBuilder::GenerateTeam(*team, names, nullptr, nullptr, true, season->SeasonConfig.get());
        season->AddNewTeam(team);
    }
    // A round robin: every team plays once a day, a different opponent each day.
    const auto& league = season->ListTeams;
    const auto count = static_cast<std::size_t>(teams);
    for (int day = 1; day <= days; ++day) {
        season->CurrentDay = day;
        for (std::size_t i = 0; i < count / 2; ++i) {
            // Club 0 stays put and is at home every day while the others move round the circle.
            // With four clubs, day 1 pairs 0-1 and 2-3, day 2 pairs 0-2 and 3-1, day 3 pairs 0-3
            // and 1-2; day 4 repeats day 1.
            const std::size_t home = i == 0 ? 0 : 1 + (i + static_cast<std::size_t>(day) - 1) % (count - 1);
            const std::size_t visitor = 1 + (count - 1 - i + static_cast<std::size_t>(day) - 1) % (count - 1);
            BaseballGame game(league[home], league[visitor]);
            while (!game.IsFinished)
                game.PlayNextPitch();
            league[home]->rotateStarters();
            league[visitor]->rotateStarters();
        }
    }
    return season;
}

} // namespace xb::test
