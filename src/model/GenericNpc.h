#pragma once
// The light character record: generated friends, partners, rivals and the
// people a transaction remembers.

#include "model/Npc.h"

namespace xb {

class GenericNpc : public Npc {
public:
    GenericNpc() = default;
    explicit GenericNpc(std::string id) : Npc(std::move(id)) {}
};

} // namespace xb
