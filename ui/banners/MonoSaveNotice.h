#pragma once

#include "platform/engine/Script.h"

#include <string>

namespace engine {
class SceneObject;
}

// The notice that tells the player when the saves are in trouble ("MonoSaveNotice"; fields
// "plate": the path of the shown part, "text": the path of its text, "showSeconds"). Once play
// has begun it shows, once per start each, that a save could not be written (the game keeps
// trying and keeps the old file), or that a damaged save was set aside and the backup or a new
// game is used, naming where the damaged file now is. What went wrong is read from the save
// place's health (ID::monoAutoSave).
class MonoSaveNotice : public engine::Script {
public:
    void configure(const engine::Fields& fields) override;
    void setup() override;
    void update(float dt) override;

private:
    void Show(const std::string& term, const std::string& path);

    float showSeconds_ = 8;
    engine::SceneObject* plate_ = nullptr;
    engine::SceneObject* text_ = nullptr;
    float shownFor_ = -1; // below 0 while hidden
    bool toldSetAside_ = false;
    bool toldWriteFailed_ = false;
};
