#include "sports/football/FootballStrategyLearner.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace xb {

std::optional<std::string> FootballStrategyLearner::GetBestStrategy(const FootballStrategyContext& context,
                                                                    bool isOffense) const {
    const auto* best = GetBestNode(context, isOffense);
    if (!best) return std::nullopt;
    return best->StrategyId;
}

const FootballStrategyNode* FootballStrategyLearner::GetBestNode(const FootballStrategyContext& context,
                                                                 bool isOffense) const {
    return GetBestNodeAtLeverage(FootballStrategyNode::getLeverageType(context), isOffense);
}

const FootballStrategyNode* FootballStrategyLearner::GetBestNodeAtLeverage(int leverage,
                                                                           bool isOffense) const {
    const NodeMap& nodes = isOffense ? mapOffenseStrategyIdAndNode : mapDefenseStrategyIdAndNode;
    const FootballStrategyNode* best = nullptr;
    double bestRating = 0;
    for (const auto& node : nodes) {
        const double rating = node.GetNodeRatingAtLeverage(leverage);
        if (!best || rating > bestRating) {
            best = &node;
            bestRating = rating;
        }
    }
    return best;
}

void FootballStrategyLearner::OnGameFinished(const std::vector<FootballStrategyContext>& results) {
    RecordSide(mapOffenseStrategyIdAndNode, results, false);
    RecordSide(mapDefenseStrategyIdAndNode, results, true);
}

void FootballStrategyLearner::RecordSide(NodeMap& map, const std::vector<FootballStrategyContext>& results,
                                         bool isDefense) {
    // A game calls a few plays many times: each id is looked for among the nodes once.
    std::unordered_map<std::string_view, std::size_t> places;
    places.reserve(2 * map.size() + 8);
    for (const auto& result : results) {
        if (result.IsDefense != isDefense) continue;
        auto [place, isNew] = places.try_emplace(result.StrategyId, 0);
        if (isNew) {
            const auto node = std::find_if(map.begin(), map.end(), [&result](const FootballStrategyNode& n) {
                return n.StrategyId == result.StrategyId;
            });
            place->second = static_cast<std::size_t>(node - map.begin());
            if (node == map.end()) map.emplace_back(result.StrategyId);
        }
        map[place->second].OnPlay(result);
    }
}

void FootballStrategyLearner::AddKnowledgeToNode(NodeMap& map, const FootballStrategyContext& context) {
    auto node = std::find_if(map.begin(), map.end(), [&context](const FootballStrategyNode& n) {
        return n.StrategyId == context.StrategyId;
    });
    if (node == map.end()) node = map.insert(map.end(), FootballStrategyNode(context.StrategyId));
    node->OnPlay(context);
}

void FootballStrategyLearner::DeleteStrategyNodeById(const std::string& id, bool isOffense) {
    NodeMap& map = isOffense ? mapOffenseStrategyIdAndNode : mapDefenseStrategyIdAndNode;
    std::erase_if(map, [&id](const FootballStrategyNode& node) { return node.StrategyId == id; });
}

void FootballStrategyLearner::Reset() {
    mapOffenseStrategyIdAndNode.clear();
    mapDefenseStrategyIdAndNode.clear();
}

std::string FootballStrategyLearner::GetDebugKnowledge() const {
    std::string text = "Offense\n";
    for (const auto& node : mapOffenseStrategyIdAndNode)
        text += "Node for " + node.StrategyId + ": " + node.GetDebugKnowledge() + "\n";
    return text;
}

} // namespace xb
