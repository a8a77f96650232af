#pragma once
// The inbox of a hockey game: the letters every sport shares, the morale and
// free-agency letters as hockey writes them, and the preseason projections
// ranked by the clubs' projected wins.

#include "text/BasePostmanEngine.h"

#include <string>

namespace xb {

class HockeySeason;

class HockeyPostmanEngine : public BasePostmanEngine {
public:
    static constexpr int ANGRY_MORALE_BELOW = 20;
    static constexpr int HAPPY_MORALE_ABOVE = 80;

    using BasePostmanEngine::BasePostmanEngine;
    using BasePostmanEngine::SendYearProjectionsMessage;

    // The shared "Data/postman" with hockey's own lists over it.
    void Init() override;
    // Players of another sport in the list are left out.
    void SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents) override;
    // A random player whose morale is above 80; none, no letter.
    void SendHappyPlayerMessage(const SportsTeam& team) override;
    // The first player in roster order whose morale is below 20; none, no letter.
    void SendAngryPlayerMessage(const SportsTeam& team) override;
    // The league's clubs by projected wins, ties in league order.
    void SendYearProjectionsMessage(const HockeySeason& season, const std::string& coachTeamId);

protected:
    std::string GetPositionLetters(const SportsPlayer& player) const override;
};

} // namespace xb
