#pragma once
// One finished season of the league's memory: its champion, how the user's team
// did, the coach of the year and the cup's most valuable player. Each sport
// derives its own record with its statistics.

#include "model/Pair.h"

#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>

namespace xb {

class SportsTeam;

class SportsSeasonHistory {
public:
    enum class HistoryType : std::int32_t {
        BatterWar = 0,
        BatterDoubles = 1,
        BatterTriples = 2,
        PitcherWar = 3,
        PitcherGameScore = 4,
        Wins = 5,
        CareerHr = 6,
        CareerK = 7,
        CareerWins = 8,
        CareerHits = 9,
        CareerOps = 10,
        CareerSteals = 11,
        CareerEra = 12,
        CareerSaves = 13
    };

    virtual ~SportsSeasonHistory() = default;

    // Stores the coach's name, not the team's.
    void SetCoachOfYear(const SportsTeam& team);

    // The save's season number (the profile's season count).
    int Year = 0;
    std::string ChampionId;
    bool DidCoachMadePlayoffs = false;
    std::string CoachTeamId;
    int CoachWins = 0;
    int CoachLoses = 0;
    std::string CoachYearTeamId;
    std::string CoachYearTeamName;
    // Player id and team id.
    Pair<std::string, std::string> CupMvpAndTeamId;
    std::string CupMvpName;

    template <class Archive> void serialize(Archive& ar) {
        ar(Year, ChampionId, DidCoachMadePlayoffs, CoachTeamId, CoachWins, CoachLoses, CoachYearTeamId,
           CoachYearTeamName, CupMvpAndTeamId, CupMvpName);
    }

protected:
    SportsSeasonHistory() = default;
    SportsSeasonHistory(int year, std::string championId, bool didCoachMadePlayoffs, std::string coachTeamId,
                        int coachWins, int coachLoses);
};

} // namespace xb
