/*
 * Carries soccer's part of international scouting: a daily step and the making of a prospect. The
 * daily step checks for a club and an open window, then leaves the day's work to the scouting
 * service it is given. The prospect starts as an ordinary generated rookie, whose name, age and
 * origin are then overwritten. The class keeps no state between calls.
 */
#include "sports/soccer/SoccerSeasonScouting.h"

#include "franchise/ScoutingEngine.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/Season.h"
#include "sports/soccer/SoccerPlayer.h"

namespace xb {

bool SoccerSeasonScouting::IsInternationalScoutingOpen(const Season& season) {
    return !season.IsPreseason && !season.IsOffseason && !season.IsInPlayoffs() &&
           season.CurrentDay >= FIRST_SCOUTING_DAY && !season.IsCollegeMode();
}

void SoccerSeasonScouting::FinishCurrentGameDay(const Season& season, SportsTeam* coachTeam,
                                                IPostmanEngine* postmanEngine, IInternationalScouting& scouting) {
    if (!coachTeam || !IsInternationalScoutingOpen(season)) return;
    scouting.GenerateScoutingDay(GameType::Soccer, *coachTeam, postmanEngine, season.CurrentDay,
                                 season.DaysInSeason());
}

std::shared_ptr<SoccerPlayer> SoccerSeasonScouting::GenerateNewProspect(const Continent& continent) {
    const std::string name = ListExtensions::Sample(continent.ListNames);
    // The draw relies on Goalkeeper and Attack being the two ends of the enum; a position outside
    // them would not be drawn.
    const auto position = static_cast<SoccerPlayer::PositionType>(
        RandomExtension::NextInt(static_cast<int>(SoccerPlayer::PositionType::Goalkeeper),
                                 static_cast<int>(SoccerPlayer::PositionType::Attack)));
    auto prospect =
        SoccerPlayer::GeneratePlayer(name, position, SportsPlayer::PLAYER_LEVEL_ROOKIE, 0, nullptr);
    // A new player comes from a continent of his own drawing; the scout's prospect is from the scout's.
    prospect->Name = name;
    prospect->Age =
        RandomExtension::NextInt(ScoutingEngine::PROSPECT_MIN_AGE, ScoutingEngine::PROSPECT_MAX_AGE);
    prospect->ContinentId = continent.Id;
    prospect->OriginCity = ListExtensions::Sample(continent.ListCities);
    // Runs last, once his age and continent are final.
    prospect->GeneratePotential();
    return prospect;
}

} // namespace xb
