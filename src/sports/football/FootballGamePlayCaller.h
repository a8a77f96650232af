#pragma once
// A team's play calls through one game: the fourth-down kick rule, then the
// play its memory rates best for the situation, then its coaching preference,
// with chance in between. The memory and the coaching stay as they are while
// a game lasts, so the best play of each leverage and the plays each random
// pick chooses among are found once; a call draws what it always drew.

#include "model/RandomExtension.h"
#include "sports/football/FootballGameStrategy.h"
#include "sports/football/FootballStrategyNode.h"

#include <array>
#include <vector>

namespace xb {

class FootballTeam;

class FootballGamePlayCaller {
public:
    using Plays = std::vector<FootballGameStrategy>;

    // Both lists outlive the caller.
    FootballGamePlayCaller(const FootballTeam& team, const Plays& offencePlays, const Plays& defencePlays);

    // None only for an empty list.
    const FootballGameStrategy* Offence(int driveNumber, int driveDistance, int distanceToGoal,
                                        bool isOvertime) const;
    const FootballGameStrategy* Defence(int driveNumber, int driveDistance, int distanceToGoal) const;

private:
    using Pick = std::vector<const FootballGameStrategy*>;
    static constexpr std::size_t LEVERAGES = FootballStrategyNode::HIGH_LEVERAGE + 1;

    // A uniform pick; none, and no draw, from an empty one. Inline, as most calls draw.
    static const FootballGameStrategy* Draw(const Pick& plays) {
        if (plays.empty()) return nullptr;
        return plays[static_cast<std::size_t>(
            RandomExtension::NextInt(0, static_cast<int>(plays.size()) - 1))];
    }

    const FootballGameStrategy* punt_ = nullptr;
    const FootballGameStrategy* fieldGoal_ = nullptr;
    bool remembersOffence_ = false;
    bool remembersDefence_ = false;
    // By leverage: the catalogue's play of the best node, none when the catalogue lacks its id.
    std::array<const FootballGameStrategy*, LEVERAGES> bestOffence_{};
    std::array<const FootballGameStrategy*, LEVERAGES> bestDefence_{};
    Pick coachOffence_;
    // Any run or pass; a list of kicks alone gives one of them rather than none.
    Pick normalOffence_;
    Pick coachDefence_;
    Pick anyDefence_;
};

} // namespace xb
