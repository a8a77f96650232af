/*
 * Registers the fake classes with cereal, so that they can be saved through base pointers.
 */
#include "FakeSports.h"

#include <cereal/archives/portable_binary.hpp>

CEREAL_REGISTER_TYPE(xb::test::FakePlayer)
CEREAL_REGISTER_TYPE(xb::test::OtherFakePlayer)
CEREAL_REGISTER_TYPE(xb::test::FakeTeam)
CEREAL_REGISTER_TYPE(xb::test::FakeGameScore)
CEREAL_REGISTER_TYPE(xb::test::FakeGameDay)
