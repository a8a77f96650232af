#pragma once
// A season of a career played through the app's own window as a player
// plays it: from the hub, day after day, the user's games in the live game
// screen (watched play by play, auto-played or skipped to the end), each
// followed by its score and a look at its box score; the draft, the
// international pick, the end of the season and the off-season weeks.

#include "support/BoxscoreTally.h"
#include "ui/AppRoadFixture.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace xb {
class AbstractScreen;
class BaseballBatter;
class BaseballSeason;
class NextGameScreen;
} // namespace xb

class QObject;

namespace xb::test {

class SeasonRoad {
public:
    // How the user's game of a day is followed.
    enum class Watch { PlayByPlay, AutoPlay, Skip };
    // What a day of the road is played with; `shot` names the screenshots of
    // its game score and box score when not empty.
    struct Day {
        Watch watch = Watch::Skip;
        std::string shot;
    };

    // `look` ends the names of the screenshots the road takes by itself.
    SeasonRoad(AppRoad& app, std::string look) : app(app), look(std::move(look)) {}

    AbstractScreen* Top() const;
    // The hub while it is on the stack, else null.
    NextGameScreen* Hub() const;
    std::shared_ptr<BaseballSeason> Season() const;
    // The top screen's name, for messages.
    std::string TopName() const;
    template <class T> T* TopAs() const { return qobject_cast<T*>(Top()); }

    // Moves the clock on in frames, letting the worker pool run meanwhile.
    void Frames(int ms) const;
    // The game's time on the road: frames played on purpose count, frames
    // played while waiting on background work do not, so the saves' time
    // stamps never depend on the machine's speed.
    static double Elapsed();
    // Until `done` holds; throws after two minutes of real time.
    void RunUntil(const std::function<bool()>& done, const std::string& what) const;
    // Until the hub rests (no day under way, its overlay gone) or hands over.
    void Settle();
    // Answers what the hub puts up after a day: the interview offer is
    // declined, a story event takes its first choice, a message of the maker
    // is put off; a running tutorial is followed. Throws when a known overlay stays up.
    void DismissHubPopups();
    // One tap on the popup the hub shows, as DismissHubPopups answers it (a
    // new player's welcome is closed after a middle level is picked); false
    // when none is up.
    bool AnswerShownPopup();
    // The maker's message on the hub on top while its buttons can still be
    // tapped; answered, it fades out without them.
    QObject* ShownMessage() const;
    // The tutorial the welcome starts, followed step by step to its end.
    void FollowTheTutorial();

    // The hub's next step played through: the user's game as `day` says, the
    // draft, the pick of a prospect, or the days the hub plays by itself.
    void PlayDay(const Day& day);
    // Days from the hub until `stop` holds on the resting hub or the hub
    // hands the season over; `dayFor` chooses how each day is followed.
    void PlayUntil(const std::function<bool(const BaseballSeason&)>& stop,
                   const std::function<Day(const BaseballSeason&)>& dayFor);
    // The end of the season through its screens into the next season's hub.
    void StartNextSeason(const std::string& shot);
    // The off-season weeks on the hub's card, then spring training.
    void AdvanceToSpringTraining(const std::string& shot);
    // A trade from the hub's trades tile: one of the user's best batters for a
    // weaker one of the first club, in the team picker's order, that takes
    // it, validated and left to apply. The ids of the two batters.
    std::pair<std::string, std::string> MakeATrade(const std::string& shot);
    // Adds every played game of the season's calendar to the tally.
    void TallySeason();
    // The back key, as the phone's.
    void PressBack() const;

    AppRoad& app;
    std::string look;
    // When set, called on each screen of the user's game once it settles (the
    // live game, its score, its box score and its story, which the road then
    // opens too) and on each message of the maker before it is answered,
    // named for messages.
    std::function<void(const std::string&)> onScreen;
    BoxscoreTally tally;
    int gamesOnScreen = 0;
    int boxscoresSeen = 0;
    int popupsAnswered = 0;
    int worldCupsPlayed = 0;
    // The maker's message last answered, fading out until it goes.
    QPointer<QObject> answeredMessage;

private:
    void PlayUsersGame(const Day& day);
    void LookAtTheScore(const Day& day);
    void DraftToTheEnd();
    void PickAProspect();
    // Coaches the first team that offers its bench through the cup to its
    // close; with no offer the cup is skipped.
    void PlayTheWorldCup();
    // The batter picked through the lineup screen the side's add button opens.
    void PickInLineup(const char* addButton, const std::shared_ptr<BaseballBatter>& batter);
};

} // namespace xb::test
