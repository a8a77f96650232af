#pragma once
// The roster rules behind the actions of a player card: which sends to the
// minor team and which role changes the club's roster can bear, when a batter
// may still change position, and the titles a card shows as chips.

#include "sports/baseball/BaseballTeam.h"

#include <optional>
#include <string>
#include <vector>

namespace xb {

class PlayerCardRules {
public:
    // The fewest of each kind a club keeps on its roster.
    static constexpr int MIN_BATTERS = 13;
    static constexpr int MIN_STARTERS = 5;
    static constexpr int MIN_RELIEVERS = 3;

    struct Refusal {
        std::string Key;
        // The roster count the message names, when it names one.
        std::optional<int> Limit;
    };

    // The first check that keeps the player from going down to the minor team.
    static std::optional<Refusal> MinorTeamRefusal(const BaseballTeam& team, const BaseballPlayer& player,
                                                   bool isFavoritePlayer);
    // Moving a natural starter to the bullpen, or back to the rotation.
    static std::optional<Refusal> RoleChangeRefusal(const BaseballTeam& coachTeam, const BaseballPitcher& pitcher);

    // What the position change asks of the batter and of the club that pays
    // it: the very rule BaseballTeamBuilder::ChangeBatterPosition applies.
    static bool CanChangePosition(const BaseballTeam& payingTeam, const BaseballBatter& batter,
                                  const std::string& newPosition);
    // The batter may be offered the change at all: defence trained, his one
    // change unused, not legendary, and the club can pay it.
    static bool CanOfferPositionChange(const BaseballTeam& payingTeam, const BaseballBatter& batter);
    // Changes the position when the rule allows it; false when nothing changed.
    static bool ChangePosition(BaseballTeam& payingTeam, BaseballBatter& batter, const std::string& newPosition);

    // One chip per run of equal title ids, in ascending id order: the title
    // text of the catalogue (id n at element n - 1) with "POSITION" replaced,
    // followed by `countFormat` with the run's length when it is longer than
    // one. Ids the catalogue does not know, or knows without a text, give none.
    static std::vector<std::string> TitleChips(std::vector<int> titleIds, const std::vector<std::string>& catalogue,
                                               const std::string& countFormat, const std::string& positionLabel);
};

} // namespace xb
