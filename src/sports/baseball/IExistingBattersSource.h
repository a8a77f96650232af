#pragma once
// The packaged existing batters by catalogue entry, as the state hub caches
// them, for the storyline's signings.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballBatter;

class IExistingBattersSource {
public:
    using ExistingBatters = std::map<std::string, std::vector<std::shared_ptr<BaseballBatter>>>;

    virtual ~IExistingBattersSource() = default;

    // The cached catalogue; a batter taken from it is the cached object.
    virtual const ExistingBatters& GetExistingBatters() = 0;
    // Drops the cache, so the next reader loads a fresh copy.
    virtual void ResetExistingBatters() = 0;
};

} // namespace xb
