/*
 * Mirrors the scene's rigid bodies and colliders in a Box2D world and carries the results back. In
 * a step, sync() makes, updates or removes bodies and fixtures, Box2D advances, writeBack() copies
 * poses and velocities to the objects, and findOverlaps() collects the trigger pairs, which are
 * compared with the previous set to choose the callbacks. The maps of bodies and fixtures, keyed
 * by object id, remember the last values exchanged with the scene, so a difference means that code
 * changed something. The scene side is in units and degrees, the Box2D side in metres and radians.
 */
#include "platform/engine/Physics.h"

#include "platform/contract/Contract.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Script.h"

#include <box2d/box2d.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Multiply by this to get radians, divide by it to get degrees.
constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
constexpr float kInv = 1.0f / Physics::kUnitsPerMetre;
// Used for positions in units and angles in degrees alike; smaller differences do not count as a
// move by code.
constexpr float kPoseEpsilon = 1e-3f;
constexpr float kSmallestMetres = 1e-4f; // Box2D cannot take shapes of no size
// Below this Box2D welds a wedge's rim points together and gives a 2 m box instead.
constexpr float kSmallestWedgeMetres = 0.05f;

b2Vec2 metres(Vec2 v) { return {v.x * kInv, v.y * kInv}; }
Vec2 units(b2Vec2 v) { return {v.x * Physics::kUnitsPerMetre, v.y * Physics::kUnitsPerMetre}; }
bool near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < kPoseEpsilon && std::fabs(a.y - b.y) < kPoseEpsilon; }
bool near(float a, float b) { return std::fabs(a - b) < kPoseEpsilon; }

b2BodyType bodyType(const RigidBody* rb) {
    if (!rb) return b2_staticBody;
    switch (rb->type) {
    case RigidBody::Type::Dynamic: return b2_dynamicBody;
    case RigidBody::Type::Kinematic: return b2_kinematicBody;
    case RigidBody::Type::Static: break;
    }
    return b2_staticBody;
}

// With Box2D's usual limit of 8 vertices this leaves 7 points for the rim.
constexpr int kWedgeArcPoints = b2_maxPolygonVertices - 1; // and the tip

// A collider's shape in the frame of its body, in metres (a wedge: hx its radius, hy its arc in
// radians).
struct ShapeKey {
    Collider::Shape shape = Collider::Shape::Circle;
    b2Vec2 centre{0, 0};
    float angle = 0, hx = 0, hy = 0;
    bool trigger = false;
    float bounciness = 0;
    // The tolerances absorb the rounding of recomputing a key from world transforms; an exact
    // comparison could rebuild fixtures of colliders that never changed.
    bool operator==(const ShapeKey& o) const {
        return shape == o.shape && std::fabs(centre.x - o.centre.x) < 1e-5f &&
               std::fabs(centre.y - o.centre.y) < 1e-5f && std::fabs(angle - o.angle) < 1e-4f &&
               std::fabs(hx - o.hx) < 1e-5f && std::fabs(hy - o.hy) < 1e-5f && trigger == o.trigger &&
               bounciness == o.bounciness;
    }
};

} // namespace

struct Physics::Impl {
    // The Box2D body of one object, with the pose and velocity last exchanged with that object.
    // syncBody() compares them with the object's present values to find changes made by code.
    struct Body {
        b2Body* body = nullptr;
        bool fromRigidBody = false;
        bool seen = false;
        // Set when fixtures, body type or hinge change, since each alters the mass data; sync()
        // then calls setMass() once for all the changes of a step.
        bool massDirty = true;
        Vec2 pose;
        float angle = 0;
        Vec2 velocity;
        float angularVelocity = 0;
        b2Joint* hinge = nullptr; // destroyed with the body by Box2D
    };
    struct Fixture {
        b2Fixture* fixture = nullptr;
        // The key in bodies of the body that carries this fixture. It differs from the fixture's
        // own key when the rigid body sits on an ancestor of the collider.
        ObjectId bodyKey = 0;
        ShapeKey key;
        bool seen = false;
    };

    // Gravity starts at zero because step() sets it from the scene each time. A default body
    // definition is static, so the ground never moves.
    explicit Impl(Scene& s) : scene(s), world(b2Vec2{0, 0}) {
        b2BodyDef def;
        ground = world.CreateBody(&def);
    }

