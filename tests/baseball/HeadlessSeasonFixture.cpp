/*
 * Plays a league without a screen from the packaged resources and condenses its final state into a
 * text that can be compared exactly. The constructor builds the text engines and registers them in
 * the shared DataContainer; NewLeague then seeds the random numbers and creates the season, which
 * PlaySeason and Summary both need. PlaySeason moves it on through PlayDay, and Summary reads the
 * rosters, box scores and leaders. The destructor clears the shared container so that the next
 * test starts without this game.
 */
#include "baseball/HeadlessSeasonFixture.h"

#include "sports/baseball/BaseballGenerator.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "state/GameDayContext.h"
#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "support/FixedTextEngines.h"
#include "support/RecordFingerprint.h"
#include "text/PersonaFlavorData.h"
#include "text/ProceduralTextMetadata.h"
#include "text/QuilloData.h"

#include <cstdio>
#include <sstream>
#include <type_traits>

namespace xb::test {
namespace {

// Feeds all random draws that follow in NewLeague and the season, so another value gives another
// league and another recorded summary.
constexpr std::uint64_t SEED = 2024;
// Every season ends well before this many days.
constexpr int MAX_DAYS = 150;

// Seventeen significant digits are enough to tell any two doubles apart, so even a drift in the
// last bit changes the summary. 0.1 is written as 0.10000000000000001.
std::string Exact(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Padded to sixteen digits, so 255 becomes 00000000000000ff; with the closing null that takes 17
// of the 20 characters.
std::string Hex(std::uint64_t value) {
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string NameOf(const SportsPlayer* player) {
    return player ? player->FirstName + " " + player->Name : "none";
}

// Every player of the league, the free agents last.
template <class Visit> void ForEachPlayer(const BaseballSeason& season, Visit visit) {
    // A copy of the list, so that adding the free agents does not make them a club of the season.
    // Visit is called with batters and with pitchers and has to accept both.
    auto teams = season.ListTeams;
    if (season.freeAgentsTeam) teams.push_back(season.freeAgentsTeam);
    for (const auto& team : teams) {
        for (const auto& batter : team->listBatters)
            visit(*batter);
        for (const auto& pitcher : team->listPitchers)
            visit(*pitcher);
    }
}

} // namespace

HeadlessSeasonTest::HeadlessSeasonTest() {
    // The root must be set before the first FromResFile below, which reads relative to it.
    Resources::SetRoot(AssetsDir());
    auto& hub = DataContainer::Instance();
    const auto textMetadata = std::make_shared<const ProceduralTextMetadata>(
        JsonConverter::FromResFile<ProceduralTextMetadata>(ProceduralTextMetadata::RESOURCE_PATH));
    hub.ProceduralTextEngine->InitMetadata(textMetadata);
    postman = std::make_shared<BaseballPostmanEngine>(saver, hub.ProceduralTextEngine);
    postman->Init();
    feed = std::make_shared<BaseballPersonaEngine>(saver);
    feed->Init();
    feed->InitMetadata(textMetadata);
    feed->InitFlavorData(std::make_shared<const PersonaFlavorData>(
        JsonConverter::FromResFile<PersonaFlavorData>(PersonaFlavorData::RESOURCE_PATH)));
    // The feed is handed over as a function, looked up when it is called. That function holds this
    // fixture, so the magazine must not be used after the fixture is gone.
    magazine = std::make_shared<BaseballQuilloEngine>(
        saver, hub.ProceduralTextEngine, [this] { return feed; },
        [](const SportsPlayer& player) { return player.Name; });
    magazine->Init(std::make_shared<const QuilloData>(
        JsonConverter::FromResFile<QuilloData>(QuilloData::RESOURCE_PATH)));
    auto textEngines = std::make_shared<FixedTextEngines>();
    textEngines->postman = postman;
    textEngines->feed = feed;
    textEngines->magazine = magazine;
    hub.TextEngineFactory = textEngines;
}

HeadlessSeasonTest::~HeadlessSeasonTest() {
    // Saves still under way are finished before the container drops the game they belong to.
    saver->WaitForPendingSaves();
    auto& hub = DataContainer::Instance();
    hub.RestartGame();
    // The factory is shared by the whole process and holds this fixture's engines, so it must not
    // stay behind for the next test.
    hub.TextEngineFactory.reset();
}

void HeadlessSeasonTest::NewLeague() {
    // Has to come before the generator makes its first draw; otherwise the league would depend on
    // whatever ran earlier in the process.
    RandomExtension::Seed(SEED);
    const auto sources = BaseballGenerator::PackagedSources();
    const City& city = sources.teamData->listCities.front();
    auto team = std::make_shared<BaseballTeam>(city.name, "Comets", city.color);
    team->Conference = city.conference;
    season = BaseballGenerator::CreateNewSeason(team, {}, std::make_shared<BaseballSeasonConfig>(), nullptr,
                                                sources);
    season->AreInjuriesEnabled = true;
    store->LoadGameSave(season);
    DataContainer::Instance().SavePlayer(std::make_shared<PlayerProfile>(team->Id));
    season->StartSpringTraining(feed.get(), postman.get());
    // Nothing in this fixture makes that pick, so it is marked as done before the first day.
    season->HasPickedInternationalProspect = true;
}

void HeadlessSeasonTest::PlayDay() {
    // Built anew for each day, since a reload between two days replaces both the season and the
    // player it points to.
    GameDayContext day(*season, DataContainer::Instance().GetPlayer().get(), season->ListTeams.front()->Id);
    day.feed = feed.get();
    day.magazine = magazine.get();
    day.mail = postman.get();
    day.seasonEnd = &seasonEnd;
    season->FinishCurrentGameDay(day);
}

// Returns the number of days played. A result of MAX_DAYS can mean the season was cut off, so
// callers check IsSeasonComplete themselves. The callback also runs after the last day and may
// replace season, because the loop reads the member again each time.
int HeadlessSeasonTest::PlaySeason(const std::function<void()>& afterEachDay) {
    int days = 0;
    for (; days < MAX_DAYS && !season->IsSeasonComplete(); ++days) {
        PlayDay();
        // Calling an empty std::function would throw, so a season without a callback skips it.
        if (afterEachDay) afterEachDay();
    }
    return days;
}

std::string HeadlessSeasonTest::Summary() {
    std::ostringstream out;
    out << "Standings (regular season, playoffs)\n";
    for (const auto& team : season->ListTeams) {
        const auto stats = season->GetTeamStatsById(team->Id);
        out << team->City << " " << team->Name << ": " << stats->Wins << "-" << stats->Loses << ", "
            << stats->PlayoffsWins << "-" << stats->PlayoffsLoses << "\n";
    }
    const auto champion = season->GetBaseballTeamById(season->PlayoffsChampionTeamId);
    out << "Champion: " << (champion ? champion->City + " " + champion->Name : "none") << "\n";

    out << "Leaders\n";
    const auto& s = *season;
    const auto average = BaseballStatsEngine::GetBestBattingAveragePlayerSync(s);
    // Written as hits over at-bats, such as 150/480, which keeps both counts visible where a
    // rounded average could hide a change.
    out << "AVG " << NameOf(average.get()) << " "
        << (average ? std::to_string(average->seasonHits) + "/" + std::to_string(average->seasonAtBat) : "")
        << "\n";
    const auto homeruns = BaseballStatsEngine::GetBestHrPlayerSync(s);
    out << "HR " << NameOf(homeruns.get()) << " " << (homeruns ? homeruns->seasonHomeruns : 0) << "\n";
    const auto rbi = BaseballStatsEngine::GetBestRbiPlayerSync(s);
    out << "RBI " << NameOf(rbi.get()) << " " << (rbi ? rbi->seasonRbi : 0) << "\n";
    const auto steals = BaseballStatsEngine::GetBestStealsPlayerSync(s);
    out << "SB " << NameOf(steals.get()) << " " << (steals ? steals->seasonSteals : 0) << "\n";
    const auto era = BaseballStatsEngine::GetBestEraPlayerSync(s);
    out << "ERA " << NameOf(era.get()) << " " << (era ? Exact(era->SeasonEra()) : "") << "\n";
    const auto strikeouts = BaseballStatsEngine::GetBestStrikeoutsPlayerSync(s);
    out << "K " << NameOf(strikeouts.get()) << " " << (strikeouts ? strikeouts->seasonStrikeouts : 0) << "\n";
    const auto wins = BaseballStatsEngine::GetBestWinsPlayerSync(s);
    out << "W " << NameOf(wins.get()) << " " << (wins ? wins->SeasonWins : 0) << "\n";
    const auto saves = BaseballStatsEngine::GetBestSavesPlayerSync(s);
    out << "SV " << NameOf(saves.get()) << " " << (saves ? saves->SeasonSaves : 0) << "\n";

    RecordFingerprint boxScores;
    double games = 0;
    double runs = 0;
    for (const auto& dayId : season->ListGamedaysIds) {
        const auto day = season->GetNullableGameDayById(dayId);
        // A day that cannot be read leaves a line in the summary and is not counted, so the
        // comparison fails with the day's id in view.
        if (!day) {
            out << "Missing game day " << dayId << "\n";
            continue;
        }
        for (const auto& gameScore : day->listGameScores) {
            boxScores.Add(*gameScore);
            ++games;
            runs += gameScore->homeTeamScore + gameScore->visitorTeamScore;
        }
    }
    double hits = 0, walks = 0, strikeoutsTotal = 0, homerunsTotal = 0, atBats = 0;
    RecordFingerprint players;
    ForEachPlayer(*season, [&](const auto& player) {
        players.Add(player);
        // Only batters add to these totals. The test is made at compile time, so the branch is
        // dropped for pitchers, whose type need not have the same fields.
        if constexpr (std::is_same_v<std::decay_t<decltype(player)>, BaseballBatter>) {
            hits += player.seasonHits;
            walks += player.seasonWalks;
            strikeoutsTotal += player.seasonStrikeouts;
            homerunsTotal += player.seasonHomeruns;
            atBats += player.seasonAtBat;
        }
    });
    // Two clubs play in each game, so 100 games give 200 team games. The counters are doubles,
    // which keeps the divisions below from being cut to whole numbers.
    const double teamGames = 2 * games;
    out << "Averages per team and game, as the rosters stand\n"
        << "R/G " << Exact(runs / teamGames) << " H/G " << Exact(hits / teamGames) << " BB/G "
        << Exact(walks / teamGames) << " K/G " << Exact(strikeoutsTotal / teamGames) << " HR/G "
        << Exact(homerunsTotal / teamGames) << " AVG " << Exact(hits / atBats) << "\n"
        << "League ERA " << Exact(BaseballStatsEngine::GetAverageRuns9Average(s)) << " WHIP "
        << Exact(BaseballStatsEngine::GetAverageWhip(s)) << " wOBA "
        << Exact(BaseballStatsEngine::GetSeasonWobaAverage(s)) << "\n";
    out << "Games " << games << ", box scores " << Hex(boxScores.Value()) << ", players "
        << Hex(players.Value()) << "\n";
    return out.str();
}

} // namespace xb::test
