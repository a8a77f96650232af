#pragma once
// The social feed of a hockey game: the posts every sport shares, read from
// hockey's own feed texts, and the fans' and the league's posts after a game
// of the user's club. The season's MVP post is the shared one.

#include "text/BasePersonaEngine.h"

#include <string>

namespace xb {

class HockeyGameScore;
class HockeyTeam;

class HockeyPersonaEngine : public BasePersonaEngine {
public:
    using BasePersonaEngine::BasePersonaEngine;

    // The shared feed content with hockey's own lists over it.
    void Init() override;
    // Two fan posts, the end summary and, outside the playoffs, the club's
    // post; then the feed is saved. Equal scores count as the visitors' win.
    void GenerateMessagesForGame(const IStringProvider& stringProvider, const HockeyGameScore& gameScore,
                                 const HockeyTeam& homeTeam, const HockeyTeam& awayTeam, bool isPlayoffs,
                                 const std::string& playerTeamId);
};

} // namespace xb
