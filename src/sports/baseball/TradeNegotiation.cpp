/*
 * Judges a proposed trade in stages and returns at the first that settles it. Evaluate lets
 * incomplete proposals go at once, sends a trade the clubs cannot make to MoneyError or
 * RosterSizeError, and has BaseballTrader score the rest. The two error methods work the payrolls
 * and rosters out again to find which limit to name. A result is a text key plus arguments, so no
 * wording is built here except the numbers. Nothing is kept between calls.
 */
#include "sports/baseball/TradeNegotiation.h"

#include "franchise/Trader.h"
#include "model/DotNetFormat.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballRosterLimits.h"
#include "sports/baseball/BaseballTrader.h"

#include <algorithm>

namespace xb {
namespace {

// A negative number of millions: what the club lacks.
std::string Amount(double money, double payroll) {
    // Callers pass the club's money first and the payroll second: 100 against a payroll of 112.5
    // gives -12.5.
    return DotNetFormat::Format("{0:0.0}", {money - payroll});
}

// A club's head count once the trade is done, split the way the roster minimums are.
struct RosterCounts {
    int batters = 0;
    int starters = 0;
    int relievers = 0;
};

// Starts from the club's present lists, adds what it receives and takes off what it gives. The two
// lists have the same type, so the compiler does not notice when they are swapped.
RosterCounts CountAfterTrade(const BaseballTeam& team, const TradeNegotiation::PlayerList& received,
                             const TradeNegotiation::PlayerList& given) {
    RosterCounts counts{static_cast<int>(team.listBatters.size()),
                        static_cast<int>(team.ListStarters().size()),
                        static_cast<int>(team.ListRelievers().size())};
    // An arriving pitcher counts once, by IsStarter alone.
    for (const auto& player : received) {
        if (std::dynamic_pointer_cast<BaseballBatter>(player)) ++counts.batters;
        if (const auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(player))
            ++(pitcher->IsStarter ? counts.starters : counts.relievers);
    }
    // A departing starter who is set as a reliever comes off both counts: from 5 starters and 7
    // relievers, giving him away leaves 4 and 6. An ordinary starter lowers only the first count,
    // a reliever only the second.
    for (const auto& player : given) {
        if (std::dynamic_pointer_cast<BaseballBatter>(player)) --counts.batters;
        if (const auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(player)) {
            if (pitcher->IsStarter) --counts.starters;
            if (!pitcher->IsStarter || pitcher->IsSetAsReliever) --counts.relievers;
        }
    }
    return counts;
}

// Builds a fresh feedback, so the score, interest and rostersPass keep their defaults; Evaluate
// fills in rostersPass afterwards.
TradeFeedback Failure(TradeFeedback::Verdict verdict, std::string key, std::vector<std::string> args) {
    TradeFeedback feedback;
    feedback.verdict = verdict;
    feedback.textKey = std::move(key);
    feedback.textArgs = std::move(args);
    return feedback;
}

} // namespace

// Each limit belongs to the harsher step: 9 is still small, 10 is medium, 25 is high and 50 is
// extreme.
std::string TradeNegotiation::KeyForScore(int score) {
    if (score < 1) return "trade_feedback_okay";
    if (score < 10) return "trade_feedback_ko_small";
    if (score < 25) return "trade_feedback_ko_medium";
    if (score < 50) return "trade_feedback_ko_high";
    return "trade_feedback_ko_extreme";
}

// The higher the score, the lower the interest: 30 gives 70, and from 100 upwards it stays at 0.
int TradeNegotiation::InterestForScore(int score) {
    return std::max(0, 100 - score);
}

TradeFeedback TradeNegotiation::Evaluate(const Proposal& proposal) {
    TradeFeedback feedback;
    // A missing club or an empty side returns the default feedback: Incomplete, no text, not
    // scored, rostersPass false. Past this point both clubs can be dereferenced, which the two
    // error methods do without a check of their own.
    if (!proposal.coachTeam || !proposal.secondTeam || proposal.coachSide.empty() ||
        proposal.secondSide.empty())
        return feedback;
    const BaseballTeam& coach = *proposal.coachTeam;
    const BaseballTeam& second = *proposal.secondTeam;
    // Worked out before the money is looked at, so the caller learns whether the rosters pass even
    // when the verdict is a money error. Each club is asked with its own side first and the other
    // side second.
    const bool rostersPass =
        BaseballTrader::IsTradeAcceptableRegardingRosterSize(coach, proposal.coachSide,
                                                             proposal.secondSide) &&
        BaseballTrader::IsTradeAcceptableRegardingRosterSize(second, proposal.secondSide, proposal.coachSide);
    if (!BaseballTrader::IsTradeAcceptableWithMoneyAndRoster(coach, second, proposal.secondSide,
                                                             proposal.coachSide)) {
        // Finds out which half of the combined check failed. When both money and rosters fail, the
        // money error is the one reported.
        const bool moneyPasses =
            Trader::IsTradeAcceptableRegardingTeamMoney(coach, proposal.coachSide, proposal.secondSide) &&
            Trader::IsTradeAcceptableRegardingTeamMoney(second, proposal.secondSide, proposal.coachSide);
        feedback = moneyPasses ? RosterSizeError(proposal) : MoneyError(proposal);
        // Has to follow the assignment above, which replaces the whole feedback.
        feedback.rostersPass = rostersPass;
        return feedback;
    }
    feedback.rostersPass = rostersPass;
    feedback.isScored = true;
    // The score is the other club's view of the trade; without a trade block the pointer passed is
    // null.
    feedback.score = BaseballTrader::IsTradeAcceptableForSecondTeam(proposal.coachSide, proposal.secondSide,
                                                                    proposal.tradeBlock.get());
    feedback.interest = InterestForScore(feedback.score);
    // An unchanged computer offer turns only the verdict and the text to yes. With a score of 30
    // it is Acceptable while score stays 30 and interest 70; the same score on the user's own
    // proposal is Refused with the high key.
    const bool accepts = feedback.score < 1 || proposal.isUnchangedComputerOffer;
    feedback.verdict = accepts ? TradeFeedback::Verdict::Acceptable : TradeFeedback::Verdict::Refused;
    feedback.textKey = accepts ? "trade_feedback_okay" : KeyForScore(feedback.score);
    return feedback;
}

// Checks the minimums of both clubs before the maximums, so a trade that breaks both kinds reports
// a minimum. The order of the tests decides which text the user sees.
TradeFeedback TradeNegotiation::RosterSizeError(const Proposal& proposal) {
    const BaseballTeam& coach = *proposal.coachTeam;
    const BaseballTeam& second = *proposal.secondTeam;
    // For the user's club the second side is what arrives and the coach side what leaves; for the
    // other club it is the reverse.
    const RosterCounts mine = CountAfterTrade(coach, proposal.secondSide, proposal.coachSide);
    const RosterCounts theirs = CountAfterTrade(second, proposal.coachSide, proposal.secondSide);
    const auto error = [](const char* key, std::vector<std::string> args) {
        return Failure(TradeFeedback::Verdict::RosterError, key, std::move(args));
    };
    const std::string batters = std::to_string(BaseballTrader::MIN_BATTERS);
    const std::string starters = std::to_string(BaseballTrader::MIN_STARTERS);
    const std::string relievers = std::to_string(BaseballTrader::MIN_RELIEVERS);
    // The arguments must match each text's placeholders: this one gets only the number, the other
    // minimums get the city and then the number.
    if (mine.batters < BaseballTrader::MIN_BATTERS)
        return error("trade_error_roster_team_batters", {batters});
    if (theirs.batters < BaseballTrader::MIN_BATTERS)
        return error("trade_error_roster_other_team_batters", {second.City, batters});
    if (mine.starters < BaseballTrader::MIN_STARTERS)
        return error("trade_error_roster_team_starters", {coach.City, starters});
    if (mine.relievers < BaseballTrader::MIN_RELIEVERS)
        return error("trade_error_roster_team_relievers", {coach.City, relievers});
    if (theirs.starters < BaseballTrader::MIN_STARTERS)
        return error("trade_error_roster_other_team_starters", {second.City, starters});
    if (theirs.relievers < BaseballTrader::MIN_RELIEVERS)
        return error("trade_error_roster_other_team_relievers", {second.City, relievers});
    // The maximums are tried for the user's club first, batters before pitchers; the last argument
    // of MoveKeepsMaximum selects the pitchers.
    for (const auto* team : {&coach, &second}) {
        const bool isCoach = team == &coach;
        const auto& received = isCoach ? proposal.secondSide : proposal.coachSide;
        const auto& given = isCoach ? proposal.coachSide : proposal.secondSide;
        if (!BaseballRosterLimits::MoveKeepsMaximum(*team, received, given, false))
            return error("trade_error_roster_most_batters",
                         {team->City, std::to_string(BaseballGameConsts::MAX_BATTERS_COUNT)});
        if (!BaseballRosterLimits::MoveKeepsMaximum(*team, received, given, true))
            return error("trade_error_roster_most_pitchers",
                         {team->City, std::to_string(BaseballGameConsts::MAX_PITCHERS_COUNT)});
    }
    // Reached when no check above has returned, so the caller gets a RosterError with a text in
    // any case.
    return error("trade_error_roster_other_team_relievers", {second.City, relievers});
}

// Expects a trade that has failed the money check; it does not test for that itself.
TradeFeedback TradeNegotiation::MoneyError(const Proposal& proposal) {
    const BaseballTeam& coach = *proposal.coachTeam;
    const BaseballTeam& second = *proposal.secondTeam;
    // Each pair holds the payroll of this year and of the next with the trade made.
    // getTeamPayrollWithTrade is given the arriving players first, while the money check in
    // Evaluate is given the leaving ones first.
    const auto [mineNow, mineNext] =
        Trader::getTeamPayrollWithTrade(coach, proposal.secondSide, proposal.coachSide);
    const auto [theirsNow, theirsNext] =
        Trader::getTeamPayrollWithTrade(second, proposal.coachSide, proposal.secondSide);
    const auto error = [](const char* key, std::vector<std::string> args) {
        return Failure(TradeFeedback::Verdict::MoneyError, key, std::move(args));
    };
    // A payroll equal to the club's money still passes; only a higher one is an error.
    if (mineNow > coach.TeamMoney())
        return error("trade_error_money_coach_team", {Amount(coach.TeamMoney(), mineNow)});
    if (mineNext > coach.TeamMoney())
        return error("trade_error_money_coach_team_next_year", {Amount(coach.TeamMoney(), mineNext)});
    if (theirsNow > second.TeamMoney())
        return error("trade_error_money_second_team", {second.City, Amount(second.TeamMoney(), theirsNow)});
    // Returned without a test of its own: with the three cases above ruled out, the other club's
    // next year is the one left to name.
    return error("trade_error_money_second_team_next_year",
                 {second.City, Amount(second.TeamMoney(), theirsNext)});
}

} // namespace xb
