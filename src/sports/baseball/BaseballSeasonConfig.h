#pragma once
// The options of a baseball league: the shared ones and the retro mode that
// every simulated game copies.

#include "model/SeasonConfig.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/polymorphic.hpp>

namespace xb {

class BaseballSeasonConfig : public SeasonConfig {
public:
    bool IsRetroMode = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SeasonConfig>(this), IsRetroMode);
    }
};

} // namespace xb
