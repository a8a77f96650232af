#pragma once
// Told which strategy the user chose in the strategy picker.

namespace xb {

class BasketballGameStrategy;

class IStrategyPickerListener {
public:
    virtual ~IStrategyPickerListener() = default;
    virtual void OnStrategySelected(bool isMainStrategy, const BasketballGameStrategy& strategy) = 0;
};

} // namespace xb
