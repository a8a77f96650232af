/*
 * Turns the thresholds text and a player's level into the two neighbouring thresholds, then
 * measures the games played between them. Each early return hands back the untouched defaults: no
 * count and a full bar.
 */
#include "online/MpRankProgress.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

namespace xb {
namespace {

// With exceptions off, bad text parses to a discarded value, which is no array either. One entry
// that is no integer refuses the whole list, since skipping it would shift every later level.
std::optional<std::vector<long long>> ReadThresholds(const std::string& json) {
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_array()) return std::nullopt;
    std::vector<long long> thresholds;
    for (const auto& entry : document) {
        if (!entry.is_number_integer()) return std::nullopt;
        thresholds.push_back(entry.get<long long>());
    }
    return thresholds;
}

} // namespace

MpRankProgress MpRankProgress::Compute(const std::optional<std::string>& thresholdsJson, int playerLevel,
                                       int gamesPlayed) {
    MpRankProgress progress;
    if (!thresholdsJson) return progress;
    const auto thresholds = ReadThresholds(*thresholdsJson);
    if (!thresholds || playerLevel < 1 || playerLevel > static_cast<int>(thresholds->size())) return progress;
    const long long next = (*thresholds)[static_cast<std::size_t>(playerLevel - 1)];
    const long long previous =
        playerLevel == 1 ? 0 : (*thresholds)[static_cast<std::size_t>(playerLevel - 2)];
    // For [10, 30], level 2 and 15 games: 15 still needed, ratio 5/20 = 0.25.
    progress.gamesNeeded = static_cast<int>(std::max(0LL, next - gamesPlayed));
    if (next > previous)
        progress.ratio = std::clamp(
            static_cast<double>(gamesPlayed - previous) / static_cast<double>(next - previous), 0.0, 1.0);
    return progress;
}

} // namespace xb
