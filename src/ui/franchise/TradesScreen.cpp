/*
 * Builds a trade between the user's club and a second club and shows that club's answer. Picks,
 * offers, removals and a change of club all edit the two selected lists, redraw the rows and end
 * in UpdateTradeNegociation. That takes a snapshot of the trade, has it evaluated on the worker
 * pool and passes the answer to ShowFeedback on return. Two counters tie this together:
 * scoringGeneration tells a current answer from an outdated one, and pendingPoolTasks counts the
 * work still reading the clubs. Edits must go through OnTradeEdited, or an old answer would be
 * shown for a new trade.
 */
#include "ui/franchise/TradesScreen.h"

#include "model/DotNetFormat.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "sports/baseball/BaseballNeverendingEngine.h"
#include "sports/baseball/BaseballTrader.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "store/WorkerPool.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/franchise/TeamPickerPopup.h"
#include "ui/player/LineupCell.h"

#include <QQmlComponent>
#include <algorithm>

namespace xb {
namespace {

bool Holds(const TradesScreen::PlayerList& side, const std::string& playerId) {
    return std::any_of(side.begin(), side.end(), [&](const auto& player) { return player->Id == playerId; });
}

// The ids of one side are exactly the offer's ids, in any order.
bool SameIds(const TradesScreen::PlayerList& side, const std::vector<std::string>& ids) {
    // The size test is needed because the search runs one way only: one player against two offered
    // ids would be found, yet the side is incomplete.
    return side.size() == ids.size() && std::all_of(side.begin(), side.end(), [&](const auto& player) {
               return std::find(ids.begin(), ids.end(), player->Id) != ids.end();
           });
}

// A toast waits this long before the screen closes.
constexpr int CLOSED_TRADES_MS = 16;
constexpr int GAME_IN_PROGRESS_MS = 32;

} // namespace

TradesScreen::TradesScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(SecondTeamLogo, "SecondTeamLogo", WidgetKind::Image);
    BindWidget(SecondTeamOfferTitle, "SecondTeamOfferTitle", WidgetKind::Text);
    BindWidget(SecondTeamPayroll, "SecondTeamPayroll", WidgetKind::Text);
    BindWidget(SecondTeamPlayersLayout, "SecondTeamPlayersLayout");
    BindWidget(CoachTeamPlayersLayout, "CoachTeamPlayersLayout");
    BindWidget(SecondTeamAddPlayerButton, "SecondTeamAddPlayerButton");
    BindWidget(CoachTeamAddPlayerButton, "CoachTeamAddPlayerButton");
    BindWidget(FeedbackTradeTitle, "FeedbackTradeTitle", WidgetKind::Text);
    BindWidget(FeedbackTradeLabel, "FeedbackTradeLabel", WidgetKind::Text);
    BindWidget(FeedbackInterestLabel, "FeedbackInterestLabel", WidgetKind::Text);
    BindWidget(SeparatorImages, "SeparatorImages");
    BindWidget(LoadingLayout, "LoadingLayout");
    BindWidget(MakeItWorkButton, "MakeItWorkButton");
    BindWidget(ForceTradeButton, "ForceTradeButton");
    BindWidget(ValidateTradeButton, "ValidateTradeButton");
    FeedbackAnimation = FindObject("FeedbackAnimation");
    if (root) RowTemplate = root->property("rowTemplate").value<QQmlComponent*>();
    // Each popup object gets its own visual item as parent. If the item is absent, the pointer
    // stays null, which is why later uses test it first.
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("TeamPickerDialog")))
        TeamPickerDialog = new TeamPickerPopup(popup, popup);
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("GenericStringPickerTemplate")))
        GenericStringPickerTemplate = new GenericStringPickerPopup(popup, popup);
    ConnectClick("TeamPickerButton", [this] { OpenTeamPicker(); });
    ConnectClick("SecondTeamAddPlayerButton", [this] { OnAddSecondTeamPlayerClick(); });
    ConnectClick("CoachTeamAddPlayerButton", [this] { OnAddCoachTeamPlayerClick(); });
    ConnectClick("MakeItWorkButton", [this] { OnMakeItWorkClick(); });
    ConnectClick("ForceTradeButton", [this] { OnForceTradeClick(); });
    ConnectClick("ValidateTradeButton", [this] { OnValidateClick(); });
    ConnectClick("UndoButton", [this] { OnUndoClick(); });
    ConnectClick("CompareButton", [this] { OnPlayerCompareClick(); });
    ConnectClick("TransactionsButton", [this] { OnTransactionsClick(); });
}

