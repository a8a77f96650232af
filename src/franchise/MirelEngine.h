#pragma once
// The personalities of the save, one per person id: fed with the user's
// games, scoring, awards, contracts and season changes, evolving their
// memories and relationships after every game of the user's team, and
// answering the coach's talks with replies that fit the mood or a memory.
// The whole map is one record of the current slot, loaded on first use.

#include "franchise/IAwardPersonalities.h"
#include "franchise/IContractPersonalities.h"
#include "franchise/IFranchiseHost.h"
#include "franchise/IGamePersonalities.h"
#include "franchise/IPersonalityEvents.h"
#include "franchise/IPersonalityRecords.h"
#include "franchise/IPlayerMemories.h"
#include "franchise/MirelMetadata.h"
#include "franchise/NpcPersonnality.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace xb {

class MinorTeam;
class SeasonConfig;
class SportsPlayer;
class SportsTeam;

class MirelEngine : public IGamePersonalities,
                    public IPersonalityEvents,
                    public IAwardPersonalities,
                    public IContractPersonalities,
                    public IPlayerMemories,
                    public IPersonalityRecords {
public:
    static constexpr const char* PREFS_MIREL_PER = "PREFS_MIREL_PER";
    // The chance, on a d100 at most this, that a teammate envies an award.
    static constexpr int AWARD_ENVY_CHANCE = 9;

    using PersonalityMap = std::map<std::string, std::shared_ptr<NpcPersonnality>>;

    static MirelEngine& GetInstance();
    // One made aside (a test) is handed its host; the kept one gets the game's when the hub is made.
    explicit MirelEngine(IFranchiseHost& handed);
    void SetHost(IFranchiseHost& handed) { host.Set(handed); }
    // The instance as the controller attaches engines: shared, never deleted.
    static std::shared_ptr<MirelEngine> Shared();

    MirelEngine(const MirelEngine&) = delete;
    MirelEngine& operator=(const MirelEngine&) = delete;

    void SetMetadata(std::shared_ptr<const ::xb::MirelMetadata> metadata) {
        mirelMetadata = std::move(metadata);
    }
    // The tuning, or the record's defaults before any was handed over.
    const ::xb::MirelMetadata& Metadata() const;

    // ---- The map ----

    // Loaded from the current slot on first use; empty when nothing is stored.
    PersonalityMap& GetPersonnalities();
    // None for an unknown id unless `shouldCreate`, which stores a new one
    // (not saved).
    std::shared_ptr<NpcPersonnality> GetNpcPersonnality(const std::string& npcId, bool shouldCreate);
    std::shared_ptr<NpcPersonnality> GetNpcPersonnality(const SportsPlayer& player, bool shouldCreate);
    // Nothing before the map was loaded.
    void SaveMirel();
    void SaveMirel(PersonalityMap overridingMap);
    void DeleteNpcPersonnality(const std::string& npcId);
    // The next use reads the current slot again.
    void RestartGame() { personalities.reset(); }
    bool HasPlayerALoveAffair(const SportsPlayer& player);

    // ---- What happens in the season ----

    // A tie changes nothing and saves nothing.
    void OnGamePlayed(const SeasonConfig* seasonConfig, const SportsTeam& coachTeam,
                      const SportsTeam& secondTeam, int coachTeamScore, int aiTeamScore,
                      int humiliationThreshold) override;
    void OnSeasonEnded(const SportsTeam& coachTeam, bool hasWonCup);
    void OnAwardWon(const SportsTeam& coachTeam, const SportsPlayer& awardedPlayer) override;
    void OnPlayerScoring(const SportsTeam& coachTeam, const SportsPlayer& player) override;
    void OnPlayerHumiliatedByTeam(const SportsTeam& coachTeam, const SportsPlayer& player,
                                  const SportsTeam& secondTeam) override;
    void OnContractSuccess(const SportsPlayer& player) override;
    void OnContractFailure(const SportsPlayer& player) override;
    void ApplyDeedToPlayer(const NpcDeed& deed, const SportsPlayer& player);
    void ApplyDeedToTeam(const SportsTeam& coachTeam, const NpcDeed& deed);
    // At the end of spring training: people who left the team and its farm
    // team are forgotten, the team's players start their season.
    void OnNewSeasonStarted(const SportsTeam& coachTeam, const MinorTeam& minorTeam);

    // ---- Talks ----

    // A reply that fits the player's mood, none when none does.
    std::optional<NpcMessage> GetCongratulateReplyMessage(const SportsPlayer& player);
    std::optional<NpcMessage> GetCriticizeReplyMessage(const SportsPlayer& player);
    // A reply that tells that kind of memory, whatever the mood.
    std::optional<NpcMessage> GetMemoryReplyMessage(const SportsPlayer& player, const NpcMemory& memory);

    // ---- What the texts read ----

    int GetProbabilityToSendMemoryMessage() override { return Metadata().ProbabilityToSendMemoryMessage; }
    std::optional<PlayerMemory> GetBestMemory(const SportsPlayer& player) override;
    // Empty when no reply tells that kind of memory.
    std::string GetMemoryReplyMessage(const SportsPlayer& player, const PlayerMemory& memory) override;
    std::optional<std::string> GetLovePartnerName(const SportsPlayer& player) override;

private:
    MirelEngine();

    FranchiseHostSlot host;
    std::optional<NpcMessage> GetReplyFittingMood(const SportsPlayer& player,
                                                  const std::vector<NpcMessage>& messages);
    std::optional<NpcMessage> GetReplyTelling(const SportsPlayer& player, NpcMemory::MemoryType type);

    std::shared_ptr<const ::xb::MirelMetadata> mirelMetadata;
    std::shared_ptr<PersonalityMap> personalities;
};

} // namespace xb
