// The judging of a scenario's victory conditions at the end of its last season.

#include "franchise/Scenario.h"
#include "model/Season.h"
#include "model/SportsTeam.h"
#include "stadium/StadiumEngine.h"

#include <algorithm>

namespace xb {

// Judges one condition by its Type, taking ConditionIntValue as a minimum or ConditionStringValue
// as a name. An unknown coach team fails whatever the condition, even a minimum of 0.
bool VictoryCondition::IsConditionSatisfied(Season& season, const std::string& coachTeamId) const {
    const auto team = season.GetTeamById(coachTeamId);
    if (!team) return false;
    const auto& playoffs = season.ListPlayoffsTeamIds;
    switch (Type) {
    case VictoryConditionType::CUPS_WON:
        return GetWonCups(season, *team) >= ConditionIntValue;
    case VictoryConditionType::COACH_TEAM_PLAYOFFS:
        return std::find(playoffs.begin(), playoffs.end(), coachTeamId) != playoffs.end();
    case VictoryConditionType::OTHER_TEAM_PLAYOFFS:
        // ConditionStringValue holds a city here, not a team id, so each playoff id is looked up
        // and compared by City; ids without a team are passed over.
        return std::any_of(playoffs.begin(), playoffs.end(), [&](const std::string& teamId) {
            const auto other = season.GetTeamById(teamId);
            return other && other->City == ConditionStringValue;
        });
    case VictoryConditionType::KEEP_PLAYER:
        return HasKeptPlayer(*team, ConditionStringValue);
    case VictoryConditionType::MVP:
        return HasTeamMvpPlayer(*team);
    case VictoryConditionType::ALL_STAR:
        return GetAllStarsCount(*team) >= ConditionIntValue;
    case VictoryConditionType::STADIUM_MONEY:
        return GetStadiumMoney(*team) >= ConditionIntValue;
    }
    // Reached only when Type holds a value outside the cases above, which counts as not met.
    return false;
}

bool Scenario::IsWon(Season& season, const std::string& coachTeamId) const {
    // The first failed condition ends the check. A scenario without conditions is won, as all_of
    // is true for an empty list.
    return std::all_of(ListVictoryConditions.begin(), ListVictoryConditions.end(),
                       [&](const VictoryCondition& condition) {
                           return condition.IsConditionSatisfied(season, coachTeamId);
                       });
}

int VictoryCondition::GetWonCups(const Season& season, const SportsTeam& coachTeam) {
    const auto& titles = coachTeam.ListTeamTitles;
    // Two stored titles and the current championship make 3. The current one is added from the
    // season, so it must not be in the stored list yet, or it would count twice.
    const auto stored = std::count(titles.begin(), titles.end(), SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    return static_cast<int>(stored) + (season.PlayoffsChampionTeamId == coachTeam.Id ? 1 : 0);
}

bool VictoryCondition::HasTeamMvpPlayer(const SportsTeam& team) {
    const auto players = team.GetListAllPlayers();
    return std::any_of(players.begin(), players.end(),
                       [](const auto& player) { return player && player->IsMvp(); });
}

int VictoryCondition::GetAllStarsCount(const SportsTeam& team) {
    const auto players = team.GetListAllPlayers();
    return static_cast<int>(std::count_if(players.begin(), players.end(), [](const auto& player) {
        return player && player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    }));
}

int VictoryCondition::GetStadiumMoney(const SportsTeam& coachTeam) {
    const auto& stadiums = StadiumEngine::GetInstance().StadiumContainer;
    const auto stadium = stadiums ? stadiums->GetStadiumByTeamId(coachTeam.Id) : nullptr;
    // Without a container or a stadium the money is 0, which still meets a target of 0 or less.
    return stadium ? static_cast<int>(stadium->Money) : 0;
}

bool VictoryCondition::HasKeptPlayer(const SportsTeam& coachTeam, const std::string& playerName) {
    // An empty name would otherwise match a player whose Name is empty.
    if (playerName.empty()) return false;
    const auto players = coachTeam.GetListAllPlayers();
    return std::any_of(players.begin(), players.end(), [&playerName](const auto& player) {
        // Either Name alone or first name, space and Name must match exactly, case included; a
        // namesake on the roster satisfies the condition as well.
        return player && (player->Name == playerName || player->FirstName + " " + player->Name == playerName);
    });
}

} // namespace xb
