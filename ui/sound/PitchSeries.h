#pragma once

// The pitch of a sound that a quick series repeats (coins collected one after another): each one
// within kGapSeconds of the last is a step higher, up to kHighest; a pause starts again at 1.
// One per session, shared by every coin of the city.
class PitchSeries {
public:
    static constexpr double kGapSeconds = 0.6;
    static constexpr float kStep = 0.04f, kHighest = 1.4f;

    // The pitch scale for a sound played at game time `now`.
    float Next(double now);

    static PitchSeries& Coins();

private:
    double last_ = -1e9;
    float pitch_ = 1;
};
