// The relationship rules of a personality: new friends and teammate links,
// the daily update of every relationship, the evening out of extreme moods
// and the feed posts about a teammate.

#include "franchise/IFranchiseHost.h"
#include "franchise/NpcPersonnality.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/SeasonConfig.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"
#include "text/OutsideText.h"

#include <algorithm>

namespace xb {
namespace {

using Type = NpcRelationship::RelationshipType;

// Both health limits are inclusive: a teammate link from 10 to 90 is neither hated nor loved and
// gives no post.
constexpr int HATED_TEAMMATE_HEALTH = 9;
constexpr int LOVED_TEAMMATE_HEALTH = 91;
constexpr int MOOD_EXTREME = 50;
constexpr int MOOD_SHIFT = 20;
// Compared with a hundred-sided roll, to give a new friend the league's own gender instead of the
// other one.
constexpr int GENDER_FLIP_CHANCE = 4;

} // namespace

// The pointer refers into ListRelationships and is invalid once an entry is added or erased.
const NpcRelationship* NpcPersonnality::GetLoveRelationship() const {
    const auto love =
        std::find_if(ListRelationships.begin(), ListRelationships.end(),
                     [](const NpcRelationship& relationship) { return relationship.IsLoveInterest(); });
    return love == ListRelationships.end() ? nullptr : &*love;
}

void NpcPersonnality::UpdateRelationships(const SportsPlayer& player, const SeasonConfig* seasonConfig,
                                          const MirelMetadata& metadata,
                                          const BaseProceduralTextEngine* proceduralTextEngine,
                                          IPersonaEngine* personaEngine, IFranchiseHost& host) {
    // The size counts every entry, including teammates and former spouses, not just friends. Being
    // in love also stops new friendships, whatever the room left. A friend made here already takes
    // part in the daily update below.
    if (!IsInLove() && static_cast<int>(ListRelationships.size()) < metadata.MaxFriends &&
        RandomExtension::RollD100() <= metadata.ProbabilityToCreateNewRelationships)
        MakeNewFriend(player, seasonConfig, proceduralTextEngine, host);
    // A wedding names the player, so that the magazine hears of it.
    for (std::size_t i = 0; i < ListRelationships.size(); ++i)
        ListRelationships[i].OnDayPassed(*this, metadata, player.Id);
    // Must follow the daily update, which gives a failed marriage or romance new health along with
    // its new type. What is still below 1 here, such as a worn-out friend or teammate link, is
    // dropped.
    std::erase_if(ListRelationships,
                  [](const NpcRelationship& relationship) { return relationship.IsDead(); });
    // Runs after the relationships have applied their deeds, so it evens out the mood they leave
    // behind.
    if (RandomExtension::RollD100() < metadata.ProbabilityToBalanceHumors) BalancePadIfPossible();
    ManageTeammateRelationship(player, metadata, personaEngine);
}

void NpcPersonnality::MakeNewFriend(const SportsPlayer& player, const SeasonConfig* seasonConfig,
                                    const BaseProceduralTextEngine* proceduralTextEngine,
                                    IFranchiseHost& host) {
    // Stays in force when there is no season configuration, and no gender roll is made then.
    int gender = Npc::GENDER_MALE;
    if (seasonConfig) {
        const int leagueGender = seasonConfig->IsWomenLeague ? Npc::GENDER_FEMALE : Npc::GENDER_MALE;
        // The usual friend has the opposite gender to the league's: a man for a women's league, a
        // woman otherwise. The roll below occasionally swaps this.
        gender = seasonConfig->IsWomenLeague ? Npc::GENDER_MALE : Npc::GENDER_FEMALE;
        if (RandomExtension::RollD100() <= GENDER_FLIP_CHANCE) gender = leagueGender;
    }
    GenericNpc friendNpc;
    friendNpc.Gender = gender;
    // Null when there is no engine or the engine has no metadata; both cases skip the first name
    // and the city, while age and surname are still set.
    const auto metadata = proceduralTextEngine ? proceduralTextEngine->GetProceduralTextMetadata() : nullptr;
    if (metadata) friendNpc.GenerateFirstNameFromGender(*metadata);
    friendNpc.Age = RandomExtension::NextInt(21, 45);
    if (metadata) friendNpc.OriginCity = metadata->ListCities.GenerateText();
    const auto& lastNames = host.GetListLastNames();
    // An empty surname list leaves Name as constructed, since there is no element to draw.
    if (!lastNames.empty()) friendNpc.Name = RandomExtension::GetRandomElementOfList(lastNames);
    // Logged before the move below, which may leave friendNpc without its names.
    Logger::Log(player.Name + " has a new friend: " + friendNpc.GetCompleteName());
    ListRelationships.emplace_back(Type::Friend, std::move(friendNpc));
}

void NpcPersonnality::MayBecomeFriendWithTeammate(const SportsPlayer& player, const SportsTeam& team,
                                                  const MirelMetadata& metadata) {
    const bool hasTeammate =
        std::any_of(ListRelationships.begin(), ListRelationships.end(),
                    [](const NpcRelationship& link) { return link.Type == Type::Teammates; });
    // At most one teammate link is made this way. The existing link is checked first, so a person
    // who has one makes no roll.
    if (hasTeammate || RandomExtension::RollD100() > metadata.ProbabilityToCreateNewRelationships) return;
    // Held by value, so the filtering below removes entries from this list and not from the team.
    auto teammates = team.GetListAllPlayers();
    // Null entries go first in the test, which keeps the id comparison from reading through them;
    // the player is removed so as not to befriend himself.
    std::erase_if(teammates, [&](const auto& teammate) { return !teammate || teammate->Id == player.Id; });
    if (teammates.empty()) return;
    const auto& teammate = *RandomExtension::GetRandomElementOfList(teammates);
    // The link carries the teammate's own id, tying it to a real player, while the other details
    // are copied once and do not follow later changes to that player.
    GenericNpc link(teammate.Id);
    link.Age = teammate.Age;
    link.Gender = teammate.Gender;
    link.Name = teammate.Name;
    link.FirstName.clear();
    // Passed as a copy because link is still needed for the log line that follows.
    ListRelationships.emplace_back(Type::Teammates, link);
    Logger::Log(player.Name + " is becoming friend with teammate: " + link.GetCompleteName());
}

// Uses the first teammate link and stays silent without one. The roll comes before the health
// check, so a passed roll still gives no post when the health is in the middle range.
void NpcPersonnality::ManageTeammateRelationship(const SportsPlayer& player, const MirelMetadata& metadata,
                                                 IPersonaEngine* personaEngine) {
    const auto link = std::find_if(
        ListRelationships.begin(), ListRelationships.end(),
        [](const NpcRelationship& relationship) { return relationship.Type == Type::Teammates; });
    if (link == ListRelationships.end()) return;
    if (RandomExtension::RollD100() >= metadata.ProbabilityToPostAboutTeammatesRelationship) return;
    const std::vector<std::string>* texts = nullptr;
    if (link->HealthPoints <= HATED_TEAMMATE_HEALTH)
        texts = &metadata.ListTeammatesHateMessages;
    else if (link->HealthPoints >= LOVED_TEAMMATE_HEALTH)
        texts = &metadata.ListTeammatesLoveMessages;
    // Covers the middle range, where no list was chosen, and an empty list, from which nothing
    // could be drawn.
    if (!texts || texts->empty()) return;
    std::string text = RandomExtension::GetRandomElementOfList(*texts);
    // The names are sealed: the feed expands the text, never the names.
    text = BaseProceduralTextEngine::ReplaceEvery(text, "PLAYER2",
                                                  OutsideText::Seal(link->RelationshipNpc.Name));
    // PLAYER is also the beginning of PLAYER2, so the longer mark has to be replaced first; in the
    // other order PLAYER2 would become this player's name followed by a 2.
    text = BaseProceduralTextEngine::ReplaceEvery(text, "PLAYER", OutsideText::Seal(player.Name));
    text = BaseProceduralTextEngine::ReplaceGenderTexts(text, player);
    if (!personaEngine) return;
    Logger::Log("Posting about my love/hate for a teammate");
    personaEngine->AddGenericMessage(personaEngine->GetRandomReporter(), text, false, 0, std::nullopt);
}

// Moves 20 points from an axis above 50 to one below -50, which keeps the sum of the three
// unchanged. Pleasure -60 with Arousal 70 becomes -40 and 50. Both limits are strict, and each
// moved value heads toward zero, so no clamp is needed.
void NpcPersonnality::BalancePadIfPossible() {
    bool skipArousal = false;
    if (Pleasure < -MOOD_EXTREME) {
        if (Arousal > MOOD_EXTREME) {
            Pleasure += MOOD_SHIFT;
            Arousal -= MOOD_SHIFT;
            skipArousal = true;
        } else if (Dominance > MOOD_EXTREME) {
            Pleasure += MOOD_SHIFT;
            Dominance -= MOOD_SHIFT;
        }
    }
    // Works on values the step above may have changed. With Pleasure -60, Arousal -60 and
    // Dominance 90, the first step leaves Dominance at 70, and this one brings Arousal to -40 and
    // Dominance to 50.
    if (!skipArousal && Arousal < -MOOD_EXTREME) {
        if (Pleasure > MOOD_EXTREME) {
            Pleasure -= MOOD_SHIFT;
            Arousal += MOOD_SHIFT;
        } else if (Dominance > MOOD_EXTREME) {
            Arousal += MOOD_SHIFT;
            Dominance -= MOOD_SHIFT;
        }
    }
    if (Dominance < -MOOD_EXTREME) {
        // Pleasure gives before arousal does. With both at 60 and Dominance -60, pleasure drops to
        // 40, dominance rises to -40 and arousal stays.
        if (Pleasure > MOOD_EXTREME) {
            Pleasure -= MOOD_SHIFT;
            Dominance += MOOD_SHIFT;
        } else if (Arousal > MOOD_EXTREME) {
            Arousal -= MOOD_SHIFT;
            Dominance += MOOD_SHIFT;
        }
    }
}

} // namespace xb
