#pragma once
// The user's soccer youth team: ten generated youngsters to start with, one
// youth game after each of the club's league games, potential training after
// each win, and at the season's end the players older than 26 leave and new
// ones fill the roster back to ten. A player is on the club or on the youth
// team, never on both.

#include "model/MinorTeam.h"
#include "sports/soccer/SoccerPlayer.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class SeasonConfig;
class SoccerTeam;

class SoccerMinorTeam : public MinorTeam {
public:
    static constexpr int ROSTER_SIZE = 10;
    static constexpr int MAX_AGE = 26;
    static constexpr int GAME_ENERGY = 25;
    static constexpr int PROGRESS_TO_RISE = 100;

    SoccerMinorTeam() = default;
    SoccerMinorTeam(const std::string& name, const std::string& color) : MinorTeam(name, color) {}

    // Ten new level-0 players in place of any roster.
    void GenerateTeam(const SeasonConfig& seasonConfig);

    double GetCurrentPayroll() const override;
    double GetNextYearPayroll() const override;
    bool HandleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueTeamWon, IStaffLetters* letters) override;
    std::vector<std::shared_ptr<SportsPlayer>> GetListPlayers() const override;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listFreeAgentPlayers) override;
    void UpgradeTeamAfterSeason(bool isPreseason, const MinorTeamServices& services) override;

    // In double precision: the base chance, less the difficulty, plus the
    // players' mean rating and the coach's share.
    double GetWinChance(bool hasBigLeagueTeamWon) const;
    // Progress toward a rise of every rating with potential left, after a win; and every player's rest.
    void GivePotentialTrainingToPlayers();
    void OnMinorTeamPlayed(SoccerPlayer& player);
    // Sends a player of the club down. Refused (false, nothing changed) when he
    // is not on the club or the club would fall below its position minima.
    bool AddPlayerToMinorTeam(SoccerTeam& selectedTeam, const std::shared_ptr<SoccerPlayer>& selectedPlayer);
    // Brings a youth player up on a one-year contract of no money; false when he is not here.
    bool RecallPlayerFromMinorTeam(SoccerTeam& selectedTeam, const std::shared_ptr<SoccerPlayer>& selectedPlayer);

    std::vector<std::shared_ptr<SoccerPlayer>> ListPlayers;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<MinorTeam>(this), ListPlayers);
        if constexpr (Archive::is_loading::value) std::erase(ListPlayers, nullptr);
    }
};

} // namespace xb
