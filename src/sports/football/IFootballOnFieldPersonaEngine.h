/*
 * Splits what a snap can come to into separate pure virtual callbacks, which carry the players
 * and, for several of them, both sides' strategies. Single players, clubs and plays arrive as
 * const references, so a listener reads them without owning them, while GetMessageToDisplay hands
 * back a string of its own. An implementation has to define the whole set before it can be
 * instantiated.
 */
#pragma once
// Where a football game tells what happens on the field, snap by snap: the
// play-by-play commentary listens here. The game only reports; it needs
// nothing back.

#include <memory>
#include <string>
#include <vector>

namespace xb {

// Forward declarations are enough for references and shared pointers; an implementation that reads
// these types has to include their headers.
class FootballGameStrategy;
class FootballPlayer;
class FootballTeam;

class IFootballOnFieldPersonaEngine {
public:
    using Players = std::vector<std::shared_ptr<FootballPlayer>>;
    using Play = FootballGameStrategy;

    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~IFootballOnFieldPersonaEngine() = default;

    virtual void Init() = 0;
    virtual void onTurnChange(const FootballTeam& newOffenceTeam) = 0;
    virtual void onPunt(int distanceToGoal) = 0;
    virtual void onFieldGoal(const FootballPlayer& kicker, bool success, int distanceToGoal) = 0;
    // A sack can be shared, so the defenders come as a list.
    virtual void onSack(const FootballPlayer& quarterback, const Players& sackers) = 0;
    virtual void onPassFailed(const FootballPlayer& quarterback, const Play& offencePlay,
                              const Play& defencePlay) = 0;
    virtual void onPassSuccessful(const FootballPlayer& quarterback, const FootballPlayer& receiver,
                                  int passYards, const Play& offencePlay, const Play& defencePlay) = 0;
    // The two yardages arrive apart: 12 yards through the air and 5 on foot come as 12 and 5, not
    // as 17.
    virtual void onPassAndRush(const FootballPlayer& quarterback, const FootballPlayer& receiver,
                               int passYards, int rushYards, const Play& offencePlay,
                               const Play& defencePlay) = 0;
    virtual void onInterception(const FootballPlayer& quarterback, const FootballPlayer& interceptor) = 0;
    virtual void onReceptionFailed(const FootballPlayer& quarterback, const FootballPlayer& receiver,
                                   const Play& offencePlay, const Play& defencePlay) = 0;
    // A failed rush reports its yards too; the signed type leaves room for a loss.
    virtual void onRushFailed(const FootballPlayer& quarterback, const FootballPlayer& rusher, int yards,
                              const Play& offencePlay, const Play& defencePlay) = 0;
    virtual void onRunningPlay(const FootballPlayer& quarterback, const FootballPlayer& rusher, int yards,
                               const Play& offencePlay, const Play& defencePlay) = 0;
    virtual void onTouchdown(const FootballTeam& scoringTeam) = 0;
    virtual void onTurnover(const FootballTeam& team) = 0;
    virtual void OnTrainingBonusEarned(const FootballPlayer& player, int bonus) = 0;
    virtual void onFumble(const FootballPlayer& quarterback, const FootballPlayer& defender) = 0;
    virtual std::string GetMessageToDisplay() = 0;
    virtual void OnPlayCountered() = 0;
    virtual void Clear() = 0;
};

} // namespace xb
