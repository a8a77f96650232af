#pragma once
// Reads a file from outside the game whole, only when it is a regular file of
// bounded size: a pipe or a device would block the reader, a huge file would
// be read into memory whole.

#include <cstddef>
#include <filesystem>
#include <string>

namespace xb::BoundedFile {

// A link is refused too. Throws std::runtime_error naming the file.
std::string Read(const std::filesystem::path& file, std::size_t maxBytes);

} // namespace xb::BoundedFile
