// A basketball game's strategies in use and the rotation that picks each
// team's next five on the floor.
#include "sports/basketball/BasketballDataContainer.h"
#include "sports/basketball/BasketballGame.h"
#include "sports/basketball/BasketballGameStrategies.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace xb {
namespace {

using Rotation = BasketballTeam::RotationStrategy;

bool IsStarter(const BasketballTeam& team, const BasketballPlayer& player) {
    const auto starters = team.GetStarters();
    const auto same = [&player](const auto& other) { return other.get() == &player; };
    if (std::any_of(starters.begin(), starters.end(), same)) return true;
    // A player of the roster is told apart by identity; only one from elsewhere needs his id compared.
    if (std::any_of(team.ListPlayers.begin(), team.ListPlayers.end(), same)) return false;
    return std::any_of(starters.begin(), starters.end(),
                       [&player](const auto& starter) { return starter->Id == player.Id; });
}

int ThresholdOf(Rotation rotation, bool isStarter, const BasketballPlayer& player) {
    if (rotation == Rotation::KeepStarters && isStarter) return 1;
    if (rotation == Rotation::ForceKeepStarters && isStarter) return 10;
    if (rotation == Rotation::MakeRookiesPlay && player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) return 10;
    if (rotation == Rotation::MakeBenchPlay) return 40;
    return 20;
}

} // namespace

const BasketballGameStrategies& BasketballGame::Strategies() const {
    return strategies_ ? *strategies_ : *BasketballDataContainer::Instance()->GetGameStrategies();
}

const BasketballGameStrategy& BasketballGame::GetStrategy(bool isOffenseTeam, bool isMainStrategy) const {
    const auto& team = isOffenseTeam ? *OffenseTeam() : *DefenseTeam();
    const int id = isOffenseTeam ? (isMainStrategy ? team.MainOffenseStrategy : team.SecondaryOffenseStrategy)
                                 : (isMainStrategy ? team.MainDefenseStrategy : team.SecondaryDefenseStrategy);
    const auto* strategy = Strategies().GetStrategyById(id, isOffenseTeam);
    if (!strategy)
        throw std::logic_error("The strategy catalogue lacks the " + std::string(isOffenseTeam ? "offensive" : "defensive") +
                               " strategy " + std::to_string(id));
    return *strategy;
}

void BasketballGame::RefreshBonuses(SideBonuses& cache, const std::array<int, 2>& ids, bool isOffense) const {
    cache.bonus.fill(0);
    const auto& main = GetStrategy(isOffense, true);
    const auto& secondary = GetStrategy(isOffense, false);
    cache.bonus[static_cast<std::size_t>(main.Type)] += main.MainBonus;
    cache.bonus[static_cast<std::size_t>(secondary.Type)] += secondary.SecondaryBonus;
    for (std::size_t type = 0; type < cache.bonus.size(); ++type)
        cache.percent[type] = cache.bonus[type] / 100.0;
    cache.ids = ids;
}

void BasketballGame::ReplaceTiredPlayers(bool checkCoachTeamTimeout) {
    if (IsBlacktopGame) return;
    // The bench is ranked by its energy.
    RestBench();
    for (const auto* team : {HomeTeam.get(), VisitorTeam.get()}) {
        if (checkCoachTeamTimeout && IsCoachTeam(*team) &&
            secondsSinceLastManualTimeout < MIN_TIME_FOR_TIMEOUT_PLAYERS)
            continue;
        if (!NextFloor(*team)) continue;
        const bool home = IsHome(*team);
        const std::size_t side = home ? 0 : 1;
        auto& floor = home ? HomePlayersOnFloor : VisitorPlayersOnFloor;
        // Changed in place, slot by slot: no new list, and no count moved for a player who stays.
        // A same-sized floor with its lines built is mended slot by slot; anything else is rebuilt.
        bool rebuild = floor.size() != nextFloor_.size() || floorLines[side].size() != floor.size();
        bool changed = rebuild;
        if (rebuild) floor.resize(nextFloor_.size());
        const auto& roster = team->ListPlayers;
        for (std::size_t slot = 0; slot < nextFloor_.size(); ++slot) {
            if (floor[slot] == *nextFloor_[slot]) continue;
            auto* const leaving = floor[slot].get();
            floor[slot] = *nextFloor_[slot];
            changed = true;
            const auto place = static_cast<std::size_t>(nextFloor_[slot] - roster.data());
            rebuild = rebuild || place >= roster.size() || !MendSlot(side, slot, place, leaving);
        }
        if (!changed) continue;
        if (rebuild) RefreshFloor(home);
        else ranksFresh_[side] = false;
    }
}

