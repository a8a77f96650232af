#pragma once
// Where hockey's own feed, letter and article texts are packaged.

namespace xb {

struct HockeyTextContent {
    static constexpr const char* PERSONA_PATH = "Data/Hockey/persona";
    static constexpr const char* POSTMAN_PATH = "Data/Hockey/postman";
    static constexpr const char* QUILLO_PATH = "Data/Hockey/quillo";
};

} // namespace xb
