#pragma once
// The inbox of a baseball game: the shared letters of every sport, the four a
// sport writes itself, and the letters only baseball sends (defenders of the
// year, the online mode, projections, the MVP races, the two contests and the
// world rankings).

#include "model/Pair.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "text/BasePostmanEngine.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballPostmanEngine : public BasePostmanEngine {
public:
    using BatterCandidates =
        std::vector<Pair<std::shared_ptr<BaseballTeam>, std::shared_ptr<BaseballBatter>>>;
    using PitcherCandidates =
        std::vector<Pair<std::shared_ptr<BaseballTeam>, std::shared_ptr<BaseballPitcher>>>;

    // World rankings need this many players, or no letter is written.
    static constexpr std::size_t WORLD_RANKING_MIN_PLAYERS = 6;
    static constexpr int ANGRY_MORALE_BELOW = 20;
    static constexpr int HAPPY_MORALE_ABOVE = 80;

    using BasePostmanEngine::BasePostmanEngine;

    // Reads the packaged "Data/postman".
    void Init() override;
    // The first batter, else the first pitcher, whose morale is below 20; none, no letter.
    void SendAngryPlayerMessage(const SportsTeam& team) override;
    // A random batter whose morale is above 80; pitchers never write it.
    void SendHappyPlayerMessage(const SportsTeam& team) override;
    // Players of another sport in the list are left out.
    void SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents) override;

    void SendDefendersOfYearMessage(const std::string& articleId);
    void SendMpMessage();
    // The season's teams by projected wins, best first, equal ones in league order.
    void SendYearProjectionsMessage(const BaseballSeason& season, const std::string& coachTeamId);
    using BasePostmanEngine::SendYearProjectionsMessage;
    void AddMvpRaceBatterMessage(const BatterCandidates& listCandidates);
    void AddMvpRacePitcherMessage(const PitcherCandidates& listCandidates);
    // "PLAYER1", "PLAYER2"... name the candidates in their order.
    void AddPowerContestMessage(const std::vector<std::shared_ptr<BaseballBatter>>& listCandidates,
                                const BaseballBatter& winner, const BaseballTeam& winnerTeam);
    void AddPitchingContestMessage(const std::vector<std::shared_ptr<BaseballPitcher>>& listCandidates,
                                   const BaseballPitcher& winner, const BaseballTeam& winnerTeam);
    // Each eligible player numbered in list order with the city of his team,
    // which `season` must know.
    void SendBestPitchersWorldRankingMessage(
        BaseballSeason& season, const std::vector<std::shared_ptr<BaseballPitcher>>& listEligiblePitchers);
    void SendBestBattersWorldRankingMessage(
        BaseballSeason& season, const std::vector<std::shared_ptr<BaseballBatter>>& listEligibleBatters);

protected:
    std::string GetPositionLetters(const SportsPlayer& player) const override;

private:
    void SendContestLetter(const PostmanMessage& picked, const std::vector<const BaseballPlayer*>& candidates,
                           const BaseballPlayer& winner, const BaseballTeam& winnerTeam);
    void SendWorldRankingLetter(const std::vector<PostmanMessage>& list, const char* listName,
                                BaseballSeason& season, const std::vector<const BaseballPlayer*>& players);
};

} // namespace xb
