// The franchises and their tournament: "tournament/joinFranchise",
// "tournament/leaveFranchise", "tournament/active", "tournament/join" and
// "tournament/game". Every gate the screens check is checked again here, the
// charges in the write that spends them.

#include "frame/HttpError.h"
#include "maker/ContestJob.h"
#include "maker/Franchises.h"
#include "maker/Maker.h"

namespace xb::server {
namespace {

// A coach may leave a franchise only before earning more for it than this.
constexpr std::int64_t kMaxPointsToLeave = 25;
// Used twice for one game: by the check before it is played and by the charge after it.
constexpr const char* kNoEnergy = "No tournament energy left; it refills at midnight (UTC)";

// Builds the whole answer inside the caller's transaction, so the marks and the standings come
// from the same one. It holds nothing of the caller's own account.
nlohmann::json Tournament(Maker& maker, ITransaction& transaction) {
    const Marks marks = ReadMarks(transaction);
    nlohmann::json standings = nlohmann::json::array();
    for (const auto& standing : FranchiseStandings(transaction, marks))
        standings.push_back({{"id", standing.id},
                             {"points", standing.points},
                             {"ranking", standing.ranking},
                             {"wins", standing.wins}});
    nlohmann::json tournament = Done("");
    tournament.update({{"title", maker.settings.tournament.title},
                       {"modifiers", maker.settings.tournament.modifiers},
                       {"isEnabled", true},
                       {"lastFranchiseWinner", LastFranchiseWinner(marks)},
                       {"franchisePoints", std::move(standings)},
                       {"endDate", EndOf(marks, ContestJob::CONTEST_END_MARK, maker.NowMs(),
                                         maker.settings.contestLengthDays)},
                       {"nextResetTime", NextMidnightMs(maker.NowMs())}});
    return tournament;
}

// The tournament as it stands, refused for the reason given.
nlohmann::json RefusedTournament(Maker& maker, ITransaction& transaction, const std::string& why) {
    // The refusal is merged last so that its members replace those of the same name from Done,
    // while the standings and dates stay in the answer.
    nlohmann::json tournament = Tournament(maker, transaction);
    tournament.update(Refused(why));
    return tournament;
}

} // namespace

void AddTournamentRoutes(Maker& maker) {
    maker.http.Post(
        "POST tournament/joinFranchise", "/xb21/api/tournament/joinFranchise",
        [&maker](RequestContext& context) {
            const std::int64_t franchise = context.fields.Integer("franchiseId", -1'000'000, 1'000'000);
            nlohmann::json answer;
            const Identity who = maker.AuthenticateWrite(context);
            maker.store.Write([&](ITransaction& transaction) {
                const Account account = maker.CallerAccount(who, transaction);
                // Besides unknown ids this keeps negative ones out of the column, where a value
                // below 0 means that the coach has no franchise.
                if (franchise < 0 || franchise >= FRANCHISE_COUNT) {
                    answer = Refused("There is no such franchise");
                    return;
                }
                // The test for having no franchise is part of the UPDATE, so of two joins sent at
                // once one changes the row and the other changes none and is refused.
                const auto joined = transaction.Execute(
                    "UPDATE maker_accounts SET franchise_id = $2 WHERE id = $1 AND franchise_id < 0",
                    {account.id, franchise});
                answer = joined.changed == 1 ? Done("Welcome to your franchise")
                                             : Refused("You already play for a franchise; leave it first");
            });
            return answer;
        });

    maker.http.Post("POST tournament/leaveFranchise", "/xb21/api/tournament/leaveFranchise",
                    [&maker](RequestContext& context) {
                        nlohmann::json answer;
                        const Identity who = maker.AuthenticateWrite(context);
                        maker.store.Write([&](ITransaction& transaction) {
                            const Account account = maker.CallerAccount(who, transaction);
                            // Having no franchise is answered here, which leaves too many points
                            // as the reason when the UPDATE below changes no row.
                            if (account.franchiseId < 0) {
                                answer = Refused("You play for no franchise");
                                return;
                            }
                            // The points stay with the franchise's tournament only while one plays for it.
                            const auto left = transaction.Execute(
                                "UPDATE maker_accounts SET franchise_id = -1, tournament_points = 0, "
                                "tournament_registered = 0 WHERE id = $1 AND franchise_id >= 0 AND "
                                "tournament_points <= $2",
                                {account.id, kMaxPointsToLeave});
                            // The limit itself still passes: with 25 points a coach may leave,
                            // with 26 not. Leaving also clears the registration, so after joining
                            // another franchise the tournament has to be entered again.
                            answer = left.changed == 1
                                         ? Done("You left your franchise")
                                         : Refused("With more than " + std::to_string(kMaxPointsToLeave) +
                                                   " tournament points you can leave your franchise only "
                                                   "once the tournament ends");
                        });
                        return answer;
                    });

    maker.http.Get("GET tournament/active", "/xb21/api/tournament/active", [&maker](RequestContext& context) {
        nlohmann::json answer;
        const Identity who = maker.Authenticate(context);
        maker.store.Read([&](ITransaction& transaction) {
            // The account is looked up but nothing of it goes into the answer, which is built the
            // same way for each caller.
            maker.CallerAccount(who, transaction);
            answer = Tournament(maker, transaction);
        });
        return answer;
    });

    maker.http.Post("POST tournament/join", "/xb21/api/tournament/join", [&maker](RequestContext& context) {
        nlohmann::json answer;
        const Identity who = maker.AuthenticateWrite(context);
        maker.store.Write([&](ITransaction& transaction) {
            const Account account = maker.CallerAccount(who, transaction);
            // Both refusals here return the full tournament with the reason, in the same form as a
            // successful entry.
            if (account.franchiseId < 0) {
                answer = RefusedTournament(maker, transaction, "Join a franchise first");
                return;
            }
            // The level is the one the last lineup brought.
            if (!account.tournamentRegistered && account.achievementLevel <= 1) {
                // A coach who is already registered passes this gate at any level, so entering
                // again just answers with the tournament.
                answer = RefusedTournament(maker, transaction, "Reach level 2 to enter the tournament");
                return;
            }
            // No conditions are repeated here, as the account was read in this same transaction.
            // Setting 1 over 1 changes nothing, so a repeated request does no harm, and the points
            // are left alone.
            transaction.Execute("UPDATE maker_accounts SET tournament_registered = 1 WHERE id = $1",
                                {account.id});
            answer = Tournament(maker, transaction);
        });
        return answer;
    });

    maker.http.PostText(
        "POST tournament/game", "/xb21/api/tournament/game", [&maker](RequestContext& context) {
            // The gates run before the match engine is started, so a refused request costs no
            // game. They throw instead of filling in a refusal, because this route answers with
            // the finished text of a game.
            const auto [player, opponent] = maker.CallerAndOpponent(context, [](const Account& caller) {
                if (caller.franchiseId < 0) throw HttpError(409, "Join a franchise first");
                if (!caller.tournamentRegistered) throw HttpError(409, "Enter the tournament first");
                if (caller.tournamentEnergy < 1) throw HttpError(403, kNoEnergy);
            });
            // The game is played between the gates and the write, so no write transaction is held
            // open meanwhile. The account may change in that time, which is why the booking below
            // tests it again.
            const PlayedGame played = maker.Play(player, opponent);
            const auto& rules = maker.settings.tournament;
            // A lost game is booked as well, with the loss points, and costs the same one unit of
            // energy as a win.
            const int earned = played.game.HomeWon() ? rules.winPoints : rules.lossPoints;
            maker.store.Write([&](ITransaction& transaction) {
                // The refill comes before the charge, so that the energy test in the UPDATE sees
                // the amount after it.
                maker.Refill(transaction, player.id);
                // Energy and points change in one statement, so neither is booked without the
                // other. With 1 energy left and two games at once, both may pass the gates and be
                // played; the first booking takes the energy to 0, the second matches no row.
                const auto booked = transaction.Execute(
                    "UPDATE maker_accounts SET tournament_energy = tournament_energy - 1, "
                    "tournament_points = tournament_points + $2 WHERE id = $1 AND tournament_energy >= 1 AND "
                    "tournament_registered = 1 AND franchise_id >= 0",
                    {player.id, std::int64_t{earned}});
                // Throwing here means that a game which could not be booked is never sent: its
                // result is dropped and the coach gets the 403 instead.
                if (booked.changed == 0) throw HttpError(403, kNoEnergy);
            });
            // The reply is made only after the booking went through, and the league in it is the
            // opponent's, worked out from `pts`.
            return played.Reply(earned, maker.settings.LeagueOf(opponent.pts));
        });
}

} // namespace xb::server
