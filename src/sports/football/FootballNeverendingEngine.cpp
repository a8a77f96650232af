/*
 * Gives the shared rival storyline its football parts: the content read from the resource folder,
 * the rival's names, and free agents copied from the packaged player catalogue.
 */
#include "sports/football/FootballNeverendingEngine.h"

#include "model/JsonConverter.h"
#include "model/ListExtensions.h"
#include "sports/football/FootballDataContainer.h"

namespace xb {

FootballNeverendingEngine::FootballNeverendingEngine()
    : FootballNeverendingEngine(
          std::make_shared<const NeverendingData>(JsonConverter::FromResFile<NeverendingData>(RESOURCE_PATH))) {}

FootballNeverendingEngine::FootballNeverendingEngine(std::shared_ptr<const NeverendingData> content)
    : RivalStorylineEngine(std::move(content), {MORVATH_NAME, MORVATH_STAR_NAME, "football"}) {}

std::shared_ptr<SportsPlayer> FootballNeverendingEngine::CopyPackagedFreeAgent(bool isBest) {
    const auto& catalogue = FootballDataContainer::Instance()->getExistingPlayers();
    const auto entry = catalogue.find(FREE_AGENTS_ENTRY);
    // A catalogue without the entry, or with an empty one, gives null, so the result needs a test
    // before use.
    if (entry == catalogue.end() || entry->second.empty()) return nullptr;
    const auto chosen =
        isBest ? ListExtensions::MaxByOrDefault(
                     entry->second, [](const auto& candidate) { return candidate->GetPlayerRating(); })
               : ListExtensions::Sample(entry->second);
    // A new object is returned so that the career can change the player without touching the
    // catalogue's own entry.
    return chosen ? std::make_shared<FootballPlayer>(*chosen) : nullptr;
}

void FootballNeverendingEngine::DropPackagedPlayers() {
    FootballDataContainer::Instance()->ResetExistingPlayers();
}

} // namespace xb
