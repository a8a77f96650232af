// Ballpark battles: "ballparks/" (the caller's ballpark; none answers
// "success" false and no name), "ballparks/create" (once; again changes
// nothing), "ballparks/build" (one building at a time, paid in gold),
// "ballparks/opponents", "ballparks/attack" (one at a time, ready after a
// while the scouting shortens) and "ballparks/play", the game of a ready
// attack, whose gold the fan club raises. A build that has run out is
// finished by the next write.

#include "backend/Backend.h"
#include "frame/HttpError.h"
#include "maker/Maker.h"

#include <algorithm>
#include <functional>
#include <variant>

namespace xb::server {
namespace {

constexpr std::int64_t kMinuteMs = 60 * 1000;
constexpr std::size_t kMaxName = 40;
// Each fan-club or scouting level is worth a tenth.
constexpr std::int64_t kTenths = 10;
// FromRow reads these columns by position, so their order here and its indexes must change
// together.
constexpr const char* kColumns = "account_id, gamer_tag, name, gold, ballpark_level, fan_club_level, "
                                 "scouting_level, building_id, building_end_ms, attack_tag, attack_ms";
// Shared by the writes, which answer it as a refusal, and by play, which throws it with 409.
constexpr const char* kNoBallpark = "Create your ballpark first";

// One row of maker_ballparks as stored. A build whose time has run out may still be pending in it,
// so callers pass it through At or SettledBallpark before they rely on the levels.
struct Ballpark {
    std::string accountId;
    std::string gamerTag;
    std::string name;
    std::int64_t gold = 0;
    // By building id: the ballpark, the fan club, the scouting.
    std::int64_t levels[3] = {0, 0, 0};
    // -1 stands for no build under way, since 0 is a real building, the ballpark itself. The SQL
    // guards test for the same -1.
    std::int64_t buildingId = -1;
    std::int64_t buildingEndMs = 0;
    // Empty while no attack is under way; the attack and play updates use it as their guard.
    std::string attackTag;
    std::int64_t attackMs = 0;

    static Ballpark FromRow(const SqlRow& row) {
        Ballpark park;
        park.accountId = row.Text(0);
        park.gamerTag = row.Text(1);
        park.name = row.Text(2);
        park.gold = row.Integer(3);
        // Columns 4, 5 and 6 hold the three levels in the order of the building ids.
        for (std::size_t i = 0; i < 3; ++i)
            park.levels[i] = row.Integer(4 + i);
        park.buildingId = row.Integer(7);
        park.buildingEndMs = row.Integer(8);
        park.attackTag = row.Text(9);
        park.attackMs = row.Integer(10);
        return park;
    }

    // As it stands at `nowMs`: a build that has run out is finished.
    Ballpark At(std::int64_t nowMs) const {
        // Works on a copy and writes nothing, so routes that only read can show a finished build
        // before a write has stored it. SettledBallpark applies the same rule in SQL, and the two
        // must agree.
        Ballpark park = *this;
        if (buildingId >= 0 && buildingEndMs <= nowMs) {
            ++park.levels[buildingId];
            park.buildingId = -1;
            park.buildingEndMs = 0;
        }
        return park;
    }

