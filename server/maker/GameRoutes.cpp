// "game/lineup", "game/play/ranked" and "game/play/unranked/{tag}". A game is
// played outside any transaction; a ranked one then spends its energy and
// books its result in one write, which refuses when the energy is gone, so two
// games at once cannot both spend the last unit.

#include "frame/HttpError.h"
#include "maker/Maker.h"
#include "maker/Rating.h"
#include "maker/ServerGame.h"
#include "sports/baseball/BaseballTeam.h"

namespace xb::server {
namespace {

constexpr std::size_t kMaxLineupBytes = 512 * 1024;
constexpr std::int64_t kMaxTrainingPoints = 1'000'000'000;
constexpr std::int64_t kMaxAchievementLevel = 1'000'000;

} // namespace

void AddGameRoutes(Maker& maker) {
    maker.http.Post(
        "POST game/lineup", "/xb21/api/game/lineup",
        [&maker](RequestContext& context) {
            const Identity caller = maker.AuthenticateWrite(context);
            const std::int64_t trainingPoints =
                context.fields.Integer("trainingPoints", 0, kMaxTrainingPoints);
            const std::int64_t achievementLevel =
                context.fields.Integer("achievementLevel", 0, kMaxAchievementLevel);
            // Decoded once, outside the write, whose body may run more than once.
            SavedTeam saved = SavedTeam::Decode(context.fields.Text("team", kMaxLineupBytes));
            const BaseballTeam& team = *saved.team;
            std::string accountId;
            std::int64_t version = 0;
            maker.store.Write([&](ITransaction& transaction) {
                const auto changed = transaction.Execute(
                    "UPDATE maker_accounts SET has_team = 1, team_city = $2, team_name = $3, "
                    "team_color = $4, team_logo = $5, coach_name = $6, team_version = team_version + 1, "
                    "training_points = $7, achievement_level = $8 WHERE player_id = $1",
                    {caller.playerId, team.City, team.Name, team.Color, team.Logo, team.CoachName,
                     trainingPoints, achievementLevel});
                // No row changed means the caller has no account row; the throw comes before any
                // team is kept.
                if (changed.changed == 0) throw HttpError(404, "No online account yet");
                // The UPDATE raised the version in SQL, so it is read back: a row that held 4 now
                // holds 5, and both KeepTeam and `maker.teams` get that same 5.
                const auto row = transaction.Execute(
                    "SELECT id, team_version FROM maker_accounts WHERE player_id = $1", {caller.playerId});
                accountId = row.rows.at(0).Text(0);
                version = row.rows.at(0).Integer(1);
                KeepTeam(transaction, accountId, version, saved.json);
            });
            // Comes after the write, so `maker.teams` is not handed a version the store did not
            // take. `saved` is given away here; the write still needed its team and json, perhaps
            // on a second run.
            maker.teams.Put(accountId, version, std::move(saved));
            return Done("Lineup saved");
        },
        {.maxBodyBytes = kMaxLineupBytes});

    maker.http.PostText(
        "POST game/play/ranked", "/xb21/api/game/play/ranked", [&maker](RequestContext& context) {
            // Turns a caller without energy away before a game is played. The account may change
            // while the game runs, so this test alone does not settle it and the UPDATE below
            // tests the energy again.
            const auto [player, opponent] = maker.CallerAndOpponent(context, [](const Account& caller) {
                if (caller.energy < 1)
                    throw HttpError(403, "No ranked energy left; it refills at midnight (UTC)");
            });
            const PlayedGame played = maker.Play(player, opponent);
            const ServerGame& game = played.game;
            // Both ratings are those from before the game. The caller's team is the home side, so
            // HomeWon means that the caller won.
            const int delta =
                RatingChange(player.pts, opponent.pts, game.HomeWon(), maker.settings.ratingFactor);
            int earned = 0;
            maker.store.Write([&](ITransaction& transaction) {
                // Comes first so that the energy test in the UPDATE sees the row as Refill leaves
                // it.
                maker.Refill(transaction, player.id);
                // Spends the energy and books the result in one statement, so neither happens
                // without the other. HomeWon counts as 1 or 0, so exactly one of wins and loses
                // rises. Points stop at 0 and the best scores only go up. The opponent's row is
                // not touched.
                const auto booked = transaction.Execute(
                    "UPDATE maker_accounts SET energy = energy - 1, "
                    "pts = CASE WHEN pts + $2 < 0 THEN 0 ELSE pts + $2 END, "
                    "wins = wins + $3, loses = loses + $4, games = games + 1, homeruns = homeruns + $5, "
                    "runs_scored = runs_scored + $6, "
                    "best_batter_score = CASE WHEN best_batter_score < $7 THEN $7 ELSE best_batter_score "
                    "END, "
                    "best_pitcher_score = CASE WHEN best_pitcher_score < $8 THEN $8 ELSE best_pitcher_score "
                    "END "
                    "WHERE id = $1 AND energy >= 1",
                    {player.id, std::int64_t{delta}, std::int64_t{game.HomeWon()},
                     std::int64_t{!game.HomeWon()}, std::int64_t{game.homeruns}, std::int64_t{game.homeScore},
                     std::int64_t{game.bestBatterScore}, std::int64_t{game.starterScore}});
                if (booked.changed == 0)
                    throw HttpError(403, "No ranked energy left; it refills at midnight (UTC)");
                // Read back because the floor can cut a loss short: from 5 points with a delta of
                // -12 the row ends at 0, so `earned` is -5 and not -12.
                const auto points =
                    transaction.Execute("SELECT pts FROM maker_accounts WHERE id = $1", {player.id});
                earned = static_cast<int>(points.rows.at(0).Integer(0) - player.pts);
            });
            return played.Reply(earned, maker.settings.LeagueOf(opponent.pts));
        });

    maker.http.PostText(
        "POST game/play/unranked/{tag}", "/xb21/api/game/play/unranked/([^/]+)",
        [&maker](RequestContext& context) {
            const std::string tag = TagOrRefuse(context.pathParts.at(0));
            Account player;
            Account opponent;
            const Identity who = maker.Authenticate(context);
            // Both accounts come from one read and are copied out, so the game runs with no
            // transaction open.
            maker.store.Read([&](ITransaction& transaction) {
                player = maker.CallerAccount(who, transaction);
                if (!player.hasTeam) throw HttpError(409, "Save a lineup first");
                // Tested before the lookup, which would find the caller's own account and let the
                // coach play against himself.
                if (tag == player.gamerTag) throw HttpError(400, "A friendly game needs another coach");
                const auto found = AccountOfTag(transaction, tag);
                if (!found) throw HttpError(404, "No coach has this gamer tag");
                if (!found->hasTeam) throw HttpError(409, "This coach has no lineup yet");
                opponent = *found;
            });
            // Nothing is booked here: no energy is spent and the reply reports 0 points earned.
            return maker.Play(player, opponent).Reply(0, maker.settings.LeagueOf(opponent.pts));
        });
}

} // namespace xb::server
