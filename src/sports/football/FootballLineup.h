#pragma once
// A team's players as they stand for a whole game (no substitutions), sorted
// into the groups a snap reads. It depends on the roster's order and the
// players' positions alone, so a team keeps it from game to game and builds it
// again only when one of them changes.

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace xb {

class FootballGameStrategy;
class FootballPlayer;
class FootballTeam;

struct FootballLineup {
    using Players = std::vector<std::shared_ptr<FootballPlayer>>;

    // The lineup of the team as it stands now.
    static FootballLineup Of(const FootballTeam& team);
    // Whether the lineup was built from the team's roster as it stands now.
    bool IsFor(const FootballTeam& team) const;

    Players offence;
    Players defence;
    Players linemen;
    Players front;
    std::shared_ptr<FootballPlayer> quarterback;
    std::shared_ptr<FootballPlayer> kicker;
    std::shared_ptr<FootballPlayer> punter;
    // Sorted by address, for the game's close to look its players up in.
    std::vector<const FootballPlayer*> withGameTime;
    // The position codes of the offence and the defence, place for place:
    // a snap's random picks read these rather than every player.
    std::vector<int> offencePositions;
    std::vector<int> defencePositions;
    // For each position code, the offence's and the defence's places at it as
    // bits, when both lists fit: the picks then read no place.
    std::array<std::uint64_t, 32> offencePlaces{};
    std::array<std::uint64_t, 32> defencePlaces{};
    bool hasPlaceMasks = false;
    // The place of a random player of the offence or the defence at one of
    // the positions, -1 (and no draw) for none.
    int RandomOffencePlace(std::uint32_t positions) const;
    int RandomDefencePlace(std::uint32_t positions) const;
    // The offence's place of the play's receiver, -1 for an empty offence.
    int ReceiverPlace(const FootballGameStrategy& play) const;

    // What it was built from: each roster player and his position, in roster order.
    std::vector<std::pair<const FootballPlayer*, int>> roster;
    // By roster place, whether the player is in withGameTime.
    std::vector<bool> rosterGameTime;
};

} // namespace xb
