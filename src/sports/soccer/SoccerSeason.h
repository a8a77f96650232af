#pragma once
// The soccer league of one save slot: 20 clubs of one country with their
// tables, the free agents, a 5-day preseason opened by the international
// pick, 40 league days stored apart, two trade windows, no draft, and
// single-game knock-out playoffs.

#include "model/SeasonConfig.h"
#include "sports/soccer/SoccerGameConsts.h"
#include "sports/soccer/SoccerGameDay.h"
#include "sports/soccer/SoccerTeam.h"
#include "sports/soccer/SoccerTeamStats.h"
#include "state/LeagueSeason.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cstdint>

namespace xb {

class ScoutingMetadata;

// A soccer save's options: the country and the soccer injuries switch.
class SoccerSeasonConfig : public SeasonConfig {
public:
    using SeasonConfig::SeasonConfig;

    std::int32_t CountryId = 0;
    bool AreInjuriesEnabled = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SeasonConfig>(this), CountryId, AreInjuriesEnabled);
    }
};

class SoccerSeason : public LeagueSeason<SoccerTeam, SoccerTeamStats, SoccerGameDay> {
public:
    // Beyond every reachable day: the shared draft window never opens.
    static constexpr int DRAFT_DAY = 1000;
    static constexpr int DAYS_IN_SEASON = SoccerGameConsts::SEASON_LENGTH;
    static constexpr int PRESEASON_DAYS = SoccerGameConsts::PRESEASON_LENGTH;
    static constexpr int DRAFT_ROUNDS_NUMBER = 2;
    static constexpr int SCORE_PER_POINT = 7;
    static constexpr const char* FREE_AGENTS_COLOR = "#b0120a";
    static constexpr double HALL_OF_FAME_GAMES = 5.0 * DAYS_IN_SEASON;
    static constexpr int HALL_OF_FAME_MIN_AGE = 28;

    SoccerSeason() = default;

    int DraftDay() const override { return DRAFT_DAY; }
    int DaysInSeason() const override { return DAYS_IN_SEASON; }
    int DraftRoundsNumber() const override { return DRAFT_ROUNDS_NUMBER; }

    bool IsInternationalScoutingOpen() const override;
    bool AreTradesOpen() const override;
    // 1 for the champion, 2 for the other finalist, -1 for every other club.
    int GetTeamPlayoffsRanking(const std::string& teamId) const override;
    std::string GetSeasonRoyId() override { return RotyPlayerId; }

    bool IsInternationalPickDay() const;
    // The user's prospect, when one was picked, joins the youth team; every
    // other club gets one prospect of a continent drawn for it; the pick day ends.
    void OnInternationalPickDone(SoccerTeam& coachTeam, const std::shared_ptr<SoccerPlayer>& prospect,
                                 const ScoutingMetadata& metadata);

    void GenerateNewFreeAgentsTeam() override;
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) override;

    std::string RotyPlayerId;
    std::string GoalYearPlayerId;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<LeagueSeason<SoccerTeam, SoccerTeamStats, SoccerGameDay>>(this), RotyPlayerId,
           GoalYearPlayerId);
    }

protected:
    // Seven a table point.
    int RegularSeasonScore(const SoccerTeamStats& stats) const override {
        return SCORE_PER_POINT * stats.GetSeasonPoints();
    }
};

} // namespace xb
