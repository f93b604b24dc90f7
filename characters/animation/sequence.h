#pragma once

#include <string>
#include <vector>

// One frame-by-frame sprite animation: its frames as sprite resource names, and the key of the
// sequence that follows once it has played out (0 for none).
struct sequence {
    std::vector<std::string> sprites;
    int animation_next = 0;
};
