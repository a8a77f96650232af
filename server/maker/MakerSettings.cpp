/*
 * Builds the server's rules from two built-in JSON documents and an optional rules file, then
 * answers which league, division and level a number falls in. Load merges the file over the maker
 * seed, reads the title data beside it, and hands sections to the small readers above it. Required
 * members are read with at(), so a missing one throws a JSON exception that Load turns into a
 * runtime_error. The lookups at the end rely on the threshold lists being sorted and not empty,
 * which is checked while loading.
 */
#include "maker/MakerSettings.h"

#include "backend/BackendSeed.h"
#include "frame/Numbers.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace xb::server {
namespace {

// The title data keeps JSON values as JSON in the seed file.
std::vector<int> TitleList(const nlohmann::json& titleData, const char* key) {
    const auto list = titleData.at(key).get<std::vector<int>>();
    // LeagueOf and PlayerLevelOf search these lists by halves, which works only on sorted values.
    // Equal neighbours pass this check.
    if (list.empty() || !std::is_sorted(list.begin(), list.end()))
        throw std::runtime_error(std::string("The title data ") + key + " must rise");
    return list;
}

int SidesOf(const nlohmann::json& event) {
    // The labels are read only when the event has sides, so an event without them may leave
    // SidesLabel out.
    if (!event.value("HasSides", false)) return 0;
    return static_cast<int>(event.at("SidesLabel").size());
}

DailyEvent DailyEventOf(const nlohmann::json& titleData) {
    // The title data may hold the event as JSON or as its text.
    const auto& stored = titleData.at("mp_live_event");
    const auto event = stored.is_string() ? nlohmann::json::parse(stored.get<std::string>()) : stored;
    // The title data gives the end in seconds and the server counts in milliseconds; an end of 0
    // stays 0 and keeps its meaning of an event that runs every day.
    return {event.at("Id").get<std::string>(), event.at("endDateTs").get<std::int64_t>() * 1000,
            event.at("MaxEnergy").get<int>(), SidesOf(event), LiveEventScoring::FromEvent(event)};
}

WeeklyEvent WeeklyEventOf(const nlohmann::json& definition) {
    WeeklyEvent event;
    // The whole definition is kept beside the fields picked from it, since clients are sent it
    // too.
    event.definition = definition;
    event.sides = SidesOf(definition);
    event.scoring = LiveEventScoring::FromEvent(definition);
    event.isChallenge = definition.at("Type").get<std::string>() == "Challenge";
    event.pointsGoal = definition.at("PointsGoal");
    event.goalReward = definition.at("GoalReward");
    event.featuredPlayerId = definition.at("FeaturedPlayerId");
    event.shopCollections = definition.at("ShopAvailableCollections").get<std::vector<std::string>>();
    event.playerPrice = definition.at("EventPlayerPrice");
    event.playerPricePromo = definition.at("EventPlayerPricePromo");
    return event;
}

// A price the title data keeps as the text of a whole number.
std::int64_t TitlePrice(const nlohmann::json& titleData, const std::string& key) {
    const auto price =
        titleData.contains(key) ? ParseInteger(titleData.at(key).get<std::string>()) : std::nullopt;
    // A missing key, text that is not a whole number and a negative price all stop the load; a
    // price of 0 is accepted.
    if (!price || *price < 0) throw std::runtime_error("The title data has no price " + key);
    return *price;
}

TowerRules TowerOf(const nlohmann::json& tower, const nlohmann::json& titleData) {
    TowerRules rules;
    // A length below 1 day is raised to 1, as is the number of levels per choice further down.
    rules.lengthDays = std::max(1, tower.at("lengthDays").get<int>());
    rules.winPoints = tower.at("winPoints");
    rules.moneyPerWin = tower.at("moneyPerWin");
    rules.levelsPerChoice = std::max(1, tower.at("levelsPerChoice").get<int>());
    for (const auto& bonus : tower.at("bonuses")) {
        // The size before the push is the new bonus's index, so the first bonus reads the price
        // ending in 0. Adding a bonus to the rules therefore needs a matching price in the title
        // data.
        const std::string key = "mp_tower_bonus_price_" + std::to_string(rules.bonuses.size());
        rules.bonuses.push_back({bonus.at("energyBonus"), bonus.at("multiplier"), TitlePrice(titleData, key)});
    }
    if (rules.bonuses.empty()) throw std::runtime_error("The tower needs bonus choices");
    rules.winnerMessage = MakerMessage::FromJson(tower.at("winnerMessage"));
    rules.endMessage = MakerMessage::FromJson(tower.at("endMessage"));
    return rules;
}

} // namespace

