/*
 * Supplies the shared rival storyline with basketball's content, names and free agents. The
 * default constructor reads the packaged content and delegates to the other, which passes it to
 * the base class with the rival names and the sport.
 */
#include "sports/basketball/BasketNeverendingEngine.h"

#include "model/JsonConverter.h"
#include "model/ListExtensions.h"
#include "sports/basketball/BasketballDataContainer.h"

namespace xb {

BasketNeverendingEngine::BasketNeverendingEngine()
    : BasketNeverendingEngine(std::make_shared<const NeverendingData>(
          JsonConverter::FromResFile<NeverendingData>(RESOURCE_PATH))) {}

BasketNeverendingEngine::BasketNeverendingEngine(std::shared_ptr<const NeverendingData> content)
    : RivalStorylineEngine(std::move(content), {MORVATH_NAME, MORVATH_STAR_NAME, "basketball"}) {}

std::shared_ptr<SportsPlayer> BasketNeverendingEngine::CopyPackagedFreeAgent(bool isBest) {
    const auto& catalogue = BasketballDataContainer::Instance()->getExistingPlayers();
    const auto entry = catalogue.find(FREE_AGENTS_ENTRY);
    // No entry and an empty one both mean there is nobody to offer, reported as null.
    if (entry == catalogue.end() || entry->second.empty()) return nullptr;
    const auto chosen =
        isBest ? ListExtensions::MaxByOrDefault(
                     entry->second, [](const auto& candidate) { return candidate->GetPlayerRating(); })
               : ListExtensions::Sample(entry->second);
    // Hands out a copy, so changes to the player in the career do not alter the packaged
    // catalogue.
    return chosen ? std::make_shared<BasketballPlayer>(*chosen) : nullptr;
}

void BasketNeverendingEngine::DropPackagedPlayers() {
    BasketballDataContainer::Instance()->ResetExistingPlayers();
}

} // namespace xb
