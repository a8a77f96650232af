/*
 * Runs a chat in which one choice posts a line for the player and a delayed answer from the coach,
 * both drawn at random from string lists and filled with names. The choices come from the buttons,
 * from popups whose callbacks run later, or from the lineup screen, whose result arrives through
 * OnNavigateTo. Each path tests hasCoachPickedAChoice before it posts, and OnTalkStart sets that
 * flag, so one screen instance accepts one choice. AddMessageCell needs both coachTeam and
 * originalPlayer, which OnNavigateTo checks before anything is drawn. Only a request for another
 * club's player goes on to search for a trade here.
 */
#include "ui/myplayer/MyPlayerManagerTalkScreen.h"

#include "sports/baseball/BaseballMyPlayerTradeRequest.h"
#include "sports/baseball/BaseballSeason.h"
#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerEngine.h"
#include "franchise/MirelEngine.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/OutsideText.h"
#include "text/PersonaFlavorData.h"
#include "text/TemplateFill.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiTasks.h"
#include "ui/franchise/TeamPickerPopup.h"
#include "ui/myplayer/MyPlayerTradeSearch.h"
#include "ui/player/PlayerTalkCell.h"
#include "ui/start/SceneStart.h"

#include <QQmlComponent>
#include <algorithm>

namespace xb {

MyPlayerManagerTalkScreen::MyPlayerManagerTalkScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(CoachNameTitle, "CoachNameTitle", WidgetKind::Text);
    BindWidget(BackgroundImage, "BackgroundImage");
    BindWidget(TeamLogo, "TeamLogo", WidgetKind::Image);
    BindWidget(Content, "Content");
    BindWidget(WriteSection, "WriteSection");
    BindWidget(LoadingLayout, "LoadingLayout");
    BindWidget(LoadingText, "LoadingText", WidgetKind::Text);
    BindWidget(TradeSearchWait, "TradeSearchWait");
    if (Content) {
        // The bubble templates are properties of the Content item, while the picker templates
        // below are read from the root.
        MessageCellTemplate = Content->property("messageCellTemplate").value<QQmlComponent*>();
        MessagePlayerCellTemplate = Content->property("messagePlayerCellTemplate").value<QQmlComponent*>();
    }
    StringPickerTemplate = root->property("stringPickerTemplate").value<QQmlComponent*>();
    TeamPickerTemplate = root->property("teamPickerTemplate").value<QQmlComponent*>();
    // A layout without this property gives 0, because an invalid QVariant converts to 0.
    ProbabilityToTradeForAnotherPlayer = root->property("probabilityToTradeForAnotherPlayer").toInt();
    // TradeSearchWait is handed over here, so it has to be bound before this line.
    Search = new MyPlayerTradeSearch(TradeSearchWait, this);
    ListAskTradeMessages = GetStringArray("my_player_manager_ask_trade_messages");
    ListAskTradeReplies = GetStringArray("my_player_manager_ask_trade_replies");
    ListAskTradeRepliesRookie = GetStringArray("my_player_manager_ask_trade_replies_rookie");
    ListAskTradeRepliesAlreadyTraded = GetStringArray("my_player_manager_ask_trade_replies_already_traded");
    ListAskTradeAnotherMessages = GetStringArray("my_player_manager_ask_trade_another_messages");
    ListAskTradeAnotherRepliesPositive =
        GetStringArray("my_player_manager_ask_trade_another_replies_positive");
    ListAskTradeAnotherRepliesNegative =
        GetStringArray("my_player_manager_ask_trade_another_replies_negative");
    ListAskForAnotherPlayerMessages = GetStringArray("my_player_manager_ask_for_another_player_messages");
    ListAskForAnotherPlayerReplies = GetStringArray("my_player_manager_ask_for_another_player_replies");
    ConnectClick("AskForTradeButton", [this] { OnAskForTradePick(); });
    ConnectClick("AskToTradeAnotherPlayerButton", [this] { OnAskToTradeAnotherPlayerClick(); });
    ConnectClick("MoreOptionsButton", [this] { OnMoreOptionsClick(); });
}

void MyPlayerManagerTalkScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back from the lineup keeps the two players looked up on the first visit, so the talk
    // goes on about the same man.
    if (!fromBack) {
        auto& engine = MyPlayerEngine::GetInstance();
        franchisePlayer = engine.GetPlayer();
        originalPlayer = season ? engine.GetPlayerFromSeason(*season) : nullptr;
    }
    // The close runs as a delayed task, not inside the navigation call, and the early return keeps
    // a lineup result and UpdateUi from running without the data they dereference.
    if (!franchisePlayer || !originalPlayer || !coachTeam) {
        UiTasks::Delay(this, CLOSE_DELAY_MS, [this] {
            // A talk already closed lingers until its deletion: finishing then would close the screen on top.
            if (!ScreenManager || ScreenManager->CurrentScreen() != this) return;
            Logger::Log("No franchise player to talk about");
            ToastWithTranslation("my_player_error_no_career");
            Finish(true);
        });
        return;
    }
    // The cast gives null for a first visit or for other arguments, so only a lineup that answers
    // with a player reaches OnPlayerPicked.
    if (const auto picked = std::dynamic_pointer_cast<LineupResultArgs>(args)) OnPlayerPicked(*picked);
    UpdateUi();
}

void MyPlayerManagerTalkScreen::UpdateUi() {
    if (!coachTeam) return;
    SetText(CoachNameTitle, CoachTitle());
    if (BackgroundImage) BackgroundImage->setProperty("color", ColorUtils::ParseColor(coachTeam->Color));
    PictureCache::ShowIn(TeamLogo, QStringLiteral("talk_logo/") + QString::fromStdString(coachTeam->Id),
                         TeamUiUtils::GetTeamLogo(*coachTeam));
}

// Dereferences coachTeam unchecked: UpdateUi and AddMessageCell test it before they get here, and
// a new caller has to do the same.
std::string MyPlayerManagerTalkScreen::CoachTitle() const {
    return GetString("my_player_coach_name", {coachTeam->CoachName});
}

// Needs originalPlayer and coachTeam, which AddMessageCell has checked. A second name is already
// in the text by now, since callers run WithSecondName before they post the line.
std::string MyPlayerManagerTalkScreen::WithNames(std::string text) const {
    // Typed names stay sealed through the expansion and come back escaped.
    text = TemplateFill::Replace(std::move(text), {{"PLAYER", TemplateFill::Sealed(originalPlayer->Name)},
                                                   {BaseProceduralTextEngine::COACH_TOKEN,
                                                    TemplateFill::Sealed(coachTeam->CoachName)}});
    return BaseProceduralTextEngine::ReplaceGenderTexts(text, *originalPlayer);
}

std::string MyPlayerManagerTalkScreen::WithSecondName(std::string text, const std::string& name) {
    return TemplateFill::Replace(std::move(text), {{"PLAYER2", TemplateFill::Sealed(name)}});
}

// Last step of the filling, run after the names are sealed in. Without an engine the procedural
// tokens stay as they are, but the text still has to be unsealed before it is shown.
std::string MyPlayerManagerTalkScreen::Expanded(const std::string& text) const {
    const auto& engine = DataContainer::Instance().ProceduralTextEngine;
    return engine ? engine->ReplaceAllProceduralText(text) : OutsideText::Unseal(text);
}

// An empty list gives an empty string, so a random element is never asked of a list that has none.
std::string MyPlayerManagerTalkScreen::Draw(const std::vector<std::string>& lines) {
    return lines.empty() ? std::string() : RandomExtension::GetRandomElementOfList(lines);
}

void MyPlayerManagerTalkScreen::OnAskForTradePick() {
    if (hasCoachPickedAChoice || !originalPlayer) return;
    const bool isRookie = originalPlayer->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE;
    AddMessageCell(Draw(ListAskTradeMessages), false);
    // An earlier request outranks the rookie rule: a rookie with HasAskedForTrade set gets the
    // already-traded reply, one without it the rookie reply. The third list is used when neither
    // holds, which is also the one case that arms IsAskingForATrade below.
    const auto& replies = franchisePlayer->HasAskedForTrade ? ListAskTradeRepliesAlreadyTraded
                          : isRookie                        ? ListAskTradeRepliesRookie
                                                            : ListAskTradeReplies;
    AddMessageCell(Draw(replies), true);
    // The hub runs the request when the player is back there.
    if (!isRookie && !franchisePlayer->HasAskedForTrade) franchisePlayer->IsAskingForATrade = true;
    OnTalkStart();
}