LiveEventScoring LiveEventScoring::FromEvent(const nlohmann::json& event) {
    // The values are matched to the struct's fields by position, so a reordered field must be
    // moved here too.
    return {event.at("WinPointsBonus"), event.at("LossPointsBonus"), event.at("RunsPointsFactor"),
            event.at("ShutoutBonus"), event.at("TenRunsBonus")};
}

std::int64_t LiveEventScoring::Points(int runs, int allowed) const {
    // A level score takes the loss bonus. With a win bonus of 10, a factor of 1.5 and a shutout
    // bonus of 3, a 5 to 0 win gives 10 + 7 + 3 = 20 points, the 7.5 for runs being rounded down.
    std::int64_t points = runs > allowed ? winPointsBonus : lossPointsBonus;
    points += static_cast<std::int64_t>(std::floor(runs * runsPointsFactor));
    // Depends on the runs allowed alone, whatever the result of the game.
    if (allowed == 0) points += shutoutBonus;
    if (runs >= 10) points += tenRunsBonus;
    // Negative bonuses in the event can lower a score to 0 but not below it.
    return std::max<std::int64_t>(0, points);
}

MakerSettings MakerSettings::Load(const std::filesystem::path& rulesFile) {
    try {
        auto seed = nlohmann::json::parse(MakerSeedJson());
        if (!rulesFile.empty()) {
            std::ifstream in(rulesFile);
            if (!in) throw std::runtime_error("Cannot read the rules " + rulesFile.string());
            // A merge patch replaces single members of objects, but a list as a whole, and a null
            // removes its member. A rules file that changes one weekly event must therefore list
            // all of them. The title data is read separately and is not affected by the file.
            seed.merge_patch(nlohmann::json::parse(in));
        }
        const auto titleData = nlohmann::json::parse(BackendSeedJson()).at("titleData");
        MakerSettings settings;
        const auto& energy = seed.at("energy");
        // Listed in the order of EnergyMaxima's fields. The 0 holds the place of liveEvent, which
        // is filled in once the daily event has been read.
        settings.energy = {energy.at("ranked"),          energy.at("saga"),     energy.at("tournament"),
                           energy.at("tower"),           energy.at("roadTrip"), 0,
                           energy.at("weeklyLiveEvent"), energy.at("ultimateTeam")};
        const auto& ranked = seed.at("ranked");
        settings.startingPoints = ranked.at("startingPoints");
        settings.ratingFactor = ranked.at("ratingFactor");
        // At least 1, so that DivisionOf's highest division, one less than this, is never
        // negative.
        settings.divisions = std::max(1, ranked.at("divisions").get<int>());
        settings.leaguePoints = TitleList(titleData, "mp_league_points");
        settings.levelGames = TitleList(titleData, "mp_ranks");
        const auto& contest = seed.at("contest");
        settings.contestLengthDays = std::max(1, contest.at("lengthDays").get<int>());
        settings.contestWinnerMessage = MakerMessage::FromJson(contest.at("winnerMessage"));
        settings.contestEndMessage = MakerMessage::FromJson(contest.at("endMessage"));
        settings.welcomeMessage = MakerMessage::FromJson(seed.at("welcomeMessage"));
        const auto& bots = seed.at("bots");
        settings.practiceTags = bots.at("practiceTags").get<std::vector<std::string>>();
        settings.practiceLeagues = bots.at("practiceLeagues").get<std::vector<int>>();
        settings.botsPerLeague = bots.at("perLeague");
        settings.botCoachNames = bots.at("coachNames").get<std::vector<std::string>>();
        settings.liveContent = seed.at("liveContent");
        const auto& tournament = seed.at("tournament");
        settings.tournament = {tournament.at("title"), tournament.at("modifiers"), tournament.at("winPoints"),
                               tournament.at("lossPoints")};
        settings.dailyEvent = DailyEventOf(titleData);
        // The daily event's own maximum, unless the rules say otherwise (the load test's do).
        settings.energy.liveEvent = energy.value("liveEvent", settings.dailyEvent.maxEnergy);
        for (const auto& weekly : seed.at("weeklyEvents"))
            settings.weeklyEvents.push_back(WeeklyEventOf(weekly));
        // WeeklyEventNow divides by the number of events.
        if (settings.weeklyEvents.empty()) throw std::runtime_error("The weekly events need one at least");
        settings.tower = TowerOf(seed.at("tower"), titleData);
        const auto& ultimate = seed.at("ultimate");
        settings.ultimate = {std::max<std::int64_t>(1, ultimate.at("healthPoints").get<std::int64_t>()),
                             ultimate.at("damagePerRun"), ultimate.at("winDamage")};
        settings.road = RoadRules::FromSeed(seed.at("road"), TitlePrice(titleData, "mp_guild_creation_price"),
                                            TitlePrice(titleData, "mp_guild_edit_price"));
        settings.ballparks = BallparkRules::FromSeed(seed.at("ballparks"));
        // SeedMaker uses one index for both practice lists and takes coach names modulo their
        // count, so unequal lists or no names would break it.
        if (settings.practiceTags.size() != settings.practiceLeagues.size() || settings.botCoachNames.empty())
            throw std::runtime_error("The bots need a league per practice tag and coach names");
        return settings;
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(std::string("The maker server's content is broken: ") + error.what());
    }
}

