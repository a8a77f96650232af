#pragma once
// A player's line of one game, of whichever sport played it: the shared
// career passes it on, and only the sport's own rules read it.

#include <cstddef>
#include <typeinfo>

namespace xb {

class PlayerGameLine {
public:
    PlayerGameLine() = default;
    PlayerGameLine(std::nullptr_t) {}
    template <class Stats>
    PlayerGameLine(const Stats* stats) : stats_(stats), type_(stats ? &typeid(Stats) : nullptr) {}

    // The line as the sport's statistics; none without a line or for a line of another sport.
    template <class Stats> const Stats* As() const {
        return type_ && *type_ == typeid(Stats) ? static_cast<const Stats*>(stats_) : nullptr;
    }
    explicit operator bool() const { return stats_ != nullptr; }

private:
    const void* stats_ = nullptr;
    const std::type_info* type_ = nullptr;
};

} // namespace xb
