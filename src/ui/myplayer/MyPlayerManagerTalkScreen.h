#pragma once
// The franchise player's talk with his manager: one choice per visit, the
// player's line at once and the manager's answer after a moment of typing.
// Asking to be traded arms the career's trade request, which the career hub
// runs when the player is back; asking for a player of another club may
// bring him in for a better-rated teammate. The rest is talk.

#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/franchise/TeamPickerPopup.h"

#include <memory>
#include <string>
#include <vector>

class QQmlComponent;

namespace xb {

class BaseballPlayer;
class GenericStringPickerPopup;
class MyFranchisePlayer;
class MyPlayerTradeSearch;
struct PersonaFlavorData;
class SportsPlayer;

struct LineupResultArgs;

class MyPlayerManagerTalkScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int CLOSE_DELAY_MS = 16;
    static constexpr int MIN_REPLY_DELAY_MS = 2000;
    static constexpr int MAX_REPLY_DELAY_MS = 4000;
    static constexpr int LOADING_FADE_MS = 250;
    static constexpr int MORE_OPTION_CERTAIN_PLAYER = 0;
    static constexpr int MORE_OPTION_TEAMMATE_CONTRACT = 1;

    explicit MyPlayerManagerTalkScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MY_PLAYER_MANAGER_TALK"; }

    void UpdateUi();
    void OnAskForTradePick();
    void OnAskToTradeAnotherPlayerClick();
    void OnMoreOptionsClick();
    void OnAskForCertainPlayerClick();
    void OnRenewPlayerContractClick();
    void OnPlayerPicked(const LineupResultArgs& result);
    // The manager's bubble shows after a moment of typing; callers go on at once.
    void AddMessageCell(const std::string& text, bool isFromCoach);
    void OnTalkStart();

    bool HasCoachPickedAChoice() const { return hasCoachPickedAChoice; }
    const std::shared_ptr<SportsPlayer>& OriginalPlayer() const { return originalPlayer; }

    QPointer<QQuickItem> CoachNameTitle;
    QPointer<QQuickItem> BackgroundImage;
    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> WriteSection;
    QPointer<QQuickItem> LoadingLayout;
    QPointer<QQuickItem> LoadingText;
    QPointer<QQuickItem> TradeSearchWait;
    QPointer<QQmlComponent> MessageCellTemplate;
    QPointer<QQmlComponent> MessagePlayerCellTemplate;
    QPointer<QQmlComponent> StringPickerTemplate;
    QPointer<QQmlComponent> TeamPickerTemplate;
    // Made from its template when first asked for.
    QPointer<TeamPickerPopup> TeamPicker;
    MyPlayerTradeSearch* Search = nullptr;

    // Set with the layout.
    int ProbabilityToTradeForAnotherPlayer = 0;
    std::vector<std::string> ListAskTradeMessages;
    std::vector<std::string> ListAskTradeReplies;
    std::vector<std::string> ListAskTradeRepliesRookie;
    std::vector<std::string> ListAskTradeRepliesAlreadyTraded;
    std::vector<std::string> ListAskTradeAnotherMessages;
    std::vector<std::string> ListAskTradeAnotherRepliesPositive;
    std::vector<std::string> ListAskTradeAnotherRepliesNegative;
    std::vector<std::string> ListAskForAnotherPlayerMessages;
    std::vector<std::string> ListAskForAnotherPlayerReplies;

private:
    // A teammate picker over the screen, gone once answered or closed.
    void PickTeammate(const std::string& titleKey, const std::vector<std::string>& lines,
                      const std::vector<std::string>& repliesPositive,
                      const std::vector<std::string>& repliesNegative);
    void TryToTradeForRequestedPlayer(const std::shared_ptr<SportsTeam>& team,
                                      const std::shared_ptr<BaseballPlayer>& player);
    // The line with the player's and the coach's names sealed in, and his gender words.
    std::string WithNames(std::string text) const;
    // "PLAYER2", the teammate or the player asked for, sealed in.
    static std::string WithSecondName(std::string text, const std::string& name);
    std::string Expanded(const std::string& text) const;
    static std::string Draw(const std::vector<std::string>& lines);
    void SetLoading(bool isLoading);
    std::string CoachTitle() const;

    std::shared_ptr<const PersonaFlavorData> flavorData;
    std::shared_ptr<MyFranchisePlayer> franchisePlayer;
    std::shared_ptr<SportsPlayer> originalPlayer;
    bool hasCoachPickedAChoice = false;
    // Manager bubbles still typing.
    int pendingReplies = 0;
};

} // namespace xb
