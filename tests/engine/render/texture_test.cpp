/*
 * Damages a real PNG in two ways to separate faults found on loading from those found only on
 * decoding. The fixture collects each message sent through LoadFailed, so a test can tell when a
 * fault was reported.
 */
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace {

using namespace testing;

class DamagedPictureTest : public EngineTest {
protected:
    DamagedPictureTest() {
        Assets::LoadFailed().Add(this, [this](const std::string& fault) { faults.push_back(fault); });
    }

    /// A picture of the install with one change.
    static void Define(const std::string& path, const std::function<void(std::string&)>& damage) {
        std::string bytes = Content::Read("textures/ui/button_green.png");
        damage(bytes);
        Content::Define(path, std::move(bytes));
    }

    std::vector<std::string> faults;
};

TEST_F(DamagedPictureTest, OneCutShortFailsItsLoadThoughItsHeaderIsWhole) {
    // Only the last byte goes, which belongs to the checksum of the closing chunk, so the size and
    // pixel data stay intact.
    Define("textures/test/cut.png", [](std::string& bytes) { bytes.resize(bytes.size() - 1); });
    EXPECT_THAT([] { Assets::Load<Texture>("textures/test/cut.png"); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr("textures/test/cut.png"), HasSubstr("damaged"))));
}

TEST_F(DamagedPictureTest, OneThatCannotBeDecodedWhenFirstDrawnIsTold) {
    // The compressed pixels begin with their header, after the chunk's type.
    Define("textures/test/garbled.png",
           [](std::string& bytes) { bytes.replace(bytes.find("IDAT") + 4, 2, "\0\0", 2); });
    // Two zero bytes are no valid zlib header, but the file's length and chunk layout are
    // unchanged, so loading succeeds and reports nothing yet.
    const Texture& texture = Assets::Load<Texture>("textures/test/garbled.png");
    EXPECT_TRUE(faults.empty());
    // Decoding does not throw: it yields a picture one pixel wide and reports the fault.
    EXPECT_EQ(texture.Decode().width, 1);
    EXPECT_THAT(faults, ElementsAre(HasSubstr("textures/test/garbled.png")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("textures/test/garbled.png")));
}

} // namespace
