#pragma once
// A draft university's name as the texts show it: the university's own name
// when it has one, otherwise the catalogue's.

#include "model/UniversityData.h"
#include "model/UniversityMetadata.h"

#include <string>

namespace xb {

inline std::string UniversityName(const UniversityMetadata& metadata, const UniversityData* data) {
    if (data && data->OverrideName && !data->OverrideName->empty()) return *data->OverrideName;
    return metadata.Name;
}

} // namespace xb
