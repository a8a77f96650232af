/*
 * Gives each test a store of its own, already initialised and with slot A current, over a folder
 * that no other test shares. Tests reach the files through the path helpers and can read or
 * replace their bytes without going through the store. A save may still be pending on the pool, so
 * wait for it before looking at its file. LogCapture takes over the one global log sink for as
 * long as it lives.
 */
#pragma once
// A store over a temporary data folder with one save slot current, and a
// capture of the log lines written meanwhile.

#include "model/Logger.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace xb::test {

inline const std::string SLOT_A = "0f8e6c2a-51b7-4d3e-9a10-6b2c7d8e9f01";
inline const std::string SLOT_B = "a3c4e5f6-0718-4293-8aab-bccddeeff001";
inline const std::string GAME_DAY_ID = "1d2e3f40-5a6b-4c7d-8e9f-0a1b2c3d4e5f";

class LogCapture {
public:
    LogCapture() : wasEnabled_(Logger::CanLog()) {
        Logger::SetEnabled(true);
        // The sink holds `this`, so it must be removed before the capture goes away; the
        // destructor does that. It sets no sink at all instead of the previous one, so captures
        // must not be nested.
        Logger::SetSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() {
        Logger::SetSink(nullptr);
        Logger::SetEnabled(wasEnabled_);
    }
    bool Contains(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    std::vector<std::string> lines;

private:
    bool wasEnabled_;
};

class SaveStoreTest : public ::testing::Test {
protected:
    SaveStoreTest() : pool(std::make_shared<WorkerPool>(2)), saver(temp.Path(), pool) {
        saver.Init();
        saver.SetCurrentGameId(SLOT_A);
    }

    // A new store opening slot A as the next start of the game would.
    std::unique_ptr<DataSaver> StartAgain() const {
        auto fresh = std::make_unique<DataSaver>(temp.Path(), pool);
        fresh->Init();
        fresh->SetCurrentGameId(SLOT_A);
        return fresh;
    }

    std::filesystem::path Folder(const std::string& name) const { return temp.Path() / "XB21" / name; }
    std::filesystem::path SlotFolder(const std::string& slot = SLOT_A) const {
        return Folder("Save_" + slot);
    }

    // File names directly in `folder`, sorted; none when it does not exist.
    static std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        if (!std::filesystem::is_directory(folder)) return names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so it is flushed and closed by the end of this statement and
        // the bytes can be read back at once.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    template <class T> static std::shared_ptr<T> Make(T value) {
        return std::make_shared<T>(std::move(value));
    }

    // The order matters: `saver` is built from the two members above it and is destroyed before
    // them.
    TempDir temp;
    std::shared_ptr<WorkerPool> pool;
    DataSaver saver;
};

} // namespace xb::test
