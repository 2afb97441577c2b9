/*
 * Checks the bookkeeping of tabs and handlers on a controller without config, model or view, where
 * the draw methods just append a letter.
 */
#include "devtools/panel/dev_tool_controller.h"
#include "support/engine_test.h"

class DevToolRegistrationTest : public EngineTest {
public:
    void DrawA() { drawn += "A"; }
    void DrawB() { drawn += "B"; }

    std::string drawn;
};

TEST_F(DevToolRegistrationTest, TabsComeAndGoWithTheirToolsWhichDrawNewestFirst) {
    constexpr auto A = &DevToolRegistrationTest::DrawA;
    constexpr auto B = &DevToolRegistrationTest::DrawB;
    devtools::DevToolController panel;
    panel.AddHandler("APP", this, A);
    for (const auto draw : {A, B, A}) panel.AddHandler("GAME", this, draw);
    // Of A, B, A the first A goes, so drawing from the newest gives "AB". Removing the oldest B or
    // the last A would give another string.
    panel.RemoveHandler("GAME", this, A);
    panel.RemoveHandler("APP", this, A);
    panel.RemoveHandler("NONE", this, A);
    panel.AddHandler("TOOLS", this, B);

    EXPECT_THAT(panel.TabsTexts(), testing::ElementsAre("TOOLS", "GAME"));
    panel.DrawTab("GAME");
    EXPECT_EQ(drawn, "AB");
}
