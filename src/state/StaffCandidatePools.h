#pragma once
// What new staff candidates are made of: the packaged last names, the
// league's city names and the highest university id of the catalogue.

#include <string>
#include <vector>

namespace xb {

class DataContainer;

struct StaffCandidatePools {
    std::vector<std::string> names;
    std::vector<std::string> cities;
    // 0 without a university catalogue.
    int maxUniversityId = 0;

    static StaffCandidatePools From(DataContainer& hub);
};

} // namespace xb
