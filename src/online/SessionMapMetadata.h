#pragma once
// A packaged session-map template and the generation of a new map from it:
// rows that widen from one start node towards a boss, with the odd heal node
// and a generated opponent on every other node.

#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "model/TeamData.h"
#include "online/SessionBiome.h"
#include "online/SessionMap.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class SessionMapMetadata {
public:
    // Out of 100: a node of row 2 or later heals on a d100 roll below it.
    static constexpr int HEAL_CHANCE = 11;

    std::string Id = RandomExtension::GenerateShortId();
    std::string Name;
    std::string Description;
    std::string Background;
    std::string Logo;
    std::string MapColor;
    int StartingLives = 3;
    bool HasHealPoints = true;
    bool HasMiniBossLevels = true;
    // The row before the boss has this many nodes; no row has more than its square.
    int MaxLeavesLevel = 2;
    int MinLeavesLevelsNumber = 10;
    int MaxLeavesLevelsNumber = 10;
    float MinOps = 0.76f;
    // The template that finishing this map unlocks.
    std::string UnlockedMetadataId;
    int WinReward = 0;
    std::vector<SessionBiome> ListLevelBiomes;
    std::vector<SessionBiome> ListBossBiomes;
    std::vector<SessionBiome> ListHardDifficultyBiomes;
    std::vector<SessionBiome> ListExtremeDifficultyBiomes;

    // A new map, not saved; the catalogue gives the opponents' identities.
    template <class T> std::shared_ptr<SessionMap<T>> GenerateSessionMap(const TeamData& teamData) const;

    // How many nodes row `row` of `rowCount` gets after a row of `previousRowSize`.
    int DrawRowSize(int row, int rowCount, int previousRowSize) const;

private:
    template <class T>
    static void LinkRows(const std::vector<std::shared_ptr<SessionMapLevel<T>>>& parents,
                         const std::vector<std::shared_ptr<SessionMapLevel<T>>>& children);
};

// Rows or widths below 1, or fewer most rows than fewest, throw std::invalid_argument.
void from_json(const nlohmann::json& json, SessionMapMetadata& metadata);

template <class T>
std::shared_ptr<SessionMap<T>> SessionMapMetadata::GenerateSessionMap(const TeamData& teamData) const {
    auto map = std::make_shared<SessionMap<T>>();
    map->MetadataId = Id;
    const int rowCount = RandomExtension::NextInt(MinLeavesLevelsNumber, MaxLeavesLevelsNumber);
    std::vector<std::vector<std::shared_ptr<SessionMapLevel<T>>>> rows;
    int previousRowSize = 0;
    for (int row = 0; row < rowCount; ++row) {
        const int size = DrawRowSize(row, rowCount, previousRowSize);
        Logger::Log(StringExtensions::Format("Got to generate {0} leaves for leaf level {1}", size, row));
        bool previousRowHeals = false;
        if (row > 0)
            for (const auto& node : rows.back())
                previousRowHeals = previousRowHeals || node->IsHealNode;
        auto& nodes = rows.emplace_back();
        for (int index = 0; index < size; ++index) {
            auto node = std::make_shared<SessionMapLevel<T>>();
            const bool heal = row >= 2 && RandomExtension::RollD100() < HEAL_CHANCE && !previousRowHeals;
            node->SetNodeInfo(row, heal, row == rowCount - 1);
            if (!node->IsHealNode) node->GenerateTeamMetadata(teamData);
            nodes.push_back(node);
            map->ListLevels.push_back(std::move(node));
        }
        previousRowSize = size;
    }
    for (std::size_t row = 0; row + 1 < rows.size(); ++row)
        LinkRows(rows[row], rows[row + 1]);
    map->InitialLives = StartingLives;
    return map;
}

// Rows of one size pair up; a single node on either side meets every node of
// the other; otherwise each half of one row meets the same half of the other.
template <class T>
void SessionMapMetadata::LinkRows(const std::vector<std::shared_ptr<SessionMapLevel<T>>>& parents,
                                  const std::vector<std::shared_ptr<SessionMapLevel<T>>>& children) {
    if (parents.size() == children.size()) {
        for (std::size_t index = 0; index < children.size(); ++index)
            children[index]->SetParent(*parents[index]);
        return;
    }
    if (parents.size() == 1 || children.size() == 1) {
        for (const auto& child : children)
            for (const auto& parent : parents)
                child->SetParent(*parent);
        return;
    }
    const std::size_t parentsHalf = parents.size() / 2;
    const std::size_t childrenHalf = children.size() / 2;
    for (std::size_t child = 0; child < children.size(); ++child) {
        const bool firstHalf = child < childrenHalf;
        const std::size_t from = firstHalf ? 0 : parentsHalf;
        const std::size_t to = firstHalf ? parentsHalf : parents.size();
        for (std::size_t parent = from; parent < to; ++parent)
            children[child]->SetParent(*parents[parent]);
    }
}

} // namespace xb
