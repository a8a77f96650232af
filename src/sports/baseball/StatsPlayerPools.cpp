/*
 * Narrows lists of batters and pitchers through one shared level-and-name test, with the starter
 * role as an extra condition for pitchers. The results share the source's player objects, and the
 * source must hold no null entries, since each is dereferenced.
 */
#include "sports/baseball/StatsPlayerPools.h"

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballSeason.h"

#include <cctype>

namespace xb {
namespace {

std::string LowerCase(std::string text) {
    // std::tolower is undefined for negative values, so bytes above 127 pass through unsigned char
    // first.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

template <class P>
bool MatchesSearch(const P& player, int playerLevel, const std::optional<std::string>& searchQuery) {
    if (playerLevel != -1 && player.PlayerLevel != playerLevel) return false;
    // Only the name is lowered: "smi" finds "Smith", but "Smi" finds nobody.
    return !searchQuery || LowerCase(player.Name).find(*searchQuery) != std::string::npos;
}

} // namespace

bool StatsPlayerPools::IsShortSeason(const BaseballSeason& season) {
    // A season without a config counts as a full one.
    return season.SeasonConfig && season.SeasonConfig->IsShortSeason;
}

StatsPlayerPools::Batters StatsPlayerPools::BattersMatching(const Batters& source, int playerLevel,
                                                            const std::optional<std::string>& searchQuery) {
    Batters list;
    for (const auto& batter : source)
        if (MatchesSearch(*batter, playerLevel, searchQuery)) list.push_back(batter);
    return list;
}

StatsPlayerPools::Pitchers StatsPlayerPools::PitchersMatching(const Pitchers& source, int playerLevel,
                                                              const std::optional<std::string>& searchQuery,
                                                              bool isStarter) {
    Pitchers list;
    for (const auto& pitcher : source)
        if (MatchesSearch(*pitcher, playerLevel, searchQuery) && pitcher->IsStarter == isStarter)
            list.push_back(pitcher);
    return list;
}

} // namespace xb
