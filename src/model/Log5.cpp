#include "model/Log5.h"

namespace xb {

double Log5::GetAdvancedLog5Probability(double pa, double pb, double avg) {
    if (avg == 0 || avg == 1) return 0;
    const double hit = pa * pb / avg;
    const double denominator = hit + (1 - pa) * (1 - pb) / (1 - avg);
    return denominator != 0 ? hit / denominator : 0;
}

double Log5::GetLog5Probability(double pa, double pb) {
    const double denominator = pa + pb - 2 * pa * pb;
    return denominator != 0 ? (pa - pa * pb) / denominator : 0;
}

} // namespace xb
