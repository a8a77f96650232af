/*
 * Builds the table that leads from a route name to a screen's layout and factory, and answers
 * lookups in it. App fills one table on its first call; Add and AddForSport store each route under
 * its rewritten key. Both Find overloads rewrite the name they are given too, so the short and the
 * long spelling of a route reach the same entry. A sport can have a list of its own, which is
 * searched before the common one. Registration has to be over before entries are handed out,
 * because Find returns pointers into vectors that may still grow.
 */
#include "ui/framework/ScreenRoutes.h"

#include "state/AppConsts.h"
#include "ui/cups/AlumniCupScreen.h"
#include "ui/cups/WorldCupScreen.h"
#include "ui/dev/DevMenuScreen.h"
#include "ui/expedition/ExpeditionAvailableCrewScreen.h"
#include "ui/expedition/ExpeditionAvailableExpeditionsScreen.h"
#include "ui/expedition/ExpeditionCrewScreen.h"
#include "ui/expedition/ExpeditionMainScreen.h"
#include "ui/expedition/ExpeditionStoryScreen.h"
#include "ui/farm/MinorTeamCoachDetailsScreen.h"
#include "ui/farm/MinorTeamCoachSkillsScreen.h"
#include "ui/farm/MinorTeamCoachesScreen.h"
#include "ui/farm/MinorTeamScreen.h"
#include "ui/farm/MinorTeamStandingsScreen.h"
#include "ui/farm/TrainingScreen.h"
#include "ui/framework/ColorsPickerScreen.h"
#include "ui/framework/SportScreens.h"
#include "ui/framework/WidgetGallery.h"
#include "ui/franchise/ClubhouseScreen.h"
#include "ui/franchise/DraftAvailableScoutsScreen.h"
#include "ui/franchise/DraftScoutDetailsScreen.h"
#include "ui/franchise/DraftScoutsScreen.h"
#include "ui/franchise/DraftScreen.h"
#include "ui/franchise/ScoutingProspectsScreen.h"
#include "ui/franchise/ScoutingScoutScreen.h"
#include "ui/franchise/ScoutingScreen.h"
#include "ui/franchise/TradesListScreen.h"
#include "ui/franchise/TradesScreen.h"
#include "ui/franchise/TransactionsScreen.h"
#include "ui/game/GameScreen.h"
#include "ui/highschool/HighSchoolLineupScreen.h"
#include "ui/highschool/HighSchoolMainScreen.h"
#include "ui/highschool/HighSchoolStandingsScreen.h"
#include "ui/history/AchievementsScreen.h"
#include "ui/history/AwardsScreen.h"
#include "ui/history/CoachScheduleScreen.h"
#include "ui/history/CollectableRingsScreen.h"
#include "ui/history/HistoryScreen.h"
#include "ui/history/HofScreen.h"
#include "ui/history/LeagueRecordsScreen.h"
#include "ui/history/LegendsCollectionScreen.h"
#include "ui/history/ScheduleScreen.h"
#include "ui/hub/HubRoutes.h"
#include "ui/myplayer/MyFranchisePlayerCreateScreen.h"
#include "ui/myplayer/MyFranchisePlayerScreen.h"
#include "ui/myplayer/MyPlayerBadgesScreen.h"
#include "ui/myplayer/MyPlayerCollegeCupScreen.h"
#include "ui/myplayer/MyPlayerEndScreen.h"
#include "ui/myplayer/MyPlayerFriendsScreen.h"
#include "ui/myplayer/MyPlayerItemsStoreScreen.h"
#include "ui/myplayer/MyPlayerManagerTalkScreen.h"
#include "ui/myplayer/MyPlayerMyShoesScreen.h"
#include "ui/myplayer/MyPlayerSponsorDetailsScreen.h"
#include "ui/myplayer/MyPlayerSponsorsScreen.h"
#include "ui/newgame/CreateTeamScreen.h"
#include "ui/newgame/ScenariosScreen.h"
#include "ui/office/FrontOfficeCoachDetailsScreen.h"
#include "ui/office/FrontOfficeCoachPickerScreen.h"
#include "ui/office/FrontOfficeCoachesScreen.h"
#include "ui/office/FrontOfficeScreen.h"
#include "ui/online/OnlineRoutes.h"
#include "ui/player/ContractOfferScreen.h"
#include "ui/player/FieldScreen.h"
#include "ui/player/LineupScreen.h"
#include "ui/player/PlayerAdvancedStatsScreen.h"
#include "ui/player/PlayerArrivalScreen.h"
#include "ui/player/PlayerCompareScreen.h"
#include "ui/player/PlayerDetailsScreen.h"
#include "ui/player/PlayerHistoryScreen.h"
#include "ui/player/PlayerSkillAbilitiesScreen.h"
#include "ui/player/PlayerSkillsTreeScreen.h"
#include "ui/player/PlayerTalkScreen.h"
#include "ui/player/PlayerTrainingScreen.h"
#include "ui/player/RankingsScreen.h"
#include "ui/player/TeamSummaryScreen.h"
#include "ui/prodigy/ProdigyCreateScreen.h"
#include "ui/prodigy/ProdigyItemPickerScreen.h"
#include "ui/prodigy/ProdigyMainScreen.h"
#include "ui/prodigy/ProdigyShopScreen.h"
#include "ui/progress/AvatarCreatorScreen.h"
#include "ui/progress/EpicModeScreen.h"
#include "ui/progress/FavoritePlayerScreen.h"
#include "ui/progress/JerseyEditorScreen.h"
#include "ui/search/SearchScreen.h"
#include "ui/season/BoxscoreScreen.h"
#include "ui/season/ChallengesScreen.h"
#include "ui/season/EndSeasonScreen.h"
#include "ui/season/GameScoreScreen.h"
#include "ui/season/InboxNewsScreen.h"
#include "ui/season/InboxScreen.h"
#include "ui/season/InterviewsScreen.h"
#include "ui/season/QuilloScreen.h"
#include "ui/season/SeasonScreen.h"
#include "ui/season/TeamMatchupScreen.h"
#include "ui/season/TeamRankingsScreen.h"
#include "ui/season/VictoryScreen.h"
#include "ui/settings/ModsScreen.h"
#include "ui/settings/SettingsScreen.h"
#include "ui/shell/AboutScreen.h"
#include "ui/shell/HelpScreen.h"
#include "ui/shell/MoreScreen.h"
#include "ui/shell/RegisterNewsletterScreen.h"
#include "ui/shell/WhatsNewScreen.h"
#include "ui/stadium/StadiumChefChallengeScreen.h"
#include "ui/stadium/StadiumChefScreen.h"
#include "ui/stadium/StadiumCreateSouvenirScreen.h"
#include "ui/stadium/StadiumEventsScreen.h"
#include "ui/stadium/StadiumFoodScreen.h"
#include "ui/stadium/StadiumJerseySalesScreen.h"
#include "ui/stadium/StadiumMainScreen.h"
#include "ui/stadium/StadiumRankingsScreen.h"
#include "ui/stadium/StadiumReportScreen.h"
#include "ui/stadium/StadiumRetiredNumbersScreen.h"
#include "ui/stadium/StadiumShopsScreen.h"
#include "ui/stadium/StadiumSouvenirDetailsScreen.h"
#include "ui/stadium/StadiumSouvenirsScreen.h"
#include "ui/stadium/StadiumTouristsScreen.h"
#include "ui/start/LoadGamesScreen.h"
#include "ui/start/LoadingScreen.h"
#include "ui/start/MainMenuScreen.h"
#include "ui/storyline/DuzevuridiScreen.h"
#include "ui/storyline/PersonaCreatorScreen.h"
#include "ui/storyline/PersonaScreen.h"
#include "ui/storyline/RivalryScreen.h"
#include "ui/university/MyUniversityBuildingsScreen.h"
#include "ui/university/MyUniversityScreen.h"
#include "ui/university/UniversitiesListScreen.h"
#include "ui/university/UniversityScreen.h"

