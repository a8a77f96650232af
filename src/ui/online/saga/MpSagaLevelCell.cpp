#include "ui/online/saga/MpSagaLevelCell.h"

#include "model/SagaProgression.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

std::string MpSagaLevelCell::GetModifiersLabel(const VelkornComponent& texts, const BaseballGameConfig& gameConfig) {
    if (gameConfig.IsHardMode) return texts.GetString("saga_modifiers_hard");
    if (gameConfig.IsExtremeMode) return texts.GetString("saga_modifiers_extreme");
    return {};
}

std::string MpSagaLevelCell::GetProgressionLabel(const VelkornComponent& texts, const std::string& userTeamName,
                                                 const SagaProgression& progression, const MpSagaMapLevel& level,
                                                 bool always) {
    if (!always && progression.CurrentSagaMapLevelId != level.Id) return {};
    const int wins = progression.CurrentSeriesWins;
    const int losses = progression.CurrentSeriesLoses;
    if (wins > losses) return texts.GetString("mp_saga_series_progression", {userTeamName, wins, losses});
    if (losses > wins) return texts.GetString("mp_saga_series_progression", {level.TeamName, losses, wins});
    if (wins == 0) return texts.GetString("mp_saga_ready_to_play");
    return texts.GetString("mp_saga_series_progression_tied", {wins});
}

QVariantMap MpSagaLevelCell::SetLevel(const VelkornComponent& texts, const std::string& userTeamName,
                                      const SagaProgression& progression, const MpSagaMap& map,
                                      const MpSagaMapLevel& level, int levelIndex,
                                      const std::vector<std::int32_t>& mapStarsProgression) {
    const bool isRunMap = progression.CurrentSagaMapId == map.Id;
    const auto index = static_cast<std::size_t>(level.Id);
    return {
        {"logo", QString::fromStdString(level.TeamLogo)},
        {"teamColor", QString::fromStdString(level.TeamColor)},
        {"levelName", QString::fromStdString(level.GetCompleteTeamName())},
        {"modifiers", QString::fromStdString(GetModifiersLabel(texts, level.GameConfig))},
        {"progression",
         QString::fromStdString(isRunMap ? GetProgressionLabel(texts, userTeamName, progression, level) : "")},
        {"stars", index < mapStarsProgression.size() ? mapStarsProgression[index] : 0},
        {"boss", level.IsBossLevel()},
        {"enabled", progression.CurrentSagaMapLevelId >= levelIndex},
    };
}

} // namespace xb
