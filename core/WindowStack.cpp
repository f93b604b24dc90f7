#include "core/WindowStack.h"

#include "core/Chief.h"
#include "core/EntityObjects.h"
#include "core/GameWorld.h"
#include "core/Level.h"
#include "core/Tag.h"
#include "platform/ecs/World.h"
#include "platform/engine/Scene.h"
#include "platform/session/Session.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace WindowStack {
namespace {

struct Entry {
    ecs::Entity entity;           // none for a window that is a scene object only
    engine::ObjectId object = 0;  // its scene object, for touches
    std::string id;
    Kind kind = Kind::StopsPlay;
    int raisedBy = 0; // added to its sorting orders, so it draws over the windows below it
};

// One per session; the windows of a scene that ended are forgotten at the next look.
struct Record {
    std::vector<Entry> entries;
    int base = Tag::GlobalState_None; // the key the first window that stopped play found
    bool handBack = false;            // the last of them has closed while a holder stays
};

Record& Stack() { return Session::Current().Get<Record>(); }

engine::SceneObject* ObjectOf(const Entry& e) {
    if (e.entity != ecs::kNoEntity) {
        if (!GameWorld().exists(e.entity)) return nullptr;
        if (engine::SceneObject* o = EntityObjects::Object(e.entity)) return o;
    }
    engine::Scene* scene = Level::scene;
    return scene && e.object ? scene->find(e.object) : nullptr;
}

bool Alive(const Entry& e) {
    if (e.entity != ecs::kNoEntity) return GameWorld().exists(e.entity);
    const engine::SceneObject* o = ObjectOf(e);
    return o && o->activeInHierarchy();
}

std::vector<Entry>& Entries() {
    std::vector<Entry>& entries = Stack().entries;
    std::erase_if(entries, [](const Entry& e) { return !Alive(e); });
    return entries;
}

bool Any(const std::vector<Entry>& entries, Kind kind) {
    return std::any_of(entries.begin(), entries.end(), [kind](const Entry& e) { return e.kind == kind; });
}
bool AnyStopsPlay(const std::vector<Entry>& entries) { return Any(entries, Kind::StopsPlay); }
bool AnyKeepsPlayOff(const std::vector<Entry>& entries) {
    return AnyStopsPlay(entries) || Any(entries, Kind::HoldsPlay);
}

void SetKey(int state) {
    if (Chief::Use) Chief::Use->keyStateGame = state;
}

int Key() { return Chief::Use ? Chief::Use->keyStateGame : Tag::GlobalState_None; }

// The modes a window can open inside of and hand back when it closes.
bool ReturnsThere(int state) {
    return state == Tag::GlobalState_OnUpgradeBilding || state == Tag::GlobalState_AuditorOnWork ||
           state == Tag::GlobalState_BossOnWork || state == Tag::GlobalState_OnFriendsBilding;
}

// Every sorting of the object and of all below it, shown or not (a part may show later).
void ForEachSorting(engine::SceneObject& o, const std::function<void(engine::Sorting&)>& visit) {
    if (o.sprite) visit(o.sprite->sorting);
    if (o.image) visit(o.image->sorting);
    if (o.text) visit(o.text->sorting);
    if (o.trail) visit(o.trail->sorting);
    if (o.particles) visit(o.particles->sorting);
    for (size_t i = 0; i < o.childCount(); ++i)
        if (engine::SceneObject* c = o.child(i)) ForEachSorting(*c, visit);
}

// How far the window's orders must rise to draw over the windows open below it, on every layer
// they share (the shop's cards would cover a banner opened over it).
int RaiseOver(const std::vector<Entry>& below, engine::SceneObject& window) {
    std::map<std::string, int> highest;
    for (const Entry& e : below)
        if (engine::SceneObject* o = ObjectOf(e))
            ForEachSorting(*o, [&](engine::Sorting& s) {
                auto [at, fresh] = highest.try_emplace(s.layer, s.order);
                if (!fresh) at->second = std::max(at->second, s.order);
            });
    int by = 0;
    ForEachSorting(window, [&](engine::Sorting& s) {
        if (auto at = highest.find(s.layer); at != highest.end()) by = std::max(by, at->second + 1 - s.order);
    });
    return by;
}

void Raise(engine::SceneObject& window, int by) {
    if (by) ForEachSorting(window, [by](engine::Sorting& s) { s.order += by; });
}

bool Push(Entry entry) {
    std::vector<Entry>& entries = Entries();
    if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == entry.id; })) return false;
    if (entry.kind == Kind::StopsPlay) {
        // Over a closed window whose hand-back a holder keeps waiting, the state to return to stays.
        if (!AnyStopsPlay(entries) && !Stack().handBack) Stack().base = Key();
        Stack().handBack = false;
        SetKey(Tag::GlobalState_OffAllBeh);
    }
    if (engine::SceneObject* o = ObjectOf(entry); o && !entries.empty()) {
        entry.raisedBy = RaiseOver(entries, *o);
        Raise(*o, entry.raisedBy);
    }
    entries.push_back(std::move(entry));
    return true;
}

