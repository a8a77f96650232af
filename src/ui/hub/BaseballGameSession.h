#pragma once
// The career of the current save slot as the in-game screens reach it: the
// baseball season kept by the sport's keeper, its saves and the game in
// progress.

#include "ui/framework/IGameSession.h"

namespace xb {

class BaseballGameSession : public IGameSession {
public:
    std::shared_ptr<Season> GetSeason() override;
    bool HasGameInProgress() override;
    void SaveSeason(bool fullSave) override;
    std::shared_future<void> SaveSeasonAsync(bool fullSave) override;
    // Through the attached franchise engines; nothing unlocks without them.
    bool UnlockAchievement(const std::shared_ptr<Season>& season, int index, bool save) override;
    void SaveAchievements() override;
    std::shared_future<void> UnlockLogo(const std::shared_ptr<Season>& season,
                                        const std::shared_ptr<PlayerProfile>& profile,
                                        const std::shared_ptr<SportsTeam>& team,
                                        const TeamName& logoToUnlock) override;
};

} // namespace xb
