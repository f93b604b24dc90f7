#include "economy/DataPlayerSettings.h"
#include "tests/ui/buttons/UiSceneFixture.h"

namespace {

class MonoMusicTest : public UiSceneFixture {
protected:
    void SetUp() override {
        UiSceneFixture::SetUp();
        DataPlayerSettings::Use = std::make_unique<DataPlayerSettings>();
    }
    void TearDown() override {
        DataPlayerSettings::Use.reset();
        UiSceneFixture::TearDown();
    }
    engine::SceneObject& Music() {
        auto proto = Object("Music");
        AddScript(*proto, "MonoMusic", {{"clip", "music_night"}, {"volume", 0.4}});
        return Instantiate(*proto);
    }
    bool Playing(engine::SceneObject& o) { return o.audio && o.audio->isPlaying(); }
    DataPlayerSettings& settings() { return *DataPlayerSettings::Use; }
};

// The track loops at its own volume times the player's, follows a change of either setting on
// the next frame, is silent while the music is off and starts again when it is back on.
TEST_F(MonoMusicTest, LoopsAndFollowsThePlayersMusicSetting) {
    settings().musicVolume = 0.5f;
    engine::SceneObject& o = Music();
    ASSERT_EQ(sink.played.size(), 1u);
    EXPECT_EQ(sink.played[0].clip, "music_night");
    EXPECT_TRUE(sink.played[0].loop);
    EXPECT_FLOAT_EQ(sink.played[0].volume, 0.2f);

    settings().musicVolume = 1;
    scene.update(kFrame);
    EXPECT_FLOAT_EQ(sink.volumes[sink.last], 0.4f) << "the playing voice, not a new one";
    EXPECT_EQ(sink.played.size(), 1u);

    settings().music = false;
    scene.update(kFrame);
    EXPECT_FALSE(Playing(o));
    settings().music = true;
    scene.update(kFrame);
    EXPECT_TRUE(Playing(o));
    EXPECT_EQ(sink.played.size(), 2u);

    o.setActive(false);
    EXPECT_FALSE(Playing(o));
}

TEST_F(MonoMusicTest, MutedFromTheStartItNeverPlays) {
    settings().music = false;
    engine::SceneObject& o = Music();
    scene.update(kFrame);
    EXPECT_TRUE(sink.played.empty());
    EXPECT_FALSE(Playing(o));
}

} // namespace