    Scene& scene;
    b2World world;
    b2Body* ground = nullptr;             // what hinges hold on to
    std::map<ObjectId, Body> bodies;      // by the object whose rigid body (or lone collider) it is
    std::map<ObjectId, Fixture> fixtures; // by the collider's object
    // The pairs found by the latest step, smaller id first.
    std::set<std::pair<ObjectId, ObjectId>> overlaps;
    bool stepping = false;

    // Finds or makes the body of an object and carries code's changes over to it. Without a rigid
    // body the result is a static body for a lone collider. The returned reference stays valid
    // while other bodies are added, as std::map does not move its entries.
    Body& syncBody(SceneObject& o, RigidBody* rb) {
        Body& b = bodies[o.id()];
        b.seen = true;
        const Vec2 pose = o.position();
        const float angle = o.rotation();
        if (b.body && b.fromRigidBody != (rb != nullptr)) {
            // Destroying a body also frees its fixtures, so their entries go first; the colliders
            // get new ones when syncFixture() reaches them.
            std::erase_if(fixtures, [&](const auto& f) { return f.second.bodyKey == o.id(); });
            world.DestroyBody(b.body);
            b = Body{};
            b.seen = true;
        }
        if (!b.body) {
            b2BodyDef def;
            def.type = bodyType(rb);
            def.position = metres(pose);
            def.angle = angle * kDeg;
            b.body = world.CreateBody(&def);
            b.fromRigidBody = rb != nullptr;
            b.pose = pose;
            b.angle = angle;
            // A new body is at rest. Recording zero here makes a rigid body that already has a
            // velocity differ below, so that velocity is passed on.
            b.velocity = {};
            b.angularVelocity = 0;
        } else if (!near(pose, b.pose) || !near(angle, b.angle)) {
            // Code moved the object: the body follows, and so does its hinge.
            if (b.hinge && !near(pose, b.pose)) {
                // The joint is anchored at the old position and would pull the body back.
                // syncHinge() makes a new one at the new place; a mere rotation keeps the joint.
                world.DestroyJoint(b.hinge);
                b.hinge = nullptr;
            }
            b.body->SetTransform(metres(pose), angle * kDeg);
            b.body->SetAwake(true);
            b.pose = pose;
            b.angle = angle;
        }
        if (!rb) return b;
        if (b.body->GetType() != bodyType(rb)) {
            // SetType makes Box2D recompute the mass from the fixtures' density, so the rigid
            // body's own mass has to be set again.
            b.body->SetType(bodyType(rb));
            b.massDirty = true;
        }
        b.body->SetGravityScale(rb->gravityScale);
        b.body->SetLinearDamping(rb->linearDrag);
        b.body->SetAngularDamping(rb->angularDrag);
        if (b.body->IsFixedRotation() != rb->fixedRotation) b.body->SetFixedRotation(rb->fixedRotation);
        syncHinge(b, rb->hinged);
        // Compared with the value writeBack() stored: a velocity that code left alone keeps
        // Box2D's own number instead of being converted and set again.
        if (rb->velocity != b.velocity) b.body->SetLinearVelocity(metres(rb->velocity));
        if (rb->angularVelocity != b.angularVelocity) b.body->SetAngularVelocity(rb->angularVelocity * kDeg);
        return b;
    }

    void syncHinge(Body& b, bool hinged) {
        if (hinged && !b.hinge) {
            b2RevoluteJointDef def;
            // The anchor is the body's own origin, which is why setMass() can put the centre of
            // mass of a hinged body at zero.
            def.Initialize(ground, b.body, b.body->GetPosition());
            b.hinge = world.CreateJoint(&def);
            b.massDirty = true;
        } else if (!hinged && b.hinge) {
            world.DestroyJoint(b.hinge);
            b.hinge = nullptr;
            b.massDirty = true;
        }
    }

