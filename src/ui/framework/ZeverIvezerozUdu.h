#pragma once
// The animated fill of a progress bar: UpdateBar scales the bar's
// "horizontalScale" to the value's place in its range over AnimationSpeed
// seconds (never above 1); ResetBar empties it at once.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace xb {

class ZeverIvezerozUdu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* foregroundBar READ GetForegroundBar WRITE SetForegroundBar)
    Q_PROPERTY(double animationSpeed MEMBER AnimationSpeed)

public:
    using QObject::QObject;

    Q_INVOKABLE virtual void UpdateBar(double currentValue, double minValue, double maxValue);
    Q_INVOKABLE void ResetBar();
    // The fill for a value: its linear place in the range, capped at 1.
    static double FillOf(double currentValue, double minValue, double maxValue);

    QQuickItem* GetForegroundBar() const { return ForegroundBar; }
    void SetForegroundBar(QQuickItem* bar) { ForegroundBar = bar; }

    QPointer<QQuickItem> ForegroundBar;
    double AnimationSpeed = 0.5;
    double _newPercent = 0;
};

} // namespace xb
