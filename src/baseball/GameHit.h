#pragma once
// One thing that happened in a baseball game: a plate appearance's result, a
// run, a steal attempt, a runner put out or a pitcher taking the mound. A game
// writes well over a hundred of these, so an entry is kept to one cache line:
// the player id inline (a generated id fits), and only the rare extras (a
// fielder's name on an error, an imported roster's longer id) on the heap.

#include <cstdint>
#include <cstring>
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
        return inlineSize_ == LONG_ID ? std::string_view(extra_->longId)
                                      : std::string_view(inlineId_, inlineSize_);
    }
    void SetHitterId(std::string_view id) {
        // The common case, an id that fits and no extras, needs no allocation.
        if (id.size() < LONG_ID && !extra_) {
            CopyInlineId(id);
            return;
        }
        SetHitterIdWithExtra(id);
    }
    // For ERROR, the name of the fielder who made it; empty otherwise.
    std::string_view errorName() const {
        return extra_ ? std::string_view(extra_->errorName) : std::string_view();
    }
    void SetErrorName(std::string_view name) {
        SetExtra(inlineSize_ == LONG_ID ? extra_->longId : std::string(), std::string(name));
    }

    bool isOut() const { return result == OUT || result == STRIKEOUT || result == SACRIFICE; }
    bool IsHit() const { return result >= SINGLE && result <= HOMERUN; }

    template <class Archive> void save(Archive& ar) const {
        ar(std::string(hitterId()), result, std::string(errorName()), IsCaughtStealing, IsRunnerOut);
    }
    template <class Archive> void load(Archive& ar) {
        std::string id;
        std::string name;
        ar(id, result, name, IsCaughtStealing, IsRunnerOut);
        extra_.reset();
        SetHitterId(id);
        if (!name.empty()) SetErrorName(name);
    }

    int result = OUT;
    // Set on the STEAL and OUT entries of a runner caught stealing.
    bool IsCaughtStealing = false;
    // Set on the OUT entry of a runner put out on the bases (thrown out, doubled
    // off, caught stealing): that out is not one of his at-bats.
    bool IsRunnerOut = false;

private:
    struct Extra {
        std::string longId;
        std::string errorName;
    };
    // An inline size of this value means the id is the extra's.
    static constexpr std::uint8_t LONG_ID = 37;

    void CopyInlineId(std::string_view id) {
        // A generated id fills the inline space: a copy of fixed size needs no call.
        if (id.size() == sizeof inlineId_) {
            std::memcpy(inlineId_, id.data(), sizeof inlineId_);
        } else if (!id.empty()) {
            std::memcpy(inlineId_, id.data(), id.size());
        }
        inlineSize_ = static_cast<std::uint8_t>(id.size());
    }
    void SetHitterIdWithExtra(std::string_view id) {
        if (id.size() < LONG_ID) {
            CopyInlineId(id);
            SetExtra(std::string(), std::string(errorName()));
        } else {
            inlineSize_ = LONG_ID;
            SetExtra(std::string(id), std::string(errorName()));
        }
    }
    void SetExtra(std::string longId, std::string name) {
        if (longId.empty() && name.empty()) {
            extra_.reset();
        } else {
            extra_ = std::make_shared<const Extra>(Extra{std::move(longId), std::move(name)});
        }
    }

    std::uint8_t inlineSize_ = 0;
    char inlineId_[LONG_ID - 1] = {};
    std::shared_ptr<const Extra> extra_;
};

// One side's entries of a game, by inning, each inning in the order things happened.
using GameHitsByInning = std::map<int, std::vector<GameHit>>;

} // namespace xb