    // Describes the collider as a ShapeKey in its body's frame and rebuilds the fixture only when
    // that key or the owning body has changed. A collider too small for Box2D returns before it is
    // marked as seen, so sync() removes any fixture it had.
    void syncFixture(SceneObject& o, ObjectId bodyKey, const Body& body) {
        const Collider& c = *o.collider;
        const Vec2 scale = o.lossyScale();
        const Vec2 centreWorld = o.worldMatrix().apply(c.offset);
        const float bodyAngle = body.angle * kDeg;
        const Vec2 d = centreWorld - body.pose;
        ShapeKey key;
        key.shape = c.shape;
        // Turns the offset back by the body's angle. With the body at 90 degrees and the collider
        // 100 units above it, d is (0, 100) and the centre becomes (1, 0) metres.
        key.centre = {(std::cos(bodyAngle) * d.x + std::sin(bodyAngle) * d.y) * kInv,
                      (-std::sin(bodyAngle) * d.x + std::cos(bodyAngle) * d.y) * kInv};
        key.angle = (o.rotation() - body.angle) * kDeg;
        key.trigger = c.trigger;
        key.bounciness = c.bounciness;
        if (c.shape == Collider::Shape::Circle) {
            // A circle cannot be stretched, so the larger scale counts: radius 50 at scale (2, 1)
            // gives 1 m.
            key.hx = key.hy = c.radius * std::max(std::fabs(scale.x), std::fabs(scale.y)) * kInv;
        } else if (c.shape == Collider::Shape::Wedge) {
            key.hx = c.radius * std::max(std::fabs(scale.x), std::fabs(scale.y)) * kInv;
            key.hy = c.arc * kDeg;
        } else {
            // Box2D takes half sizes: 200 units wide at scale 1 gives 1 m.
            key.hx = c.size.x * std::fabs(scale.x) * 0.5f * kInv;
            key.hy = c.size.y * std::fabs(scale.y) * 0.5f * kInv;
        }
        if (key.hx < kSmallestMetres || key.hy < kSmallestMetres) return; // unseen: removed below
        if (key.shape == Collider::Shape::Wedge && key.hx < kSmallestWedgeMetres) return;

        Fixture& f = fixtures[o.id()];
        f.seen = true;
        // An unchanged fixture is kept, and with it the contacts Box2D holds for it.
        if (f.fixture && f.bodyKey == bodyKey && f.key == key) return;
        if (f.fixture) {
            // Goes through the fixture's own body, since the collider may now belong to another.
            // The old body still exists: unneeded bodies are destroyed only after all colliders
            // have been visited.
            f.fixture->GetBody()->DestroyFixture(f.fixture);
            bodies[f.bodyKey].massDirty = true;
        }
        b2CircleShape circle;
        b2PolygonShape box;
        b2FixtureDef def;
        if (key.shape == Collider::Shape::Circle) {
            circle.m_p = key.centre;
            circle.m_radius = key.hx;
            def.shape = &circle;
        } else if (key.shape == Collider::Shape::Wedge) {
            // The tip, then the rim from one edge to the other, around the object's up direction.
            b2Vec2 points[kWedgeArcPoints + 1];
            points[0] = key.centre;
            for (int i = 0; i < kWedgeArcPoints; ++i) {
                // Spreads the rim evenly from half the arc on one side to half on the other. With
                // 7 points, an arc of 60 degrees gives steps of 10 from -30 to 30, and the middle
                // point lies straight up at the full radius.
                const float a = key.angle + key.hy * (float(i) / float(kWedgeArcPoints - 1) - 0.5f);
                points[i + 1] = {key.centre.x - std::sin(a) * key.hx, key.centre.y + std::cos(a) * key.hx};
            }
            box.Set(points, kWedgeArcPoints + 1);
            def.shape = &box;
        } else {
            box.SetAsBox(key.hx, key.hy, key.centre, key.angle);
            def.shape = &box;
        }
        def.isSensor = key.trigger;
        // Any positive density would do for a rigid body: it only shapes the inertia and centre of
        // mass, and setMass() scales the result to the wanted mass.
        def.density = 1;
        def.restitution = key.bounciness;
        // Bouncy colliders bounce at any speed: the game's bodies move at a few metres a second.
        if (key.bounciness > 0) def.restitutionThreshold = 0;
        // findOverlaps() reads the collider's object id back from here.
        def.userData.pointer = static_cast<uintptr_t>(o.id());
        // Box2D copies the shape, so the local circle and box may go out of scope.
        f.fixture = body.body->CreateFixture(&def);
        f.bodyKey = bodyKey;
        f.key = key;
        bodies[bodyKey].massDirty = true;
    }

    // The rigid body a collider belongs to: its own or its nearest ancestor's. Null for none.
    static SceneObject* bodyOwner(SceneObject& o) {
        for (SceneObject* at = &o; at; at = at->parent())
            if (at->rigidBody) return at;
        return nullptr;
    }

