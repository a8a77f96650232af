/*
 * Gathers what a day needs from the state hub, the attached engines and a few shared instances,
 * and exposes it as raw pointers in one GameDayContext. The caller first picks the text engines
 * with ForDayEnd or ForSeasonChange and passes them in; the constructor takes them over and then
 * fills the context.
 */
#include "state/GatheredDay.h"

#include "careers/MyPlayerCareerHook.h"
#include "careers/UniversityEngine.h"
#include "franchise/IFranchiseEngines.h"
#include "state/DataContainer.h"
#include "state/ISportController.h"
#include "state/SportRegistry.h"

#include <utility>

namespace xb {

HubTextEngines HubTextEngines::ForDayEnd(DataContainer& hub) {
    HubTextEngines engines;
    engines.feed = hub.GetPersonaEngine();
    engines.magazine = hub.GetQuilloEngine();
    engines.mail = hub.GetPostmanEngine();
    engines.storyline = hub.GetNeverendingEngine();
    return engines;
}

HubTextEngines HubTextEngines::ForSeasonChange(DataContainer& hub) {
    HubTextEngines engines;
    // The empty set is a valid result: the constructor turns each missing engine into a null
    // pointer in the context.
    if (!hub.TextEngineFactory) return engines;
    engines.mail = hub.GetPostmanEngine();
    engines.feed = hub.GetPersonaEngine();
    engines.storyline = hub.GetNeverendingEngine();
    return engines;
}

GatheredDay::GatheredDay(Season& season, std::shared_ptr<PlayerProfile> profile,
                         const std::string& userTeamId, HubTextEngines textEngines,
                         IAnalyticsSender* analytics)
    : profile(std::move(profile)), textEngines(std::move(textEngines)), engines(ControllerEngines::Get()),
      minorTeams(DataContainer::Instance()), souvenirs(this->profile.get()),
      context(season, this->profile.get(), userTeamId) {
    auto& hub = DataContainer::Instance();
    context.strings = hub.StringProvider.get();
    context.analytics = analytics;
    // The parameter of the same name was moved from in the initializer list and now holds null
    // pointers, so the member has to be named through `this`.
    context.mail = this->textEngines.mail.get();
    context.feed = this->textEngines.feed.get();
    context.magazine = this->textEngines.magazine.get();
    context.storyline = this->textEngines.storyline.get();
    context.seasonEnd = engines.seasonEnd.get();
    context.stadiums = engines.stadium.get();
    context.careers = engines.careers.get();
    context.franchise = engines.franchise.get();
    context.leaders = engines.leaders.get();
    // The catalogue stays null when the hub's game type has no registered sport or that sport has
    // no controller.
    if (const auto sport = SportRegistry::Instance().Find(hub.Type); sport && sport->controller)
        context.catalogue = sport->controller->PlayerCatalogue();
    context.internationalScouting = engines.internationalScouting.get();
    context.minorTeams = &minorTeams;
    // One recorder serves both roles, so what is collected and what is read back during the day
    // share the same object.
    context.souvenirCollector = &souvenirs;
    context.souvenirs = &souvenirs;
    context.franchisePlayer = &MyPlayerCareerHook::Instance();
    context.universities = &UniversityEngine::GetInstance();
    // Comes last, so that the franchise engines receive a context in which every pointer set above
    // is already in place.
    if (engines.franchise) engines.franchise->AttachToDay(context);
}

} // namespace xb
