#pragma once
// The user's own record inside one save slot: the team run, the seasons
// played, the challenge timers, the chosen stat columns, the two storyline
// rivals, the career-mode reputations, the random-event memory, the legends and
// logos collected and the session-map run. The state hub keeps the single
// instance of the current slot.

#include "model/RandomEventSavedData.h"
#include "model/SessionMapState.h"
#include "model/TeamData.h"

#include <array>
#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class PlayerProfile {
public:
    static constexpr std::int32_t MIN_REPUTATION = -10;
    static constexpr std::int32_t MAX_OWNER_REPUTATION = 15;

    PlayerProfile() = default;
    explicit PlayerProfile(std::string teamId) : TeamId(std::move(teamId)) {}

    void IncreaseSeasonsCount() { ++SeasonsCount; }
    void OnDailyChallengesGenerated(double timestamp) { LastDailyChallengesGen = timestamp; }
    void OnWeeklyChallengesGenerated(double timestamp) { LastWeeklyChallengesGen = timestamp; }
    void StartNewChapter(std::int32_t chapter) { CurrentChapter = chapter; }

    // After a game against the rival coach's team; `reputation` may be negative.
    // True when the rival levelled up.
    bool OnMorvathGamePlayed(std::int32_t reputation, bool hasWon, bool isPlayoffs);

    void OnDuzevuridiGameEnded(bool hasWon);
    void PrepareDuzevuridiChallenge() { IsNextGameDuzevuridiChallenge = true; }
    void AcceptsToPlayDuzevuridiChapter() { HasAcceptedToPlayDuzevuridi = true; }
    void DisableDuzevuridi() { HasAcceptedToPlayDuzevuridi = false; }
    std::int32_t GetDuzevuridiGamesPlayed() const { return DuzevuridiWins + DuzevuridiLoses; }
    void RetryDuzevuridiChapter();

    void OnDraftEnd() { FriendshipPoints += 5; }
    // Callers check the balance first.
    void UseFriendshipPoints(std::int32_t cost) { FriendshipPoints -= cost; }
    void HasReceivedProdigy() { HasPlayedProdigy = true; }

    // The same legend may be collected twice.
    void AddCollectedLegend(const std::string& uniqueId) {
        ListLegendaryPlayersCollected.push_back(uniqueId);
    }
    bool HasUnlockedLogo(const TeamName& teamName) const;
    void UnlockLogo(const TeamName& teamName);

    std::array<std::int32_t, 3> GetPlayerStatsDisplayConfig() const {
        return {FirstStatsDisplay, SecondStatsDisplay, ThirdStatsDisplay};
    }
    std::array<std::int32_t, 3> GetPitcherStatsDisplayConfig() const {
        return {PitcherFirstStatsDisplay, PitcherSecondStatsDisplay, PitcherThirdStatsDisplay};
    }

    void StartSessionMap(std::int32_t lives) { SessionMapState.emplace(lives); }
    void FinishSessionMap(const std::string& metadataId);
    bool HasPlayedSessionMap(const std::string& metadataId) const;

    // Once, when the playoffs finish, with the user's team's season winning percentage.
    void UpdateCareerModeReputation(bool isChampion, bool hasReachedPlayoffs, double winningPercentage);
    void ChangeTeamInCareerMode(const std::string& newTeamId);

    std::string TeamId;
    std::int32_t SeasonsCount = 1;
    double LastDailyChallengesGen = 0;
    double LastWeeklyChallengesGen = 0;
    std::int32_t FavoriteStatsDisplay = 0;
    // -1 keeps the screen's default column.
    std::int32_t FirstStatsDisplay = -1;
    std::int32_t SecondStatsDisplay = -1;
    std::int32_t ThirdStatsDisplay = -1;
    std::int32_t PitcherFirstStatsDisplay = -1;
    std::int32_t PitcherSecondStatsDisplay = -1;
    std::int32_t PitcherThirdStatsDisplay = -1;
    std::int32_t CurrentChapter = 1;
    std::int32_t LastSentPlotMessageId = -1;
    std::int32_t LastSentRivalMessageId = -1;
    std::int32_t MorvathXp = 0;
    std::int32_t MorvathLevel = 1;
    std::int32_t MorvathReputation = 20;
    std::vector<std::int32_t> ListUnlockedSecrets;
    std::vector<std::int32_t> ListReceivedMorvathMessages;
    bool IsMorvathBeaten = false;
    bool IsMorvathDisabled = false;
    bool IsNextGameDuzevuridiChallenge = false;
    std::int32_t DuzevuridiWins = 0;
    std::int32_t DuzevuridiLoses = 0;
    bool HasAcceptedToPlayDuzevuridi = false;
    std::int32_t FriendshipPoints = 0;
    std::int32_t PlayersReputation = 0;
    std::int32_t PressReputation = 0;
    std::int32_t CoachReputation = 0;
    std::int32_t OwnerReputation = 2;
    std::vector<std::string> ListUniqueEvents;
    std::vector<RandomEventSavedData> ListSavedEventsData;
    bool HasPassedWelcomeMessage = false;
    std::vector<std::string> ListLegendaryPlayersCollected;
    // Team names whose logo the user unlocked.
    std::vector<std::string> ListUnlockedLogos;
    bool HasPlayedProdigy = false;
    // Only between StartSessionMap and FinishSessionMap.
    std::optional<::xb::SessionMapState> SessionMapState;
    std::vector<std::string> listSessionMetadataIds;
    bool IsFirstSave = false;
    bool HasPersonaUnlockedPolls = false;
    bool HasPersonaUnlockedCoachAccount = false;
    bool HasPersonaUnlockedFanAccount = false;
    bool HasTriedToDownloadCustomLogosAtCreation = false;
    std::int32_t GamesInSession = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(TeamId, SeasonsCount, LastDailyChallengesGen, LastWeeklyChallengesGen, FavoriteStatsDisplay,
           FirstStatsDisplay, SecondStatsDisplay, ThirdStatsDisplay, PitcherFirstStatsDisplay,
           PitcherSecondStatsDisplay, PitcherThirdStatsDisplay, CurrentChapter, LastSentPlotMessageId,
           LastSentRivalMessageId, MorvathXp, MorvathLevel, MorvathReputation, ListUnlockedSecrets,
           ListReceivedMorvathMessages, IsMorvathBeaten, IsMorvathDisabled, IsNextGameDuzevuridiChallenge,
           DuzevuridiWins, DuzevuridiLoses, HasAcceptedToPlayDuzevuridi, FriendshipPoints, PlayersReputation,
           PressReputation, CoachReputation, OwnerReputation, ListUniqueEvents, ListSavedEventsData,
           HasPassedWelcomeMessage, ListLegendaryPlayersCollected, ListUnlockedLogos, HasPlayedProdigy,
           SessionMapState, listSessionMetadataIds, IsFirstSave, HasPersonaUnlockedPolls,
           HasPersonaUnlockedCoachAccount, HasPersonaUnlockedFanAccount,
           HasTriedToDownloadCustomLogosAtCreation, GamesInSession);
    }
};

} // namespace xb
