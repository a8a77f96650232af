#include "ui/franchise/ClubhouseScreen.h"

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerEngine.h"
#include "careers/ProdigyEngine.h"
#include "model/Logger.h"
#include "model/MinorTeam.h"
#include "model/SeasonConfig.h"
#include "sports/baseball/HighSchoolEngine.h"
#include "state/DataContainer.h"
#include "text/INeverendingEngine.h"
#include "ui/framework/BottomView.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/TeamHeaderOrion.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/franchise/ClubhouseCell.h"

#include <QQuickItem>
#include <algorithm>

namespace xb {
namespace {

constexpr int SEASONS_BEFORE_PRODIGY = 2;
constexpr int SEASONS_BEFORE_HIGH_SCHOOL = 2;

// The cells and the handler each one calls.
struct Entry {
    const char* cell;
    void (ClubhouseScreen::*handler)();
};
constexpr Entry ENTRIES[] = {
    {"RosterButton", &ClubhouseScreen::OnRosterClick},
    {"FreeAgentsButton", &ClubhouseScreen::OnFreeAgentsClick},
    {"FrontOfficeButton", &ClubhouseScreen::OnFrontOfficeClick},
    {"MinorTeamButton", &ClubhouseScreen::OnMinorTeamClick},
    {"DraftButton", &ClubhouseScreen::OnDraftClick},
    {"TradesButton", &ClubhouseScreen::OnTradesClick},
    {"StadiumButton", &ClubhouseScreen::OnStadiumClick},
    {"ScoutingButton", &ClubhouseScreen::OnInternationalScoutingClick},
    {"AwardsButton", &ClubhouseScreen::OnAwardsClick},
    {"HallOfFameButton", &ClubhouseScreen::OnHallOfFameClick},
    {"AchievementsButton", &ClubhouseScreen::OnAchievementsClick},
    {"RivalryButton", &ClubhouseScreen::OnRivalryClick},
    {"ProdigyButton", &ClubhouseScreen::OnProdigyClick},
    {"HighSchoolButton", &ClubhouseScreen::OnHighSchoolClick},
};

} // namespace

ClubhouseScreen::ClubhouseScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    // The free-agents entry, whose caption college mode renames.
    BindWidget(FreeAgentsText, "FreeAgentsButton");
    BindWidget(HighSchoolButton, "HighSchoolButton");
    if (auto* bar = qobject_cast<QQuickItem*>(FindObject("BottomView"))) bottomView_ = new BottomView(bar, this);
    if (auto* header = qobject_cast<QQuickItem*>(FindObject("TeamHeaderOrion")))
        teamHeader_ = new TeamHeaderOrion(header, header);
    for (const Entry& entry : ENTRIES) {
        auto* cell = qobject_cast<QQuickItem*>(FindObject(entry.cell));
        if (!cell) continue;
        ClubhouseCells.push_back(new ClubhouseCell(cell, cell));
        ConnectClick(entry.cell, [this, handler = entry.handler] { (this->*handler)(); });
    }
    if (auto* jerseyCell = qobject_cast<QQuickItem*>(FindObject("JerseyEditorButton")))
        ClubhouseCells.push_back(new ClubhouseCell(jerseyCell, jerseyCell));
    ConnectClick("JerseyEditorButton", [this] { Open("Clubhouse/JerseyEditorScreen", nullptr); });
}

void ClubhouseScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (bottomView_) bottomView_->InitScreenManager(ScreenManager);
    UpdateHeaderUi();
    UpdateCellUi();
    SetVisible(HighSchoolButton, HasHighSchool() && playerProfile &&
                                     playerProfile->SeasonsCount >= SEASONS_BEFORE_HIGH_SCHOOL &&
                                     !IsInMyPlayerMode());
    if (fromBack && coachTeam) InitTutorialIfNeeded();
}

void ClubhouseScreen::UpdateHeaderUi() {
    if (teamHeader_ && coachTeam) teamHeader_->SetTeam(*coachTeam, false);
}

void ClubhouseScreen::UpdateCellUi() {
    if (!coachTeam) return;
    const QColor color = ColorUtils::ParseColor(coachTeam->Color);
    const bool dark = UiEnvironment::Instance().IsDarkModeEnabled();
    for (ClubhouseCell* cell : ClubhouseCells) cell->SetColor(color, dark);
    if (IsCollegeMode() && FreeAgentsText)
        FreeAgentsText->setProperty("caption", QString::fromStdString(GetString("free_agents_college")));
}

bool ClubhouseScreen::IsLocked(bool locked) {
    if (locked) ToastWithTranslation("my_player_feature_locked");
    return locked;
}

bool ClubhouseScreen::IsCoachCareer() const {
    return season && season->SeasonConfig && season->SeasonConfig->IsCoachCareerMode;
}

bool ClubhouseScreen::HasHighSchool() const {
    return HighSchoolEngine::GetInstance().HasHighSchool();
}

