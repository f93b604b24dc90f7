#include "core/Chief_Actor.h"

#include "platform/engine/ScriptTypes.h"

namespace {
const bool registered = [] {
    engine::ScriptTypes::shared().add<Chief_Actor>("Chief");
    return true;
}();
} // namespace
