/*
 * Checks the version text taken from build_info.json, first as the build wrote it, then with the
 * file cut short or one byte replaced.
 */
#include "foundation/build_info/build_version_handler.h"
#include "foundation/build_info/build_version_info.h"
#include "support/engine_test.h"

using namespace foundation;

using BuildVersionTest = EngineTest;

TEST_F(BuildVersionTest, ReadsWhatTheBuildWrote) {
    EXPECT_THAT(BuildVersionHandler::PrettyVersion(), testing::MatchesRegex(R"(v[0-9.]+\([0-9]+\)_[0-9]+[a-z])"));
}

TEST_F(BuildVersionTest, SurvivesAnyDamage) {
    const std::string bytes = Content::Read("build_info.json");
    for (size_t index = 0; index < bytes.size(); ++index) {
        EXPECT_THROW(BuildVersionInfo::Parse(bytes.substr(0, index)), std::runtime_error);
        std::string damaged = bytes;
        // The byte 0xFF occurs nowhere in valid UTF-8, so each position in turn makes the file
        // unreadable as text.
        damaged[index] = '\xFF';
        Content::Define("build_info.json", damaged);
        EXPECT_NO_THROW(BuildVersionHandler::Boostrap());
    }
    // The last round broke the final byte, and no earlier version text survives that.
    EXPECT_EQ(BuildVersionHandler::PrettyVersion(), "");
    EXPECT_THAT(TakeErrors(),
                testing::Each(testing::StartsWith("[BuildVersionHandler] It seems like info file corrupted! ")));
}
