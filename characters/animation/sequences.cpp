/*
 * Keeps keys and sequences at equal indexes; length, not the array size, says how many are filled.
 */
#include "characters/animation/sequences.h"

void sequences::Add(int key, sequence value) {
    if (length == int(keys.size())) {
        keys.resize(keys.size() + 2);
        elements.resize(elements.size() + 2);
    }
    keys[length] = key;
    elements[length] = std::move(value);
    ++length;
}

const sequence& sequences::Get(int key) const {
    static const sequence kEmpty;
    // Stops at length, because spare slots hold key 0 and would match it.
    for (int i = 0; i < length; ++i)
        if (keys[i] == key) return elements[i];
    return length > 0 ? elements[0] : kEmpty;
}
