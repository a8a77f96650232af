#pragma once
// One day of a season's calendar. Each sport's day adds the list of its game
// scores; every day is stored by itself under its id.

#include <string>

#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>

namespace xb {

class GameDay {
public:
    virtual ~GameDay() = default;

    // Called before the day is stored; each sport decides what to trim.
    virtual void PrepareForSave() = 0;

    std::string id;

    template <class Archive> void serialize(Archive& ar) { ar(id); }

protected:
    GameDay();
};

} // namespace xb
