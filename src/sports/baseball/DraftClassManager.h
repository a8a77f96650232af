#pragma once
// What the draft class does with the state hub and the engines around it: the
// daily scouting try on the stored class and the revelation of a prospect
// (the shared upkeep of every sport), and the making of a new class, whose
// prospects are placed in the save's universities, titled, stored and tipped
// off by the friendly universities. The engines come from the caller; a
// missing one leaves its part out.

#include "franchise/DraftClassUpkeep.h"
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
    template <class TDraftClass>
    static void ManageDraftClass(const SportsTeam* playerTeam, IPostmanEngine* postmanEngine,
                                 IFranchiseEngines* franchise) {
        DraftClassUpkeep::ManageDraftClass<TDraftClass>(DataContainer::Instance(), playerTeam, postmanEngine,
                                                        franchise);
    }
    static bool PotentiallySendScoutReport(DraftClass& draftClass, const SportsTeam* playerTeam,
                                           IPostmanEngine* postmanEngine, IFranchiseEngines* franchise) {
        return DraftClassUpkeep::PotentiallySendScoutReport(draftClass, playerTeam, postmanEngine, franchise);
    }
    static void ForceRevealPlayer(DraftClass& draftClass, const SportsTeam* coachTeam, const SportsPlayer& player,
                                  IPostmanEngine* postmanEngine, IFranchiseEngines* franchise) {
        DraftClassUpkeep::ForceRevealPlayer(draftClass, coachTeam, player, postmanEngine, franchise);
    }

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
    // Everything of the generation after the sport made its prospects: each is
    // placed in a university, and the titles are handed out.
    static DraftClass::UniversityProspectsList
    PlaceAndTitleProspects(DraftClass& draftClass, const DraftClass::PlayerList& prospects,
                           IPersonaEngine* personaEngine, bool isWomenLeague, ICareerEngines* careers);
};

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
