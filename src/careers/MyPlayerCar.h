#pragma once
// A car the franchise player may own; it brings followers and a fan post.

#include <string>

namespace xb {

struct MyPlayerCar {
    std::string Id;
    std::string Name;
    std::string Description;
    std::string Sprite;
    int FranchisePointsPrice = 0;
    int SkillsPointsPrice = 0;
    int FollowersBonus = 0;
    // "PLAYER" stands for the player's name.
    std::string PersonaText;
};

} // namespace xb
