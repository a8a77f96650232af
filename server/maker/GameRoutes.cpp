// "game/lineup", "game/play/ranked" and "game/play/unranked/{tag}". A game is
// played outside any transaction; a ranked one then spends its energy and
// books its result in one write, which refuses when the energy is gone, so two
// games at once cannot both spend the last unit.

#include "baseball/BaseballTeam.h"
#include "frame/HttpError.h"
#include "maker/Maker.h"
#include "maker/Rating.h"
#include "maker/ServerGame.h"

#include <random>

namespace xb::server {
namespace {

constexpr std::size_t kMaxLineupBytes = 512 * 1024;
constexpr std::int64_t kMaxTrainingPoints = 1'000'000'000;
constexpr std::int64_t kMaxAchievementLevel = 1'000'000;
// The opponent is drawn from this many nearest accounts on each side.
constexpr std::int64_t kNearest = 3;

std::vector<Account> Accounts(const SqlResult& result) {
    std::vector<Account> accounts;
    for (const auto& row : result.rows)
        accounts.push_back(Account::FromRow(row));
    return accounts;
}

// One of the accounts with a team nearest by points, never the player.
Account RankedOpponent(ITransaction& transaction, const Account& player) {
    const std::string select = std::string("SELECT ") + Account::COLUMNS +
                               " FROM maker_accounts WHERE has_team = 1 AND id <> $1 AND ";
    auto nearest = Accounts(transaction.Execute(select + "pts >= $2 ORDER BY pts ASC, id LIMIT $3",
                                                {player.id, player.pts, kNearest}));
    for (auto& below : Accounts(transaction.Execute(select + "pts < $2 ORDER BY pts DESC, id LIMIT $3",
                                                    {player.id, player.pts, kNearest})))
        nearest.push_back(std::move(below));
    if (nearest.empty()) throw HttpError(503, "No opponent is free; try again soon");
    std::sort(nearest.begin(), nearest.end(), [&player](const Account& a, const Account& b) {
        return std::llabs(a.pts - player.pts) < std::llabs(b.pts - player.pts);
    });
    nearest.resize(std::min<std::size_t>(nearest.size(), kNearest));
    thread_local std::mt19937 random{std::random_device{}()};
    return nearest[std::uniform_int_distribution<std::size_t>(0, nearest.size() - 1)(random)];
}

} // namespace

void AddGameRoutes(Maker& maker) {
    maker.http.Post(
        "POST game/lineup", "/xb21/api/game/lineup",
        [&maker](RequestContext& context) {
            const Identity caller = maker.Authenticate(context);
            const std::int64_t trainingPoints =
                context.fields.Integer("trainingPoints", 0, kMaxTrainingPoints);
            const std::int64_t achievementLevel =
                context.fields.Integer("achievementLevel", 0, kMaxAchievementLevel);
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
                if (changed.changed == 0) throw HttpError(404, "No online account yet");
                const auto row = transaction.Execute(
                    "SELECT id, team_version FROM maker_accounts WHERE player_id = $1", {caller.playerId});
                accountId = row.rows.at(0).Text(0);
                version = row.rows.at(0).Integer(1);
                KeepTeam(transaction, accountId, version, saved.json);
            });
            maker.teams.Put(accountId, version, std::move(saved));
            return Done("Lineup saved");
        },
        {.maxBodyBytes = kMaxLineupBytes});

    maker.http.PostText(
        "POST game/play/ranked", "/xb21/api/game/play/ranked", [&maker](RequestContext& context) {
            Account player;
            Account opponent;
            maker.store.Read([&](ITransaction& transaction) {
                player = maker.CallerAccount(context, transaction);
                if (!player.hasTeam) throw HttpError(409, "Save a lineup first");
                if (player.energy < 1)
                    throw HttpError(403, "No ranked energy left; it refills at midnight (UTC)");
                opponent = RankedOpponent(transaction, player);
            });
            const auto home = maker.TeamOf(player);
            const auto visitor = maker.TeamOf(opponent);
            const ServerGame game = ServerGame::Play(*home, *visitor);
            const int delta =
                RatingChange(player.pts, opponent.pts, game.HomeWon(), maker.settings.ratingFactor);
            int earned = 0;
            maker.store.Write([&](ITransaction& transaction) {
                RefillEnergy(transaction, player.id, maker.Today(), maker.settings.energy);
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
                const auto points =
                    transaction.Execute("SELECT pts FROM maker_accounts WHERE id = $1", {player.id});
                earned = static_cast<int>(points.rows.at(0).Integer(0) - player.pts);
            });
            return game.Reply(*home, *visitor, earned, maker.settings.LeagueOf(opponent.pts));
        });

    maker.http.PostText("POST game/play/unranked/{tag}", "/xb21/api/game/play/unranked/([^/]+)",
                        [&maker](RequestContext& context) {
                            const std::string tag = TagOrRefuse(context.pathParts.at(0));
                            Account player;
                            Account opponent;
                            maker.store.Read([&](ITransaction& transaction) {
                                player = maker.CallerAccount(context, transaction);
                                if (!player.hasTeam) throw HttpError(409, "Save a lineup first");
                                if (tag == player.gamerTag)
                                    throw HttpError(400, "A friendly game needs another coach");
                                const auto found = AccountOfTag(transaction, tag);
                                if (!found) throw HttpError(404, "No coach has this gamer tag");
                                if (!found->hasTeam) throw HttpError(409, "This coach has no lineup yet");
                                opponent = *found;
                            });
                            const auto home = maker.TeamOf(player);
                            const auto visitor = maker.TeamOf(opponent);
                            const ServerGame game = ServerGame::Play(*home, *visitor);
                            return game.Reply(*home, *visitor, 0, maker.settings.LeagueOf(opponent.pts));
                        });
}

} // namespace xb::server
