#pragma once
// The shared fades and eases of popups, sheets, toasts and screens. Every
// fade runs on Qt's animation clock, so a test can drive it frame by frame.

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>

class QQuickItem;

namespace xb {

class AnimationUtils {
public:
    static constexpr int MEDIUM_ANIMATION_TIME_MS = 250;
    static constexpr int LONG_ANIMATION_TIME_MS = 350;
    static constexpr double MEDIUM_ANIMATION_TIME = 0.25;
    static constexpr double LONG_ANIMATION_TIME = 0.35;

    static QEasingCurve GetShowEase() { return QEasingCurve(QEasingCurve::InSine); }
    static QEasingCurve GetHideEase() { return QEasingCurve(QEasingCurve::OutSine); }

    // Animates `property` of `target` (a number or a colour) to `to` over `ms`,
    // replacing a fade of the same property still running; `done` runs when it
    // completes (not when it is replaced or the target dies).
    static void Tween(QObject* target, const char* property, const QVariant& to, int ms,
                      const QEasingCurve& ease, std::function<void()> done = {});
    // Stops a running tween of that property without its completion.
    static void Kill(QObject* target, const char* property);

    // When `enable`, shows the group first; opacity from 0 to 1 over 0.25 s.
    static void FadeIn(QQuickItem* group, bool enable);
    // Opacity to 0 over 0.25 s, then hides the group.
    static void FadeOut(QQuickItem* group);
    // Opacity to 0 over 0.25 s; hides the image at the end when asked.
    static void FadeOut(QQuickItem* image, bool shouldDisable);
};

} // namespace xb
