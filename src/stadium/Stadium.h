#pragma once
// A team's ballpark as the controller reads it. The stadium engine owns every
// stadium and its economy.

#include <memory>
#include <string>
#include <vector>

namespace xb {

class Npc;

class Stadium {
public:
    static constexpr int MAX_SIZE = 4;

    bool CanBuildExtension() const { return Size < MAX_SIZE; }

    // 0 to 4; each extension adds one.
    int Size = 0;
    // The ballpark's name and its director, as the welcome letter signs them.
    std::string Name;
    std::string DirectorName;
    // The stadium's own money, apart from the club's.
    double Money = 0;
    // The restaurant's chef; none while the park has hired none.
    std::shared_ptr<Npc> Chef;
    // Catalogue ids of the foods on the menu.
    std::vector<int> ListFoodItems;
    // The house specialty's food id; below 0 for none.
    int SpecialtyFoodItem = -1;
    // The catalogue id of the guest staying at the park; empty for none.
    std::string StadiumGuestId;
};

} // namespace xb