    // Brings the Box2D world in line with the scene by marking everything unseen, visiting the
    // active objects, and removing what was not visited. Masses and impulses come last, when each
    // body has its final fixtures.
    void sync() {
        for (auto& [id, b] : bodies) b.seen = false;
        for (auto& [id, f] : fixtures) f.seen = false;
        scene.forEach(
            [this](SceneObject& o) {
                // forEach visits a parent before its children, so a rigid body's entry is in place
                // before the colliders below it look it up.
                if (o.rigidBody && o.rigidBody->simulated) syncBody(o, &*o.rigidBody);
                if (!o.collider || !o.collider->enabled) return;
                SceneObject* owner = bodyOwner(o);
                // Colliders of a body that is not simulated stay unseen and lose their fixtures
                // below.
                if (owner && !owner->rigidBody->simulated) return;
                if (owner)
                    syncFixture(o, owner->id(), bodies[owner->id()]);
                else
                    syncFixture(o, o.id(), syncBody(o, nullptr));
            },
            true);
        // Fixtures are removed before bodies: destroying a body frees its fixtures, and the
        // pointers kept here would then dangle.
        for (auto it = fixtures.begin(); it != fixtures.end();) {
            if (it->second.seen) {
                ++it;
                continue;
            }
            auto body = bodies.find(it->second.bodyKey);
            if (body != bodies.end() && body->second.body == it->second.fixture->GetBody()) {
                body->second.body->DestroyFixture(it->second.fixture);
                body->second.massDirty = true;
            }
            it = fixtures.erase(it);
        }
        for (auto it = bodies.begin(); it != bodies.end();) {
            if (it->second.seen) {
                ++it;
                continue;
            }
            world.DestroyBody(it->second.body);
            it = bodies.erase(it);
        }
        for (auto& [id, b] : bodies) {
            SceneObject* o = scene.find(id);
            if (!o || !b.fromRigidBody) continue;
            RigidBody& rb = *o->rigidBody;
            if (b.massDirty && b.body->GetType() == b2_dynamicBody) setMass(b.body, rb.mass, rb.hinged);
            b.massDirty = false;
            // Impulses need the final mass to give the right change of velocity, so they follow
            // setMass(); passing true wakes a sleeping body.
            if (rb.pendingImpulse != Vec2{}) b.body->ApplyLinearImpulseToCenter(metres(rb.pendingImpulse), true);
            // The unit contains a length squared, hence the factor twice: 10000 becomes 1.
            if (rb.pendingAngularImpulse != 0)
                b.body->ApplyAngularImpulse(rb.pendingAngularImpulse * kInv * kInv, true);
            // Cleared once handed over, so that an impulse acts in one step only.
            rb.pendingImpulse = {};
            rb.pendingAngularImpulse = 0;
        }
    }

    // The body's own mass, with the rotational inertia its colliders give that mass. A hinged
    // body turns about its hinge: its centre of mass is put there, so that the hinge's impulses
    // never turn it by themselves (a wheel stopped by code stays stopped).
    static void setMass(b2Body* body, float mass, bool hinged) {
        // Starts again from the values given by density, otherwise a second call would scale
        // inertia that was already scaled.
        body->ResetMassData();
        b2MassData data;
        body->GetMassData(&data);
        const float computed = body->GetFixtureList() ? data.mass : 0;
        if (computed > 0) {
            // Inertia grows in proportion to mass: a computed mass of 2 with inertia 0.5 becomes
            // 1.5 for a mass of 6.
            data.I *= mass / computed;
        } else {
            data.center = {0, 0};
            data.I = mass * 0.25f; // a body without colliders turns like a disc of 0.7 m
        }
        // Box2D's inertia here is taken about the body's origin, which is the hinge, so it stays
        // right when the centre moves there.
        if (hinged) data.center = {0, 0};
        data.mass = mass;
        body->SetMassData(&data);
    }

    // Copies the results to the objects of dynamic and kinematic bodies. Static bodies and lone
    // colliders are skipped, since the step does not move them.
    void writeBack() {
        for (auto& [id, b] : bodies) {
            if (!b.fromRigidBody || b.body->GetType() == b2_staticBody) continue;
            SceneObject* o = scene.find(id);
            if (!o) continue;
            o->setPosition(units(b.body->GetPosition()));
            o->setRotation(b.body->GetAngle() / kDeg);
            // Read back from the object, not from Box2D, so that rounding in the object's own
            // transforms does not look like a move by code at the next sync().
            b.pose = o->position();
            b.angle = o->rotation();
            b.velocity = o->rigidBody->velocity = units(b.body->GetLinearVelocity());
            b.angularVelocity = o->rigidBody->angularVelocity = b.body->GetAngularVelocity() / kDeg;
        }
    }

