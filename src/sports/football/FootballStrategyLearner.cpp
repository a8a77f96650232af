/*
 * Learns from game results which plays work and picks the best rated one for a situation.
 * OnGameFinished splits the results by side; a recorder finds or appends the play's node and lets
 * it count the result, and the best-node queries compare the ratings those counts give. The tables
 * in places_ carry over between games and hold indexes into the node vectors, so a change that
 * removes or reorders nodes must clear that side's table.
 */
#include "sports/football/FootballStrategyLearner.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace xb {

std::optional<std::string> FootballStrategyLearner::GetBestStrategy(const FootballStrategyContext& context,
                                                                    bool isOffense) const {
    const auto* best = GetBestNode(context, isOffense);
    if (!best) return std::nullopt;
    return best->StrategyId;
}

const FootballStrategyNode* FootballStrategyLearner::GetBestNode(const FootballStrategyContext& context,
                                                                 bool isOffense) const {
    // getLeverageType yields 0 to 2, matching the slots of BestNodes, so the index stays in range.
    // A side without nodes leaves null in the slot.
    return GetBestNodes(isOffense)[static_cast<std::size_t>(FootballStrategyNode::getLeverageType(context))];
}

FootballStrategyLearner::BestNodes FootballStrategyLearner::GetBestNodes(bool isOffense) const {
    const NodeMap& nodes = isOffense ? mapOffenseStrategyIdAndNode : mapDefenseStrategyIdAndNode;
    BestNodes best{};
    // A node without successes also rates 0, so the null test below is what lets such a node in
    // first. After that the strict comparison keeps the earlier of equals: ratings 0.5, 0.5, 0.6
    // move the choice from the first node straight to the third.
    std::array<double, std::tuple_size_v<BestNodes>> bestRatings{};
    for (const auto& node : nodes) {
        const auto ratings = node.GetNodeRatings();
        for (std::size_t leverage = 0; leverage < best.size(); ++leverage)
            if (!best[leverage] || ratings[leverage] > bestRatings[leverage]) {
                best[leverage] = &node;
                bestRatings[leverage] = ratings[leverage];
            }
    }
    return best;
}

namespace {

// Records one side's results into its nodes, in list order. Play numbers are
// small, so each one's node place is kept in a table indexed by the number:
// a result neither compares ids nor searches.
class SideRecorder {
public:
    SideRecorder(FootballStrategyLearner::NodeMap& map, std::vector<std::size_t>& places)
        : map_(map), places_(places) {}

    void Record(const FootballStrategyContext& result) {
        // Play number -1 lands in slot 0 and 4 in slot 5, so numbers must not go below -1.
        const auto play = static_cast<std::size_t>(result.PlayNumber + 1);
        if (play >= places_.size()) places_.resize(play + 1, UNKNOWN);
        std::size_t& place = places_[play];
        // The id is read just once per number; later results go straight to the stored place, so a
        // number must stand for the same id until the table is cleared.
        if (place == UNKNOWN) {
            const std::string& id = result.StrategyId();
            const auto node = std::find_if(map_.begin(), map_.end(), [&id](const FootballStrategyNode& n) {
                return n.StrategyId == id;
            });
            place = static_cast<std::size_t>(node - map_.begin());
            // For a new id the search stopped at the end, so place already equals the old size,
            // which is the index the appended node gets.
            if (node == map_.end()) map_.emplace_back(id);
        }
        map_[place].OnPlay(result);
    }

private:
    static constexpr std::size_t UNKNOWN = static_cast<std::size_t>(-1);
    FootballStrategyLearner::NodeMap& map_;
    // By play number plus one, so that a result without a play has a place too.
    std::vector<std::size_t>& places_;
};

} // namespace

void FootballStrategyLearner::OnGameFinished(const std::vector<FootballStrategyContext>& results) {
    // One pass for both sides: each side's nodes see its results in list order all the same.
    SideRecorder offence(mapOffenseStrategyIdAndNode, places_[0]);
    SideRecorder defence(mapDefenseStrategyIdAndNode, places_[1]);
    for (const auto& result : results)
        (result.IsDefense ? defence : offence).Record(result);
}

void FootballStrategyLearner::AddKnowledgeToNode(NodeMap& map, const FootballStrategyContext& context) {
    const std::string& id = context.StrategyId();
    auto node = std::find_if(map.begin(), map.end(),
                             [&id](const FootballStrategyNode& n) { return n.StrategyId == id; });
    // Inserting may reallocate the vector, so the returned iterator must replace the old one.
    if (node == map.end()) node = map.insert(map.end(), FootballStrategyNode(id));
    node->OnPlay(context);
}

void FootballStrategyLearner::DeleteStrategyNodeById(const std::string& id, bool isOffense) {
    NodeMap& map = isOffense ? mapOffenseStrategyIdAndNode : mapDefenseStrategyIdAndNode;
    std::erase_if(map, [&id](const FootballStrategyNode& node) { return node.StrategyId == id; });
    // Erasing shifts later nodes down: once A leaves A, B, C, node C moves from 2 to 1, and a
    // stored 2 would be wrong.
    places_[isOffense ? 0 : 1].clear();
}

void FootballStrategyLearner::Reset() {
    mapOffenseStrategyIdAndNode.clear();
    mapDefenseStrategyIdAndNode.clear();
    places_ = {};
}

std::string FootballStrategyLearner::GetDebugKnowledge() const {
    std::string text = "Offense\n";
    for (const auto& node : mapOffenseStrategyIdAndNode)
        text += "Node for " + node.StrategyId + ": " + node.GetDebugKnowledge() + "\n";
    return text;
}

} // namespace xb
