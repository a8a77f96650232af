/*
 * Answers a player search: it gathers batters or pitchers from the season, sorts them and returns
 * a first page with the full count. Run turns each tag into a list filter built on Keeps and
 * passes the filters to BaseballStatsEngine with the level, name and free-agent choices. Order
 * then sorts the result, using StatKey for statistic sorts and plain player fields for the others.
 * Reversal comes after sorting, and the cut to the display limit comes last.
 */
#include "sports/baseball/PlayerSearchQuery.h"

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballRatingHelper.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"

#include <algorithm>
#include <functional>

namespace xb {
namespace {

// The ABOVE limits are exclusive and the MAX limits inclusive: a rating of 60 earns a tag but 59
// does not, while an age of 23 still counts as young and a contract of exactly 10 as low.
constexpr int TAG_RATING_ABOVE = 59;
constexpr int DEFENDER_RATING_ABOVE = 69;
constexpr int YOUNG_TALENT_MAX_AGE = 23;
constexpr int YOUNG_TALENT_RATING_ABOVE = 79;
constexpr int VETERAN_AGE_ABOVE = 30;
constexpr double LOW_CONTRACT_MAX_MONEY = 10;

using Players = std::vector<std::shared_ptr<BaseballPlayer>>;

// A rookie has no career worth the name: his season figure stands in.
bool UsesCareer(const PlayerSearchQuery& query, const BaseballPlayer& player) {
    return query.isCareer && player.PlayerLevel != 0;
}

// The statistic of a statistic sort, and whether lower is better; none for other sorts.
std::optional<std::pair<std::function<double(const BaseballPlayer&)>, bool>> StatKey(
    const PlayerSearchQuery& query) {
    // Takes the career and season getters of one statistic and returns a key that picks between
    // them for each player. The key holds the query by reference, so it must not outlive it; Order
    // uses it up before returning.
    const auto batter = [&query](double (BaseballBatter::*career)() const, double (BaseballBatter::*season)() const) {
        return [&query, career, season](const BaseballPlayer& player) {
            // An unchecked cast: it relies on Run filling the list with batters only when
            // isBatters is set.
            const auto& b = static_cast<const BaseballBatter&>(player);
            return UsesCareer(query, player) ? (b.*career)() : (b.*season)();
        };
    };
    // Takes callables instead of member pointers because some season figures, such as SeasonWins,
    // are plain fields. The cast to double gives counts and rates one return type.
    const auto pitcher = [&query](auto career, auto season) {
        return [&query, career, season](const BaseballPlayer& player) {
            const auto& p = static_cast<const BaseballPitcher&>(player);
            return static_cast<double>(UsesCareer(query, player) ? career(p) : season(p));
        };
    };
    // The two kinds have separate sets of statistic sorts. A sort that belongs to the other kind,
    // such as Era for batters, gives no key here, and Order then leaves the list as it came.
    if (query.isBatters) {
        switch (query.sort) {
        case SearchSort::Avg: return std::pair{batter(&BaseballBatter::Average, &BaseballBatter::SeasonAverage), false};
        case SearchSort::Ops: return std::pair{batter(&BaseballBatter::CareerOps, &BaseballBatter::SeasonOps), false};
        case SearchSort::Rc:
            return std::pair{batter(&BaseballBatter::CareerRunsCreated, &BaseballBatter::SeasonRunsCreated), false};
        case SearchSort::Woba: return std::pair{batter(&BaseballBatter::CareerWoba, &BaseballBatter::SeasonWoba), false};
        default: return std::nullopt;
        }
    }
    switch (query.sort) {
    case SearchSort::Wins:
        return std::pair{pitcher([](const BaseballPitcher& p) { return p.CareerWins(); },
                                 [](const BaseballPitcher& p) { return p.SeasonWins; }),
                         false};
    case SearchSort::Saves:
        return std::pair{pitcher([](const BaseballPitcher& p) { return p.CareerSaves(); },
                                 [](const BaseballPitcher& p) { return p.SeasonSaves; }),
                         false};
    // The true in this pair, and in those of Whip and Fip, asks Order for an ascending sort, which
    // puts the best pitcher first.
    case SearchSort::Era:
        return std::pair{pitcher([](const BaseballPitcher& p) { return p.Era(); },
                                 [](const BaseballPitcher& p) { return p.SeasonEra(); }),
                         true};
    case SearchSort::Whip:
        return std::pair{pitcher([](const BaseballPitcher& p) { return p.Whip(); },
                                 [](const BaseballPitcher& p) { return p.SeasonWhip(); }),
                         true};
    case SearchSort::Fip:
        return std::pair{pitcher([](const BaseballPitcher& p) { return p.CareerFip(); },
                                 [](const BaseballPitcher& p) { return p.SeasonFip(); }),
                         true};
    default: return std::nullopt;
    }
}

// Without a contract the player's price stands in, so he is sorted among the others instead of
// falling to zero.
double Salary(const BaseballPlayer& player) {
    return player.CurrentContract ? player.CurrentContract->money : player.GetPlayerPrice();
}

void Order(const PlayerSearchQuery& query, Players& players) {
    // The descending case swaps the operands instead of reversing the result, so players with
    // equal keys keep their incoming order in both directions.
    const auto by = [&players](auto key, bool ascending) {
        std::ranges::stable_sort(players, [&](const auto& a, const auto& b) {
            return ascending ? key(*a) < key(*b) : key(*b) < key(*a);
        });
    };
    // Statistic sorts are settled first; the switch below handles the sorts that read a plain
    // field or the contract.
    if (const auto stat = StatKey(query)) {
        by(stat->first, stat->second);
        return;
    }
    switch (query.sort) {
    case SearchSort::Name: by([](const BaseballPlayer& p) { return p.Name; }, true); break;
    // Applies to batters alone, as preferedPosition is read through a cast to BaseballBatter; a
    // pitcher search keeps its order.
    case SearchSort::Position:
        if (query.isBatters)
            by([](const BaseballPlayer& p) { return static_cast<const BaseballBatter&>(p).preferedPosition; }, true);
        break;
    case SearchSort::Age: by([](const BaseballPlayer& p) { return p.Age; }, true); break;
    case SearchSort::Defense: by([](const BaseballPlayer& p) { return p.DefenseRating; }, false); break;
    case SearchSort::Salary: by(Salary, false); break;
    // No contract counts as 0 remaining, which places those players after anyone with time left.
    case SearchSort::ContractRemaining:
        by([](const BaseballPlayer& p) { return p.CurrentContract ? p.CurrentContract->remainingDuration : 0; },
           false);
        break;
    default: break;
    }
}

// A template because batters and pitchers come in lists of different types. Null entries are
// dropped along with those the tag rejects, and the order is kept.
template <class List> List Kept(const List& list, SearchTag tag) {
    List kept;
    for (const auto& player : list)
        if (player && PlayerSearchQuery::Keeps(tag, *player)) kept.push_back(player);
    return kept;
}

} // namespace

// Either cast is null when the player is of the other kind, so batting tags reject pitchers and
// pitching tags reject batters. Handedness, age and contract tags apply to both.
bool PlayerSearchQuery::Keeps(SearchTag tag, const BaseballPlayer& player) {
    const auto* batter = dynamic_cast<const BaseballBatter*>(&player);
    const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player);
    switch (tag) {
    case SearchTag::PowerHitters: return batter && BaseballRatingHelper::GetPowerRating(*batter) > TAG_RATING_ABOVE;
    case SearchTag::ContactHitters:
        return batter && BaseballRatingHelper::GetHittingRating(*batter) > TAG_RATING_ABOVE;
    case SearchTag::FastPlayers: return batter && BaseballRatingHelper::GetSpeedRating(*batter) > TAG_RATING_ABOVE;
    case SearchTag::Defenders: return batter && batter->DefenseRating > DEFENDER_RATING_ABOVE;
    case SearchTag::PowerPitchers:
        return pitcher && BaseballRatingHelper::GetStrikeoutsRating(*pitcher) > TAG_RATING_ABOVE;
    case SearchTag::GreatCommand: return pitcher && BaseballRatingHelper::GetCommandRating(*pitcher) > TAG_RATING_ABOVE;
    case SearchTag::Closers: return pitcher && pitcher->IsCloser();
    case SearchTag::RightHanded: return player.hand == BaseballPlayer::HAND_RIGHT;
    case SearchTag::LeftHanded: return player.hand == BaseballPlayer::HAND_LEFT;
    case SearchTag::YoungTalents:
        return player.Age <= YOUNG_TALENT_MAX_AGE && player.GetPlayerRating() > YOUNG_TALENT_RATING_ABOVE;
    case SearchTag::Veterans: return player.Age > VETERAN_AGE_ABOVE;
    // A player without a contract does not match, even though he costs no contract money.
    case SearchTag::LowContract: return player.CurrentContract && player.CurrentContract->money <= LOW_CONTRACT_MAX_MONEY;
    }
    return false;
}

