#pragma once
// The popup of one live-ops message, made from its own layout above a screen
// and destroyed a second after its first button tap. Every button runs one
// action; a link that is not https or a route that is not one of the game's
// own screens does nothing but close the popup.

#include "online/LiveOpsContent.h"
#include "ui/framework/GamePopup.h"

#include <memory>
#include <vector>

namespace xb {

class AbstractPlayerScreen;
class AbstractScreen;
class SportsTeam;

class LiveOpsIamPopup : public GamePopup {
    Q_OBJECT

public:
    static constexpr int HIDE_DELAY_MS = 1000;

    // Null when the layout cannot be made.
    static LiveOpsIamPopup* DisplayMessageInCanvas(AbstractScreen& parentScreen,
                                                   std::shared_ptr<const LiveOpsIam> message);
    // The message due now for the screen's career, shown above it; null when
    // none is due. Asked on every arrival at a hub, so a message whose
    // condition came true while the player was elsewhere is not held back
    // until the next start.
    static LiveOpsIamPopup* DisplayDueMessage(AbstractPlayerScreen& screen);

    LiveOpsIamPopup(QQuickItem* root, QObject* parent);

    void Show(AbstractScreen& parentScreen, std::shared_ptr<const LiveOpsIam> message);
    static std::string TransformText(std::string text, const SportsTeam* coachTeam);
    void OnActionClick(AbstractScreen& parentScreen, const InAppMessageAction& action, SportsTeam* coachTeam);
    void Hide() override;

    QPointer<QQuickItem> MessageLogo;
    QPointer<QQuickItem> MessageBackground;
    QPointer<QQuickItem> MessageTitle;
    QPointer<QQuickItem> MessageText;
    std::vector<QPointer<QQuickItem>> Buttons;
    std::vector<QPointer<QQuickItem>> ButtonBackgrounds;
    std::vector<QPointer<QQuickItem>> ButtonTexts;

private:
    std::shared_ptr<const LiveOpsIam> message_;
};

} // namespace xb
