/*
 * Passes the id to the base, then sets the name.
 */
#include "model/RetiredPlayer.h"

#include <utility>

namespace xb {

RetiredPlayer::RetiredPlayer(std::string id, std::string name) : Npc(std::move(id)) {
    Name = std::move(name);
}

} // namespace xb
