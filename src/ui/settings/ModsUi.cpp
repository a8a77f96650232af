/*
 * Returns the shared service if one is set; otherwise each call builds a new object over the two
 * folders, with nothing cached here.
 */
#include "ui/settings/ModsUi.h"

#include "ui/framework/UiEnvironment.h"

namespace xb {

std::shared_ptr<ModsService> ModsUi::Service() {
    if (const auto& service = ModsService::Instance()) return service;
    const auto& environment = UiEnvironment::Instance();
    return std::make_shared<ModsService>(environment.DetermineSavePath("Mods/Published"),
                                         environment.DetermineSavePath("Mods/Installed"));
}

} // namespace xb
