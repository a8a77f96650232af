#pragma once
// The online mode screens against the local services: the user's lineup on
// the server, a game played through the travel sheet to its score, and the
// way back to the mode.

#include "ui/online/OnlineScreensFixture.h"

namespace xb {
class GameScoreScreen;
}

namespace xb::test {

class MpModeScreensFixture : public OnlineScreensFixture {
protected:
    using OnlineScreensFixture::OnlineScreensFixture;

    // The user's team as the server plays it, at that player level.
    void SaveLineup(int achievementLevel = 1);
    bool Shown(const char* name) const;
    // A toast that tells why a game was not played.
    static bool IsRefusalToast(const QString& toast);
    // Taps play and waits until the travel sheet gave way to the game's
    // score; null, with the toast said, when no score came.
    GameScoreScreen* PlayThroughTravel();
    // Back from the top screen, the services' answers let in.
    void Back();
    // Lets the toasts shown and queued go by, so that the next one shows at once.
    void LetToastsPass();
};

} // namespace xb::test
