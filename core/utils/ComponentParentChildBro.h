#pragma once

#include <unordered_set>

#include "platform/ecs/Entity.h"

// Family links that the "Family" templates add. Reset on release: no parent, both sets empty.
struct ComponentParentChildBro {
    ecs::Entity parent;
    std::unordered_set<ecs::Entity> childs;
    std::unordered_set<ecs::Entity> bros;

    void Initialization() {
        childs = {};
        bros = {};
    }
};
