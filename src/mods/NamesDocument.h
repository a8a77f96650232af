#pragma once
// Reading a names document (a names mod or a list fetched from an address)
// as outside data: every field must have its type, lists and the document
// have size limits, names are cleaned and capped, portraits and logos must be
// safe names or secure picture addresses, and colours colour codes. A bad document throws
// NamesDocumentError with its reason and yields nothing.

#include "model/ImportData.h"

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace xb {

class NamesDocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NamesDocument {
public:
    static constexpr std::size_t MAX_BYTES = 2 * 1024 * 1024;
    static constexpr std::size_t MAX_PLAYERS = 20000;
    static constexpr std::size_t MAX_TEAMS = 200;
    static constexpr std::size_t MAX_NAME_CHARS = 40;

    static ImportData Read(std::string_view text);
};

} // namespace xb
