/*
 * Hands out the session-map templates by reference, asking the hub on each call before falling
 * back to the packaged copy.
 */
#include "ui/online/saga/SessionMaps.h"

#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "state/DataContainer.h"

namespace xb {

const SessionMapMetadatas& SessionMaps::Templates() {
    if (const auto& held = DataContainer::Instance().SessionMapMetadatas) return *held;
    static const SessionMapMetadatas packaged = [] {
        try {
            return JsonConverter::FromResFile<SessionMapMetadatas>(SessionMapMetadatas::RESOURCE_PATH);
        } catch (const std::exception& e) {
            Logger::LogException(e);
            // A failed load is kept as well: later calls get these empty templates and do not
            // retry.
            return SessionMapMetadatas{};
        }
    }();
    return packaged;
}

} // namespace xb
