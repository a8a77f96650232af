#pragma once
// A packaged basketball legend given to a team as a reward: drawn from the
// "Free Agents" entry of the packaged rosters among those the team does not
// hold yet. The drawn record itself joins the team, so the packaged rosters
// are read afresh afterwards.

#include <memory>
#include <string>

namespace xb {

class BasketballPlayer;
class BasketballTeam;

class BasketballLegendGrant {
public:
    static constexpr int SHOP_LEGEND_YEARS = 5;
    static constexpr int GIFT_LEGEND_YEARS = 2;
    static constexpr int SHINY_CHANCE = 5;

    // None when no legend is left to give (or the given one is unknown or held).
    static std::shared_ptr<BasketballPlayer> AddLegendaryPlayerToTeam(BasketballTeam& team, bool isFromShop,
                                                                     const std::string& specificLegendId);
};

} // namespace xb
