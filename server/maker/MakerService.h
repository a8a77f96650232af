#pragma once
// The maker server: every route on one frame and store, the bots seeded, and
// the contest-end job running while the service lives.

#include "maker/ContestJob.h"
#include "maker/Maker.h"

namespace xb::server {

class MakerService {
public:
    // Seeds the store and adds the routes to `http`.
    MakerService(HttpService& http, IStore& store);

private:
    Maker maker_;
    ContestJob contestJob_;
};

} // namespace xb::server
