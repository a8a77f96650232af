#include "ui/framework/Toast.h"

#include "ui/framework/AnimationUtils.h"

#include <QPropertyAnimation>

namespace xb {

Toast::Toast(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(FadeGroup, "FadeGroup");
    BindWidget(Label, "Label", WidgetKind::Text);
    BindWidget(Button, "Button");
    if (!FadeGroup) FadeGroup = root;
    if (Button) connect(Button, SIGNAL(clicked()), this, SLOT(OnButtonClicked()));
}

void Toast::SetText(const std::string& text) {
    if (!FadeGroup) return;
    FadeGroup->setOpacity(0);
    if (Label) Label->setProperty("text", QString::fromStdString(text));

    const int total = static_cast<int>(TOAST_DURATION * 1000);
    auto* life = new QSequentialAnimationGroup(this);
    auto* fadeIn = new QPropertyAnimation(FadeGroup, "opacity", life);
    fadeIn->setEndValue(1.0);
    fadeIn->setDuration(AnimationUtils::MEDIUM_ANIMATION_TIME_MS);
    fadeIn->setEasingCurve(AnimationUtils::GetShowEase());
    life->addAnimation(fadeIn);
    // Held by an animation rather than a pause: Qt times pauses on the wall
    // clock, which would keep the toast apart from every other fade.
    auto* hold = new QPropertyAnimation(FadeGroup, "opacity", life);
    hold->setStartValue(1.0);
    hold->setEndValue(1.0);
    hold->setDuration(total - AnimationUtils::MEDIUM_ANIMATION_TIME_MS);
    life->addAnimation(hold);
    connect(life, &QAbstractAnimation::finished, this, &Toast::StartFadeOut);
    life_ = life;
    life->start(QAbstractAnimation::DeleteWhenStopped);
}

void Toast::OnButtonClicked() {
    StartFadeOut();
}

void Toast::StartFadeOut() {
    if (fadingOut_ || !FadeGroup) return;
    fadingOut_ = true;
    if (life_) {
        life_->disconnect(this);
        life_->stop();
    }
    AnimationUtils::Tween(FadeGroup, "opacity", 0, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                          AnimationUtils::GetHideEase(), [this] { OnFadedOut(); });
}

void Toast::OnFadedOut() {
    emit ToastHiddenEvent(this);
    // The toast object is a child of its item and goes with it.
    if (Root())
        Root()->deleteLater();
    else
        deleteLater();
}

} // namespace xb
