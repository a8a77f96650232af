#pragma once
// The game-day pipeline of the season the day belongs to: today's games, the
// day's league events (contracts, news, injuries, the draft class, letters,
// trades), the next day, then the end of spring training, of the regular
// season or of a playoff day, and last the day's awards and the international
// scouting day.

namespace xb {

class BaseballSeason;
struct GameDayContext;

class BaseballSeasonGameDay {
public:
    explicit BaseballSeasonGameDay(const GameDayContext& day);

    // The day has an inbox (std::logic_error otherwise).
    void FinishCurrentGameDay();
    // Computer trades and the offers mailed to the user, on their days only.
    void GenerateTradeOffers();
    // A copy of a catalogue special player with a new id joins the user's team;
    // nothing happens without a catalogue, special players or a user's team.
    void GiveSpecialPlayer();

private:
    const GameDayContext& day;
    BaseballSeason& season;
};

} // namespace xb
