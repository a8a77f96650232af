#include "model/RetiredPlayer.h"

#include "state/RecordRegistration.h"

#include <utility>

namespace xb {

RetiredPlayer::RetiredPlayer(std::string id, std::string name) : Npc(std::move(id)) {
    Name = std::move(name);
}

} // namespace xb

XB_REGISTER_RECORD(xb::RetiredPlayer)
