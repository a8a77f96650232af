#pragma once
// Placed inside an item: ShakeCamera(power, seconds) jolts the item at random
// every frame, more up and down than sideways, then puts it back.

#include <QObject>
#include <QPointF>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace xb {

class FrameTicker;

class CameraShake : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    explicit CameraShake(QObject* parent = nullptr);
    ~CameraShake() override;
    void classBegin() override {}
    void componentComplete() override;

    // The last created shake.
    static CameraShake* Instance() { return myCameraShake; }
    Q_INVOKABLE void ShakeCamera(float shakePwr, float shakeDur);
    // One frame of the shake.
    void Update(double deltaSeconds);

    float shakeTimer = 0;
    float shakeAmount = 0;

private:
    static CameraShake* myCameraShake;
    QPointF startPos;
    FrameTicker* ticker_;
};

} // namespace xb
