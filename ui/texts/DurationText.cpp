/*
 * Rounds the span to whole minutes before splitting it, so hours and minutes agree: 3599 s becomes
 * 60 minutes and reads as 1 hour, with the zero minutes left out.
 */
#include "ui/texts/DurationText.h"

#include "ui/texts/GameLocalization.h"

#include <algorithm>
#include <cmath>

std::string DurationText(double seconds) {
    const long total = std::lround(std::max(seconds, 0.0) / 60);
    const long hours = total / 60, minutes = total % 60;
    const std::string h = GameLocalization().translate("txt_hourText"),
                      m = GameLocalization().translate("txt_minutText");
    if (hours == 0) return std::to_string(minutes) + "\u00a0" + m;
    std::string text = std::to_string(hours) + "\u00a0" + h;
    if (minutes) text += " " + std::string(minutes < 10 ? "0" : "") + std::to_string(minutes) + "\u00a0" + m;
    return text;
}
