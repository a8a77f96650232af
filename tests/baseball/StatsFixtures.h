#pragma once
// Leagues for the statistics queries: a hand-built one whose players carry
// exactly the figures a test sets, and a generated one played to a given day.

#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballSeasonConfig.h"

#include <cstdint>
#include <memory>
#include <string>

namespace xb::test {

class StatsLeague {
public:
    // `teams` empty teams; day 0 of a full professional season.
    explicit StatsLeague(int teams);

    StatsLeague& OnDay(int day);
    StatsLeague& Short();
    StatsLeague& College();

    BaseballTeam& Team(int index) const;
    // Appended to the team's roster; relievers join its bullpen.
    std::shared_ptr<BaseballBatter> AddBatter(int team, const std::string& name = "Batter");
    std::shared_ptr<BaseballPitcher> AddPitcher(int team, bool isStarter = true,
                                                const std::string& name = "Pitcher");

    std::shared_ptr<BaseballSeason> season;
    std::shared_ptr<BaseballSeasonConfig> config;
};

// A batter's season at the plate.
void SetHitting(BaseballBatter& batter, int atBats, int hits, int walks = 0);
// A pitcher's season on the mound.
void SetPitching(BaseballPitcher& pitcher, double innings, int runs, int hits = 0, int walks = 0);

// `teams` generated teams (random rosters from a few names) that have played
// `days` days, every team once a day, from a fixed seed.
std::shared_ptr<BaseballSeason> MakePlayedLeague(int teams, int days, std::uint64_t seed);

} // namespace xb::test