// Gives null without a season, and also when the id leads to no BaseballTeam, so callers need just
// one test.
std::shared_ptr<BaseballTeam> TradesScreen::SeasonTeam(const std::string& teamId) const {
    return season ? std::dynamic_pointer_cast<BaseballTeam>(season->GetTeamById(teamId)) : nullptr;
}

void TradesScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!season || !coachTeam) return;
    // A first visit starts with the first club in the season that is not the user's. This comes
    // before the arguments are read, since an offer or a pick may replace it. Coming back keeps
    // the club already chosen.
    if (!fromBack) {
        for (const auto& team : season->GetListTeams())
            if (team->Id != coachTeam->Id) {
                secondTeam = std::dynamic_pointer_cast<BaseballTeam>(team);
                break;
            }
    }
    // A player picked in the lineup screen and an offer opened from the list arrive here as
    // different argument types; other arguments leave the trade as it is.
    if (const auto picked = std::dynamic_pointer_cast<LineupResultArgs>(args)) {
        OnPlayerPicked(*picked);
    } else if (const auto offer = std::dynamic_pointer_cast<TradeOfferArgs>(args)) {
        FillTradeOfferFromArgs(*offer);
    }
    if (!fromBack) {
        std::vector<std::shared_ptr<SportsTeam>> others;
        for (const auto& team : season->GetListTeams())
            if (team->Id != coachTeam->Id) others.push_back(team);
        // The screen registers as listener, so a club chosen in the popup comes back through
        // OnTeamClick.
        if (TeamPickerDialog) TeamPickerDialog->SetTeams(this, others, true);
        // A season without a configuration counts as open for trades.
        const bool areOpen = !season->SeasonConfig || season->SeasonConfig->AreTradesOpen;
        if (!areOpen || IsInMyPlayerMode()) {
            ToastWithTranslation("scenarios_trade_not_allowed");
            UiTasks::Delay(this, CLOSED_TRADES_MS, [this] { Finish(true); });
            return;
        }
    }
    // Draws both sides again even if the arguments already did, because a visit without arguments
    // has drawn nothing yet.
    UpdateUi();
    CheckForTradePossibility();
}

void TradesScreen::CheckForTradePossibility() {
    if (!HasGameInProgress()) return;
    ToastWithTranslation("trade_error_game_progress");
    UiTasks::Delay(this, GAME_IN_PROGRESS_MS, [this] { Finish(true); });
}

void TradesScreen::FillTradeOfferFromArgs(const TradeOfferArgs& args) {
    if (!args.TradeOffer) return;
    tradeOffer = args.TradeOffer;
    // Takes whichever club of the offer is not the user's. If the user's club is the proposer,
    // that is secondTeamId; otherwise it is proposingTeamId.
    const std::string& otherId =
        tradeOffer->proposingTeamId != coachTeam->Id ? tradeOffer->proposingTeamId : tradeOffer->secondTeamId;
    // A club that the season doesn't have leaves the default partner in place.
    if (const auto other = SeasonTeam(otherId)) secondTeam = other;
    if (!secondTeam) return;
    UpdateSecondTeamUi();
    // Ids that the club no longer holds are skipped, so the trade may open with fewer players than
    // the offer named.
    const auto addFrom = [this](const std::shared_ptr<BaseballTeam>& team,
                                const std::vector<std::string>& ids) {
        for (const auto& id : ids)
            if (const auto player = team->getPlayerById(id)) OnPlayerToAddSelected(team, player);
    };
    // Each id list is read from the club that gives those players. For an offer from club B to the
    // user's club A, secondTeam is B: the proposing list is searched in B, and the wanted list in
    // A, since B is not the offer's secondTeamId.
    addFrom(secondTeam->Id == tradeOffer->proposingTeamId ? secondTeam : coachTeam,
            tradeOffer->listProposingTeamPlayersId);
    addFrom(secondTeam->Id == tradeOffer->secondTeamId ? secondTeam : coachTeam,
            tradeOffer->listWantedPlayersId);
}

