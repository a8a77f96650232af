#pragma once
// The device's vibrator. A desktop has none: HasVibrator is false and every
// vibration is a no-op, so a screen may call it whatever the device.

#include <vector>

namespace xb {

class Vibrator {
public:
    static constexpr long SHORT_VIBRATION_MS = 16;

    static void Vibrate(long milliseconds);
    // `repeat` is the index of the pattern to repeat from, or -1 for once.
    static void Vibrate(const std::vector<long>& pattern, int repeat);
    static void Cancel();
    static bool HasVibrator();
    // A short tap of SHORT_VIBRATION_MS where there is a vibrator.
    static void Vibrate();
    static void LongVibrate();
};

} // namespace xb