void ClubhouseScreen::Open(const std::string& route, std::shared_ptr<INavigationArgs> args) {
    try {
        NavigateToScreen(route, std::move(args));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void ClubhouseScreen::OnRosterClick() {
    if (!coachTeam) return;
    auto args = std::make_shared<LineupArgs>();
    args->IsRosterMode = true;
    args->TeamId = coachTeam->Id;
    Open("Lineup/LineupScreen", args);
}

void ClubhouseScreen::OnFreeAgentsClick() {
    if (IsLocked(IsInMyPlayerMode())) return;
    auto args = std::make_shared<LineupArgs>();
    args->IsFreeAgents = true;
    Open("Lineup/LineupScreen", args);
}

void ClubhouseScreen::OnFrontOfficeClick() {
    Open("Clubhouse/FrontOfficeScreen");
}

void ClubhouseScreen::OnMinorTeamClick() {
    if (IsLocked(IsInMyPlayerMode() || IsCollegeMode())) return;
    Open("Clubhouse/MinorTeamScreen");
}

void ClubhouseScreen::OnDraftClick() {
    if (IsLocked(IsInMyPlayerMode() || IsCollegeMode())) return;
    OpenDraftScreen();
}

void ClubhouseScreen::OnTradesClick() {
    if (IsLocked(IsInMyPlayerMode() || IsCollegeMode()) || !season) return;
    if (!season->AreTradesOpen()) {
        const bool godMode = season->SeasonConfig && season->SeasonConfig->IsGodMode;
        if (!godMode) {
            ToastWithTranslation("trades_closed");
            return;
        }
        ToastWithTranslation("settings_god_mode_trade_override");
    }
    const bool hasOffers = !DataContainer::Instance().getListTradeOffers().empty();
    Open(hasOffers ? "Clubhouse/TradesListScreen" : "Clubhouse/TradesScreen");
}

void ClubhouseScreen::OnStadiumClick() {
    bool locked = IsCollegeMode();
    if (!locked && IsInMyPlayerMode()) {
        const auto player = MyPlayerEngine::GetInstance().GetPlayer();
        locked = player && player->DoesNotWantToManageStadium;
    }
    if (IsLocked(locked)) return;
    Open("Stadium/StadiumMainScreen");
}

void ClubhouseScreen::OnInternationalScoutingClick() {
    if (IsLocked(IsInMyPlayerMode() || IsCollegeMode()) || !season) return;
    if (!season->IsInternationalScoutingOpen() && !season->IsOffseason) {
        ToastWithTranslation("international_time_period");
        return;
    }
    Open("Scouting/Scouting");
}

void ClubhouseScreen::OnAwardsClick() {
    Open("Clubhouse/AwardsScreen");
}

void ClubhouseScreen::OnHallOfFameClick() {
    if (IsLocked(IsCollegeMode())) return;
    Open("Clubhouse/HofScreen");
}

void ClubhouseScreen::OnAchievementsClick() {
    if (IsLocked(IsInMyPlayerMode())) return;
    Open("Clubhouse/Achievements");
}

void ClubhouseScreen::OnRivalryClick() {
    if (IsLocked(IsInMyPlayerMode() || IsCollegeMode())) return;
    if (IsCoachCareer()) {
        ToastWithTranslation("career_mode_feature_disabled");
        return;
    }
    const auto storyline = DataContainer::Instance().GetNeverendingEngine();
    if (playerProfile && storyline && storyline->HasStartedMorvathChapter(*playerProfile)) {
        if (playerProfile->IsMorvathDisabled)
            ToastWithTranslation("rivalry_error_disabled");
        else
            Open("Clubhouse/Rivalry");
        return;
    }
    const bool holdsTheAward =
        coachTeam && std::find(coachTeam->ListTeamTitles.begin(), coachTeam->ListTeamTitles.end(),
                               SportsTeam::AWARD_BREMMIK_AWARD) != coachTeam->ListTeamTitles.end();
    ToastWithTranslation(holdsTheAward ? "rivalry_locked_open_soon" : "rivalry_locked");
}

void ClubhouseScreen::OnProdigyClick() {
    const bool specialMode = season && season->SeasonConfig &&
                             season->SeasonConfig->SpecialSelectedGameMode != SeasonConfig::SpecialGameMode::None;
    if (IsLocked(IsInMyPlayerMode() || specialMode)) return;
    if (IsCoachCareer()) {
        ToastWithTranslation("career_mode_feature_disabled");
        return;
    }
    if (playerProfile && !playerProfile->HasPlayedProdigy && playerProfile->SeasonsCount < SEASONS_BEFORE_PRODIGY) {
        ToastWithTranslation("prodigy_season_unlock");
        return;
    }
    if (playerProfile && playerProfile->HasPlayedProdigy && season && !OpenFurtherProdigy()) return;
    Open("Prodigy/ProdigyCreateScreen");
}

bool ClubhouseScreen::OpenFurtherProdigy() {
    const auto minorTeam = DataContainer::Instance().FindMinorTeam();
    const MinorTeam* farm = minorTeam.get();
    if (ProdigyEngine::CanHaveFabulousPlayer(*playerProfile, *season, farm, true)) return true;
    if (ProdigyEngine::CanHaveFabulousPlayer(*playerProfile, *season, farm, false)) {
        ToastWithTranslation("prodigy_fabulous_comeback_later");
        return false;
    }
    ToastWithTranslation("prodigy_already_played");
    if (coachTeam)
        for (const auto& player : coachTeam->GetListAllPlayers())
            if (const auto* baseball = dynamic_cast<const BaseballPlayer*>(player.get()); baseball && baseball->IsProdigy) {
                SeePlayerDetails(coachTeam, player, false);
                break;
            }
    return false;
}

void ClubhouseScreen::OnHighSchoolClick() {
    if (!HasHighSchool()) return;
    Open("HighSchool/HighSchoolMain");
}

} // namespace xb
