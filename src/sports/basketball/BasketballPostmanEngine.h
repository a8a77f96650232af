#pragma once
// The inbox of a basketball game: the letters every sport shares, read from
// basketball's own letter texts, the morale and free-agency letters as
// basketball writes them, and the year's projections.

#include "text/BasePostmanEngine.h"

#include <string>

namespace xb {

class BasketballSeason;

class BasketballPostmanEngine : public BasePostmanEngine {
public:
    static constexpr int ANGRY_MORALE_BELOW = 20;
    static constexpr int HAPPY_MORALE_ABOVE = 80;

    using BasePostmanEngine::BasePostmanEngine;

    // The shared "Data/postman" with basketball's own lists over it.
    void Init() override;
    // Players of another sport in the list are left out.
    void SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents) override;
    // A random player whose morale is above 80; none, no letter.
    void SendHappyPlayerMessage(const SportsTeam& team) override;
    // The first player in roster order whose morale is below 20; none, no letter.
    void SendAngryPlayerMessage(const SportsTeam& team) override;
    // The teams by projected wins, best first, equal projections in season order.
    void SendYearProjectionsMessage(const BasketballSeason& season, const std::string& coachTeamId);
    using BasePostmanEngine::SendYearProjectionsMessage;

protected:
    // The position's acronym from the hub's strings; empty without them.
    std::string GetPositionLetters(const SportsPlayer& player) const override;
};

} // namespace xb
