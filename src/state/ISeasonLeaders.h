#pragma once
// The statistics a finished season's history row is filled with. A sport
// whose history names its leaders derives its own queries from this and reads
// them back as its own; the shared day and controller only carry them.

namespace xb {

class ISeasonLeaders {
public:
    virtual ~ISeasonLeaders() = default;
};

} // namespace xb
