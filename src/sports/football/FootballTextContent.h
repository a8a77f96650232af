#pragma once
// Where football's feed, letter and article texts live; they are read through
// the shared loader, each list replacing the shared one of its name.

namespace xb {

class FootballTextContent {
public:
    static constexpr const char* PERSONA_PATH = "Data/football/persona";
    static constexpr const char* POSTMAN_PATH = "Data/football/postman";
    static constexpr const char* QUILLO_PATH = "Data/football/quillo";
};

} // namespace xb
