/*
 * Plain data records behind one polymorphic base, so that a single pointer type can carry whatever
 * a screen needs. Constructors take a record's main values; fields they leave alone keep their
 * defaults and are set by name afterwards. Strings and numbers are held by value and live model
 * objects through shared_ptr, so such an object lasts at least as long as the record holding it.
 * Nothing here checks a value: an empty id or a null pointer is stored as given.
 */
#pragma once
// The records screens hand each other: an entry record given to
// ScreenManager::LoadScreen and read by the opened screen, and a result record
// given to ScreenManager::GoBack and read by the screen below. A screen reads
// the record as the type it expects; null means no record was given.

#include "model/DraftScouts.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace xb {

// Declarations are enough because the records only hold these classes through shared_ptr; code
// that creates the objects still needs their full headers. DraftScouts.h is included instead,
// since ScoutType is nested in DraftScouts and a nested type can't be named from a mere
// declaration.
class BaseballTeam;
class GameScore;
class MpGameScore;
class StadiumChef;
class StadiumShop;
class TradeOffer;

// The virtual destructor makes the hierarchy polymorphic: a record deleted through a base pointer
// still releases its strings and shared_ptrs, and dynamic_cast can tell one record type from
// another. Without it neither would work.
class INavigationArgs {
public:
    virtual ~INavigationArgs() = default;
};

// Entry records.

struct AwardsArgs : INavigationArgs {
    explicit AwardsArgs(std::string teamId) : TeamId(std::move(teamId)) {}
    std::string TeamId;
};

struct QuilloArgs : INavigationArgs {
    explicit QuilloArgs(std::string articleId) : ArticleId(std::move(articleId)) {}
    std::string ArticleId;
};

// Names a game in one of two ways, by its ids or by a multiplayer score object, and the
// constructor used decides which. With ids MpGameScore stays null; with an object both ids stay
// empty.
struct BoxscoreArgs : INavigationArgs {
    BoxscoreArgs(std::string gameDayId, std::string gamescoreId)
        : GameDayId(std::move(gameDayId)), GamescoreId(std::move(gamescoreId)) {}
    // The class is written ::xb::MpGameScore because the field of the same name hides it inside
    // this struct. Without the qualifier the name would mean the field and the declaration would
    // not compile.
    explicit BoxscoreArgs(std::shared_ptr<::xb::MpGameScore> mpGameScore)
        : MpGameScore(std::move(mpGameScore)) {}
    std::string GameDayId;
    std::string GamescoreId;
    std::shared_ptr<::xb::MpGameScore> MpGameScore;
};

struct ContractOfferArgs : INavigationArgs {
    ContractOfferArgs(std::string teamId, std::string playerId, bool isFreeAgent, bool isMinorTeam)
        : TeamId(std::move(teamId)), PlayerId(std::move(playerId)), IsFreeAgent(isFreeAgent),
          IsMinorTeam(isMinorTeam) {}
    std::string TeamId;
    std::string PlayerId;
    bool IsFreeAgent = false;
    bool IsMinorTeam = false;
    // Set when an offer is made again with a letter's money and years.
    bool HasProvidedOverrideValues = false;
    // The constructor leaves Money and Years at 0 and the flag above false, so code that repeats
    // an offer must set all three fields itself.
    double Money = 0;
    int Years = 0;
};

// Three constructors for three sources of a game: ids, a blacktop team with its score, or a
// multiplayer score. Only the chosen source's fields are filled, so a reader can tell the sources
// apart by which pointers are set; with ids all three pointers are null.
struct GameScoreArgs : INavigationArgs {
    GameScoreArgs(std::string gameDayId, std::string gameScoreId, bool hasJustFinishedGame)
        : GameDayId(std::move(gameDayId)), GameScoreId(std::move(gameScoreId)),
          HasJustFinishedGame(hasJustFinishedGame) {}
    GameScoreArgs(std::shared_ptr<BaseballTeam> blacktopTeam, std::shared_ptr<GameScore> blacktopGameScore)
        : BlacktopTeam(std::move(blacktopTeam)), BlacktopGameScore(std::move(blacktopGameScore)) {}
    explicit GameScoreArgs(std::shared_ptr<::xb::MpGameScore> mpGameScore)
        : MpGameScore(std::move(mpGameScore)) {}
    std::string GameDayId;
    std::string GameScoreId;
    bool HasJustFinishedGame = false;
    std::shared_ptr<::xb::MpGameScore> MpGameScore;
    std::shared_ptr<BaseballTeam> BlacktopTeam;
    std::shared_ptr<GameScore> BlacktopGameScore;
    // No constructor sets these three flags; they stay false unless the caller turns one on after
    // building the record.
    bool IsWorldCup = false;
    bool IsSagaMode = false;
    bool IsHighSchool = false;
};

