#pragma once
// What the draft class does with the state hub and the engines around it: the
// daily scouting try on the stored class, the revelation of a prospect with
// the scouting engine's report, and the making of a new class, whose prospects
// are placed in the save's universities, titled, stored and tipped off by the
// friendly universities. The engines come from the caller; a missing one
// leaves its part out.

#include "model/DraftClass.h"
#include "state/DataContainer.h"

#include <memory>

namespace xb {

class ICareerEngines;
class IFranchiseEngines;
class IPersonaEngine;
class IPostmanEngine;
class SportsPlayer;
class SportsTeam;

class DraftClassManager {
public:
    // The daily upkeep of the stored draft class of type TDraftClass: one
    // scouting attempt (the draft scouts are stored when it revealed someone),
    // then the class is stored again. Nothing happens while no class is stored.
    template <class TDraftClass>
    static void ManageDraftClass(const SportsTeam* playerTeam, IPostmanEngine* postmanEngine,
                                 IFranchiseEngines* franchise);

    // One scouting attempt on the first watched prospect not yet revealed; true
    // when he was revealed. A failed roll ends the attempt there.
    static bool PotentiallySendScoutReport(DraftClass& draftClass, const SportsTeam* playerTeam,
                                           IPostmanEngine* postmanEngine, IFranchiseEngines* franchise);
    // Reveals the prospect (even a second time) and keeps the report the
    // scouting engine writes on him, if any.
    static void ForceRevealPlayer(DraftClass& draftClass, const SportsTeam* coachTeam,
                                  const SportsPlayer& player, IPostmanEngine* postmanEngine,
                                  IFranchiseEngines* franchise);

    static void AddPlayerNickname(IPersonaEngine* personaEngine, SportsPlayer& player);

    // A new class of T with its prospects placed in the save's universities,
    // titled and stored; the friendly universities then tip off their best.
    template <class T>
    static std::shared_ptr<T> GenerateDraftClass(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine,
                                                 bool isWomenLeague, ICareerEngines* careers,
                                                 IFranchiseEngines* franchise);

    // Friendly universities reveal their best prospect, the closest friends all
    // of them with a letter.
    static void
    SendUniversityReportFromDraftClass(DraftClass& draftClass, IPostmanEngine* postmanEngine,
                                       const DraftClass::UniversityProspectsList& mapUniversityIdAndPlayers,
                                       ICareerEngines* careers, IFranchiseEngines* franchise);

private:
    // Scouting staff bookkeeping after a daily reveal.
    static void OnDraftProspectRevealed(IFranchiseEngines* franchise);
    // Everything of the generation after the sport made its prospects: each is
    // placed in a university, and the titles are handed out.
    static DraftClass::UniversityProspectsList
    PlaceAndTitleProspects(DraftClass& draftClass, const DraftClass::PlayerList& prospects,
                           IPersonaEngine* personaEngine, bool isWomenLeague, ICareerEngines* careers);
};

template <class TDraftClass>
void DraftClassManager::ManageDraftClass(const SportsTeam* playerTeam, IPostmanEngine* postmanEngine,
                                         IFranchiseEngines* franchise) {
    auto& hub = DataContainer::Instance();
    const auto draftClass = hub.GetDraftClass<TDraftClass>();
    if (!draftClass) return;
    if (PotentiallySendScoutReport(*draftClass, playerTeam, postmanEngine, franchise))
        OnDraftProspectRevealed(franchise);
    hub.SaveDraftClass(draftClass);
}

template <class T>
std::shared_ptr<T> DraftClassManager::GenerateDraftClass(IPersonaEngine* personaEngine,
                                                         IPostmanEngine* postmanEngine, bool isWomenLeague,
                                                         ICareerEngines* careers,
                                                         IFranchiseEngines* franchise) {
    auto draftClass = std::make_shared<T>();
    const auto placed = PlaceAndTitleProspects(*draftClass, draftClass->GeneratePlayers(), personaEngine,
                                               isWomenLeague, careers);
    DataContainer::Instance().SaveDraftClass(draftClass);
    SendUniversityReportFromDraftClass(*draftClass, postmanEngine, placed, careers, franchise);
    return draftClass;
}

} // namespace xb
