#pragma once
// What the farm coach's page shows and accepts, apart from any widget: his
// titles as chips and an edit of his name, biography and picture address.

#include <string>
#include <vector>

namespace xb {

class MinorCoach;

namespace MinorCoachRules {

constexpr std::size_t MIN_NAME_LENGTH = 2;
// Packaged portraits are chosen through the portrait picker, never typed.
constexpr const char* PACKAGED_AVATAR_MARK = "Avatars/avatar_";

// One text per distinct title, in title order: its name, or "{name}*{count}"
// for a title won more than once. Unknown titles are left out.
std::vector<std::string> TitleTexts(std::vector<int> titles, const std::vector<std::string>& titleNames);

enum class EditResult { NameRefused, Saved, PictureRefused };
// Name and biography trimmed; a refused name changes nothing; a refused
// picture address keeps the old one but the rest is saved.
EditResult Edit(MinorCoach& coach, const std::string& name, const std::string& bio, const std::string& pictureUrl);

} // namespace MinorCoachRules
} // namespace xb