// The argument's type picks the field: HelpArgs(true) sets IsBeginnerGuide, HelpArgs(7) sets
// VisitId and a string sets ReferenceId, while the other fields keep their defaults. The const
// char* form needs a non-null pointer, because it builds a std::string from it.
struct HelpArgs : INavigationArgs {
    HelpArgs() = default;
    explicit HelpArgs(std::string referenceId) : ReferenceId(std::move(referenceId)) {}
    // Keeps a quoted id from taking the bool form.
    explicit HelpArgs(const char* referenceId) : ReferenceId(std::string(referenceId)) {}
    explicit HelpArgs(bool isBeginnerGuide) : IsBeginnerGuide(isBeginnerGuide) {}
    explicit HelpArgs(int visitId) : VisitId(visitId) {}
    bool IsBeginnerGuide = false;
    bool IsRoadTrip = false;
    bool isMp = false;
    // Stays -1 when no visit was given, so that an id of 0 still counts as a visit.
    int VisitId = -1;
    std::optional<std::string> ReferenceId;
};

// Has no constructor of its own: the caller makes an empty record and sets fields by name. The
// inherited virtual destructor keeps it from being an aggregate, so a braced list of values won't
// compile.
struct LineupArgs : INavigationArgs {
    std::string TeamId;
    bool IsRosterMode = false;
    bool IsFreeAgents = false;
    bool IsPlayerPicker = false;
    bool NavigateToPitchers = false;
    // Optional, so that an id of 0 differs from no id at all; check that a value is present before
    // reading it.
    std::optional<int> ContinentToFilterId;
    std::optional<int> UniversityToFieldId;
    std::optional<std::string> WorldCupTeamId;
    // An empty team id counts: only no id at all is no world cup.
    bool IsWorldCup() const { return WorldCupTeamId.has_value(); }
};

struct MpFranchiseArgs : INavigationArgs {
    explicit MpFranchiseArgs(int franchiseId) : FranchiseId(franchiseId) {}
    int FranchiseId = 0;
};

struct MpGuildsLeaderboardsArgs : INavigationArgs {
    explicit MpGuildsLeaderboardsArgs(bool isPickingForAttack) : IsPickingForAttack(isPickingForAttack) {}
    bool IsPickingForAttack = false;
};

struct MpLeaderboardArgs : INavigationArgs {
    explicit MpLeaderboardArgs(std::string leaderboardId) : LeaderboardId(std::move(leaderboardId)) {}
    std::string LeaderboardId;
};

struct NpcNavigationArgs : INavigationArgs {
    explicit NpcNavigationArgs(std::string npcId) : NpcId(std::move(npcId)) {}
    std::string NpcId;
};

struct PlayerDetailsArgs : INavigationArgs {
    // Three bools in a row: a swapped pair compiles silently, so keep to the order isFreeAgents,
    // isMinorTeam, isHof. IsWorldCup and IsHighSchool are no arguments and are set afterwards.
    PlayerDetailsArgs(std::string teamId, std::string playerId, bool isFreeAgents, bool isMinorTeam,
                      bool isHof)
        : TeamId(std::move(teamId)), PlayerId(std::move(playerId)), IsFreeAgents(isFreeAgents),
          IsMinorTeam(isMinorTeam), IsHof(isHof) {}
    std::string TeamId;
    std::string PlayerId;
    bool IsFreeAgents = false;
    bool IsMinorTeam = false;
    bool IsHof = false;
    bool IsWorldCup = false;
    bool IsHighSchool = false;
};

struct RankingsArgs : INavigationArgs {
    explicit RankingsArgs(bool isBatters) : IsBatters(isBatters) {}
    RankingsArgs(bool isBatters, int indexToNavigateTo)
        : IsBatters(isBatters), IndexToNavigateTo(indexToNavigateTo) {}
    bool IsBatters = true;
    // Stays -1 when the one-argument constructor was used, meaning that no index was asked for.
    int IndexToNavigateTo = -1;
};

struct ScoutArgs : INavigationArgs {
    explicit ScoutArgs(int scoutIndex) : ScoutIndex(scoutIndex) {}
    int ScoutIndex = 0;
};

// The draft scout job a details or hiring screen is about.
struct DraftAvailableScoutsArgs : INavigationArgs {
    explicit DraftAvailableScoutsArgs(DraftScouts::ScoutType type) : Type(type) {}
    DraftScouts::ScoutType Type = DraftScouts::ScoutType::LEADER;
};

struct SouvenirDetailsArgs : INavigationArgs {
    explicit SouvenirDetailsArgs(std::string souvenirId) : SouvenirId(std::move(souvenirId)) {}
    std::string SouvenirId;
};

struct StadiumShopsArgs : INavigationArgs {
    explicit StadiumShopsArgs(bool isDecorationsMode) : IsDecorationsMode(isDecorationsMode) {}
    bool IsDecorationsMode = false;
    bool IsVisitingMode = false;
};

