#pragma once
// Where basketball's own feed, letter and article texts are packaged.

namespace xb::BasketballTextPaths {

inline constexpr const char* PERSONA = "Data/basketball/persona";
inline constexpr const char* POSTMAN = "Data/basketball/postman";
inline constexpr const char* QUILLO = "Data/basketball/quillo";

} // namespace xb::BasketballTextPaths
