#include "calc/Scale.h"
#include "calc/RoundDecimal.h"

#include <algorithm>
#include <cmath>

namespace calc {

int densityClass(double dpi)
{
    if (dpi > 280)
        return 320;
    if (dpi < 200)
        return 160;
    if (dpi <= 280)
        return 240;
    return 160; // not a number
}

double scaleAmt(int cls, double widthPx, double heightPx)
{
    const double factor = cls / 160.0;
    const double base = 320.0 * factor;
    const double m = std::min(widthPx, heightPx);
    double s = roundDecimal(m / base, 2);
    if (s < 1)
        s = 1;
    if (s > 2)
        s = 2;
    return s;
}

double backFontSize(double widthPx, double heightPx)
{
    const double m = std::min(widthPx, heightPx);
    if (m <= 320)
        return 11;
    return roundDecimal(std::min(m / 320.0 * 11.0, 14.0), 0);
}

double pinchStep(double currentScale, double verticalFactor)
{
    if (!std::isfinite(verticalFactor) || verticalFactor <= 0)
        return currentScale;
    const double next = currentScale * verticalFactor;
    return next < 1 ? 1.0 : next;
}

} // namespace calc
