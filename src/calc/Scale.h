#pragma once

namespace calc {

// Density class (160, 240, 320) for a screen density in dots per inch.
int densityClass(double dpi);

// The uniform screen scale: the shorter window side in device pixels over
// 320 application units, truncated to two places, then clamped to 1..2.
double scaleAmt(int densityClass, double widthPx, double heightPx);

// Font size of the back control for a window's sides in device pixels.
double backFontSize(double widthPx, double heightPx);

// One pinch step: both axes take the vertical factor; below 1 snaps to 1.
// A factor that is not a finite positive number changes nothing.
double pinchStep(double currentScale, double verticalFactor);

} // namespace calc
