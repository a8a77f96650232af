#pragma once
// Placed inside a label: shrinks a large font once (UiScalerUtils::AutoScaleText).

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace xb {

class ScalableText : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    using QObject::QObject;
    void classBegin() override {}
    void componentComplete() override;
};

} // namespace xb
