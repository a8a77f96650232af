#pragma once
// Calls back once per animation frame with the frame time, on Qt's animation
// clock (so tests can drive it).

#include <QAbstractAnimation>
#include <functional>

namespace xb {

class FrameTicker : public QAbstractAnimation {
public:
    using Tick = std::function<void(double deltaSeconds)>;

    FrameTicker(Tick tick, QObject* parent) : QAbstractAnimation(parent), tick_(std::move(tick)) {}
    int duration() const override { return -1; }
    void SetTick(Tick tick) { tick_ = std::move(tick); }

protected:
    void updateCurrentTime(int currentTime) override {
        const int delta = currentTime - lastTime_;
        lastTime_ = currentTime;
        if (delta > 0 && tick_) tick_(delta / 1000.0);
    }
    void updateState(State newState, State) override {
        if (newState == Running) lastTime_ = currentTime();
    }

private:
    Tick tick_;
    int lastTime_ = 0;
};

} // namespace xb
