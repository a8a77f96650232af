#pragma once
// Placed inside a shape or tinted picture: paints it with the primary colour.

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace xb {

class ImageColorToPrimary : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QObject* imageToColor MEMBER ImageToColor)

public:
    using QObject::QObject;
    void classBegin() override {}
    void componentComplete() override;

    void FindAndSetImage() { ImageToColor = parent(); }
    QObject* ImageToColor = nullptr;
};

} // namespace xb
