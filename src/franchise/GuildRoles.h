#pragma once
// The roles a guild's admin hands to members. The app sends the position of
// the picked entry of the string array "guild_roles"; the maker server reads
// the same position, so both take the order from here.

namespace xb::GuildRoles {

inline constexpr const char* STRING_ARRAY = "guild_roles";

inline constexpr int FINANCE_MANAGER = 0;
inline constexpr int PARK_MANAGER = 1;
inline constexpr int HOME_GAMES_MANAGER = 2;
inline constexpr int AWAY_GAMES_MANAGER = 3;
// Takes every role the member holds away.
inline constexpr int NO_ROLE = 4;
inline constexpr int COUNT = 5;

} // namespace xb::GuildRoles
