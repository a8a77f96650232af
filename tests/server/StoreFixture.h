#pragma once
// The two stores under one test: SQLite in a temporary folder, and PostgreSQL
// in a throwaway cluster shared by the run, a fresh database per test.

#include "support/TestEnvironment.h"
#include "store/IStore.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace xb::server::test {

struct StoreKind {
    std::string name;
    // Makes an empty store; none when the kind is not installed here.
    std::function<std::unique_ptr<IStore>(const std::filesystem::path& folder)> open;
};

std::vector<StoreKind> StoreKinds();
// A fresh database of the run's PostgreSQL cluster; none when PostgreSQL is not installed.
std::optional<std::string> NewPostgresDatabase();

class StoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        store = GetParam().open(folder.Path());
        if (!store) GTEST_SKIP() << "PostgreSQL is not installed; scripts/setup.sh installs it";
    }

    xb::test::TempDir folder;
    std::unique_ptr<IStore> store;
};

std::string StoreKindName(const ::testing::TestParamInfo<StoreKind>& info);

} // namespace xb::server::test
