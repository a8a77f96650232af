/*
 * Checks the type and size of a file before opening it, then copies it into a string.
 */
#include "model/BoundedFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace xb::BoundedFile {

std::string Read(const std::filesystem::path& file, std::size_t maxBytes) {
    namespace fs = std::filesystem;
    const std::string name = file.filename().string();
    std::error_code error;
    // symlink_status looks at the link itself, not its target; a missing file ends here too.
    if (!fs::is_regular_file(fs::symlink_status(file, error))) throw std::runtime_error(name + " is not a file");
    const auto size = fs::file_size(file, error);
    if (error || size > maxBytes) throw std::runtime_error(name + " is too large");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the input, not `text`: an empty file sets the fail state of `text`, yet must give an
    // empty string.
    if (!in) throw std::runtime_error("Cannot read " + name);
    return std::move(text).str();
}

} // namespace xb::BoundedFile
