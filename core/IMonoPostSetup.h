#pragma once

// A widget that needs a call one frame after it was enabled: it adds itself to
// ProcessorMonoCached::elements when enabled.
class IMonoPostSetup {
public:
    virtual ~IMonoPostSetup() = default;
    virtual void MonoPostSetup() = 0;
};
