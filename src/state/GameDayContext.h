#pragma once
// What one game day works with, gathered once where the day ends and handed by
// reference through the day, the off-season days and the change of season:
// the season, the user's profile and team, the interface's strings, the
// analytics and every engine the day may call, each attached by name. Nothing
// here is owned: whoever gathers the day keeps its engines alive while it
// runs. Any engine may be absent; a step whose engine is missing is left out.

#include <string>

namespace xb {

class IAnalyticsSender;
class IAwardPersonalities;
class ICareerEngines;
class IChallengeProgress;
class IChronicleRecorder;
class IContractPersonalities;
class IDifficultyDirector;
class IFranchiseEngines;
class IFranchisePlayerCareer;
class IFrontOfficeEvents;
class IGamePersonalities;
class IInternationalScouting;
class IMinorTeamKeeper;
class INeverendingEngine;
class IPersonaEngine;
class IPersonalityEvents;
class IPlayerCatalogue;
class IPlayerMemories;
class IPlayerTraits;
class IPostmanEngine;
class IQuilloEngine;
class ISeasonEndEngine;
class ISeasonLeaders;
class ISeasonStartPersonalities;
class ISkillBonusSource;
class ISkillPointsEvents;
class ISouvenirCollector;
class ISouvenirs;
class IStadiumEngine;
class IStringProvider;
class IUniversityRankings;
class PlayerProfile;
class Season;
class SportsTeam;

struct GameDayContext {
    // The user's team is the season's club under `userTeamId`, none when the
    // season holds no such club. The save's chronicle is there from the start,
    // since it always exists.
    GameDayContext(Season& season, PlayerProfile* profile, std::string userTeamId);

    // The inbox and the interface's strings, for the steps that cannot go
    // without them (std::logic_error when missing).
    IPostmanEngine& Mail() const;
    const IStringProvider& Strings() const;

    // Of the sport whose day it is: its own steps read it as their own season.
    Season& season;
    PlayerProfile* profile = nullptr;
    std::string userTeamId;
    SportsTeam* userTeam = nullptr;
    const IStringProvider* strings = nullptr;
    IAnalyticsSender* analytics = nullptr;

    // The text engines: the inbox, the feed, the magazine, the storyline and the chronicle.
    IPostmanEngine* mail = nullptr;
    IPersonaEngine* feed = nullptr;
    IQuilloEngine* magazine = nullptr;
    INeverendingEngine* storyline = nullptr;
    IChronicleRecorder* chronicle = nullptr;

    // The engines of the subsystems the host attaches.
    ISeasonEndEngine* seasonEnd = nullptr;
    IStadiumEngine* stadiums = nullptr;
    ICareerEngines* careers = nullptr;
    IFranchiseEngines* franchise = nullptr;
    // The statistics a finished season's history row is filled with.
    ISeasonLeaders* leaders = nullptr;

    // What the day's games report to: the user's farm team, the deeds of his
    // players during a game, his finished games, his front office, his skill
    // points and his franchise player.
    IMinorTeamKeeper* minorTeams = nullptr;
    IPersonalityEvents* gamePersonalities = nullptr;
    IGamePersonalities* personalities = nullptr;
    IFrontOfficeEvents* frontOffice = nullptr;
    ISkillPointsEvents* skillPoints = nullptr;
    IFranchisePlayerCareer* franchisePlayer = nullptr;
    // The bonuses the players' epic skills give in the day's games.
    const ISkillBonusSource* skills = nullptr;

    // The calendar's engines: the difficulty director, the scouts abroad, the
    // moods of a new season, the universities' ranking and the catalogue the
    // storyline's special players come from.
    IDifficultyDirector* difficultyDirector = nullptr;
    IInternationalScouting* internationalScouting = nullptr;
    ISeasonStartPersonalities* seasonStartPersonalities = nullptr;
    IUniversityRankings* universities = nullptr;
    IPlayerCatalogue* catalogue = nullptr;

    // What the award votes tell of the user's awards.
    IChallengeProgress* challenges = nullptr;
    IAwardPersonalities* awardPersonalities = nullptr;
    ISouvenirCollector* souvenirCollector = nullptr;

    // What contract decisions and retirements report to, and the players' memories the news recalls.
    IContractPersonalities* contractPersonalities = nullptr;
    IPlayerTraits* traits = nullptr;
    ISouvenirs* souvenirs = nullptr;
    IPlayerMemories* memories = nullptr;
};

} // namespace xb