BasketballGame::Players BasketballGame::ReplaceTiredPlayers(const BasketballTeam& team) const {
    if (!NextFloor(team)) return FloorOf(team);
    Players next;
    next.reserve(nextFloor_.size());
    for (const auto* player : nextFloor_)
        next.push_back(*player);
    return next;
}

bool BasketballGame::NextFloor(const BasketballTeam& team) const {
    const auto& floor = FloorOf(team);
    if (HasManualSubsEnabled && IsCoachTeam(team)) return false;
    const auto starters = team.GetStarters();
    auto& next = nextFloor_;
    next.clear();
    // Sized once a game, not grown player by player.
    next.reserve(BasketballTeam::STARTERS);
    const auto allStarters = [&starters, &next] {
        next.clear();
        for (const auto& starter : starters)
            next.push_back(&starter);
        return true;
    };
    const Rotation rotation = team.GetRotationStrategyForQuarter(CurrentQuarter);
    if ((rotation == Rotation::KeepStarters || rotation == Rotation::ForceKeepStarters) && CurrentQuarter == 4 &&
        secondsPlayed >= STARTERS_RETURN_SECONDS)
        return allStarters();

    // Each floor player's state read once: the check and the replacement below both need it.
    std::array<bool, BasketballTeam::STARTERS> tired{};
    bool anyTired = floor.size() != BasketballTeam::STARTERS;
    // Only the rotations that keep starters ask who started: the search is spared otherwise.
    const bool keepsStarters = rotation == Rotation::KeepStarters || rotation == Rotation::ForceKeepStarters;
    for (std::size_t slot = 0; slot < floor.size() && slot < BasketballTeam::STARTERS; ++slot) {
        const auto& player = *floor[slot];
        tired[slot] =
            player.GameEnergy < ThresholdOf(rotation, keepsStarters && IsStarter(team, player), player);
        anyTired = anyTired || tired[slot];
    }
    // Most rotations replace nobody: the bench is ranked only when someone must leave.
    if (!anyTired) return false;

    // Ranked most rested first, then by rating; an insertion sort keeps ties
    // in roster order, as a stable sort does. The buffer is the game's, kept between rotations.
    auto& bench = benchBuffer_;
    bench.clear();
    bench.reserve(team.ListPlayers.size());
    // Energy in the high half and the rating offset to 0..2^32 - 1 in the low half.
    const auto keyOf = [](int energy, int rating) {
        return static_cast<std::int64_t>(energy) * (std::int64_t{1} << 32) +
               (static_cast<std::int64_t>(rating) - std::numeric_limits<std::int32_t>::min());
    };
    const std::size_t side = IsHome(team) ? 0 : 1;
    // Sized once for the roster rather than grown slot by slot.
    if (ratings_[side].size() < team.ListPlayers.size()) ratings_[side].resize(team.ListPlayers.size());
    // The five read once into a local array: the bench's writes would have the floor's list read again for each.
    std::array<const BasketballPlayer*, BasketballTeam::STARTERS> onFloor{};
    const bool usualFloor = floor.size() == BasketballTeam::STARTERS;
    for (std::size_t slot = 0; usualFloor && slot < BasketballTeam::STARTERS; ++slot)
        onFloor[slot] = floor[slot].get();
    // Whether a roster player is of the five is told by one test, not one per slot: which slot holds
    // him is data a test mispredicts.
    const auto isOnFloor = [&onFloor](const BasketballPlayer* player) {
        bool on = false;
        for (const auto* onIt : onFloor)
            on |= onIt == player;
        return on;
    };
    for (std::size_t slot = 0; slot < team.ListPlayers.size(); ++slot) {
        const auto& player = team.ListPlayers[slot];
        if (usualFloor ? isOnFloor(player.get()) : std::find(floor.begin(), floor.end(), player) != floor.end())
            continue;
        bench.push_back({&player, keyOf(player->GameEnergy, RatingOf(side, slot, *player)), player->Position});
        for (std::size_t j = bench.size() - 1; j > 0 && bench[j].key > bench[j - 1].key; --j)
            std::swap(bench[j], bench[j - 1]);
    }

    for (std::size_t slot = 0; slot < floor.size() && slot < BasketballTeam::STARTERS; ++slot) {
        if (!tired[slot]) {
            next.push_back(&floor[slot]);
            continue;
        }
        if (bench.empty()) continue;
        auto replacement = std::find_if(bench.begin(), bench.end(), [slot](const BenchPlayer& candidate) {
            return candidate.position == static_cast<int>(slot);
        });
        if (replacement == bench.end()) replacement = bench.begin();
        next.push_back(replacement->player);
        bench.erase(replacement);
    }
    if (next.size() != BasketballTeam::STARTERS) return allStarters();
    return true;
}

} // namespace xb
