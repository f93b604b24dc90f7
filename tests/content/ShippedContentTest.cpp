#include "platform/engine/GameContent.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScriptTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string SourceDir() {
    const char* dir = std::getenv("TT_SOURCE_DIR");
    return dir ? dir : ".";
}

// Loading checks every script type and field of every shipped scene and prefab; running them
// is the game's own tests' business.
TEST(ShippedContent, EveryScriptTypeAndFieldIsKnown) {
    const engine::ScriptTypes& types = engine::ScriptTypes::shared();
    const engine::GameContent content = engine::loadGameContent(engine::Resources(SourceDir() + "/assets"), types);
    EXPECT_GE(content.layers.index("absolute"), 0);
    EXPECT_NE(content.prefabs.find("Model Coin"), nullptr);
    ASSERT_EQ(content.scenes.size(), 2u);
    auto hasRoot = [](const engine::SceneAsset& scene, const std::string& name) {
        for (const auto& o : scene.objects)
            if (o->name == name) return true;
        return false;
    };
    EXPECT_TRUE(hasRoot(content.scenes[0], "MonoLoad"));
    EXPECT_TRUE(hasRoot(content.scenes[1], "CameraMain"));
}

} // namespace
