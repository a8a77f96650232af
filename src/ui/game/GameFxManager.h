#pragma once
// The stadium heard during the live game: a crowd under the whole game, now
// and then an extra stadium sound, and after each drawn play the crack of the
// bat, the home-run blast or the strikeout with the crowd's cheer. Clips are
// picked from the layout's families with a generator of its own, so what is
// heard never moves the game's random stream: the same seed plays the same
// game whether it is watched or skipped.

#include "ui/framework/VelkornComponent.h"

#include <QList>
#include <QUrl>
#include <functional>
#include <memory>
#include <random>

namespace xb {

class GameFxManager : public VelkornComponent {
    Q_OBJECT

public:
    static constexpr int EXTRA_BACKGROUND_INTERVAL_MS = 10000;

    // One audio player of the stadium.
    class Player {
    public:
        virtual ~Player() = default;
        virtual bool IsPlaying() const = 0;
        virtual void Play(const QUrl& clip, double pitch) = 0;
    };
    // Makes a player; `looping` for the crowd under the game. None means no sound there.
    using PlayerFactory = std::function<std::unique_ptr<Player>(bool looping)>;
    // The default plays through Qt Multimedia, and makes no player on a machine
    // without an audio output. Tests put a recorder in its place; an empty
    // factory puts the default back.
    static void SetPlayerFactory(PlayerFactory factory);

    // Reads the sound setting once; with sound on, the crowd starts and the music fades out.
    GameFxManager(QQuickItem* root, QObject* parent);
    ~GameFxManager() override;

    void OnAction(int result, bool isHomeBatting);
    // Nothing with sound off, without a player, or while the player still
    // plays and `force` is not set. No player given means the foreground one.
    void PlaySound(const QUrl& clip, Player* player, bool force, bool modulate);

    std::unique_ptr<Player> BackgroundFxPlayer;
    std::unique_ptr<Player> ExtraBackgroundFxPlayer;
    std::unique_ptr<Player> ForegroundFxPlayer;
    std::unique_ptr<Player> HrFxPlayer;
    QList<QUrl> ListBackgroundCrowds, ListExtraBackgroundSounds, ListCrowdPositiveReactions,
        ListStrikeoutSounds, ListHomerunSounds, ListHitSounds;

private:
    QUrl Sample(const QList<QUrl>& clips);

    bool isSoundEnabled = false;
    std::minstd_rand random;
    // Milliseconds of the animation clock since the component was made.
    double elapsedMs = 0;
    double lastExtraBackgroundSound = 0;
};

} // namespace xb
