#pragma once
// The duels that decide a football snap: who carries or is targeted, whether a
// blocker holds, a sack, a fumble, a throw and its length, the catch or the
// interception, the run and the field goal. Each reads the players' careers and
// the two plays and draws from the shared generator; a percent chance is
// compared with a d100, a fraction with a uniform draw in [0, 1).

#include "model/RandomExtension.h"
#include "sports/football/FootballGameStrategy.h"
#include "sports/football/FootballLineup.h"
#include "sports/football/FootballPlayer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace xb {

class FootballRushingCurve;
class FootballTeam;

class FootballGameHelper {
public:
    using Players = std::vector<std::shared_ptr<FootballPlayer>>;

    static constexpr int PLAYS_PER_GAME = 160;
    static constexpr int PROBABILITY_TO_NOT_RUSH = 70;
    static constexpr int COUNTERED_GUARD_BONUS = 5;

    // The first player at the position; none when there is none.
    static std::shared_ptr<FootballPlayer> getPlayerAtPosition(const Players& players, int position);
    // The players own the one picked: a snap picks several, without copying the pointer.
    static FootballPlayer* getRandomPlayerAtPosition(const Players& players,
                                                     const std::vector<int>& positions);
    // The positions as one bit each; every position code is below 32.
    // Inline, as a snap's picks ask for the play's positions each time.
    static std::uint32_t PositionMask(const std::vector<int>& positions) {
        std::uint32_t wanted = 0;
        for (const int position : positions)
            if (position >= 0 && position < 32) wanted |= 1u << position;
        return wanted;
    }
    // The same pick as getRandomPlayerAtPosition, made from the players' position
    // codes in list order: the place picked, -1 (and no draw) for none.
    static int getRandomPlaceAtPosition(const std::vector<int>& playerPositions, std::uint32_t wanted);
    // For each position code, the places of a list's players at it as bits, for a list of at most 64.
    using PlaceMasks = FootballPlacePicks::PlaceMasks;
    static constexpr std::size_t MAX_MASKED_PLACES = 64;
    static PlaceMasks PlacesByPosition(const std::vector<int>& playerPositions);
    // The places, as bits, of the players at any of the wanted positions.
    static std::uint64_t AcceptedPlaces(const PlaceMasks& places, std::uint32_t wanted);
    // The same pick again from the masks of the list: the places a position's
    // bit selects, counted and drawn among without reading every place.
    static int getRandomPlaceAtPosition(const PlaceMasks& places, std::uint32_t wanted);
    // A listed player of the play, else a wide receiver or tight end, else the
    // second player; the first or none for a list shorter than two.
    static FootballPlayer* getBestReceiver(const Players& players, const FootballGameStrategy& play);
    // The same pick from the players' position codes: the place, -1 for an empty list.
    static int getBestReceiverPlace(const std::vector<int>& playerPositions,
                                    const FootballGameStrategy& play);
    // The same from the masks of a list of that many players.
    static int getBestReceiverPlace(const PlaceMasks& places, std::size_t players,
                                    const FootballGameStrategy& play);
    // The same rule from any pick of a place at some positions (-1, and no draw, for none)
    // among a list of that many players.
    static constexpr std::uint32_t RECEIVER_POSITIONS =
        1u << FootballPlayer::POSITION_WIDE_RECEIVER | 1u << FootballPlayer::POSITION_TIGHT_END;
    template <class PickAt>
    static int BestReceiverPlace(PickAt pickAt, std::size_t players, const FootballGameStrategy& play) {
        int place = -1;
        if (!play.listPlayerPositions.empty()) place = pickAt(PositionMask(play.listPlayerPositions));
        if (place < 0) place = pickAt(RECEIVER_POSITIONS);
        if (place >= 0) return place;
        if (players >= 2) return 1;
        return players == 0 ? -1 : 0;
    }

    // True when the defender beats the blocker.
    static bool TryToPassGuard(const FootballPlayer& lineman, const FootballPlayer& defender, bool countered,
                               bool isRunningPlay);
    // The two halves of TryToPassGuard: the defender's edge over the blocker,
    // which stays the same through a game, and the roll against it.
    static int GuardBeatChance(const FootballPlayer& lineman, const FootballPlayer& defender,
                               bool isRunningPlay);
    // Inline, as a snap rolls it for every pair of the line.
    static bool BeatsBlocker(int chance, bool countered) {
        return chance + (countered ? COUNTERED_GUARD_BONUS : 0) >= RandomExtension::RollD100();
    }
    static bool TryToSackQb(const FootballPlayer& quarterback, const FootballPlayer& defender, bool countered,
                            int offenceBonus);
    static bool tryToFumble(const FootballPlayer& quarterback);
    static int getSackMalusForQuaterback(const Players& players, bool countered);
    static double GetPassMinRange(int playType);
    static double GetPassMaxRange(int playType);
    // The yards of a completed throw; 0 when incomplete.
    static int TryToMakePass(const FootballPlayer& quarterback, const FootballPlayer& receiver, int malus,
                             int passingDistance, const FootballGameStrategy& offencePlay,
                             const FootballGameStrategy& defencePlay, bool countered,
                             int offenceCoachingStyle, int defenceCoachingStyle, bool isCoachTeam);
    // True when the receiver holds the ball.
    static bool tryToReceivePass(const FootballPlayer& receiver, const FootballPlayer& defender, int yards,
                                 bool countered);
    static bool TryToIntercept(const FootballPlayer& quarterback, const FootballPlayer& defender,
                               const FootballGameStrategy& offencePlay,
                               const FootballGameStrategy& defencePlay, bool countered);
    // The yards of the run, 0 also for no run. The user's team's stop chance
    // falls by the difficulty factor, which the game reads once.
    static int TryToRush(const FootballPlayer& rusher, const FootballPlayer& defender, bool isRunningPlay,
                         const FootballGameStrategy& offencePlay, const FootballGameStrategy& defencePlay,
                         bool countered, int offenceCoachingStyle, int defenceCoachingStyle, bool isCoachTeam,
                         int difficultyFactor, const FootballRushingCurve& rushingCurve);
    static bool TryToKickForFieldGoal(const FootballPlayer& kicker, int distanceToGoal);
    // The expected winning fraction of the team's points; 0.5 before any
    // point, 0 without a point scored.
    static double GetPythagoreanProjection(const FootballTeam& team);
};

} // namespace xb
