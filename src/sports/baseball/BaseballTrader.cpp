/*
 * Finds, checks and carries out trades between baseball teams. Computer offers start from a team's
 * needs: a wanted player is picked from another roster, a player of similar rating is sought in
 * return, and the pair must pass the money and roster checks on both sides. Accepting such an
 * offer looks the players up again by id and repeats those checks before anyone moves. Trades
 * agreed by the user take a separate path that also changes morale and popularity and records the
 * trade. The remaining functions maintain the season's trade blocks and search for players
 * obtainable for a given one.
 */
#include "sports/baseball/BaseballTrader.h"

#include "careers/IFranchisePlayerCareer.h"
#include "careers/MyFranchisePlayer.h"
#include "franchise/StaleTradeOffers.h"
#include "franchise/TradeCompletion.h"
#include "franchise/Trader.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballRosterLimits.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "store/WorkerPool.h"

#include <algorithm>
#include <cstdlib>

namespace xb {
namespace {

using PlayerList = BaseballTrader::PlayerList;

// Returns null both without a map and for a team with no entry. Otherwise the pointer leads into
// the caller's map and is valid only as long as that entry exists.
const std::vector<std::string>* BlockOf(const BaseballTrader::TradeBlockMap* tradeBlock,
                                        const std::string& teamId) {
    if (!tradeBlock) return nullptr;
    const auto entry = tradeBlock->find(teamId);
    return entry == tradeBlock->end() ? nullptr : &entry->second;
}

bool IsNeeded(const BaseballTrader::TeamNeedsMap& needs, const BaseballPlayer& player) {
    return needs.count(player.GetPositionLetter()) > 0;
}

// A player without a contract counts; only an international contract leaves him out.
bool CountsForRoster(const SportsPlayer& player) {
    return !player.CurrentContract || !player.CurrentContract->isInternational;
}

// The first of the best rated among `players` that pass `keep`.
template <class Player, class Keep>
std::shared_ptr<BaseballPlayer> BestRated(const std::vector<std::shared_ptr<Player>>& players, Keep keep) {
    // Stays null when nobody passes the test. The strict comparison keeps the earlier player on a
    // tie: among 80, 84 and 84 the first 84 is returned.
    std::shared_ptr<BaseballPlayer> best;
    for (const auto& player : players)
        if (keep(*player) && (!best || player->GetPlayerRating() > best->GetPlayerRating())) best = player;
    return best;
}

// The team's batters, then its pitchers, whose ids are listed.
PlayerList PlayersWithIds(const BaseballTeam& team, const std::vector<std::string>& ids) {
    // The result follows roster order, not the order of the ids. An id that is not on the team is
    // skipped, so the list can be shorter than the ids or empty.
    PlayerList players;
    for (const auto& batter : team.listBatters)
        if (ListExtensions::Contains(ids, batter->Id)) players.push_back(batter);
    for (const auto& pitcher : team.listPitchers)
        if (ListExtensions::Contains(ids, pitcher->Id)) players.push_back(pitcher);
    return players;
}

void MovePlayers(const PlayerList& players, BaseballTeam& from, BaseballTeam& to) {
    for (const auto& player : players) {
        Logger::Log(from.City + " sending " + player->Name);
        // Contract offers made before the move are dropped, so the player arrives at his new club
        // with none pending.
        player->ListOfferedContract.clear();
        to.AddNewPlayer(player, false);
        from.RemovePlayerById(player->Id);
    }
}

bool InvolvesFranchisePlayer(IFranchisePlayerCareer* career, const PlayerList& received,
                             const PlayerList& sent) {
    // Both the career and its player may be null, and then no trade counts as involving him.
    const MyFranchisePlayer* franchisePlayer = career ? career->GetPlayer() : nullptr;
    if (!franchisePlayer) return false;
    const auto isFranchisePlayer = [&](const std::shared_ptr<SportsPlayer>& p) {
        return p->Id == franchisePlayer->PlayerId;
    };
    return std::any_of(received.begin(), received.end(), isFranchisePlayer) ||
           std::any_of(sent.begin(), sent.end(), isFranchisePlayer);
}

// True for an empty list, so a one-sided trade passes this test.
bool HasAllPlayers(const BaseballTeam& team, const PlayerList& players) {
    return std::all_of(players.begin(), players.end(),
                       [&](const std::shared_ptr<SportsPlayer>& player) { return team.HasPlayer(player); });
}

// A trade the user agreed: each player leaves unhappy and takes his fans with him.
void SendTradedPlayers(const PlayerList& players, BaseballTeam& from, BaseballTeam& to) {
    for (const auto& player : players) {
        player->addOrRemoveMorale(BaseballTrader::TRADED_MORALE);
        from.RemovePlayerById(player->Id);
        to.AddNewPlayer(player, true);
        // The same amount leaves one club and reaches the other, with a minimum even for a player
        // of little popularity. It is read after the morale change and the move, so reordering
        // these steps could alter it.
        const int bonus = std::max(BaseballTrader::MIN_POPULARITY_TRANSFER, player->Popularity());
        from.AddPopularity(-bonus);
        to.AddPopularity(bonus);
    }
}

} // namespace

// Each team other than the user's may propose at most one trade per call, while the user's team
// can still be the one that is asked.
BaseballTrader::OfferList
BaseballTrader::GenerateTradeOffersBetweenTeams(const std::vector<std::shared_ptr<BaseballTeam>>& listTeams,
                                                const TradeBlockMap* tradeBlock,
                                                const std::string& playerTeamId) {
    OfferList offers;
    for (const auto& team : listTeams) {
        if (team->Id == playerTeamId) continue;
        SportsTeam::TeamNeeds needs = team->listTeamNeeds();
        std::erase_if(needs, [](const TeamNeed& need) { return !(need.second > NEED_THRESHOLD); });
        if (needs.empty()) continue;
        std::stable_sort(needs.begin(), needs.end(),
                         [](const TeamNeed& a, const TeamNeed& b) { return a.second > b.second; });
        // The map serves IsNeeded, which looks up a player's position letter among the needs that
        // passed the threshold.
        const TeamNeedsMap mapTeamNeeds(needs.begin(), needs.end());
        for (const auto& otherTeam : listTeams) {
            if (otherTeam == team) continue;
            // The first partner that yields an offer ends the search for this team, so the order
            // of listTeams decides between several possible partners.
            if (FindPotentialTradeWithTeam(tradeBlock, *otherTeam, *team, mapTeamNeeds, offers,
                                           otherTeam->Id == playerTeamId))
                break;
        }
    }
    return offers;
}

// Works in two stages: choose one player the proposing team needs, then look for someone to give
// in return. The wanted player is fixed after the first stage; if nothing suitable can be given
// for him, the search does not fall back on another and returns false.
bool BaseballTrader::FindPotentialTradeWithTeam(const TradeBlockMap* tradeBlock,
                                                const BaseballTeam& otherTeam, const BaseballTeam& team,
                                                const TeamNeedsMap& mapTeamNeeds, OfferList& listOffers,
                                                bool isPlayerTeam) {
    if (&otherTeam == &team || otherTeam.Id == team.Id) return false;
    const auto needed = [&](const BaseballPlayer& p) { return IsNeeded(mapTeamNeeds, p); };
    std::shared_ptr<BaseballPlayer> wanted;
    const auto* userBlock = isPlayerTeam ? BlockOf(tradeBlock, otherTeam.Id) : nullptr;
    // An empty block is treated like no block, and the user's roster is then searched under the
    // same rating limit as any other.
    if (userBlock && !userBlock->empty()) {
        // Players the user offers may be asked for whatever their rating.
        const auto onBlock = [&](const BaseballPlayer& p) {
            return needed(p) && ListExtensions::Contains(*userBlock, p.Id);
        };
        wanted = BestRated(otherTeam.listBatters, onBlock);
        const auto pitcher = BestRated(otherTeam.listPitchers, onBlock);
        // On the user's block the better rated of batter and pitcher wins, and a tie goes to the
        // batter. In the open search below, a pitcher is considered only when no batter fits,
        // whatever their ratings.
        if (!wanted || (pitcher && pitcher->GetPlayerRating() > wanted->GetPlayerRating())) wanted = pitcher;
    } else {
        const auto available = [&](const BaseballPlayer& p) {
            return needed(p) && p.GetPlayerRating() < MAX_RATING_FOR_TRADE;
        };
        wanted = BestRated(otherTeam.listBatters, available);
        if (!wanted) wanted = BestRated(otherTeam.listPitchers, available);
    }
    if (!wanted) return false;

    SportsTeam::TeamNeeds otherNeeds = otherTeam.listTeamNeeds();
    std::stable_sort(otherNeeds.begin(), otherNeeds.end(),
                     [](const TeamNeed& a, const TeamNeed& b) { return a.second < b.second; });
    for (const auto& need : otherNeeds) {
        const auto given = GetEligiblePlayerForTrade(*wanted, team, need, mapTeamNeeds);
        // The proposing team is the first team here: it receives the wanted player and sends the
        // given one. A failed check moves on to the partner's next need instead of ending the
        // search.
        if (!given || !IsTradeAcceptableWithMoneyAndRoster(team, otherTeam, {wanted}, {given})) continue;
        listOffers.push_back(GenerateTradeOffer(*given, *wanted, team, otherTeam));
        return true;
    }
    return false;
}

std::shared_ptr<BaseballPlayer>
BaseballTrader::GetEligiblePlayerForTrade(const BaseballPlayer& playerInExchange, const BaseballTeam& team,
                                          const TeamNeed& secondTeamNeed,
                                          const TeamNeedsMap& firstTeamMapTeamNeeds) {
    const int wantedRating = playerInExchange.GetPlayerRating();
    // The player given must fill the partner's need, stay under the rating limit, be close in
    // rating to the wanted player and not play a position his own team needs. The rating gap is
    // strict, so a difference equal to the maximum is refused.
    const auto eligible = [&](const BaseballPlayer& p) {
        const int rating = p.GetPlayerRating();
        return p.GetPositionLetter() == secondTeamNeed.first && rating < MAX_RATING_FOR_TRADE &&
               std::abs(rating - wantedRating) < MAX_DIFF_RATING_FOR_TRADE &&
               !IsNeeded(firstTeamMapTeamNeeds, p);
    };
    // Takes the first match in roster order, not the best rated, and looks at pitchers only when
    // no batter matches.
    for (const auto& batter : team.listBatters)
        if (eligible(*batter)) return batter;
    for (const auto& pitcher : team.listPitchers)
        if (eligible(*pitcher)) return pitcher;
    return nullptr;
}

bool BaseballTrader::IsTradeAcceptableWithMoneyAndRoster(const BaseballTeam& firstTeam,
                                                         const BaseballTeam& secondTeam,
                                                         const PlayerList& playersSentToFirst,
                                                         const PlayerList& playersSentToSecond) {
    // The helpers expect the players sent, then those received, seen from the team being checked.
    // What goes to one team is what the other sends, so the two lists swap places between the
    // teams.
    return Trader::IsTradeAcceptableRegardingTeamMoney(firstTeam, playersSentToSecond, playersSentToFirst) &&
           Trader::IsTradeAcceptableRegardingTeamMoney(secondTeam, playersSentToFirst, playersSentToSecond) &&
           IsTradeAcceptableRegardingRosterSize(firstTeam, playersSentToSecond, playersSentToFirst) &&
           IsTradeAcceptableRegardingRosterSize(secondTeam, playersSentToFirst, playersSentToSecond);
}

std::shared_ptr<TradeOffer> BaseballTrader::GenerateTradeOffer(const SportsPlayer& playerTradedFromFirstTeam,
                                                               const BaseballPlayer& playerToSendToFirstTeam,
                                                               const BaseballTeam& firstTeam,
                                                               const BaseballTeam& secondTeam) {
    Logger::Log("Trade offer generated between " + firstTeam.City + " and " + secondTeam.City + " sending " +
                playerTradedFromFirstTeam.Name + " against " + playerToSendToFirstTeam.Name);
    // The first id list names players of the proposing team and the second those of the other.
    // AcceptTrade looks each list up in the matching roster, so the order of teams and lists must
    // agree.
    return std::make_shared<TradeOffer>(firstTeam.Id, secondTeam.Id,
                                        std::vector<std::string>{playerTradedFromFirstTeam.Id},
                                        std::vector<std::string>{playerToSendToFirstTeam.Id}, false, false);
}

void BaseballTrader::AcceptTrade(const GameDayContext& day, const TradeOffer& tradeOffer,
                                 BaseballTeam& firstTeam, BaseballTeam& secondTeam) {
    const BaseballSeason& season = BaseballSeasonOf(day);
    // Here received holds the players who leave firstTeam and sent those who leave secondTeam.
    // This is why the check below passes sent as the players going to the first team.
    const PlayerList received = PlayersWithIds(firstTeam, tradeOffer.listProposingTeamPlayersId);
    const PlayerList sent = PlayersWithIds(secondTeam, tradeOffer.listWantedPlayersId);
    // The offer stores only ids, and a player may have left since it was made. If either side has
    // nobody left, the trade is dropped before anything changes.
    if (received.empty() || sent.empty()) {
        Logger::Log("Cancelling the trade!");
        return;
    }
    // Money and rosters may have changed since the offer was generated, so its earlier check
    // cannot be relied on.
    if (!IsTradeAcceptableWithMoneyAndRoster(firstTeam, secondTeam, sent, received)) {
        Logger::Log("Cancelling the trade! A team has not enough money!");
        return;
    }
    if (season.SeasonConfig && season.SeasonConfig->IsMyFranchisePlayerMode &&
        InvolvesFranchisePlayer(day.franchisePlayer, received, sent)) {
        Logger::Log("Cancelling the trade! It involves our franchise player :o");
        return;
    }
    // Both lists were resolved before the first move. Looking up the second one after it would
    // search a roster that already includes the new arrivals.
    MovePlayers(received, firstTeam, secondTeam);
    MovePlayers(sent, secondTeam, firstTeam);
}

bool BaseballTrader::CleanTradeOffers(Season& season, OfferList* listOffers) {
    return StaleTradeOffers::Remove(season, listOffers);
}

bool BaseballTrader::IsTradeAcceptableRegardingRosterSize(const BaseballTeam& team,
                                                          const PlayerList& listSentPlayers,
                                                          const PlayerList& listReceivedPlayers) {
    // An even swap within one kind (batters, starters or relievers) leaves the team's numbers as
    // they were, so it is accepted without the limits below. A club already under a minimum can
    // thus still trade one batter for one batter.
    if (!listSentPlayers.empty() && listSentPlayers.size() == listReceivedPlayers.size()) {
        const auto firstPitcher = std::dynamic_pointer_cast<BaseballPitcher>(listSentPlayers.front());
        const auto sameKind = [&](const std::shared_ptr<SportsPlayer>& player) {
            // Without a pitcher at the front of the sent list, everyone on both sides must be a
            // batter. With one, everyone must be a pitcher with the same IsStarter value.
            if (!firstPitcher) return std::dynamic_pointer_cast<BaseballBatter>(player) != nullptr;
            const auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(player);
            return pitcher && pitcher->IsStarter == firstPitcher->IsStarter;
        };
        if (std::all_of(listSentPlayers.begin(), listSentPlayers.end(), sameKind) &&
            std::all_of(listReceivedPlayers.begin(), listReceivedPlayers.end(), sameKind))
            return true;
    }
    int batters = 0;
    int starters = 0;
    int relievers = 0;
    for (const auto& batter : team.listBatters)
        if (CountsForRoster(*batter)) ++batters;
    for (const auto& pitcher : team.listPitchers)
        if (CountsForRoster(*pitcher)) ++(pitcher->IsTrueStarter() ? starters : relievers);
    // Applies the trade to the counts without touching the roster: receiving two batters for one
    // starter means batters + 2 and starters - 1.
    const auto count = [&](const std::shared_ptr<SportsPlayer>& player, int change) {
        if (const auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(player))
            (pitcher->IsStarter ? starters : relievers) += change;
        else
            batters += change;
    };
    for (const auto& player : listReceivedPlayers)
        count(player, 1);
    for (const auto& player : listSentPlayers)
        count(player, -1);
    // Each kind has its own minimum, so a surplus of batters does not make up for a missing
    // starter or reliever.
    if (batters < MIN_BATTERS || starters < MIN_STARTERS || relievers < MIN_RELIEVERS) return false;
    // Nor may a trade take a club further past a maximum.
    return BaseballRosterLimits::MoveKeepsMaximum(team, listReceivedPlayers, listSentPlayers, false) &&
           BaseballRosterLimits::MoveKeepsMaximum(team, listReceivedPlayers, listSentPlayers, true);
}

void BaseballTrader::AddBadPlayersToTeamBlock(Season& season,
                                              const std::vector<std::shared_ptr<BaseballTeam>>& listTeams,
                                              const std::string& playerTeamId) {
    for (const auto& team : listTeams) {
        if (team->Id == playerTeamId) continue;
        // The rating limit keeps better players off the block even when unhappy, and the block
        // check stops repeated calls from listing a player twice.
        const auto addWhen = [&](const SportsPlayer& player, bool isUnhappy) {
            if (isUnhappy && player.GetPlayerRating() < MAX_RATING_FOR_MAKE_IT_WORK_TRADE &&
                !IsPlayerInTradeBlock(season, *team, player))
                AddPlayerToTradeBlock(season, *team, player);
        };
        for (const auto& batter : team->listBatters)
            addWhen(*batter, batter->Morale() <= BLOCK_MAX_BATTER_MORALE);
        for (const auto& pitcher : team->listPitchers)
            addWhen(*pitcher, pitcher->Morale() == BLOCK_PITCHER_MORALE);
    }
}

void BaseballTrader::AddPlayerToTradeBlock(Season& season, const SportsTeam& team,
                                           const SportsPlayer& player) {
    // The index operator creates the team's list on its first entry. There is no duplicate check
    // at this point; AddBadPlayersToTeamBlock asks IsPlayerInTradeBlock first.
    season.TradeBlock[team.Id].push_back(player.Id);
}

bool BaseballTrader::IsPlayerInTradeBlock(const Season& season, const SportsTeam& team,
                                          const SportsPlayer& player) {
    // Uses find because the index operator would insert an entry and cannot be used on a const
    // season. A team without an entry simply has nobody on its block.
    const auto entry = season.TradeBlock.find(team.Id);
    return entry != season.TradeBlock.end() && ListExtensions::Contains(entry->second, player.Id);
}

void BaseballTrader::RemovePlayerToTradeBlock(Season& season, const SportsTeam& team,
                                              const SportsPlayer& player) {
    const auto entry = season.TradeBlock.find(team.Id);
    // Removes every occurrence of the id but leaves the team's list in place, possibly empty.
    // FindPotentialTradeWithTeam treats an empty block like a missing one.
    if (entry != season.TradeBlock.end()) std::erase(entry->second, player.Id);
}

std::optional<PlayerList> BaseballTrader::MakeItWork(const BaseballTeam& coachTeam,
                                                     const PlayerList& listOfferedPlayers,
                                                     const PlayerList& listWantedPlayers,
                                                     const std::vector<std::string>* secondTeamTradeBlock) {
    // The three limits in braces are passed by position, so their order must match what
    // TradeCompletion expects.
    return TradeCompletion::MakeItWork(
        coachTeam.GetListAllPlayers(), listOfferedPlayers, listWantedPlayers, secondTeamTradeBlock,
        {MAX_RATING_FOR_MAKE_IT_WORK_TRADE, MAKE_IT_WORK_SPLIT_RATING, ACCEPTANCE_THRESHOLD});
}

std::future<std::vector<std::shared_ptr<BaseballPlayer>>> BaseballTrader::TradeAroundGivenPlayer(
    std::shared_ptr<const BaseballTeam> coachTeam, std::shared_ptr<BaseballPlayer> playerForSearch,
    std::shared_ptr<const BaseballSeason> season, int maxResults, WorkerPool& pool) {
    // The shared pointers are moved into the task so that the team, player and season outlive the
    // caller's own references. They are shared, not copied, so their contents must not be changed
    // while the search runs.
    return pool.Submit([coachTeam = std::move(coachTeam), playerForSearch = std::move(playerForSearch),
                        season = std::move(season), maxResults] {
        return SearchAroundGivenPlayer(*coachTeam, playerForSearch, *season, maxResults);
    });
}

std::vector<std::shared_ptr<BaseballPlayer>>
BaseballTrader::SearchAroundGivenPlayer(const BaseballTeam& coachTeam,
                                        const std::shared_ptr<BaseballPlayer>& playerForSearch,
                                        const BaseballSeason& season, int maxResults) {
    // Candidates must have a trade rating strictly below this value, so a player rated equal to
    // the one offered is not suggested.
    const int limit = Trader::GetCoachPlayerTradeRating(*playerForSearch);
    const PlayerList sent{playerForSearch};
    std::vector<std::shared_ptr<BaseballPlayer>> kept;
    for (const auto& team : season.ListTeams) {
        if (team->Id == coachTeam.Id) continue;
        std::vector<std::shared_ptr<BaseballPlayer>> candidates(team->listBatters.begin(),
                                                                team->listBatters.end());
        candidates.insert(candidates.end(), team->listPitchers.begin(), team->listPitchers.end());
        for (const auto& candidate : candidates) {
            if (Trader::GetPlayerTradeRating(*candidate, false) >= limit ||
                candidate->GetPlayerRating() >= MAX_RATING_FOR_MAKE_IT_WORK_TRADE)
                continue;
            const PlayerList received{candidate};
            // A result above 0 rules the candidate out; 0 or less lets him through to the money
            // and roster check, where the coach's team receives him and sends the searched player.
            if (IsTradeAcceptableForSecondTeam(sent, received, nullptr) > 0) continue;
            if (IsTradeAcceptableWithMoneyAndRoster(coachTeam, *team, received, sent))
                kept.push_back(candidate);
        }
    }
    // A negative maximum becomes 0 before the cast. Cast directly, -1 would turn into a huge
    // unsigned number and lift the limit.
    const auto maxCount = static_cast<std::size_t>(std::max(0, maxResults));
    // Sorting happens only when something must be cut: 5 found with a limit of 3 return the 3 best
    // rated, while 2 found stay in team and roster order. Callers needing sorted results must sort
    // them themselves.
    if (kept.size() > maxCount) {
        std::stable_sort(
            kept.begin(), kept.end(),
            [](const std::shared_ptr<BaseballPlayer>& a, const std::shared_ptr<BaseballPlayer>& b) {
                return a->GetPlayerRating() > b->GetPlayerRating();
            });
        kept.resize(maxCount);
    }
    return kept;
}

int BaseballTrader::IsTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers,
                                                   const PlayerList& listSecondTeamPlayers,
                                                   const std::vector<std::string>* secondTeamTradeBlock) {
    return Trader::IsTradeAcceptableForSecondTeam(listFirstTeamPlayers, listSecondTeamPlayers,
                                                  secondTeamTradeBlock, nullptr, nullptr, -1, -1,
                                                  ACCEPTANCE_THRESHOLD);
}

