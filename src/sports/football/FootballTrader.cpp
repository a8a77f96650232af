/*
 * Puts values on players and draft picks, judges proposed trades, searches the league for players
 * obtainable for a given one, and carries trades out. Two scales are at work: what the coach
 * offers is priced by one formula and what he asks for by another, and the difference decides the
 * answer. The tests change neither team. Carrying a trade out checks only that the players are on
 * their rosters, so value, money, squad size and pick limits have to be tested before it.
 */
#include "sports/football/FootballTrader.h"

#include "franchise/Trader.h"
#include "model/DotNetFormat.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "sports/football/FootballPlayer.h"
#include "sports/football/FootballSeason.h"
#include "sports/football/FootballTeam.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

constexpr int COACH_PICK_BASE_RATING = 90;
constexpr int COACH_PICK_ROUND_STEP = 10;
constexpr int COACH_PICK_LEAST_RATING = 50;
constexpr int COACH_PICK_BASE_POTENTIAL = 3;
constexpr int SEARCH_TOP_RATING = 90;
constexpr int SEARCH_RATING_LIMIT = 85;
constexpr const char* NO_TRADE_OFFERS = "We generate no trade offer for now";

struct RosterGroups {
    int offense = 0;
    int defense = 0;
    int specialTeam = 0;

    // Relies on the order of the position codes: offence below the first defensive code, defence
    // from there up to the kicker, special team from the kicker on. A change of 1 adds a player
    // and -1 takes one away.
    void Count(int position, int change) {
        if (position < FootballPlayer::FIRST_DEFENSIVE_POSITION)
            offense += change;
        else if (position < FootballPlayer::POSITION_KICKER)
            defense += change;
        else
            specialTeam += change;
    }
};

// Below the curve rating the value is simply rating plus potential. From there on a cubic takes
// over and potential no longer counts: on the curve a 90 is worth 172 and a 95 is worth 226, so a
// few points at the top weigh heavily.
int CoachValue(double rating, int potential) {
    if (rating < Trader::COACH_SCALE_CURVE_RATING) return static_cast<int>(rating + potential);
    const double square = rating * rating;
    const double cube = square * rating;
    return static_cast<int>(0.0794 * cube - 21.429 * square + 1936.6 * rating - 58429);
}

// The lists hold general sports players, but the squad groups need a football position; a player
// of another sport ends the check with an exception.
const FootballPlayer& AsFootballPlayer(const SportsPlayer& player) {
    const auto* football = dynamic_cast<const FootballPlayer*>(&player);
    if (!football) throw std::invalid_argument("A football trade moves football players only");
    return *football;
}

std::shared_ptr<SportsPlayer> Best(const FootballTrader::PlayerList& players) {
    return ListExtensions::MaxByOrDefault(players, [](const auto& player) { return player->GetPlayerRating(); });
}

// An empty list passes, so one side of a trade may give no players. The null test comes first
// because the lookup reads the player's Id.
bool Holds(const FootballTeam& team, const FootballTrader::FootballPlayers& players) {
    return std::all_of(players.begin(), players.end(),
                       [&team](const auto& player) { return player && team.getFootballPlayerById(player->Id); });
}

// The list must not be the giving team's own roster, since players are removed from that roster
// while the list is being walked.
void Move(const FootballTrader::FootballPlayers& players, FootballTeam& from, FootballTeam& to) {
    for (const auto& player : players) {
        player->addOrRemoveMorale(FootballTrader::MORALE_LOST_WHEN_TRADED);
        player->ListOfferedContract.clear();
        from.RemovePlayerById(player->Id);
        to.AddNewPlayer(player, true);
        // The giving team loses exactly what the receiving team gains: the player's popularity, up
        // to the cap.
        const int bonus = std::min(FootballTrader::MOST_POPULARITY_MOVED, player->Popularity());
        from.AddPopularity(-bonus);
        to.AddPopularity(bonus);
    }
}

} // namespace

FootballTrader::Offers FootballTrader::generateTradeOffersBetweenTeams(const std::vector<std::shared_ptr<FootballTeam>>&,
                                                                       const std::string&, IAnalyticsSender*) {
    Logger::Log(NO_TRADE_OFFERS);
    return {};
}

void FootballTrader::acceptTrade(const TradeOffer&) {
    Logger::Log(NO_TRADE_OFFERS);
}

// The curve falls below zero for weak players: off the trade block an 80 is worth 157 but a 40 is
// worth -21, which lowers the total asked. The cast drops the fraction.
int FootballTrader::getPlayerTradeRating(const SportsPlayer& player, bool isOnTradeBlock) {
    const double rating = player.GetPlayerRating();
    const double factor = isOnTradeBlock ? Trader::TRADE_BLOCK_FACTOR : 1.0;
    return static_cast<int>(factor * (0.0424 * rating * rating - 0.6182 * rating - 64.827));
}

int FootballTrader::getCoachPlayerTradeRating(const SportsPlayer& player) {
    return CoachValue(player.GetPlayerRating(), player.Potential());
}