struct TradeOfferArgs : INavigationArgs {
    // Qualified for the same reason as in BoxscoreArgs: the field TradeOffer hides the class. The
    // opened screen gets the very object, not a copy, so its changes show to other holders.
    explicit TradeOfferArgs(std::shared_ptr<::xb::TradeOffer> tradeOffer)
        : TradeOffer(std::move(tradeOffer)) {}
    std::shared_ptr<::xb::TradeOffer> TradeOffer;
};

struct UniversityArgs : INavigationArgs {
    explicit UniversityArgs(int universityId) : UniversityId(universityId) {}
    int UniversityId = 0;
};

struct StadiumChefArgs : INavigationArgs {
    explicit StadiumChefArgs(std::shared_ptr<StadiumChef> chef) : Chef(std::move(chef)) {}
    std::shared_ptr<StadiumChef> Chef;
};

// Also the friends screen's result when a friend is picked for a practice game.
struct MpFriendsArgs : INavigationArgs {
    explicit MpFriendsArgs(std::string tagToAddAsFriend) : TagToAddAsFriend(std::move(tagToAddAsFriend)) {}
    std::string TagToAddAsFriend;
};

struct ModPickerArgs : INavigationArgs {
    enum class ModType { Name = 0, FullRoster = 1, Draft = 2 };
    explicit ModPickerArgs(ModType type) : Type(type) {}
    ModType Type = ModType::Name;
};

struct SettingsArgs : INavigationArgs {
    explicit SettingsArgs(std::string promoCode) : PromoCode(std::move(promoCode)) {}
    std::string PromoCode;
};

struct AvatarEditorArgs : INavigationArgs {
    AvatarEditorArgs(std::string playerId, bool isFemale)
        : PlayerId(std::move(playerId)), IsFemale(isFemale) {}
    std::string PlayerId;
    bool IsFemale = false;
};

struct PlayerCompareArgs : INavigationArgs {
    // All four arguments are strings, so the compiler can't catch a mix-up: the coach's team and
    // player come first, then the second team and its player.
    PlayerCompareArgs(std::string coachTeamId, std::string coachTeamPlayerId, std::string secondTeamId,
                      std::string secondTeamPlayerId)
        : CoachTeamId(std::move(coachTeamId)), CoachTeamPlayerId(std::move(coachTeamPlayerId)),
          SecondTeamId(std::move(secondTeamId)), SecondTeamPlayerId(std::move(secondTeamPlayerId)) {}
    std::string CoachTeamId;
    std::string CoachTeamPlayerId;
    std::string SecondTeamId;
    std::string SecondTeamPlayerId;
};

struct TeamMatchupArgs : INavigationArgs {
    TeamMatchupArgs(std::string firstTeamId, std::string secondTeamId)
        : FirstTeamId(std::move(firstTeamId)), SecondTeamId(std::move(secondTeamId)) {}
    std::string FirstTeamId;
    std::string SecondTeamId;
};

struct SearchArgs : INavigationArgs {
    explicit SearchArgs(bool isFreeAgents) : IsFreeAgents(isFreeAgents) {}
    bool IsFreeAgents = false;
};

// Result records.

// Also the entry record of the trades screen opened from a player card.
struct LineupResultArgs : INavigationArgs {
    LineupResultArgs(std::string teamId, std::string playerId)
        : TeamId(std::move(teamId)), PlayerId(std::move(playerId)) {}
    std::string TeamId;
    std::string PlayerId;
};

struct MpJoinGuildResult : INavigationArgs {
    explicit MpJoinGuildResult(std::string gamerTag) : GamerTag(std::move(gamerTag)) {}
    std::string GamerTag;
    bool IsPickingForAttack = false;
};

struct MpPracticeResultArgs : INavigationArgs {
    std::string GamerTag;
};

// A modded scenario comes back with the full-roster mod the player chose for it.
struct ScenarioPickResult : INavigationArgs {
    // With only a scenario id given, ModId is 0 and ModName is empty, which is how a scenario
    // picked without a mod comes back.
    explicit ScenarioPickResult(std::string scenarioId, int modId = 0, std::string modName = {})
        : ScenarioId(std::move(scenarioId)), ModId(modId), ModName(std::move(modName)) {}
    std::string ScenarioId;
    int ModId = 0;
    std::string ModName;
};

struct StadiumShopCreatedArgs : INavigationArgs {
    explicit StadiumShopCreatedArgs(std::shared_ptr<StadiumShop> builtShop)
        : BuiltShop(std::move(builtShop)) {}
    std::shared_ptr<StadiumShop> BuiltShop;
};

struct ModSelectionArgs : INavigationArgs {
    ModSelectionArgs(int modId, std::string modName) : ModId(modId), ModName(std::move(modName)) {}
    int ModId = 0;
    std::string ModName;
};

} // namespace xb
