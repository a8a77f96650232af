#pragma once
// The trade builder: up to three players given by each side, the other
// club's answer after every change (scored on the worker pool), money and
// roster errors, a make-it-work action that completes the user's side, a
// comparison of two players and a validation that waits 3.5 s for an undo.
// A validated trade is applied by the baseball trader, announced, saved and
// rewarded, and the screen closes. In god mode a forced trade skips the answer.

#include "model/TradeOffer.h"
#include "sports/baseball/TradeNegotiation.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/franchise/ITeamPickerListener.h"
#include "ui/player/ITradeRowsHost.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QQmlComponent;

namespace xb {

class GenericStringPickerPopup;
class TeamPickerPopup;
struct LineupResultArgs;
struct TradeOfferArgs;

class TradesScreen : public AbstractPlayerScreen, public ITeamPickerListener, public ITradeRowsHost {
    Q_OBJECT

public:
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;

    static constexpr int MAX_PLAYERS_IN_TRADE = 3;
    static constexpr int VALIDATION_DELAY_MS = 3500;
    // Achievements of a trade, and of one that brings in an all-star.
    static constexpr int ACHIEVEMENT_TRADE = 5;
    static constexpr int ACHIEVEMENT_ALL_STAR_TRADE = 22;

    explicit TradesScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_TRADE"; }

    void OpenTeamPicker();
    void OnTeamClick(const std::shared_ptr<SportsTeam>& team) override;
    void OnAddCoachTeamPlayerClick();
    void OnAddSecondTeamPlayerClick();
    void OnRemovePlayer(const std::shared_ptr<BaseballPlayer>& player) override;
    void OnMakeItWorkClick();
    void OnPlayerCompareClick();
    void OnValidateClick();
    void OnUndoClick();
    void OnForceTradeClick();
    void OnTransactionsClick();

    const std::shared_ptr<BaseballTeam>& SecondTeam() const { return secondTeam; }
    const PlayerList& CoachSide() const { return listCoachTeamSelectedPlayers; }
    const PlayerList& SecondSide() const { return listSecondTeamSelectedPlayers; }
    // The answer shown, once the newest scoring has come back.
    const TradeFeedback& Feedback() const { return feedback; }
    bool IsScoring() const { return scoringGeneration != shownGeneration; }
    bool IsMakingDeal() const { return isMakingDeal; }
    bool IsTradeMade() const { return isTradeMade; }
    TeamPickerPopup* TeamPicker() const { return TeamPickerDialog; }

    QPointer<QQuickItem> SecondTeamLogo;
    QPointer<QQuickItem> SecondTeamOfferTitle;
    QPointer<QQuickItem> SecondTeamPayroll;
    QPointer<QQuickItem> SecondTeamPlayersLayout;
    QPointer<QQuickItem> CoachTeamPlayersLayout;
    QPointer<QQuickItem> SecondTeamAddPlayerButton;
    QPointer<QQuickItem> CoachTeamAddPlayerButton;
    QPointer<QQuickItem> FeedbackTradeTitle;
    QPointer<QQuickItem> FeedbackTradeLabel;
    QPointer<QQuickItem> FeedbackInterestLabel;
    QPointer<QQuickItem> SeparatorImages;
    QPointer<QObject> FeedbackAnimation;
    QPointer<QQuickItem> LoadingLayout;
    QPointer<QQuickItem> MakeItWorkButton;
    QPointer<QQuickItem> ForceTradeButton;
    QPointer<QQuickItem> ValidateTradeButton;
    QPointer<QQmlComponent> RowTemplate;
    TeamPickerPopup* TeamPickerDialog = nullptr;
    GenericStringPickerPopup* GenericStringPickerTemplate = nullptr;

private:
    std::shared_ptr<BaseballTeam> SeasonTeam(const std::string& teamId) const;
    void FillTradeOfferFromArgs(const TradeOfferArgs& args);
    void OnPlayerPicked(const LineupResultArgs& result);
    void OnPlayerToAddSelected(const std::shared_ptr<BaseballTeam>& team,
                               const std::shared_ptr<SportsPlayer>& player);
    void UpdateUi();
    void UpdateSecondTeamUi();
    void UpdateSelectedPlayersUi(QQuickItem* container, const std::shared_ptr<BaseballTeam>& team,
                                 const PlayerList& players);
    void UpdateAddButtonVisibility(const BaseballTeam& team, const PlayerList& players);
    // Asks the other club on the worker pool; a newer change drops the answer.
    void UpdateTradeNegociation();
    void ShowFeedback(const TradeFeedback& answer);
    void ApplyFeedbackForTradePossibility(bool isAcceptable);
    bool IsTradeOfferFromAi() const;
    bool RostersPass() const;
    TradeNegotiation::Proposal Snapshot() const;
    void CheckForTradePossibility();
    void ValidateTradeForReal();
    // The countdown's end: applies once the pool has let go of the clubs.
    void ApplyWhenPoolIsIdle(std::uint64_t token);
    void ShowCountdown(bool isShown);
    // Asks which player of the side to compare; -1 when cancelled.
    void PickForComparison(const PlayerList& side, std::function<void(int)> then);
    // Every edit of the trade cancels a running countdown.
    void OnTradeEdited();

    std::shared_ptr<BaseballTeam> secondTeam;
    std::shared_ptr<TradeOffer> tradeOffer;
    PlayerList listCoachTeamSelectedPlayers;
    PlayerList listSecondTeamSelectedPlayers;
    TradeFeedback feedback;
    bool isMakingDeal = false;
    bool isTradeMade = false;
    // Bumped by every change of the trade: a scoring or a completion asked
    // for an older trade is dropped.
    std::uint64_t scoringGeneration = 0;
    std::uint64_t shownGeneration = 0;
    // Each validation holds its own token; an undo or a newer validation retires it.
    std::uint64_t countdownToken = 0;
    // Scorings and completions still reading the clubs on the worker pool,
    // the dropped ones included: no trade moves players under them.
    int pendingPoolTasks = 0;
};

} // namespace xb
