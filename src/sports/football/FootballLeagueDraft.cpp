/*
 * Plugs football into the shared draft calendar. ManageDraftDays does the day's upkeep, then hands
 * the shared code two callbacks, one that makes and stores a class and one that holds the draft,
 * and leaves it to decide whether either is due.
 */
#include "sports/football/FootballLeagueDraft.h"

#include "franchise/DraftClassUpkeep.h"
#include "sports/football/FootballDay.h"
#include "sports/football/FootballSeason.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"

namespace xb {

std::shared_ptr<FootballDraftClass> FootballLeagueDraft::MakeDraftClass(FootballSeason& season,
                                                                        IPostmanEngine* postmanEngine) {
    auto draftClass = Draft::MakeDraftClass(DataContainer::Instance());
    // Comes before the save, so the stored class already includes any prospect added here.
    draftClass->AddProspectsFromHallOfFame(season, postmanEngine);
    DataContainer::Instance().SaveDraftClass(draftClass);
    return draftClass;
}

std::vector<FootballLeagueDraft::Draft::Pick> FootballLeagueDraft::HoldDraft(FootballSeason& season,
                                                                             FootballDraftClass& draftClass,
                                                                             const std::string& userTeamId,
                                                                             int draftYear) {
    auto picks = Draft::HoldDraft(season, season.ListTeams, draftClass, draftYear,
                                  Draft::SignOnGeneratedContract<FootballPlayer, FootballTeam>);
    // Runs after the last pick, so each computer club is sorted once with all its new players. The
    // user's club keeps the order it has.
    for (const auto& team : season.ListTeams)
        if (team->Id != userTeamId) team->OrganizePositions();
    return picks;
}

void FootballLeagueDraft::ManageDraftDays(const FootballDay& day) {
    FootballSeason& season = day.season;
    const auto playerTeam = season.getTeamById(day.userTeamId);
    auto& hub = DataContainer::Instance();
    // Upkeep comes first, so a class made further down gets none in this call.
    DraftClassUpkeep::ManageDraftClass<FootballDraftClass>(hub, playerTeam.get(), day.mail,
                                                           ControllerEngines::Get().franchise.get());
    const int draftYear = Draft::DraftYear(season, day.profile);
    // The callbacks hold the season and the day by reference, so they are valid during this call
    // and must not be kept.
    Draft::ManageDraftDays(
        hub, season, DRAFT_CLASS_DAY, [&season, &day] { return MakeDraftClass(season, day.mail); },
        [&season, &day, draftYear](FootballDraftClass& draftClass) {
            return HoldDraft(season, draftClass, day.userTeamId, draftYear);
        });
}

} // namespace xb
