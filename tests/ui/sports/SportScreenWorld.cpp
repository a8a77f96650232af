/*
 * Swaps the engine factory and game type in the shared DataContainer for those of the sport under
 * test, restarts the game with them and attaches the session. The destructor restarts once more,
 * then puts back the saved factory and the baseball type, since the container outlives this object
 * and would carry them into later tests. Screenshots likewise ends by switching dark mode off.
 */
#include "ui/sports/SportScreenWorld.h"

#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "state/DataContainer.h"
#include "support/FixedTextEngines.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/UiEnvironment.h"

namespace xb::test {
namespace {

class QuietInbox : public BaseballPostmanEngine {
public:
    QuietInbox() : BaseballPostmanEngine(nullptr, nullptr) {}
    void Init() override {}
    void SendTutorialMessage(const SportsTeam&, const std::vector<std::string>&) override {}
};

} // namespace

SportScreenWorld::SportScreenWorld(GameType sport, std::shared_ptr<IGameSession> session) {
    DataContainer& hub = DataContainer::Instance();
    previousEngines_ = hub.TextEngineFactory;
    auto engines = std::make_shared<FixedTextEngines>();
    engines->postman = std::make_shared<QuietInbox>();
    hub.TextEngineFactory = engines;
    hub.Type = sport;
    hub.RestartGame();
    UiEnvironment::Instance().SetGameSession(std::move(session));
}

SportScreenWorld::~SportScreenWorld() {
    DataContainer& hub = DataContainer::Instance();
    // No save may still be pending when the restart and the type change below take place.
    saver->WaitForPendingSaves();
    hub.RestartGame();
    hub.Type = GameType::Baseball;
    hub.TextEngineFactory = previousEngines_;
}

void SportScreenWorld::CoachTeam(const std::string& teamId) {
    DataContainer::Instance().SavePlayer(std::make_shared<PlayerProfile>(teamId));
}

void SportScreenWorld::Screenshots(StackScene& stack, const std::string& name) {
    auto& ui = UiEnvironment::Instance();
    for (const bool dark : {false, true}) {
        ui.SetDarkModeEnabled(dark);
        // The clock moves on after the switch, so the picture is taken later than the change of
        // look.
        TestClock::Instance().Advance(300);
        stack.scene.Screenshot(name + (dark ? "_dark.png" : "_light.png"));
    }
    ui.SetDarkModeEnabled(false);
    TestClock::Instance().Advance(300);
}

} // namespace xb::test
