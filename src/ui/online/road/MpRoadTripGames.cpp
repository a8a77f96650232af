// The road trip's games: the play button, the target pick, the start of a
// trip (answered with its arrival time, and an arrival notification), and
// the game at the arrival with its travel sheet, result and score.

#include "franchise/ChallengesEngine.h"
#include "model/TimeUtils.h"
#include "online/PellumService.h"
#include "online/VelkornApiHelper.h"
#include "state/GameSettings.h"
#include "state/NotificationHelper.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/TranslationService.h"
#include "ui/online/MpGameTravelDialog.h"
#include "ui/online/road/MpRoadPickGuildDialog.h"
#include "ui/online/road/MpRoadTripScreen.h"

#include <QFuture>
#include <stdexcept>

namespace xb {

void MpRoadTripScreen::OnPlayGameClick() {
    if (!currentMpProfile || currentMpProfile->RoadTripEnergy < 1) {
        ToastWithTranslation("mp_energy_error");
        return;
    }
    if (!guild) {
        ToastWithTranslation("mp_road_guild_none_error");
        return;
    }
    const long long arrival = currentMpProfile->RoadNextGameTime;
    if (arrival == 0) {
        PickGuildForGame();
        return;
    }
    if (TimeUtils::GetCurrentTimestamp() >= static_cast<double>(arrival)) PlayGameAtTripArrival();
}

void MpRoadTripScreen::PickGuildForGame() {
    if (!pickGuildDialog) return;
    const bool isAdmin = guild && currentMpProfile && guild->IsAdmin(*currentMpProfile);
    const QPointer<MpRoadTripScreen> self(this);
    pickGuildDialog->Show(this, isAdmin).then(this, [self](const std::optional<std::string>& tag) {
        if (!self || !self->pickGuildDialog) return;
        self->StartTripForGame(tag, self->pickGuildDialog->IsPinging());
    });
}

void MpRoadTripScreen::StartTripForGame(const std::optional<std::string>& guildId, bool isPinging) {
    if (!guildId) return;
    if (guild && *guildId == guild->GuildId) return;
    if (!currentMpProfile || currentMpProfile->RoadTripEnergy < 1) return;
    ShowActionLoading(GetString("mp_road_play_prepare"));
    const QPointer<MpRoadTripScreen> self(this);
    const auto fail = [self](const std::exception& e) {
        Logger::LogException(e);
        self->HideActionLoading();
        self->DisplayNetworkError();
    };
    const std::string session = GetSessionId().value_or("");
    const std::string tag = *guildId;
    const auto onStarted = [self, fail](const VelkornApiHelper::Task<MpApiResponse>& task) {
        if (!self) return;
        try {
            const auto reply = task.get();
            if (!reply || !reply->success) {
                self->HideActionLoading();
                self->DisplayMpError(reply);
                return;
            }
            self->OnTripStarted(*reply);
        } catch (const std::exception& e) {
            fail(e);
        }
    };
    const auto onTarget = [self, fail, session, tag, isPinging,
                           onStarted](const VelkornApiHelper::Task<MpGuild>& task) {
        if (!self) return;
        try {
            const auto target = task.get();
            if (!target || !target->success) throw std::runtime_error("Null result or false success");
            PellumService::SaveGuildAttackInHistory(*target, tag);
            if (!StartRequest(
                    [&] { VelkornApiHelper::StartRoadTripGame(session, tag, isPinging, onStarted); }))
                throw std::runtime_error("The trip could not be asked for");
        } catch (const std::exception& e) {
            fail(e);
        }
    };
    if (!StartRequest([&] { VelkornApiHelper::GetGuildById(session, tag, onTarget); }))
        fail(std::runtime_error("The target guild could not be asked for"));
}

void MpRoadTripScreen::OnTripStarted(const MpApiResponse& reply) {
    HideActionLoading();
    ToastWithTranslation("mp_road_start_game_success");
    SendAnalyticsEvent("EVENT_ROAD_START_GAME");
    const long long arrival = reply.Points;
    if (currentMpProfile) currentMpProfile->RoadNextGameTime = arrival;
    UpdateUi();
    // Scheduled once, here: a fast travel later leaves it where it is.
    const auto settings = GetGameSettings();
    if (settings && settings->HasEnabledDailyBonusNotifications && TranslationService::Instance())
        NotificationHelper::ScheduleRoadTripNotification(
            *settings, *TranslationService::Instance(),
            ArrivalNotificationMinutes(arrival, TimeUtils::GetCurrentTimestamp()));
}

void MpRoadTripScreen::PlayGameAtTripArrival() {
    ShowActionLoading(GetString("mp_play_loading", {coachTeam ? coachTeam->Name : std::string()}));
    const QPointer<MpRoadTripScreen> self(this);
    const auto fail = [self](const std::exception& e) {
        Logger::LogException(e);
        self->HideActionLoading();
        self->ToastWithTranslation("mp_play_game_error");
    };
    const bool started = StartRequest([&] {
        VelkornApiHelper::PlayRoadTripGame(
            GetSessionId().value_or(""), [self, fail](const VelkornApiHelper::Task<MpRoadGameScore>& task) {
                if (!self) return;
                try {
                    auto reply = task.get();
                    if (!reply) throw std::runtime_error("Null result");
                    self->OnGamePlayed(std::make_shared<MpRoadGameScore>(std::move(*reply)));
                } catch (const std::exception& e) {
                    fail(e);
                }
            });
    });
    if (!started) fail(std::runtime_error("The game could not be asked for"));
}

void MpRoadTripScreen::OnGamePlayed(std::shared_ptr<MpRoadGameScore> result) {
    DisplayMpResultAfterTravel(result);
}

void MpRoadTripScreen::DisplayMpResultAfterTravel(std::shared_ptr<MpRoadGameScore> result) {
    HideActionLoading();
    const QPointer<MpRoadTripScreen> self(this);
    const auto afterTravel = [self, result] {
        if (!self) return;
        try {
            if (self->travelDialog) self->travelDialog->Hide(false);
            self->DisplayResultLayout(*result);
            self->NavigateToScreen("Game/GameScoreScreen", std::make_shared<GameScoreArgs>(result));
            if (result->IsPlayerWin())
                self->Toast(self->GetString("mp_game_win", {result->GetLoserCity()}));
            else
                self->Toast(self->GetString("mp_game_loss", {result->GetWinnerCity()}));
            ChallengesEngine::GetInstance().AddProgressToChallengesOfType(
                ChallengesEngine::ChallengeType::PLAY_ROAD_GAMES, 1, true);
            self->LoadRoadTripInfo();
            self->LoadUserInfo([self](bool) {
                if (self) self->UpdateUi();
            });
            self->SendAnalyticsEvent("EVENT_ROAD_PLAY");
            if (result->IsPlayerWin()) {
                self->SendEvent("EVENT_ROAD_PLAY_WIN");
                if (FxManager::Instance()) FxManager::Instance()->PlaySound(FxManager::SUCCESS);
            } else {
                self->SendEvent("EVENT_ROAD_PLAY_LOSS");
            }
            self->OnAnalyticsActivityDone("mp_road");
        } catch (const std::exception& e) {
            Logger::LogException(e);
            self->ToastWithTranslation("mp_play_game_error");
        }
    };
    if (!travelDialog) {
        afterTravel();
        return;
    }
    travelDialog->Show(GetString("mp_road_title"), *result, afterTravel);
}

void MpRoadTripScreen::DisplayResultLayout(const MpRoadGameScore& result) {
    if (!ResultLayout) return;
    ResultLayout->setVisible(true);
    ResultLayout->setOpacity(1.0);
    SetText(ResultPointsLabel, std::to_string(result.EarnedPoints));
    SetText(ResultMoneyLabel, std::to_string(result.GoldReward));
}

void MpRoadTripScreen::OnResultLayoutClick() {
    AnimationUtils::FadeOut(ResultLayout);
}

} // namespace xb
