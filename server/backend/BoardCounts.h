#pragma once
// How many players hold each value of each statistic, kept in memory beside
// the boards' rows, so that a player's place on a board is a sum over a few
// counts however many players it holds. Loaded from the store at start and
// moved by every committed new best: the counts are this backend process's,
// as the design runs one backend on its database.
//
// A place read while another player's best moves may be off by that one move.

#include "store/IStore.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace xb::server {

class BoardCounts {
public:
    // `caps`: each statistic with the highest value it may take.
    BoardCounts(IStore& store, const std::map<std::string, std::int64_t, std::less<>>& caps);

    // A player's best of `name` moved from `from` (none for his first value) to `to`.
    void Move(const std::string& name, std::optional<std::int64_t> from, std::int64_t to);
    // The players whose best of `name` is above `value`.
    std::int64_t Above(const std::string& name, std::int64_t value) const;

private:
    // A Fenwick tree over the values 0 to the cap: players per value, summed
    // over any run of values from 0 in a logarithmic number of steps.
    struct Tree {
        std::int64_t cap = 0;
        std::unique_ptr<std::atomic<std::int64_t>[]> nodes;
        std::atomic<std::int64_t> total{0};
    };

    static void Add(Tree& tree, std::int64_t value, std::int64_t delta);
    // The players on values from 0 to `value`.
    static std::int64_t AtMost(const Tree& tree, std::int64_t value);

    // One tree a statistic, made at start; only their counts change.
    std::map<std::string, Tree, std::less<>> trees_;
};

} // namespace xb::server
