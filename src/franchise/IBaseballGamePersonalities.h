#pragma once
// What a finished game of the user's team tells the players' personalities:
// the result and the score, remembered by the players of `team`.

namespace xb {

class BaseballGame;
class BaseballTeam;
class SeasonConfig;

class IBaseballGamePersonalities {
public:
    virtual ~IBaseballGamePersonalities() = default;
    virtual void OnBaseballGamePlayed(const SeasonConfig& seasonConfig, const BaseballGame& game,
                                      const BaseballTeam& team, const BaseballTeam& otherTeam) = 0;
};

} // namespace xb
