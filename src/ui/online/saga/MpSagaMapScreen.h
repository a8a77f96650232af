#pragma once
// A saga map being played: its levels in order, the preview sheet of a level
// with the saga items, and the games themselves, played on the device once
// the server has charged a unit of saga energy. A decided series shows its
// result panel when the game's score screen is closed.

#include "online/saga/MpSagaMaps.h"
#include "online/saga/SagaSeries.h"
#include "ui/online/AbstractMpScreen.h"

#include <QVariantList>

namespace xb {

class SagaGamePreviewDialog;
struct SagaProgression;

class MpSagaMapScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    explicit MpSagaMapScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_SAGA_MAP"; }

    void UpdateUi();
    void PlaySagaLevel();
    void OnAutoWinClick();
    void OnEasyModeClick();
    void OnUseLegendItemClick();
    Q_INVOKABLE void OnShowLevelPreview(int levelIndex);
    void CloseGameResult();

    bool IsCurrentLevel(const MpSagaMapLevel& level) const;
    std::string UserTeamName() const;
    bool IsEasyModeActive() const { return hasUsedEasyModeItem; }
    bool IsLegendActive() const { return hasUsedLegendItem; }

    QPointer<QQuickItem> MapBackground;
    QPointer<QQuickItem> HeaderBackground;
    QPointer<QQuickItem> MapLogo;
    QPointer<QQuickItem> MapName;
    QPointer<QQuickItem> SagaTokensLabel;
    QPointer<QQuickItem> StarsLabel;
    QPointer<QQuickItem> EnergyLabel;
    QPointer<QQuickItem> LevelsContent;
    QPointer<QQuickItem> ResultLayout;
    QPointer<QQuickItem> ResultMapLogo;
    QPointer<QQuickItem> ResultTitle;
    QPointer<QQuickItem> ResultLabel;
    QPointer<QQuickItem> ResultMoneyLayout;
    QPointer<QQuickItem> ResultMoneyBonus;
    QPointer<QQuickItem> VictoryParticles;
    QPointer<QQuickItem> ResultItemLayout;
    QPointer<QQuickItem> DroppedItemIcon;
    QPointer<QQuickItem> DroppedItemName;

private:
    // Records one game of the selected level and prepares the result panel.
    void ProcessSagaGameResult(const MpSagaMapLevel& level, bool isWin);
    void DisplayReward(int margin, std::int64_t reward, const std::optional<std::string>& droppedItemId);
    void ShowResultPanel();
    void PlayGame(const MpSagaMapLevel& level);

    const MpSagaMaps& SagaMaps;
    SagaProgression* sagaProgression = nullptr;
    const MpSagaMap* currentMap = nullptr;
    const MpSagaMapLevel* selectedLevel = nullptr;
    bool shouldDisplayResult = false;
    bool hasUsedEasyModeItem = false;
    bool hasUsedLegendItem = false;
    SagaGamePreviewDialog* previewDialog = nullptr;
};

} // namespace xb
