#pragma once

#include "platform/engine/Script.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

// Script types by the name that scene and prefab data use for them.
class ScriptTypes {
public:
    using Make = std::function<std::unique_ptr<Script>()>;

    void add(const std::string& type, Make make) { makers_[type] = std::move(make); }
    template <class T>
    void add(const std::string& type) {
        add(type, [] { return std::make_unique<T>(); });
    }
    bool has(const std::string& type) const { return makers_.count(type) != 0; }
    // A new script of the type, or nullptr for an unknown name.
    std::unique_ptr<Script> make(const std::string& type) const;

    // The registry that game folders fill from their own files at static initialisation.
    static ScriptTypes& shared();

private:
    std::map<std::string, Make> makers_;
};

// A script type's whole registration, one line at namespace scope in its own file:
//     const bool registered = engine::registerScript<MonoSound>("MonoSound");
template <class T>
bool registerScript(const std::string& type) {
    ScriptTypes::shared().add<T>(type);
    return true;
}

} // namespace engine
