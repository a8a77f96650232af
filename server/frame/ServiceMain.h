#pragma once
// What a service program's main does: reads its settings, opens its store,
// builds its routes on the frame and serves until SIGTERM or SIGINT.

#include "frame/HttpService.h"
#include "store/IStore.h"

#include <functional>
#include <memory>
#include <string>

namespace xb::server {

// Whether the keys the configuration leaves out are made and kept in the
// data folder (the backend's ticket and data keys), or stay out: the maker
// issues nothing, and takes only the backend's ticket key when it is given.
enum class MissingKeys { Made, LeftOut };

// The service's routes, kept alive while it serves.
using ServiceFactory = std::function<std::shared_ptr<void>(HttpService& http, IStore& store)>;

// The exit status: 0 after a clean stop, 1 (with the reason on standard
// error) when the service could not start.
int RunServiceMain(int argc, char** argv, const std::string& name, const std::string& storeFile,
                   MissingKeys missingKeys, const ServiceFactory& makeService);

} // namespace xb::server
