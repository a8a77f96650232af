/*
 * Keeps at most one tween alive per object and property. A running animation is a direct child of
 * its target, named after the property, so Kill finds it without a table, and Tween calls Kill
 * before it starts its own. The fades are opacity tweens, so a new fade replaces an opposite one
 * under way.
 */
#include "ui/framework/AnimationUtils.h"

#include <QPropertyAnimation>
#include <QQuickItem>

namespace xb {
namespace {

QByteArray TweenName(const char* property) {
    return QByteArray("xbTween_") + property;
}

} // namespace

void AnimationUtils::Kill(QObject* target, const char* property) {
    if (!target) return;
    const QByteArray name = TweenName(property);
    if (auto* running =
            target->findChild<QPropertyAnimation*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)) {
        // Disconnecting first drops the finished handler, so the completion cannot run. The name
        // is cleared because deleteLater leaves the object a child for a while, and the next
        // lookup must not find it.
        running->disconnect();
        running->stop();
        running->deleteLater();
        running->setObjectName(QString());
    }
}

void AnimationUtils::Tween(QObject* target, const char* property, const QVariant& to, int ms,
                           const QEasingCurve& ease, std::function<void()> done) {
    if (!target) return;
    Kill(target, property);
    auto* animation = new QPropertyAnimation(target, property, target);
    animation->setObjectName(QString::fromLatin1(TweenName(property)));
    animation->setEndValue(to);
    animation->setDuration(ms);
    animation->setEasingCurve(ease);
    QObject::connect(animation, &QAbstractAnimation::finished, target, [animation, done = std::move(done)] {
        // Cleared before `done` runs, so a tween that `done` starts on the same property does not
        // find this ended one.
        animation->setObjectName(QString());
        animation->deleteLater();
        if (done) done();
    });
    animation->start();
}

void AnimationUtils::FadeIn(QQuickItem* group, bool enable) {
    if (!group) return;
    if (enable) group->setVisible(true);
    group->setOpacity(0);
    Tween(group, "opacity", 1, MEDIUM_ANIMATION_TIME_MS, QEasingCurve(QEasingCurve::OutQuad));
}

void AnimationUtils::FadeOut(QQuickItem* group) {
    FadeOut(group, true);
}

void AnimationUtils::FadeOut(QQuickItem* image, bool shouldDisable) {
    if (!image) return;
    QPointer<QQuickItem> guard(image);
    Tween(image, "opacity", 0, MEDIUM_ANIMATION_TIME_MS, QEasingCurve(QEasingCurve::OutQuad),
          [guard, shouldDisable] {
              if (guard && shouldDisable) guard->setVisible(false);
          });
}

} // namespace xb
