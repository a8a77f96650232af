#pragma once
// A career of the real game for the hub's screen tests: the state hub over a
// fresh folder with one save slot, a new 30-team league of the packaged
// catalogue on its opening day, the user running its first team, the
// controller wired with the real inbox, feed and magazine, the worker pool
// and the Qt main thread, and the game's session. All undone when it ends.

#include "sports/baseball/BaseballSeason.h"
#include "state/VornEngine.h"
#include "store/DataSaver.h"
#include "support/RecordingAnalytics.h"
#include "support/TestEnvironment.h"
#include "ui/GameFixtures.h"
#include "ui/hub/NextGameScreen.h"

#include <QRectF>

#include <functional>
#include <memory>
#include <string>

namespace xb::test {

// The real store, but its next slot commit or backup can be made to fail, as a full disk would.
class FailingCommitSaver : public DataSaver {
public:
    using DataSaver::DataSaver;
    void CommitSlotChanges() override;
    void CopySaveFolder() override;
    bool failNextCommit = false;
    bool failNextCopy = false;
};

class HubCareer {
public:
    HubCareer();
    ~HubCareer();
    HubCareer(const HubCareer&) = delete;
    HubCareer& operator=(const HubCareer&) = delete;

    BaseballTeam& UserTeam() const;
    // Today's game of the user's team taken off the calendar: an off day.
    void GiveTheUserTheDayOff();
    // Plays the user's game of today through the match engine, as the live
    // game screen does, and leaves the day to be finished by the hub.
    void PlayTheUsersGame();

    TempDir folder;
    std::shared_ptr<WorkerPool> pool = std::make_shared<WorkerPool>(2);
    std::shared_ptr<FailingCommitSaver> saver;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<BaseballSeason> season;
    VornEngine engine;

private:
    // The catalogues the controller installs in the state hub, put back as
    // they were: a later test's screens must not see this career's scenarios.
    std::shared_ptr<const ScenarioMetadatas> previousScenarios_;
    std::shared_ptr<const SessionMapMetadatas> previousSessionMaps_;
};

// The career with the franchise player mode switched on.
inline HubCareer& InFranchisePlayerMode(HubCareer& career) {
    career.season->SeasonConfig->IsMyFranchisePlayerMode = true;
    return career;
}

// The game's screen stack opened on the career's hub, with the ways a test
// waits for it: on the hand-driven clock and on the worker pool's real time.
class HubScene {
public:
    explicit HubScene(HubCareer& career);

    // The hub while it is on the stack, else null.
    NextGameScreen* Hub() const;
    AbstractScreen* Top() const { return stack.screens->CurrentScreen(); }
    QObject* Find(const char* name) const;
    QString Text(const char* name) const;
    bool IsShown(const char* name) const;
    // Where the item lies on the window; empty when there is none.
    QRectF SceneRect(const char* name) const;
    void Click(const char* name);
    // A finger's tap at a point of the window, as the touch screen sends it.
    void TapAt(const QPointF& point);
    // Moves the clock on in frames, letting background work run meanwhile.
    void Advance(int ms);
    // Waits for work on the worker pool without moving the test clock, so
    // the hub's timers stand still however long the machine takes.
    void WaitInRealTime(const std::function<bool()>& done);
    // Until `done` holds; fails the test after a minute of real time.
    void RunUntil(const std::function<bool()>& done);
    // Until no day runs and the overlay is gone (or the hub has left the stack).
    void Settle();
    // Finishes `days` days of the league as the hub does, the draft passed by.
    void FinishDays(int days);
    // Both looks of the hub into the build folder: "<name>_light.png" and "<name>_dark.png".
    void Screenshots(const std::string& name);
    // Both looks of the top screen as it stands, the look switched under it;
    // `redraw` repaints a screen that draws from code after each switch.
    void ScreenshotsInPlace(const std::string& name, int settleMs = 400,
                            const std::function<void()>& redraw = {});

    HubCareer& career;
    StackScene stack;
};

} // namespace xb::test
