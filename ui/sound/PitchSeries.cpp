/*
 * Raises the pitch over quick repeats: calls at 0, 0.5 and 1.0 s give 1, 1.04, 1.08.
 */
#include "ui/sound/PitchSeries.h"

#include "platform/session/Session.h"

#include <algorithm>

float PitchSeries::Next(double now) {
    pitch_ = now - last_ <= kGapSeconds ? std::min(pitch_ + kStep, kHighest) : 1.0f;
    last_ = now;
    return pitch_;
}

PitchSeries& PitchSeries::Coins() { return Session::Current().Get<PitchSeries>(); }
