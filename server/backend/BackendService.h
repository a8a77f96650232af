#pragma once
// The game-backend stand-in: every route of the backend on one frame and store.

#include "backend/Backend.h"

namespace xb::server {

class BackendService {
public:
    // Seeds the store and adds the routes to `http`.
    BackendService(HttpService& http, IStore& store);

private:
    Backend backend_;
};

} // namespace xb::server
