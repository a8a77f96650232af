#pragma once
// The feature engines of the save that the magazine's baseball sub-articles
// read, attached by the start-up once they exist. A sub-article whose engine
// is not attached is refused, so an issue never prints one.

#include <memory>

namespace xb {

class ICareerEngines;
class IDraftRanking;
class IExpeditionRecords;
class IFrontOfficeStaff;
class IMinorTeamKeeper;
class IPersonalityRecords;
class IScoutingStaff;
class IStadiumRecords;

struct BaseballMagazineSources {
    std::shared_ptr<IDraftRanking> draft;
    // The universities' own names; without it the catalogue's names are used.
    std::shared_ptr<ICareerEngines> careers;
    std::shared_ptr<IMinorTeamKeeper> minorTeams;
    std::shared_ptr<IScoutingStaff> scouting;
    std::shared_ptr<IFrontOfficeStaff> frontOffice;
    std::shared_ptr<IPersonalityRecords> personalities;
    std::shared_ptr<IStadiumRecords> stadiums;
    std::shared_ptr<IExpeditionRecords> expeditions;
};

} // namespace xb
