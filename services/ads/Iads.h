#pragma once

// What the rewarded-advert chief needs of an advert provider. A provider is idle, then ready
// (an advert can be shown), then showing after AdShow(), then finished (the viewer earned the
// reward) or failed (closed early, or the show broke); AdReset() takes it back to idle.
class Iads {
public:
    virtual ~Iads() = default;

    virtual bool AdIsReady() = 0;
    // Starts the show; the provider itself, kept by the caller until the show ends.
    virtual Iads* AdShow() = 0;
    virtual bool ShowFinished() = 0;
    virtual bool ShowFailed() = 0;
    virtual void AdReset() = 0;
};