// Only roster membership is tested here; money and roster sizes belong to
// IsTradeAcceptableWithMoneyAndRoster.
bool BaseballTrader::ValidateTrade(BaseballTeam& coachTeam, BaseballTeam& secondTeam,
                                   PlayerList& listCoachTeamSelectedPlayers,
                                   PlayerList& listSecondTeamSelectedPlayers) {
    // Both sides are checked before anyone moves, so a false result leaves the teams and the
    // selections unchanged.
    if (!HasAllPlayers(coachTeam, listCoachTeamSelectedPlayers) ||
        !HasAllPlayers(secondTeam, listSecondTeamSelectedPlayers))
        return false;
    SendTradedPlayers(listCoachTeamSelectedPlayers, coachTeam, secondTeam);
    SendTradedPlayers(listSecondTeamSelectedPlayers, secondTeam, coachTeam);
    // The history entry is built from the two selections, so it must come before they are cleared.
    DataContainer::Instance().AddTradeToHistory(Trader::TradeHistoryOf(
        coachTeam, secondTeam, listCoachTeamSelectedPlayers, listSecondTeamSelectedPlayers, {}, {}));
    // The lists belong to the caller and are emptied on success, so the selection cannot be
    // submitted again. A caller that still needs the names must copy them beforehand.
    listCoachTeamSelectedPlayers.clear();
    listSecondTeamSelectedPlayers.clear();
    return true;
}

} // namespace xb
