/*
 * Feeds each regular file under tests/fuzz/cases to the reader named by its parent folder, and
 * fails if one throws.
 */
#include <filesystem>
#include <fstream>

#include "fuzz/readers.h"
#include "support/engine_test.h"

using FuzzCasesTest = EngineTest;

TEST_F(FuzzCasesTest, ReadersWithstandEveryKeptInput) {
    namespace fs = std::filesystem;
    const fs::path cases = fs::canonical(Application::DefaultContentFolder()).parent_path() / "tests/fuzz/cases";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(cases)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(file), {});
        // A fresh start for each input, so none inherits another's state.
        Restart();
        EXPECT_NO_THROW(FeedReader(entry.path().parent_path().filename().string(), bytes)) << entry.path();
        // Reported errors are allowed, so they are discarded.
        TakeErrors();
    }
}
