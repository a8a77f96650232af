/*
 * Gives a map node's opponent its players and the modifiers it plays with.
 * GenerateFullTeamForLevel adds players round by round until LineupOps reaches the template's
 * target or the rounds run out, then hands the team to ApplyBiomesToLevel. That rolls for each
 * candidate biome, and Apply turns those that pass into changes to the players or to a game
 * config, which the node receives at the end. The roster has to exist first, because some biomes
 * act on the players themselves.
 */
#include "online/SessionMapOpponents.h"

#include "online/SessionMapMetadata.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "sports/baseball/IPlayerCatalogue.h"
#include "sports/baseball/PlayerNames.h"

#include <algorithm>

namespace xb {
namespace {

// The level-3 shortstop each round adds, at this initial coefficient.
constexpr float ROUND_BATTER_COEFFICIENT = 1.3f;
constexpr int ROUND_BATTER_LEVEL = 3;

// The Generated types change the players themselves; the others only touch the config, where
// bonuses add up: ContactBonus biomes of 5 and 3 raise it by 8.
void Apply(const SessionBiome& biome, BaseballGameConfig& config, BaseballTeam& team) {
    using Type = SessionBiome::SessionBiomeType;
    switch (biome.Type) {
    case Type::HardDifficulty:
        config.IsHardMode = true;
        break;
    case Type::ExtremeDifficulty:
        config.IsExtremeMode = true;
        break;
    case Type::GeneratedContact:
        for (const auto& batter : team.listBatters)
            batter->AugmentContactGeneration(biome.BonusValue);
        break;
    case Type::GeneratedPower:
        for (const auto& batter : team.listBatters)
            batter->AugmentPowerGeneration(biome.BonusValue);
        break;
    case Type::GeneratedPitching:
        // The sign is flipped for pitchers: a BonusValue of 5 reaches them as -5.
        for (const auto& pitcher : team.listPitchers)
            pitcher->AugmentContactGeneration(-biome.BonusValue);
        break;
    case Type::ContactBonus:
        config.ContactBonus += biome.BonusValue;
        break;
    case Type::PowerBonus:
        config.PowerBonus += biome.BonusValue;
        break;
    case Type::StealBonus:
        config.StealBonus += biome.BonusValue;
        break;
    case Type::PitchingBonus:
        config.PitchingBonus += biome.BonusValue;
        break;
    case Type::PositionBonus:
        config.PositionBonus = biome.PositionBonus;
        config.PositionBonusValue += biome.BonusValue;
        break;
    }
}

} // namespace

double SessionMapOpponents::LineupOps(const BaseballTeam& team) {
    double sum = 0;
    const std::size_t lineup = std::min<std::size_t>(team.listBatters.size(), GENERATED_BATTERS);
    for (std::size_t i = 0; i < lineup; ++i)
        if (team.listBatters[i]) sum += team.listBatters[i]->CareerOps();
    // Divides by nine even for a shorter lineup, so a missing or null batter counts as 0: six
    // batters at 0.9 give 5.4 / 9 = 0.6.
    return sum / GENERATED_BATTERS;
}

void SessionMapOpponents::GenerateFullTeamForLevel(SessionMap<BaseballTeam>& map, const std::string& nodeId,
                                                   const SessionMapMetadata& metadata, const PlayerNames& names,
                                                   IPlayerCatalogue& catalogue) {
    auto* node = map.GetLevelByNodeId(nodeId);
    if (!node || !node->Team) return;
    BaseballTeam& team = *node->Team;
    // Nine or more batters count as a finished roster. Leaving here also skips the biomes, which
    // could otherwise raise the same players again.
    if (team.listBatters.size() > 8) return;
    const double target = std::min(MAX_TARGET_OPS, static_cast<double>(metadata.MinOps));
    double average = 0;
    // Round 0 runs without looking at the average; up to nine more follow while it is below the
    // target.
    for (int round = 0; round < MAX_ROUNDS && (round == 0 || average < target); ++round) {
        BaseballTeamBuilder::GenerateTeam(team, names, &catalogue.GetExistingBatters(),
                                          &catalogue.GetExistingPitchers(), true, nullptr);
        team.AddNewPlayer(BaseballPlayerGenerator::GenerateBatter(names.DrawLastName(), "SS", ROUND_BATTER_LEVEL,
                                                                  ROUND_BATTER_COEFFICIENT),
                          false);
        average = LineupOps(team);
        team.RotateLineup(true, true);
    }
    ApplyBiomesToLevel(metadata, map, *node, team);
}

void SessionMapOpponents::ApplyBiomesToLevel(const SessionMapMetadata& metadata, const SessionMap<BaseballTeam>& map,
                                             SessionMapLevel<BaseballTeam>& level, BaseballTeam& team) {
    BaseballGameConfig config;
    std::vector<SessionBiome> candidates = level.IsBossNode ? metadata.ListBossBiomes : metadata.ListLevelBiomes;
    // Any other difficulty adds an empty list; the const reference keeps the temporary alive until
    // the function ends.
    const auto& extra = map.Difficulty == SessionMapDifficulty::Hard      ? metadata.ListHardDifficultyBiomes
                        : map.Difficulty == SessionMapDifficulty::Extreme ? metadata.ListExtremeDifficultyBiomes
                                                                          : std::vector<SessionBiome>{};
    candidates.insert(candidates.end(), extra.begin(), extra.end());
    std::vector<SessionBiome> applied;
    for (const auto& biome : candidates) {
        // A roll equal to Probability still applies the biome: at 30, a roll of 30 passes and 31
        // is skipped.
        if (RandomExtension::RollD100() > biome.Probability) continue;
        applied.push_back(biome);
        Apply(biome, config, team);
    }
    level.InitFromBiomes(config, applied);
}

} // namespace xb
