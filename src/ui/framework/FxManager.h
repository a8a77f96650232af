#pragma once
// The app's one sound player: short effects picked at random from families,
// and one looping music track with a fade between tracks. Silent while the
// sound setting is off, and while there are no app settings yet. The clips are
// set by the host; an empty family plays nothing.

#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace xb {

struct GameSettings;

class FxManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene creates the sound player")
    Q_PROPERTY(double musicVolume READ MusicVolume WRITE SetMusicVolume)

public:
    enum AvailableSounds {
        CLICK = 0,
        PRIMARY_CLICK = 1,
        TRAINING = 2,
        MAIN_MENU_CLICK = 3,
        MENU_CLICK = 4,
        SUCCESS = 5,
        RANDOM_EVENT_CHOICE = 6,
        CROWD = 7,
        DUZEVURIDI_CLICK = 8,
        PURCHASE = 9,
    };
    Q_ENUM(AvailableSounds)

    enum AvailableMusics {
        NONE = -1,
        MAIN = 0,
        RANDOM_EVENT = 1,
        OFFSEASON = 2,
        SPRING_TRAINING = 3,
        END_SEASON = 4,
        RIVALRY = 5,
        DEPRECATED = 6,
        DUZEVURIDI = 7,
        WORLD_CUP = 8,
        CHEF_CHALLENGE = 9,
    };
    Q_ENUM(AvailableMusics)

    static constexpr int MUSIC_FADE_OUT_MS = 250;
    static constexpr int MUSIC_FADE_IN_MS = 350;

    // Where the clips go: the platform's players, or a recorder in tests.
    class SoundOutput {
    public:
        virtual ~SoundOutput() = default;
        virtual void PlayClip(const QUrl& clip, double pitch) = 0;
        // An empty address unloads the music player.
        virtual void LoadMusic(const QUrl& track) = 0;
        virtual bool HasMusic() const = 0;
        virtual void PlayMusicLooping() = 0;
        virtual void PauseMusic() = 0;
        virtual void SetMusicVolume(double volume) = 0;
    };

    // Registers as the scene's sound player and reads the sound setting.
    explicit FxManager(std::shared_ptr<SoundOutput> output, QObject* parent = nullptr);
    ~FxManager() override;

    static FxManager* Instance();
    // Plays a family on the scene's player, when there is one.
    static void Play(AvailableSounds sound);

    Q_INVOKABLE void PlaySound(int sound);
    void PlaySound(const QUrl& clip, bool modulate);
    Q_INVOKABLE void PlayMusic(int music, bool force);
    Q_INVOKABLE void RestorePreviousMusic();
    // Reads the sound setting again; switching off pauses the music.
    Q_INVOKABLE bool LoadSoundSettings();
    // The app settings; null while the state hub has no save adapter.
    std::shared_ptr<GameSettings> GetGameSettings() const;

    AvailableMusics CurrentMusic() const { return currentMusic; }
    AvailableMusics PreviousMusic() const { return previousMusic; }
    bool IsSoundEnabled() const { return isSoundEnabled; }
    double MusicVolume() const { return musicVolume_; }
    void SetMusicVolume(double volume);

    QUrl MainMusic, RandomEventMusic, OffseasonMusic, SpringTrainingMusic, EndSeasonMusic, RilvaryMusic,
        WorldCupMusic, ChefChallengeMusic;
    QList<QUrl> ClickSounds, PrimaryClickSounds, TrainingSounds, CrowdSounds, DuzevuridiClickSounds,
        PurchaseSounds;
    QUrl MainMenuClickSound;
    QList<QUrl> MenuClickSounds, RandomEventChoiceSounds;

private:
    bool IsSoundOnInSettings() const;
    QUrl PickClip(int sound) const;
    QUrl TrackOf(AvailableMusics music) const;

    std::shared_ptr<SoundOutput> output_;
    AvailableMusics previousMusic = NONE;
    AvailableMusics currentMusic = NONE;
    bool isSoundEnabled = false;
    double musicVolume_ = 1.0;
};

} // namespace xb
