#pragma once
// The facts a post-game press interview is about, gathered from the coach
// team's game of the previous game day: the result, the starter, the best
// batter, the opponent, the players with expiring contracts, in a slump or
// in the MVP race, and the coach's reputations. They become the variables
// of the interview's conversation, in a fixed order.

#include "text/ConversationRunner.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class BaseballGameScore;
class BaseballSeason;
class BaseballTeam;
class IInterviewMoods;
class PlayerProfile;

class PressInterviewFacts {
public:
    // A batter slumps below this season OPS when his career OPS is more than SLUMP_GAP higher.
    static constexpr double SLUMP_OPS = 0.75;
    static constexpr double SLUMP_GAP = 0.15;

    // Where the clubhouse moods come from; none reads every clubhouse as calm.
    static void SetMoods(std::shared_ptr<IInterviewMoods> moods);

    // The game the interview is about: the first game of the coach team on
    // the day before the current one (two before in a short season); none on
    // day 0, in the off-season or on an off day.
    static std::shared_ptr<BaseballGameScore> FindGame(BaseballSeason& season,
                                                       const std::string& coachTeamId);
    // None without a game or when its starting pitcher has left the coach team.
    static std::optional<PressInterviewFacts> Gather(BaseballSeason& season, const BaseballTeam& coachTeam,
                                                     const PlayerProfile& profile,
                                                     const std::string& journalistName);

    // Every variable, in the order they are set.
    const std::vector<std::pair<std::string, ConversationRunner::Value>>& Variables() const {
        return variables;
    }
    void SetOn(ConversationRunner& runner) const;
    // "Bos 5-3 Chi": three letters of the home city, the score, three of the visitor's.
    const std::string& ScoreLabel() const { return scoreLabel; }
    const std::shared_ptr<BaseballGameScore>& Game() const { return game; }

private:
    std::vector<std::pair<std::string, ConversationRunner::Value>> variables;
    std::string scoreLabel;
    std::shared_ptr<BaseballGameScore> game;
};

} // namespace xb
