/*
 * Builds the baseball versions of the text engines behind their general interfaces. The mail, feed
 * and article engines share the one data saver given at construction, while the storyline engine
 * works from the packaged players. Most of the wiring is for the article engine, which also
 * receives callbacks and a set of magazine sources before it is handed out.
 */
#include "sports/baseball/BaseballTextEngineFactory.h"

#include "franchise/MirelEngine.h"
#include "franchise/ScoutingEngine.h"
#include "sports/baseball/BaseballDraftRanking.h"
#include "sports/baseball/BaseballNeverendingEngine.h"
#include "sports/baseball/BaseballPersonaEngine.h"
#include "sports/baseball/BaseballPlayer.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "sports/baseball/FrontOfficeEngine.h"
#include "sports/baseball/PackagedPlayers.h"
#include "stadium/ExpeditionEngine.h"
#include "stadium/StadiumDayEngine.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/HubMinorTeamKeeper.h"

namespace xb {

BaseballTextEngineFactory::BaseballTextEngineFactory(std::shared_ptr<IDataSaver> dataSaver)
    : dataSaver_(std::move(dataSaver)) {}

// The game type is left unnamed in this and the other creators because it does not affect what
// they build.
std::shared_ptr<IPostmanEngine> BaseballTextEngineFactory::CreatePostmanEngine(GameType) {
    return std::make_shared<BaseballPostmanEngine>(dataSaver_,
                                                   DataContainer::Instance().ProceduralTextEngine);
}

std::shared_ptr<IPersonaEngine> BaseballTextEngineFactory::CreatePersonaEngine(GameType) {
    return std::make_shared<BaseballPersonaEngine>(dataSaver_);
}

std::shared_ptr<IQuilloEngine> BaseballTextEngineFactory::CreateQuilloEngine(GameType) {
    // The hub keeps the article engine through restarts, so it asks the hub
    // for the feed engine of the moment rather than keeping one.
    auto engine = std::make_shared<BaseballQuilloEngine>(
        dataSaver_, DataContainer::Instance().ProceduralTextEngine,
        [] { return DataContainer::Instance().GetPersonaEngine(); },
        [](const SportsPlayer& player) {
            // The callback receives the general player type; one that is not a baseball player
            // yields an empty position letter instead of a failed access.
            const auto* baseball = dynamic_cast<const BaseballPlayer*>(&player);
            return baseball ? baseball->GetPositionLetter() : std::string();
        });
    // Some sources are made anew for this engine, others are fetched from shared accessors or the
    // controller engines.
    BaseballMagazineSources sources;
    sources.draft = std::make_shared<BaseballDraftRanking>();
    sources.careers = ControllerEngines::Get().careers;
    sources.minorTeams = std::make_shared<HubMinorTeamKeeper>(DataContainer::Instance());
    sources.scouting = ScoutingEngine::Shared();
    sources.expeditions = ExpeditionEngine::SharedRecords();
    sources.frontOffice = FrontOfficeEngine::Shared();
    sources.personalities = MirelEngine::Shared();
    sources.stadiums = std::make_shared<StadiumDayEngine>();
    // The sources are moved into the call, so they must be filled in completely before it and not
    // read afterwards.
    engine->SetMagazineSources(std::move(sources));
    return engine;
}

std::shared_ptr<INeverendingEngine> BaseballTextEngineFactory::CreateNeverendingEngine(GameType) {
    return std::make_shared<BaseballNeverendingEngine>(PackagedPlayers::Shared());
}

} // namespace xb
