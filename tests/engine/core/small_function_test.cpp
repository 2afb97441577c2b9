/*
 * Checks that a callable wrapper treats small and large captures alike, using the use count of a
 * shared pointer to find copies that are lost or leaked.
 */
#include "engine/core/small_function.h"

#include "support/engine_test.h"

namespace {

using engine::SmallFunction;

TEST(SmallFunction, CopiesMovesAndDestroysSmallAndLargeCallablesAlike) {
    const auto counted = std::make_shared<int>(0);
    // Sixteen doubles make the second callable at least 128 bytes larger than the first.
    const std::array<double, 16> large{1, 2, 3};
    {
        SmallFunction<int(int)> small = [counted](int add) { return *counted += add; };
        SmallFunction<int(int)> big = [counted, large](int add) {
            return *counted += add + static_cast<int>(large[2]);
        };
        const SmallFunction<int(int)> smallCopy = small, bigCopy = big;
        // One for the local pointer and one for each of the four wrappers.
        EXPECT_EQ(counted.use_count(), 5);

        EXPECT_EQ(small(1), 1);
        EXPECT_EQ(bigCopy(1), 5);
        SmallFunction<int(int)> moved = std::move(big);
        EXPECT_FALSE(big);
        EXPECT_THROW(big(1), std::bad_function_call);
        EXPECT_EQ(moved(0), 8);
        // Replaces a large callable by a small one. The old capture must be released as the new
        // one is copied, so the count stays at 5.
        moved = smallCopy;
        EXPECT_EQ(counted.use_count(), 5);
        EXPECT_EQ(moved(2), 10);
    }
    EXPECT_EQ(counted.use_count(), 1);
}

TEST(SmallFunction, IsEmptyFromAnEmptyStdFunctionOrNull) {
    EXPECT_FALSE(SmallFunction<void()>(std::function<void()>()));
    EXPECT_FALSE(SmallFunction<void()>(nullptr));
    void (*none)() = nullptr;
    EXPECT_FALSE(SmallFunction<void()>(none));
    EXPECT_TRUE(SmallFunction<void()>(std::function<void()>([] {})));
}

} // namespace
