#pragma once
// One thing that happened in a baseball game: a plate appearance's result, a
// run, a steal attempt, a runner put out or a pitcher taking the mound. A game
// writes well over a hundred of these, so the player id is kept inline and an
// entry never allocates for the ids the league generates.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

class GameHit {
public:
    static constexpr int OUT = 0;
    static constexpr int WALK = 1;
    static constexpr int SINGLE = 2;
    static constexpr int DOUBLE = 3;
    static constexpr int TRIPLE = 4;
    static constexpr int HOMERUN = 5;
    static constexpr int RUN = 6;
    static constexpr int PITCHING = 7;
    static constexpr int STRIKEOUT = 8;
    static constexpr int STEAL = 9;
    static constexpr int SACRIFICE = 10;
    static constexpr int ERROR = 11;
    static constexpr int RBI = 12;

    GameHit() = default;
    GameHit(std::string_view hitterId, int result) : result(result) { SetHitterId(hitterId); }

    // The batter, the runner, or for PITCHING the pitcher.
    std::string_view hitterId() const {
        return longId_ ? std::string_view(*longId_) : std::string_view(inlineId_, inlineSize_);
    }
    void SetHitterId(std::string_view id);

    bool isOut() const { return result == OUT || result == STRIKEOUT || result == SACRIFICE; }
    bool IsHit() const { return result >= SINGLE && result <= HOMERUN; }

    template <class Archive> void save(Archive& ar) const {
        ar(std::string(hitterId()), result, errorName, IsCaughtStealing, IsRunnerOut);
    }
    template <class Archive> void load(Archive& ar) {
        std::string id;
        ar(id, result, errorName, IsCaughtStealing, IsRunnerOut);
        SetHitterId(id);
    }

    int result = OUT;
    // For ERROR, the name of the fielder who made it; empty otherwise.
    std::string errorName;
    // Set on the STEAL and OUT entries of a runner caught stealing.
    bool IsCaughtStealing = false;
    // Set on the OUT entry of a runner put out on the bases (thrown out, doubled
    // off, caught stealing): that out is not one of his at-bats.
    bool IsRunnerOut = false;

private:
    static constexpr std::size_t INLINE_ID_CAPACITY = 36;

    char inlineId_[INLINE_ID_CAPACITY] = {};
    std::uint8_t inlineSize_ = 0;
    // Only ids longer than a generated one (an imported roster's) live here.
    std::shared_ptr<const std::string> longId_;
};

// One side's entries of a game, by inning, each inning in the order things happened.
using GameHitsByInning = std::map<int, std::vector<GameHit>>;

} // namespace xb