void TradesScreen::OnPlayerPicked(const LineupResultArgs& result) {
    // Any id other than the second club's is first tried on the user's roster; a miss there leads
    // to the third-club case below.
    const bool isSecondSide = secondTeam && result.TeamId == secondTeam->Id;
    const auto team = isSecondSide ? secondTeam : coachTeam;
    const auto player = std::dynamic_pointer_cast<BaseballPlayer>(team->getPlayerById(result.PlayerId));
    if (!player) {
        // A player of a third club: the trade is now with that club, and the
        // retried pick rolls its own rumour. The user's own club is no partner.
        const auto other = SeasonTeam(result.TeamId);
        // The club must hold the player before the partner is changed, so a pick that fits nowhere
        // leaves the current trade untouched.
        if (!other || other->Id == coachTeam->Id || !other->getPlayerById(result.PlayerId)) return;
        // This also empties the former partner's side, whose players the new club could not give.
        // The user's side is kept.
        OnTeamClick(other);
        OnPlayerPicked(result);
        return;
    }
    const auto& side = isSecondSide ? listSecondTeamSelectedPlayers : listCoachTeamSelectedPlayers;
    // A player already on the side is not added twice. The refusals are tried in order and only
    // the first match is shown: an injured player on a scrub contract gets the scrub message.
    if (!Holds(side, player->Id)) {
        const auto& contract = player->CurrentContract;
        if (contract && contract->isInternational) {
            ToastWithTranslation("scouting_trade_error");
        } else if (player->Name == BaseballNeverendingEngine::MORVATH_VETERAN_NAME) {
            ToastWithTranslation("neverending_trade_vessik_error");
        } else if (contract && contract->IsScrubContract) {
            ToastWithTranslation("trade_scrub_error");
        } else if (player->InjuryDays > 0) {
            ToastWithTranslation("trade_injured");
        } else {
            OnPlayerToAddSelected(team, player);
        }
    }
    // The roll takes place whether or not the player was added, so a refused pick can start a
    // rumour too.
    if (secondTeam && RandomExtension::RollD100() < 4) {
        if (const auto persona = DataContainer::Instance().GetPersonaEngine())
            persona->AddTradeRumorMessage(*player, *coachTeam, *secondTeam);
    }
}

void TradesScreen::OnPlayerToAddSelected(const std::shared_ptr<BaseballTeam>& team,
                                         const std::shared_ptr<SportsPlayer>& player) {
    if (!team || !player) return;
    // Whatever is not the second club's goes to the user's side, so callers must pass one of these
    // two clubs.
    if (secondTeam && team->Id == secondTeam->Id) {
        // With three players in place the test is 3 < 3 and the new one is dropped without a
        // message. The trade is still scored again afterwards.
        if (static_cast<int>(listSecondTeamSelectedPlayers.size()) < MAX_PLAYERS_IN_TRADE) {
            listSecondTeamSelectedPlayers.push_back(player);
            UpdateSelectedPlayersUi(SecondTeamPlayersLayout, secondTeam, listSecondTeamSelectedPlayers);
        }
    } else if (static_cast<int>(listCoachTeamSelectedPlayers.size()) < MAX_PLAYERS_IN_TRADE) {
        listCoachTeamSelectedPlayers.push_back(player);
        UpdateSelectedPlayersUi(CoachTeamPlayersLayout, coachTeam, listCoachTeamSelectedPlayers);
    }
    // Runs once per player. An offer of two for two on a new screen edits the trade four times and
    // UpdateUi makes it five, so scoringGeneration ends at 5 and only the answer for 5 is shown.
    UpdateTradeNegociation();
}

