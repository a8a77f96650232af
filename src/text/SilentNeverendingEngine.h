#pragma once
// The storyline of a sport that tells no rival story: every step does
// nothing and every query answers false.

#include "text/INeverendingEngine.h"

namespace xb {

class SilentNeverendingEngine : public INeverendingEngine {
public:
    void Init(std::shared_ptr<const NeverendingData>) override {}
    void SendBallparkSponsorMessage(SportsTeam&, IPostmanEngine&) override {}
    bool OnSeasonDayPassed(PlayerProfile&, SportsTeam&, SportsTeam*, int, bool, IPostmanEngine&) override {
        return false;
    }
    void CreateNewRival(PlayerProfile&, SportsTeam&, SportsTeam&, IPostmanEngine&) override {}
    void OnSeasonFinished(PlayerProfile&, SportsTeam&, SportsTeam*, bool, IPostmanEngine&) override {}
    bool HasStartedMorvathChapter(const PlayerProfile&) const override { return false; }
    void DisableRivalry(PlayerProfile&, SportsTeam&) override {}
};

} // namespace xb