// A total exactly at the limit is shown as a plain number; the plus sign appears from one more.
std::string PlayerSearchQuery::CountText(std::size_t total) {
    return total > PLAYERS_TO_DISPLAY_COUNT ? std::to_string(PLAYERS_TO_DISPLAY_COUNT) + "+" : std::to_string(total);
}

SearchAnswer PlayerSearchQuery::Run() const {
    SearchAnswer answer;
    // Set before the early return, so an answer without a season still carries the generation of
    // its query.
    answer.generation = generation;
    if (!season) return answer;
    std::vector<BaseballStatsEngine::BatterFilter> batterFilters;
    std::vector<BaseballStatsEngine::PitcherFilter> pitcherFilters;
    for (const SearchTag tag : tags) {
        // The tag is captured by value, since the filter is called after this loop has ended. Both
        // filter lists are filled, though the branch below uses just one of them.
        batterFilters.push_back([tag](const BaseballStatsEngine::Batters& list) { return Kept(list, tag); });
        pitcherFilters.push_back([tag](const BaseballStatsEngine::Pitchers& list) { return Kept(list, tag); });
    }
    // An empty search text becomes nullopt, so it is passed on as no name at all rather than as a
    // name to match.
    const std::optional<std::string> query = nameQuery.empty() ? std::nullopt : std::optional(nameQuery);
    Players players;
    if (isBatters) {
        // The position choice is applied here, to batters only; its counterpart for pitchers,
        // isStarter, is handed to the engine instead.
        for (auto& batter : BaseballStatsEngine::GetFilteredListBatters(*season, level, query, isFreeAgents,
                                                                         batterFilters))
            if (!position || batter->preferedPosition == *position) players.push_back(std::move(batter));
    } else {
        for (auto& pitcher : BaseballStatsEngine::GetFilteredListPitchers(*season, level, query, isFreeAgents,
                                                                           isStarter, pitcherFilters))
            players.push_back(std::move(pitcher));
    }
    Order(*this, players);
    // Reverses the whole list, ties included, and has to come before the cut. With values 5, 4, 3,
    // 2, 1 and room for two, this shows 1 and 2; cutting first would show 4 and 5.
    if (isReversed) std::ranges::reverse(players);
    // Counted before the cut, so the total covers every match and not just the players shown.
    answer.total = players.size();
    if (players.size() > PLAYERS_TO_DISPLAY_COUNT) players.resize(PLAYERS_TO_DISPLAY_COUNT);
    answer.shown = std::move(players);
    return answer;
}

} // namespace xb
