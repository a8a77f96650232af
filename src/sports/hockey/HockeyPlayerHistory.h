/*
 * Holds a season's totals by value together with plain string ids, so a record stays readable and
 * unchanged after the player moves on or starts a new season. A record is either built from a
 * player or default-constructed and then filled by serialize.
 */
#pragma once
// One hockey player's season line, frozen when the season ended, with the id
// of the team he was counted for.

#include "sports/hockey/HockeyPlayer.h"

#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>

namespace xb {

class HockeyPlayerHistory {
public:
    // Leaves both ids empty and every number at 0, a blank record that serialize can fill.
    HockeyPlayerHistory() = default;
    HockeyPlayerHistory(const HockeyPlayer& player, std::string teamId);

    int SeasonPoints() const { return SeasonGoals + SeasonAssists; }
    // 0 without a shot against.
    double GetSeasonSavingPercentage() const;
    // 0 without a faceoff.
    double GetSeasonFaceoffWinPercentage() const;
    // 0 without a shot on goal.
    double GetSeasonShootingPercentage() const;
    std::string ToString() const;

    std::string PlayerId;
    std::string TeamId;
    std::int32_t SeasonGames = 0;
    // Equals SeasonGps for a goalie and SeasonOps plus SeasonDps for others, as GetSeasonPs chose
    // when the record was made.
    double SeasonPs = 0;
    double SeasonOps = 0;
    double SeasonDps = 0;
    double SeasonGps = 0;
    std::int32_t SeasonGoals = 0;
    std::int32_t SeasonAssists = 0;
    std::int32_t SeasonPenaltiesTime = 0;
    std::int32_t SeasonShotsOnGoal = 0;
    std::int32_t SeasonBlocks = 0;
    std::int32_t SeasonHits = 0;
    std::int32_t SeasonFaceoffWins = 0;
    std::int32_t SeasonFaceoffLosses = 0;
    std::int32_t SeasonHatTricks = 0;
    // From here on the fields are filled for goalies only.
    std::int32_t SeasonGoalsAgainst = 0;
    std::int32_t SeasonShotsAgainst = 0;
    std::int32_t SeasonSavesAgainst = 0;
    std::int32_t SeasonWins = 0;
    std::int32_t SeasonLoses = 0;
    std::int32_t SeasonShutouts = 0;
    std::int32_t SeasonQualityStarts = 0;
    std::int32_t SeasonReallyBadStarts = 0;
    double SeasonGoalsAgainstAverage = 0;

    template <class Archive> void serialize(Archive& ar) {
        // Values go to the archive without names, so their order is the saved format. Moving,
        // inserting or removing one makes older data load into the wrong fields.
        ar(PlayerId, TeamId, SeasonGames, SeasonPs, SeasonOps, SeasonDps, SeasonGps, SeasonGoals, SeasonAssists,
           SeasonPenaltiesTime, SeasonShotsOnGoal, SeasonBlocks, SeasonHits, SeasonFaceoffWins, SeasonFaceoffLosses,
           SeasonHatTricks, SeasonGoalsAgainst, SeasonShotsAgainst, SeasonSavesAgainst, SeasonWins, SeasonLoses,
           SeasonShutouts, SeasonQualityStarts, SeasonReallyBadStarts, SeasonGoalsAgainstAverage);
    }
};

} // namespace xb
