#pragma once
// The league's ballparks ranked on one measure, highest first with ties in
// the store's order, and the league's best-selling jerseys merged in the
// store's order.

#include "stadium/IStadiumContainer.h"
#include "stadium/Stadium.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class SportsPlayer;
class SportsTeam;
class StadiumData;

class StadiumRankingRules {
public:
    enum Tab { ATTENDANCE = 0, FOOD = 1, SHOPPING = 2, FAMILY = 3, TOURISTS = 4, JERSEYS = 5, TABS = 6 };

    // The row figure of a tab; any other tab shows the average attendance.
    static int StatOf(const Stadium& stadium, int tab, const StadiumData& data);
    // Any other tab keeps the store's order.
    static IStadiumContainer::StadiumList Sort(const IStadiumContainer::StadiumList& stadiums, int tab,
                                               const StadiumData& data);
    // The 1-based place of `stadium` on that tab; 0 when it is not in the list.
    static int PlaceOf(const IStadiumContainer::StadiumList& stadiums, const Stadium& stadium, int tab,
                       const StadiumData& data);

    using TeamOf = std::function<std::shared_ptr<SportsTeam>(const std::string& teamId)>;
    // Every stadium's sales of its team's players, most first, equal sales in
    // the order they were merged; a player found twice adds up.
    static Stadium::PlayerJerseySales LeagueJerseySales(const IStadiumContainer::StadiumList& stadiums,
                                                        const TeamOf& teamOf);
};

} // namespace xb
