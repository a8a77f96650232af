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

    // None only for an empty list. Inline, as a game's driver calls both every snap.
    const FootballGameStrategy* Offence(int driveNumber, int driveDistance, int distanceToGoal,
                                        bool isOvertime) const {
        if (driveNumber == FOURTH_DOWN && distanceToGoal > KICK_FROM_BEYOND) {
            const bool punts = isOvertime || distanceToGoal > PUNT_FROM_BEYOND;
            if (const auto* kick = punts ? punt_ : fieldGoal_) return kick;
        }
        if (remembersOffence_ && RandomExtension::RollD100() > OFFENSE_TRUSTS_MEMORY_ABOVE) {
            const auto leverage =
                static_cast<std::size_t>(LeverageOf(driveNumber, driveDistance, distanceToGoal));
            if (const auto* play = bestOffence_[leverage]) return play;
            return Draw(normalOffence_);
        }
        // A coaching type without a play of its own calls any run or pass.
        if (RandomExtension::RollD100() < OFFENSE_FOLLOWS_COACH_BELOW)
            if (const auto* play = Draw(coachOffence_)) return play;
        return Draw(normalOffence_);
    }

    const FootballGameStrategy* Defence(int driveNumber, int driveDistance, int distanceToGoal) const {
        const FootballGameStrategy* choice = nullptr;
        if (remembersDefence_ && RandomExtension::RollD100() > DEFENSE_TRUSTS_MEMORY_ABOVE)
            choice = bestDefence_[static_cast<std::size_t>(
                LeverageOf(driveNumber, driveDistance, distanceToGoal))];
        else if (RandomExtension::RollD100() < DEFENSE_FOLLOWS_COACH_BELOW)
            choice = Draw(coachDefence_);
        else
            return Draw(anyDefence_);
        return choice ? choice : Draw(anyDefence_);
    }

private:
    static constexpr int FOURTH_DOWN = 3;
    static constexpr int KICK_FROM_BEYOND = 5;
    static constexpr int PUNT_FROM_BEYOND = 34;
    static constexpr int OFFENSE_TRUSTS_MEMORY_ABOVE = 69;
    static constexpr int OFFENSE_FOLLOWS_COACH_BELOW = 60;
    static constexpr int DEFENSE_TRUSTS_MEMORY_ABOVE = 49;
    static constexpr int DEFENSE_FOLLOWS_COACH_BELOW = 70;

    static int LeverageOf(int driveNumber, int driveDistance, int distanceToGoal) {
        return FootballStrategyNode::getLeverageType({distanceToGoal, driveNumber, driveDistance, true});
    }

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
