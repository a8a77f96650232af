#pragma once
// The options of a football league: the shared ones, with their defaults.

#include "model/SeasonConfig.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/polymorphic.hpp>

namespace xb {

class FootballSeasonConfig : public SeasonConfig {
public:
    template <class Archive> void serialize(Archive& ar) { ar(cereal::base_class<SeasonConfig>(this)); }
};

} // namespace xb
