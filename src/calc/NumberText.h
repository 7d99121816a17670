#pragma once
#include <QString>
#include <QStringView>

namespace calc {

// Reads a calculator input as a decimal number, independent of the locale:
// blanks at either end are ignored, empty text reads 0, and anything that is
// not one number of the form [+-]digits[.digits][(e|E)[+-]digits] (a point may
// stand first or last) is NaN. A value beyond the double range reads as
// infinity, a value too small for it as 0.
double readDecimal(QStringView text);

// True when readDecimal would give a number (not NaN).
bool isDecimal(QStringView text);

// The shortest decimal text that reads back as `v`: no grouping, no trailing
// zeros, "-" for negatives, exponent form ("1e-7", "4.356e+22") below 1e-6 and
// from 1e21 in magnitude; 0 for both zeros.
QString resultText(double v);

} // namespace calc
