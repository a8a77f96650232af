#pragma once
// The ballparks of the save and the stadium catalogue, as the texts read them.

#include <memory>
#include <optional>
#include <string>

namespace xb {

class Npc;
class Stadium;

class IStadiumRecords {
public:
    virtual ~IStadiumRecords() = default;
    // None when the team has no stadium.
    virtual std::shared_ptr<Stadium> GetStadiumByTeamId(const std::string& teamId) = 0;
    // The catalogue's name of that food; none for an unknown id.
    virtual std::optional<std::string> GetFoodName(int foodId) = 0;
    // The catalogue's guest of that id; none for an unknown id.
    virtual std::shared_ptr<const Npc> GetGuestById(const std::string& guestId) = 0;
};

} // namespace xb
