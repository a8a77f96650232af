#pragma once
// Where soccer's own feed, letter and article texts are packaged.

namespace xb {

struct SoccerTextContent {
    static constexpr const char* PERSONA_PATH = "Data/Soccer/persona";
    static constexpr const char* POSTMAN_PATH = "Data/Soccer/postman";
    static constexpr const char* QUILLO_PATH = "Data/Soccer/quillo";
};

} // namespace xb
