/*
 * Each record names its fields once, in a serialize template that serves both writing and reading.
 * Clubhouse ties the types together: it reaches prospects through shared pointers, which cereal
 * tracks so that an object met twice is written once, and trophies through base pointers, which
 * need the registered names to come back as the right type.
 */
#pragma once
// Small records for the store's tests: plain fields, lists, maps, nullable
// values, shared members and polymorphic members.

#include "store/RecordInputArchive.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/optional.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb::test {

struct Prospect {
    std::string name;
    int level = 0;
    float morale = 0;
    double signedAt = 0;
    bool injured = false;
    std::vector<int> ratings;
    std::optional<int> draftRound;
    std::map<std::string, int> titles;

    template <class Archive> void serialize(Archive& archive) {
        // A binary archive stores no field names, so this order is the format: moving or inserting
        // a field makes bytes written earlier unreadable.
        archive(name, level, morale, signedAt, injured, ratings, draftRound, titles);
    }
    // Compares the float and the double exactly, so a value that lost precision on the way counts
    // as different.
    bool operator==(const Prospect&) const = default;
};

struct Trophy {
    virtual ~Trophy() = default;
    virtual std::string Kind() const = 0;
    std::string title;
    int year = 0;

    template <class Archive> void serialize(Archive& archive) { archive(title, year); }
};

// Registered for the store as "Ring".
struct Ring : Trophy {
    std::string Kind() const override { return "Ring"; }
    int stones = 0;

    template <class Archive> void serialize(Archive& archive) {
        // base_class stores title and year first and also tells cereal that Ring derives from
        // Trophy, which it needs to load a Ring through a Trophy pointer.
        archive(cereal::base_class<Trophy>(this), stones);
    }
};

// Registered for the store as "Pennant".
struct Pennant : Trophy {
    std::string Kind() const override { return "Pennant"; }
    std::string colour;

    template <class Archive> void serialize(Archive& archive) {
        archive(cereal::base_class<Trophy>(this), colour);
    }
};

struct Clubhouse {
    std::string city;
    std::vector<std::shared_ptr<Prospect>> roster;
    // One of the roster, not a copy.
    std::shared_ptr<Prospect> captain;
    std::shared_ptr<Prospect> scoutPick;
    std::vector<std::shared_ptr<Trophy>> trophies;

    template <class Archive> void serialize(Archive& archive) {
        archive(city, roster, captain, scoutPick, trophies);
    }
};

Prospect MakeProspect(const std::string& name, int ratings);
std::shared_ptr<Clubhouse> MakeClubhouse();

} // namespace xb::test
