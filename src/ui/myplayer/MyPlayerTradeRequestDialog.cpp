/*
 * Leads a trade request through its steps: Start checks it and asks for confirmation, OnConfirmed
 * spends it and starts the search, and OnCandidatesFound makes the trade and closes the host. The
 * answer and the candidates arrive through callbacks, so each step fetches the player and season
 * anew instead of carrying them over. The host's season, team and profile are shared state, read
 * and changed through the reference to it.
 */
#include "ui/myplayer/MyPlayerTradeRequestDialog.h"

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "sports/baseball/BaseballMyPlayerTradeRequest.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/OutsideText.h"
#include "text/TemplateFill.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/ScreenRoutes.h"
#include "ui/myplayer/MyPlayerTradeSearch.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace xb {
namespace {

constexpr auto POPUP_LAYOUT = "myplayer/MyPlayerTradeRequestPopup.qml";

// Null when there is no season, when the season has no such player, or when he is not a baseball
// player; callers test just the result.
std::shared_ptr<BaseballPlayer> SeasonPlayer(AbstractPlayerScreen& host) {
    return host.season ? std::dynamic_pointer_cast<BaseballPlayer>(
                             MyPlayerEngine::GetInstance().GetPlayerFromSeason(*host.season))
                       : nullptr;
}

} // namespace

MyPlayerTradeRequestDialog* MyPlayerTradeRequestDialog::Create(AbstractPlayerScreen& host) {
    QQuickItem* hostRoot = host.Root();
    QQmlEngine* engine = hostRoot ? qmlEngine(hostRoot) : nullptr;
    // An item that was not created by a QML engine has none, and without one the layout cannot be
    // built.
    if (!engine) return nullptr;
    // Needed only while the item is being built; the item outlives the component.
    QQmlComponent layout(engine, ScreenRoutes::ModuleLayout(QString::fromLatin1(POPUP_LAYOUT)));
    QQuickItem* root = host.InstantiateTemplate(&layout, hostRoot, true);
    return root ? new MyPlayerTradeRequestDialog(root, host) : nullptr;
}

MyPlayerTradeRequestDialog::MyPlayerTradeRequestDialog(QQuickItem* root, AbstractPlayerScreen& host)
    : VelkornComponent(root, root), host(host) {
    BindWidget(AskForTradePopupItem, "AskForTradePopup");
    BindWidget(TradeSearchWait, "TradeSearchWait");
    // Left null when the layout lacks the popup, which Start tests before going on.
    if (AskForTradePopupItem) AskForTradePopup = new ConfirmPopup(AskForTradePopupItem, this);
    Search = new MyPlayerTradeSearch(TradeSearchWait, this);
}

bool MyPlayerTradeRequestDialog::IsSearching() const {
    return Search && Search->IsWaiting();
}

void MyPlayerTradeRequestDialog::Start() {
    auto& engine = MyPlayerEngine::GetInstance();
    const auto franchisePlayer = engine.GetPlayer();
    const auto player = SeasonPlayer(host);
    // A player found here also proves that host.season is set, so it can be dereferenced below.
    // IsSearching keeps a second request from starting during a search.
    if (!franchisePlayer || !player || !host.coachTeam || !AskForTradePopup || IsSearching()) return;
    // Cleared before the check, so a refused request does not leave the wish standing.
    franchisePlayer->IsAskingForATrade = false;
    const auto refusal = BaseballMyPlayerTradeRequest::CheckRequest(*host.season, *player, *franchisePlayer,
                                                                    host.HasGameInProgress());
    if (refusal != BaseballMyPlayerTradeRequest::Refusal::None) {
        ToastWithTranslation(BaseballMyPlayerTradeRequest::RefusalKey(refusal));
        return;
    }
    const auto& lines =
        BaseballMyPlayerTradeRequest::ManagerLines(engine.Metadata(), engine.GetApprovalCoachScore(*player));
    // An empty list is allowed: the hint then ends after the coach's name and the colon.
    std::string line = lines.empty() ? std::string() : RandomExtension::GetRandomElementOfList(lines);
    line = TemplateFill::Replace(std::move(line), {{"PLAYER", TemplateFill::Sealed(player->Name)}});
    const std::string hint =
        GetString("my_player_coach_name", {TemplateFill::SealedBold(host.coachTeam->CoachName)}) + ": " +
        line;
    const auto& text = DataContainer::Instance().ProceduralTextEngine;
    // The names went in sealed, so the hint must pass through the text engine or, where there is
    // none, through Unseal before it is shown.
    AskForTradePopupItem->setProperty(
        "hint",
        QString::fromStdString(text ? text->ReplaceAllProceduralText(hint) : OutsideText::Unseal(hint)));
    // Passing this as context ties the continuation to the dialog: it is not run once the dialog
    // has been destroyed. A refusal spends nothing.
    AskForTradePopup->ShowForAnswer().then(this, [this](bool isConfirmed) {
        if (isConfirmed) OnConfirmed();
    });
}

void MyPlayerTradeRequestDialog::OnConfirmed() {
    auto& engine = MyPlayerEngine::GetInstance();
    const auto franchisePlayer = engine.GetPlayer();
    const auto player = SeasonPlayer(host);
    const auto season = std::dynamic_pointer_cast<BaseballSeason>(host.season);
    // Repeated from Start because the popup may have stood open for a while; returning here leaves
    // the request unspent.
    if (!franchisePlayer || !player || !season || !host.coachTeam) return;
    // Spent before the search: a request that finds no club is not given back.
    franchisePlayer->AskForTrade();
    // Saved before the search starts, so leaving during the wait does not bring the request back.
    engine.SaveFranchisePlayer();
    // False means that no search began, and the player gets the same message as when no trade
    // comes about.
    if (!Search->Start(host.coachTeam, player, season, BaseballMyPlayerTradeRequest::MAX_CANDIDATES,
                       [this](const auto& candidates) { OnCandidatesFound(candidates); }))
        ToastWithTranslation("my_player_ask_trade_none");
}

void MyPlayerTradeRequestDialog::OnCandidatesFound(
    const std::vector<std::shared_ptr<BaseballPlayer>>& candidates) {
    const auto player = SeasonPlayer(host);
    const auto season = std::dynamic_pointer_cast<BaseballSeason>(host.season);
    // The profile is needed only from here on, as the trade takes it by dereference.
    if (!player || !season || !host.coachTeam || !host.playerProfile) return;
    const auto result = BaseballMyPlayerTradeRequest::TradeFranchisePlayer(
        *season, *host.coachTeam, player, candidates, *host.playerProfile,
        DataContainer::Instance().GetPersonaEngine().get());
    // Any outcome but Traded ends here, with nothing saved and the host still open.
    if (result.outcome != BaseballMyPlayerTradeRequest::Outcome::Traded) {
        ToastWithTranslation("my_player_ask_trade_none");
        return;
    }
    // The player's save is handed over as a callback, to go with the season's save.
    host.SaveSeasonWith([this] { host.SavePlayer(); });
    Toast(GetString("my_player_ask_trade_success", result.newTeam->City));
    // Kept last: the dialog belongs to the host and ends with it, so its own members should not be
    // used after this.
    host.Finish(true);
}

} // namespace xb
