#pragma once
// The result of one game between two teams; each sport fills in its own score.

#include <string>

#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>

namespace xb {

class SportsTeam;

class GameScore {
public:
    virtual ~GameScore() = default;

    // The game score of the given team's pitching; sports without pitchers answer a value of their own.
    virtual int GetGameScoreForPitcher(const SportsTeam& pitcherTeam) const = 0;
    virtual std::string GetWinnerTeamId() const = 0;
    virtual std::string GetLoserTeamId() const = 0;
    virtual int GetHomeTeamScore() const = 0;
    virtual int GetVisitorTeamScore() const = 0;

    std::string id;
    std::string homeTeamId;
    std::string visitorTeamId;

    template <class Archive> void serialize(Archive& ar) { ar(id, homeTeamId, visitorTeamId); }

protected:
    GameScore() = default;
};

} // namespace xb
