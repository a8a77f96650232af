// Soccer's prospects abroad: the soccer season drives the same scouting day
// with them as the baseball season does with its batters and pitchers.

#include "franchise/ScoutingEngine.h"
#include "franchise/ScoutingEngineProspects.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "sports/soccer/SoccerPlayer.h"

namespace xb {

template <>
std::shared_ptr<SoccerPlayer> ScoutingEngine::GenerateNewProspect(const Continent& continent) const {
    const std::string name = ListExtensions::Sample(continent.ListNames);
    const auto position = static_cast<SoccerPlayer::PositionType>(RandomExtension::NextInt(
        static_cast<int>(SoccerPlayer::PositionType::Goalkeeper), static_cast<int>(SoccerPlayer::PositionType::Attack)));
    auto prospect = SoccerPlayer::GeneratePlayer(name, position, SportsPlayer::PLAYER_LEVEL_ROOKIE, 0, nullptr);
    // A new player comes from a continent of his own drawing; the scout's prospect is from the scout's.
    prospect->Name = name;
    prospect->Age = RandomExtension::NextInt(PROSPECT_MIN_AGE, PROSPECT_MAX_AGE);
    prospect->ContinentId = continent.Id;
    prospect->OriginCity = ListExtensions::Sample(continent.ListCities);
    prospect->GeneratePotential();
    return prospect;
}

template void ScoutingEngine::GenerateScoutingDayOf<SoccerPlayer>(SportsTeam&, IPostmanEngine*, int, int);
template std::vector<std::shared_ptr<SoccerPlayer>> ScoutingEngine::GetListAllProspects<SoccerPlayer>();
template std::vector<std::shared_ptr<SoccerPlayer>>
ScoutingEngine::GetListAvailableProspectsAsGeneric<SoccerPlayer>();
template std::shared_ptr<SoccerPlayer> ScoutingEngine::GetScoutProspectAsGeneric<SoccerPlayer>(const Scout&);
template void ScoutingEngine::SetScoutingDecision<SoccerPlayer>(const SportsTeam&, Scout&, Accuracy,
                                                                IPostmanEngine*);
template void ScoutingEngine::ChangeTeamInCareerMode<SoccerPlayer>();

} // namespace xb
