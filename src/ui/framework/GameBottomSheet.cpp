/*
 * Fades a sheet and its scrim in and out together. Showing makes the root and both groups visible
 * and then tweens their opacity up from 0. An animated hide tweens it down and turns visibility
 * off when the sheet's own tween ends. A tap on the scrim takes that animated way out.
 */
#include "ui/framework/GameBottomSheet.h"

#include "ui/framework/AnimationUtils.h"

namespace xb {

GameBottomSheet::GameBottomSheet(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(FadeGroup, "FadeGroup");
    BindWidget(ScrimGroup, "ScrimGroup");
    TitleAnimation = FindObject("TitleAnimation");
    if (ScrimGroup) connect(ScrimGroup, SIGNAL(clicked()), this, SLOT(HideAnimated()));
}

void GameBottomSheet::Show() {
    if (Root()) Root()->setVisible(true);
    if (!FadeGroup) return;
    FadeGroup->setVisible(true);
    const QEasingCurve ease = AnimationUtils::GetShowEase();
    if (ScrimGroup) {
        ScrimGroup->setVisible(true);
        ScrimGroup->setOpacity(0);
        AnimationUtils::Tween(ScrimGroup, "opacity", 1, FADE_TIME_MS, ease);
    }
    FadeGroup->setOpacity(0);
    if (TitleAnimation) QMetaObject::invokeMethod(TitleAnimation, "restart");
    AnimationUtils::Tween(FadeGroup, "opacity", 1, FADE_TIME_MS, ease);
}

void GameBottomSheet::Hide(bool animate) {
    if (!FadeGroup) return;
    if (!animate) {
        // A fade still running on the opacity is ended before the group is hidden, so the two
        // don't overlap.
        AnimationUtils::Kill(FadeGroup, "opacity");
        FadeGroup->setVisible(false);
        if (ScrimGroup) {
            AnimationUtils::Kill(ScrimGroup, "opacity");
            ScrimGroup->setVisible(false);
        }
        return;
    }
    const QEasingCurve ease = AnimationUtils::GetHideEase();
    if (ScrimGroup && ScrimGroup->isVisible())
        AnimationUtils::Tween(ScrimGroup, "opacity", 0, FADE_TIME_MS, ease);
    // The layout may outlive this object while the fade runs.
    QPointer<GameBottomSheet> self(this);
    // The scrim is hidden here as well, not by a callback of its own tween, so both vanish in one
    // step.
    AnimationUtils::Tween(FadeGroup, "opacity", 0, FADE_TIME_MS, ease, [self] {
        if (!self) return;
        if (self->FadeGroup) self->FadeGroup->setVisible(false);
        if (self->ScrimGroup) self->ScrimGroup->setVisible(false);
    });
}

} // namespace xb