void MyPlayerManagerTalkScreen::OnAskToTradeAnotherPlayerClick() {
    if (hasCoachPickedAChoice) return;
    PickTeammate("my_player_ask_trade", ListAskTradeAnotherMessages, ListAskTradeAnotherRepliesPositive,
                 ListAskTradeAnotherRepliesNegative);
}

void MyPlayerManagerTalkScreen::OnRenewPlayerContractClick() {
    if (hasCoachPickedAChoice) return;
    // Fetched on the first use and kept in the member for later clicks. Its lists can be passed on
    // by reference because PickTeammate copies them into its callback.
    if (!flavorData) flavorData = SceneStart::PersonaFlavor();
    const PersonaFlavorData& flavor = *flavorData;
    PickTeammate("my_player_ask_contract_renewal_teammate", flavor.ListTeammateContractRenewalMessages,
                 flavor.ListTeammateContractRenewalRepliesPositive,
                 flavor.ListTeammateContractRenewalRepliesNegative);
}

// Shared by the two questions about a teammate, which differ in title and texts. Nothing is posted
// and the choice stays open until a teammate has been picked, so closing the popup costs the
// player nothing.
void MyPlayerManagerTalkScreen::PickTeammate(const std::string& titleKey,
                                             const std::vector<std::string>& lines,
                                             const std::vector<std::string>& repliesPositive,
                                             const std::vector<std::string>& repliesNegative) {
    if (!coachTeam || !originalPlayer) return;
    std::vector<std::shared_ptr<SportsPlayer>> teammates;
    for (const auto& player : coachTeam->GetListAllPlayers())
        if (player->Id != originalPlayer->Id) teammates.push_back(player);
    // Filled in the same order as teammates, so the picked index fits both lists: index 2 is the
    // third name and the third teammate. Two men with the same name stay apart because the index
    // decides, not the text.
    std::vector<std::string> names;
    for (const auto& mate : teammates)
        names.push_back(mate->Name);
    auto* picker = GenericStringPickerPopup::InstantiateNewPopup(*this, StringPickerTemplate, Root());
    if (!picker) return;
    QPointer<QQuickItem> pickerItem = picker->Root();
    // The callback captures copies, since the answer comes after this method has returned and the
    // references to the lists may no longer be valid. The popup's item is held by a QPointer,
    // which turns null if the item is destroyed first.
    picker->Show(GetString(titleKey), names, -1)
        .then(this, [this, pickerItem, teammates, lines, repliesPositive, repliesNegative](int picked) {
            if (pickerItem) pickerItem->deleteLater();
            // The flag is tested again because another choice may have been made while the popup
            // was open. An index outside the list ends here too, before it is used on teammates.
            if (picked < 0 || static_cast<std::size_t>(picked) >= teammates.size() || hasCoachPickedAChoice)
                return;
            const auto& mate = teammates[static_cast<std::size_t>(picked)];
            // Only a strictly better teammate brings the negative reply. With the player at 80, a
            // teammate at 80 or 75 gives the positive one and a teammate at 81 the negative one.
            const bool isRatedBelow = originalPlayer->GetPlayerRating() < mate->GetPlayerRating();
            AddMessageCell(WithSecondName(Draw(lines), mate->Name), false);
            AddMessageCell(WithSecondName(Draw(isRatedBelow ? repliesNegative : repliesPositive), mate->Name),
                           true);
            OnTalkStart();
        });
}

