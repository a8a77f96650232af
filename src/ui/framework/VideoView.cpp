/*
 * Plays the media player of a layout into its RawImage item. The constructor finds both, joins
 * them, and plays at once or polls each second until the media is loaded or buffered;
 * PlayWhenPrepared ends the polling. If either object is missing, nothing is started.
 */
#include "ui/framework/VideoView.h"

#include <QMediaPlayer>
#include <QTimer>

namespace xb {

VideoView::VideoView(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    VideoPlayer = qobject_cast<QMediaPlayer*>(FindObject("VideoPlayer"));
    BindWidget(RawImage, "RawImage");
    if (!VideoPlayer || !RawImage) return;
    VideoPlayer->setProperty("videoOutput", QVariant::fromValue<QObject*>(RawImage));
    if (IsPrepared()) {
        PlayWhenPrepared();
        return;
    }
    poll_ = new QTimer(this);
    poll_->setInterval(1000);
    connect(poll_, &QTimer::timeout, this, [this] {
        if (IsPrepared()) PlayWhenPrepared();
    });
    poll_->start();
}

bool VideoView::IsPrepared() const {
    const auto* player = qobject_cast<QMediaPlayer*>(VideoPlayer);
    if (!player) return false;
    const QMediaPlayer::MediaStatus status = player->mediaStatus();
    return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia;
}

void VideoView::PlayWhenPrepared() {
    // There is no timer when the clip was already prepared in the constructor.
    if (poll_) poll_->stop();
    if (auto* player = qobject_cast<QMediaPlayer*>(VideoPlayer)) player->play();
}

} // namespace xb