void TradesScreen::OnAddCoachTeamPlayerClick() {
    // The sides are locked while a deal is being made and after it is done; the other edit
    // handlers on this screen's buttons test the same flags.
    if (isTradeMade || isMakingDeal || !coachTeam) return;
    auto args = std::make_shared<LineupArgs>();
    args->IsPlayerPicker = true;
    args->TeamId = coachTeam->Id;
    NavigateToScreen("Lineup/LineupScreen", args);
}

void TradesScreen::OnAddSecondTeamPlayerClick() {
    if (isTradeMade || isMakingDeal || !secondTeam) return;
    auto args = std::make_shared<LineupArgs>();
    args->IsPlayerPicker = true;
    args->TeamId = secondTeam->Id;
    NavigateToScreen("Lineup/LineupScreen", args);
}

void TradesScreen::OnRemovePlayer(const std::shared_ptr<BaseballPlayer>& player) {
    if (isMakingDeal || isTradeMade || !player) return;
    // The side is found by id, not by pointer. A player who is not on the second side is taken to
    // be on the user's, where an unknown id removes nothing.
    const bool onSecondSide = Holds(listSecondTeamSelectedPlayers, player->Id);
    auto& side = onSecondSide ? listSecondTeamSelectedPlayers : listCoachTeamSelectedPlayers;
    std::erase_if(side, [&](const auto& given) { return given->Id == player->Id; });
    if (onSecondSide)
        UpdateSelectedPlayersUi(SecondTeamPlayersLayout, secondTeam, side);
    else
        UpdateSelectedPlayersUi(CoachTeamPlayersLayout, coachTeam, side);
    UpdateTradeNegociation();
}

void TradesScreen::OnTeamClick(const std::shared_ptr<SportsTeam>& team) {
    const auto chosen = std::dynamic_pointer_cast<BaseballTeam>(team);
    if (isTradeMade || !chosen) return;
    // The offer that opened the screen is kept. IsTradeOfferFromAi compares its club and players
    // each time, so it stops matching by itself once the partner differs.
    secondTeam = chosen;
    listSecondTeamSelectedPlayers.clear();
    UpdateUi();
}

void TradesScreen::OpenTeamPicker() {
    if (!isMakingDeal && !isTradeMade && TeamPickerDialog) TeamPickerDialog->Show();
}

void TradesScreen::UpdateUi() {
    UpdateSecondTeamUi();
    UpdateSelectedPlayersUi(SecondTeamPlayersLayout, secondTeam, listSecondTeamSelectedPlayers);
    UpdateSelectedPlayersUi(CoachTeamPlayersLayout, coachTeam, listCoachTeamSelectedPlayers);
    UpdateTradeNegociation();
}

void TradesScreen::UpdateSecondTeamUi() {
    if (!secondTeam) return;
    if (SecondTeamLogo)
        PictureCache::ShowIn(SecondTeamLogo,
                             QStringLiteral("trade_logo/") + QString::fromStdString(secondTeam->Id),
                             TeamUiUtils::GetTeamLogo(*secondTeam));
    SetText(SecondTeamOfferTitle,
            GetString("trade_second_team_offer_formatter", {secondTeam->teamCompleteName()}));
    // The format keeps one decimal, so 12.34 is shown as 12.3.
    SetText(SecondTeamPayroll,
            GetString("trade_team_payroll",
                      {DotNetFormat::Format("{0:0.0}", {secondTeam->moneyForFreeAgents()})}));
    // The layout shows white in dark mode.
    const QColor tint = TeamUiUtils::GetTeamColor(secondTeam->Color);
    for (QQuickItem* label : {SecondTeamOfferTitle.data(), FeedbackTradeTitle.data()})
        if (label) label->setProperty("teamColor", tint);
}

