#pragma once
// The rules behind the developer menu of debug builds: how many days a jump
// plays, which club is the best to take over, and the grant of points.

#include <memory>
#include <string>

namespace xb {

class PlayerProfile;
class Season;

class DevMenuRules {
public:
    static constexpr int TEN_DAYS = 10;
    static constexpr int PRESEASON_LIMIT = 8;
    static constexpr int TRAINING_POINTS_GRANT = 500;

    // A jump of `days` stops on the last day before the limit (the end of
    // the pre-season, or of the regular season); 0 or less plays none.
    static int DaysToPlay(const Season& season, int days);
    // The days from today to the draft.
    static int DaysToDraft(const Season& season);
    // The club with the most wins in the season's team statistics, the first
    // listed on a tie; empty when the season has no statistics.
    static std::string BestTeamId(Season& season);
    // The user's club gains the grant; false when the profile's club is not
    // in the season. Nothing is saved.
    static bool GrantTrainingPoints(Season& season, const PlayerProfile& profile);
};

} // namespace xb
