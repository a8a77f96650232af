// The tower: "game/tower" shows the level the coach stands on, each level one
// of the service's bots, weakest first; "game/tower/play" climbs it and
// "game/tower/bonus" takes the bonus choice that every few levels are due.
// A game is refused while a choice is due, and a choice is paid in tower money
// at the title data's price.

#include "frame/HttpError.h"
#include "maker/ContestJob.h"
#include "maker/Maker.h"

namespace xb::server {
namespace {

constexpr const char* kNoGame = "No tower energy left, or a bonus choice is due";

// The bot a level is played against; the bots come round again above the last.
const Account& LevelOpponent(Maker& maker, std::int64_t level) {
    const auto& bots = maker.Bots();
    return bots[static_cast<std::size_t>(level) % bots.size()];
}

nlohmann::json Level(Maker& maker, std::int64_t level) {
    const Account& bot = LevelOpponent(maker, level);
    return {{"id", level},
            {"name", "Level " + std::to_string(level + 1)},
            {"teamCity", bot.teamCity},
            {"teamName", bot.teamName},
            {"teamColor", bot.teamColor},
            {"teamLogo", bot.teamLogo}};
}

// A refused choice changes neither the money nor the energy.
nlohmann::json RefusedBonus(const std::string& why) {
    nlohmann::json answer = Refused(why);
    answer.update(
        {{"energyBonus", 0}, {"multiplier", 0}, {"towerMoney", -1}, {"towerEnergy", -1}, {"error", true}});
    return answer;
}

} // namespace

void AddTowerRoutes(Maker& maker) {
    maker.http.Get("GET game/tower", "/xb21/api/game/tower", [&maker](RequestContext& context) {
        Account account;
        std::int64_t endMs = 0;
        const Identity who = maker.Authenticate(context);
        maker.store.Read([&](ITransaction& transaction) {
            account = maker.CallerAccount(who, transaction);
            endMs = EndOf(ReadMarks(transaction), ContestJob::TOWER_END_MARK, maker.NowMs(),
                          maker.settings.tower.lengthDays);
        });
        return nlohmann::json{{"isEnabled", true},
                              {"endTowerModeTs", endMs},
                              {"currentLevel", Level(maker, account.towerLevel)},
                              {"nextLevel", Level(maker, account.towerLevel + 1)}};
    });

    maker.http.PostText(
        "POST game/tower/play", "/xb21/api/game/tower/play", [&maker](RequestContext& context) {
            Account player;
            const Identity who = maker.Authenticate(context);
            maker.store.Read(
                [&](ITransaction& transaction) { player = maker.CallerAccount(who, transaction); });
            if (!player.hasTeam) throw HttpError(409, "Save a lineup first");
            if (player.towerChoiceDue) throw HttpError(409, "Choose your tower bonus first");
            if (player.towerEnergy < 1) throw HttpError(403, kNoGame);
            const Account& opponent = LevelOpponent(maker, player.towerLevel);
            const PlayedGame played = maker.Play(player, opponent);
            const auto& rules = maker.settings.tower;
            const bool won = played.game.HomeWon();
            const std::int64_t earned = won ? rules.winPoints * player.towerMultiplier : 0;
            maker.store.Write([&](ITransaction& transaction) {
                maker.Refill(transaction, player.id);
                // At the level and multiplier the game was played at: two games at once climb once.
                const auto booked = transaction.Execute(
                    "UPDATE maker_accounts SET tower_energy = tower_energy - 1, "
                    "tower_level = tower_level + $3, tower_points = tower_points + $4, "
                    "tower_money = tower_money + $5, "
                    "tower_choice_due = CASE WHEN $3 = 1 AND (tower_level + 1) % $6 = 0 THEN 1 ELSE 0 END "
                    "WHERE id = $1 AND tower_energy >= 1 AND tower_choice_due = 0 AND tower_level = $2 AND "
                    "tower_multiplier = $7",
                    {player.id, player.towerLevel, std::int64_t{won}, earned,
                     std::int64_t{won ? rules.moneyPerWin : 0}, std::int64_t{rules.levelsPerChoice},
                     player.towerMultiplier});
                if (booked.changed == 0) throw HttpError(403, kNoGame);
            });
            return played.Reply(static_cast<int>(earned), maker.settings.LeagueOf(opponent.pts));
        });

    maker.http.Post("POST game/tower/bonus", "/xb21/api/game/tower/bonus", [&maker](RequestContext& context) {
        const auto& bonuses = maker.settings.tower.bonuses;
        const std::int64_t index = context.fields.Integer("bonus", -1'000'000, 1'000'000);
        nlohmann::json answer;
        const Identity who = maker.AuthenticateWrite(context);
        maker.store.Write([&](ITransaction& transaction) {
            const Account account = maker.CallerAccount(who, transaction);
            if (!account.towerChoiceDue) {
                answer = RefusedBonus("No bonus choice is due");
                return;
            }
            if (index < 0 || index >= static_cast<std::int64_t>(bonuses.size())) {
                answer = RefusedBonus("There is no such bonus");
                return;
            }
            const TowerBonus& bonus = bonuses[static_cast<std::size_t>(index)];
            maker.Refill(transaction, account.id);
            // The multiplier counts for the games until the next choice.
            const auto paid = transaction.Execute(
                "UPDATE maker_accounts SET tower_money = tower_money - $2, tower_energy = tower_energy + $3, "
                "tower_multiplier = $4, tower_choice_due = 0 WHERE id = $1 AND tower_choice_due = 1 AND "
                "tower_money >= $2",
                {account.id, bonus.price, std::int64_t{bonus.energyBonus},
                 std::int64_t{std::max(1, bonus.multiplier)}});
            if (paid.changed == 0) {
                answer = RefusedBonus("You do not have enough tower money for this bonus");
                return;
            }
            const auto after = transaction.Execute(
                "SELECT tower_money, tower_energy FROM maker_accounts WHERE id = $1", {account.id});
            // -1 stands for what the bonus left as it was.
            answer = Done("Bonus taken");
            answer.update({{"energyBonus", bonus.energyBonus},
                           {"multiplier", bonus.multiplier},
                           {"towerMoney", bonus.price > 0 ? after.rows.at(0).Integer(0) : -1},
                           {"towerEnergy", bonus.energyBonus > 0 ? after.rows.at(0).Integer(1) : -1},
                           {"error", false}});
        });
        return answer;
    });
}

} // namespace xb::server
