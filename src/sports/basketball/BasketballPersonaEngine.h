#pragma once
// The social feed of a basketball game: the posts every sport shares, read
// from basketball's own feed texts, the fans' and the league's posts after a
// game of the user's team, and the defensive player of the year's post.
// A basketball game gets no interview post.

#include "text/BasePersonaEngine.h"

#include <string>

namespace xb {

class BasketballGameScore;
class BasketballTeam;

class BasketballPersonaEngine : public BasePersonaEngine {
public:
    using BasePersonaEngine::BasePersonaEngine;

    // The shared feed content with basketball's own lists over it.
    void Init() override;
    // Two fan posts on different samples, the end summary and, outside the
    // playoffs, the team's post; then the feed is saved. Equal scores count
    // as the visitors' win.
    void GenerateMessagesForGame(const IStringProvider& stringProvider, const BasketballGameScore& gameScore,
                                 const BasketballTeam& homeTeam, const BasketballTeam& awayTeam, bool isPlayoffs,
                                 const std::string& playerTeamId);
    void AddDpoyMessage(const IStringProvider& stringProvider, const SportsPlayer& player, const SportsTeam& team,
                        IPostmanEngine& postmanEngine);
};

} // namespace xb
