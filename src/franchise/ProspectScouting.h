#pragma once
// What a sport hands the scouting engine for its scouts abroad.

#include <functional>
#include <memory>

namespace xb {

class IScoutedProspects;
class SportsPlayer;
struct Continent;

struct ProspectScouting {
    // A new prospect of the sport from the continent; none where the sport's scouts find nobody.
    std::function<std::shared_ptr<SportsPlayer>(const Continent&)> newProspect{};
    // The records of the sport's prospects, one set per scouting engine; none
    // where they share the engine's list of the other sports.
    std::function<std::unique_ptr<IScoutedProspects>()> makeProspects{};
};

} // namespace xb
