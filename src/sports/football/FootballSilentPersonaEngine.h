#pragma once
// A commentary sink that says nothing: the games simulated at the day end
// are not watched, so nothing is drawn for them. A listener that hears only
// some events builds on it.

#include "sports/football/IFootballOnFieldPersonaEngine.h"

namespace xb {

class FootballSilentPersonaEngine : public IFootballOnFieldPersonaEngine {
public:
    void Init() override {}
    void onTurnChange(const FootballTeam&) override {}
    void onPunt(int) override {}
    void onFieldGoal(const FootballPlayer&, bool, int) override {}
    void onSack(const FootballPlayer&, const Players&) override {}
    void onPassFailed(const FootballPlayer&, const Play&, const Play&) override {}
    void onPassSuccessful(const FootballPlayer&, const FootballPlayer&, int, const Play&,
                          const Play&) override {}
    void onPassAndRush(const FootballPlayer&, const FootballPlayer&, int, int, const Play&,
                       const Play&) override {}
    void onInterception(const FootballPlayer&, const FootballPlayer&) override {}
    void onReceptionFailed(const FootballPlayer&, const FootballPlayer&, const Play&, const Play&) override {}
    void onRushFailed(const FootballPlayer&, const FootballPlayer&, int, const Play&, const Play&) override {}
    void onRunningPlay(const FootballPlayer&, const FootballPlayer&, int, const Play&, const Play&) override {
    }
    void onTouchdown(const FootballTeam&) override {}
    void onTurnover(const FootballTeam&) override {}
    void OnTrainingBonusEarned(const FootballPlayer&, int) override {}
    void onFumble(const FootballPlayer&, const FootballPlayer&) override {}
    std::string GetMessageToDisplay() override { return {}; }
    void OnPlayCountered() override {}
    void Clear() override {}
};

} // namespace xb
