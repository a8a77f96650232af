#include "online/SideBySideLoads.h"

#include "state/VornEngine.h"
#include "state/WorkerPool.h"

namespace xb {
namespace {

thread_local int openScopes = 0;

} // namespace

SideBySideLoads::SideBySideLoads() {
    ++openScopes;
}

SideBySideLoads::~SideBySideLoads() {
    --openScopes;
}

std::shared_ptr<WorkerPool> SideBySideLoads::PoolForRequest() {
    if (openScopes == 0) return VornEngine::TaskPool();
    // Made on first use and kept: its threads hold the open connections.
    static const auto pool = std::make_shared<WorkerPool>(THREADS);
    return pool;
}

} // namespace xb
