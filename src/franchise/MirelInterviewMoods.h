#pragma once
// The clubhouse mood the press interview asks about, read from the players'
// personalities: the average pleasure of the players who have one, mapped
// to -2 (an unhappy room) .. 2 (a happy one). A club whose players have no
// personality yet reads as calm.

#include "model/IInterviewMoods.h"

namespace xb {

class MirelEngine;

class MirelInterviewMoods : public IInterviewMoods {
public:
    // Average pleasure at or beyond these reads as a clearly or a slightly
    // happy (or, negated, unhappy) clubhouse.
    static constexpr int SLIGHT_PLEASURE = 15;
    static constexpr int STRONG_PLEASURE = 40;

    explicit MirelInterviewMoods(MirelEngine& mirel) : mirel(mirel) {}
    int ClubhouseMood(const SportsTeam& team) override;

    static int MoodOfAveragePleasure(double averagePleasure);

private:
    MirelEngine& mirel;
};

} // namespace xb
