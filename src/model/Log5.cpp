/*
 * Weighs pa against pb: 0.6 against 0.5 gives 0.3 / 0.5 = 0.6.
 */
#include "model/Log5.h"

namespace xb {

double Log5::GetLog5Probability(double pa, double pb) {
    // Zero when both are 0 or both are 1.
    const double denominator = pa + pb - 2 * pa * pb;
    return denominator != 0 ? (pa - pa * pb) / denominator : 0;
}

} // namespace xb
