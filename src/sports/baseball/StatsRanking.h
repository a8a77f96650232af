#pragma once
// Ranking players or teams on one statistic. Every ranking is stable over its
// pool, so ties keep pool order (the season's team order, then roster order).
// A key that is not a number (a rate with nothing to divide by) ranks after
// every number in both directions, so an undefined rate never leads a list.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <numeric>
#include <vector>

namespace xb {

enum class RankOrder { Highest, Lowest };

class StatsRanking {
public:
    // True when key `a` ranks strictly before key `b`.
    static bool Before(double a, double b, RankOrder order) {
        if (std::isnan(a)) return false;
        if (std::isnan(b)) return true;
        return order == RankOrder::Highest ? a > b : a < b;
    }

    // A pool with each element's key read once. Taking one reads the elements;
    // ranking it afterwards reads only the stored keys, so it may run on another
    // thread while the elements change.
    template <class T> struct Keyed {
        std::vector<T> items;
        std::vector<double> keys;
        RankOrder order = RankOrder::Highest;

        // The first element of the stable ranking; none when the pool is empty or
        // every key is undefined.
        T First() const {
            std::size_t best = items.size();
            for (std::size_t i = 0; i < items.size(); ++i)
                if (!std::isnan(keys[i]) && (best == items.size() || Before(keys[i], keys[best], order)))
                    best = i;
            return best == items.size() ? T{} : items[best];
        }

        // Every element, stably ranked.
        std::vector<T> Ranked() const {
            std::vector<std::size_t> indexes(items.size());
            std::iota(indexes.begin(), indexes.end(), std::size_t{0});
            std::stable_sort(indexes.begin(), indexes.end(), [this](std::size_t a, std::size_t b) {
                return Before(keys[a], keys[b], order);
            });
            std::vector<T> ranked;
            ranked.reserve(items.size());
            for (std::size_t index : indexes)
                ranked.push_back(items[index]);
            return ranked;
        }
    };

    // Pointer-like elements: the key function receives the element itself.
    template <class T, class KeyOf> static Keyed<T> Take(std::vector<T> pool, KeyOf keyOf, RankOrder order) {
        Keyed<T> keyed;
        keyed.keys.reserve(pool.size());
        for (const T& item : pool)
            keyed.keys.push_back(static_cast<double>(keyOf(*item)));
        keyed.items = std::move(pool);
        keyed.order = order;
        return keyed;
    }

    template <class T, class KeyOf> static T First(std::vector<T> pool, KeyOf keyOf, RankOrder order) {
        return Take(std::move(pool), keyOf, order).First();
    }

    template <class T, class KeyOf>
    static std::vector<T> Ranked(std::vector<T> pool, KeyOf keyOf, RankOrder order) {
        return Take(std::move(pool), keyOf, order).Ranked();
    }
};

} // namespace xb
