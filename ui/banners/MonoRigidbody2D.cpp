/*
 * Starts or stops the physics simulation of a list of bodies, skipping objects without one.
 * LetsShow(true) has to come after the object is enabled, because enabling stops the bodies again.
 */
#include "ui/banners/MonoRigidbody2D.h"

#include "platform/engine/Fields.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptTypes.h"

const bool registered = engine::registerScript<MonoRigidbody2D>("MonoRigidbody2D");

void MonoRigidbody2D::configure(const engine::Fields& fields) { fields.objects("rigidbodys", rigidbodys); }

void MonoRigidbody2D::setup() { LetsShow(false); }
void MonoRigidbody2D::onEnable() { LetsShow(false); }
void MonoRigidbody2D::onDisable() { LetsShow(false); }

void MonoRigidbody2D::LetsShow(bool boolIn) {
    for (engine::SceneObject* o : rigidbodys)
        if (o && o->rigidBody) o->rigidBody->simulated = boolIn;
}
