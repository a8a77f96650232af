/*
 * Turns game results into stadium sounds. The constructor reads the clip families from the layout
 * and, with sound enabled, makes four players and starts the crowd; OnAction then samples clips
 * for each result and sends them through PlaySound. PlaySound decides whether a clip is heard: a
 * busy player drops a new clip unless it is forced. Hits and home runs share one player, while
 * cheers and strikeouts share the foreground one.
 */
#include "ui/game/GameFxManager.h"

#include "sports/baseball/GameHit.h"
#include "state/GameSettings.h"
#include "ui/framework/FrameTicker.h"
#include "ui/framework/FxManager.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QJSValue>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace xb {
namespace {

class MediaPlayer : public GameFxManager::Player {
public:
    explicit MediaPlayer(bool looping) {
        player_.setAudioOutput(&output_);
        if (looping) player_.setLoops(QMediaPlayer::Infinite);
    }
    bool IsPlaying() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }
    void Play(const QUrl& clip, double pitch) override {
        // Stopping first lets a forced clip cut off the one still playing.
        player_.stop();
        player_.setSource(clip);
        player_.setPlaybackRate(pitch);
        player_.play();
    }

private:
    // Declared before the player so that it is destroyed after it; the player holds a pointer to
    // this output.
    QAudioOutput output_;
    QMediaPlayer player_;
};

std::unique_ptr<GameFxManager::Player> MakeMediaPlayer(bool looping) {
    // Qt's audio thread fails on a machine without any audio output.
    if (QMediaDevices::audioOutputs().isEmpty()) return nullptr;
    return std::make_unique<MediaPlayer>(looping);
}

// Returned by reference so that SetPlayerFactory can replace it. Players are made in the
// constructor, so a new factory affects only managers created afterwards.
GameFxManager::PlayerFactory& Factory() {
    static GameFxManager::PlayerFactory factory = MakeMediaPlayer;
    return factory;
}

QList<QUrl> Clips(QQuickItem* root, const char* family) {
    QList<QUrl> clips;
    if (!root) return clips;
    QVariant value = root->property(family);
    // A script array in the layout arrives wrapped in a QJSValue and has to be unwrapped before it
    // can be read as a list. A property that doesn't exist ends up as an empty family.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) value = value.value<QJSValue>().toVariant();
    for (const QVariant& clip : value.toList())
        clips.append(clip.toUrl());
    return clips;
}

} // namespace

void GameFxManager::SetPlayerFactory(PlayerFactory factory) {
    Factory() = factory ? std::move(factory) : MakeMediaPlayer;
}

GameFxManager::GameFxManager(QQuickItem* root, QObject* parent)
    : VelkornComponent(root, parent), random(std::random_device{}()) {
    ListBackgroundCrowds = Clips(root, "listBackgroundCrowds");
    ListExtraBackgroundSounds = Clips(root, "listExtraBackgroundSounds");
    ListCrowdPositiveReactions = Clips(root, "listCrowdPositiveReactions");
    ListStrikeoutSounds = Clips(root, "listStrikeoutSounds");
    ListHomerunSounds = Clips(root, "listHomerunSounds");
    ListHitSounds = Clips(root, "listHitSounds");
    auto* clock = new FrameTicker([this](double seconds) { elapsedMs += seconds * 1000; }, this);
    clock->start();

    const auto settings = GetGameSettings();
    isSoundEnabled = settings && settings->HasSoundEnabled;
    // With sound off no player is made and the music is left alone.
    if (!isSoundEnabled) return;
    BackgroundFxPlayer = Factory()(true);
    ExtraBackgroundFxPlayer = Factory()(false);
    ForegroundFxPlayer = Factory()(false);
    HrFxPlayer = Factory()(false);
    PlaySound(Sample(ListBackgroundCrowds), BackgroundFxPlayer.get(), false, false);
    if (FxManager* music = FxManager::Instance()) music->PlayMusic(FxManager::NONE, false);
}

GameFxManager::~GameFxManager() = default;

QUrl GameFxManager::Sample(const QList<QUrl>& clips) {
    // An empty family must return here, since the distribution below needs an upper bound of at
    // least 0. Four clips give indexes 0 to 3.
    if (clips.isEmpty()) return {};
    return clips[std::uniform_int_distribution<qsizetype>(0, clips.size() - 1)(random)];
}

void GameFxManager::OnAction(int result, bool isHomeBatting) {
    switch (result) {
    case GameHit::SINGLE:
        // Not forced, so a hit is silent while a home-run clip still plays on the same player.
        PlaySound(Sample(ListHitSounds), HrFxPlayer.get(), false, true);
        break;
    case GameHit::DOUBLE:
    case GameHit::TRIPLE:
        PlaySound(Sample(ListCrowdPositiveReactions), nullptr, false, false);
        PlaySound(Sample(ListHitSounds), HrFxPlayer.get(), false, true);
        break;
    case GameHit::HOMERUN:
        // Forced, so the home run replaces a bat sound that has not ended yet.
        PlaySound(Sample(ListHomerunSounds), HrFxPlayer.get(), true, false);
        PlaySound(Sample(ListCrowdPositiveReactions), nullptr, false, false);
        break;
    case GameHit::STRIKEOUT:
        // The home crowd cheers the visitors' strikeouts only.
        if (!isHomeBatting) {
            PlaySound(Sample(ListStrikeoutSounds), nullptr, false, false);
            PlaySound(Sample(ListCrowdPositiveReactions), nullptr, false, false);
        }
        break;
    default:
        break;
    }
    // Checked only when a play is drawn, so the gap is at least ten seconds and often longer. With
    // the last one at 4000 ms, a play at 14000 is still too early and one at 14001 qualifies.
    if (elapsedMs - lastExtraBackgroundSound > EXTRA_BACKGROUND_INTERVAL_MS) {
        PlaySound(Sample(ListExtraBackgroundSounds), ExtraBackgroundFxPlayer.get(), false, false);
        lastExtraBackgroundSound = elapsedMs;
    }
}

void GameFxManager::PlaySound(const QUrl& clip, Player* player, bool force, bool modulate) {
    if (!isSoundEnabled) return;
    // This also covers a player the factory did not make: its clips go to the foreground player if
    // there is one.
    if (!player) player = ForegroundFxPlayer.get();
    if (!player || clip.isEmpty() || (player->IsPlaying() && !force)) return;
    // A modulated clip gets a random rate between 0.9 and 1.1, so repeated hits don't sound
    // identical; the others play at 1.0.
    player->Play(clip, modulate ? std::uniform_real_distribution<double>(0.9, 1.1)(random) : 1.0);
}

} // namespace xb
