/*
 * Fades the panel and its scrim by their opacity, switching them visible before the fade-in and
 * invisible only once the fade-out has ended. The panel's tween carries that last step for both
 * items.
 */
#include "ui/player/GameCornerMenu.h"

#include "ui/framework/AnimationUtils.h"

#include <QMetaObject>
#include <QQuickItem>

namespace xb {

GameCornerMenu::GameCornerMenu(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CanvasGroup, "CornerMenuPanel");
    BindWidget(ScrimGroup, "CornerMenuScrim");
    if (root) DisplayAnimation = root->property("displayAnimation").value<QObject*>();
    if (ScrimGroup) connect(ScrimGroup, SIGNAL(clicked()), this, SLOT(OnScrimClicked()));
}

void GameCornerMenu::Show() {
    for (QQuickItem* group : {CanvasGroup.data(), ScrimGroup.data()}) {
        if (!group) continue;
        group->setVisible(true);
        // Each opening starts from zero, so the fade runs in full even if the item was left
        // opaque.
        group->setOpacity(0);
        AnimationUtils::Tween(group, "opacity", 1, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                              AnimationUtils::GetShowEase());
    }
    if (DisplayAnimation) QMetaObject::invokeMethod(DisplayAnimation, "restart");
}

void GameCornerMenu::Hide(bool hideScrim) {
    if (hideScrim && ScrimGroup && ScrimGroup->isVisible())
        AnimationUtils::Tween(ScrimGroup, "opacity", 0, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                              AnimationUtils::GetHideEase());
    if (!CanvasGroup) return;
    // The tween may end after the menu is destroyed; the guarded pointer lets the callback notice
    // and stop.
    const QPointer<GameCornerMenu> self(this);
    AnimationUtils::Tween(CanvasGroup, "opacity", 0, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                          AnimationUtils::GetHideEase(), [self, hideScrim] {
                              if (!self) return;
                              // In Qt Quick an item at opacity 0 still receives input, so it has
                              // to become invisible too or it would go on catching taps.
                              if (self->CanvasGroup) self->CanvasGroup->setVisible(false);
                              if (hideScrim && self->ScrimGroup) self->ScrimGroup->setVisible(false);
                          });
}

void GameCornerMenu::OnScrimClicked() {
    Hide(true);
}

} // namespace xb
