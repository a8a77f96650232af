#pragma once
// What both session-map screens read: the packaged templates, as the state
// hub holds them, or read once from the package when it holds none.

#include "online/SessionMapMetadatas.h"

namespace xb {

struct SessionMaps {
    static const SessionMapMetadatas& Templates();
};

} // namespace xb
