/*
 * Runs a mode's screen from opening to the result of a game, while subclasses supply the event,
 * the request and the texts through virtual methods. OnNavigateTo takes the cached state, starts
 * the reloads and draws what is at hand. A tap on play passes through ChooseBeforePlay and Play to
 * SendPlayRequest; OnGamePlayed takes the score, applies it and leads through the travel dialog to
 * the result. Failures on this path meet in OnPlayFailed, which brings the actions back.
 * StartLoading and HideLoading share actionsGeneration_, so a late show cannot undo a newer hide.
 */
#include "ui/online/MpModeScreen.h"

#include "model/DotNetFormat.h"
#include "model/StringExtensions.h"
#include "model/Strings.h"
#include "model/TimeUtils.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/UiTasks.h"
#include "ui/online/MpGameTravelDialog.h"

#include <charconv>
#include <chrono>
#include <stdexcept>

namespace xb {

MpModeScreen::MpModeScreen(QQuickItem* root) : MpModeScreen(root, ModeLines{}) {}

// Only the lines the mode asks for are bound. A label left out stays null, and the countdown and
// the ranking check for that before doing any work.
MpModeScreen::MpModeScreen(QQuickItem* root, ModeLines lines)
    : AbstractMpScreen(root), hasEnergyLine_(lines.energy) {
    if (lines.countdown) BindWidget(ContestEndLabel, "ContestEndLabel", WidgetKind::Text);
    if (lines.specialRule) BindWidget(SpecialModeLabel, "SpecialModeLabel", WidgetKind::Text);
    if (lines.energy) BindWidget(EnergyLabel, "EnergyLabel", WidgetKind::Text);
    if (lines.rank) BindWidget(RankLabel, "RankLabel", WidgetKind::Text);
    BindWidget(ActionsLayout, "ActionsLayout");
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("MpGameTravelDialog")))
        travelDialog = new MpGameTravelDialog(sheet, sheet);
    ConnectClick("LeaderboardButton", [this] { OnLeaderboardClick(); });
    ConnectClick("PlayButton", [this] { OnPlayGameClick(); });
}

std::string MpModeScreen::CountdownText(std::int64_t remainingMs) {
    const std::chrono::milliseconds remaining(remainingMs);
    // The border belongs to the longer form: exactly DAY_MS left uses WEEK_FORMATTER, one
    // millisecond less uses DAY_FORMATTER.
    return DotNetFormat::Format(remainingMs >= TimeUtils::DAY_MS ? WEEK_FORMATTER : DAY_FORMATTER,
                                {remaining});
}

// Reads the number before the first comma: " 3, 7" gives 3. An empty text, an empty first entry as
// in ",5", or trailing characters as in "3x" give none.
std::optional<int> MpModeScreen::FirstModifierOf(const std::string& modifiers) {
    const std::string first = modifiers.substr(0, modifiers.find(','));
    // from_chars does not skip leading spaces, so the start of the number is found here.
    const std::size_t start = first.find_first_not_of(' ');
    if (start == std::string::npos) return std::nullopt;
    int index = 0;
    const char* end = first.data() + first.size();
    const auto [next, error] = std::from_chars(first.data() + start, end, index);
    // Spaces after the number are accepted, anything else makes the entry invalid; a number too
    // large for an int is reported through error.
    if (error != std::errc() ||
        first.find_first_not_of(' ', static_cast<std::size_t>(next - first.data())) != std::string::npos)
        return std::nullopt;
    return index;
}

void MpModeScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    if (!CanOpen()) {
        CloseSoon();
        return;
    }
    if (!fromBack || TakesCacheOnReturn()) {
        TakeCachedState();
        // A state that is present must be valid; a missing one matters only to a mode that cannot
        // open without it. This branch does not return, so the reloads and the first drawing below
        // still happen before the delayed close.
        if (HasModeState() ? !IsModeStateValid() : NeedsCachedState()) {
            LogInvalidState();
            CloseSoon();
        }
    }
    StartServerReload();
    LoadTournamentRanking();
    // Draws from the cached data without waiting for the server; the account's reload draws again
    // once it has succeeded.
    UpdateUi();
    if (!ReloadsAccountAtOpening()) return;
    const QPointer<MpModeScreen> self(this);
    LoadUserInfo([self](bool loaded) {
        if (self && loaded) self->UpdateUi();
    });
}

void MpModeScreen::CloseSoon() {
    UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
}

