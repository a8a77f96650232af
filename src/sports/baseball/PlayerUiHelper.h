#pragma once
// The short texts of a player's level, position and hand on cards, rows and
// articles. Every word comes from the string provider; the helper picks the
// key or the array element and joins the parts.

#include <string>

namespace xb {

class BaseballBatter;
class BaseballPitcher;
class BaseballPlayer;
class IStringProvider;
class ProdigyCharacter;
class SportsPlayer;

class PlayerUiHelper {
public:
    // "Regular First base": the level and the position label.
    static std::string GetLevelAndPositionLabel(const IStringProvider& provider,
                                                const BaseballPlayer& player);
    // A starter (even one flagged as closer), a closer or a reliever; a
    // batter's full position name. Empty for a missing player, another sport,
    // or position letters the string arrays do not list.
    static std::string GetPlayerPositionLabel(const IStringProvider& provider, const SportsPlayer* player);
    // The prodigy's label: a pitcher is a starter, a batter is named by his position.
    static std::string GetPlayerPositionLabel(const IStringProvider& provider,
                                              const ProdigyCharacter& character);
    static std::string GetHandLabel(const IStringProvider& provider, const BaseballPlayer& player);
    static std::string GetHandLabelAcronym(const IStringProvider& provider, const BaseballPitcher& pitcher);
    static std::string GetHandLabelRegularAcronym(const IStringProvider& provider,
                                                  const BaseballPlayer& player);
    // Innings in thirds: 12.3 reads "12.1", 12.6 or 12.7 "12.2".
    static std::string FormatInningsPitcher(double innings);

private:
    static std::string BatterPositionLabel(const IStringProvider& provider, const std::string& letters);
};

} // namespace xb
