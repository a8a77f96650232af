#pragma once
// One thing that happened in a baseball game: a plate appearance's result, a
// run, a steal attempt, a runner put out or a pitcher taking the mound. A game
// writes well over a hundred of these, so an entry is kept to one cache line:
// the player id inline (a generated id fits), and only the rare extras (a
// fielder's name on an error, an imported roster's longer id) on the heap.

#include "model/BumpResource.h"

#include <algorithm>
#include <cereal/cereal.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <memory_resource>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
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

    GameHit() : inlineId_{} {}
    GameHit(std::string_view hitterId, int result) : result(result) { SetHitterId(hitterId); }

    // The batter, the runner, or for PITCHING the pitcher.
    std::string_view hitterId() const {
        return inlineSize_ == LONG_ID ? std::string_view(extra_->longId)
                                      : std::string_view(inlineId_, inlineSize_);
    }
    void SetHitterId(std::string_view id) {
        rosterSlot_ = NO_ROSTER_SLOT;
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

    // The game that wrote the entry may note where its player stands in its own
    // list of the side's batters, so that closing the game finds him without
    // comparing ids. Kept in memory only: a loaded or hand-made entry has none,
    // and a new id clears it.
    static constexpr std::uint8_t NO_ROSTER_SLOT = 0xFF;
    std::uint8_t RosterSlot() const { return rosterSlot_; }
    void SetRosterSlot(std::uint8_t slot) { rosterSlot_ = slot; }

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
        } else {
            // The space is set whole, as the entry is copied whole.
            std::memset(inlineId_, 0, sizeof inlineId_);
            if (!id.empty()) std::memcpy(inlineId_, id.data(), id.size());
        }
        inlineSize_ = static_cast<std::uint8_t>(id.size());
    }
    void SetHitterIdWithExtra(std::string_view id) {
        if (id.size() < LONG_ID) {
            CopyInlineId(id);
            SetExtra(std::string(), std::string(errorName()));
        } else {
            std::memset(inlineId_, 0, sizeof inlineId_);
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
    std::uint8_t rosterSlot_ = NO_ROSTER_SLOT;
    // Set by every constructor (a new entry's id fills it), so not zeroed first.
    char inlineId_[LONG_ID - 1];
    std::shared_ptr<const Extra> extra_;
};

// One side's entries of a game, by inning in ascending order, each inning in
// the order things happened. Innings are written one after another, so they
// are kept in one flat list rather than a tree of nodes; lookups and the saved
// form are those of the map of innings it stands for.
//
// A game writes its innings into one block of memory the record owns, so that
// a side's entries cost one allocation rather than one per half-inning; lists
// that are loaded or copied are allocated on their own, at their exact size.
class GameHitsByInning {
public:
    using key_type = int;
    using mapped_type = std::pmr::vector<GameHit>;
    using value_type = std::pair<int, mapped_type>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;
    using reverse_iterator = std::vector<value_type>::reverse_iterator;
    using const_reverse_iterator = std::vector<value_type>::const_reverse_iterator;

    GameHitsByInning() = default;
    // As a map is built from a list: a repeated inning keeps its first entries.
    GameHitsByInning(std::initializer_list<value_type> innings) {
        for (const auto& [inning, list] : innings)
            if (!contains(inning)) (*this)[inning] = list;
    }
    // A copy's lists are its own; it never shares the block of the original.
    GameHitsByInning(const GameHitsByInning& other) : innings_(other.innings_) {}
    GameHitsByInning& operator=(const GameHitsByInning& other) {
        if (this != &other) {
            innings_.clear();
            for (const auto& [inning, list] : other.innings_)
                innings_.emplace_back(inning, mapped_type(list.begin(), list.end()));
        }
        return *this;
    }
    GameHitsByInning(GameHitsByInning&& other) noexcept = default;
    GameHitsByInning& operator=(GameHitsByInning&& other) noexcept {
        if (this != &other) {
            // The lists go before the block they may live in.
            innings_.clear();
            innings_ = std::move(other.innings_);
            block_ = std::move(other.block_);
        }
        return *this;
    }

    iterator begin() { return innings_.begin(); }
    iterator end() { return innings_.end(); }
    const_iterator begin() const { return innings_.begin(); }
    const_iterator end() const { return innings_.end(); }
    reverse_iterator rbegin() { return innings_.rbegin(); }
    reverse_iterator rend() { return innings_.rend(); }
    const_reverse_iterator rbegin() const { return innings_.rbegin(); }
    const_reverse_iterator rend() const { return innings_.rend(); }
    std::size_t size() const { return innings_.size(); }
    bool empty() const { return innings_.empty(); }
    void clear() { innings_.clear(); }

    iterator find(int inning) {
        const auto it = LowerBound(inning);
        return it != innings_.end() && it->first == inning ? it : innings_.end();
    }
    const_iterator find(int inning) const {
        return const_cast<GameHitsByInning&>(*this).find(inning);
    }
    std::size_t count(int inning) const { return find(inning) == end() ? 0 : 1; }
    bool contains(int inning) const { return find(inning) != end(); }
    // The inning's entries, created empty when it has none.
    mapped_type& operator[](int inning) {
        // The common case, kept inline: the inning being written is the latest.
        if (!innings_.empty() && innings_.back().first == inning) [[likely]]
            return innings_.back().second;
        return FindOrAdd(inning);
    }
    std::size_t erase(int inning) {
        const auto it = find(inning);
        if (it == end()) return 0;
        innings_.erase(it);
        return 1;
    }
    mapped_type& at(int inning) {
        const auto it = find(inning);
        if (it == end()) throw std::out_of_range("No entries for that inning");
        return it->second;
    }
    const mapped_type& at(int inning) const { return const_cast<GameHitsByInning&>(*this).at(inning); }

    template <class Archive> void save(Archive& ar) const {
        ar(cereal::make_size_tag(static_cast<cereal::size_type>(innings_.size())));
        for (const auto& [inning, list] : innings_)
            ar(cereal::make_map_item(inning, list));
    }
    template <class Archive> void load(Archive& ar) {
        cereal::size_type count = 0;
        ar(cereal::make_size_tag(count));
        innings_.clear();
        for (cereal::size_type i = 0; i < count; ++i) {
            int inning = 0;
            mapped_type list;
            ar(cereal::make_map_item(inning, list));
            // As a map loads: a repeated inning keeps its first entries.
            const auto it = LowerBound(inning);
            if (it == innings_.end() || it->first != inning) innings_.emplace(it, inning, std::move(list));
        }
    }

private:
    static constexpr std::size_t INNINGS_RESERVED = 12;
    // A half-inning rarely holds more entries than this: one allocation per half.
    static constexpr std::size_t ENTRIES_RESERVED = 16;
    // Room for the entries of a side's nine innings as a game reserves them;
    // longer games go on in further blocks.
    static constexpr std::size_t BLOCK_BYTES = 10 * 1024;

    struct Block {
        Block() : resource(bytes, sizeof bytes) {}
        BumpResource resource;
        alignas(GameHit) std::byte bytes[BLOCK_BYTES];
    };

    [[gnu::noinline]] mapped_type& FindOrAdd(int inning) {
        // Room for a whole game's innings at the first one.
        if (innings_.capacity() == 0) innings_.reserve(INNINGS_RESERVED);
        // Innings are written in order: a new one mostly goes after the last.
        const auto it =
            !innings_.empty() && innings_.back().first < inning ? innings_.end() : LowerBound(inning);
        if (it != innings_.end() && it->first == inning) return it->second;
        if (!block_) block_ = std::make_unique<Block>();
        mapped_type list(&block_->resource);
        list.reserve(ENTRIES_RESERVED);
        return innings_.emplace(it, inning, std::move(list))->second;
    }

    iterator LowerBound(int inning) {
        return std::lower_bound(innings_.begin(), innings_.end(), inning,
                                [](const value_type& entry, int key) { return entry.first < key; });
    }

    // Declared before the lists, so that they are destroyed first.
    std::unique_ptr<Block> block_;
    std::vector<value_type> innings_;
};

} // namespace xb
