#pragma once
// The hockey league of one save slot: 32 clubs with their standings records,
// the free-agent pool, an 82-day calendar whose days are stored apart, a
// two-round draft from day 60 and playoffs in five steps.

#include "model/SeasonConfig.h"
#include "sports/hockey/HockeyGameDay.h"
#include "sports/hockey/HockeyTeam.h"
#include "sports/hockey/HockeyTeamStats.h"
#include "state/LeagueSeason.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/polymorphic.hpp>

namespace xb {

// A hockey save's options: the shared ones, nothing of its own.
class HockeySeasonConfig : public SeasonConfig {
public:
    using SeasonConfig::SeasonConfig;

    template <class Archive> void serialize(Archive& ar) { ar(cereal::base_class<SeasonConfig>(this)); }
};

class HockeySeason : public LeagueSeason<HockeyTeam, HockeyTeamStats, HockeyGameDay> {
public:
    static constexpr int DRAFT_DAY = 60;
    static constexpr int DAYS_IN_SEASON = 82;
    static constexpr int PRESEASON_DAYS = 8;
    static constexpr int DRAFT_ROUNDS_NUMBER = 2;
    static constexpr const char* FREE_AGENTS_COLOR = "#b0120a";
    static constexpr double HALL_OF_FAME_GAMES = 410.0;

    HockeySeason() = default;

    int DraftDay() const override { return DRAFT_DAY; }
    int DaysInSeason() const override { return DAYS_IN_SEASON; }
    int DraftRoundsNumber() const override { return DRAFT_ROUNDS_NUMBER; }

    // A "Free Agents" club generated from the packaged free agents and random
    // players, its players' contracts cleared.
    void GenerateNewFreeAgentsTeam() override;
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) override;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<LeagueSeason<HockeyTeam, HockeyTeamStats, HockeyGameDay>>(this));
    }
};

} // namespace xb
