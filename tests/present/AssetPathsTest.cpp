/*
 * Checks that the asset folder follows TT_ASSET_DIR while it is set, and that a name which could
 * lead elsewhere gives an empty path.
 */
#include "platform/present/AssetPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace present {
namespace {

TEST(AssetPaths, EnvironmentOverridesTheBuildFolder) {
    const char* old = std::getenv("TT_ASSET_DIR");
    // Copied before setenv, which may invalidate the text that getenv points to.
    std::string saved = old ? old : "";
    setenv("TT_ASSET_DIR", "/opt/tt-assets", 1);
    EXPECT_EQ(assetDir(), "/opt/tt-assets");
    unsetenv("TT_ASSET_DIR");
    EXPECT_FALSE(assetDir().empty());
    EXPECT_NE(assetDir(), "/opt/tt-assets");
    if (old) setenv("TT_ASSET_DIR", saved.c_str(), 1);
}

TEST(AssetPaths, NamesCannotLeaveTheFolder) {
    EXPECT_EQ(assetFile("/a", "art", "boss", ".png"), "/a/art/boss.png");
    for (const char* bad : {"", "/etc/passwd", "../secret", "x/../../y", "a\\b"})
        EXPECT_EQ(assetFile("/a", "art", bad, ".png"), "") << bad;
}

} // namespace
} // namespace present