// Prices a pick as if it were a player, with rounds counted from 0. Position 5 in round 1 gives 90
// - 5 - 10 = 75 and potential 2, or 77 on the linear part of CoachValue. Position 12 in round 3
// would give 48 and is raised to 50.
int FootballTrader::GetCoachDraftPickValue(int position, int round) {
    const int rating = std::max(COACH_PICK_BASE_RATING - position - COACH_PICK_ROUND_STEP * round,
                                COACH_PICK_LEAST_RATING);
    return CoachValue(rating, COACH_PICK_BASE_POTENTIAL - round);
}

// Projects the squad after the trade without touching the team. Each group must reach its own
// minimum, so spare attackers cannot make up for missing defenders.
bool FootballTrader::IsTradeAcceptableRegardingRosterSize(const FootballTeam& team, const PlayerList& listSentPlayers,
                                                          const PlayerList& listReceivedPlayers) {
    RosterGroups groups;
    // Players on an international contract are left out of the count; those with no contract are
    // included.
    for (const auto& player : team.ListPlayers)
        if (!player->CurrentContract || !player->CurrentContract->isInternational)
            groups.Count(player->playerPosition, 1);
    for (const auto& player : listReceivedPlayers)
        groups.Count(AsFootballPlayer(*player).playerPosition, 1);
    for (const auto& player : listSentPlayers)
        groups.Count(AsFootballPlayer(*player).playerPosition, -1);
    return groups.offense >= LEAST_SQUAD_PLAYERS && groups.defense >= LEAST_SQUAD_PLAYERS &&
           groups.specialTeam >= LEAST_SPECIAL_TEAM_PLAYERS;
}

bool FootballTrader::IsTradeAcceptableWithMoneyAndRoster(const FootballTeam& firstTeam, const FootballTeam& secondTeam,
                                                         const PlayerList& playersSentToFirst,
                                                         const PlayerList& playersSentToSecond) {
    // Both checks take the players sent before those received, so the two lists change places
    // between the teams.
    return Trader::IsTradeAcceptableRegardingTeamMoney(firstTeam, playersSentToSecond, playersSentToFirst) &&
           Trader::IsTradeAcceptableRegardingTeamMoney(secondTeam, playersSentToFirst, playersSentToSecond) &&
           IsTradeAcceptableRegardingRosterSize(firstTeam, playersSentToSecond, playersSentToFirst) &&
           IsTradeAcceptableRegardingRosterSize(secondTeam, playersSentToFirst, playersSentToSecond);
}

bool FootballTrader::IsTradeAcceptableWithPicks(const FootballSeason& season, const FootballTeam& coachTeam,
                                                int picksGivenByCoach, int pickReceivedByCoach) {
    const auto owners = [](const FootballTeam& team) {
        return std::vector<const std::string*>{&team.FirstPickTeamGivenToId, &team.SecondPickTeamGivenToId,
                                               &team.ThirdPickTeamGivenToId, &team.FourthPickTeamGivenToId};
    };
    // Starts from a full set of own picks, takes off those with a new owner and adds those across
    // the league that name this team. With one given away and two acquired, the count is
    // DRAFT_ROUNDS + 1 before this trade's own picks are applied.
    int picks = DRAFT_ROUNDS;
    for (const auto* owner : owners(coachTeam))
        if (!owner->empty()) --picks;
    for (const auto& team : season.ListTeams)
        for (const auto* owner : owners(*team))
            if (*owner == coachTeam.Id) ++picks;
    return picks + pickReceivedByCoach - picksGivenByCoach <= MOST_PICKS_HELD;
}

// The result is the value asked minus the value offered: above zero is what the offer still lacks,
// while zero or less means it is enough. A trade with an empty side is refused outright.
int FootballTrader::IsTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers,
                                                   const PlayerList& listSecondTeamPlayers,
                                                   const std::vector<std::string>* secondTeamTradeBlock) {
    if (listFirstTeamPlayers.empty() || listSecondTeamPlayers.empty()) return Trader::REFUSED;
    const auto bestAsked = Best(listSecondTeamPlayers);
    // A shortcut for modest players, decided on ratings instead of trade values. Asked for 70 and
    // 60, and offered a 72 with potential 3 and a 58 with potential 1, the team agrees if 70 is
    // below the curve: 72 beats 70, and 134 beats 130.
    if (bestAsked && bestAsked->GetPlayerRating() < Trader::COACH_SCALE_CURVE_RATING) {
        const auto bestOffered = Best(listFirstTeamPlayers);
        int askedRatings = 0;
        for (const auto& player : listSecondTeamPlayers)
            askedRatings += player->GetPlayerRating();
        int offeredRatings = 0;
        for (const auto& player : listFirstTeamPlayers)
            offeredRatings += player->GetPlayerRating() + player->Potential();
        if (bestOffered && bestOffered->GetPlayerRating() > bestAsked->GetPlayerRating() &&
            askedRatings < offeredRatings)
            return 0;
    }
    int offeredValue = 0;
    // Offered players at or below the threshold count for nothing, so a pile of weak ones cannot
    // buy a good one. The asked side has no such filter.
    for (const auto& player : listFirstTeamPlayers)
        if (player->GetPlayerRating() + player->Potential() > Trader::VALUED_MIN_RATING_AND_POTENTIAL)
            offeredValue += getCoachPlayerTradeRating(*player);
    int askedValue = 0;
    for (const auto& player : listSecondTeamPlayers)
        askedValue += getPlayerTradeRating(*player, ListExtensions::Contains(secondTeamTradeBlock, player->Id));
    Logger::Log(DotNetFormat::Format("first team rating: {0}. Second team rating: {1}", {offeredValue, askedValue}));
    return askedValue - offeredValue;
}

