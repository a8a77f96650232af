#pragma once
// The single keeper of the football season. Football is not playable in this
// build: the container caches no season or game yet, so a restart drops nothing.

#include "state/ISportDataContainer.h"

#include <memory>

namespace xb {

class FootballDataContainer : public ISportDataContainer {
public:
    static const std::shared_ptr<FootballDataContainer>& Instance();

    void RestartGame() override {}
};

} // namespace xb
