/*
 * Gives a souvenir a fresh short id in both constructors; PlayerName stays empty for the caller to
 * fill.
 */
#include "stadium/Souvenir.h"

#include "model/RandomExtension.h"

#include <utility>

namespace xb {

Souvenir::Souvenir() : Id(RandomExtension::GenerateShortId()) {}

Souvenir::Souvenir(SouvenirType type, std::string label, int year)
    : Id(RandomExtension::GenerateShortId()), Type(type), Label(std::move(label)), Year(year) {}

} // namespace xb
