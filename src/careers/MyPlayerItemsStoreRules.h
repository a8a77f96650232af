#pragma once
// What the franchise player's item store offers on a given day: a few picks
// from the catalogue chosen by the local date, the first of them at a deal
// price, and the rows of the store's list in the order they are shown.

#include "careers/MyPlayerItem.h"

#include <optional>
#include <string>
#include <vector>

namespace xb {

// A calendar day of the device's own time zone.
struct MyPlayerStoreDate {
    // 0 for Sunday to 6 for Saturday.
    int DayOfWeek = 0;
    // 1 for the first of January to 366.
    int DayOfYear = 1;

    // The local day of a timestamp in milliseconds since 1970 UTC.
    static MyPlayerStoreDate FromTimestamp(double timestamp);
};

class MyPlayerItemsStoreRules {
public:
    // One row of the store: a header text key, or an item with its deal flag.
    struct Row {
        std::string HeaderKey;
        const MyPlayerItem* Item = nullptr;
        bool HasDeal = false;
    };

    // The catalogue's items a player may be offered day by day, in catalogue
    // order: never the top rarity, and no bat for a pitcher.
    static std::vector<const MyPlayerItem*> GetDailyPool(const MyPlayerItems& catalogue, bool isPitcher);
    // `count` picks; the same item may come more than once. An empty pool
    // gives none.
    static std::vector<const MyPlayerItem*> GetDailyPicks(const std::vector<const MyPlayerItem*>& pool,
                                                          MyPlayerStoreDate date, int count);
    // The featured item first when it names a catalogue item, then the picks:
    // every copy of the daily deal first, then the highest rarity, ties in
    // pick order.
    static std::vector<Row> GetStoreRows(const MyPlayerItems& catalogue, bool isPitcher,
                                         MyPlayerStoreDate date, int availableItems,
                                         const std::optional<std::string>& featuredItemId);
};

} // namespace xb
