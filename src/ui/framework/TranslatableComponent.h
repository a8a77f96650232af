#pragma once
// Placed inside a label: shows the translation of `resKey`.
//   Text { TranslatableComponent { resKey: "settings_title" } }

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace xb {

class TranslatableComponent : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QObject* text MEMBER Text)
    Q_PROPERTY(QString resKey MEMBER ResKey)
    Q_PROPERTY(bool hasPcScalingEnabled MEMBER HasPcScalingEnabled)

public:
    using QObject::QObject;
    void classBegin() override {}
    void componentComplete() override;
    void FindTextComponent();

    QObject* Text = nullptr;
    QString ResKey;
    bool HasPcScalingEnabled = true;
};

} // namespace xb