void MpModeScreen::OnFrame() {
    AbstractMpScreen::OnFrame();
    // Refreshed on each frame so the countdown keeps running.
    if (HasModeState()) UpdateContestEndLabel();
}

void MpModeScreen::UpdateUi() {
    // Every mode's layout has its actions: without them the screen is gone.
    if (!ActionsLayout) return;
    if (HasModeState()) {
        UpdateContestEndLabel();
        UpdateModifierLabel();
    } else {
        SetText(ContestEndLabel, "");
        SetText(SpecialModeLabel, "");
    }
    FillModeUi();
    UpdateEnergyLabel();
}

void MpModeScreen::UpdateContestEndLabel() {
    if (!ContestEndLabel) return;
    if (!HasModeState()) {
        SetText(ContestEndLabel, "");
        return;
    }
    // Both countdowns are measured from this one reading of the clock. End and reset times are in
    // milliseconds.
    const auto now = static_cast<std::int64_t>(TimeUtils::GetCurrentTimestamp());
    std::string text = GetString(CountdownKey(), {CountdownText(EndTimeMs() - now)});
    // Zero or less stands for a mode without a reset, and the text then ends after the first
    // countdown.
    if (const std::int64_t reset = ResetTimeMs(); reset > 0)
        text += " - " +
                GetString("tournament_next_reset_label_formatter",
                          {DotNetFormat::Format(DAY_FORMATTER, {std::chrono::milliseconds(reset - now)})});
    SetText(ContestEndLabel, text);
}

void MpModeScreen::UpdateModifierLabel() {
    const std::optional<int> modifier = FirstModifier();
    // The two arrays are parallel: modifier 2 takes the name and the description at index 2, so
    // the index has to fit both.
    const auto names = GetStringArray("mp_saga_modifiers");
    const auto descriptions = GetStringArray("mp_saga_modifiers_descriptions");
    // An index the arrays do not hold names no rule.
    if (!modifier || *modifier < 0 || *modifier >= static_cast<int>(names.size()) ||
        *modifier >= static_cast<int>(descriptions.size())) {
        SetText(SpecialModeLabel, "");
        return;
    }
    const auto index = static_cast<std::size_t>(*modifier);
    SetText(SpecialModeLabel, StringExtensions::FromHtml(
                                  GetString("mp_tournament_modifiers", {names[index], descriptions[index]})));
}

std::string MpModeScreen::EnergyText() const {
    return GetString("tournament_rank_formatter", {ModeEnergy(), MaxEnergy()});
}

void MpModeScreen::UpdateEnergyLabel() {
    SetText(EnergyLabel, EnergyText());
}

void MpModeScreen::LoadTournamentRanking() {
    // Without a label for the rank the leaderboard is not requested at all.
    if (!RankLabel) return;
    const QPointer<MpModeScreen> self(this);
    StartRequest([&] {
        VelkornApiHelper::GetLeaderboardData(
            GetSessionId().value_or(""), LeaderboardId(),
            [self](const VelkornApiHelper::Task<std::vector<PellumUser>>& task) {
                if (!self) return;
                try {
                    const auto entries = task.get();
                    if (!entries || !self->currentMpProfile) return;
                    // The user's own row is found by gamer tag. If the returned entries do not
                    // contain it, the label keeps its present text.
                    for (const PellumUser& entry : *entries)
                        if (entry.gamerTag == self->currentMpProfile->gamerTag) {
                            SetText(self->RankLabel, Strings::getOrdinalFor(entry.Rank));
                            return;
                        }
                } catch (const std::exception& e) {
                    Logger::LogException(e);
                }
            });
    });
}

void MpModeScreen::OnLeaderboardClick() {
    NavigateToScreen("MP/MpPlayfabLeaderboard", std::make_shared<MpLeaderboardArgs>(LeaderboardId()));
}

void MpModeScreen::StartLoading(const std::string& message) {
    // Makes any delayed show from an earlier HideLoading outdated.
    ++actionsGeneration_;
    AbstractMpScreen::StartLoading(message);
    AnimationUtils::FadeOut(ActionsLayout);
}

