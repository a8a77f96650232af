#pragma once
// A retired player kept for the club's memory: retired numbers and the hall of
// fame. A character of its own, so it outlives the player's league record.

#include "model/Npc.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>

namespace xb {

class RetiredPlayer : public Npc {
public:
    // A new short id, a random gender and personality.
    RetiredPlayer() = default;
    // The same, keeping the player's id and last name.
    RetiredPlayer(std::string id, std::string name);

    // The sport's position label (baseball: the position letter).
    std::string Position;
    std::int32_t JerseyNumber = 0;
    bool IsNumberRetired = false;
    // Baseball: a starting pitcher.
    bool IsStarter = false;
    bool IsHallOfFame = false;
    bool IsMvp = false;
    // Retired at the all-star level.
    bool IsAllStar = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<Npc>(this), Position, JerseyNumber, IsNumberRetired, IsStarter, IsHallOfFame,
           IsMvp, IsAllStar);
    }
};

} // namespace xb
