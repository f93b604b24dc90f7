/*
 * Reads a script's settings from JSON and turns every failed read into an AssetError that names
 * file and field. Plain values are returned at once. Object references take two steps: the
 * accessors record the paths with the address to fill, and ObjectFields::resolve later looks them
 * up in the object's tree and writes the pointers.
 */
#include "platform/engine/Fields.h"

#include "platform/engine/SceneObject.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

template <class T>
T convert(const Fields& fields, const nlohmann::json& values, const std::string& key) {
    try {
        return values.at(key).get<T>();
    } catch (const nlohmann::json::exception& e) {
        // fail throws and never returns, which is why no value is returned on this path.
        fields.fail(key, std::string("wrong type (") + e.what() + ")");
    }
}

} // namespace

// `values` is kept by reference and `objects` as a pointer, so both must outlive this reader.
Fields::Fields(const nlohmann::json& values, std::string file, std::string field, ObjectFields* objects)
    : values_(values), file_(std::move(file)), field_(std::move(field)), objects_(objects) {}

bool Fields::has(const std::string& key) const { return values_.contains(key); }

template <FieldValue T>
T Fields::get(const std::string& key, T fallback) const {
    // The fallback stands in for an absent key only; a key holding null is present and fails as a
    // wrong type.
    if (!values_.contains(key)) return fallback;
    return convert<T>(*this, values_, key);
}

template <FieldValue T>
T Fields::require(const std::string& key) const {
    if (!values_.contains(key)) fail(key, "missing");
    return convert<T>(*this, values_, key);
}

void Fields::object(const std::string& key, SceneObject*& target) const {
    target = nullptr;
    const std::string path = get<std::string>(key, "");
    // Stores the address of `target` itself, so the script must not move before resolve has run.
    if (objects_ && !path.empty()) objects_->bindings_.push_back({field_ + "." + key, {path}, &target, nullptr});
}

void Fields::requireObject(const std::string& key, SceneObject*& target) const {
    // Checks presence, type and emptiness first, since object would accept an absent or empty
    // path.
    if (require<std::string>(key).empty()) fail(key, "names no object");
    object(key, target);
}

void Fields::objects(const std::string& key, std::vector<SceneObject*>& targets) const {
    std::vector<std::string> paths = get<std::vector<std::string>>(key, {});
    // Sets the size now and the pointers later; the vector may be read for its size but holds only
    // nulls until resolve.
    targets.assign(paths.size(), nullptr);
    if (objects_ && !paths.empty())
        objects_->bindings_.push_back({field_ + "." + key, std::move(paths), nullptr, &targets});
}

// Looks up the paths of each binding and writes its target only when all of them are found.
// Bindings before a failing one have been written by then. The bindings are kept, so another call
// looks them up afresh and overwrites the targets.
void ObjectFields::resolve(SceneObject& from, const std::string& file) const {
    for (const Binding& b : bindings_) {
        std::vector<SceneObject*> found;
        for (size_t i = 0; i < b.paths.size(); ++i) {
            if (b.paths[i].empty()) {
                found.push_back(nullptr);
                continue;
            }
            SceneObject* o = b.paths[i] == "." ? &from : from.find(b.paths[i]);
            if (!o)
                throw AssetError(file, b.many ? b.field + "[" + std::to_string(i) + "]" : b.field,
                                 "no object \"" + b.paths[i] + "\" below \"" + from.path() + "\"");
            found.push_back(o);
        }
        // A binding has either `one` or `many`. With `one` it holds exactly one path, so found[0]
        // exists.
        if (b.one)
            *b.one = found[0];
        else
            *b.many = std::move(found);
    }
}

void Fields::fail(const std::string& key, const std::string& message) const {
    throw AssetError(file_, field_ + "." + key, message);
}

// The one place the accessors are compiled, once for each kind of value.
template bool Fields::get<bool>(const std::string&, bool) const;
template bool Fields::require<bool>(const std::string&) const;
template int Fields::get<int>(const std::string&, int) const;
template int Fields::require<int>(const std::string&) const;
template float Fields::get<float>(const std::string&, float) const;
template float Fields::require<float>(const std::string&) const;
template std::string Fields::get<std::string>(const std::string&, std::string) const;
template std::string Fields::require<std::string>(const std::string&) const;
template std::array<float, 2> Fields::get<std::array<float, 2>>(const std::string&, std::array<float, 2>) const;
template std::array<float, 2> Fields::require<std::array<float, 2>>(const std::string&) const;
template std::vector<std::string> Fields::get<std::vector<std::string>>(const std::string&,
                                                                        std::vector<std::string>) const;
template std::vector<std::string> Fields::require<std::vector<std::string>>(const std::string&) const;

} // namespace engine
