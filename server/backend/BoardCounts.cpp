/*
 * Keeps one Fenwick tree of player counts per capped statistic. The constructor builds the trees
 * and fills them from the grouped rows, Move shifts one player between values, and Above takes the
 * players at or below a value from the total. Names without a tree are ignored, and count as zero
 * when read.
 */
#include "backend/BoardCounts.h"

#include <algorithm>

namespace xb::server {

BoardCounts::BoardCounts(IStore& store, const std::map<std::string, std::int64_t, std::less<>>& caps) {
    for (const auto& [name, cap] : caps) {
        Tree& tree = trees_[name];
        tree.cap = cap;
        // Value v sits at index v + 1, as index 0 would never advance in Add; the indexes run to
        // cap + 1, hence cap + 2 slots.
        tree.nodes = std::make_unique<std::atomic<std::int64_t>[]>(static_cast<std::size_t>(cap) + 2);
    }
    store.Read([this](ITransaction& transaction) {
        const auto counts = transaction.Execute("SELECT name, value, COUNT(*) FROM statistics GROUP BY name, value");
        for (const auto& row : counts.rows) {
            const auto found = trees_.find(row.Text(0));
            if (found != trees_.end()) Add(found->second, row.Integer(1), row.Integer(2));
        }
    });
}

void BoardCounts::Move(const std::string& name, std::optional<std::int64_t> from, std::int64_t to) {
    const auto found = trees_.find(name);
    if (found == trees_.end()) return;
    if (from) Add(found->second, *from, -1);
    Add(found->second, to, 1);
}

std::int64_t BoardCounts::Above(const std::string& name, std::int64_t value) const {
    const auto found = trees_.find(name);
    if (found == trees_.end()) return 0;
    return found->second.total.load() - AtMost(found->second, value);
}

void BoardCounts::Add(Tree& tree, std::int64_t value, std::int64_t delta) {
    // A value past the cap (kept from before a lower cap) counts as the cap.
    for (auto i = std::clamp<std::int64_t>(value, 0, tree.cap) + 1; i <= tree.cap + 1; i += i & -i)
        tree.nodes[static_cast<std::size_t>(i)] += delta;
    tree.total += delta;
}

std::int64_t BoardCounts::AtMost(const Tree& tree, std::int64_t value) {
    std::int64_t sum = 0;
    // With the same cap, value 5 sums nodes 6 and 4.
    for (auto i = std::clamp<std::int64_t>(value, 0, tree.cap) + 1; i > 0; i -= i & -i)
        sum += tree.nodes[static_cast<std::size_t>(i)].load();
    return sum;
}

} // namespace xb::server
