#pragma once
// The season hub's catalogue of story events "Data/Scriptables/RandomEvents":
// the daily draw of an event whose conditions hold, with the player it is
// about and its tokens filled, and the look-up of a follow-up event. The
// entries carry the showing in progress, so one catalogue is shared by the
// hub and its popup, on the main thread.

#include "franchise/RandomEvent.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

namespace xb {

class ISlotServices;
class MinorTeam;
class PlayerProfile;
class Season;
class SportsPlayer;
class SportsTeam;
class UniversityMetadatas;
class WillData;
class WillEngine;

class RandomEvents {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/RandomEvents";
    // The season hub's chance of an event after a game day.
    static constexpr int HUB_EVENT_PROBABILITY = 4;
    // No event before this day of the season.
    static constexpr int FIRST_EVENT_DAY = 4;
    // On this day of the user's first season an eligible event always comes.
    static constexpr int WELCOME_EVENT_DAY = 5;

    // The catalogue the hub draws from, set at start-up; none before.
    static std::shared_ptr<RandomEvents> Current();
    static void SetCurrent(std::shared_ptr<RandomEvents> catalogue);

    // Binds each trait reward to its template; a name the catalogue lacks
    // throws std::invalid_argument.
    void BindTraits(const WillData& willData);

    // The day's draw, prepared with the slot's words and ready to show; null for none.
    RandomEvent* GetRandomEvent(const PlayerProfile& playerProfile, Season& season,
                                const SportsTeam& coachTeam, const MinorTeam* minorTeam,
                                WillEngine& willEngine, int eventProbability, ISlotServices& slot);
    // The player, when given, becomes the one the event is about; then the
    // tokens are filled with the slot's surnames, bands and universities.
    void PrepareRandomEvent(RandomEvent& randomEvent, const PlayerProfile& playerProfile,
                            std::shared_ptr<SportsPlayer> player, ISlotServices& slot);
    RandomEvent* GetEventById(std::string_view id);

    std::vector<RandomEvent> ListEvents;
    // The universities the UNIVERSITY token names; the slot's when none is set.
    std::shared_ptr<const ::xb::UniversityMetadatas> UniversityMetadatas;

private:
    bool IsEligible(const RandomEvent& event, const PlayerProfile& playerProfile, const Season& season,
                    const MinorTeam* minorTeam, int winningStreak) const;
    std::shared_ptr<SportsPlayer> ChoosePlayer(const RandomEvent& event, const SportsTeam& coachTeam,
                                               WillEngine& willEngine) const;
};

void from_json(const nlohmann::json& json, RandomEvents& events);

} // namespace xb