void TradesScreen::UpdateSelectedPlayersUi(QQuickItem* container, const std::shared_ptr<BaseballTeam>& team,
                                           const PlayerList& players) {
    if (!container || !team) return;
    // Hidden while the rows are replaced and shown again at the end, so the list is not seen half
    // built.
    container->setVisible(false);
    ObjectTreeUtils::DeleteChildItems(container);
    const QColor color = TeamUiUtils::GetTeamColor(team->Color);
    // The container decides the prefix, which keeps row names distinct between the sides: the
    // first rows are SecondTeamRow_0 and CoachTeamRow_0.
    const QString prefix = container == SecondTeamPlayersLayout.data() ? QStringLiteral("SecondTeamRow_")
                                                                       : QStringLiteral("CoachTeamRow_");
    for (std::size_t i = 0; i < players.size(); ++i) {
        const auto player = std::dynamic_pointer_cast<BaseballPlayer>(players[i]);
        QQuickItem* row = InstantiateTemplate(RowTemplate, container, true);
        if (!row || !player) continue;
        row->setObjectName(prefix + QString::number(i));
        auto* cell = new LineupCell(row, row);
        cell->SetPlayer(player, color, false, false, false, 0, std::nullopt, false);
        // Gives the cell this screen as its host, the interface through which OnRemovePlayer is
        // reached.
        cell->SetTradeMode(this);
        ClickRelay::Connect(
            row,
            [this, team, player] {
                // The flags are read at the click, not when the row is built, because a row can
                // outlive the moment a deal starts.
                if (!isTradeMade && !isMakingDeal) SeePlayerDetails(team, player, false);
            },
            row);
    }
    container->setVisible(true);
    UpdateAddButtonVisibility(*team, players);
}

void TradesScreen::UpdateAddButtonVisibility(const BaseballTeam& team, const PlayerList& players) {
    QQuickItem* button =
        coachTeam && team.Id == coachTeam->Id ? CoachTeamAddPlayerButton : SecondTeamAddPlayerButton;
    SetVisible(button, static_cast<int>(players.size()) < MAX_PLAYERS_IN_TRADE);
}

// Copies the player lists, so later edits on the screen do not reach a running task. The clubs and
// players themselves are shared, not copied, which is why running tasks have to be counted.
TradeNegotiation::Proposal TradesScreen::Snapshot() const {
    TradeNegotiation::Proposal proposal;
    proposal.coachTeam = coachTeam;
    proposal.secondTeam = secondTeam;
    proposal.coachSide = listCoachTeamSelectedPlayers;
    proposal.secondSide = listSecondTeamSelectedPlayers;
    if (season && secondTeam) {
        // The club's trade block is copied out of the season's map, so the task does not read the
        // map. It stays null when the club has no entry.
        const auto block = season->TradeBlock.find(secondTeam->Id);
        if (block != season->TradeBlock.end())
            proposal.tradeBlock = std::make_shared<const std::vector<std::string>>(block->second);
    }
    proposal.isUnchangedComputerOffer = IsTradeOfferFromAi();
    return proposal;
}

void TradesScreen::OnTradeEdited() {
    // Moving both counters makes everything begun for the former trade outdated: an answer asked
    // for under generation 7 no longer matches once an edit has made it 8.
    ++scoringGeneration;
    ++countdownToken;
}

