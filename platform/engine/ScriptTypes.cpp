/*
 * Creates scripts by name through the registered makers.
 */
#include "platform/engine/ScriptTypes.h"

namespace engine {

std::unique_ptr<Script> ScriptTypes::make(const std::string& type) const {
    auto it = makers_.find(type);
    return it == makers_.end() ? nullptr : it->second();
}

ScriptTypes& ScriptTypes::shared() {
    // Built on first use, so registrations in other files can run in any order.
    static ScriptTypes types;
    return types;
}

} // namespace engine
