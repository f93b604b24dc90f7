/*
 * Builds the main camera entity and publishes its scene actor. During static initialisation the
 * script type and the entity template are registered by name. The template fills ComponentCamera
 * and leaves a legat that enables the camera later; separately, the actor's Setup and
 * OnDestroyActor set and clear the shared pointer and the ScreenView camera.
 */
#include "ui/camera/CameraMain_Actor.h"

#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/ID.h"
#include "core/Model.h"
#include "core/Tag.h"
#include "core/input/ScreenView.h"
#include "core/utils/ComponentObject.h"
#include "core/utils/UtilsComponent.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"
#include "ui/camera/ComponentCamera.h"
#include "ui/camera/MonoCachedCameraOnScreen.h"

namespace {

// The main camera entity (template "CameraMain"): tagged TypeCamera; its legat switches the
// object's camera on when ProcessorCamera sees the entity join, so it draws nothing before.
void CameraMain(ecs::Entity entity) {
    ecs::World& w = GameWorld();
    engine::SceneObject* object = EntityObjects::Object(entity);
    if (!object) return;
    UtilsComponent::SetCache(w.add<ComponentObject>(entity), entity);
    w.addTag(entity, Tag::TypeCamera);
    ComponentCamera& c = w.add<ComponentCamera>(entity);
    c.camera = object->camera ? &*object->camera : nullptr;
    c.monoCachedCameraOnScreen = object->script<MonoCachedCameraOnScreen>();
    // Captures nothing and looks the component up again from the entity it is given, so no pointer
    // to the component is kept; a missing component or camera makes the call do nothing.
    c.legat = [](ecs::Entity self, ecs::Entity) {
        if (ComponentCamera* cam = GameWorld().get<ComponentCamera>(self); cam && cam->camera)
            cam->camera->enabled = true;
    };
}

const bool registered = [] {
    engine::registerScript<CameraMain_Actor>("CameraMain_Actor");
    Model::Register("CameraMain", CameraMain);
    return true;
}();

} // namespace

void CameraMain_Actor::Setup() {
    ID::actorCameraMain = this;
    ScreenView::SetMainCamera(object().id());
}

void CameraMain_Actor::OnDestroyActor() {
    // If another actor has registered since, the pointer and the ScreenView camera are its own and
    // must stay.
    if (ID::actorCameraMain != this) return;
    ID::actorCameraMain = nullptr;
    ScreenView::SetMainCamera(0);
}
