#include "sports/football/FootballStrategyLearner.h"

#include <algorithm>
#include <string_view>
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

namespace {

// Records one side's results into its nodes, in list order. A game calls a
// dozen plays or so, many times each: a short list of the ids met so far,
// tried from the last one found, is cheaper than hashing every result.
class SideRecorder {
public:
    explicit SideRecorder(FootballStrategyLearner::NodeMap& map) : map_(map) { places_.reserve(16); }

    void Record(const FootballStrategyContext& result) {
        const std::string_view id = result.StrategyId;
        if (places_.empty() || places_[last_].first != id) {
            const auto known = std::find_if(places_.begin(), places_.end(),
                                            [id](const auto& entry) { return entry.first == id; });
            last_ = static_cast<std::size_t>(known - places_.begin());
            if (known == places_.end()) {
                const auto node = std::find_if(map_.begin(), map_.end(), [id](const FootballStrategyNode& n) {
                    return n.StrategyId == id;
                });
                places_.emplace_back(id, static_cast<std::size_t>(node - map_.begin()));
                if (node == map_.end()) map_.emplace_back(result.StrategyId);
            }
        }
        map_[places_[last_].second].OnPlay(result);
    }

private:
    FootballStrategyLearner::NodeMap& map_;
    std::vector<std::pair<std::string_view, std::size_t>> places_;
    std::size_t last_ = 0;
};

} // namespace

void FootballStrategyLearner::OnGameFinished(const std::vector<FootballStrategyContext>& results) {
    // One pass for both sides: each side's nodes see its results in list order all the same.
    SideRecorder offence(mapOffenseStrategyIdAndNode);
    SideRecorder defence(mapDefenseStrategyIdAndNode);
    for (const auto& result : results)
        (result.IsDefense ? defence : offence).Record(result);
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
