#pragma once
// A catalogue of twenty universities, "University 0" of "City 0" onwards, all
// in one colour: enough for every club of a test league to get its own.

#include "model/UniversityMetadatas.h"

#include <memory>
#include <string>

namespace xb::test {

inline std::shared_ptr<UniversityMetadatas> TwentyUniversities() {
    auto catalogue = std::make_shared<UniversityMetadatas>();
    for (int id = 0; id < 20; ++id) {
        UniversityMetadata metadata;
        metadata.Id = id;
        metadata.Name = "University " + std::to_string(id);
        metadata.City = "City " + std::to_string(id);
        metadata.Color = "#102030";
        catalogue->ListMetadatas.push_back(metadata);
    }
    return catalogue;
}

} // namespace xb::test
