#pragma once
// A slot's record as the next start would read it: its last version in the
// folder's journal, made whole from its patch where it is one, else the file
// in place; empty when neither holds it.

#include "store/FolderJournal.h"
#include "store/SaveManager.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace xb::test {

inline std::string JournaledRecordFile(const std::filesystem::path& slotFolder, const std::string& key) {
    const auto journal = FolderJournal::PathOf(slotFolder);
    if (const auto contents = FolderJournal::Read(journal))
        for (const auto& change : contents->changes)
            if (change.fileName == key) {
                if (!change.record) return {};
                if (change.record->bytes) return *change.record->bytes;
                std::ifstream in(journal, std::ios::binary);
                std::string bytes(change.record->length, '\0');
                in.seekg(static_cast<std::streamoff>(change.record->offset));
                in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                return in ? bytes : std::string();
            }
    std::ifstream in(slotFolder / (key + std::string(SaveManager::RECORD_EXTENSION)), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace xb::test
