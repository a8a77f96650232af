/*
 * Puts graduates and early draftees into one pool, sorts it by a randomised score and cuts it to
 * the draft's size. Everything after the cut works on that pool: the coach's share is counted and
 * reported, the drafted early draftees leave their teams, and the article gets the picks in draft
 * order. Early draftees who miss the cut stay where they are.
 */
#include "state/SeasonCollegeDraft.h"

#include "careers/ICareerEngines.h"
#include "model/RandomExtension.h"
#include "model/Season.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/IQuilloEngine.h"

#include <algorithm>

namespace xb {

std::vector<std::shared_ptr<SportsPlayer>>
SeasonCollegeDraft::OrganizeDraftInCollegeMode(Season& season, SportsTeam& coachTeam,
                                               IPostmanEngine* postmanEngine, ICareerEngines* careers) {
    const auto earlyDraftees = season.GetListEarlyDraftees();
    std::vector<std::shared_ptr<SportsPlayer>> graduates;
    if (const auto freeAgents = season.GetFreeAgentsTeamAsSportsTeam()) {
        for (const auto& player : freeAgents->GetListAllPlayers())
            if (player && player->Age > Season::COLLEGE_GRADUATE_AGE) graduates.push_back(player);
        // The shared pointers in `graduates` keep these players alive for the draft once the free
        // agents' team has let them go.
        freeAgents->RemoveGivenPlayers(graduates);
    }

    struct Candidate {
        std::shared_ptr<SportsPlayer> player;
        double score = 0;
        bool isEarlyDraftee = false;
    };
    std::vector<Candidate> pool;
    // The factor is drawn once and stored, because a score that changed between comparisons would
    // break the sort. A player rated 80 scores between 72 and 88, so he can pass one rated 85,
    // whose score may be as low as 76.5.
    for (const auto& player : graduates)
        pool.push_back({player, player->GetPlayerRating() * RandomExtension::NextDouble(0.9, 1.1), false});
    for (const auto& player : earlyDraftees)
        pool.push_back({player, player->GetPlayerRating() * RandomExtension::NextDouble(0.9, 1.1), true});
    std::stable_sort(pool.begin(), pool.end(), [](const Candidate& first, const Candidate& second) {
        return first.score > second.score;
    });
    // Resizing without this test would pad a short pool with candidates whose player is null, and
    // the loops below dereference every player.
    if (pool.size() > static_cast<std::size_t>(Season::COLLEGE_DRAFTED_PLAYERS))
        pool.resize(Season::COLLEGE_DRAFTED_PLAYERS);

    std::vector<std::shared_ptr<SportsPlayer>> drafted;
    std::vector<std::shared_ptr<SportsPlayer>> coachDrafted;
    for (const auto& candidate : pool) {
        drafted.push_back(candidate.player);
        // A player counts as the coach's by his last-team mark or by still being on the coach's
        // roster. The roster test has to run before the removals further down, which can take him
        // off it.
        if (candidate.player->LastTeamId == coachTeam.Id || coachTeam.getPlayerById(candidate.player->Id))
            coachDrafted.push_back(candidate.player);
    }
    // The count is reported even when it is zero, unlike the letter, which needs at least one
    // drafted player of the coach's.
    if (careers)
        careers->OnCollegeModeDraftPlayed(static_cast<int>(coachDrafted.size()));
    else
        ControllerEngines::LogSkipped("The university's draft record", "career engine");
    if (!coachDrafted.empty() && postmanEngine)
        postmanEngine->SendCollegeCoachTeamDraftedPlayersMessage(coachTeam, drafted, coachDrafted);

    IQuilloEngine::TeamAndPlayerList picks;
    for (const auto& candidate : pool) {
        picks.push_back({season.GetTeamById(candidate.player->LastTeamId), candidate.player});
        // The team that holds him, which his last-team mark may not name.
        if (candidate.isEarlyDraftee)
            if (const auto team = season.GetPlayerTeamById(candidate.player->Id))
                team->RemoveGivenPlayers({candidate.player});
    }
    auto& hub = DataContainer::Instance();
    if (const auto quilloEngine = hub.GetQuilloEngine(); quilloEngine && postmanEngine)
        quilloEngine->CreateCollegeArticleForDraftSummary(picks, coachTeam.Id, *hub.GetPersonaEngine(),
                                                          *postmanEngine);
    return drafted;
}

} // namespace xb
