/*
 * Decides whether a trade involving the franchise player's wishes may be tried, and carries it
 * out. CheckRequest and ShouldTryForRequestedPlayer are the gates and change nothing; the two
 * trade methods do not repeat those gates, so the caller runs them first. Both trade methods walk
 * the candidates in the order given, skip the unsuitable ones and pass the first acceptable one to
 * ExecuteTrade. A refusal at that point ends the search instead of moving on to the next
 * candidate.
 */
#include "sports/baseball/BaseballMyPlayerTradeRequest.h"

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerMetadata.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTrader.h"
#include "text/IPersonaEngine.h"

namespace xb {
namespace {

using PlayerList = BaseballTrader::PlayerList;

// Carries out `given` for `received` and only then tells the feed, so that a
// refused trade leaves no post behind.
bool ExecuteTrade(BaseballTeam& first, BaseballTeam& second, const std::shared_ptr<BaseballPlayer>& given,
                  const std::shared_ptr<BaseballPlayer>& received, IPersonaEngine* personaEngine) {
    // The names are copied before the trader receives the lists, so the feed's post does not
    // depend on what the trade does to them.
    const std::vector<std::string> givenNames{given->Name};
    const std::vector<std::string> receivedNames{received->Name};
    PlayerList sent{given};
    PlayerList back{received};
    if (!BaseballTrader::ValidateTrade(first, second, sent, back)) {
        Logger::LogWarning("The trader refused the trade of " + given->Name + " for " + received->Name);
        return false;
    }
    if (personaEngine) personaEngine->AddTradeMessage(first, second, givenNames, receivedNames);
    return true;
}

} // namespace

std::string BaseballMyPlayerTradeRequest::RefusalKey(Refusal refusal) {
    switch (refusal) {
    case Refusal::TradesClosed:
        return "my_player_ask_trade_closed";
    case Refusal::Rookie:
        return "my_player_ask_trade_rookie";
    case Refusal::AlreadyAsked:
        return "my_player_ask_trade_already";
    case Refusal::GameInProgress:
        return "game_in_progress_error";
    case Refusal::None:
        break;
    }
    return {};
}

// Only the first reason that applies is returned: a rookie who has already asked hears the rookie
// line. The off-season counts as trades closed even while the season reports them open.
BaseballMyPlayerTradeRequest::Refusal
BaseballMyPlayerTradeRequest::CheckRequest(const Season& season, const SportsPlayer& player,
                                           const MyFranchisePlayer& franchisePlayer, bool hasGameInProgress) {
    if (!season.AreTradesOpen() || season.IsOffseason) return Refusal::TradesClosed;
    if (player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) return Refusal::Rookie;
    if (franchisePlayer.HasAskedForTrade) return Refusal::AlreadyAsked;
    if (hasGameInProgress) return Refusal::GameInProgress;
    return Refusal::None;
}

// Both limits are exclusive: 32 gets the low lines, 33 to 69 the average ones and 70 the high
// ones. An approval of 0 or less also falls through to the average lines.
const std::vector<std::string>& BaseballMyPlayerTradeRequest::ManagerLines(const MyPlayerMetadata& metadata,
                                                                           int coachApproval) {
    if (coachApproval > 0 && coachApproval < LOW_APPROVAL_BELOW) return metadata.ListAskForTradeLowApproval;
    if (coachApproval > HIGH_APPROVAL_ABOVE) return metadata.ListAskForTradeHighApproval;
    return metadata.ListAskForTradeAverageApproval;
}

BaseballMyPlayerTradeRequest::Result BaseballMyPlayerTradeRequest::TradeFranchisePlayer(
    BaseballSeason& season, BaseballTeam& coachTeam, const std::shared_ptr<BaseballPlayer>& player,
    const CandidateList& candidates, PlayerProfile& profile, IPersonaEngine* personaEngine) {
    // No player, no candidates or no suitable club all end as NoTrade, the default outcome of
    // Result.
    if (!player) return {};
    for (const auto& candidate : candidates) {
        if (!candidate) continue;
        // The candidate's club is looked up in the season now; one without a baseball club, or
        // already at the coach's own club, cannot be part of the trade.
        const auto newTeam = std::dynamic_pointer_cast<BaseballTeam>(season.GetPlayerTeamById(candidate->Id));
        if (!newTeam || newTeam->Id == coachTeam.Id) continue;
        if (!BaseballTrader::IsTradeAcceptableWithMoneyAndRoster(coachTeam, *newTeam, {candidate}, {player}))
            continue;
        if (!ExecuteTrade(coachTeam, *newTeam, player, candidate, personaEngine))
            return {Outcome::Refused, nullptr};
        // The larger total wins and the two are not added: 40 against 25 gives the new club 40 and
        // the old one 0, while 25 against 40 leaves both as they are.
        if (coachTeam.SkillPoints() > newTeam->SkillPoints()) {
            newTeam->SetSkillPoints(coachTeam.SkillPoints());
            coachTeam.SetSkillPoints(0);
        }
        player->AddPopularity(-TRADED_POPULARITY_LOSS);
        profile.ChangeTeamInCareerMode(newTeam->Id);
        return {Outcome::Traded, newTeam};
    }
    return {};
}

// The roll comes last, so a closed gate uses up no random number.
bool BaseballMyPlayerTradeRequest::ShouldTryForRequestedPlayer(const Season& season,
                                                               const SportsPlayer& franchisePlayer,
                                                               bool hasGameInProgress, int probability) {
    if (!season.AreTradesOpen() || season.IsOffseason || hasGameInProgress) return false;
    if (franchisePlayer.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) return false;
    return RandomExtension::RollD100() < probability;
}

std::shared_ptr<BaseballPlayer> BaseballMyPlayerTradeRequest::TradeForRequestedPlayer(
    BaseballTeam& team, BaseballTeam& coachTeam, const std::shared_ptr<BaseballPlayer>& requested,
    const std::string& franchisePlayerId, const CandidateList& candidates, IPersonaEngine* personaEngine) {
    if (!requested) return nullptr;
    for (const auto& candidate : candidates) {
        // The candidate must still be on the coach's club, since the list was made by an earlier
        // search.
        if (!candidate || candidate->Id == franchisePlayerId || !coachTeam.getPlayerById(candidate->Id))
            continue;
        // Equal ratings are skipped as well: for a requested player rated 80 the teammate must be
        // rated above 80.
        if (requested->GetPlayerRating() >= candidate->GetPlayerRating()) continue;
        if (!BaseballTrader::IsTradeAcceptableWithMoneyAndRoster(team, coachTeam, {candidate}, {requested}))
            continue;
        if (!ExecuteTrade(team, coachTeam, requested, candidate, personaEngine)) return nullptr;
        requested->AddPopularity(-TRADED_POPULARITY_LOSS);
        Logger::Log("Trade has been done!");
        // By now this teammate has left the coach's club; he is returned so that the caller can
        // tell who was given up.
        return candidate;
    }
    return nullptr;
}

} // namespace xb
