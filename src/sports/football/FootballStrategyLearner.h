#pragma once
// A team's play memory: one node per play id and side, kept in the order the
// plays were first recorded, which decides ties.

#include "sports/football/FootballStrategyContext.h"
#include "sports/football/FootballStrategyNode.h"

#include <array>
#include <cereal/types/vector.hpp>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class FootballStrategyLearner {
public:
    // The insertion-ordered map of play id to node.
    using NodeMap = std::vector<FootballStrategyNode>;

    // The id of the node rated best for the situation, the first inserted among
    // equals; none while the side has no node.
    std::optional<std::string> GetBestStrategy(const FootballStrategyContext& context, bool isOffense) const;
    // The same node, without copying its id; it lives until the side's nodes change.
    const FootballStrategyNode* GetBestNode(const FootballStrategyContext& context, bool isOffense) const;
    // The same for every leverage, by leverage, in one pass over the nodes.
    using BestNodes = std::array<const FootballStrategyNode*, FootballStrategyNode::HIGH_LEVERAGE + 1>;
    BestNodes GetBestNodes(bool isOffense) const;
    // Offensive results first, then defensive ones, each in list order.
    void OnGameFinished(const std::vector<FootballStrategyContext>& results);
    static void AddKnowledgeToNode(NodeMap& map, const FootballStrategyContext& context);
    const NodeMap& GetListOffenseNodes() const { return mapOffenseStrategyIdAndNode; }
    const NodeMap& GetListDefenseNodes() const { return mapDefenseStrategyIdAndNode; }
    const NodeMap& MapOffenseStrategyIdAndNode() const { return mapOffenseStrategyIdAndNode; }
    const NodeMap& MapDefenseStrategyIdAndNode() const { return mapDefenseStrategyIdAndNode; }
    void DeleteStrategyNodeById(const std::string& id, bool isOffense);
    void Reset();
    std::string GetDebugKnowledge() const;

    template <class Archive> void serialize(Archive& ar) {
        ar(mapOffenseStrategyIdAndNode, mapDefenseStrategyIdAndNode);
        if constexpr (Archive::is_loading::value) places_ = {};
    }

private:
    NodeMap mapOffenseStrategyIdAndNode;
    NodeMap mapDefenseStrategyIdAndNode;
    // Each side's node place by play number plus one, kept from game to game so
    // that recording a result compares no ids; nodes only ever join at the end
    // between the changes that clear it.
    std::array<std::vector<std::size_t>, 2> places_;
};

} // namespace xb
