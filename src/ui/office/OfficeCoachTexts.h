#pragma once
// How the front office writes a coach's figures: a bonus as a percentage,
// the leader's coaching bonus ten times over, and the grade letter of his
// overall rating.

#include <string>

namespace xb {

class MinorCoach;

class OfficeCoachTexts {
public:
    static std::string Percent(int value) { return std::to_string(value) + "%"; }
    static std::string Leadership(const MinorCoach& coach);
    static std::string Grade(const MinorCoach& coach);
};

} // namespace xb
