#pragma once

#include "core/GenericActor.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Routine.h"

class ChiefWorld_Actor;
class MonoShelfWorld;
struct ComponentChiefWorld;
struct RegionWorld;

// The world map's behaviour list, lowest priority first (no triggers: the map's own buttons fire
// them; the scheduler appends AI_OnPause and AI_OnRestart):
//   AI_Init    (41) fill the map
//   AI_Move    (3)  scroll to the selected panel (interruptible)
//   AI_Buy     (43) buy the selected region
//   AI_Release (42) close the map
// and the map button: tapping it opens "bannerWorld"; once the tutorial is over, the button
// shows 0.8 s after play resumes (state 203) and hides at once on any other state.
//
// Routines are tied to the map entity. The banner's widgets are reached through its entity at
// each step, so a banner closed meanwhile is never touched.
class ChiefWorld_AI : public GenericActor<ChiefWorld_Actor> {
public:
    using GenericActor::GenericActor;

    // Builds the list, starts the start routine (the backdrop of the current region) and binds
    // the map button.
    void Setup(ecs::Entity entity);

    // The map button's action: state 210, the banner, its panels; AI_Init once it is filled.
    void OpenMap();
    // A panel's look, and the buy button, price and state text for it.
    void SetUpdRegion(const RegionWorld& regionWorld);
    // The selected region's point image grows to 1.5 and turns green; the others go back.
    void EnablePointRegion(int index);

    ecs::Entity entity;

private:
    // The component while the map banner is open, else null.
    ComponentChiefWorld* Map() const;
    MonoShelfWorld* Shelf() const;
    void BindButtons();
    void WatchButtons();
    void ShowButton(bool show);
    void WatchButtonVisibility();

    static ecs::Routine Start(ChiefWorld_AI* self);
    static ecs::Routine Init(ChiefWorld_AI* self);
    static ecs::Routine Move(ChiefWorld_AI* self);
    static ecs::Routine Buy(ChiefWorld_AI* self);
    static ecs::Routine Release(ChiefWorld_AI* self);

    ecs::RoutineHandle pendingShow_;
};
