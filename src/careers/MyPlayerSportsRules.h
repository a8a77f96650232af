#pragma once
// The conventions every sport's rules of the franchise-player career share: title counts, a remapped statistic truncated
// to an int, approvals within 1..100 and the fans' all-star floor and item bonus.

#include "careers/CareerNumbers.h"
#include "careers/MyPlayerItem.h"
#include "model/NumberExtensions.h"
#include "model/SportsPlayer.h"

#include <algorithm>
#include <optional>

namespace xb::MyPlayerSportsRules {

constexpr int LOWEST_APPROVAL = 1;
constexpr int HIGHEST_APPROVAL = 100;
constexpr int ALL_STAR_LOWEST_FANS_SCORE = 30;

inline int Count(const SportsPlayer& player, int titleId) {
    return static_cast<int>(std::count(player.ListTitles.begin(), player.ListTitles.end(), titleId));
}

inline int ClampApproval(int value) {
    return CareerNumbers::Clamp(value, LOWEST_APPROVAL, HIGHEST_APPROVAL);
}

// int(Remap(x, a, b, c, d)) in single precision, unclamped.
inline int RemapToInt(double x, float a, float b, float c, float d) {
    return CareerNumbers::TruncateToInt(NumberExtensions::Remap(static_cast<float>(x), a, b, c, d));
}

// A sport's fans score: at least 30 for an all-star, then the item's bonus, within 1..100.
inline int FinishFansScore(int score, const SportsPlayer& player, const MyPlayerItem* equippedItem) {
    if (player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR)
        score = std::max(score, ALL_STAR_LOWEST_FANS_SCORE);
    if (equippedItem) score = CareerNumbers::SaturatingAdd(score, equippedItem->FansBonus);
    return ClampApproval(score);
}

// The points of a game score times the catalogue's multiplier, never negative.
inline int GameBonus(std::int64_t gameScore, int multiplier) {
    return std::max(0, CareerNumbers::Saturate(gameScore * multiplier));
}

// A quantity against a condition's value: at least it, or beyond it.
inline bool Reaches(std::optional<double> quantity, int conditionValue, bool isStrict = false) {
    if (!quantity) return false;
    return isStrict ? *quantity > conditionValue : *quantity >= conditionValue;
}

} // namespace xb::MyPlayerSportsRules