    // Asks Box2D for the fixtures near each trigger, then tests the exact shapes. Contacts would
    // not do, because Box2D makes none between two bodies of which neither is dynamic.
    std::set<std::pair<ObjectId, ObjectId>> findOverlaps() {
        struct Query : b2QueryCallback {
            std::vector<b2Fixture*> found;
            bool ReportFixture(b2Fixture* f) override {
                found.push_back(f);
                return true;
            }
        };
        std::set<std::pair<ObjectId, ObjectId>> out;
        for (auto& [id, f] : fixtures) {
            if (!f.key.trigger) continue;
            Query query;
            world.QueryAABB(&query, f.fixture->GetAABB(0));
            for (b2Fixture* other : query.found) {
                // The query reports the trigger itself as well; colliders on one body never form a
                // pair.
                if (other == f.fixture || other->GetBody() == f.fixture->GetBody()) continue;
                if (!b2TestOverlap(f.fixture->GetShape(), 0, other->GetShape(), 0, f.fixture->GetBody()->GetTransform(),
                                   other->GetBody()->GetTransform()))
                    continue;
                const auto otherId = static_cast<ObjectId>(other->GetUserData().pointer);
                // Two triggers find each other, so the pair is put in a fixed order: 7 with 3 and
                // 3 with 7 both become (3, 7), and the set keeps one.
                out.emplace(std::min(id, otherId), std::max(id, otherId));
            }
        }
        return out;
    }

    enum class Event { Enter, Stay, Exit };

    // Calls the scripts on both sides of a pair, the smaller id first.
    void dispatch(const std::pair<ObjectId, ObjectId>& pair, Event event) {
        for (int side = 0; side < 2; ++side) {
            const ObjectId self = side == 0 ? pair.first : pair.second;
            const ObjectId other = side == 0 ? pair.second : pair.first;
            SceneObject* o = scene.find(self);
            if (!o) continue;
            for (size_t i = 0; i < o->scripts().size(); ++i) {
                // Look both up again: an earlier callback may have destroyed or hidden either.
                o = scene.find(self);
                SceneObject* partner = scene.find(other);
                // An inactive object gets no call itself, but an inactive partner is still
                // reported: that is how the other side hears of the exit when one is switched off.
                if (!o || !partner || !o->activeInHierarchy()) break;
                Script& script = *o->scripts()[i];
                switch (event) {
                case Event::Enter: script.onTriggerEnter(*partner); break;
                case Event::Stay: script.onTriggerStay(*partner); break;
                case Event::Exit: script.onTriggerExit(*partner); break;
                }
            }
        }
    }

    void step() {
        // Box2D's world is locked while it steps, and our callbacks run inside step(): a second
        // step from one of them would change bodies under the pairs being dispatched.
        TT_CONTRACT(!stepping, "Physics::step inside a physics step (from a trigger callback)");
        stepping = true;
        sync();
        // Gravity is converted like any other vector: -981 units becomes -9.81 metres per second
        // squared.
        world.SetGravity(metres(scene.gravity()));
        world.Step(kStep, 8, 3);
        writeBack();
        const auto now = findOverlaps();
        const auto before = std::move(overlaps);
        // Stored before any callback runs, so contactCount() already gives the new number inside
        // one. The loops below walk local sets that callbacks cannot change.
        overlaps = now;
        for (const auto& pair : before)
            if (!now.count(pair)) dispatch(pair, Event::Exit);
        for (const auto& pair : now)
            if (!before.count(pair)) dispatch(pair, Event::Enter);
        for (const auto& pair : now)
            if (before.count(pair)) dispatch(pair, Event::Stay);
        stepping = false;
    }
};

Physics::Physics(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}
// A callback that destroyed the physics would leave the running step working on freed maps.
Physics::~Physics() { TT_CONTRACT(!impl_->stepping, "the physics destroyed inside its own step"); }

void Physics::step() { impl_->step(); }
size_t Physics::contactCount() const { return impl_->overlaps.size(); }

} // namespace engine