    // Shows the levels as they stand in this object without settling them, so it is called on the
    // result of At or on a row just settled. The distance is filled only for the opponents list.
    nlohmann::json Json(const BallparkRules& rules, const std::string& distance = {}) const {
        // The cost is that of the next step from the current level. Only the ballpark passes a
        // gold figure; the other two buildings report 0.
        const auto metadata = [&](std::int64_t building, std::int64_t gold) {
            return nlohmann::json{
                {"goldGeneration", gold},
                {"upgradeCost", rules.UpgradeCost(building, levels[building])},
                {"maxLevel", rules.buildings.at(static_cast<std::size_t>(building)).maxLevel}};
        };
        // Tiers come from whole division: with 5 levels per tier, level 12 gives tier 2. An idle
        // ballpark's -1 is sent as buildingId 0, so a client has to read isBuilding to tell it
        // from work on building 0.
        return {{"success", true},
                {"message", ""},
                {"points", 0},
                {"name", name},
                {"gamerTag", gamerTag},
                {"gold", gold},
                {"tiers", levels[0] / rules.levelsPerTier},
                {"ballparkLevel", levels[0]},
                {"fanClubLevel", levels[1]},
                {"scoutingLevel", levels[2]},
                {"buildingLevels", {levels[0], levels[1], levels[2]}},
                {"isBuilding", buildingId >= 0},
                {"buildingEndTime", buildingEndMs},
                {"buildingId", std::max<std::int64_t>(0, buildingId)},
                {"attackTag", attackTag},
                {"attackTime", attackMs},
                {"ballparkMetadatas", metadata(0, rules.GoldGeneration(levels[0]))},
                {"fanClubMetadatas", metadata(1, 0)},
                {"scoutingMetadatas", metadata(2, 0)},
                {"distanceLabel", distance}};
    }
};

// The condition is pasted into the statement, so it has to be a literal from this code; what comes
// from a request goes in as the bound value. The first row found is used, and no row gives an
// empty result.
std::optional<Ballpark> BallparkWhere(ITransaction& transaction, const char* where,
                                      const std::string& value) {
    const auto found = transaction.Execute(
        std::string("SELECT ") + kColumns + " FROM maker_ballparks WHERE " + where, {value});
    if (found.rows.empty()) return std::nullopt;
    return Ballpark::FromRow(found.rows[0]);
}

// Finishes the account's build that has run out, then reads its ballpark.
std::optional<Ballpark> SettledBallpark(ITransaction& transaction, const std::string& accountId,
                                        std::int64_t nowMs) {
    // SQL evaluates the right-hand sides against the old row, so building_id still names the
    // finished building in each CASE although the same statement resets it. The WHERE clause
    // leaves unfinished and idle rows alone, so running it again adds no second level.
    transaction.Execute("UPDATE maker_ballparks SET "
                        "ballpark_level = ballpark_level + CASE WHEN building_id = 0 THEN 1 ELSE 0 END, "
                        "fan_club_level = fan_club_level + CASE WHEN building_id = 1 THEN 1 ELSE 0 END, "
                        "scouting_level = scouting_level + CASE WHEN building_id = 2 THEN 1 ELSE 0 END, "
                        "building_id = -1, building_end_ms = 0 "
                        "WHERE account_id = $1 AND building_id >= 0 AND building_end_ms <= $2",
                        {accountId, nowMs});
    return BallparkWhere(transaction, "account_id = $1", accountId);
}

// One write on the caller's ballpark as it stands now: `act` answers a
// refusal, or the rows its guarded change touched; the ballpark after a
// change is the answer.
using BallparkChange = std::variant<nlohmann::json, std::int64_t>;

// Shared frame of the build and attack routes: it authenticates, settles the ballpark, lets the
// action decide, and turns the outcome into a reply. The action should put its conditions in the
// UPDATE's WHERE clause as well, because the row count is how a lost race is noticed here.
nlohmann::json
OnOwnBallpark(Maker& maker, RequestContext& context,
              const std::function<BallparkChange(ITransaction&, const Ballpark&, std::int64_t)>& act) {
    nlohmann::json answer;
    const Identity who = maker.AuthenticateWrite(context);
    maker.store.Write([&](ITransaction& transaction) {
        const Account account = maker.CallerAccount(who, transaction);
        const std::int64_t nowMs = maker.NowMs();
        // Settling comes before the action, so a build that ended a moment ago no longer blocks
        // the next one and its new level already counts.
        const auto park = SettledBallpark(transaction, account.id, nowMs);
        if (!park) {
            answer = Refused(kNoBallpark);
            return;
        }
        const BallparkChange change = act(transaction, *park, nowMs);
        // A refusal is a normal reply that explains itself to the player, while the 409 below is
        // for a row that changed between the check and the update.
        if (const auto* refusal = std::get_if<nlohmann::json>(&change)) {
            answer = *refusal;
            return;
        }
        if (std::get<std::int64_t>(change) == 0) throw HttpError(409, "Your ballpark changed; try again");
        // The park read earlier predates the change, so the row is read again. It must exist,
        // because the update in this same transaction has just touched it.
        answer = BallparkWhere(transaction, "account_id = $1", account.id)->Json(maker.settings.ballparks);
    });
    return answer;
}

// A road distance the two tags always give the same, as the opponents list shows it.
std::string DistanceLabel(const std::string& a, const std::string& b) {
    // Unsigned 32-bit arithmetic wraps by definition, so the same tags give the same number on
    // each platform and after each restart.
    std::uint32_t hash = 2166136261u;
    // Joining the smaller tag first makes the order of the arguments irrelevant, so both coaches
    // see the same distance.
    for (const char c : std::min(a, b) + std::max(a, b))
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // The remainder runs from 0 to 1979, which puts the label between 20 and 1999 miles.
    return std::to_string(20 + hash % 1980) + " miles away";
}

// Picks the ballparks nearest in level, with the caller's own left out. Example with own level 5
// and a count of 2: the upper side gives 5 and 9, the lower side 4 and 3, sorting by distance
// gives 5, 4, 3, 9, and the first two stay.
std::vector<Ballpark> Opponents(ITransaction& transaction, const Ballpark& own, std::size_t count) {
    std::vector<Ballpark> nearest;
    const std::string select =
        std::string("SELECT ") + kColumns + " FROM maker_ballparks WHERE account_id <> $1 AND ";
    const auto limit = static_cast<std::int64_t>(count);
    // Each side is asked for the full count, because the other side may be empty, as it is for the
    // coach with the highest level. Ordering by level away from the caller makes LIMIT keep the
    // nearest rows, and account_id settles ties so the list is steady.
    for (const char* side : {"ballpark_level >= $2 ORDER BY ballpark_level ASC, account_id LIMIT $3",
                             "ballpark_level < $2 ORDER BY ballpark_level DESC, account_id LIMIT $3"})
        for (const auto& row : transaction.Execute(select + side, {own.accountId, own.levels[0], limit}).rows)
            nearest.push_back(Ballpark::FromRow(row));
    // The sort is stable, so at equal distance the ballpark from the upper side, which was fetched
    // first, stays ahead of the weaker one.
    std::stable_sort(nearest.begin(), nearest.end(), [&own](const Ballpark& a, const Ballpark& b) {
        return std::llabs(a.levels[0] - own.levels[0]) < std::llabs(b.levels[0] - own.levels[0]);
    });
    // The smaller size is taken because resize would otherwise pad a short list with blank
    // ballparks.
    nearest.resize(std::min(nearest.size(), count));
    return nearest;
}

void AddOwnRoutes(Maker& maker) {
    maker.http.Get("GET ballparks/", "/xb21/api/ballparks/?", [&maker](RequestContext& context) {
        // The refusal stands unless a ballpark is found below, so a coach without one gets a
        // normal reply and no error status.
        nlohmann::json answer = Refused("No ballpark yet");
        const Identity who = maker.Authenticate(context);
        maker.store.Read([&](ITransaction& transaction) {
            const Account account = maker.CallerAccount(who, transaction);
            // A read stores nothing, so At works out a build that has run out for this reply only;
            // the row keeps it pending until a write settles it.
            if (const auto park = BallparkWhere(transaction, "account_id = $1", account.id))
                answer = park->At(maker.NowMs()).Json(maker.settings.ballparks);
        });
        return answer;
    });

    maker.http.Post("POST ballparks/create", "/xb21/api/ballparks/create", [&maker](RequestContext& context) {
        const std::string name = context.fields.Text("name", kMaxName);
        // Checked before authentication and before the store is opened, so a bad name costs no
        // database work.
        if (!IsPlainText(name)) return Refused("A ballpark's name is plain text");
        nlohmann::json answer;
        const Identity who = maker.AuthenticateWrite(context);
        maker.store.Write([&](ITransaction& transaction) {
            const Account account = maker.CallerAccount(who, transaction);
            // Once: the first name stays.
            transaction.Execute("INSERT INTO maker_ballparks (account_id, gamer_tag, name, gold) "
                                "VALUES ($1, $2, $3, $4) ON CONFLICT DO NOTHING",
                                {account.id, account.gamerTag, name, maker.settings.ballparks.startingGold});
            // The reply is the same whether the row was inserted or already there, so a client can
            // repeat the request after a lost answer.
            answer = Done("Your ballpark is open");
        });
        return answer;
    });

    maker.http.Post("POST ballparks/build", "/xb21/api/ballparks/build", [&maker](RequestContext& context) {
        // The range is far wider than the real ids on purpose of the check below: an unknown id
        // such as 7 or -1 gets the refusal about buildings.
        const std::int64_t building = context.fields.Integer("buildingId", -1'000'000, 1'000'000);
        const BallparkRules& rules = maker.settings.ballparks;
        return OnOwnBallpark(
            maker, context,
            [&](ITransaction& transaction, const Ballpark& park, std::int64_t nowMs) -> BallparkChange {
                // This has to come first, since the id indexes both the rules and the levels right
                // after it.
                if (building < 0 || building >= static_cast<std::int64_t>(rules.buildings.size()))
                    return Refused("There is no such building");
                const BuildingRules& built = rules.buildings[static_cast<std::size_t>(building)];
                const std::int64_t level = park.levels[building];
                const std::int64_t cost = rules.UpgradeCost(building, level);
                // Here the checks give the player a precise reason; the UPDATE repeats those on
                // the free slot and the gold for a change that slips in between.
                if (park.buildingId >= 0) return Refused("A building is under way already");
                if (level >= built.maxLevel) return Refused("This building is at its highest level");
                if (park.gold < cost) return Refused("You do not have enough gold for this building");
                // Gold is taken at the start and the level is added only when the build ends. With
                // 30 build minutes, the end lies 1,800,000 ms after now. If the slot or the gold
                // is gone by now, no row changes and the caller gets 409.
                return transaction
                    .Execute(
                        "UPDATE maker_ballparks SET gold = gold - $2, building_id = $3, building_end_ms = $4 "
                        "WHERE account_id = $1 AND building_id = -1 AND gold >= $2",
                        {park.accountId, cost, building, nowMs + built.buildMinutes * kMinuteMs})
                    .changed;
            });
    });
}

void AddBattleRoutes(Maker& maker) {
    maker.http.Get(
        "GET ballparks/opponents", "/xb21/api/ballparks/opponents", [&maker](RequestContext& context) {
            nlohmann::json list = nlohmann::json::array();
            const Identity who = maker.Authenticate(context);
            maker.store.Read([&](ITransaction& transaction) {
                const Account account = maker.CallerAccount(who, transaction);
                const auto own = BallparkWhere(transaction, "account_id = $1", account.id);
                // Without a ballpark there is no level to compare with, so the reply stays an
                // empty list.
                if (!own) return;
                // Both tags go into the label, and each rival is shown with a finished build
                // counted, though the choice itself was made on stored levels.
                for (const Ballpark& other : Opponents(transaction, *own, maker.settings.ballparks.opponents))
                    list.push_back(
                        other.At(maker.NowMs())
                            .Json(maker.settings.ballparks, DistanceLabel(own->gamerTag, other.gamerTag)));
            });
            return list;
        });

    maker.http.Post("POST ballparks/attack", "/xb21/api/ballparks/attack", [&maker](RequestContext& context) {
        // A tag that cannot be normalized gives no value here and ends in the same refusal as a
        // tag without a ballpark.
        const auto target = NormalizedTag(context.fields.Text("targetTag", 32));
        const BallparkRules& rules = maker.settings.ballparks;
        return OnOwnBallpark(
            maker, context,
            [&](ITransaction& transaction, const Ballpark& park, std::int64_t nowMs) -> BallparkChange {
                const auto rival =
                    target ? BallparkWhere(transaction, "gamer_tag = $1", *target) : std::nullopt;
                if (!park.attackTag.empty()) return Refused("Your attack is under way already");
                if (!rival) return Refused("There is no ballpark with this tag");
                if (rival->accountId == park.accountId) return Refused("Pick another ballpark than your own");
                // Capped at ten tenths, so the waiting time cannot turn negative at higher
                // scouting levels.
                const std::int64_t scouting = std::min(park.levels[2], kTenths);
                // Multiplying before dividing keeps the fraction: 60 attack minutes at scouting
                // level 3 give 3,600,000 * 7 / 10 = 2,520,000 ms, or 42 minutes. At level 10 or
                // more the attack is ready at once.
                const std::int64_t readyMs =
                    nowMs + rules.attackMinutes * kMinuteMs * (kTenths - scouting) / kTenths;
                // The empty attack_tag in the guard lets only one of two simultaneous attacks
                // through; the other changes no row and ends in 409.
                return transaction
                    .Execute("UPDATE maker_ballparks SET attack_tag = $2, attack_ms = $3 "
                             "WHERE account_id = $1 AND attack_tag = ''",
                             {park.accountId, rival->gamerTag, readyMs})
                    .changed;
            });
    });

    // Runs in three steps: a read that checks the attack and picks the opponent, the game itself,
    // and a write that pays and clears the attack. The game is played outside both store calls, so
    // the row can change meanwhile, and the write has to check the attack again.
    maker.http.PostText("POST ballparks/play", "/xb21/api/ballparks/play", [&maker](RequestContext& context) {
        const BallparkRules& rules = maker.settings.ballparks;
        Account player;
        Account opponent;
        Ballpark park;
        const Identity who = maker.Authenticate(context);
        maker.store.Read([&](ITransaction& transaction) {
            player = maker.CallerAccount(who, transaction);
            if (!player.hasTeam) throw HttpError(409, "Save a lineup first");
            const auto own = BallparkWhere(transaction, "account_id = $1", player.id);
            if (!own) throw HttpError(409, kNoBallpark);
            // At counts a ballpark or fan club level whose build has run out, so the payout does
            // not wait for a write to settle it.
            park = own->At(maker.NowMs());
            if (park.attackTag.empty()) throw HttpError(409, "Attack a ballpark first");
            if (maker.NowMs() < park.attackMs) throw HttpError(409, "Your attack is not ready yet");
            const auto rival = AccountOfTag(transaction, park.attackTag);
            // The attack was made on a ballpark, but the game needs a team. If the rival's account
            // is not found or has none, the nearest opponent steps in and the attack is still
            // playable.
            opponent = rival && rival->hasTeam ? *rival : NearestOpponent(transaction, player);
        });
        const PlayedGame played = maker.Play(player, opponent);
        // The caller is the home side. A win pays the level's gold raised by a tenth per fan club
        // level, up to double: 105 gold at fan club level 3 gives 105 * 13 / 10 = 136, rounded
        // down. Any other result pays the fixed lossGold.
        const std::int64_t gold = played.game.HomeWon()
                                      ? rules.GoldGeneration(park.levels[0]) *
                                            (kTenths + std::min(park.levels[1], kTenths)) / kTenths
                                      : rules.lossGold;
        maker.store.Write([&](ITransaction& transaction) {
            // The attack the game was played for: two plays at once pay once.
            const auto paid = transaction.Execute(
                "UPDATE maker_ballparks SET gold = gold + $4, attack_tag = '', attack_ms = 0 "
                "WHERE account_id = $1 AND attack_tag = $2 AND attack_ms = $3",
                {player.id, park.attackTag, park.attackMs, gold});
            // Either a parallel play cleared this attack or a new one with another time replaced
            // it. Throwing here keeps the unpaid game's result from being returned.
            if (paid.changed == 0) throw HttpError(409, "This game has been played already");
        });
        return played.Reply(0, maker.settings.LeagueOf(opponent.pts), {{"gold", gold}});
    });
}

} // namespace

// Both groups are registered through here, the only entry point outside the unnamed namespace.
void AddBallparkRoutes(Maker& maker) {
    AddOwnRoutes(maker);
    AddBattleRoutes(maker);
}

} // namespace xb::server
