// The online hub's server actions: the ranked and friendly games, shown
// through the travel sheet and the game-score screen, the lineup save and
// the tournament entry. Each covers the hub's actions with the loading
// layer while it waits; the server keeps energy, points and rankings, and
// the next account reload brings them back.

#include "franchise/AchievementsEngine.h"
#include "franchise/ChallengesEngine.h"
#include "online/LiveOpsManager.h"
#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "online/VelkornApiHelper.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/online/MpDashboardScreen.h"
#include "ui/online/MpGameTravelDialog.h"

#include <algorithm>
#include <cctype>

namespace xb {
namespace {

constexpr int ACHIEVEMENT_RANKED_GAME = 37;
constexpr int ACHIEVEMENT_TOURNAMENT = 36;

void PlaySound(FxManager::AvailableSounds sound) {
    if (FxManager::Instance()) FxManager::Instance()->PlaySound(sound);
}

} // namespace

void MpDashboardScreen::OnPlayRankedGameClick() {
    // A ranked game costs at least one energy as the last loaded profile shows it. A missing
    // profile is refused with the same toast, so PlayGame is not reached from here without one.
    if (!currentMpProfile || currentMpProfile->energy < 1) {
        ToastWithTranslation("mp_energy_error");
        return;
    }
    PlaySound(FxManager::PRIMARY_CLICK);
    PlayGame(true, {});
}

void MpDashboardScreen::StartFriendlyGame(const std::string& gamerTag) {
    std::string tag = gamerTag;
    // The lambda takes an unsigned char because std::toupper is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    PlayGame(false, tag);
}

// Both kinds of game share this path: cover the actions, send the request, then either show the
// refusal or pass the score to OnGamePlayed. The reply handler holds a QPointer, so an answer that
// comes after the hub is gone is dropped.
void MpDashboardScreen::PlayGame(bool isRanked, const std::string& gamerTag) {
    // The points are read before the request goes out, because an account reload may change the
    // profile before the analytics event reports them as the value before the game.
    const int pointsBefore = currentMpProfile ? currentMpProfile->pts : 0;
    ShowActionLoading(GetString("mp_play_loading", {coachTeam ? coachTeam->Name : std::string()}));
    const QPointer<MpDashboardScreen> self(this);
    const auto onReply = [self, isRanked, gamerTag, pointsBefore](const VelkornApiHelper::Task<MpGameScore>& task) {
        if (!self) return;
        std::shared_ptr<MpGameScore> score;
        std::exception_ptr failure;
        try {
            // An empty reply leaves score null without an exception, so the refusal below is then
            // shown with a null failure.
            if (auto reply = task.get()) score = std::make_shared<MpGameScore>(std::move(*reply));
        } catch (const std::exception& e) {
            Logger::LogException(e);
            failure = std::current_exception();
        }
        if (!score) {
            self->HideActionLoading();
            self->DisplayRefusal(failure, "mp_play_game_error");
            return;
        }
        self->OnGamePlayed(isRanked, gamerTag, pointsBefore, std::move(score));
    };
    const bool started = StartRequest([&] {
        if (isRanked)
            VelkornApiHelper::PlayRankedGame(GetSessionId().value_or(""), onReply);
        else
            VelkornApiHelper::PlayFriendlyGame(GetSessionId().value_or(""), gamerTag, false, onReply);
    });
    // Once the request has started, the reply handler takes the loading layer down. Otherwise that
    // must happen here, or the actions would stay covered.
    if (started) return;
    HideActionLoading();
    ToastWithTranslation("mp_play_game_error");
}

// The screen and the sounds wait for the travel sheet, so the bookkeeping is passed along as a
// callback and runs after the score screen has been opened. The score is a shared pointer because
// that callback, the travel step and the score screen all use it.
void MpDashboardScreen::OnGamePlayed(bool isRanked, const std::string& gamerTag, int pointsBefore,
                                     std::shared_ptr<MpGameScore> score) {
    const std::string title = GetString(isRanked ? "mp_play_ranked_game" : "mp_play_friendly_game");
    DisplayMpResultAfterTravel(title, score, [this, isRanked, gamerTag, pointsBefore, score] {
        try {
            // A friendly game ends here: it goes into the friends' history under the tag that was
            // typed and earns no challenge progress or achievement.
            if (!isRanked) {
                SendAnalyticsEvent("EVENT_MP_PLAY_GAME_UNRANKED");
                PellumService::SaveFriendInHistory(*score, gamerTag);
                return;
            }
            SendAnalyticsEvent("EVENT_MP_PLAY_GAME_RANKED");
            if (score->IsPlayerWin()) {
                SendEvent("EVENT_MP_PLAY_GAME_RANKED_WIN");
                PlaySound(FxManager::SUCCESS);
            } else {
                SendEvent("EVENT_MP_PLAY_GAME_RANKED_LOSS");
            }
            // Wins and losses both count towards the challenge, by one game each.
            ChallengesEngine::GetInstance().AddProgressToChallengesOfType(ChallengesEngine::ChallengeType::PLAY_MP_GAMES,
                                                                          1, true);
            UnlockAchievement(ACHIEVEMENT_RANKED_GAME, true);
            PlayfabService::GetInstance().SendEvent("EVENT_MP_PLAY_GAME_RANKED", {{"beforeElo", pointsBefore}});
            OnAnalyticsActivityDone("mp_ranked");
        } catch (const std::exception& e) {
            Logger::LogException(e);
            ToastWithTranslation("mp_play_game_error");
        }
    });
}

void MpDashboardScreen::DisplayMpResultAfterTravel(const std::string& title, std::shared_ptr<MpGameScore> score,
                                                   std::function<void()> then) {
    // The loading layer goes first, so that it does not cover the travel sheet.
    HideActionLoading();
    const auto open = [this, score, then] {
        // The sheet is hidden before the score screen opens on top of the hub; the result toast
        // and the caller's callback follow in that order.
        if (travelDialog) travelDialog->Hide(false);
        Open("Game/GameScoreScreen", std::make_shared<GameScoreArgs>(score));
        if (score->IsPlayerWin())
            Toast(GetString("mp_game_win", {score->GetOpponentShownName()}));
        else
            Toast(GetString("mp_game_loss", {score->GetOpponentShownName()}));
        then();
    };
    // Without a travel sheet in the view the same closing step runs at once, so the result and the
    // callback are not lost.
    if (!travelDialog) {
        open();
        return;
    }
    travelDialog->Show(title, *score, open);
}

// The lineup save and the tournament entry.

void MpDashboardScreen::SendLineup(std::function<void(bool saved, std::optional<MpApiResponse> reply)> done) {
    // The lineup is written to JSON first and sent from that step's callback. `done` is called
    // only while the hub still exists, which is what lets OnSaveTeamClick capture a bare `this`;
    // keep the check before each call.
    const QPointer<MpDashboardScreen> self(this);
    WriteCoachTeamJson([self, done](std::optional<std::string> json) {
        if (!self) return;
        if (!json) {
            done(false, std::nullopt);
            return;
        }
        const int trainingPoints = self->coachTeam ? self->coachTeam->TrainingPoints() : 0;
        const bool started = StartRequest([&] {
            VelkornApiHelper::SaveTeam(GetSessionId().value_or(""), *json,
                                       AchievementsEngine::GetInstance().GetPlayerXp(), trainingPoints,
                                       [self, done](const VelkornApiHelper::Task<MpApiResponse>& task) {
                                           if (!self) return;
                                           std::optional<MpApiResponse> reply;
                                           try {
                                               reply = task.get();
                                           } catch (const std::exception& e) {
                                               Logger::LogException(e);
                                           }
                                           // Saved means that a reply came, that it is not an
                                           // error and that its success flag is set. The reply is
                                           // passed on even when refused, so the caller can log
                                           // its message.
                                           done(reply && !reply->IsError() && reply->success, reply);
                                       });
        });
        if (!started) done(false, std::nullopt);
    });
}

void MpDashboardScreen::OnSaveTeamClick() {
    const auto* config = season ? season->SeasonConfig.get() : nullptr;
    // Only seasons whose config allows the online mode may send a lineup; god mode and coach
    // career are shut out even then. A hub without a season does nothing on the click.
    if (!config || !config->CanPlayMpMode || config->IsGodMode || config->IsCoachCareerMode) return;
    ShowActionLoading(GetString("mp_save_lineup_loading"));
    SendLineup([this](bool saved, const std::optional<MpApiResponse>& reply) {
        HideActionLoading();
        if (!saved) {
            Logger::LogError("The lineup was refused: " + (reply ? reply->message : std::string("no reply")));
            ToastWithTranslation("mp_save_lineup_error");
            return;
        }
        ToastWithTranslation("mp_save_lineup_success");
        SendEvent("EVENT_MP_SAVE_LINEUP");
        // The success toast needs no team, but the events and the metadata below read its fields.
        if (!coachTeam) return;
        PlayfabService::GetInstance().SendEvent(
            "EVENT_MP_SAVE_LINEUP",
            {{"teamId", coachTeam->Id}, {"tp", std::to_string(coachTeam->TrainingPoints())}});
        LiveOpsManager::GetInstance().UpdateMpTeamMetadata(*coachTeam);
    });
}

// Serves both as the card's click and as the last step of JoinTournament. A registered user goes
// straight to the tournament, another one joins first.
void MpDashboardScreen::OnTournamentClick() {
    if (!currentTournament || !currentTournament->isEnabled || !currentMpProfile) return;
    if (currentMpProfile->isRegisteredForTournament) {
        Open("MP/MpTournament");
        return;
    }
    // An XP of 1 or less is turned away with a toast; 2 is enough to join.
    if (AchievementsEngine::GetInstance().GetPlayerXp() <= 1) {
        ToastWithTranslation("mp_min_level_required_saga");
        return;
    }
    JoinTournament();
}

void MpDashboardScreen::JoinTournament() {
    ShowActionLoading(GetString("tournament_join_loading"));
    const QPointer<MpDashboardScreen> self(this);
    // Shared by a request that never started and a reply without a tournament, so both end with
    // the toast and the actions uncovered.
    const auto failed = [self] {
        if (!self) return;
        self->ToastWithTranslation("tournament_join_error");
        self->HideActionLoading();
    };
    const bool started = StartRequest([&] {
        VelkornApiHelper::JoinTournament(
            GetSessionId().value_or(""), [self, failed](const VelkornApiHelper::Task<MpTournament>& task) {
                if (!self) return;
                std::shared_ptr<MpTournament> tournament;
                try {
                    if (auto reply = task.get()) tournament = std::make_shared<MpTournament>(std::move(*reply));
                } catch (const std::exception& e) {
                    Logger::LogException(e);
                }
                if (!tournament) {
                    failed();
                    return;
                }
                self->currentTournament = tournament;
                PellumService::SaveTournamentInfo(tournament);
                // The flag is set on the profile in memory before the lineup is sent.
                // OnTournamentClick reads it below and opens the tournament; were it still false,
                // that call would join a second time.
                if (self->currentMpProfile) self->currentMpProfile->isRegisteredForTournament = true;
                // The registration stands whatever becomes of the lineup; a
                // refused one is said, since the tournament plays it.
                self->SendLineup([self](bool saved, const std::optional<MpApiResponse>&) {
                    // Runs whether or not the lineup was saved: only the toast depends on `saved`.
                    // The loading layer stays up from the join request until this last step.
                    self->LoadAccount();
                    self->OnTournamentClick();
                    self->ToastWithTranslation(saved ? "tournament_join_success" : "mp_save_lineup_error");
                    self->UnlockAchievement(ACHIEVEMENT_TOURNAMENT, true);
                    self->HideActionLoading();
                });
            });
    });
    if (!started) failed();
}

} // namespace xb