void MpModeScreen::HideLoading() {
    AbstractMpScreen::HideLoading();
    // Remembered for the delayed step: if this is 4 and StartLoading raises the counter to 5
    // before the delay ends, the step sees the difference and leaves the actions hidden.
    const int generation = actionsGeneration_;
    UiTasks::Delay(this, LOADING_HIDE_DELAY_MS, [this, generation] {
        if (generation != actionsGeneration_ || !ActionsLayout) return;
        if (FadesActionsIn()) {
            AnimationUtils::FadeIn(ActionsLayout, true);
            return;
        }
        // A fade still running would go on writing the opacity, so it is stopped before the final
        // value is set.
        AnimationUtils::Kill(ActionsLayout, "opacity");
        ActionsLayout->setVisible(true);
        ActionsLayout->setOpacity(1);
    });
}

void MpModeScreen::OnPlayGameClick() {
    // Lets the mode use the tap for something else before energy is checked or a side is asked
    // for.
    if (TakesPlayTap()) return;
    // A mode built without the energy line is not limited by energy here.
    if (hasEnergyLine_ && (!currentMpProfile || ModeEnergy() < 1)) {
        ToastWithTranslation("mp_energy_error");
        return;
    }
    const QPointer<MpModeScreen> self(this);
    // The choice may be answered much later, or not at all, so the screen is checked again before
    // playing.
    ChooseBeforePlay([self](int side) {
        if (self) self->Play(side);
    });
}

void MpModeScreen::Play(int side) {
    StartLoading(GetString("mp_play_loading", {coachTeam ? coachTeam->Name : std::string()}));
    // A request that did not start brings no reply, so the loading state has to be ended here.
    if (!StartRequest([&] { SendPlayRequest(side); })) OnPlayFailed("The game request could not be sent");
}

// The reason goes to the log; the user sees the refusal taken from the failure, with the general
// play error as the key passed along.
void MpModeScreen::OnPlayFailed(const std::string& why, const std::exception_ptr& failure) {
    Logger::LogError(why);
    HideLoading();
    DisplayRefusal(failure, "mp_play_game_error");
}

void MpModeScreen::OnGamePlayed(std::shared_ptr<MpGameScore> score, const std::exception_ptr& failure) {
    if (!score) {
        OnPlayFailed("Null result", failure);
        return;
    }
    try {
        // Done before anything is shown: if the reply cannot be applied, the play counts as failed
        // and neither the travel dialog nor the score opens.
        ApplyReply(*score);
    } catch (const std::exception& e) {
        OnPlayFailed(e.what());
        return;
    }
    const QPointer<MpModeScreen> self(this);
    // The events go out last, after the result has been displayed, and an exception from them is
    // reported like a failed play.
    DisplayMpResultAfterTravel(score, [self, score] {
        if (!self) return;
        try {
            self->SendPlayEvents(*score);
        } catch (const std::exception& e) {
            self->OnPlayFailed(e.what());
        }
    });
}

void MpModeScreen::DisplayMpResultAfterTravel(std::shared_ptr<MpGameScore> score,
                                              std::function<void()> then) {
    HideLoading();
    const QPointer<MpModeScreen> self(this);
    // Holds the score and the continuation by value, because the travel dialog may call it after
    // this method has returned. It also catches its own exceptions, since no caller here is left
    // to do so by then.
    const auto open = [self, score, then = std::move(then)] {
        if (!self) return;
        try {
            if (self->travelDialog) self->travelDialog->Hide(false);
            self->BeforeScoreScreen(*score);
            self->NavigateToScreen("Game/GameScoreScreen", std::make_shared<GameScoreArgs>(score));
            // The home side is taken as the user's: 5 to 3 is a win, 3 to 5 a loss, and an equal
            // score such as 3 to 3 takes the loss text.
            if (score->homeTeamScore > score->visitorTeamScore) {
                if (self->PlaysWinSound() && FxManager::Instance())
                    FxManager::Instance()->PlaySound(FxManager::SUCCESS);
                self->Toast(self->GetString("mp_game_win", {score->GetOpponentShownName()}));
            } else {
                self->Toast(self->GetString("mp_game_loss", {score->GetOpponentShownName()}));
            }
            self->DisplayResultLayout(*score);
            self->AfterResult(then);
        } catch (const std::exception& e) {
            self->OnPlayFailed(e.what());
        }
    };
    // Without the dialog in the layout the result opens at once.
    if (travelDialog)
        travelDialog->Show(TravelTitle(), *score, open);
    else
        open();
}

void MpModeScreen::AfterResult(std::function<void()> done) {
    // Redraws first, so the energy and points from the reply are on the screen before done
    // continues.
    UpdateUi();
    done();
}

} // namespace xb
