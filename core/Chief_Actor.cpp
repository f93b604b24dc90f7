/*
 * Makes Chief_Actor available to scene data under the name "Chief".
 */
#include "core/Chief_Actor.h"

#include "platform/engine/ScriptTypes.h"

const bool registered = engine::registerScript<Chief_Actor>("Chief");