// Does not test the flag itself: the contract question does so at its start, and the request for a
// certain player does so in OnPlayerPicked, once a player has come back.
void MyPlayerManagerTalkScreen::OnMoreOptionsClick() {
    auto* picker = GenericStringPickerPopup::InstantiateNewPopup(*this, StringPickerTemplate, Root());
    if (!picker) return;
    QPointer<QQuickItem> pickerItem = picker->Root();
    picker->Show(GetString("my_player_talk_coach"), GetStringArray("my_player_talk_more"), -1)
        .then(this, [this, pickerItem](int picked) {
            if (pickerItem) pickerItem->deleteLater();
            // The constants are positions in the my_player_talk_more array, 0 and 1, so reordering
            // that array means changing them as well. Other indexes, negative ones included, do
            // nothing.
            if (picked == MORE_OPTION_CERTAIN_PLAYER)
                OnAskForCertainPlayerClick();
            else if (picked == MORE_OPTION_TEAMMATE_CONTRACT)
                OnRenewPlayerContractClick();
        });
}

void MyPlayerManagerTalkScreen::OnAskForCertainPlayerClick() {
    if (!season || !coachTeam) return;
    // The popup is reused between clicks. If its object is destroyed the QPointer turns null, and
    // the next click makes a new one.
    if (!TeamPicker) {
        if (QQuickItem* popup = InstantiateTemplate(TeamPickerTemplate, Root(), true))
            TeamPicker = new TeamPickerPopup(popup, popup);
    }
    if (!TeamPicker) return;
    std::vector<std::shared_ptr<SportsTeam>> others;
    for (const auto& team : season->GetListTeams())
        if (team->Id != coachTeam->Id) others.push_back(team);
    // Sorted by city; the stable sort leaves clubs of the same city in the order the season lists
    // them.
    std::stable_sort(others.begin(), others.end(),
                     [](const auto& a, const auto& b) { return a->City < b->City; });
    TeamPicker->Show(others).then(this, [this](const std::shared_ptr<SportsTeam>& team) {
        if (!team) return;
        // Opens the lineup as a player picker for the chosen club. The talk resumes in
        // OnNavigateTo when that screen answers with LineupResultArgs.
        auto args = std::make_shared<LineupArgs>();
        args->IsPlayerPicker = true;
        args->TeamId = team->Id;
        NavigateToScreen("Lineup/Lineup", args);
    });
}

// Turns the ids of the lineup's answer back into objects of the current season. A club or player
// that is not found, or is not a baseball one, drops the request without using up the choice.
void MyPlayerManagerTalkScreen::OnPlayerPicked(const LineupResultArgs& result) {
    if (hasCoachPickedAChoice || !season) return;
    const auto team = std::dynamic_pointer_cast<BaseballTeam>(season->GetTeamById(result.TeamId));
    const auto player =
        team ? std::dynamic_pointer_cast<BaseballPlayer>(team->getPlayerById(result.PlayerId)) : nullptr;
    // A missing team leaves player null, so the first test also protects the read of team->Id. A
    // player of the coach's own club is not accepted.
    if (!player || team->Id == coachTeam->Id) return;
    // In this list PLAYER stands for the man asked for. It has to be filled before AddMessageCell,
    // because WithNames would put the career player's name there; the reply uses PLAYER2 for the
    // same man.
    const std::string line = TemplateFill::Replace(Draw(ListAskForAnotherPlayerMessages),
                                                   {{"PLAYER", TemplateFill::Sealed(player->Name)}});
    AddMessageCell(line, false);
    AddMessageCell(WithSecondName(Draw(ListAskForAnotherPlayerReplies), player->Name), true);
    // The choice is spent before the trade is tried, so it counts even when no trade follows. The
    // coach's reply does not depend on the outcome either.
    OnTalkStart();
    TryToTradeForRequestedPlayer(team, player);
}

