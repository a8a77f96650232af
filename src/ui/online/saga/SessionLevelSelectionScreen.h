#pragma once
// The session-map templates one at a time, their entry price in training
// points, and the way into a new run; a run already stored opens at once.

#include "online/SessionMapMetadatas.h"
#include "ui/framework/AbstractPlayerScreen.h"

namespace xb {

class SessionLevelSelectionScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit SessionLevelSelectionScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_SESSION_LEVEL_SELECTION"; }

    void OnNextClick() { ChangeSelectedMap(1); }
    void OnPreviousClick() { ChangeSelectedMap(-1); }
    void OnEnterClick();
    void OnSelectDifficultyClick(int difficulty);
    void LaunchSessionMap();
    bool IsLocked(const SessionMapMetadata& metadata) const;

    QPointer<QQuickItem> Background;
    QPointer<QQuickItem> MapCard;
    QPointer<QQuickItem> MapLogo;
    QPointer<QQuickItem> MapName;
    QPointer<QQuickItem> MapDescription;
    QPointer<QQuickItem> EnterButton;
    QPointer<QQuickItem> EnterButtonBackground;
    QPointer<QQuickItem> EnterPriceLabel;
    QPointer<QQuickItem> LockIcon;
    QPointer<QQuickItem> DifficultyLayout;

private:
    void ChangeSelectedMap(int step);
    void UpdateUi();

    const SessionMapMetadatas& sessionMapMetadatas;
    const SessionMapMetadata* selectedMapMetadata = nullptr;
    bool isEntering = false;
};

} // namespace xb
