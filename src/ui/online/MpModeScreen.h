#pragma once
// The base of every online mode the maker's server plays: the screen opens on
// the cached mode state and refreshes it from the server, counts down to the
// contest's end every frame, names the mode's special rule, shows the energy
// left and the user's rank, opens the mode's leaderboard, and plays one game:
// energy check, the mode's own choices, the request under the loading layer,
// the reply applied to the account, the travel sheet, the game's score and
// the win or loss toast. A mode gives its parameters through the hooks below;
// a mode without a countdown or rank line neither counts down nor asks for
// the rank.
//
// Replies and timers may come back after the screen closed: a refresh of a
// screen whose widgets are gone does nothing.

#include "online/MpGameScore.h"
#include "online/VelkornApiHelper.h"
#include "ui/online/AbstractMpScreen.h"

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace xb {

class MpGameTravelDialog;

class MpModeScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    static constexpr int CLOSE_DELAY_MS = 32;

    // The pattern's lines a mode's layout has.
    struct ModeLines {
        bool countdown = true;
        bool specialRule = true;
        bool rank = true;
        // Without an energy line a mode tests no energy before a game.
        bool energy = true;
    };

    explicit MpModeScreen(QQuickItem* root);
    MpModeScreen(QQuickItem* root, ModeLines lines);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    void OnFrame() override;

    // A countdown: hours, minutes and seconds below one whole day (and for
    // any time past, without sign), the days in front from one day on.
    static std::string CountdownText(std::int64_t remainingMs);
    // The first entry of a comma-separated list of modifier indexes; none
    // when it is empty or not a number.
    static std::optional<int> FirstModifierOf(const std::string& modifiers);

    void UpdateUi();
    void UpdateContestEndLabel();
    void LoadTournamentRanking();
    virtual void OnLeaderboardClick();
    void OnPlayGameClick();
    // The loading layer over the mode's actions, which come back once it is gone.
    void StartLoading(const std::string& message);
    void HideLoading();

    QPointer<QQuickItem> ContestEndLabel;
    QPointer<QQuickItem> SpecialModeLabel;
    QPointer<QQuickItem> EnergyLabel;
    QPointer<QQuickItem> RankLabel;
    QPointer<QQuickItem> ActionsLayout;

protected:
    // Before the cache is read; false closes the screen and stops the opening.
    virtual bool CanOpen() { return true; }
    virtual bool HasModeState() const = 0;
    virtual void TakeCachedState() = 0;
    // False for a mode that opens without a cached state and waits for the server's.
    virtual bool NeedsCachedState() const { return true; }
    virtual bool IsModeStateValid() const { return true; }
    // A mode whose state may change on the screens above reads the cache on
    // every opening, also on coming back.
    virtual bool TakesCacheOnReturn() const { return false; }
    // Said in the log when the state is missing or no longer valid.
    virtual void LogInvalidState() const {}
    virtual void StartServerReload() = 0;
    virtual bool ReloadsAccountAtOpening() const { return true; }
    virtual std::string LeaderboardId() const = 0;
    virtual int ModeEnergy() const = 0;
    virtual int MaxEnergy() const = 0;
    // The energy line; "left/most" unless the mode words it otherwise.
    virtual std::string EnergyText() const;
    // Milliseconds since 1970 UTC, read while the state is set.
    virtual std::int64_t EndTimeMs() const = 0;
    // 0 when the mode has no reset.
    virtual std::int64_t ResetTimeMs() const { return 0; }
    virtual std::string CountdownKey() const = 0;
    virtual std::optional<int> FirstModifier() const = 0;
    // The mode's own answer to the play tap, before the energy check; true
    // when it took the tap and no game starts.
    virtual bool TakesPlayTap() { return false; }
    // The mode's choices before a game: `play` runs with the side to send
    // (-1 for none), or never when the user backs out.
    virtual void ChooseBeforePlay(std::function<void(int side)> play) { play(-1); }
    // Sends the mode's game request, its reply to PlayReply<Score>().
    virtual void SendPlayRequest(int side) = 0;
    // The reply's energy and points into the account; throws when it does not fit.
    virtual void ApplyReply(const MpGameScore&) {}
    virtual std::string TravelTitle() const = 0;
    virtual bool PlaysWinSound() const { return true; }
    // False brings the actions back at once when the loading layer goes.
    virtual bool FadesActionsIn() const { return true; }
    // Once the travel sheet is gone, before the score screen opens.
    virtual void BeforeScoreScreen(const MpGameScore&) {}
    virtual void DisplayResultLayout(const MpGameScore&) {}
    // The screen's refresh after a game; `done` runs once it is over.
    virtual void AfterResult(std::function<void()> done);
    virtual void SendPlayEvents(const MpGameScore& score) = 0;
    // The mode's own widgets, from UpdateUi.
    virtual void FillModeUi() = 0;

    // The end of a game request: `keep` sees the mode's own reply before the
    // pattern applies it.
    template <class Score>
    VelkornApiHelper::Then<Score> PlayReply(std::function<void(const Score&)> keep = {}) {
        const QPointer<MpModeScreen> self(this);
        return [self, keep = std::move(keep)](const VelkornApiHelper::Task<Score>& task) {
            if (!self) return;
            std::shared_ptr<Score> score;
            std::exception_ptr failure;
            try {
                if (auto reply = task.get()) score = std::make_shared<Score>(std::move(*reply));
            } catch (const std::exception& e) {
                Logger::LogException(e);
                failure = std::current_exception();
            }
            if (score && keep) keep(*score);
            self->OnGamePlayed(std::move(score), failure);
        };
    }

    // Waits CLOSE_DELAY_MS and closes the screen, showing the one below again.
    void CloseSoon();

private:
    void UpdateModifierLabel();
    void UpdateEnergyLabel();
    void Play(int side);
    void OnGamePlayed(std::shared_ptr<MpGameScore> score, const std::exception_ptr& failure);
    void OnPlayFailed(const std::string& why, const std::exception_ptr& failure = nullptr);
    void DisplayMpResultAfterTravel(std::shared_ptr<MpGameScore> score, std::function<void()> then);

    MpGameTravelDialog* travelDialog = nullptr;
    int actionsGeneration_ = 0;
    bool hasEnergyLine_ = true;
};

} // namespace xb
