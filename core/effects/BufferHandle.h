#pragma once

#include <cstdint>

#include "platform/session/Session.h"

// Names one record of an effect list until the record is removed. Stamps are unique across all
// lists and levels, so a stale handle never names a later record. The zero handle names none.
struct BufferHandle {
    uint32_t slot = 0;
    uint32_t stamp = 0;

    bool isNone() const { return stamp == 0; }
    friend bool operator==(BufferHandle, BufferHandle) = default;
};

// One counter for every list of the session, so a handle can be offered to each list in turn.
inline uint32_t NextBufferStamp() {
    struct Stamps {
        uint32_t last = 0;
    };
    uint32_t& last = Session::Current().Get<Stamps>().last;
    if (++last == 0) ++last;
    return last;
}
