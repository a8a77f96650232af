#pragma once
// A team's players as they stand for a whole game (no substitutions), sorted
// into the groups a snap reads. It depends on the roster's order and the
// players' positions alone, so a team keeps it from game to game and builds it
// again only when one of them changes.

#include "model/RandomExtension.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace xb {

class FootballGameStrategy;
class FootballPlayer;
class FootballTeam;

// The places a random pick by positions chooses among, listed on the first pick
// from each place masks and positions, so that a later pick draws from its list
// instead of gathering and counting the places again. The masks must stay put and
// unchanged while it is in use: a game keeps one for its two lineups.
class FootballPlacePicks {
public:
    // For each position code, the places at it as bits.
    using PlaceMasks = std::array<std::uint64_t, 32>;

    // The pick of FootballGameHelper::getRandomPlaceAtPosition from the masks, with its draw.
    // Inline, as a snap picks two or three times.
    int Pick(const PlaceMasks& places, std::uint32_t wanted) {
        std::size_t slot = Slot(places, wanted);
        for (std::size_t probe = 0; probe < SLOTS; ++probe, slot = (slot + 1) % SLOTS) {
            List& list = lists_[slot];
            if (list.places == &places && list.wanted == wanted) [[likely]]
                return Draw(list);
            if (!list.places) {
                Fill(list, places, wanted);
                return Draw(list);
            }
        }
        // A full table, which a game's few plays never fill.
        return PickUnlisted(places, wanted);
    }

private:
    static constexpr std::size_t SLOTS = 32;
    struct List {
        const PlaceMasks* places = nullptr;
        std::uint32_t wanted = 0;
        std::uint32_t count = 0;
        std::array<std::uint8_t, 64> at{};
    };

    static std::size_t Slot(const PlaceMasks& places, std::uint32_t wanted) {
        const auto key = (reinterpret_cast<std::uintptr_t>(&places) >> 8) + wanted;
        return static_cast<std::size_t>(key * 0x9E3779B97F4A7C15ull >> 59) % SLOTS;
    }
    // None, and no draw, from an empty list; no draw either from a list of one.
    static int Draw(const List& list) {
        if (list.count == 0) return -1;
        return list
            .at[static_cast<std::size_t>(RandomExtension::NextInt(0, static_cast<int>(list.count) - 1))];
    }
    static void Fill(List& list, const PlaceMasks& places, std::uint32_t wanted);
    static int PickUnlisted(const PlaceMasks& places, std::uint32_t wanted);

    std::array<List, SLOTS> lists_{};
};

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
    FootballPlacePicks::PlaceMasks offencePlaces{};
    FootballPlacePicks::PlaceMasks defencePlaces{};
    bool hasPlaceMasks = false;
    // The place of a random player of the offence or the defence at one of
    // the positions, -1 (and no draw) for none.
    int RandomOffencePlace(std::uint32_t positions) const;
    int RandomDefencePlace(std::uint32_t positions) const;
    // The offence's place of the play's receiver, -1 for an empty offence.
    int ReceiverPlace(const FootballGameStrategy& play) const;
    // The same picks, with the same draws, from the lists of places kept in picks.
    int RandomOffencePlace(std::uint32_t positions, FootballPlacePicks& picks) const {
        return hasPlaceMasks ? picks.Pick(offencePlaces, positions) : RandomOffencePlace(positions);
    }
    int RandomDefencePlace(std::uint32_t positions, FootballPlacePicks& picks) const {
        return hasPlaceMasks ? picks.Pick(defencePlaces, positions) : RandomDefencePlace(positions);
    }
    int ReceiverPlace(const FootballGameStrategy& play, FootballPlacePicks& picks) const;

    // What it was built from: each roster player and his position, in roster order.
    std::vector<std::pair<const FootballPlayer*, int>> roster;
    // By roster place, whether the player is in withGameTime.
    std::vector<bool> rosterGameTime;
};

} // namespace xb
