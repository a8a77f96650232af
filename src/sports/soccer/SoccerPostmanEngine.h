#pragma once
// The inbox of a soccer game: the letters every sport shares, read from
// soccer's own letter texts, the free-agency opening as soccer lists it, and
// the goalkeeper of the year, the best defender and the world ranking
// letters. Soccer players write no morale letters.

#include "sports/soccer/SoccerAwardTexts.h"
#include "text/BasePostmanEngine.h"

#include <string>

namespace xb {

class SoccerPostmanEngine : public BasePostmanEngine, public SoccerAwardLetters {
public:
    // A shorter ranking is not worth a letter.
    static constexpr std::size_t WORLD_RANKING_MIN_PLAYERS = 6;

    using BasePostmanEngine::BasePostmanEngine;

    // The shared "Data/postman" with soccer's own lists over it.
    void Init() override;
    // Players of another sport in the list are left out.
    void SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents) override;
    void SendHappyPlayerMessage(const SportsTeam&) override {}
    void SendAngryPlayerMessage(const SportsTeam&) override {}

    void SendGoalOfYearMessage(const SportsPlayer& player, const SportsTeam& team) override;
    void SendBestDefenderMessage(const SportsPlayer& player, const SportsTeam& team) override;
    // Every player given is ranked, with his club's city.
    void SendBestPlayersWorldRankingMessage(
        const SoccerSeason& season, const std::vector<std::shared_ptr<SoccerPlayer>>& listPlayers) override;

protected:
    std::string GetPositionLetters(const SportsPlayer& player) const override;

private:
    // The goalkeeper of the year's templates, which only soccer writes.
    std::vector<PostmanMessage> listSoccerGoalYearMessages;
};

} // namespace xb
