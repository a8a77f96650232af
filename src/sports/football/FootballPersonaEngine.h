#pragma once
// The social feed of a football game: the posts every sport shares, read from
// football's own feed texts, and the fans' and the league's posts after a game
// of the user's team. A football game gets no interview or starting summary.

#include "text/BasePersonaEngine.h"

#include <string>

namespace xb {

class FootballGameScore;
class FootballTeam;

class FootballPersonaEngine : public BasePersonaEngine {
public:
    using BasePersonaEngine::BasePersonaEngine;

    // The shared feed content with football's own lists over it.
    void Init() override;
    // Two fan posts, the end summary and, outside the playoffs, the team's post;
    // then the feed is saved. Equal scores count as the visitors' win.
    void generateMessagesForGame(const IStringProvider& stringProvider, const FootballGameScore& gameScore,
                                 const FootballTeam& homeTeam, const FootballTeam& awayTeam, bool isPlayoffs,
                                 const std::string& playerTeamId);
};

} // namespace xb
