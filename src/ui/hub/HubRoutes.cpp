#include "ui/hub/HubRoutes.h"

#include "ui/framework/ScreenRoutes.h"
#include "ui/hub/LayoutFrameScreen.h"
#include "ui/hub/NextGameScreen.h"

namespace xb {
namespace {

struct Frame {
    const char* route;
    const char* analyticsName;
    const char* titleKey;
};

// Every route the hub, its cards and its bottom bar open.
constexpr Frame FRAMES[] = {
    {"Game/GameScoreScreen", "SCREEN_GAMESCORE", "frame_title_game_score"},
    {"Game/TeamMatchup", "SCREEN_TEAM_MATCHUP", "frame_title_matchup"},
    {"Game/Interviews", "SCREEN_INTERVIEWS", "frame_title_interviews"},
    {"EndSeasonScreen", "SCREEN_END_SEASON", "frame_title_end_season"},
    {"SeasonScreen", "SCREEN_SEASON", "frame_title_season"},
    {"InboxScreen", "SCREEN_INBOX_LIST", "frame_title_inbox"},
    {"InboxNewsScreen", "SCREEN_NEWS", "frame_title_news"},
    {"Challenges", "SCREEN_CHALLENGES", "frame_title_challenges"},
    {"Lineup/LineupScreen", "SCREEN_LINEUP", "frame_title_lineup"},
    {"Lineup/PlayerDetailsScreen", "SCREEN_PLAYER_DETAILS", "frame_title_player"},
    {"Stadium/StadiumMainScreen", "SCREEN_STADIUM", "frame_title_stadium"},
    {"Clubhouse/ClubhouseScreen", "SCREEN_CLUBHOUSE", "frame_title_clubhouse"},
    {"Clubhouse/TrainingScreen", "SCREEN_TRAINING", "frame_title_training"},
    {"Clubhouse/DraftScreen", "SCREEN_DRAFT", "frame_title_draft"},
    {"Clubhouse/Achievements", "SCREEN_ACHIEVEMENTS", "frame_title_achievements"},
    {"Scouting/ScoutingProspects", "SCREEN_SCOUTING_PROSPECTS", "frame_title_prospects"},
    {"More/MoreScreen", "SCREEN_MORE", "frame_title_more"},
    {"More/Help", "SCREEN_HELP", "frame_title_help"},
    {"Clubhouse/TradesListScreen", "SCREEN_LIST_TRADES", "frame_title_trades"},
    {"Clubhouse/TradesScreen", "SCREEN_TRADE", "frame_title_trades"},
    {"Clubhouse/MinorTeamScreen", "SCREEN_MINOR_TEAM", "frame_title_minor_team"},
    {"Clubhouse/FrontOffice", "SCREEN_FRONT_OFFICE", "frame_title_front_office"},
    {"Clubhouse/Duzevuridi", "SCREEN_DUZEVURIDI", "frame_title_duzevuridi"},
    {"Lineup/FavoritePlayer", "SCREEN_FAVORITE_PLAYER", "frame_title_favorite_player"},
    {"Lineup/ContractOfferScreen", "SCREEN_CONTRACT_OFFER", "frame_title_contract_offer"},
    {"Scouting/DraftScouts", "SCREEN_DRAFT_SCOUTS", "frame_title_scouts"},
    {"Scouting/DraftScoutDetails", "SCREEN_DRAFT_SCOUT_DETAILS", "frame_title_scouts"},
    {"Scouting/Scouting", "SCREEN_SCOUTING", "frame_title_scouts"},
    {"MP/MpLogin", "SCREEN_MP_LOGIN", "frame_title_online"},
    {"MP/MpDashboard", "SCREEN_MP_DASHBOARD", "frame_title_online"},
    {"Lineup/RankingsScreen", "SCREEN_RANKINGS", "frame_title_rankings"},
};

} // namespace

void HubRoutes::AddTo(ScreenRoutes& routes) {
    routes.Add<NextGameScreen>("NextGameScreen", QStringLiteral("hub/NextGameScreen.qml"));
    const QUrl frame = ScreenRoutes::ModuleLayout(QStringLiteral("hub/LayoutFrame.qml"));
    for (const Frame& entry : FRAMES) {
        if (routes.Find(entry.route)) continue;
        routes.Add(entry.route, frame,
                   [analyticsName = std::string(entry.analyticsName),
                    titleKey = std::string(entry.titleKey)](QQuickItem* root) -> AbstractScreen* {
                       return new LayoutFrameScreen(root, analyticsName, titleKey);
                   });
    }
}

} // namespace xb
