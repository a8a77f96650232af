// The item store's day: the local date it reads, the picks it draws from the
// catalogue, and the rows it shows in order.

#include "careers/MyPlayerItemsStoreRules.h"

#include "careers/ProdigyFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xb {
namespace {

using Rarity = MyPlayerItem::ItemRarity;
using Type = MyPlayerItem::ItemType;
using test::ScopedTimeZone;
using test::UtcMs;
using namespace std::chrono;

// Sets the three fields these tests steer by; the rest of the item keeps its defaults.
MyPlayerItem Item(const std::string& id, Type type, Rarity rarity) {
    MyPlayerItem item;
    item.Id = id;
    item.Type = type;
    item.Rarity = rarity;
    return item;
}

// Takes the list by value and moves it in, so order is kept. Order matters, since the picks below
// are positions in the pool. The tests keep the result in a named local because pools and picks
// are lists of item pointers.
MyPlayerItems Catalogue(std::vector<MyPlayerItem> items) {
    MyPlayerItems catalogue;
    catalogue.ListItems = std::move(items);
    return catalogue;
}

// A row as text: "#key" for a header, the id with "*" for the deal.
std::vector<std::string> Describe(const std::vector<MyPlayerItemsStoreRules::Row>& rows) {
    std::vector<std::string> texts;
    // A row with a null Item is a header, so HasDeal is read for item rows alone. The inner
    // parentheses are needed: + binds tighter than ?:, and the star must be chosen before it is
    // appended.
    for (const auto& row : rows)
        texts.push_back(row.Item ? row.Item->Id + (row.HasDeal ? "*" : "") : "#" + row.HeaderKey);
    return texts;
}

// Pins the numbering the picks are built on: weekdays run from Sunday 0 to Saturday 6, days of the
// year start at 1. The same instant, 02:00 UTC on 26 December, is day 360 in UTC but 21:00 on day
// 359 in New York.
TEST(MyPlayerItemsStoreRulesTest, TheStoreDayIsTheDevicesLocalDay) {
    struct Case {
        const char* zone;
        std::int64_t timestamp;
        int dayOfWeek;
        int dayOfYear;
    };
    const Case cases[] = {
        {"UTC", UtcMs(year{2026} / 1 / 1, 12), 4, 1},                 // a Thursday, the first day
        {"UTC", UtcMs(year{2026} / 12 / 27, 12), 0, 361},             // Sunday counts 0
        {"UTC", UtcMs(year{2024} / 12 / 31, 23), 2, 366},             // the last day of a leap year
        {"UTC", UtcMs(year{2026} / 12 / 26, 2), 6, 360},              // Saturday early...
        {"America/New_York", UtcMs(year{2026} / 12 / 26, 2), 5, 359}, // ...is Friday evening there
        {"Pacific/Auckland", UtcMs(year{2026} / 12 / 31, 12), 5, 1},  // already new year's day
    };
    for (const auto& c : cases) {
        // The zone has to be in place before the timestamp is turned into a local date, and it
        // lives for one pass of the loop, so each case reads its own.
        ScopedTimeZone zone(c.zone);
        // The date is read from a double. Milliseconds of these years are near 1.8e12, far below
        // 2^53, so the cast loses nothing.
        const auto date = MyPlayerStoreDate::FromTimestamp(static_cast<double>(c.timestamp));
        EXPECT_EQ(date.DayOfWeek, c.dayOfWeek) << c.zone << " " << c.timestamp;
        EXPECT_EQ(date.DayOfYear, c.dayOfYear) << c.zone << " " << c.timestamp;
    }
}

// The first pick is at (DayOfWeek + DayOfYear) mod pool size and each later one is two places on,
// wrapping at the end. Five items is an odd count, so the step reaches all of them before one
// repeats.
TEST(MyPlayerItemsStoreRulesTest, PicksStepTwoThroughThePoolFromTheDate) {
    const auto catalogue =
        Catalogue({Item("A", Type::Shoes, Rarity::Common), Item("B", Type::Cap, Rarity::Common),
                   Item("C", Type::Glove, Rarity::Common), Item("D", Type::Shoes, Rarity::Common),
                   Item("E", Type::Cap, Rarity::Common)});
    const auto pool = MyPlayerItemsStoreRules::GetDailyPool(catalogue, false);
    struct Case {
        MyPlayerStoreDate date;
        int count;
        std::string picks;
    };
    // For day 6/359 the positions are 0, 2, 4 and 6 mod 5 = 1, hence A C E B. A count of zero or
    // below gives an empty list.
    const Case cases[] = {
        {{0, 1}, 3, "BDA"},    // 1, 3, 5 mod 5
        {{6, 359}, 4, "ACEB"}, // 365 mod 5 = 0
        {{3, 100}, 0, ""},
        {{3, 100}, -2, ""},
    };
    for (const auto& c : cases) {
        std::string picks;
        for (const auto* item : MyPlayerItemsStoreRules::GetDailyPicks(pool, c.date, c.count))
            picks += item->Id;
        EXPECT_EQ(picks, c.picks) << c.date.DayOfWeek << "/" << c.date.DayOfYear << " x" << c.count;
    }
}

// The top rarity is left out for both kinds of player, bats just for the pitcher, and what remains
// keeps its catalogue order.
TEST(MyPlayerItemsStoreRulesTest, ThePoolLeavesOutTheTopRarityAndAPitchersBats) {
    const auto catalogue =
        Catalogue({Item("bat", Type::Bat, Rarity::Rare), Item("top", Type::Cap, Rarity::Brilmont),
                   Item("cap", Type::Cap, Rarity::Common), Item("glove", Type::Glove, Rarity::Epic)});
    // Each id is followed by a space, so the expected texts end in one too.
    auto ids = [](const std::vector<const MyPlayerItem*>& items) {
        std::string text;
        for (const auto* item : items)
            text += item->Id + " ";
        return text;
    };
    EXPECT_EQ(ids(MyPlayerItemsStoreRules::GetDailyPool(catalogue, false)), "bat cap glove ");
    EXPECT_EQ(ids(MyPlayerItemsStoreRules::GetDailyPool(catalogue, true)), "cap glove ");
}

TEST(MyPlayerItemsStoreRulesTest, RowsListTheFeaturedItemThenTheDealsThenTheRarestPicks) {
    const auto catalogue =
        Catalogue({Item("c1", Type::Shoes, Rarity::Common), Item("r1", Type::Cap, Rarity::Rare),
                   Item("c2", Type::Glove, Rarity::Common), Item("e1", Type::Bat, Rarity::Epic),
                   Item("top", Type::Bat, Rarity::Brilmont), Item("u1", Type::Shoes, Rarity::Uncommon),
                   Item("c3", Type::Cap, Rarity::Common), Item("r2", Type::Glove, Rarity::Rare)});
    struct Case {
        const char* name;
        // A reference, so the catalogues must be locals declared before the table and alive until
        // the loop ends.
        const MyPlayerItems& catalogue;
        bool isPitcher;
        MyPlayerStoreDate date;
        int count;
        std::optional<std::string> featured;
        std::vector<std::string> rows;
    };
    // Without its top item this catalogue leaves a pool of one, so every pick is the same item;
    // the next one leaves a pool of none.
    const auto single =
        Catalogue({Item("only", Type::Cap, Rarity::Uncommon), Item("top", Type::Cap, Rarity::Brilmont)});
    const auto empty = Catalogue({Item("top", Type::Cap, Rarity::Brilmont)});
    // The first pick is the deal and its copies lead the list, each followed by a daily header;
    // the other picks come after. With no pick at all the deal header still stands alone. A
    // featured id is looked up in the whole catalogue, not the pool, which is why the top-rarity
    // bat can be shown; an id that isn't found adds no rows.
    const Case cases[] = {
        // Picks c1 c2 u1 r2 r1 e1 c3 c1: both copies of the deal c1 first, then by rarity, ties in pick
        // order.
        {"deal copies first",
         catalogue,
         false,
         {0, 7},
         8,
         std::nullopt,
         {"#my_player_items_buy_daily_deal", "c1*", "#my_player_items_buy_daily", "c1*",
          "#my_player_items_buy_daily", "e1", "r2", "r1", "u1", "c2", "c3"}},
        {"featured item on top",
         catalogue,
         false,
         {0, 1},
         2,
         "top",
         {"#my_player_items_buy_daily_brilmont", "top", "#my_player_items_buy_daily_deal", "r1*",
          "#my_player_items_buy_daily", "e1"}},
        // A pitcher's pool is c1 r1 c2 u1 c3 r2; the featured bat is still his to buy.
        {"pitcher",
         catalogue,
         true,
         {0, 1},
         3,
         "top",
         {"#my_player_items_buy_daily_brilmont", "top", "#my_player_items_buy_daily_deal", "r1*",
          "#my_player_items_buy_daily", "r2", "u1"}},
        {"unknown featured id",
         catalogue,
         false,
         {0, 0},
         1,
         "gone",
         {"#my_player_items_buy_daily_deal", "c1*", "#my_player_items_buy_daily"}},
        {"one-item pool",
         single,
         false,
         {4, 77},
         3,
         std::nullopt,
         {"#my_player_items_buy_daily_deal", "only*", "#my_player_items_buy_daily", "only*",
          "#my_player_items_buy_daily", "only*", "#my_player_items_buy_daily"}},
        {"empty pool", empty, false, {4, 77}, 3, std::nullopt, {"#my_player_items_buy_daily_deal"}},
        {"no picks", catalogue, false, {4, 77}, 0, std::nullopt, {"#my_player_items_buy_daily_deal"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Describe(MyPlayerItemsStoreRules::GetStoreRows(c.catalogue, c.isPitcher, c.date, c.count,
                                                                 c.featured)),
                  c.rows)
            << c.name;
}

} // namespace
} // namespace xb