// `handsBack`: whether the key may go back, as a close does.
template <class Match>
bool Remove(Match match, bool handsBack = true) {
    std::vector<Entry>& entries = Entries();
    const auto at = std::find_if(entries.begin(), entries.end(), match);
    if (at == entries.end()) return false;
    const Kind kind = at->kind;
    // A pooled banner keeps its orders for its next showing.
    if (engine::SceneObject* o = ObjectOf(*at)) Raise(*o, -at->raisedBy);
    entries.erase(at);
    if (!handsBack) return true;
    Record& stack = Stack();
    if (kind == Kind::StopsPlay && !AnyStopsPlay(entries)) stack.handBack = true;
    if (stack.handBack && !AnyKeepsPlayOff(entries)) {
        stack.handBack = false;
        SetKey(ReturnsThere(stack.base) ? stack.base : Tag::GlobalState_OnAllBeh);
    }
    return true;
}

} // namespace

bool Open(ecs::Entity window, std::string id, Kind kind) {
    if (!GameWorld().exists(window)) return false;
    const engine::SceneObject* o = EntityObjects::Object(window);
    return Push({window, o ? o->id() : 0, std::move(id), kind});
}

bool Open(const engine::SceneObject& window, std::string id, Kind kind) {
    return Push({ecs::kNoEntity, window.id(), std::move(id), kind});
}

bool Replace(ecs::Entity standIn, ecs::Entity window) {
    if (standIn == ecs::kNoEntity || !GameWorld().exists(window)) return false;
    std::vector<Entry>& entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        if (e.entity != standIn) continue;
        if (engine::SceneObject* old = ObjectOf(e)) Raise(*old, -e.raisedBy);
        e.entity = window;
        e.raisedBy = 0;
        engine::SceneObject* o = EntityObjects::Object(window);
        e.object = o ? o->id() : 0;
        if (o && i > 0) {
            const std::vector<Entry> below(entries.begin(), entries.begin() + std::ptrdiff_t(i));
            e.raisedBy = RaiseOver(below, *o);
            Raise(*o, e.raisedBy);
        }
        return true;
    }
    return false;
}

void EndMode() { Stack().base = Tag::GlobalState_None; }

bool Leave(ecs::Entity window) {
    if (window == ecs::kNoEntity) return false;
    return Remove([window](const Entry& e) { return e.entity == window; }, false);
}

bool Close(ecs::Entity window) {
    if (window == ecs::kNoEntity) return false;
    return Remove([window](const Entry& e) { return e.entity == window; });
}

bool Close(const engine::SceneObject& window) {
    return Remove([id = window.id()](const Entry& e) { return e.entity == ecs::kNoEntity && e.object == id; });
}

bool IsOpen(std::string_view id) {
    const std::vector<Entry>& entries = Entries();
    return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
}

bool IsOpen(ecs::Entity window) {
    const std::vector<Entry>& entries = Entries();
    return window != ecs::kNoEntity &&
           std::any_of(entries.begin(), entries.end(), [window](const Entry& e) { return e.entity == window; });
}

bool StopsPlay() { return AnyStopsPlay(Entries()); }

int Count() { return int(Entries().size()); }

std::string TopId() {
    const std::vector<Entry>& entries = Entries();
    return entries.empty() ? std::string() : entries.back().id;
}

engine::SceneObject* TopObject() {
    const std::vector<Entry>& entries = Entries();
    return entries.empty() ? nullptr : ObjectOf(entries.back());
}

bool TakesTouch(const engine::SceneObject& object) {
    const std::vector<Entry>& entries = Entries();
    if (entries.empty()) return true;
    const engine::SceneObject* top = ObjectOf(entries.back());
    for (const engine::SceneObject* at = &object; at; at = at->parent())
        if (at == top) return true;
    return false;
}

int Filter(int wanted, int current) {
    if (!AnyKeepsPlayOff(Entries())) return wanted;
    if (wanted == Tag::GlobalState_None || wanted == Tag::GlobalState_OnAllBeh) return current;
    if (wanted != Tag::GlobalState_OffAllBeh) Stack().base = wanted;
    return wanted;
}

} // namespace WindowStack
