// The controller's part in the story events: the catalogue bound at start-up
// and the user's answer applied, remembered and saved.

#include "franchise/RandomEventRewards.h"
#include "franchise/RandomEvents.h"
#include "franchise/WillEngine.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/FranchisePlayerRewards.h"
#include "state/VornEngine.h"
#include "text/IPersonaEngine.h"

#include <stdexcept>

namespace xb {

// Makes the catalogue the current one for the story events. Without a catalogue it logs the
// skipped step and leaves the current one as it was.
void VornEngine::InitRandomEvents() {
    if (!RandomEvents) {
        ControllerEngines::LogSkipped("Binding the story events", "story event catalogue");
        return;
    }
    // The traits are bound before the catalogue is made current; missing trait data skips only
    // this step.
    if (WillData) RandomEvents->BindTraits(*WillData);
    ::xb::RandomEvents::SetCurrent(RandomEvents);
}

namespace {

// The rewards and what the profile keeps of the answer; the caller saves.
std::optional<std::string> AnswerRandomEvent(RandomEvent& randomEvent, int choiceIndex,
                                             const std::shared_ptr<BaseballSeason>& season) {
    // All the checks stand before the first change, so an exception from them leaves team, profile
    // and event untouched. With three choices the valid indexes are 0 to 2.
    if (choiceIndex < 0 || choiceIndex >= static_cast<int>(randomEvent.ListChoices.size()))
        throw std::out_of_range("The story event " + randomEvent.Id + " has no choice " +
                                std::to_string(choiceIndex));
    if (!season) throw std::invalid_argument("A story event is answered with a season");
    auto& hub = DataContainer::Instance();
    const auto profile = hub.GetPlayer();
    if (!profile) throw std::logic_error("A story event is answered without a player profile");
    const auto team = season->GetBaseballTeamById(profile->TeamId);
    if (!team) throw std::logic_error("The user's team " + profile->TeamId + " is not in the season");

    // The targets hold plain pointers, so this local has to outlive the Apply call. The feed is
    // only asked for when a text engine factory exists, and is null otherwise.
    const auto stadiums = ControllerEngines::Get().stadium;
    const RandomEventRewards::Targets targets{
        .team = *team,
        .player = randomEvent.SelectedPlayer.get(),
        .season = season.get(),
        .profile = profile.get(),
        .traits = &WillEngine::GetInstance(),
        .stadiums = stadiums.get(),
        .feed = hub.TextEngineFactory ? hub.GetPersonaEngine().get() : nullptr,
        .text = hub.ProceduralTextEngine.get(),
        .event = &randomEvent,
        .franchisePlayer = FranchisePlayerRewards(),
    };
    const auto followUp =
        RandomEventRewards::Apply(randomEvent.ListChoices[static_cast<std::size_t>(choiceIndex)], targets);
    // Picking the choice may yield nothing to remember; only a returned record goes into the
    // profile.
    if (const auto saved = randomEvent.OnChoicePicked(choiceIndex))
        profile->ListSavedEventsData.push_back(*saved);
    // Unique events are also noted by id, whichever choice was picked.
    if (randomEvent.IsUnique) profile->ListUniqueEvents.push_back(randomEvent.Id);
    return followUp;
}

} // namespace

// Saves before it returns. If the answer throws, the save is not reached.
std::optional<std::string>
BaseballVornEngine::ApplyRandomEventRewards(RandomEvent& randomEvent, int choiceIndex,
                                    const std::shared_ptr<BaseballSeason>& season) {
    const auto followUp = AnswerRandomEvent(randomEvent, choiceIndex, season);
    VornEngine::SaveSeasonAndPlayer(season, false);
    return followUp;
}

// Applies the answer at once, as its sibling above does, and leaves only the saving to the
// returned future. The follow-up can be shown without waiting for it.
BaseballVornEngine::RandomEventAnswer
BaseballVornEngine::ApplyRandomEventRewardsAsync(RandomEvent& randomEvent, int choiceIndex,
                                         const std::shared_ptr<BaseballSeason>& season) {
    auto followUp = AnswerRandomEvent(randomEvent, choiceIndex, season);
    return {std::move(followUp), VornEngine::SaveSeasonAndPlayerAsync(season, false)};
}

} // namespace xb
