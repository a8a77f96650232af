#pragma once
// The store the configuration asks for, its schema brought up to date.

#include "frame/ServiceConfig.h"
#include "store/IStore.h"

#include <memory>

namespace xb::server {

// PostgreSQL when a connection string is set, else SQLite at `<data>/<fileName>`.
std::unique_ptr<IStore> OpenStore(const ServiceConfig& config, const std::string& fileName);

} // namespace xb::server
