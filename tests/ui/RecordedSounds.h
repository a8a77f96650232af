#pragma once
// The clips and music the screens ask for, written down instead of heard.

#include "ui/framework/FxManager.h"

#include <QUrl>
#include <algorithm>
#include <string>
#include <vector>

namespace xb::test {

class RecordedSounds : public FxManager::SoundOutput {
public:
    void PlayClip(const QUrl& clip, double) override { clips.push_back(clip.fileName().toStdString()); }
    void LoadMusic(const QUrl& track) override { musicLoads.push_back(track.toString().toStdString()); }
    bool HasMusic() const override { return !musicLoads.empty() && !musicLoads.back().empty(); }
    void PlayMusicLooping() override {}
    void PauseMusic() override {}
    void SetMusicVolume(double) override {}

    int Count(const std::string& fileName) const {
        return static_cast<int>(std::count(clips.begin(), clips.end(), fileName));
    }

    // File names, in the order played.
    std::vector<std::string> clips;
    // Addresses, in the order loaded; an empty one unloads the player.
    std::vector<std::string> musicLoads;
};

} // namespace xb::test
