#pragma once
// A person's tie to someone else: an invented friend who may become a partner
// and a spouse, an ex, or a teammate. Its health moves day by day with the
// person's mood; crossing a limit changes its type and moves the mood.

#include "franchise/NpcDeed.h"
#include "model/GenericNpc.h"

#include <cstdint>
#include <string>

namespace xb {

class MirelMetadata;
class NpcPersonnality;

class NpcRelationship {
public:
    enum class RelationshipType : std::int32_t {
        Friend = 0,
        Dating = 1,
        Married = 2,
        Divorced = 3,
        Hate = 4,
        Teammates = 5
    };

    // A Friend with health drawn from 30 to 80 and a new id.
    NpcRelationship();
    NpcRelationship(RelationshipType type, GenericNpc npc);

    // One game of the user's team; `playerId` names the person for the chronicle of a wedding.
    void OnDayPassed(NpcPersonnality& personality, const MirelMetadata& metadata,
                     const std::string& playerId = {});
    bool IsDead() const { return HealthPoints < 1; }
    void AddDeedFromRelationship(NpcPersonnality& personality, NpcDeed::DeedType type,
                                 const MirelMetadata& metadata, const std::string& playerId = {}) const;
    void OnSeasonEnded() {
        ++DurationYears;
        HealthPoints += 10;
    }
    bool IsLoveInterest() const {
        return Type == RelationshipType::Dating || Type == RelationshipType::Married;
    }

    std::string Id;
    RelationshipType Type = RelationshipType::Friend;
    GenericNpc RelationshipNpc;
    int DurationYears = 0;
    int HealthPoints = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(Id, Type, RelationshipNpc, DurationYears, HealthPoints);
    }
};

} // namespace xb
