#pragma once
// The computer-run teams' draft picks: the best pitcher and the best batter by
// the team's two draft strategies, the one the team needs most by its weakest
// area, unless the other is clearly the better player.

#include "franchise/CommonDraftEngine.h"

#include <memory>

namespace xb {

class BaseballDraftClass;
class BaseballTeam;

class BaseballDraftEngine : public CommonDraftEngine {
public:
    // The other player is taken when his overall rating is this much higher.
    static constexpr int TALENT_OVERRIDE_MARGIN = 20;

    // Throws std::invalid_argument for a class or team of another sport. The
    // feed engine is not read.
    std::shared_ptr<SportsPlayer> ChoosePlayerToDraft(const DraftClass& draftClass,
                                                      IPersonaEngine* personaEngine,
                                                      const SportsTeam& team) override;
    std::shared_ptr<SportsPlayer> ChoosePlayerToDraft(const BaseballDraftClass& draftClass,
                                                      const BaseballTeam& team) const;
};

} // namespace xb
