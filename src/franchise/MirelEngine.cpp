/*
 * Keeps one personality per person id in a lazily loaded map and routes season events and talks to
 * it. Events become an NpcDeed that ApplyDeedToPlayer hands to a player's personality, creating it
 * when missing; plain queries look without creating. Talks filter the metadata's replies by mood
 * or memory kind and draw one of those left. Changes stay in memory until SaveMirel runs, and
 * among the event methods only OnGamePlayed calls it. The kept instance is built without a host,
 * so SetHost has to come before the map is first used.
 */
#include "franchise/MirelEngine.h"

#include "model/Logger.h"
#include "model/MinorTeam.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "store/IDataSaver.h"
#include "text/BaseProceduralTextEngine.h"

#include <algorithm>
#include <set>

namespace xb {
namespace {

using Deed = NpcDeed::DeedType;

// The list is tested first because an empty one has no element to draw. The result is a copy, so
// it does not depend on the metadata the pointers lead into.
std::optional<NpcMessage> Draw(const std::vector<const NpcMessage*>& messages) {
    if (messages.empty()) return std::nullopt;
    return *RandomExtension::GetRandomElementOfList(messages);
}

} // namespace

MirelEngine::MirelEngine() = default;

MirelEngine::MirelEngine(IFranchiseHost& handed) : host(handed) {}

MirelEngine& MirelEngine::GetInstance() {
    static MirelEngine instance;
    return instance;
}

// With an empty owner the pointer is not null, yet its use count is 0 and releasing it deletes
// nothing. A weak_ptr made from it counts as expired at once, so holders must keep the shared_ptr.
std::shared_ptr<MirelEngine> MirelEngine::Shared() {
    // Aliases nothing: the instance lives as long as the program.
    return std::shared_ptr<MirelEngine>(std::shared_ptr<void>(), &GetInstance());
}

// A reference to the defaults stays good, but one to handed-over tuning may not outlive the next
// SetMetadata, which drops this engine's hold on it.
const MirelMetadata& MirelEngine::Metadata() const {
    static const MirelMetadata defaults;
    return mirelMetadata ? *mirelMetadata : defaults;
}

// Loads once and then serves the same map until RestartGame or an overriding save replaces it, so
// don't keep the reference across either of those. A slot with no record gets a fresh empty map,
// which also stops later calls from loading again.
MirelEngine::PersonalityMap& MirelEngine::GetPersonnalities() {
    if (!personalities) {
        personalities = host->Saver().Load<PersonalityMap>(PREFS_MIREL_PER);
        if (!personalities) personalities = std::make_shared<PersonalityMap>();
    }
    return *personalities;
}

std::shared_ptr<NpcPersonnality> MirelEngine::GetNpcPersonnality(const std::string& npcId,
                                                                 bool shouldCreate) {
    auto& map = GetPersonnalities();
    const auto found = map.find(npcId);
    // An entry holding a null pointer counts as missing: it gives null here, or is overwritten
    // below when creation is asked for.
    if (found != map.end() && found->second) return found->second;
    if (!shouldCreate) return nullptr;
    auto created = std::make_shared<NpcPersonnality>();
    map[npcId] = created;
    return created;
}

std::shared_ptr<NpcPersonnality> MirelEngine::GetNpcPersonnality(const SportsPlayer& player,
                                                                 bool shouldCreate) {
    return GetNpcPersonnality(player.Id, shouldCreate);
}

void MirelEngine::SaveMirel() {
    // Without a loaded map there is nothing new to write, and the stored record is left as it is.
    if (personalities) host->Saver().Save(PREFS_MIREL_PER, personalities);
}

// Replaces the whole map instead of merging: ids absent from the new one are gone from memory and
// from what is saved.
void MirelEngine::SaveMirel(PersonalityMap overridingMap) {
    personalities = std::make_shared<PersonalityMap>(std::move(overridingMap));
    SaveMirel();
}

void MirelEngine::DeleteNpcPersonnality(const std::string& npcId) {
    Logger::Log("Removing personnality for " + npcId);
    GetPersonnalities().erase(npcId);
}

bool MirelEngine::HasPlayerALoveAffair(const SportsPlayer& player) {
    const auto personality = GetNpcPersonnality(player, false);
    return personality && personality->IsInLove();
}

void MirelEngine::OnGamePlayed(const SeasonConfig* seasonConfig, const SportsTeam& coachTeam,
                               const SportsTeam& secondTeam, int coachTeamScore, int aiTeamScore,
                               int humiliationThreshold) {
    // Has to come before the win test, which would otherwise take a tie for a loss.
    if (coachTeamScore == aiTeamScore) return;
    const bool isWin = coachTeamScore > aiTeamScore;
    // Reaching the threshold is enough: with a threshold of 10, losing 2 to 12 is a humiliation
    // and 3 to 12 a plain loss.
    const bool isHumiliation = !isWin && aiTeamScore - coachTeamScore >= humiliationThreshold;
    NpcDeed deed(isWin           ? "Win"
                 : isHumiliation ? "Humiliation"
                                 : "Loss",
                 isWin           ? Deed::Win
                 : isHumiliation ? Deed::Humiliation
                                 : Deed::Loss);
    deed.DeedSourceTeamId = secondTeam.Id;
    // The deed goes first because it creates missing personalities; the loop below only looks them
    // up and would pass over players who had none.
    ApplyDeedToTeam(coachTeam, deed);

    const MirelMetadata& metadata = Metadata();
    const BaseProceduralTextEngine* textEngine = host->ProceduralText();
    IPersonaEngine* feed = host->Feed();
    for (const auto& player : coachTeam.GetListAllPlayers()) {
        const auto personality = GetNpcPersonnality(*player, false);
        if (!personality) continue;
        personality->UpdateMemories();
        personality->MayBecomeFriendWithTeammate(*player, coachTeam, metadata);
        personality->UpdateRelationships(*player, seasonConfig, metadata, textEngine, feed, *host);
    }
    // One save after the loop covers the deed and every player's update, as the map is stored as a
    // single record.
    SaveMirel();
}

// Memories are cleared before the cup deed is applied, so that nothing the deed leaves behind is
// wiped along with the old season.
void MirelEngine::OnSeasonEnded(const SportsTeam& coachTeam, bool hasWonCup) {
    for (const auto& player : coachTeam.GetListAllPlayers())
        if (const auto personality = GetNpcPersonnality(*player, false)) personality->ClearMemories();
    if (hasWonCup) ApplyDeedToTeam(coachTeam, NpcDeed("Cup won", Deed::CupWon));
}

void MirelEngine::OnAwardWon(const SportsTeam& coachTeam, const SportsPlayer& awardedPlayer) {
    ApplyDeedToPlayer(NpcDeed("Award given to " + awardedPlayer.Name, Deed::Awards), awardedPlayer);
    // A roll of 9 goes on to the envious teammate, a roll of 10 ends here. The winner already has
    // his own deed either way.
    if (RandomExtension::RollD100() > AWARD_ENVY_CHANCE) return;
    auto teammates = coachTeam.GetListAllPlayers();
    // Takes the winner out so that he cannot envy himself, and drops null entries before the pick
    // is dereferenced. A team of one leaves the list empty.
    std::erase_if(teammates, [&](const auto& player) { return !player || player->Id == awardedPlayer.Id; });
    if (teammates.empty()) return;
    const auto& teammate = *RandomExtension::GetRandomElementOfList(teammates);
    ApplyDeedToPlayer(NpcDeed("Award given to a buddy " + awardedPlayer.Name + " and not " + teammate.Name,
                              Deed::AwardsToSomeoneElse),
                      teammate);
}

void MirelEngine::OnPlayerScoring(const SportsTeam&, const SportsPlayer& player) {
    ApplyDeedToPlayer(NpcDeed("Scoring by " + player.Name, Deed::Scoring), player);
}

void MirelEngine::OnPlayerHumiliatedByTeam(const SportsTeam&, const SportsPlayer& player,
                                           const SportsTeam& secondTeam) {
    NpcDeed deed("Humiliation for " + player.Name, Deed::Humiliation);
    deed.DeedSourceTeamId = secondTeam.Id;
    ApplyDeedToPlayer(deed, player);
}

void MirelEngine::OnContractSuccess(const SportsPlayer& player) {
    ApplyDeedToPlayer(NpcDeed("Contract success for " + player.Name, Deed::ContractSuccess), player);
    // The personality surely exists by now, since the deed above created it if needed. Success has
    // this extra step; a failure is told by its deed alone.
    GetNpcPersonnality(player, true)->OnContractSuccess();
}

void MirelEngine::OnContractFailure(const SportsPlayer& player) {
    ApplyDeedToPlayer(NpcDeed("Contract failure for " + player.Name, Deed::ContractFailure), player);
}

void MirelEngine::ApplyDeedToPlayer(const NpcDeed& deed, const SportsPlayer& player) {
    GetNpcPersonnality(player, true)->ApplyDeed(deed, Metadata(), player.Id);
}

void MirelEngine::ApplyDeedToTeam(const SportsTeam& coachTeam, const NpcDeed& deed) {
    for (const auto& player : coachTeam.GetListAllPlayers())
        if (player) ApplyDeedToPlayer(deed, *player);
}

void MirelEngine::OnNewSeasonStarted(const SportsTeam& coachTeam, const MinorTeam& minorTeam) {
    std::set<std::string> keptIds;
    const auto players = coachTeam.GetListAllPlayers();
    for (const auto& player : players)
        keptIds.insert(player->Id);
    for (const auto& player : minorTeam.GetListPlayers())
        keptIds.insert(player->Id);
    // The ids are gathered first because DeleteNpcPersonnality erases from the very map being
    // walked, which would invalidate the loop's iterator.
    std::vector<std::string> leavers;
    for (const auto& [id, personality] : GetPersonnalities())
        if (!keptIds.count(id)) leavers.push_back(id);
    for (const auto& id : leavers)
        DeleteNpcPersonnality(id);
    // Farm team players keep their personality but are not told of the new season; only the
    // coach's team is.
    for (const auto& player : players)
        if (const auto personality = GetNpcPersonnality(*player, false)) personality->OnNewSeasonStarted();
}

std::optional<NpcMessage> MirelEngine::GetReplyFittingMood(const SportsPlayer& player,
                                                           const std::vector<NpcMessage>& messages) {
    // Asking for the mood creates a personality for a player without one, so even a talk that
    // finds no reply can add to the map.
    const Temperament temperament = GetNpcPersonnality(player, true)->GetCurrentTemperament();
    std::vector<const NpcMessage*> fitting;
    for (const auto& message : messages) {
        const auto& moods = message.ListTemperamentConditions;
        // A message that lists no moods matches none and is never drawn here.
        if (std::find(moods.begin(), moods.end(), temperament) != moods.end()) fitting.push_back(&message);
    }
    return Draw(fitting);
}

std::optional<NpcMessage> MirelEngine::GetCongratulateReplyMessage(const SportsPlayer& player) {
    return GetReplyFittingMood(player, Metadata().ListCongratulateReactionMessages);
}

std::optional<NpcMessage> MirelEngine::GetCriticizeReplyMessage(const SportsPlayer& player) {
    return GetReplyFittingMood(player, Metadata().ListCriticizeReactionMessages);
}

std::optional<NpcMessage> MirelEngine::GetMemoryReplyMessage(const SportsPlayer& player,
                                                             const NpcMemory& memory) {
    return GetReplyTelling(player, memory.Type);
}

std::optional<NpcMessage> MirelEngine::GetReplyTelling(const SportsPlayer& player,
                                                       NpcMemory::MemoryType type) {
    GetNpcPersonnality(player, true);
    std::vector<const NpcMessage*> fitting;
    // The flag must be checked as well as the type: MemoryType defaults to Win, so a reply that
    // exposes nothing would otherwise pass for one about a win.
    for (const auto& message : Metadata().ListMemoryReplies)
        if (message.IsExposingMemory && message.MemoryType == type) fitting.push_back(&message);
    return Draw(fitting);
}

std::optional<PlayerMemory> MirelEngine::GetBestMemory(const SportsPlayer& player) {
    const auto personality = GetNpcPersonnality(player, false);
    const NpcMemory* best = personality ? personality->GetBestMemory() : nullptr;
    if (!best) return std::nullopt;
    PlayerMemory memory;
    // The type travels as a plain number and the string overload of GetMemoryReplyMessage casts it
    // back, so both casts must keep to the same enum.
    memory.Type = static_cast<std::int32_t>(best->Type);
    memory.OtherEntityTeamId = best->OtherEntityTeamId;
    memory.OtherEntityNpcName = best->OtherEntityNpcName;
    memory.OtherEntityNpcGender = best->OtherEntityNpcGender;
    return memory;
}

std::string MirelEngine::GetMemoryReplyMessage(const SportsPlayer& player, const PlayerMemory& memory) {
    const auto reply = GetReplyTelling(player, static_cast<NpcMemory::MemoryType>(memory.Type));
    return reply ? reply->Message : std::string();
}

std::optional<std::string> MirelEngine::GetLovePartnerName(const SportsPlayer& player) {
    // No personality and no love relationship both end as no name, and asking creates nothing.
    const auto personality = GetNpcPersonnality(player, false);
    const NpcRelationship* love = personality ? personality->GetLoveRelationship() : nullptr;
    if (!love) return std::nullopt;
    return love->RelationshipNpc.GetCompleteName();
}

} // namespace xb
