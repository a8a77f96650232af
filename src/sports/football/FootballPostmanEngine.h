#pragma once
// The inbox of a football game: the letters every sport shares, the morale
// and free-agency letters as football writes them, and the team-of-the-year
// letter.

#include "text/BasePostmanEngine.h"

#include <string>

namespace xb {

class FootballPostmanEngine : public BasePostmanEngine {
public:
    static inline const std::string TEAM_YEAR_TAG = "Team of the Year";
    static constexpr int ANGRY_MORALE_BELOW = 20;
    static constexpr int HAPPY_MORALE_ABOVE = 80;

    using BasePostmanEngine::BasePostmanEngine;

    // The shared "Data/postman" with football's own lists over it.
    void Init() override;
    // Players of another sport in the list are left out.
    void SendFreeAgencyOpeningMessage(const PlayerList& listGreatFreeAgents) override;
    // A random player whose morale is above 80; none, no letter.
    void SendHappyPlayerMessage(const SportsTeam& team) override;
    // The first player in roster order whose morale is below 20; none, no letter.
    void SendAngryPlayerMessage(const SportsTeam& team) override;
    void SendTeamYearMessage(const std::string& articleId, bool isOffenseTeam);

protected:
    std::string GetPositionLetters(const SportsPlayer& player) const override;
};

} // namespace xb
