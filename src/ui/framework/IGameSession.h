#pragma once
// The current career as the in-game screens reach it: the sport's keeper of
// the season of the current save slot, and the controller's and engines'
// operations the screen bases call on it. The host attaches the game's one;
// tests attach their own.

#include <future>
#include <memory>

namespace xb {

class PlayerProfile;
class Season;
class SportsTeam;
struct TeamName;

class IGameSession {
public:
    virtual ~IGameSession() = default;

    // The season of the current slot, loaded on first use; null when the slot has none.
    virtual std::shared_ptr<Season> GetSeason() = 0;
    // An unfinished live game is stored.
    virtual bool HasGameInProgress() = 0;
    virtual void SaveSeason(bool fullSave) = 0;
    // Fails with the save's exception.
    virtual std::shared_future<void> SaveSeasonAsync(bool fullSave) = 0;
    // Unlocks the achievement of that catalogue index once per slot; false when
    // the season may not unlock achievements or it is unlocked already.
    virtual bool UnlockAchievement(const std::shared_ptr<Season>& season, int index, bool save) = 0;
    // Stores the unlocked list, after several unlocks made with `save` false.
    virtual void SaveAchievements() {}
    // When the profile has not unlocked the logo and the team can pay its price
    // in training points: takes them, records the logo as unlocked and saves
    // season and profile. Otherwise nothing.
    virtual std::shared_future<void> UnlockLogo(const std::shared_ptr<Season>& season,
                                                const std::shared_ptr<PlayerProfile>& profile,
                                                const std::shared_ptr<SportsTeam>& team,
                                                const TeamName& logoToUnlock) = 0;
};

} // namespace xb
