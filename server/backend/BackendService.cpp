/*
 * Seeds the store first, then hangs every group of routes on one shared Backend, which must
 * outlive the handlers that refer to it.
 */
#include "backend/BackendService.h"

#include "backend/BackendSeed.h"

namespace xb::server {

BackendService::BackendService(HttpService& http, IStore& store) : backend_(http, store) {
    SeedBackend(store);
    AddAccountRoutes(backend_);
    AddPlayerRoutes(backend_);
    AddLeaderboardRoutes(backend_);
    AddSocialRoutes(backend_);
    AddFileRoutes(backend_);
    AddItemRoutes(backend_);
    AddServiceRoutes(backend_);
}

} // namespace xb::server
