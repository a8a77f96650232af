#include "sports/football/FootballStrategyLearner.h"

#include <algorithm>

namespace xb {

std::optional<std::string> FootballStrategyLearner::GetBestStrategy(const FootballStrategyContext& context,
                                                                    bool isOffense) const {
    const auto* best = GetBestNode(context, isOffense);
    if (!best) return std::nullopt;
    return best->StrategyId;
}

const FootballStrategyNode* FootballStrategyLearner::GetBestNode(const FootballStrategyContext& context,
                                                                 bool isOffense) const {
    const NodeMap& nodes = isOffense ? mapOffenseStrategyIdAndNode : mapDefenseStrategyIdAndNode;
    const int leverage = FootballStrategyNode::getLeverageType(context);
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
    for (const auto& result : results)
        if (!result.IsDefense) AddKnowledgeToNode(mapOffenseStrategyIdAndNode, result);
    for (const auto& result : results)
        if (result.IsDefense) AddKnowledgeToNode(mapDefenseStrategyIdAndNode, result);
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
