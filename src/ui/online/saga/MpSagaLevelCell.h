#pragma once
// One level of a saga map in the map's list: the opponent, its modifiers, the
// series under way, the stars won and whether it can be opened yet. The cell
// is a row of the layout's list, described here for it.

#include "online/saga/MpSagaMaps.h"

#include <QVariantMap>
#include <string>
#include <vector>

namespace xb {

class VelkornComponent;
struct SagaProgression;

class MpSagaLevelCell {
public:
    static QVariantMap SetLevel(const VelkornComponent& texts, const std::string& userTeamName,
                                const SagaProgression& progression, const MpSagaMap& map,
                                const MpSagaMapLevel& level, int levelIndex,
                                const std::vector<std::int32_t>& mapStarsProgression);
    static std::string GetModifiersLabel(const VelkornComponent& texts, const BaseballGameConfig& gameConfig);
    // Only on the level the run stands on (unless `always`): the series score,
    // told from the leading side.
    static std::string GetProgressionLabel(const VelkornComponent& texts, const std::string& userTeamName,
                                           const SagaProgression& progression, const MpSagaMapLevel& level,
                                           bool always = false);
};

} // namespace xb
