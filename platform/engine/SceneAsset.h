#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/engine/Vec2.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An image that data names, with where it is named, so that the start can load every image
// up front and report a missing one by file and field.
struct ImageRef {
    std::string name, file, field;
};

// A scene as loaded from its file: the prototypes of its root objects, checked and ready to
// instantiate. Scene::load copies them, so one asset can be entered again.
struct SceneAsset {
    std::string file;
    int index = 0;
    Vec2 gravity{0, -1962}; // world units per second², for bodies with a gravity scale
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<ImageRef> images;
};

// The spawnable objects by identifier ("Model Coin", "Model BannerUniversal" …), each a
// checked prototype tree.
class PrefabLibrary {
public:
    // False when the identifier is taken already.
    bool add(const std::string& id, std::unique_ptr<SceneObject> prototype);
    const SceneObject* find(const std::string& id) const;
    std::vector<std::string> ids() const;
    std::vector<ImageRef> images;

private:
    std::map<std::string, std::unique_ptr<SceneObject>> prefabs_;
};

} // namespace engine
