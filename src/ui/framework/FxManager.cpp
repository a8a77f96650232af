/*
 * Plays effects and music through a SoundOutput, gated by isSoundEnabled, which is read from the
 * settings at construction and again by LoadSoundSettings. An effect number goes through PickClip
 * to a clip. Music goes through TrackOf and a tween of the musicVolume property, which fades the
 * old track out before the new one is loaded. The static Play reaches the manager held in current
 * and does nothing when there is none.
 */
#include "ui/framework/FxManager.h"

#include "state/SettingsService.h"
#include "ui/framework/AnimationUtils.h"

#include <random>

namespace xb {
namespace {

FxManager* current = nullptr;

// Sounds draw apart from the game's random stream: a click heard during the
// live game must not change the game.
std::minstd_rand& SoundRandom() {
    static std::minstd_rand random(std::random_device{}());
    return random;
}

QUrl Sample(const QList<QUrl>& clips) {
    if (clips.isEmpty()) return {};
    // Both bounds are inclusive, hence size minus one; the empty check keeps the upper bound from
    // becoming -1.
    return clips[std::uniform_int_distribution<qsizetype>(0, clips.size() - 1)(SoundRandom())];
}

} // namespace

// The output must not be null: it is used without a check.
FxManager::FxManager(std::shared_ptr<SoundOutput> output, QObject* parent)
    : QObject(parent), output_(std::move(output)) {
    current = this;
    isSoundEnabled = IsSoundOnInSettings();
    if (!isSoundEnabled) output_->PauseMusic();
}

FxManager::~FxManager() {
    // A newer manager may have registered since, and its registration must survive this one's end.
    if (current == this) current = nullptr;
}

FxManager* FxManager::Instance() {
    return current;
}

void FxManager::Play(AvailableSounds sound) {
    if (current) current->PlaySound(sound);
}

QUrl FxManager::PickClip(int sound) const {
    switch (sound) {
    case CLICK:
        return Sample(ClickSounds);
    case PRIMARY_CLICK:
        return Sample(PrimaryClickSounds);
    case TRAINING:
    case SUCCESS:
        return Sample(TrainingSounds);
    case MAIN_MENU_CLICK:
        return MainMenuClickSound;
    case MENU_CLICK:
        return Sample(MenuClickSounds);
    case RANDOM_EVENT_CHOICE:
        return Sample(RandomEventChoiceSounds);
    case CROWD:
        return Sample(CrowdSounds);
    case DUZEVURIDI_CLICK:
        return Sample(DuzevuridiClickSounds);
    case PURCHASE:
        return Sample(PurchaseSounds);
    // An unknown number falls back to the first click sound.
    default:
        return ClickSounds.isEmpty() ? QUrl() : ClickSounds.front();
    }
}

void FxManager::PlaySound(int sound) {
    if (!isSoundEnabled) return;
    const QUrl clip = PickClip(sound);
    if (!clip.isEmpty()) output_->PlayClip(clip, 1.0);
}

void FxManager::PlaySound(const QUrl& clip, bool modulate) {
    if (!isSoundEnabled || clip.isEmpty()) return;
    output_->PlayClip(clip,
                      modulate ? std::uniform_real_distribution<double>(0.85, 1.15)(SoundRandom()) : 1.0);
}

QUrl FxManager::TrackOf(AvailableMusics music) const {
    switch (music) {
    case MAIN:
        return MainMusic;
    case RANDOM_EVENT:
        return RandomEventMusic;
    case OFFSEASON:
        return OffseasonMusic;
    case SPRING_TRAINING:
        return SpringTrainingMusic;
    case END_SEASON:
        return EndSeasonMusic;
    case RIVALRY:
        return RilvaryMusic;
    case WORLD_CUP:
        return WorldCupMusic;
    case CHEF_CHALLENGE:
        return ChefChallengeMusic;
    // Covers NONE, DEPRECATED and DUZEVURIDI: the empty address makes PlayMusic unload the music.
    default:
        return {};
    }
}

void FxManager::PlayMusic(int music, bool force) {
    if (!isSoundEnabled) return;
    const auto wanted = static_cast<AvailableMusics>(music);
    if (wanted == currentMusic && !force) return;
    const QUrl track = TrackOf(wanted);
    // Recorded before the fade ends, so an unforced repeat of the same request during it returns
    // early.
    previousMusic = currentMusic;
    currentMusic = wanted;

    // Captures track by value, as it may run at the end of the fade-out, after PlayMusic has
    // returned. The volume drops to 0 before playback so that the new track fades in from silence.
    auto switchTrack = [this, track] {
        output_->LoadMusic(track);
        if (track.isEmpty()) return;
        SetMusicVolume(0);
        output_->PlayMusicLooping();
        AnimationUtils::Tween(this, "musicVolume", 1, MUSIC_FADE_IN_MS, QEasingCurve(QEasingCurve::OutQuad));
    };
    if (!output_->HasMusic()) {
        AnimationUtils::Kill(this, "musicVolume");
        switchTrack();
        return;
    }
    AnimationUtils::Tween(this, "musicVolume", 0, MUSIC_FADE_OUT_MS, QEasingCurve(QEasingCurve::OutQuad),
                          switchTrack);
}

void FxManager::RestorePreviousMusic() {
    // PlayMusic swaps the two fields: after MAIN then RIVALRY, one restore returns to MAIN and a
    // second to RIVALRY.
    if (previousMusic != NONE) PlayMusic(previousMusic, false);
}

std::shared_ptr<GameSettings> FxManager::GetGameSettings() const {
    return SettingsService::GetInstance().GetGameSettings();
}

bool FxManager::IsSoundOnInSettings() const {
    // A first launch has no record: the game starts silent until the player turns sound on.
    const auto settings = GetGameSettings();
    return settings && settings->HasSoundEnabled && SettingsService::GetInstance().HasStoredSettings();
}

bool FxManager::LoadSoundSettings() {
    isSoundEnabled = IsSoundOnInSettings();
    if (!isSoundEnabled) {
        // A fade-out left running would end in switchTrack and start a track with the sound off.
        AnimationUtils::Kill(this, "musicVolume");
        output_->PauseMusic();
    }
    return isSoundEnabled;
}

void FxManager::SetMusicVolume(double volume) {
    musicVolume_ = volume;
    output_->SetMusicVolume(volume);
}

} // namespace xb
