#pragma once
// Placed inside a button: plays a sound family when the button is clicked.
//   AppButton { PlaySound { soundToPlay: FxManager.PRIMARY_CLICK } }

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace xb {

class PlaySound : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int soundToPlay MEMBER SoundToPlay)

public:
    using QObject::QObject;
    void classBegin() override {}
    void componentComplete() override;

    int SoundToPlay = 0;

public slots:
    void OnClick();
};

} // namespace xb
