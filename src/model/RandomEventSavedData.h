#pragma once
// What a chain of random events remembers between its steps: the event, the
// answer the user picked and the words it filled in.

#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <map>
#include <string>

namespace xb {

struct RandomEventSavedData {
    std::string EventId;
    std::string ChoiceId;
    std::map<std::string, std::string> Tokens;

    template <class Archive> void serialize(Archive& ar) { ar(EventId, ChoiceId, Tokens); }

    bool operator==(const RandomEventSavedData&) const = default;
};

} // namespace xb