FootballTrader::FootballPlayers FootballTrader::TradeAroundGivenPlayer(
    const FootballTeam& coachTeam, const std::shared_ptr<FootballPlayer>& playerForSearch,
    const FootballSeason& season) {
    const PlayerList offer = {playerForSearch};
    // Reads the given player at once, so he must not be null.
    const int maxRating = Trader::GetCoachPlayerTradeRating(*playerForSearch);
    const int searchedRating = playerForSearch->GetPlayerRating();
    FootballPlayers kept;
    for (const auto& team : season.ListTeams) {
        if (team->Id == coachTeam.Id) continue;
        for (const auto& player : team->ListPlayers) {
            const int rating = player->GetPlayerRating();
            // A player worth less than the offer may be rated up to 89. One worth as much or more
            // must be rated below both the offered player and 85: against an offered 80, a 79
            // passes and an 80 does not.
            const bool passes = Trader::GetPlayerTradeRating(*player, false) < maxRating
                                    ? rating < SEARCH_TOP_RATING
                                    : rating < searchedRating && rating < SEARCH_RATING_LIMIT;
            if (!passes) continue;
            const PlayerList asked = {player};
            // Above zero the other team wants more than the offered player, so this candidate is
            // dropped.
            if (Trader::IsTradeAcceptableForSecondTeam(offer, asked, nullptr, nullptr, nullptr, -1, -1,
                                                       SEARCH_RATING_LIMIT) > 0)
                continue;
            if (!IsTradeAcceptableWithMoneyAndRoster(coachTeam, *team, asked, offer)) continue;
            if (!player->CurrentContract || player->CurrentContract->IsRestrictedByFa) continue;
            kept.push_back(player);
        }
    }
    // A short result comes back in league order, unsorted; only a longer one is ranked and cut.
    // Callers can't count on the best player being first.
    if (kept.size() <= static_cast<std::size_t>(SEARCH_RESULTS)) return kept;
    std::stable_sort(kept.begin(), kept.end(), [](const auto& first, const auto& second) {
        return first->GetPlayerRating() > second->GetPlayerRating();
    });
    kept.resize(SEARCH_RESULTS);
    return kept;
}

bool FootballTrader::ValidateTrade(FootballTeam& coachTeam, FootballTeam& secondTeam,
                                   FootballPlayers& listCoachTeamSelectedPlayers,
                                   FootballPlayers& listSecondTeamSelectedPlayers,
                                   std::vector<int>& listCoachTeamPicksGiven,
                                   std::vector<int>& listSecondTeamPicksGiven) {
    // Both sides are checked before anything moves, so a false return leaves teams and lists as
    // they were. Past this point there is no way back.
    if (!Holds(coachTeam, listCoachTeamSelectedPlayers) || !Holds(secondTeam, listSecondTeamSelectedPlayers))
        return false;
    Move(listCoachTeamSelectedPlayers, coachTeam, secondTeam);
    Move(listSecondTeamSelectedPlayers, secondTeam, coachTeam);
    GivePicksFromTrade(coachTeam, secondTeam, listCoachTeamPicksGiven);
    GivePicksFromTrade(secondTeam, coachTeam, listSecondTeamPicksGiven);
    // The caller's own lists are emptied, so the same selection cannot be carried out twice. A
    // second call with them would move nothing and still return true.
    listCoachTeamSelectedPlayers.clear();
    listSecondTeamSelectedPlayers.clear();
    listCoachTeamPicksGiven.clear();
    listSecondTeamPicksGiven.clear();
    return true;
}

void FootballTrader::GivePicksFromTrade(FootballTeam& givingTeam, const FootballTeam& receivingTeam,
                                        const std::vector<int>& listPicks) {
    for (const int round : listPicks) {
        // Rounds count from 0, and any number other than 0, 1 or 2 lands on the fourth pick. The
        // new owner's id overwrites the one stored before.
        auto& owner = round == 0   ? givingTeam.FirstPickTeamGivenToId
                      : round == 1 ? givingTeam.SecondPickTeamGivenToId
                      : round == 2 ? givingTeam.ThirdPickTeamGivenToId
                                   : givingTeam.FourthPickTeamGivenToId;
        owner = receivingTeam.Id;
    }
}

} // namespace xb
