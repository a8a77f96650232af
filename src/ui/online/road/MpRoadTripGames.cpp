// The road trip's games: the choice before the play button's game, the
// target pick, the start of a trip (answered with its arrival time, and an
// arrival notification), and what the game at the arrival adds to the mode
// screen's steps: its result layout, its reloads and its events.

#include "franchise/ChallengesEngine.h"
#include "model/TimeUtils.h"
#include "online/PellumService.h"
#include "online/VelkornApiHelper.h"
#include "state/GameSettings.h"
#include "state/NotificationHelper.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/TranslationService.h"
#include "ui/online/road/MpRoadPickGuildDialog.h"
#include "ui/online/road/MpRoadTripScreen.h"

#include <QFuture>
#include <stdexcept>

namespace xb {

void MpRoadTripScreen::ChooseBeforePlay(std::function<void(int side)> play) {
    if (!guild) {
        ToastWithTranslation("mp_road_guild_none_error");
        return;
    }
    const long long arrival = currentMpProfile ? currentMpProfile->RoadNextGameTime : 0;
    if (arrival == 0) {
        PickGuildForGame();
        return;
    }
    // Still on the road: the button is hidden until the arrival anyway.
    if (TimeUtils::GetCurrentTimestamp() >= static_cast<double>(arrival)) play(-1);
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
    StartLoading(GetString("mp_road_play_prepare"));
    const QPointer<MpRoadTripScreen> self(this);
    const auto fail = [self](const std::exception& e) {
        Logger::LogException(e);
        self->HideLoading();
        self->DisplayNetworkError();
    };
    const std::string session = GetSessionId().value_or("");
    const std::string tag = *guildId;
    const auto onStarted = [self, fail](const VelkornApiHelper::Task<MpApiResponse>& task) {
        if (!self) return;
        try {
            const auto reply = task.get();
            if (!reply || !reply->success) {
                self->HideLoading();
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
    HideLoading();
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

void MpRoadTripScreen::SendPlayRequest(int) {
    goldReward_ = 0;
    VelkornApiHelper::PlayRoadTripGame(
        GetSessionId().value_or(""),
        PlayReply<MpRoadGameScore>([this](const MpRoadGameScore& reply) { goldReward_ = reply.GoldReward; }));
}

// Filled before the score opens: it is what the user finds on coming back.
void MpRoadTripScreen::BeforeScoreScreen(const MpGameScore& score) {
    if (!ResultLayout) return;
    ResultLayout->setVisible(true);
    ResultLayout->setOpacity(1.0);
    SetText(ResultPointsLabel, std::to_string(score.EarnedPoints));
    SetText(ResultMoneyLabel, std::to_string(goldReward_));
}

// The game's reply is not applied: the reloaded account brings the energy,
// the points and the end of the trip.
void MpRoadTripScreen::AfterResult(std::function<void()> done) {
    ChallengesEngine::GetInstance().AddProgressToChallengesOfType(
        ChallengesEngine::ChallengeType::PLAY_ROAD_GAMES, 1, true);
    LoadRoadTripInfo();
    const QPointer<MpRoadTripScreen> self(this);
    LoadUserInfo([self, done = std::move(done)](bool) {
        if (!self) return;
        self->UpdateUi();
        done();
    });
}

void MpRoadTripScreen::SendPlayEvents(const MpGameScore& score) {
    SendAnalyticsEvent("EVENT_ROAD_PLAY");
    SendEvent(score.IsPlayerWin() ? "EVENT_ROAD_PLAY_WIN" : "EVENT_ROAD_PLAY_LOSS");
    OnAnalyticsActivityDone("mp_road");
}

void MpRoadTripScreen::OnResultLayoutClick() {
    AnimationUtils::FadeOut(ResultLayout);
}

} // namespace xb
