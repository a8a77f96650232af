#pragma once
// The rival storyline of the game type, as the controller reaches it: its
// letters and settings at start-up. The day end hands it on to the season.

#include <memory>

namespace xb {

class NeverendingData;

class INeverendingEngine {
public:
    virtual ~INeverendingEngine() = default;

    virtual void Init(std::shared_ptr<const NeverendingData> data) = 0;
};

} // namespace xb
