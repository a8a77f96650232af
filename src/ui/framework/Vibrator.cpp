/*
 * Leaves vibration calls without effect; Vibrate() asks HasVibrator first, so it does not reach
 * its timed overload.
 */
#include "ui/framework/Vibrator.h"

namespace xb {

void Vibrator::Vibrate(long) {}

void Vibrator::Vibrate(const std::vector<long>&, int) {}

void Vibrator::Cancel() {}

bool Vibrator::HasVibrator() {
    return false;
}

void Vibrator::Vibrate() {
    if (HasVibrator()) Vibrate(SHORT_VIBRATION_MS);
}

void Vibrator::LongVibrate() {}

} // namespace xb
