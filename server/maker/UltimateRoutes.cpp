// The ultimate team: "ultimate/" shows the opponent the coach is wearing
// down, one of the service's bots, weakest first, and its health;
// "ultimate/play" plays it, each game's runs and win taking health off. A
// beaten opponent gives way to the next at midnight (UTC).

#include "frame/HttpError.h"
#include "maker/Maker.h"

#include <algorithm>

namespace xb::server {
namespace {

// The round wraps round the bot list: with 5 bots, round 7 gives index 2, so the first bot follows
// the last. The list must hold at least one bot, as the modulo divides by its size.
const Account& OpponentOf(Maker& maker, const Account& account) {
    const auto& bots = maker.Bots();
    return bots[static_cast<std::size_t>(account.ultimateRound) % bots.size()];
}

// The opponent as the screen shows it: who it is, not its players.
nlohmann::json TeamIdentity(const Account& opponent) {
    nlohmann::json team = {{"City", opponent.teamCity},
                           {"Name", opponent.teamName},
                           {"Color", opponent.teamColor},
                           {"Logo", opponent.teamLogo}};
    // The copy is taken before the key is added, so the nested object holds the four fields above
    // and no "teamJson" of its own.
    team["teamJson"] = team;
    return team;
}

} // namespace

// Both handlers keep `maker` by reference, so it must outlive the routes. `health` is copied once
// here, while the damage rules are read from the settings at each play.
void AddUltimateRoutes(Maker& maker) {
    const std::int64_t health = maker.settings.ultimate.healthPoints;

    maker.http.Get("GET ultimate/", "/xb21/api/ultimate/?", [&maker, health](RequestContext& context) {
        Account account;
        const Identity who = maker.Authenticate(context);
        maker.store.Read(
            [&](ITransaction& transaction) { account = maker.CallerAccount(who, transaction); });
        nlohmann::json answer = Done("");
        answer.update({{"isEnabled", true},
                       {"remainingHealthPoints", std::max<std::int64_t>(0, health - account.ultimateDamage)},
                       {"totalHealthPoints", health},
                       {"ultimateTeamEnergy", account.ultimateTeamEnergy},
                       {"ultimateTeamPoints", account.ultimateTeamPoints},
                       {"team", TeamIdentity(OpponentOf(maker, account))}});
        return answer;
    });

    maker.http.PostText(
        "POST ultimate/play", "/xb21/api/ultimate/play", [&maker, health](RequestContext& context) {
            Account player;
            const Identity who = maker.Authenticate(context);
            // The account is read in a transaction of its own, so the game is played with none
            // open.
            maker.store.Read(
                [&](ITransaction& transaction) { player = maker.CallerAccount(who, transaction); });
            // These checks refuse early, before a game is simulated. They look at a copy that may
            // be out of date by the time of the write, so the UPDATE below tests energy, damage
            // and round again.
            if (!player.hasTeam) throw HttpError(409, "Save a lineup first");
            if (player.ultimateTeamEnergy < 1)
                throw HttpError(403, "No ultimate team energy left; it refills at midnight (UTC)");
            if (player.ultimateDamage >= health)
                throw HttpError(409, "This opponent is beaten; a new one arrives at midnight (UTC)");
            const Account& opponent = OpponentOf(maker, player);
            // The game is played outside the write because a write may run its work again, and a
            // second run must book the same game.
            const PlayedGame played = maker.Play(player, opponent);
            const auto& rules = maker.settings.ultimate;
            // The player is the home side. With 4 runs, 10 damage per run and 50 for a win, a won
            // game does 4 * 10 + 50 = 90.
            const std::int64_t damage = std::int64_t{played.game.homeScore} * rules.damagePerRun +
                                        (played.game.HomeWon() ? rules.winDamage : 0);
            nlohmann::json members;
            maker.store.Write([&](ITransaction& transaction) {
                // The refill comes first, in the same transaction, so the UPDATE's conditions see
                // what it changed.
                maker.Refill(transaction, player.id);
                // The opponent the game was played against, while it still has health.
                const auto booked = transaction.Execute(
                    "UPDATE maker_accounts SET ultimate_team_energy = ultimate_team_energy - 1, "
                    "ultimate_team_points = ultimate_team_points + $2, "
                    "ultimate_team_titles = ultimate_team_titles + "
                    "CASE WHEN ultimate_damage + $2 >= $3 THEN 1 ELSE 0 END, "
                    "ultimate_damage = "
                    "CASE WHEN ultimate_damage + $2 >= $3 THEN $3 ELSE ultimate_damage + $2 END "
                    "WHERE id = $1 AND ultimate_team_energy >= 1 AND ultimate_damage < $3 AND "
                    "ultimate_round = $4",
                    {player.id, damage, health, player.ultimateRound});
                // Throwing here rolls back the whole transaction, the refill included, and the
                // game just played is not booked.
                if (booked.changed == 0)
                    throw HttpError(409, "The opponent or your energy changed; try again");
                const auto after = transaction.Execute("SELECT ultimate_team_energy, ultimate_team_points, "
                                                       "ultimate_damage FROM maker_accounts WHERE id = $1",
                                                       {player.id});
                const auto& row = after.rows.at(0);
                // Assigned whole, so a repeated run replaces the earlier answer. The remaining
                // health needs no clamp, as the UPDATE caps damage at `health`.
                members = {{"points", damage},
                           {"ultimateTeamEnergy", row.Integer(0)},
                           {"ultimateTeamPoints", row.Integer(1)},
                           {"remainingHealthPoints", health - row.Integer(2)}};
            });
            return played.Reply(static_cast<int>(damage), maker.settings.LeagueOf(opponent.pts), members);
        });
}

} // namespace xb::server
