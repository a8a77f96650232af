/*
 * Ranks ballparks on the figure of one screen tab and merges jersey sales across the league.
 * Sorting and place lookup share the same figure and the same order, so a place agrees with the
 * row shown in the list. Nothing is stored between calls: each one works on the list it is given
 * and returns a new one.
 */
#include "stadium/StadiumRankingRules.h"

#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"

#include <algorithm>

namespace xb {

int StadiumRankingRules::StatOf(const Stadium& stadium, int tab, const StadiumData& data) {
    switch (tab) {
    case FOOD:
        return stadium.GetFoodRating();
    case SHOPPING:
        return stadium.GetShoppingRating(data);
    case FAMILY:
        return stadium.FoodFamilyPoints;
    case TOURISTS:
        return stadium.GetOverallTouristsValue();
    case JERSEYS:
        return stadium.GetTotalJerseySales();
    // ATTENDANCE has no case of its own and is answered here too.
    default:
        return stadium.GetAverageAttendance();
    }
}

IStadiumContainer::StadiumList StadiumRankingRules::Sort(const IStadiumContainer::StadiumList& stadiums,
                                                         int tab, const StadiumData& data) {
    IStadiumContainer::StadiumList sorted;
    // Null entries are dropped first because the figures below dereference each stadium; the
    // result can be shorter than the input.
    for (const auto& stadium : stadiums)
        if (stadium) sorted.push_back(stadium);
    if (tab < 0 || tab >= TABS) return sorted;
    // Each figure is computed once per stadium instead of at every comparison.
    std::vector<std::pair<int, std::shared_ptr<Stadium>>> keyed;
    for (const auto& stadium : sorted)
        keyed.emplace_back(StatOf(*stadium, tab, data), stadium);
    // Figures 70, 90, 70 for A, B, C give B, A, C: stability keeps A before C.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        sorted[i] = keyed[i].second;
    return sorted;
}

int StadiumRankingRules::PlaceOf(const IStadiumContainer::StadiumList& stadiums, const Stadium& stadium,
                                 int tab, const StadiumData& data) {
    const auto sorted = Sort(stadiums, tab, data);
    // Stadiums are matched by address, so a copy with equal contents is not found. Tied stadiums
    // still get different places.
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i].get() == &stadium) return static_cast<int>(i) + 1;
    return 0;
}

Stadium::PlayerJerseySales
StadiumRankingRules::LeagueJerseySales(const IStadiumContainer::StadiumList& stadiums, const TeamOf& teamOf) {
    Stadium::PlayerJerseySales merged;
    for (const auto& stadium : stadiums) {
        if (!stadium) continue;
        const auto team = teamOf(stadium->TeamId);
        if (!team) continue;
        for (const auto& [player, sales] : stadium->GetSpecialPlayerJerseySalesMap(*team)) {
            // The linear search keeps players in the order they were first met, which the stable
            // sort below then uses for equal sales.
            const auto known = std::find_if(merged.begin(), merged.end(),
                                            [&](const auto& entry) { return entry.first == player; });
            if (known == merged.end())
                merged.emplace_back(player, sales);
            else
                known->second += sales;
        }
    }
    std::stable_sort(merged.begin(), merged.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return merged;
}

} // namespace xb
