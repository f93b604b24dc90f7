#pragma once

#include "characters/animation/sequence.h"

#include <vector>

// Sequences under integer keys, in two parallel arrays. Few keys are ever registered, so a
// linear search is the fastest lookup there is.
struct sequences {
    std::vector<int> keys;
    std::vector<sequence> elements;
    int length = 0;

    void Add(int key, sequence value);
    // The sequence of `key`; the first one when the key is not present, and an empty sequence
    // (no frames) when nothing was added.
    const sequence& Get(int key) const;
};
