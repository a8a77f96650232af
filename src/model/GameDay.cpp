/*
 * Gives a new day a generated id, which loading then overwrites.
 */
#include "model/GameDay.h"

#include "model/RandomExtension.h"

namespace xb {

GameDay::GameDay() : id(RandomExtension::GenerateId()) {}

} // namespace xb
