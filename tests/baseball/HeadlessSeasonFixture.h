#pragma once
// A new 30-team league of the packaged catalogue played headless by the
// game-day pipeline as the hub moves it, from the first day of spring training
// to the champion: the day's games, the news, the inbox, the feed and the
// magazine writing their texts from the packaged templates, injuries, trades
// and the playoffs. The game's random stream is seeded first, so the league
// plays the same season every time; its summary is what a change that must
// not move any result is checked against.

#include "baseball/SeasonFixtures.h"
#include "sports/baseball/BaseballPersonaEngine.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "sports/baseball/BaseballSeasonEndEngine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace xb::test {

class HeadlessSeasonTest : public SeasonStoreTest {
protected:
    HeadlessSeasonTest();
    ~HeadlessSeasonTest() override;

    // Seeds the game's random stream and makes the league, the hub's career
    // around its first team, on the first day of spring training.
    void NewLeague();
    void PlayDay();
    // Plays until the champion is named; `afterEachDay` runs after every day.
    // Returns the days played.
    int PlaySeason(const std::function<void()>& afterEachDay = {});

    // The standings, a few league leaders, the league's averages at full
    // precision, the champion, and fingerprints of every box score and every
    // player's saved record.
    std::string Summary();

    std::shared_ptr<BaseballSeason> season;
    std::shared_ptr<BaseballPostmanEngine> postman;
    std::shared_ptr<BaseballPersonaEngine> feed;
    std::shared_ptr<BaseballQuilloEngine> magazine;
    BaseballSeasonEndEngine seasonEnd;
};

} // namespace xb::test
