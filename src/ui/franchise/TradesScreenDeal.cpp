// The deal half of the trade builder: the comparison pickers, the countdown
// with its undo, the god-mode force and the trade applied for real.
#include "model/Logger.h"
#include "sports/baseball/BaseballTrader.h"
#include "state/DataContainer.h"
#include "text/ChroniclerEngine.h"
#include "text/IPersonaEngine.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/UiTasks.h"
#include "ui/franchise/TradesScreen.h"

#include <algorithm>

namespace xb {
namespace {

// Keeps the order of the list, so an index picked from these names is also the index of the player
// in the same list.
std::vector<std::string> Names(const TradesScreen::PlayerList& side) {
    std::vector<std::string> names;
    for (const auto& player : side)
        names.push_back(player->Name);
    return names;
}

} // namespace

// Hands `then` an index into `side`, or -1 when no choice can be made. A side of one is answered
// with 0 at once, without a popup and even without a picker template. With several players and no
// template the answer is -1, which the callbacks treat as a cancelled comparison.
void TradesScreen::PickForComparison(const PlayerList& side, std::function<void(int)> then) {
    if (side.size() == 1 || !GenericStringPickerTemplate) {
        then(side.size() == 1 ? 0 : -1);
        return;
    }
    GenericStringPickerTemplate->Show(GetString("player_details_advanced_compare"), Names(side), -1)
        .then(this, [then = std::move(then)](int picked) { then(picked); });
}

void TradesScreen::OnPlayerCompareClick() {
    if (listCoachTeamSelectedPlayers.empty() || listSecondTeamSelectedPlayers.empty()) {
        ToastWithTranslation("trade_compare_no_player");
        return;
    }
    // Copies, captured by value in both callbacks, because the answers come later: the picked
    // indexes must still point into the lists the names came from, even if the selection on the
    // screen has changed. With three players on the second side and one on the coach's, only the
    // first picker shows and the coach's index is 0 immediately.
    const PlayerList second = listSecondTeamSelectedPlayers;
    const PlayerList coach = listCoachTeamSelectedPlayers;
    PickForComparison(second, [this, second, coach](int secondIndex) {
        if (secondIndex < 0) return;
        PickForComparison(coach, [this, second, coach, secondIndex](int coachIndex) {
            if (coachIndex < 0 || !secondTeam) return;
            // Answered after a picker: no click handler is there to catch a failed opening.
            try {
                NavigateToScreen("Lineup/PlayerCompare", std::make_shared<PlayerCompareArgs>(
                                                             coachTeam->Id, coach[coachIndex]->Id,
                                                             secondTeam->Id, second[secondIndex]->Id));
            } catch (const std::exception& e) {
                Logger::LogException(e);
            }
        });
    });
}

// Swaps the countdown and the validate button. Hiding the countdown brings the button back only
// while the verdict is still Acceptable.
void TradesScreen::ShowCountdown(bool isShown) {
    SetVisible(LoadingLayout, isShown);
    if (LoadingLayout) LoadingLayout->setProperty("running", isShown);
    SetVisible(ValidateTradeButton, !isShown && feedback.verdict == TradeFeedback::Verdict::Acceptable);
}

void TradesScreen::OnValidateClick() {
    if (isMakingDeal || isTradeMade || IsScoring() || feedback.verdict != TradeFeedback::Verdict::Acceptable)
        return;
    isMakingDeal = true;
    ShowCountdown(true);
    // A delay already queued is not cancelled, only outdated. If this click moves the token from 4
    // to 5 and an undo moves it to 6, the delay wakes up holding 5, finds 6 and does nothing.
    const std::uint64_t token = ++countdownToken;
    UiTasks::Delay(this, VALIDATION_DELAY_MS, [this, token] { ApplyWhenPoolIsIdle(token); });
}

void TradesScreen::ApplyWhenPoolIsIdle(std::uint64_t token) {
    // An undo, a newer validation or an edit retired this countdown.
    if (token != countdownToken || isTradeMade) return;
    // Waits in steps of 16 ms until the pool tasks are done, passing the same token along, so an
    // undo still works during this extra wait.
    if (pendingPoolTasks > 0) {
        UiTasks::Delay(this, 16, [this, token] { ApplyWhenPoolIsIdle(token); });
        return;
    }
    ValidateTradeForReal();
}

// Works until the trade starts being applied; from then on isTradeMade blocks it.
void TradesScreen::OnUndoClick() {
    if (!isMakingDeal || isTradeMade) return;
    ++countdownToken;
    isMakingDeal = false;
    ShowCountdown(false);
}

void TradesScreen::OnForceTradeClick() {
    // Skips the verdict and the countdown, but not the roster check. Where a validated trade waits
    // for the pool, this one is refused while tasks are pending.
    if (isTradeMade || pendingPoolTasks > 0 || !RostersPass()) return;
    isMakingDeal = true;
    // Retires a countdown that may be running, so its delay cannot apply the same trade a second
    // time.
    ++countdownToken;
    SendEvent("EVENT_TRADE_FORCE_GOD_MODE");
    for (const auto* side : {&listCoachTeamSelectedPlayers, &listSecondTeamSelectedPlayers})
        for (const auto& player : *side)
            player->IsNeter = true;
    ValidateTradeForReal();
}

// Both routes end here, the countdown and the force. The trade is applied first, then told to the
// press, saved, rewarded and announced, and the screen is finished last.
void TradesScreen::ValidateTradeForReal() {
    if (!coachTeam || !secondTeam) return;
    isTradeMade = true;
    // The all-star test and both lists of names are taken before the trader runs, and the trader
    // gets copies, so the later steps describe the deal as it was offered.
    const bool receivesAllStar = std::any_of(
        listSecondTeamSelectedPlayers.begin(), listSecondTeamSelectedPlayers.end(),
        [](const auto& player) { return player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR; });
    const std::vector<std::string> givenNames = Names(listCoachTeamSelectedPlayers);
    const std::vector<std::string> receivedNames = Names(listSecondTeamSelectedPlayers);
    PlayerList given = listCoachTeamSelectedPlayers;
    PlayerList received = listSecondTeamSelectedPlayers;
    // Applied first: a trade the trader refuses (a player has left his club
    // meanwhile) must post nothing and keep its offer.
    if (!BaseballTrader::ValidateTrade(*coachTeam, *secondTeam, given, received)) {
        // Both flags are released, so the user can change the deal and validate again.
        isTradeMade = false;
        isMakingDeal = false;
        ShowCountdown(false);
        ToastWithTranslation("trade_error_players_moved");
        return;
    }
    // The trade is already applied at this point, so a failure in the messages is logged and must
    // not stop the save below. If the persona message throws, the chronicle is skipped too.
    try {
        if (const auto persona = DataContainer::Instance().GetPersonaEngine())
            persona->AddTradeMessage(*coachTeam, *secondTeam, givenNames, receivedNames);
        ChroniclerEngine::GetInstance().AddChronicleForTeams(Chronicle::ChronicleType::Trade, coachTeam->Id,
                                                             secondTeam->Id);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    // The used offer goes in the commit that stores the trade.
    SaveSeasonWith([this] {
        // A trade built without an incoming offer has nothing to remove. Otherwise the offers with
        // the used id are dropped from the list and the rest are stored back.
        if (!tradeOffer) return;
        auto offers = DataContainer::Instance().getListTradeOffers();
        std::erase_if(offers, [&](const auto& offer) { return offer && offer->id == tradeOffer->id; });
        DataContainer::Instance().saveTradeOffers(offers);
    });
    // Unlocked through the session, which reaches the achievements engine; both saved at once.
    UnlockAchievement(ACHIEVEMENT_TRADE, !receivesAllStar);
    // Only the last unlock passes true: the first one does when no all-star arrives, this one when
    // one does.
    if (receivesAllStar) UnlockAchievement(ACHIEVEMENT_ALL_STAR_TRADE, true);
    SendEvent("EVENT_TRADE_SUCCESS");
    ToastWithTranslation("trade_success");
    Finish(true);
}

} // namespace xb
