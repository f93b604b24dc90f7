#pragma once

#include "platform/engine/AssetError.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <concepts>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// The kinds of value a script field may hold; each is read in Fields.cpp, so that the scripts
// need not parse the JSON library.
template <class T>
concept FieldValue = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
    std::same_as<T, std::string> || std::same_as<T, std::array<float, 2>> || std::same_as<T, std::vector<std::string>>;

// The object fields a script asked for in configure, waiting for its object's tree. The scene
// fills them in before awake, and the loader checks them against the prototypes.
class ObjectFields {
public:
    // Every path must name an object below `from` ("." is `from` itself); AssetError naming
    // `file`, the field and the object otherwise.
    void resolve(SceneObject& from, const std::string& file) const;

private:
    friend class Fields;
    struct Binding {
        std::string field;
        std::vector<std::string> paths;
        SceneObject** one = nullptr;
        std::vector<SceneObject*>* many = nullptr;
    };
    std::vector<Binding> bindings_;
};

// The fields of a script as written in its scene or prefab file. A wrong type or a missing
// required field throws AssetError naming the file and the field.
class Fields {
public:
    // Object fields are collected in `objects`; without it they are only checked for their type.
    Fields(const nlohmann::json& values, std::string file, std::string field, ObjectFields* objects = nullptr);

    bool has(const std::string& key) const;

    template <FieldValue T>
    T get(const std::string& key, T fallback) const;
    template <FieldValue T>
    T require(const std::string& key) const;

    // A field naming another object by its path below this script's object: `target` points at
    // it from before awake on. Absent or "" leaves it null; a path that names nothing stops the
    // load. `target` is a member of the script: it is written after configure returns.
    void object(const std::string& key, SceneObject*& target) const;
    void requireObject(const std::string& key, SceneObject*& target) const;
    // A list of such paths, in their order; a "" in it stays null (lists indexed by a number of
    // the rules keep their places). `targets` has its final size on return.
    void objects(const std::string& key, std::vector<SceneObject*>& targets) const;

    [[noreturn]] void fail(const std::string& key, const std::string& message) const;

private:
    const nlohmann::json& values_;
    std::string file_, field_;
    ObjectFields* objects_;
};

} // namespace engine
