#pragma once
// The sound player of the running app on Qt Multimedia: low-latency effects,
// a media player for pitched effects and one for the music.

#include "ui/framework/FxManager.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QSoundEffect>
#include <map>
#include <memory>

namespace xb {

class QtSoundOutput : public FxManager::SoundOutput {
public:
    QtSoundOutput();

    void PlayClip(const QUrl& clip, double pitch) override;
    void LoadMusic(const QUrl& track) override;
    bool HasMusic() const override { return !music_.source().isEmpty(); }
    void PlayMusicLooping() override;
    void PauseMusic() override { music_.pause(); }
    void SetMusicVolume(double volume) override { musicOutput_.setVolume(static_cast<float>(volume)); }

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QAudioOutput musicOutput_;
    QMediaPlayer music_;
    QAudioOutput pitchedOutput_;
    QMediaPlayer pitched_;
};

} // namespace xb
