#pragma once
// One node of a session map: its row, the nodes of the next row it leads to,
// whether it heals or holds the boss, and the opponent met there (none on a
// heal node).

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/TeamData.h"

#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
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
    std::vector<std::string> ListAppliedBiomesId;

    void SetNodeInfo(int leafLevel, bool isHealNode, bool isBossNode) {
        LeafLevel = leafLevel;
        IsBossNode = isBossNode;
        IsHealNode = isHealNode && !isBossNode;
    }

    void SetParent(SessionMapLevel& parent) {
        ParentId = parent.NodeId;
        parent.ListChildrenIds.push_back(NodeId);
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