#include <stdexcept>

namespace xb {
namespace {

// Compares whole keys, case included, and expects `rewritten` to have been through Rewrite: a raw
// "More/Help" would miss the stored "More/HelpScreen". The scan is linear, and since both add
// methods refuse duplicates, the first hit is the only one. The result points into the vector and
// becomes invalid when the vector reallocates.
const ScreenRoute* FindIn(const std::vector<ScreenRoute>& routes, const std::string& rewritten) {
    for (const ScreenRoute& entry : routes)
        if (entry.Route == rewritten) return &entry;
    return nullptr;
}

} // namespace

// The lambda runs once, on the first call, and the table then lives until the program exits, so a
// ScreenManager can keep a reference to it. If a registration throws, the static stays
// uninitialised: the exception reaches the caller and the next call starts again from an empty
// table. The const return rules out later additions, which keeps the pointers from Find valid.
const ScreenRoutes& ScreenRoutes::App() {
    static const ScreenRoutes routes = [] {
        // Order does not matter to a lookup among the common routes, since no key can occur twice;
        // it only decides which of two clashing lines throws. Adding a screen takes its include
        // above, the class, a route and a layout path in the relative form that ModuleLayout
        // accepts.
        ScreenRoutes app;
        // The key comes from the route text, not from the class or file name, neither of which
        // contains "Screen" here. "Developer/WidgetGallery" finds this entry as well, because
        // Rewrite completes it.
        app.Add<WidgetGallery>("Developer/WidgetGalleryScreen",
                               QStringLiteral("framework/WidgetGallery.qml"));
        app.Add<ColorsPickerScreen>("More/ColorsPickerScreen",
                                    QStringLiteral("framework/ColorsPickerScreen.qml"));
        app.Add<MainMenuScreen>("MainMenu/MainMenuScreen", QStringLiteral("start/MainMenuScreen.qml"));
        // Stored as "MainMenu/LoadingScreen", and the next line as "MainMenu/LoadGamesScreen".
        // Either spelling works when loading, but ScreenManager's CurrentScreenName afterwards
        // holds the long one, so comparisons with that field need the suffix.
        app.Add<LoadingScreen>("MainMenu/Loading", QStringLiteral("start/LoadingScreen.qml"));
        app.Add<LoadGamesScreen>("MainMenu/LoadGames", QStringLiteral("start/LoadGamesScreen.qml"));
        // No folder in front: the folder is part of the key and nothing searches for the last part
        // alone, so "MainMenu/CreateTeamScreen" would not find this entry.
        app.Add<CreateTeamScreen>("CreateTeamScreen", QStringLiteral("newgame/CreateTeamScreen.qml"));
        app.Add<ScenariosScreen>("Creation/Scenarios", QStringLiteral("newgame/ScenariosScreen.qml"));
        app.Add<GameScreen>("Game/GameScreen", QStringLiteral("game/GameScreen.qml"));
        app.Add<DraftScreen>("Clubhouse/DraftScreen", QStringLiteral("franchise/DraftScreen.qml"));
        // The route's folder and the layout's folder are independent. "Scouting/" and "Clubhouse/"
        // routes both lead into "franchise/", so moving a QML file changes only the second
        // argument and leaves callers alone.
        app.Add<ScoutingProspectsScreen>("Scouting/ScoutingProspects",
                                         QStringLiteral("franchise/ScoutingProspectsScreen.qml"));
        app.Add<TradesScreen>("Clubhouse/TradesScreen", QStringLiteral("franchise/TradesScreen.qml"));
        app.Add<TradesListScreen>("Clubhouse/TradesListScreen", QStringLiteral("franchise/TradesListScreen.qml"));
        app.Add<TransactionsScreen>("Clubhouse/Transactions", QStringLiteral("franchise/TransactionsScreen.qml"));
        // "Game/" routes are split as well: the game itself has its layout in "game/", while the
        // score, box score and interviews have theirs in "season/".
        app.Add<GameScoreScreen>("Game/GameScoreScreen", QStringLiteral("season/GameScoreScreen.qml"));
        app.Add<BoxscoreScreen>("Game/Boxscore", QStringLiteral("season/BoxscoreScreen.qml"));
        app.Add<InboxScreen>("InboxScreen", QStringLiteral("season/InboxScreen.qml"));
        app.Add<InboxNewsScreen>("InboxNewsScreen", QStringLiteral("season/InboxNewsScreen.qml"));
        app.Add<QuilloScreen>("Inbox/QuilloScreen", QStringLiteral("season/QuilloScreen.qml"));
        app.Add<EndSeasonScreen>("EndSeasonScreen", QStringLiteral("season/EndSeasonScreen.qml"));
        // A bare word is completed like any other route: "Victory" becomes "VictoryScreen".
        app.Add<VictoryScreen>("Victory", QStringLiteral("season/VictoryScreen.qml"));
        app.Add<InterviewsScreen>("Game/Interviews", QStringLiteral("season/InterviewsScreen.qml"));
        app.Add<LineupScreen>("Lineup/LineupScreen", QStringLiteral("player/LineupScreen.qml"));
        app.Add<FieldScreen>("Lineup/FieldScreen", QStringLiteral("player/FieldScreen.qml"));
        // Registering only stores the path and loads nothing. A misspelt layout therefore goes
        // unnoticed here and shows up when the screen is first opened, as the exception LoadScreen
        // throws for a layout that did not build.
        app.Add<PlayerDetailsScreen>("Lineup/PlayerDetailsScreen", QStringLiteral("player/PlayerDetailsScreen.qml"));
        app.Add<PlayerTalkScreen>("Lineup/PlayerTalk", QStringLiteral("player/PlayerTalkScreen.qml"));
        app.Add<ContractOfferScreen>("Lineup/ContractOfferScreen", QStringLiteral("player/ContractOfferScreen.qml"));
        // Distinct from "Lineup/TeamRankings" further down: the keys "Lineup/RankingsScreen" and
        // "Lineup/TeamRankingsScreen" are compared as whole strings, so one never answers for the
        // other.
        app.Add<RankingsScreen>("Lineup/RankingsScreen", QStringLiteral("player/RankingsScreen.qml"));
        app.Add<PlayerCompareScreen>("Lineup/PlayerCompare", QStringLiteral("player/PlayerCompareScreen.qml"));
        app.Add<PlayerAdvancedStatsScreen>("Lineup/PlayerAdvancedStats",
                                           QStringLiteral("player/PlayerAdvancedStatsScreen.qml"));
        app.Add<PlayerHistoryScreen>("Lineup/PlayerHistory", QStringLiteral("player/PlayerHistoryScreen.qml"));
        app.Add<PlayerTrainingScreen>("Lineup/PlayerTraining", QStringLiteral("player/PlayerTrainingScreen.qml"));
        // This key and the next differ only after "PlayerSkill": "Lineup/PlayerSkillsTreeScreen"
        // against "Lineup/PlayerSkillAbilitiesScreen". A slip in a caller's spelling gives no near
        // match but a null entry.
        app.Add<PlayerSkillsTreeScreen>("Lineup/PlayerSkillsTree", QStringLiteral("player/PlayerSkillsTreeScreen.qml"));
        app.Add<PlayerSkillAbilitiesScreen>("Lineup/PlayerSkillAbilities",
                                            QStringLiteral("player/PlayerSkillAbilitiesScreen.qml"));
        // Already contains "Screen" and is stored unchanged, whereas "More/Help" below gains the
        // suffix. Registering "More/HelpScreen" in addition would throw, as both end up as the
        // same key.
        app.Add<MoreScreen>("More/MoreScreen", QStringLiteral("shell/MoreScreen.qml"));
        app.Add<HelpScreen>("More/Help", QStringLiteral("shell/HelpScreen.qml"));
        app.Add<AboutScreen>("More/About", QStringLiteral("shell/AboutScreen.qml"));
        app.Add<WhatsNewScreen>("More/WhatsNew", QStringLiteral("shell/WhatsNewScreen.qml"));
        app.Add<RegisterNewsletterScreen>("More/RegisterNewsletter", QStringLiteral("shell/RegisterNewsletterScreen.qml"));
        app.Add<SettingsScreen>("More/Settings", QStringLiteral("settings/SettingsScreen.qml"));
        app.Add<ModsScreen>("More/Mods", QStringLiteral("settings/ModsScreen.qml"));
        app.Add<SeasonScreen>("SeasonScreen", QStringLiteral("season/SeasonScreen.qml"));
        app.Add<TeamMatchupScreen>("Game/TeamMatchup", QStringLiteral("season/TeamMatchupScreen.qml"));
        app.Add<ChallengesScreen>("Challenges", QStringLiteral("season/ChallengesScreen.qml"));
        app.Add<TeamSummaryScreen>("Lineup/TeamSummary", QStringLiteral("player/TeamSummaryScreen.qml"));
        // "Scouting/Scouting" becomes "Scouting/ScoutingScreen" and the next line
        // "Scouting/ScoutingScoutScreen". The repeated word is no mistake: the first part is the
        // folder, the second the screen.
        app.Add<ScoutingScreen>("Scouting/Scouting", QStringLiteral("franchise/ScoutingScreen.qml"));
        app.Add<ScoutingScoutScreen>("Scouting/ScoutingScout", QStringLiteral("franchise/ScoutingScoutScreen.qml"));
        app.Add<ClubhouseScreen>("Clubhouse/ClubhouseScreen", QStringLiteral("franchise/ClubhouseScreen.qml"));
        app.Add<DraftScoutsScreen>("Scouting/DraftScouts", QStringLiteral("franchise/DraftScoutsScreen.qml"));
        app.Add<DraftScoutDetailsScreen>("Scouting/DraftScoutDetails",
                                         QStringLiteral("franchise/DraftScoutDetailsScreen.qml"));
        app.Add<DraftAvailableScoutsScreen>("Scouting/DraftAvailableScouts",
                                            QStringLiteral("franchise/DraftAvailableScoutsScreen.qml"));
        app.Add<TeamRankingsScreen>("Lineup/TeamRankings", QStringLiteral("season/TeamRankingsScreen.qml"));
        app.Add<AwardsScreen>("Clubhouse/AwardsScreen", QStringLiteral("history/AwardsScreen.qml"));
        app.Add<HistoryScreen>("Clubhouse/HistoryScreen", QStringLiteral("history/HistoryScreen.qml"));
        app.Add<HofScreen>("Clubhouse/HofScreen", QStringLiteral("history/HofScreen.qml"));
        app.Add<LeagueRecordsScreen>("Clubhouse/LeagueRecords", QStringLiteral("history/LeagueRecordsScreen.qml"));
        app.Add<CollectableRingsScreen>("Clubhouse/CollectableRings", QStringLiteral("history/CollectableRingsScreen.qml"));
        app.Add<LegendsCollectionScreen>("Clubhouse/LegendsCollection", QStringLiteral("history/LegendsCollectionScreen.qml"));
        app.Add<AchievementsScreen>("Clubhouse/Achievements", QStringLiteral("history/AchievementsScreen.qml"));
        // Becomes "Season/CoachScheduleScreen", while the next line becomes
        // "Season/ScheduleScreen". Both layouts are in "history/" although their routes start with
        // "Season/".
        app.Add<CoachScheduleScreen>("Season/CoachSchedule", QStringLiteral("history/CoachScheduleScreen.qml"));
        app.Add<ScheduleScreen>("Season/Schedule", QStringLiteral("history/ScheduleScreen.qml"));
        app.Add<StadiumMainScreen>("Stadium/StadiumMainScreen", QStringLiteral("stadium/StadiumMainScreen.qml"));
        // Deeper folders need no special handling, since Rewrite treats the route as plain text
        // and appends at the very end: this one becomes
        // "Stadium/Expeditions/ExpeditionMainScreen".
        app.Add<ExpeditionMainScreen>("Stadium/Expeditions/ExpeditionMain",
                                      QStringLiteral("expedition/ExpeditionMainScreen.qml"));
        app.Add<ExpeditionStoryScreen>("Stadium/Expeditions/ExpeditionStory",
                                       QStringLiteral("expedition/ExpeditionStoryScreen.qml"));
        app.Add<ExpeditionAvailableExpeditionsScreen>("Stadium/Expeditions/ExpeditionAvailableExpeditions",
                                                      QStringLiteral("expedition/ExpeditionAvailableExpeditionsScreen.qml"));
        app.Add<ExpeditionCrewScreen>("Stadium/Expeditions/ExpeditionCrew",
                                      QStringLiteral("expedition/ExpeditionCrewScreen.qml"));
        // Spelled with its suffix, unlike the other expedition routes, which makes no difference
        // to the stored key. "Stadium/Expeditions/ExpeditionAvailableCrew" leads here too.
        app.Add<ExpeditionAvailableCrewScreen>("Stadium/Expeditions/ExpeditionAvailableCrewScreen",
                                               QStringLiteral("expedition/ExpeditionAvailableCrewScreen.qml"));
        app.Add<StadiumShopsScreen>("Stadium/StadiumShopsScreen", QStringLiteral("stadium/StadiumShopsScreen.qml"));
        app.Add<StadiumEventsScreen>("Stadium/StadiumEventsScreen", QStringLiteral("stadium/StadiumEventsScreen.qml"));
        app.Add<StadiumReportScreen>("Stadium/StadiumReportScreen", QStringLiteral("stadium/StadiumReportScreen.qml"));
        app.Add<StadiumRankingsScreen>("Stadium/StadiumRankings", QStringLiteral("stadium/StadiumRankingsScreen.qml"));
        app.Add<StadiumJerseySalesScreen>("Stadium/StadiumJerseySales",
                                          QStringLiteral("stadium/StadiumJerseySalesScreen.qml"));
        app.Add<StadiumRetiredNumbersScreen>("Stadium/StadiumRetiredNumbers",
                                             QStringLiteral("stadium/StadiumRetiredNumbersScreen.qml"));
        app.Add<StadiumFoodScreen>("Stadium/StadiumFoodScreen", QStringLiteral("stadium/StadiumFoodScreen.qml"));
        app.Add<StadiumTouristsScreen>("Stadium/StadiumTouristsScreen",
                                       QStringLiteral("stadium/StadiumTouristsScreen.qml"));
        app.Add<StadiumChefScreen>("Stadium/Chef/StadiumChef", QStringLiteral("stadium/StadiumChefScreen.qml"));
        app.Add<StadiumChefChallengeScreen>("Stadium/Chef/StadiumChefChallenge",
                                            QStringLiteral("stadium/StadiumChefChallengeScreen.qml"));
        // The list, the details and the creation of souvenirs are three separate entries:
        // "StadiumSouvenirsScreen", "StadiumSouvenirDetailsScreen" and
        // "StadiumCreateSouvenirScreen", each below "Stadium/".
        app.Add<StadiumSouvenirsScreen>("Stadium/StadiumSouvenirs", QStringLiteral("stadium/StadiumSouvenirsScreen.qml"));
        app.Add<StadiumSouvenirDetailsScreen>("Stadium/StadiumSouvenirDetails",
                                              QStringLiteral("stadium/StadiumSouvenirDetailsScreen.qml"));
        app.Add<StadiumCreateSouvenirScreen>("Stadium/StadiumCreateSouvenir",
                                             QStringLiteral("stadium/StadiumCreateSouvenirScreen.qml"));
        // The "MyPlayer/" routes are spread over several places in this list. The duplicate check
        // covers the whole common table, so an entry repeated far from its first occurrence is
        // still caught.
        app.Add<MyFranchisePlayerCreateScreen>("MyPlayer/MyFranchisePlayerCreate",
                                               QStringLiteral("myplayer/MyFranchisePlayerCreateScreen.qml"));
        app.Add<MyPlayerEndScreen>("MyPlayer/MyPlayerEnd", QStringLiteral("myplayer/MyPlayerEndScreen.qml"));
        app.Add<ProdigyCreateScreen>("Prodigy/ProdigyCreateScreen", QStringLiteral("prodigy/ProdigyCreateScreen.qml"));
        app.Add<ProdigyMainScreen>("Prodigy/ProdigyMain", QStringLiteral("prodigy/ProdigyMainScreen.qml"));
        app.Add<ProdigyItemPickerScreen>("Prodigy/ProdigyItemPicker", QStringLiteral("prodigy/ProdigyItemPickerScreen.qml"));
        app.Add<ProdigyShopScreen>("Prodigy/ProdigyShop", QStringLiteral("prodigy/ProdigyShopScreen.qml"));
        app.Add<MyPlayerItemsStoreScreen>("MyPlayer/MyPlayerItemsStore",
                                          QStringLiteral("myplayer/MyPlayerItemsStoreScreen.qml"));
        app.Add<MyPlayerMyShoesScreen>("MyPlayer/MyPlayerMyShoes", QStringLiteral("myplayer/MyPlayerMyShoesScreen.qml"));
        app.Add<MyPlayerSponsorsScreen>("MyPlayer/MyPlayerSponsors", QStringLiteral("myplayer/MyPlayerSponsorsScreen.qml"));
        app.Add<MyPlayerSponsorDetailsScreen>("MyPlayer/MyPlayerSponsorDetails",
                                              QStringLiteral("myplayer/MyPlayerSponsorDetailsScreen.qml"));
        app.Add<MyPlayerBadgesScreen>("MyPlayer/MyPlayerBadges", QStringLiteral("myplayer/MyPlayerBadgesScreen.qml"));
        app.Add<MinorTeamScreen>("Clubhouse/MinorTeamScreen", QStringLiteral("farm/MinorTeamScreen.qml"));
        // "MinorTeam" is a folder here but part of the screen name in the line above, so
        // "Clubhouse/MinorTeamScreen" and the routes below "Clubhouse/MinorTeam/" cannot collide.
        app.Add<MinorTeamCoachDetailsScreen>("Clubhouse/MinorTeam/MinorTeamCoachDetailsScreen",
                                             QStringLiteral("farm/MinorTeamCoachDetailsScreen.qml"));
        app.Add<MinorTeamCoachesScreen>("Clubhouse/MinorTeam/MinorTeamCoachesScreen",
                                        QStringLiteral("farm/MinorTeamCoachesScreen.qml"));
        app.Add<MinorTeamStandingsScreen>("Clubhouse/MinorTeam/MinorTeamStandingsScreen",
                                          QStringLiteral("farm/MinorTeamStandingsScreen.qml"));
        app.Add<TrainingScreen>("Clubhouse/TrainingScreen", QStringLiteral("farm/TrainingScreen.qml"));
        // The class supplies its own route, so callers that use GetScreenLink and this table
        // cannot drift apart. The result goes through Rewrite like a literal does.
        app.Add<MinorTeamCoachSkillsScreen>(MinorTeamCoachSkillsScreen::GetScreenLink(),
                                            QStringLiteral("farm/MinorTeamCoachSkillsScreen.qml"));
        app.Add<SearchScreen>("Clubhouse/Search", QStringLiteral("search/SearchScreen.qml"));
        app.Add<WorldCupScreen>("Clubhouse/WorldCup", QStringLiteral("cups/WorldCupScreen.qml"));
        app.Add<AlumniCupScreen>("Clubhouse/AlumniCup", QStringLiteral("cups/AlumniCupScreen.qml"));
        // The list of universities and the single university are told apart by the full key:
        // "Clubhouse/UniversitiesListScreen" here, "Clubhouse/UniversityScreen" in the next entry.
        app.Add<UniversitiesListScreen>("Clubhouse/UniversitiesList",
                                        QStringLiteral("university/UniversitiesListScreen.qml"));
        app.Add<UniversityScreen>("Clubhouse/University", QStringLiteral("university/UniversityScreen.qml"));
        // The user-owned variant sits one folder deeper, below "Clubhouse/Draft/", so a caller has
        // to give that folder as well.
        app.Add<MyUniversityScreen>("Clubhouse/Draft/MyUniversity", QStringLiteral("university/MyUniversityScreen.qml"));
        app.Add<MyUniversityBuildingsScreen>("Clubhouse/Draft/MyUniversityBuildings",
                                             QStringLiteral("university/MyUniversityBuildingsScreen.qml"));
        app.Add<MyPlayerCollegeCupScreen>("MyPlayer/MyPlayerCollegeCup",
                                          QStringLiteral("myplayer/MyPlayerCollegeCupScreen.qml"));
        app.Add<FrontOfficeScreen>("Clubhouse/FrontOfficeScreen", QStringLiteral("office/FrontOfficeScreen.qml"));
        // As with the minor team, the main office screen lies directly in "Clubhouse/" and its
        // coach screens in a folder below it. This one is stored as
        // "Clubhouse/FrontOffice/FrontOfficeCoachesScreen".
        app.Add<FrontOfficeCoachesScreen>("Clubhouse/FrontOffice/FrontOfficeCoaches",
                                          QStringLiteral("office/FrontOfficeCoachesScreen.qml"));
        app.Add<FrontOfficeCoachDetailsScreen>("Clubhouse/FrontOffice/FrontOfficeCoachDetails",
                                               QStringLiteral("office/FrontOfficeCoachDetailsScreen.qml"));
        app.Add<FrontOfficeCoachPickerScreen>("Clubhouse/FrontOffice/FrontOfficeCoachPicker",
                                              QStringLiteral("office/FrontOfficeCoachPickerScreen.qml"));
        app.Add<FavoritePlayerScreen>("Lineup/FavoritePlayer", QStringLiteral("progress/FavoritePlayerScreen.qml"));
        app.Add<EpicModeScreen>("Epic/EpicModeScreen", QStringLiteral("progress/EpicModeScreen.qml"));
        app.Add<JerseyEditorScreen>("Clubhouse/JerseyEditorScreen", QStringLiteral("progress/JerseyEditorScreen.qml"));
        app.Add<AvatarCreatorScreen>("Lineup/AvatarCreator", QStringLiteral("progress/AvatarCreatorScreen.qml"));
        app.Add<HighSchoolMainScreen>("HighSchool/HighSchoolMain", QStringLiteral("highschool/HighSchoolMainScreen.qml"));
        app.Add<HighSchoolLineupScreen>("HighSchool/HighSchoolLineup",
                                        QStringLiteral("highschool/HighSchoolLineupScreen.qml"));
        app.Add<HighSchoolStandingsScreen>("HighSchool/HighSchoolStandings",
                                           QStringLiteral("highschool/HighSchoolStandingsScreen.qml"));
        app.Add<PlayerArrivalScreen>("PlayerArrival", QStringLiteral("player/PlayerArrivalScreen.qml"));
        // Rewrite looks for "Screen" anywhere in the text, not only at the end, so the trailing 2
        // stays last and no second suffix is added. "MyPlayer/MyFranchisePlayerScreen" without the
        // 2 is a different key and does not lead here.
        app.Add<MyFranchisePlayerScreen>("MyPlayer/MyFranchisePlayerScreen2",
                                         QStringLiteral("myplayer/MyFranchisePlayerScreen.qml"));
        // The constant in the class is the one place where this route is spelled.
        app.Add<MyPlayerFriendsScreen>(MyPlayerFriendsScreen::ROUTE, QStringLiteral("myplayer/MyPlayerFriendsScreen.qml"));
        app.Add<RivalryScreen>("Clubhouse/Rivalry", QStringLiteral("storyline/RivalryScreen.qml"));
        app.Add<DuzevuridiScreen>("Clubhouse/Duzevuridi", QStringLiteral("storyline/DuzevuridiScreen.qml"));
        app.Add<PersonaScreen>("Persona/PersonaScreen", QStringLiteral("storyline/PersonaScreen.qml"));
        app.Add<PersonaCreatorScreen>("Persona/PersonaCreator", QStringLiteral("storyline/PersonaCreatorScreen.qml"));
        // Where the constant is false the route is not registered, and loading it throws like any
        // unknown route. The lambda is no template, so the compiler checks the branch even then:
        // DevMenuScreen.h has to stay included in every build.
        if constexpr (AppConsts::HasDevMenu())
            app.Add<DevMenuScreen>(DevMenuScreen::ROUTE, QStringLiteral("dev/DevMenuScreen.qml"));
        app.Add<MyPlayerManagerTalkScreen>("MyPlayer/MyPlayerManagerTalk",
                                           QStringLiteral("myplayer/MyPlayerManagerTalkScreen.qml"));
        // Receives the table still open for additions. It runs after the entries above, so a
        // common route that repeats one of them throws from inside this call.
        OnlineRoutes::AddTo(app);
        // A sport may leave addRoutes unset and is then skipped; calling an unset one would fail.
        // The hooks run for all sports, not just the one being played, because the table is built
        // once while the game type is looked up anew at each LoadScreen.
        for (const auto& [type, sport] : AllSportScreens())
            if (sport.addRoutes) sport.addRoutes(app);
        HubRoutes::AddTo(app);
        // From here on the table is only reachable as const.
        return app;
    }();
    return routes;
}

// Appends "Screen" unless the text already contains it, with exact case, at any position:
// "Victory" gives "VictoryScreen", "More/MoreScreen" stays as it is, and an empty route gives
// "Screen". A folder name containing the word would suppress the suffix too. Applying it twice
// changes nothing more, which the code relies on: LoadScreen rewrites a route and Find rewrites it
// again.
std::string ScreenRoutes::Rewrite(const std::string& route) {
    return route.find("Screen") == std::string::npos ? route + "Screen" : route;
}

// Plain joining: the root ends in a slash, so `path` is given without one in front, as in
// "start/LoadingScreen.qml". Whether the file exists is not checked.
QUrl ScreenRoutes::ModuleLayout(const QString& path) {
    return QUrl(QStringLiteral("qrc:/qt/qml/XB/Ui/") + path);
}

void ScreenRoutes::Add(const std::string& route, const QUrl& layout, ScreenRoute::Factory create) {
    const std::string rewritten = Rewrite(route);
    // Checked on the rewritten key and before the insertion, so a refused route leaves the table
    // as it was. Only the common list counts; a sport's entry of the same name is no clash.
    if (Find(rewritten)) throw std::logic_error("Screen route registered twice: " + rewritten);
    routes_.push_back({rewritten, layout, std::move(create)});
}

// Registers a screen for one sport only. A key that the common list also holds is allowed and
// replaces the common screen while that sport is played; for the other sports the common one
// remains. Two entries of one sport with the same key throw.
void ScreenRoutes::AddForSport(GameType sport, const std::string& route, const QUrl& layout,
                               ScreenRoute::Factory create) {
    const std::string rewritten = Rewrite(route);
    // Creates an empty list on a sport's first route. The reference is needed for both the check
    // and the insertion, so that they work on the same list.
    std::vector<ScreenRoute>& own = sportRoutes_[sport];
    if (FindIn(own, rewritten)) throw std::logic_error("Sport screen route registered twice: " + rewritten);
    own.push_back({rewritten, layout, std::move(create)});
}

// Looks in the common list alone and gives null for an unknown route, even if some sport has it.
// Add uses this overload for its duplicate check.
const ScreenRoute* ScreenRoutes::Find(const std::string& route) const {
    return FindIn(routes_, Rewrite(route));
}

const ScreenRoute* ScreenRoutes::Find(const std::string& route, GameType sport) const {
    // A lookup with find instead of the index operator, which would insert a list and is not
    // available in a const method. A sport without routes of its own goes straight to the common
    // list.
    const auto own = sportRoutes_.find(sport);
    const ScreenRoute* sports = own == sportRoutes_.end() ? nullptr : FindIn(own->second, Rewrite(route));
    // The sport's entry wins, then the common one. Null comes back only when both miss, and
    // LoadScreen turns that into an exception.
    return sports ? sports : Find(route);
}

} // namespace xb
