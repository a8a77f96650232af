#pragma once
// Where the mods screens find the mods service: the one the host or a test
// set, else one over "Mods/Published" and "Mods/Installed" of the save root.

#include "mods/ModsService.h"

#include <memory>

namespace xb {

class ModsUi {
public:
    static std::shared_ptr<ModsService> Service();
};

} // namespace xb
