/*
 * Sends clips at normal pitch to cached effects, other clips to one shared player, and loops music
 * on a third.
 */
#include "ui/framework/QtSoundOutput.h"

#include <cmath>

namespace xb {

QtSoundOutput::QtSoundOutput() {
    music_.setAudioOutput(&musicOutput_);
    music_.setLoops(QMediaPlayer::Infinite);
    pitched_.setAudioOutput(&pitchedOutput_);
}

// A new pitched clip cuts off the one still playing, as both share one player.
void QtSoundOutput::PlayClip(const QUrl& clip, double pitch) {
    if (std::abs(pitch - 1.0) > 1e-6) {
        // The low-latency player cannot change pitch; the media player can,
        // through its playback rate.
        pitched_.setSource(clip);
        pitched_.setPlaybackRate(pitch);
        pitched_.play();
        return;
    }
    // A first use leaves a null entry here, filled below and then reused.
    auto& effect = effects_[clip.toString()];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(clip);
    }
    effect->play();
}

void QtSoundOutput::LoadMusic(const QUrl& track) {
    music_.stop();
    music_.setSource(track);
}

void QtSoundOutput::PlayMusicLooping() {
    music_.play();
}

} // namespace xb
