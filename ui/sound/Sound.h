#pragma once

#include <string>

// One entry of the sound table: the clip's resource name and how it plays. timerStop 0 plays
// the clip to its end; otherwise it is cut after that many seconds.
struct Sound {
    std::string clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    float timerStop = 0;
};
