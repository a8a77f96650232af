/*
 * Keeps one registration per game type in a map behind a mutex and hands out copies, so a result
 * stays usable after its entry is replaced or erased. The first call to Instance fills the map,
 * and the free functions at the end look up whichever type DataContainer holds at that moment.
 */
#include "state/SportRegistry.h"

#include "state/DataContainer.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace xb {

SportRegistry& SportRegistry::Instance() {
    static SportRegistry registry;
    static std::once_flag registered;
    // Concurrent first callers wait here until registration is done. RegisterSports must use the
    // reference it gets: calling Instance() inside it would enter this call_once again.
    std::call_once(registered, [] { RegisterSports(registry); });
    return registry;
}

void SportRegistry::Register(GameType type, SportRegistration sport) {
    std::lock_guard lock(mutex_);
    sports_[type] = std::move(sport);
}

void SportRegistry::Unregister(GameType type) {
    std::lock_guard lock(mutex_);
    sports_.erase(type);
}

std::optional<SportRegistration> SportRegistry::Find(GameType type) const {
    std::lock_guard lock(mutex_);
    const auto sport = sports_.find(type);
    if (sport == sports_.end()) return std::nullopt;
    return sport->second;
}

SportRegistration SportRegistry::RequirePlayable(GameType type) const {
    // Find locks and unlocks by itself; mutex_ is not recursive, so it must not be held here.
    auto sport = Find(type);
    if (!sport || !sport->controller)
        throw std::invalid_argument("Game type " + std::to_string(static_cast<int>(type)) +
                                    " is not playable in this build");
    return std::move(*sport);
}

std::map<GameType, SportRegistration> SportRegistry::All() const {
    std::lock_guard lock(mutex_);
    return sports_;
}

SportRules SportRegistry::RulesOf(GameType type) const {
    std::lock_guard lock(mutex_);
    const auto sport = sports_.find(type);
    return sport == sports_.end() ? SportRules{} : sport->second.rules;
}

SportRules CurrentSportRules() {
    return SportRegistry::Instance().RulesOf(DataContainer::Instance().Type);
}

std::optional<SportRegistration> CurrentSport() {
    return SportRegistry::Instance().Find(DataContainer::Instance().Type);
}

} // namespace xb
