#pragma once
// The screen tests' game world with its current save slot given to another
// sport than baseball: the game type set and the sport's career session
// attached, all undone at the end. The test gives the sport's keeper its
// season and the profile its team. The inbox stays quiet: a new league's
// welcome letters are not what these screens show.

#include "model/GameType.h"
#include "state/ITextEngineFactory.h"
#include "ui/GameFixtures.h"
#include "ui/framework/IGameSession.h"

#include <memory>
#include <string>

namespace xb::test {

class SportScreenWorld : public GameWorld {
public:
    SportScreenWorld(GameType sport, std::shared_ptr<IGameSession> session);
    ~SportScreenWorld();

    // Stores a profile coaching that team.
    void CoachTeam(const std::string& teamId);
    // Both looks of the stack as it stands: "<name>_light.png" and "<name>_dark.png".
    static void Screenshots(StackScene& stack, const std::string& name);

private:
    std::shared_ptr<ITextEngineFactory> previousEngines_;
};

} // namespace xb::test
