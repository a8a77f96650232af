/*
 * Fades a popup and its scrim in on show and out on hide, with one duration for both. Show sets
 * both opacities to 0 before the tweens start, so a repeated show fades in from nothing. Hide is
 * virtual and merely calls the shared fade-out, so a subclass can override it and still close with
 * the same fade.
 */
#include "ui/framework/GamePopup.h"

#include "ui/framework/AnimationUtils.h"

namespace xb {
namespace {

// Called by name through the meta-object, as the animation is held as a plain QObject; a layout
// without one is skipped.
void Restart(QObject* animation) {
    if (animation) QMetaObject::invokeMethod(animation, "restart");
}

} // namespace

GamePopup::GamePopup(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(FadeGroup, "FadeGroup");
    BindWidget(ScrimGroup, "ScrimGroup");
    TitleAnimation = FindObject("TitleAnimation");
    RevealAnimation = FindObject("RevealAnimation");
}

void GamePopup::Show() {
    if (Root()) Root()->setVisible(true);
    if (!FadeGroup) return;
    FadeGroup->setVisible(true);
    FadeGroup->setOpacity(0);
    if (ScrimGroup) {
        ScrimGroup->setVisible(true);
        ScrimGroup->setOpacity(0);
    }
    Restart(TitleAnimation);
    Restart(RevealAnimation);
    const QEasingCurve ease = AnimationUtils::GetShowEase();
    AnimationUtils::Tween(FadeGroup, "opacity", 1, AnimationUtils::MEDIUM_ANIMATION_TIME_MS, ease);
    if (ScrimGroup)
        AnimationUtils::Tween(ScrimGroup, "opacity", 1, AnimationUtils::MEDIUM_ANIMATION_TIME_MS, ease);
}

void GamePopup::Hide() {
    HideBase();
}

void GamePopup::HideBase() {
    if (!FadeGroup) return;
    const QEasingCurve ease = AnimationUtils::GetHideEase();
    // A scrim that is already hidden gets no tween; the group fades by itself.
    if (ScrimGroup && ScrimGroup->isVisible()) {
        AnimationUtils::Tween(ScrimGroup, "opacity", 0, AnimationUtils::MEDIUM_ANIMATION_TIME_MS, ease);
    }
    // The layout may outlive this object while the fade runs.
    QPointer<GamePopup> self(this);
    AnimationUtils::Tween(FadeGroup, "opacity", 0, AnimationUtils::MEDIUM_ANIMATION_TIME_MS, ease, [self] {
        if (!self) return;
        if (self->FadeGroup) self->FadeGroup->setVisible(false);
        if (!self->ScrimGroup) return;
        self->ScrimGroup->setVisible(false);
        if (self->RevealAnimation) QMetaObject::invokeMethod(self->RevealAnimation, "stop");
    });
}

} // namespace xb
