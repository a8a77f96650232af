/*
 * Steps through count + 1 values: with count 3, Next(3) is 0 and Previous(0) is 3.
 */
#include "franchise/JerseyPatternCycle.h"

namespace xb::JerseyPatternCycle {

int Next(int pattern, int count) {
    return pattern + 1 > count ? 0 : pattern + 1;
}

int Previous(int pattern, int count) {
    return pattern - 1 < 0 ? count : pattern - 1;
}

} // namespace xb::JerseyPatternCycle
