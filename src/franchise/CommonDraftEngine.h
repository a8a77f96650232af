#pragma once
// The draft rules every sport shares: the order in which the teams pick, from
// the standings, and the credit a university earns when one of its players is
// drafted. Which prospect a computer-run team takes is each sport's own; the
// draft gets a new engine for each draft, and an engine keeps no state.

#include "model/Season.h"
#include "model/SportsTeam.h"
#include "model/SportsTeamStats.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace xb {

class DraftClass;
class IPersonaEngine;
class SportsPlayer;
class UniversityData;

class CommonDraftEngine {
public:
    // The university's credit is the drafted player's rating times a factor
    // drawn in [MIN, MAX).
    static constexpr double UNIVERSITY_CREDIT_MIN_FACTOR = 0.75;
    static constexpr double UNIVERSITY_CREDIT_MAX_FACTOR = 1.25;

    virtual ~CommonDraftEngine() = default;

    // The prospect the team drafts from the class; none when the class has
    // none left. The caller removes him from the class.
    virtual std::shared_ptr<SportsPlayer> ChoosePlayerToDraft(const DraftClass& draftClass,
                                                              IPersonaEngine* personaEngine,
                                                              const SportsTeam& team) = 0;

    // The order of picks within each round, first pick first. The first team
    // decides the key: while its DraftOrder is below 0 (not fixed yet) the
    // teams go by win percentage, worst first, else by DraftOrder. Both sorts
    // are stable; null teams are left out and the given list is not changed.
    template <class T>
    static std::vector<std::shared_ptr<T>>
    GetSortedTeamsForDraft(Season& season, const std::vector<std::shared_ptr<T>>& listTeams);

    // Credits the player's university, the first of `universities` with his
    // UniversityId; nothing when there is none.
    static void AddUniversityDraftedPlayer(const SportsPlayer& player,
                                           const std::vector<std::shared_ptr<UniversityData>>& universities);

    // Wins over games of the team's season record; 0 without games or record.
    static double WinPercentage(Season& season, const SportsTeam& team);
};

template <class T>
std::vector<std::shared_ptr<T>>
CommonDraftEngine::GetSortedTeamsForDraft(Season& season, const std::vector<std::shared_ptr<T>>& listTeams) {
    std::vector<std::pair<double, std::shared_ptr<T>>> keyed;
    for (const auto& team : listTeams)
        if (team) keyed.emplace_back(0.0, team);
    if (keyed.empty()) return {};
    const bool byRecord = keyed.front().second->DraftOrder < 0;
    for (auto& [key, team] : keyed)
        key = byRecord ? WinPercentage(season, *team) : static_cast<double>(team->DraftOrder);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& first, const auto& second) { return first.first < second.first; });
    std::vector<std::shared_ptr<T>> sorted;
    sorted.reserve(keyed.size());
    for (auto& entry : keyed)
        sorted.push_back(std::move(entry.second));
    return sorted;
}

} // namespace xb
