/*
 * Moves a relationship's health by an amount that depends on the person's mood, and changes its
 * type when the health leaves the range 1 to 100. Such a change is sent back to the personality as
 * a deed, which alters the mood that later relationships see in the same round. The personality
 * owns the list and removes dead entries after the round.
 */
#include "franchise/NpcRelationship.h"

#include "franchise/NpcPersonnality.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"

#include <optional>

namespace xb {
namespace {

// Moods with high pleasure never cost health, Disdainful and Hostile never add any, and Bored and
// Anxious lean downward. Neutral leaves the switch for the last draw, around zero.
int DailyChange(Temperament temperament) {
    switch (temperament) {
    case Temperament::Exuberant:
    case Temperament::Dependent:
    case Temperament::Relaxed:
    case Temperament::Docile:
        return RandomExtension::NextInt(0, 2);
    case Temperament::Bored:
    case Temperament::Anxious:
        return RandomExtension::NextInt(-2, 1);
    case Temperament::Disdainful:
    case Temperament::Hostile:
        return RandomExtension::NextInt(-3, 0);
    case Temperament::Neutral:
        break;
    }
    return RandomExtension::NextInt(-1, 1);
}

} // namespace

NpcRelationship::NpcRelationship()
    : Id(RandomExtension::GenerateShortId()), HealthPoints(RandomExtension::NextInt(30, 80)) {}

// The person is taken as given: no other one is made, so nothing more is drawn.
NpcRelationship::NpcRelationship(RelationshipType type, GenericNpc npc)
    : Id(RandomExtension::GenerateShortId()), Type(type), RelationshipNpc(std::move(npc)),
      HealthPoints(RandomExtension::NextInt(30, 80)) {}

void NpcRelationship::OnDayPassed(NpcPersonnality& personality, const MirelMetadata& metadata,
                                  const std::string& playerId) {
    // Skipping the update also postpones any change of type. A friend lifted from 95 to 105 by the
    // season bonus stays a friend until a roll lets the update through.
    if (RandomExtension::RollD100() >= metadata.RelationshipUpdateProbability) return;
    int change = DailyChange(personality.GetCurrentTemperament());
    if (personality.PersonalityArchetype == RelationshipNpc.Personality) ++change;
    // While the person is in love, close friends above 80 lose a point, which slows their climb.
    if (Type == RelationshipType::Friend && personality.IsInLove() && HealthPoints > 80) --change;
    HealthPoints += change;

    using Deed = NpcDeed::DeedType;
    std::optional<Deed> deed;
    const std::string name = RelationshipNpc.GetCompleteName();
    if (HealthPoints < 1) {
        if (Type == RelationshipType::Married) {
            Type = RelationshipType::Divorced;
            deed = Deed::Divorce;
            Logger::Log("Mirel - Someone is divorcing " + name);
        } else if (Type == RelationshipType::Dating) {
            Type = RelationshipType::Friend;
            deed = Deed::BreakUp;
            Logger::Log("Mirel - Someone is no longer dating " + name);
        }
        // Fresh health keeps the former partner in the list, since the caller erases anything
        // below 1. Other types get no deed and no new health, so they are dropped.
        if (deed) HealthPoints = RandomExtension::NextInt(10, 30);
    } else if (HealthPoints >= 101) {
        // The love check reads the live list, so a friend who started dating earlier in the same
        // round blocks the others.
        if (Type == RelationshipType::Friend && !personality.IsInLove()) {
            Type = RelationshipType::Dating;
            // Without this reset the health would still be above 100, and a wedding could follow
            // at the next update.
            HealthPoints = RandomExtension::NextInt(20, 60);
            deed = Deed::Dating;
            Logger::Log("Mirel - Someone is now dating " + name);
        } else if (Type == RelationshipType::Dating) {
            Type = RelationshipType::Married;
            HealthPoints = RandomExtension::NextInt(50, 100);
            deed = Deed::Wedding;
            Logger::Log("Mirel - Someone is marrying o/ " + name);
        }
    }
    // Applied last, when type and health are already settled.
    if (deed) AddDeedFromRelationship(personality, *deed, metadata, playerId);
}

void NpcRelationship::AddDeedFromRelationship(NpcPersonnality& personality, NpcDeed::DeedType type,
                                              const MirelMetadata& metadata,
                                              const std::string& playerId) const {
    NpcDeed deed(std::string(NpcDeed::TypeName(type)) + " with " + RelationshipNpc.GetCompleteName(), type);
    // Points at this relationship's own person. It holds during the call because ApplyDeed copies
    // the name and gender it needs and leaves ListRelationships alone.
    deed.DeedNpcSource = &RelationshipNpc;
    personality.ApplyDeed(deed, metadata, playerId);
}

} // namespace xb