// Each early return leaves the talk as it is, with the reply posted and the rosters unchanged.
void MyPlayerManagerTalkScreen::TryToTradeForRequestedPlayer(const std::shared_ptr<SportsTeam>& team,
                                                             const std::shared_ptr<BaseballPlayer>& player) {
    const auto baseballSeason = std::dynamic_pointer_cast<BaseballSeason>(season);
    const auto otherTeam = std::dynamic_pointer_cast<BaseballTeam>(team);
    if (!baseballSeason || !otherTeam || !Search) return;
    if (!BaseballMyPlayerTradeRequest::ShouldTryForRequestedPlayer(
            *season, *originalPlayer, HasGameInProgress(), ProbabilityToTradeForAnotherPlayer))
        return;
    // The candidates arrive through a callback, which holds the other club and the player by
    // shared pointer so that both live until then. The coach's club and the career player are
    // members and are tested again on arrival. The season is saved only when the trade has gone
    // through.
    Search->Start(otherTeam, player, baseballSeason,
                  BaseballMyPlayerTradeRequest::MAX_REQUESTED_PLAYER_CANDIDATES,
                  [this, otherTeam, player](const MyPlayerTradeSearch::Candidates& candidates) {
                      if (!coachTeam || !originalPlayer) return;
                      if (!BaseballMyPlayerTradeRequest::TradeForRequestedPlayer(
                              *otherTeam, *coachTeam, player, originalPlayer->Id, candidates,
                              DataContainer::Instance().GetPersonaEngine().get()))
                          return;
                      // The roster and the feed tell the rest.
                      SaveSeason(false);
                  });
}

// Hiding WriteSection removes the controls, but a popup already open can still answer; the flag is
// what stops that second choice. Nothing in this class clears it again.
void MyPlayerManagerTalkScreen::OnTalkStart() {
    hasCoachPickedAChoice = true;
    SetVisible(WriteSection, false);
    // Stored with the career's next save.
    if (franchisePlayer)
        franchisePlayer->DaysUntilNextTalk = MirelEngine::GetInstance().Metadata().DaysBeforeTalks;
}

// Visibility and opacity change in opposite orders: the layout is made visible before it fades in,
// and hidden only once the fade-out has ended, as hiding it first would cut the animation off.
void MyPlayerManagerTalkScreen::SetLoading(bool isLoading) {
    if (!LoadingLayout) return;
    if (isLoading) {
        SetText(LoadingText, GetString("mirel_talk_loading", CoachTitle()));
        LoadingLayout->setVisible(true);
    }
    // The fade ends later, when the layout may already be gone, so the callback tests a QPointer
    // instead of trusting the member through this.
    QPointer<QQuickItem> layout = LoadingLayout;
    AnimationUtils::Tween(LoadingLayout, "opacity", isLoading ? 1.0 : 0.0, LOADING_FADE_MS,
                          isLoading ? AnimationUtils::GetShowEase() : AnimationUtils::GetHideEase(),
                          [layout, isLoading] {
                              if (layout && !isLoading) layout->setVisible(false);
                          });
}

void MyPlayerManagerTalkScreen::AddMessageCell(const std::string& text, bool isFromCoach) {
    if (!coachTeam || !originalPlayer) return;
    // The text is completed now, not when the bubble appears, so the delayed part only has to
    // build the cell.
    const std::string filled = Expanded(WithNames(text));
    const auto show = [this, filled, isFromCoach] {
        // A failure while building a bubble is logged and stops here. If it escaped the delayed
        // task below, pendingReplies would not be lowered and the typing notice would stay on
        // screen.
        try {
            QQuickItem* bubble = InstantiateTemplate(
                isFromCoach ? MessageCellTemplate : MessagePlayerCellTemplate, Content, true);
            if (bubble)
                (new PlayerTalkCell(bubble, bubble))
                    ->SetMessage(filled, *coachTeam, *originalPlayer, isFromCoach);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    };
    if (!isFromCoach) {
        show();
        return;
    }
    // Counts the replies under way so that the notice ends with the last one: with two pending,
    // the first to land lowers the count to 1 and leaves it up, the second reaches 0 and hides it.
    ++pendingReplies;
    SetLoading(true);
    // Tied to the screen: a reply never lands after it has closed.
    UiTasks::Delay(this, RandomExtension::NextInt(MIN_REPLY_DELAY_MS, MAX_REPLY_DELAY_MS), [this, show] {
        show();
        if (--pendingReplies == 0) SetLoading(false);
    });
}

} // namespace xb
