#pragma once
// A video clip of its layout played into an image: once the clip is prepared
// (asked at once, then once a second) its frames go to "RawImage" and it plays.
// The clip and its looping are settings of the layout's "VideoPlayer".

#include "ui/framework/VelkornComponent.h"

class QTimer;

namespace xb {

class VideoView : public VelkornComponent {
    Q_OBJECT

public:
    explicit VideoView(QQuickItem* root, QObject* parent = nullptr);

    QPointer<QObject> VideoPlayer;
    QPointer<QQuickItem> RawImage;

private:
    bool IsPrepared() const;
    void PlayWhenPrepared();

    QTimer* poll_ = nullptr;
};

} // namespace xb
