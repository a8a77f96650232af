/*
 * Turns a calendar day into the store's list without any random draw, so the same catalogue,
 * player kind and date give the same offer. The catalogue is filtered to a pool, the date picks
 * positions in it, and the picks are sorted and laid out between header rows. Picks and rows point
 * into the catalogue, which must outlive them unchanged.
 */
#include "careers/MyPlayerItemsStoreRules.h"

#include "model/TimeUtils.h"

#include <algorithm>
#include <chrono>

namespace xb {

MyPlayerStoreDate MyPlayerStoreDate::FromTimestamp(double timestamp) {
    using namespace std::chrono;
    const auto localDay = floor<days>(TimeUtils::TimestampToDateTime(timestamp));
    const year_month_day date{localDay};
    // Counting days from the first of January gives 0 for that day, hence the 1 added below.
    const auto firstOfJanuary = local_days{date.year() / January / 1};
    return {static_cast<int>(weekday{localDay}.c_encoding()),
            static_cast<int>((localDay - firstOfJanuary).count()) + 1};
}

std::vector<const MyPlayerItem*> MyPlayerItemsStoreRules::GetDailyPool(const MyPlayerItems& catalogue,
                                                                       bool isPitcher) {
    std::vector<const MyPlayerItem*> pool;
    for (const auto& item : catalogue.ListItems) {
        if (item.Rarity == MyPlayerItem::ItemRarity::Brilmont) continue;
        if (isPitcher && item.Type == MyPlayerItem::ItemType::Bat) continue;
        pool.push_back(&item);
    }
    return pool;
}

std::vector<const MyPlayerItem*>
MyPlayerItemsStoreRules::GetDailyPicks(const std::vector<const MyPlayerItem*>& pool, MyPlayerStoreDate date,
                                       int count) {
    std::vector<const MyPlayerItem*> picks;
    if (pool.empty()) return picks;
    const auto size = static_cast<long long>(pool.size());
    for (int i = 0; i < count; ++i) {
        // On a Monday (1) that is day 10 of the year, a pool of 7 gives positions 4, 6 and 1. In
        // an even-sized pool, steps of 2 reach only half the items before repeating.
        const long long index = (static_cast<long long>(date.DayOfWeek) + date.DayOfYear + 2LL * i) % size;
        picks.push_back(pool[static_cast<std::size_t>(index)]);
    }
    return picks;
}

std::vector<MyPlayerItemsStoreRules::Row>
MyPlayerItemsStoreRules::GetStoreRows(const MyPlayerItems& catalogue, bool isPitcher, MyPlayerStoreDate date,
                                      int availableItems, const std::optional<std::string>& featuredItemId) {
    auto picks = GetDailyPicks(GetDailyPool(catalogue, isPitcher), date, availableItems);
    // Taken before the sort, since the deal is whichever item the date picked first, not the
    // rarest.
    const MyPlayerItem* dailyDeal = picks.empty() ? nullptr : picks.front();
    std::stable_sort(picks.begin(), picks.end(), [dailyDeal](const MyPlayerItem* a, const MyPlayerItem* b) {
        const bool aIsDeal = a == dailyDeal;
        const bool bIsDeal = b == dailyDeal;
        if (aIsDeal != bIsDeal) return aIsDeal;
        return a->Rarity > b->Rarity;
    });

    std::vector<Row> rows;
    if (featuredItemId && !featuredItemId->empty())
        if (const auto* featured = catalogue.GetItemById(*featuredItemId)) {
            rows.push_back({"my_player_items_buy_daily_brilmont", nullptr, false});
            rows.push_back({{}, featured, false});
        }
    rows.push_back({"my_player_items_buy_daily_deal", nullptr, false});
    for (const auto* pick : picks) {
        const bool hasDeal = pick == dailyDeal;
        rows.push_back({{}, pick, hasDeal});
        if (hasDeal) rows.push_back({"my_player_items_buy_daily", nullptr, false});
    }
    return rows;
}

} // namespace xb
