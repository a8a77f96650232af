#pragma once
// First names drawn by gender, and last names, as the template engine's word
// lists give them, for the staff and characters the model generates.

#include <string>

namespace xb {

class IFirstNames {
public:
    virtual ~IFirstNames() = default;

    // Empty text when the list of that gender has no names.
    virtual std::string GenerateFirstName(bool isMale) const = 0;
    virtual std::string GenerateLastName() const = 0;
};

} // namespace xb
