#pragma once
// The state hub over a fresh folder with one current save slot of another
// sport than baseball: the game type set, recorded analytics, and the
// career session the screens read, all undone at the end. The test gives
// the sport's keeper its season and the profile its team. The inbox stays
// quiet: a new league's welcome letters are not what these screens show.

#include "state/DataSaver.h"
#include "state/GameType.h"
#include "state/ITextEngineFactory.h"
#include "support/RecordingAnalytics.h"
#include "support/TestEnvironment.h"
#include "ui/GameFixtures.h"
#include "ui/framework/IGameSession.h"

#include <memory>
#include <string>

namespace xb::test {

class SportScreenWorld {
public:
    SportScreenWorld(GameType sport, std::shared_ptr<IGameSession> session);
    ~SportScreenWorld();
    SportScreenWorld(const SportScreenWorld&) = delete;
    SportScreenWorld& operator=(const SportScreenWorld&) = delete;

    // Stores a profile coaching that team.
    void CoachTeam(const std::string& teamId);
    // Both looks of the stack as it stands: "<name>_light.png" and "<name>_dark.png".
    static void Screenshots(StackScene& stack, const std::string& name);

    TempDir folder;
    std::shared_ptr<DataSaver> saver;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();

private:
    std::shared_ptr<IDataSaver> previousSaver_;
    std::shared_ptr<IAnalyticsSender> previousAnalytics_;
    std::shared_ptr<ITextEngineFactory> previousEngines_;
};

} // namespace xb::test
