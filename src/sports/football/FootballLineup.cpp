/*
 * Sorts a team's players into the groups a game reads and answers random picks by place, an index
 * into the offence or defence list. Of builds everything at once; GameLineup keeps the result on
 * the team and rebuilds it when IsFor finds the roster changed. Picks go through bit masks when
 * both lists fit, and through the position lists otherwise.
 */
#include "sports/football/FootballLineup.h"

#include "sports/football/FootballGameHelper.h"
#include "sports/football/FootballTeam.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace xb {

FootballLineup FootballLineup::Of(const FootballTeam& team) {
    FootballLineup lineup;
    lineup.offence = team.GetListPlayersOnOffense(true);
    lineup.defence = team.GetListPlayersOnDefense(true);
    // The outer loop runs over the positions, so the result is grouped in the order they are
    // named: the linemen come out as centers, then guards, then tackles, each group in lineup
    // order.
    const auto byPosition = [](const Players& players, std::initializer_list<int> positions) {
        Players picked;
        for (const int position : positions)
            for (const auto& player : players)
                if (player->playerPosition == position) picked.push_back(player);
        return picked;
    };
    using P = FootballPlayer;
    lineup.linemen = byPosition(lineup.offence, {P::POSITION_CENTER, P::POSITION_GUARD, P::POSITION_TACKLE});
    lineup.front = byPosition(
        lineup.defence, {P::POSITION_DEFENSIVE_END, P::POSITION_DEFENSIVE_TACLE, P::POSITION_LINEBACKER});
    if (!lineup.offence.empty()) {
        // The first offensive player holds the role unless he is no quarterback and another one is
        // found, so this stays null only for an empty offence.
        lineup.quarterback = lineup.offence.front();
        if (lineup.quarterback->playerPosition != P::POSITION_QUATERBACK)
            if (auto quarterback =
                    FootballGameHelper::getPlayerAtPosition(lineup.offence, P::POSITION_QUATERBACK))
                lineup.quarterback = quarterback;
    }
    const Players specialTeam = team.GetListPlayersOnSpecialTeam();
    lineup.kicker = FootballGameHelper::getPlayerAtPosition(specialTeam, P::POSITION_KICKER);
    if (!lineup.kicker && !lineup.offence.empty()) lineup.kicker = lineup.offence.front();
    lineup.punter = FootballGameHelper::getPlayerAtPosition(specialTeam, P::POSITION_KICKOFF_RETURNER);
    for (const auto& player : lineup.offence)
        lineup.offencePositions.push_back(player->playerPosition);
    for (const auto& player : lineup.defence)
        lineup.defencePositions.push_back(player->playerPosition);
    for (const Players* players :
         {&std::as_const(lineup.offence), &std::as_const(lineup.defence), &specialTeam})
        for (const auto& player : *players)
            lineup.withGameTime.push_back(player.get());
    // The binary search below needs this order. A player who is in two of the lists appears twice,
    // which does not disturb the search.
    std::sort(lineup.withGameTime.begin(), lineup.withGameTime.end());
    // A place is one bit of a 64-bit mask. One list that is too long turns the masks off for both
    // sides.
    lineup.hasPlaceMasks = lineup.offence.size() <= FootballGameHelper::MAX_MASKED_PLACES &&
                           lineup.defence.size() <= FootballGameHelper::MAX_MASKED_PLACES;
    if (lineup.hasPlaceMasks) {
        lineup.offencePlaces = FootballGameHelper::PlacesByPosition(lineup.offencePositions);
        lineup.defencePlaces = FootballGameHelper::PlacesByPosition(lineup.defencePositions);
    }
    lineup.roster.reserve(team.ListPlayers.size());
    lineup.rosterGameTime.reserve(team.ListPlayers.size());
    for (const auto& player : team.ListPlayers) {
        lineup.roster.emplace_back(player.get(), player->playerPosition);
        // Pushed in step with roster, so the same index means the same player in both.
        lineup.rosterGameTime.push_back(
            std::binary_search(lineup.withGameTime.begin(), lineup.withGameTime.end(), player.get()));
    }
    return lineup;
}

int FootballLineup::RandomOffencePlace(std::uint32_t positions) const {
    return hasPlaceMasks ? FootballGameHelper::getRandomPlaceAtPosition(offencePlaces, positions)
                         : FootballGameHelper::getRandomPlaceAtPosition(offencePositions, positions);
}

int FootballLineup::RandomDefencePlace(std::uint32_t positions) const {
    return hasPlaceMasks ? FootballGameHelper::getRandomPlaceAtPosition(defencePlaces, positions)
                         : FootballGameHelper::getRandomPlaceAtPosition(defencePositions, positions);
}

int FootballLineup::ReceiverPlace(const FootballGameStrategy& play) const {
    return hasPlaceMasks ? FootballGameHelper::getBestReceiverPlace(offencePlaces, offence.size(), play)
                         : FootballGameHelper::getBestReceiverPlace(offencePositions, play);
}

int FootballLineup::ReceiverPlace(const FootballGameStrategy& play, FootballPlacePicks& picks) const {
    // Without masks there is nothing to list, so picks stays untouched.
    if (!hasPlaceMasks) return ReceiverPlace(play);
    // Each request for positions goes through picks, so its list of places is shared with
    // RandomOffencePlace.
    return FootballGameHelper::BestReceiverPlace(
        [&](std::uint32_t wanted) { return picks.Pick(offencePlaces, wanted); }, offence.size(), play);
}

// Turns the mask into a list of places, lowest first. For accepted 10110 in binary the loop stores
// 1, 2 and 4, clearing the lowest set bit each round, and count ends at 3. A 64-bit mask cannot
// overflow the 64 entries. Setting places also marks the slot as taken, and an empty result is
// kept as a list with count 0.
void FootballPlacePicks::Fill(List& list, const PlaceMasks& places, std::uint32_t wanted) {
    std::uint64_t accepted = FootballGameHelper::AcceptedPlaces(places, wanted);
    list.places = &places;
    list.wanted = wanted;
    list.count = 0;
    for (; accepted != 0; accepted &= accepted - 1)
        list.at[list.count++] = static_cast<std::uint8_t>(std::countr_zero(accepted));
}

int FootballPlacePicks::PickUnlisted(const PlaceMasks& places, std::uint32_t wanted) {
    return FootballGameHelper::getRandomPlaceAtPosition(places, wanted);
}

bool FootballLineup::IsFor(const FootballTeam& team) const {
    // Given both ends, equal also fails on different lengths, so a signing or a release is noticed
    // as well as a reordering or a change of position. The stored pointers are compared, not
    // followed.
    return std::equal(roster.begin(), roster.end(), team.ListPlayers.begin(), team.ListPlayers.end(),
                      [](const auto& built, const auto& player) {
                          return built.first == player.get() && built.second == player->playerPosition;
                      });
}

// A rebuild replaces the team's pointer and leaves the old lineup alone, so a caller still holding
// it keeps a complete one. Changes to a player other than his position need no rebuild, as the
// lineup points at the players themselves.
std::shared_ptr<const FootballLineup> FootballTeam::GameLineup() const {
    if (!gameLineup_ || !gameLineup_->IsFor(*this))
        gameLineup_ = std::make_shared<const FootballLineup>(FootballLineup::Of(*this));
    return gameLineup_;
}

} // namespace xb
