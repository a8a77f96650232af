/*
 * Shakes the parent item by moving it a random step per tick of a FrameTicker. ShakeCamera sets
 * strength and time and starts the clock; Update moves the item, counts down and finally restores
 * the position saved by componentComplete.
 */
#include "ui/framework/CameraShake.h"

#include "model/RandomExtension.h"
#include "ui/framework/FrameTicker.h"

#include <QQuickItem>
#include <cmath>

namespace xb {

CameraShake* CameraShake::myCameraShake = nullptr;

CameraShake::CameraShake(QObject* parent)
    : QObject(parent), ticker_(new FrameTicker([this](double dt) { Update(dt); }, this)) {
    myCameraShake = this;
}

CameraShake::~CameraShake() {
    if (myCameraShake == this) myCameraShake = nullptr;
}

void CameraShake::componentComplete() {
    if (auto* item = qobject_cast<QQuickItem*>(parent())) startPos = item->position();
}

// A call during a shake replaces its strength and remaining time; startPos is left alone, so the
// item still returns to its resting place.
void CameraShake::ShakeCamera(float shakePwr, float shakeDur) {
    shakeAmount = shakePwr;
    shakeTimer = shakeDur;
    if (ticker_->state() != QAbstractAnimation::Running) ticker_->start();
}

void CameraShake::Update(double deltaSeconds) {
    auto* item = qobject_cast<QQuickItem*>(parent());
    if (!item) return;
    // A duration of 0 still gives one jolt: 0 is not below 0, so the item moves once and the next
    // tick restores it.
    if (shakeTimer < 0) {
        item->setPosition(startPos);
        // Nothing moves until the next shake, so the clock can rest.
        ticker_->stop();
        return;
    }
    double x = 0, y = 0;
    // Points outside the unit circle are drawn again, so no direction is favoured as the corners
    // of a square would be.
    do {
        x = RandomExtension::NextDouble(-1.0, 1.0);
        y = RandomExtension::NextDouble(-1.0, 1.0);
    } while (x * x + y * y > 1.0);
    item->setPosition(item->position() + QPointF(x * shakeAmount * 0.3, y * shakeAmount));
    shakeTimer -= static_cast<float>(deltaSeconds);
}

} // namespace xb