int MakerSettings::LeagueOf(std::int64_t points) const {
    // Finds the first threshold above the points; the league is the one before it. With thresholds
    // 0, 100 and 300, exactly 100 points finds 300 at index 2 and gives league 1. Points below the
    // first threshold count as league 0.
    const auto above = std::upper_bound(leaguePoints.begin(), leaguePoints.end(), points);
    return std::max(0, static_cast<int>(above - leaguePoints.begin()) - 1);
}

int MakerSettings::DivisionOf(std::int64_t points) const {
    const int league = LeagueOf(points);
    const auto start = static_cast<std::int64_t>(leaguePoints[static_cast<std::size_t>(league)]);
    const std::size_t next = static_cast<std::size_t>(league) + 1;
    // The top league is as wide as the one below it.
    const std::int64_t width = next < leaguePoints.size() ? leaguePoints[next] - start
                               : leaguePoints.size() > 1  ? leaguePoints[next - 1] - leaguePoints[next - 2]
                                                          : 1;
    // With thresholds 0, 100 and 300 and 3 divisions, 250 points are 150 into a league 200 wide,
    // and 150 * 3 / 200 gives division 2. In the top league 900 points would give 9, which is
    // capped at 2. The width is kept at 1 or more because equal thresholds would make it 0.
    const std::int64_t into = std::max<std::int64_t>(0, points - start);
    return static_cast<int>(
        std::min<std::int64_t>(divisions - 1, into * divisions / std::max<std::int64_t>(1, width)));
}

int MakerSettings::PlayerLevelOf(std::int64_t games) const {
    // A threshold counts as reached at exactly that many games: with 10 and 20, level 1 lasts
    // through 9 games and 10 games give level 2. At 20 the sum would be 3, but the level stops at
    // the number of thresholds, here 2.
    const auto reached = std::upper_bound(levelGames.begin(), levelGames.end(), games) - levelGames.begin();
    return std::min(static_cast<int>(reached) + 1, static_cast<int>(levelGames.size()));
}

} // namespace xb::server
