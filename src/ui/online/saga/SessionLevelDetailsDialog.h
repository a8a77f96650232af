#pragma once
// The sheet of an opened session-map node: the opponent's batting and
// pitching stars, the modifiers drawn for it and the play button.

#include "online/SessionMapLevel.h"
#include "sports/baseball/BaseballTeam.h"
#include "ui/framework/GameBottomSheet.h"

#include <string>

namespace xb {

class SessionMapMetadata;

class SessionLevelDetailsDialog : public GameBottomSheet {
    Q_OBJECT

public:
    explicit SessionLevelDetailsDialog(QQuickItem* root);

    void SetLevel(const SessionMapLevel<BaseballTeam>& level, const SessionMapMetadata& metadata);
    // The modifiers' texts in the node's order, each once.
    static std::string ModifierTexts(const SessionMapLevel<BaseballTeam>& level, const SessionMapMetadata& metadata);
    static int GetBattingStars(const SessionMapLevel<BaseballTeam>& level);
    static int GetPitchingStars(const SessionMapLevel<BaseballTeam>& level);

    QPointer<QQuickItem> BattingStars;
    QPointer<QQuickItem> PitchingStars;
    QPointer<QQuickItem> ModifiersLabel;
    QPointer<QQuickItem> OpponentName;
};

} // namespace xb
