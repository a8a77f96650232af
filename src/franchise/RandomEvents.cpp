/*
 * Draws the day's story event from a catalogue read from JSON. GetRandomEvent passes through a
 * series of gates, each of which can end the day with null: the calendar, the daily roll, the
 * conditions in IsEligible, the search for a fitting player and a second roll for rare events. The
 * winner is then given its player and tokens by PrepareRandomEvent. Returned events are pointers
 * into ListEvents and carry the state of their showing, so the list must not be resized or
 * replaced while one is in use.
 */
#include "franchise/RandomEvents.h"

#include "franchise/ScoutingEngine.h"
#include "franchise/WillData.h"
#include "franchise/WillEngine.h"
#include "model/ISlotServices.h"
#include "model/IStringProvider.h"
#include "model/JsonConverter.h"
#include "model/MinorTeam.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Season.h"
#include "model/SportsTeamStats.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace xb {
namespace {

using Condition = RandomEventCondition::ConditionType;
using Players = std::vector<std::shared_ptr<SportsPlayer>>;

constexpr const char* BANDS_ARRAY = "stadium_event_concert_bands";

// Returns a reference to one function-local slot, so Current and SetCurrent work on the same
// pointer. Current hands out a copy of it, which keeps a catalogue alive for its holder even after
// another one is set.
std::shared_ptr<RandomEvents>& CurrentCatalogue() {
    static std::shared_ptr<RandomEvents> catalogue;
    return catalogue;
}

// "W5" is 5; a losing streak or none is 0.
int WinningStreak(Season& season, const SportsTeam& coachTeam) {
    const auto stats = season.GetTeamStatsById(coachTeam.Id);
    if (!stats) return 0;
    const auto win = stats->Streak.find('W');
    if (win == std::string::npos) return 0;
    // Reads the digits right after the W: "W12" gives 1, then 1 * 10 + 2 = 12. A W with no digit
    // after it gives 0. The cast to unsigned char is needed because std::isdigit is undefined for
    // negative char values.
    int streak = 0;
    for (std::size_t i = win + 1;
         i < stats->Streak.size() && std::isdigit(static_cast<unsigned char>(stats->Streak[i])); ++i)
        streak = streak * 10 + (stats->Streak[i] - '0');
    return streak;
}

bool Has(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

std::shared_ptr<RandomEvents> RandomEvents::Current() {
    return CurrentCatalogue();
}

void RandomEvents::SetCurrent(std::shared_ptr<RandomEvents> catalogue) {
    CurrentCatalogue() = std::move(catalogue);
}

// Has to run before trait rewards are applied, since RandomEventRewards skips those without a
// template. An unknown name throws at once, leaving the rewards visited earlier already bound.
void RandomEvents::BindTraits(const WillData& willData) {
    for (auto& event : ListEvents)
        for (auto& choice : event.ListChoices)
            for (auto& reward : choice.ListRewards) {
                if (reward.TraitId.empty()) continue;
                const auto* trait = willData.GetTraitById(reward.TraitId);
                if (!trait)
                    throw std::invalid_argument("The event " + event.Id + " names the unknown trait " +
                                                reward.TraitId);
                // Each reward owns its own copy of the template, so it does not depend on how long
                // willData lives.
                reward.Trait = std::make_shared<const WillTraitMetadata>(*trait);
            }
}

// All conditions must hold, and the first that fails ends the check; an event without conditions
// is eligible unless it is unique and already recorded in the profile.
bool RandomEvents::IsEligible(const RandomEvent& event, const PlayerProfile& playerProfile,
                              const Season& season, const MinorTeam* minorTeam, int winningStreak) const {
    if (event.IsUnique && Has(playerProfile.ListUniqueEvents, event.Id)) return false;
    for (const auto& condition : event.ListConditions) {
        const int value = condition.Value;
        bool holds = true;
        switch (condition.Type) {
        case Condition::MIN_DAY:
            // Both day limits are inclusive: a minimum of 10 with a maximum of 20 allows days 10
            // to 20.
            holds = season.CurrentDay >= value;
            break;
        case Condition::MAX_DAY:
            holds = season.CurrentDay <= value;
            break;
        case Condition::SPRING_TRAINING:
            holds = season.IsPreseason;
            break;
        case Condition::WINNING_STREAK:
            holds = winningStreak >= value;
            break;
        case Condition::PREVIOUS_EVENT:
            // Looks in the same list that blocks repeated unique events, so only an event recorded
            // there counts as a previous one.
            holds = Has(playerProfile.ListUniqueEvents, condition.StringValue);
            break;
        case Condition::PREVIOUS_CHOICE:
            holds = std::any_of(
                playerProfile.ListSavedEventsData.begin(), playerProfile.ListSavedEventsData.end(),
                [&](const RandomEventSavedData& saved) { return saved.ChoiceId == condition.StringValue; });
            break;
        case Condition::DUZEVURIDI_MIN_WINS:
            holds = playerProfile.DuzevuridiWins >= value;
            break;
        case Condition::DUZEVURIDI_MIN_LOSES:
            holds = playerProfile.DuzevuridiLoses >= value;
            break;
        case Condition::MINOR_TEAM_LOSSES:
            // Without a minor team the condition fails, whatever the value.
            holds = minorTeam && minorTeam->Losses >= value;
            break;
        case Condition::MISSING_SCOUT:
            // Read from the ScoutingEngine singleton and not from the arguments, so the result
            // depends on state the caller does not pass in.
            holds = ScoutingEngine::GetInstance().GetDraftScouts()->HasMissingScout();
            break;
        case Condition::INTERNATIONAL_NOT_OPEN:
            holds = season.HasInternationalScoutingEvents() && !season.IsInternationalScoutingOpen();
            break;
        case Condition::MIN_SEASONS_COUNT:
            // Strictly more: with a value of 1 it fails while SeasonsCount is 1 and first holds at
            // 2.
            holds = playerProfile.SeasonsCount > value;
            break;
        // These leave holds true and so never rule an event out here. PERSONALITY and TRAIT
        // describe a player, and ChoosePlayer filters by them for events that require one.
        case Condition::INJURY:
        case Condition::PERSONALITY:
        case Condition::TRAIT:
        case Condition::TRAIT_TRIGGER:
        case Condition::FRANCHISE_PLAYER_LEVEL:
            break;
        }
        if (!holds) return false;
    }
    return true;
}

std::shared_ptr<SportsPlayer> RandomEvents::ChoosePlayer(const RandomEvent& event,
                                                         const SportsTeam& coachTeam,
                                                         WillEngine& willEngine) const {
    auto groups = coachTeam.GetLineupAndStaff();
    if (!groups) return nullptr;
    // The coin is tossed only when the event asks for neither role, and a batter wins if it asks
    // for both. The group is settled here once: if nobody in it passes the filters below, the
    // other group is not tried.
    const bool takesBatters =
        event.RequiresABatter || (!event.RequiresAPitcher && RandomExtension::GetRandomBool());
    Players candidates = std::move(takesBatters ? groups->lineup : groups->staff);
    // The filters add up, so a player must pass each one the event sets.
    if (event.RequiresAnAllStar)
        std::erase_if(candidates, [](const auto& player) {
            return player->PlayerLevel != SportsPlayer::PLAYER_LEVEL_ALL_STAR;
        });
    if (const auto* personality = event.GetCondition(Condition::PERSONALITY))
        std::erase_if(candidates,
                      [&](const auto& player) { return player->Personality != personality->Value; });
    if (const auto* trait = event.GetCondition(Condition::TRAIT))
        std::erase_if(candidates, [&](const auto& player) {
            return !willEngine.HasPlayerTrait(*player, trait->StringValue);
        });
    // Nobody left is no event: the lineup's first batter would not fit what the event asked for.
    if (candidates.empty()) return nullptr;
    return RandomExtension::GetRandomElementOfList(candidates);
}

RandomEvent* RandomEvents::GetRandomEvent(const PlayerProfile& playerProfile, Season& season,
                                          const SportsTeam& coachTeam, const MinorTeam* minorTeam,
                                          WillEngine& willEngine, int eventProbability,
                                          ISlotServices& slot) {
    if (season.IsInPlayoffs() || season.CurrentDay < FIRST_EVENT_DAY) return nullptr;
    // The welcome day skips only the daily roll; the conditions, the player search and the rarity
    // roll below can still end in null.
    const bool isWelcomeDay = season.CurrentDay == WELCOME_EVENT_DAY && playerProfile.SeasonsCount == 1;
    // The probability itself still passes: with 4, a roll of 4 goes on and a roll of 5 ends the
    // day.
    if (!isWelcomeDay && RandomExtension::RollD100() > eventProbability) return nullptr;
    // Worked out once, as it is the same for every event tested below.
    const int winningStreak = WinningStreak(season, coachTeam);
    std::vector<RandomEvent*> eligible;
    for (auto& event : ListEvents)
        if (IsEligible(event, playerProfile, season, minorTeam, winningStreak)) eligible.push_back(&event);
    if (eligible.empty()) return nullptr;
    // One event is drawn before its player and rarity are tested. If either test fails the day has
    // no event, and no second one is drawn.
    RandomEvent* event = RandomExtension::GetRandomElementOfList(eligible);
    std::shared_ptr<SportsPlayer> player;
    if (event->RequiresAPlayer) {
        player = ChoosePlayer(*event, coachTeam, willEngine);
        if (!player) return nullptr;
    }
    if (event->IsRareEvent && RandomExtension::RollD100() > event->RareEventProbability) return nullptr;
    // Written only after every gate has passed, so a failed draw leaves the entry untouched. For
    // an event that needs no player this stores null, which clears the player left from an earlier
    // showing.
    event->SelectedPlayer = std::move(player);
    PrepareRandomEvent(*event, playerProfile, nullptr, slot);
    return event;
}

void RandomEvents::PrepareRandomEvent(RandomEvent& randomEvent, const PlayerProfile& playerProfile,
                                      std::shared_ptr<SportsPlayer> player, ISlotServices& slot) {
    // Null keeps the player already selected; GetRandomEvent relies on this, having set the player
    // itself. The assignment must come before GenerateTokens, so that the tokens are filled with
    // the right player in place.
    if (player) randomEvent.SelectedPlayer = std::move(player);
    const auto* strings = slot.Strings();
    // Without a string provider the band list is empty and the tokens are still generated.
    const std::vector<std::string> bands =
        strings ? strings->GetStringArray(BANDS_ARRAY) : std::vector<std::string>{};
    const auto* universities = UniversityMetadatas ? UniversityMetadatas.get() : slot.Universities();
    randomEvent.GenerateTokens(playerProfile, slot.GetListLastNames(), bands, universities);
}

// Gives the catalogue's own entry, not a copy, and does not prepare it: its player and tokens are
// whatever the last showing left until PrepareRandomEvent runs. An unknown id gives null.
RandomEvent* RandomEvents::GetEventById(std::string_view id) {
    const auto found = std::find_if(ListEvents.begin(), ListEvents.end(),
                                    [&](const RandomEvent& event) { return event.Id == id; });
    return found == ListEvents.end() ? nullptr : &*found;
}

void from_json(const nlohmann::json& json, RandomEvents& events) {
    // Only the events are read; UniversityMetadatas is set separately, and trait rewards get their
    // templates from BindTraits.
    JsonRead(json, "ListEvents", events.ListEvents);
}

} // namespace xb
