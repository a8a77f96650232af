#pragma once
// The career of a save of another sport than baseball as the in-game screens
// reach it: the season and the game in progress kept by the sport's keeper.
// Achievements and logo unlocks belong to the baseball career only.

#include "model/Season.h"
#include "store/SettledTasks.h"
#include "ui/framework/IGameSession.h"

#include <memory>
#include <utility>

namespace xb {

// `Keeper` offers GetSeason, SaveSeason(bool), SaveSeasonAsync(bool) and GetCurrentGame.
template <class Keeper> class LeagueGameSession : public IGameSession {
public:
    explicit LeagueGameSession(std::shared_ptr<Keeper> keeper) : keeper_(std::move(keeper)) {}

    std::shared_ptr<Season> GetSeason() override { return keeper_->GetSeason(); }
    bool HasGameInProgress() override {
        const auto game = keeper_->GetCurrentGame();
        if constexpr (requires(decltype(game) played) { played->IsFinished; })
            return game && !game->IsFinished;
        else
            return game != nullptr;
    }
    void SaveSeason(bool fullSave) override { keeper_->SaveSeason(fullSave); }
    std::shared_future<void> SaveSeasonAsync(bool fullSave) override {
        return keeper_->SaveSeasonAsync(fullSave);
    }
    bool UnlockAchievement(const std::shared_ptr<Season>&, int, bool) override { return false; }
    std::shared_future<void> UnlockLogo(const std::shared_ptr<Season>&, const std::shared_ptr<PlayerProfile>&,
                                        const std::shared_ptr<SportsTeam>&, const TeamName&) override {
        return DoneTask();
    }

private:
    std::shared_ptr<Keeper> keeper_;
};

} // namespace xb