void TradesScreen::UpdateTradeNegociation() {
    OnTradeEdited();
    // Read after the edit has been counted, so this value stands for the trade as it is now.
    const std::uint64_t generation = scoringGeneration;
    // Until the answer is in, the trade cannot be validated.
    SetVisible(ValidateTradeButton, false);
    const TradeNegotiation::Proposal proposal = Snapshot();
    // With an empty side there is nothing to ask, so an empty answer is shown at once. Setting
    // shownGeneration makes IsScoring report false.
    if (proposal.coachSide.empty() || proposal.secondSide.empty()) {
        shownGeneration = generation;
        ShowFeedback(TradeFeedback{});
        return;
    }
    const auto pool = VornEngine::TaskPool();
    // Without a pool the evaluation runs right here and the answer is shown before the method
    // returns.
    if (!pool) {
        shownGeneration = generation;
        ShowFeedback(TradeNegotiation::Evaluate(proposal));
        return;
    }
    // Counted before the task is submitted, so the count covers it from the start.
    ++pendingPoolTasks;
    std::shared_future<TradeFeedback> answer =
        pool->Submit([proposal] { return TradeNegotiation::Evaluate(proposal); }).share();
    UiTasks::WhenReady<TradeFeedback>(this, answer, [this, generation](const auto& ready) {
        // Comes before the generation test because a dropped answer has also finished reading the
        // clubs. Returning first would leave the count too high for good.
        --pendingPoolTasks;
        if (generation != scoringGeneration) return;
        // Set before the result is taken, so an evaluation that throws still ends the scoring
        // state; the feedback shown before then remains.
        shownGeneration = generation;
        try {
            ShowFeedback(ready.get());
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    });
}

void TradesScreen::ShowFeedback(const TradeFeedback& answer) {
    feedback = answer;
    const bool bothFilled = !listCoachTeamSelectedPlayers.empty() && !listSecondTeamSelectedPlayers.empty();
    // Looks at the lists and not at the answer. With one side filled, the make-it-work button is
    // still offered; with both empty it is hidden as well.
    if (!bothFilled) {
        SetVisible(ValidateTradeButton, false);
        SetText(FeedbackTradeLabel, "");
        SetVisible(FeedbackTradeTitle, false);
        SetVisible(FeedbackInterestLabel, false);
        ApplyFeedbackForTradePossibility(false);
        SetVisible(MakeItWorkButton,
                   !listCoachTeamSelectedPlayers.empty() || !listSecondTeamSelectedPlayers.empty());
        SetVisible(ForceTradeButton, false);
        return;
    }
    const auto& args = answer.textArgs;
    // The text takes no, one or two arguments; further ones are ignored.
    std::string text = args.empty()       ? GetString(answer.textKey)
                       : args.size() == 1 ? GetString(answer.textKey, {args[0]})
                                          : GetString(answer.textKey, {args[0], args[1]});
    const bool acceptable = answer.verdict == TradeFeedback::Verdict::Acceptable;
    // A scored answer names the club and offers either validation or, when not acceptable, the
    // interest line and the make-it-work button. One without a score shows just its text and
    // cannot be validated.
    if (answer.isScored) {
        SetText(FeedbackTradeTitle, GetString("trade_feedback_title_formatter", {secondTeam->City}));
        SetVisible(FeedbackTradeTitle, true);
        // This text carries the word CITY itself, which is replaced here by the club's city.
        if (answer.textKey == "trade_feedback_ko_extreme")
            text = BaseProceduralTextEngine::ReplaceEvery(text, "CITY", secondTeam->City);
        SetText(FeedbackTradeLabel, text);
        SetVisible(ValidateTradeButton, acceptable && !isMakingDeal);
        SetVisible(FeedbackInterestLabel, !acceptable);
        if (!acceptable)
            SetText(FeedbackInterestLabel, StringExtensions::FromHtml(GetString(
                                               "trade_team_interest_formatter", {answer.interest})));
        ApplyFeedbackForTradePossibility(acceptable);
        SetVisible(MakeItWorkButton, !listSecondTeamSelectedPlayers.empty() && !acceptable && !isMakingDeal);
    } else {
        SetText(FeedbackTradeLabel, text);
        SetVisible(ValidateTradeButton, false);
        SetVisible(FeedbackTradeTitle, false);
        SetVisible(FeedbackInterestLabel, false);
        ApplyFeedbackForTradePossibility(false);
    }
    const bool isGodMode = season && season->SeasonConfig && season->SeasonConfig->IsGodMode;
    // Forcing passes over the club's verdict but not over the roster check.
    SetVisible(ForceTradeButton, answer.rostersPass && isGodMode);
}

void TradesScreen::ApplyFeedbackForTradePossibility(bool isAcceptable) {
    if (SeparatorImages) SeparatorImages->setProperty("acceptable", isAcceptable);
    // The animation is started only for an acceptable trade; a refusal just changes the separator.
    if (isAcceptable && FeedbackAnimation) QMetaObject::invokeMethod(FeedbackAnimation, "restart");
}

bool TradesScreen::IsTradeOfferFromAi() const {
    // Compares the current lists with the offer instead of remembering edits, so adding a player
    // and removing him again makes it the computer's unchanged offer once more.
    return tradeOffer && secondTeam && tradeOffer->proposingTeamId == secondTeam->Id &&
           SameIds(listCoachTeamSelectedPlayers, tradeOffer->listWantedPlayersId) &&
           SameIds(listSecondTeamSelectedPlayers, tradeOffer->listProposingTeamPlayersId);
}

bool TradesScreen::RostersPass() const {
    // Each club is checked from its own view, with what it gives first and what it gets second. In
    // a trade of one for three, the first club grows by two players while the other shrinks by
    // two, so one passing says nothing about the other.
    return coachTeam && secondTeam && !listCoachTeamSelectedPlayers.empty() &&
           !listSecondTeamSelectedPlayers.empty() &&
           BaseballTrader::IsTradeAcceptableRegardingRosterSize(*coachTeam, listCoachTeamSelectedPlayers,
                                                                listSecondTeamSelectedPlayers) &&
           BaseballTrader::IsTradeAcceptableRegardingRosterSize(*secondTeam, listSecondTeamSelectedPlayers,
                                                                listCoachTeamSelectedPlayers);
}

void TradesScreen::OnMakeItWorkClick() {
    if (isMakingDeal || isTradeMade || !coachTeam) return;
    const TradeNegotiation::Proposal proposal = Snapshot();
    // Only read, not raised: the search itself changes nothing in the trade, and any edit made
    // meanwhile will show as a different number.
    const std::uint64_t generation = scoringGeneration;
    // The lambda owns a copy of the proposal, which keeps the trade block behind the raw pointer
    // alive for as long as the search runs.
    const auto search = [proposal] {
        return BaseballTrader::MakeItWork(*proposal.coachTeam, proposal.coachSide, proposal.secondSide,
                                          proposal.tradeBlock.get());
    };
    const auto apply = [this](const std::optional<PlayerList>& found) {
        if (!found) {
            ToastWithTranslation("trade_make_it_work_error");
            return;
        }
        // Players already on the user's side are skipped, so the result may contain them. Each
        // addition is a normal edit, with its own redraw and scoring and the limit of three.
        for (const auto& player : *found)
            if (!Holds(listCoachTeamSelectedPlayers, player->Id)) OnPlayerToAddSelected(coachTeam, player);
    };
    const auto pool = VornEngine::TaskPool();
    if (!pool) {
        apply(search());
        return;
    }
    ++pendingPoolTasks;
    std::shared_future<std::optional<PlayerList>> answer = pool->Submit(search).share();
    UiTasks::WhenReady<std::optional<PlayerList>>(this, answer, [this, generation, apply](const auto& ready) {
        --pendingPoolTasks;
        // The user changed the trade meanwhile: the completion was for another one.
        if (generation != scoringGeneration || isMakingDeal || isTradeMade) return;
        try {
            // Taking the result rethrows whatever the search threw; it is then logged and the
            // trade stays as it was.
            apply(ready.get());
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    });
}

void TradesScreen::OnTransactionsClick() {
    // Leaving for another screen is blocked under the same two flags as editing.
    if (!isMakingDeal && !isTradeMade) NavigateToScreen("Clubhouse/Transactions");
}

} // namespace xb
