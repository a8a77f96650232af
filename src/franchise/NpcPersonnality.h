#pragma once
// A person's character: five fixed traits drawn once, a mood of pleasure,
// arousal and dominance that deeds push up and down, memories that fade game
// after game, and relationships that grow and break. One per person id in
// the personality engine.

#include "franchise/MirelMetadata.h"
#include "franchise/NpcDeed.h"
#include "franchise/NpcMemory.h"
#include "franchise/NpcRelationship.h"
#include "franchise/Temperament.h"
#include "model/Npc.h"

#include <cereal/types/vector.hpp>
#include <string>
#include <vector>

namespace xb {

class BaseProceduralTextEngine;
class IFranchiseHost;
class IPersonaEngine;
class SeasonConfig;
class SportsPlayer;
class SportsTeam;

class NpcPersonnality {
public:
    // Below or at this a trait counts as low, at or above the next as high.
    static constexpr int LOW_TRAIT = -41;
    static constexpr int HIGH_TRAIT = 42;
    // Within this of zero on all three axes the mood reads Neutral.
    static constexpr int NEUTRAL_MOOD = 9;

    // A new person: an archetype, then the five traits in their order.
    NpcPersonnality();

    Temperament GetCurrentTemperament() const;
    // Moves the mood by the deed and may add a memory; `playerId` names the
    // person for the chronicle of a wedding.
    void ApplyDeed(const NpcDeed& deed, const MirelMetadata& metadata, const std::string& playerId = {});
    void AddMemory(NpcMemory::MemoryType type, int duration, int decayRate, const std::string& otherTeamId,
                   const std::string& otherPlayerId);
    void AddMemory(NpcMemory::MemoryType type, int duration, int decayRate, const std::string& npcName,
                   int npcGender);
    // After a game of the user's team: every memory fades once and the faded ones go.
    void UpdateMemories();
    void ClearMemories() { ListMemories.clear(); }
    // The longest-lasting memory still alive, the first on a tie; none without one.
    const NpcMemory* GetBestMemory() const;
    void OnContractSuccess();
    void OnNewSeasonStarted();

    bool HasBeenTalkedToRecently(const MirelMetadata& metadata) const {
        return daysSinceLastTalk <= metadata.DaysBeforeTalks;
    }
    void OnNpcTalkedTo() { daysSinceLastTalk = 0; }

    // ---- Relationships ----

    bool IsInLove() const { return GetLoveRelationship() != nullptr; }
    // The first Dating or Married relationship, none without one.
    const NpcRelationship* GetLoveRelationship() const;
    // Once per game of the user's team: maybe a new friend, a day for every
    // relationship, the dead ones dropped, the mood evened out, a feed post
    // about the teammate. Without a text engine a new friend has no first
    // name or city; without a feed nothing is posted. The host's surnames
    // name a new friend.
    void UpdateRelationships(const SportsPlayer& player, const SeasonConfig* seasonConfig,
                             const MirelMetadata& metadata,
                             const BaseProceduralTextEngine* proceduralTextEngine,
                             IPersonaEngine* personaEngine, IFranchiseHost& host);
    void MayBecomeFriendWithTeammate(const SportsPlayer& player, const SportsTeam& team,
                                     const MirelMetadata& metadata);
    void ManageTeammateRelationship(const SportsPlayer& player, const MirelMetadata& metadata,
                                    IPersonaEngine* personaEngine);
    void BalancePadIfPossible();

    static int ScaledTo100(int level) { return (level + 100) / 2; }
    static int ClampTrait(int level);

    Npc::PersonalityArchetype PersonalityArchetype = Npc::None;
    std::vector<NpcMemory> ListMemories;
    std::vector<NpcRelationship> ListRelationships;
    int Openness = 0;
    int Conscience = 0;
    int Extraversion = 0;
    int Friendly = 0;
    int Sensitivity = 0;
    int Pleasure = 0;
    int Arousal = 0;
    int Dominance = 0;
    int daysSinceLastTalk = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(PersonalityArchetype, ListMemories, ListRelationships, Openness, Conscience, Extraversion,
           Friendly, Sensitivity, Pleasure, Arousal, Dominance, daysSinceLastTalk);
    }

private:
    bool IsLowConscience() const { return Conscience <= LOW_TRAIT; }
    bool IsHighConscience() const { return Conscience >= HIGH_TRAIT; }
    void MakeNewFriend(const SportsPlayer& player, const SeasonConfig* seasonConfig,
                       const BaseProceduralTextEngine* proceduralTextEngine, IFranchiseHost& host);
};

} // namespace xb
