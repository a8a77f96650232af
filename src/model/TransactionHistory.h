#pragma once
// One completed trade of the user's team, for the transactions screen. The
// players who changed teams are copied as small name records, so the entry
// still reads correctly after they retire or leave the league.

#include "model/GenericNpc.h"

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class SportsPlayer;
class SportsTeam;

class TransactionHistory {
public:
    enum class TransactionType : std::int32_t {
        Trade = 0,
        Draft = 1,
        FreeAgency = 2,
        Shop = 3,
        Prodigy = 4,
        Mp = 5
    };

    TransactionHistory();
    TransactionHistory(const SportsTeam& coachTeam, const SportsTeam& secondTeam,
                       const std::vector<std::shared_ptr<SportsPlayer>>& listCoachTeamSelectedPlayers,
                       const std::vector<std::shared_ptr<SportsPlayer>>& listSecondTeamSelectedPlayers,
                       const std::vector<std::int32_t>& listCoachTeamPicksGiven,
                       const std::vector<std::int32_t>& listSecondTeamPicksGiven);

    // Keeps the player's id, name and gender.
    static GenericNpc GenerateNpcFromSportsPlayer(const SportsPlayer& player);

    // Both teams gave at least one player.
    bool IsTwoWayTransaction() const {
        return !ListFirstTeamGivenPlayers.empty() && !ListSecondTeamGivenPlayers.empty();
    }

    std::string Id;
    TransactionType Type = TransactionType::Trade;
    // The user's team.
    std::string FirstTeamId;
    std::string SecondTeamId;
    std::vector<GenericNpc> ListFirstTeamGivenPlayers;
    std::vector<GenericNpc> ListSecondTeamGivenPlayers;
    std::vector<std::int32_t> ListCoachTeamGivenPicks;
    std::vector<std::int32_t> ListSecondTeamGivenPicks;

    template <class Archive> void serialize(Archive& ar) {
        ar(Id, Type, FirstTeamId, SecondTeamId, ListFirstTeamGivenPlayers, ListSecondTeamGivenPlayers,
           ListCoachTeamGivenPicks, ListSecondTeamGivenPicks);
    }
};

} // namespace xb
