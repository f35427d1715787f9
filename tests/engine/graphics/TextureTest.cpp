#include "engine/graphics/Texture.h"

#include <gtest/gtest.h>

#include <thread>

namespace wisp {
namespace {

/// Larger than a page whose levels are made at once.
Image LargePage() {
    Image page{1200, 1000};
    page.pixels.resize(size_t{1200} * 1000 * 4);
    for (size_t i = 0; i < page.pixels.size(); ++i)
        page.pixels[i] = static_cast<uint8_t>(i * 2654435761u >> 11);
    return page;
}

void AwaitDecoded(const Texture& texture) {
    while (!texture.Decoded())
        std::this_thread::yield();
}

TEST(TextureTest, ALargePageThatWaitsForTheDeviceEndsWithItsTextureOrGivesAllToWhoeverTakesIt) {
    const Image page = LargePage();
    const std::vector<Image> levels = SmallerLevels(page);
    for (const bool arrives : {false, true}) {
        Texture texture([&] { return page; });
        texture.LoadAhead();
        AwaitDecoded(texture);
        EXPECT_FALSE(texture.IsLoaded()) << "its levels wait for the device";
        if (arrives)
            texture.Arrived(page.height / 3);
        // Rows that the device has not said that it holds stay.
        const Texture::Changes changes = texture.TakeChanges();
        const size_t kept = (arrives ? page.height / 3 : 0) * size_t{1200} * 4;
        EXPECT_TRUE(std::equal(page.pixels.begin() + static_cast<ptrdiff_t>(kept), page.pixels.end(),
                               changes.whole->pixels.begin() + static_cast<ptrdiff_t>(kept)));
        ASSERT_EQ(changes.levels.size(), levels.size());
        for (size_t level = 0; level < levels.size(); ++level)
            EXPECT_EQ(changes.levels[level].pixels, levels[level].pixels) << "level " << level + 1;
    }
    // Neither a texture that goes nor one given other pixels waits for a device that never comes.
    {
        Texture gone([&] { return page; });
        gone.LoadAhead();
        AwaitDecoded(gone);
    }
    Texture replaced([&] { return page; });
    replaced.LoadAhead();
    AwaitDecoded(replaced);
    replaced.Update(Image{1, 1, {1, 2, 3, 4}});
    EXPECT_EQ(replaced.TakeChanges().whole->pixels.size(), 4u);
}

} // namespace
} // namespace wisp
