/*
 * Runs the mode in which the user's team wears down an opponent the server keeps. ultimateTeam is
 * the state the rest works from: a load replaces it, FillModeUi draws it, and ChooseBeforePlay and
 * SendPlayRequest read it. Opening loads the account and then the team. After a game the result is
 * drawn from the team still held, and AfterResult loads the next state. The loads are
 * asynchronous, so their callbacks hold a QPointer and stop if the screen is gone.
 */
#include "ui/online/ultimate/MpUltimateTeamScreen.h"

#include "online/PellumService.h"
#include "state/AnalyticsConstants.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"

#include <QVariant>
#include <algorithm>
#include <stdexcept>

namespace xb {

// Countdown, special rule and rank are switched off in the base, in line with the header's
// overrides that return no end time, no countdown key and no modifier.
MpUltimateTeamScreen::MpUltimateTeamScreen(QQuickItem* root)
    : MpModeScreen(root, {.countdown = false, .specialRule = false, .rank = false}) {
    BindWidget(OpponentBackground, "OpponentBackground");
    BindWidget(OpponentLogo, "OpponentLogo", WidgetKind::Image);
    BindWidget(OpponentName, "OpponentName", WidgetKind::Text);
    BindWidget(HealthBar, "HealthBar");
    BindWidget(HealthLabel, "HealthLabel", WidgetKind::Text);
    BindWidget(PointsLabel, "PointsLabel", WidgetKind::Text);
    BindWidget(PlayButton, "PlayButton");
    BindWidget(ResultLayout, "ResultLayout");
    BindWidget(ResultTeamLogo, "ResultTeamLogo", WidgetKind::Image);
    BindWidget(ResultPointsLabel, "ResultPointsLabel", WidgetKind::Text);
    ConnectClick("CloseResultButton", [this] { SetVisible(ResultLayout, false); });
}

void MpUltimateTeamScreen::TakeCachedState() {
    ultimateTeam = PellumService::GetUltimateTeamFromCache();
}

void MpUltimateTeamScreen::StartServerReload() {
    const QPointer<MpUltimateTeamScreen> self(this);
    LoadUserInfo([self](bool loaded) {
        if (!self) return;
        if (loaded) self->UpdateUi();
        // The team is requested even if the account did not load; that failure only skips the
        // first redraw.
        self->LoadUltimateTeamInfo();
    });
}

void MpUltimateTeamScreen::LoadUltimateTeamInfo(std::function<void()> done) {
    const QPointer<MpUltimateTeamScreen> self(this);
    // Loads overlap (the opening's and the one after a game): only the latest is shown.
    const int generation = ++loadGeneration_;
    // Each outcome ends here: a team that came, a failed reply, or a request that did not start. A
    // null team means failure, which keeps the team already shown and raises a toast.
    const auto finish = [self, done, generation](std::shared_ptr<MpUltimateTeam> team) {
        if (!self) return;
        // With loads 1 and 2 under way loadGeneration_ is 2, so reply 1 changes nothing on the
        // screen. Its done still runs, so whoever waits for that load is not left hanging.
        if (generation == self->loadGeneration_) {
            if (team)
                self->ultimateTeam = std::move(team);
            else
                self->ToastWithTranslation("tournament_load_error");
            self->UpdateUi();
        }
        if (done) done();
    };
    // The outer lambda borrows locals by reference and so has to run within this call. The reply
    // callback copies finish and can outlive it.
    const bool started = StartRequest([&] {
        PellumService::GetUltimateTeam(
            GetSessionId().value_or(""), false, [finish](const VelkornApiHelper::Task<MpUltimateTeam>& task) {
                std::shared_ptr<MpUltimateTeam> team;
                // An empty reply and a refusal are thrown so that they share one path with
                // whatever task.get() throws: the error is logged and team stays null.
                try {
                    const auto reply = task.get();
                    if (!reply) throw std::runtime_error("No ultimate team came");
                    // A refusal names no opponent: the team shown stays.
                    if (!reply->success)
                        throw std::runtime_error("The ultimate team was refused: " + reply->message);
                    team = std::make_shared<MpUltimateTeam>(*reply);
                } catch (const std::exception& e) {
                    Logger::LogException(e);
                }
                finish(std::move(team));
            });
    });
    if (!started) finish(nullptr);
}

int MpUltimateTeamScreen::ModeEnergy() const {
    return currentMpProfile ? currentMpProfile->UltimateTeamEnergy : 0;
}

std::string MpUltimateTeamScreen::EnergyText() const {
    return GetString("mp_ultimate_team_energy_label", std::to_string(ModeEnergy()));
}

void MpUltimateTeamScreen::ChooseBeforePlay(std::function<void(int side)> play) {
    // Before the first load there is no opponent to play; the button says so by staying off.
    if (!ultimateTeam || !ultimateTeam->OpponentTeam) return;
    // An opponent at 0 health or below cannot be played, so the toast is shown and play is never
    // called.
    if (ultimateTeam->RemainingHealthPoints < 1) {
        ToastWithTranslation("mp_ultimate_dead");
        return;
    }
    // This mode has no side to choose, and SendPlayRequest ignores its argument.
    play(-1);
}

void MpUltimateTeamScreen::SendPlayRequest(int) {
    // Reset before the request, so a game whose reply brings no points shows 0 and not the points
    // of the game before.
    pointsEarned_ = 0;
    PellumService::PlayUltimateTeamGame(
        GetSessionId().value_or(""), currentMpProfile, ultimateTeam,
        PlayReply<MpUltimateGameScore>(
            [this](const MpUltimateGameScore& reply) { pointsEarned_ = reply.UltimateTeamPointsEarned; }));
}

std::string MpUltimateTeamScreen::TravelTitle() const {
    return GetString("tournament_title");
}

void MpUltimateTeamScreen::DisplayResultLayout(const MpGameScore&) {
    if (!ResultLayout) return;
    ResultLayout->setOpacity(1);
    ResultLayout->setVisible(true);
    // The opponent just played, before the reload names the next one.
    if (ResultTeamLogo && ultimateTeam && ultimateTeam->OpponentTeam) {
        ResultTeamLogo->setProperty("logo", QString::fromStdString(ultimateTeam->OpponentTeam->Logo));
        ResultTeamLogo->setProperty("teamColor", QString::fromStdString(ultimateTeam->OpponentTeam->Color));
    }
    // The points were stored by the reply callback in SendPlayRequest, so the score passed in is
    // not needed.
    SetText(ResultPointsLabel, std::to_string(pointsEarned_));
}

void MpUltimateTeamScreen::AfterResult(std::function<void()> done) {
    const QPointer<MpUltimateTeamScreen> self(this);
    // done waits for the new team or for the failure of its load, and is dropped if the screen has
    // gone in the meantime.
    LoadUltimateTeamInfo([self, done = std::move(done)] {
        if (self) done();
    });
}

void MpUltimateTeamScreen::SendPlayEvents(const MpGameScore& score) {
    // The play event goes out for a win and a loss alike; a win adds a second event.
    SendAnalyticsEvent(AnalyticsConstants::EVENT_MP_ULTIMATE_PLAY);
    if (score.IsPlayerWin()) SendEvent(AnalyticsConstants::EVENT_MP_ULTIMATE_PLAY_WIN);
}

void MpUltimateTeamScreen::FillModeUi() {
    // Both parts may be missing, as the screen can be drawn before the first load. The button is
    // then off and the health text is emptied.
    const bool hasOpponent = ultimateTeam && ultimateTeam->OpponentTeam;
    if (PlayButton) PlayButton->setEnabled(hasOpponent);
    if (hasOpponent) {
        FillOpponent(*ultimateTeam->OpponentTeam);
        FillHealth(ultimateTeam->RemainingHealthPoints, ultimateTeam->TotalHealthPoints);
    } else {
        SetText(OpponentName, GetString("mp_ultimate_team_no_opponent"));
        SetText(HealthLabel, "");
    }
    SetText(PointsLabel, std::to_string(currentMpProfile ? currentMpProfile->UltimateTeamPoints : 0));
}

void MpUltimateTeamScreen::FillOpponent(const MpPellumTeam& opponent) {
    const QColor color = ColorUtils::ParseColor(opponent.Color);
    if (OpponentBackground) {
        OpponentBackground->setProperty("city", QString::fromStdString(opponent.City));
        OpponentBackground->setProperty("tint", color);
    }
    if (OpponentLogo) {
        OpponentLogo->setProperty("logo", QString::fromStdString(opponent.Logo));
        OpponentLogo->setProperty("teamColor", QString::fromStdString(opponent.Color));
    }
    SetText(OpponentName, opponent.teamCompleteName());
}

void MpUltimateTeamScreen::FillHealth(int remaining, int total) {
    SetText(HealthLabel, GetString("mp_ultimate_team_health_formatter", {remaining, total}));
    // Raising the total to at least 1 keeps the upper bound of std::clamp from falling below its
    // lower one and gives the bar a range. A remaining 120 of 100 draws as 100, and -5 of 0 as 0
    // of 1, while the label shows the numbers as they came.
    const int most = std::max(total, 1);
    if (HealthBar)
        QMetaObject::invokeMethod(HealthBar, "updateBar", Q_ARG(QVariant, std::clamp(remaining, 0, most)),
                                  Q_ARG(QVariant, 0), Q_ARG(QVariant, most));
}

} // namespace xb
