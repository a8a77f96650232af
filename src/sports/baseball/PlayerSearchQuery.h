#pragma once
// The player search: which league players (or free agents) match the
// filters, in which order. The screen takes a snapshot of its filter and sort
// controls on the interface thread; the snapshot runs anywhere, reading the
// season, and carries the generation it was taken in so that the screen can
// drop an answer a newer query overtook.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class BaseballPlayer;
class BaseballSeason;

// The tag chips; the last five apply to batters and pitchers alike.
enum class SearchTag {
    PowerHitters,
    ContactHitters,
    FastPlayers,
    Defenders,
    PowerPitchers,
    GreatCommand,
    Closers,
    RightHanded,
    LeftHanded,
    YoungTalents,
    Veterans,
    LowContract,
};

enum class SearchSort { Name, Position, Age, Salary, Defense, ContractRemaining, Avg, Ops, Rc, Woba, Wins, Saves, Era, Whip, Fip };

struct SearchAnswer {
    // At most PLAYERS_TO_DISPLAY_COUNT, in display order.
    std::vector<std::shared_ptr<BaseballPlayer>> shown;
    std::size_t total = 0;
    std::uint64_t generation = 0;
};

struct PlayerSearchQuery {
    static constexpr std::size_t PLAYERS_TO_DISPLAY_COUNT = 50;
    // Player levels of the level toggles; any level is -1.
    static constexpr int ANY_LEVEL = -1;

    // True when the player passes the tag's condition.
    static bool Keeps(SearchTag tag, const BaseballPlayer& player);
    // The number the count label shows: the number shown, or "50+" past the cap.
    static std::string CountText(std::size_t total);

    SearchAnswer Run() const;

    std::shared_ptr<BaseballSeason> season;
    bool isBatters = true;
    bool isStarter = true;
    bool isFreeAgents = false;
    bool isCareer = false;
    bool isReversed = false;
    int level = ANY_LEVEL;
    // Lower case; empty matches every name.
    std::string nameQuery;
    std::optional<std::string> position;
    // In the order they were switched on.
    std::vector<SearchTag> tags;
    SearchSort sort = SearchSort::Name;
    std::uint64_t generation = 0;
};

} // namespace xb
