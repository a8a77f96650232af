#pragma once
// The user's app settings, one record per device in the global folder:
// notifications, sound, the live game's presentation, dark mode, the accepted
// terms, leaderboard consent and the first-season help.

#include <cereal/cereal.hpp>

namespace xb {

struct GameSettings {
    bool HasEnabledDailyBonusNotifications = true;
    bool HasMpNotifications = true;
    bool HasAcceptedTerms = false;
    bool HasEnabledSlowGames = false;
    // Kept for the stored layout; the injuries switch acts on the season's configuration.
    bool HasEnabledInjuries = false;
    bool HasEnabledLeaderboards = false;
    bool IsItFirstSeason = true;
    bool HasSoundEnabled = true;
    bool HasPlayByPlayEnabled = false;
    bool UsesGameFieldView = false;
    bool IsDarkModeEnabled = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(HasEnabledDailyBonusNotifications, HasMpNotifications, HasAcceptedTerms, HasEnabledSlowGames,
           HasEnabledInjuries, HasEnabledLeaderboards, IsItFirstSeason, HasSoundEnabled, HasPlayByPlayEnabled,
           UsesGameFieldView, IsDarkModeEnabled);
    }
};

} // namespace xb
