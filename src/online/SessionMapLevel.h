#pragma once
// One node of a session map: its row, the nodes of the next row it leads to,
// whether it heals or holds the boss, and the opponent met there (none on a
// heal node).

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/TeamData.h"
#include "sports/baseball/BaseballGameConfig.h"

#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

template <class T> class SessionMapLevel {
public:
    std::string NodeId = RandomExtension::GenerateShortId();
    std::string ParentId;
    int LeafLevel = 0;
    std::vector<std::string> ListChildrenIds;
    bool IsHealNode = false;
    bool IsBossNode = false;
    std::shared_ptr<T> Team;
    // Drawn with the opponent when the node is opened, and never stored: a map
    // loaded again draws its modifiers anew.
    std::optional<BaseballGameConfig> GameConfig;
    std::vector<std::string> ListAppliedBiomesId;

    void SetNodeInfo(int leafLevel, bool isHealNode, bool isBossNode) {
        LeafLevel = leafLevel;
        IsBossNode = isBossNode;
        IsHealNode = isHealNode && !isBossNode;
    }

    void SetParent(SessionMapLevel& parent) {
        ParentId = parent.NodeId;
        parent.AddChildrenNode(*this);
    }

    void AddChildrenNode(const SessionMapLevel& child) { ListChildrenIds.push_back(child.NodeId); }

    bool HasChildren(const std::string& nodeId) const {
        return std::find(ListChildrenIds.begin(), ListChildrenIds.end(), nodeId) != ListChildrenIds.end();
    }

    // From no node only row 0 is; else a child of the current node, or any
    // node once the boss is the current one.
    bool IsPlayable(const SessionMapLevel* currentNode) const {
        if (!currentNode) return LeafLevel == 0;
        return currentNode->HasChildren(NodeId) || currentNode->IsBossNode;
    }

    template <class Biome> void InitFromBiomes(const BaseballGameConfig& config, const std::vector<Biome>& listBiomes) {
        GameConfig = config;
        ListAppliedBiomesId.clear();
        for (const auto& biome : listBiomes)
            ListAppliedBiomesId.push_back(biome.Id);
    }

    // A random city's name and colour, with a team name computer clubs may use
    // and that name's logo.
    void GenerateTeamMetadata(const TeamData& teamData) {
        const City city = ListExtensions::Sample(teamData.listCities);
        const std::string name = ListExtensions::Sample(teamData.getListTeamNames());
        Team = std::make_shared<T>(city.name, name, city.color);
        Team->Logo = teamData.getLogoFromTeamName(name);
    }

    template <class Archive> void serialize(Archive& ar) {
        ar(NodeId, ParentId, LeafLevel, ListChildrenIds, IsHealNode, IsBossNode, Team, ListAppliedBiomesId);
    }
};

} // namespace xb
