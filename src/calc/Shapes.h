#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace calc {

// The nine shapes of the volume and weight calculator, by screen name.
enum class Shape { Box, BoxHollow, Cylinder, CylinderHollow, IBeam, Cone, ConeHollow, Sphere, SphereHollow };
std::optional<Shape> shapeByName(QStringView screenName);

// One dimension row as typed: feet, inches and the fraction field's text.
struct DimensionText {
    QString feet;
    QString inches;
    QString fraction;
};

// A dimension in feet: feet + (inches + fraction) / 12. NaN when any part is
// not a number, and also when the sum is not finite (a pasted "1e400"): such
// a dimension is missing, never a huge one.
double dimensionFeet(const DimensionText &d);

// A plain number field (density, percent) read the same way: NaN when it is
// not a finite number.
double readField(QStringView text);

// The field's text capped at `limit`: a number above it becomes the limit's
// text; anything else (smaller, negative, empty, not a number) stays.
QString maxNum(const QString &text, double limit);

// Key of the density row's tick and of the hollow box's percent row's tick in
// ShapeResult::ticks; dimension rows use their prefix.
inline constexpr QStringView kDensityKey = u"m";
inline constexpr QStringView kPercentKey = u"percent";

struct ShapeInput {
    QHash<QString, DimensionText> dims; // by row prefix
    QString percent;                    // hollow box only
    QString density;
};

struct ShapeResult {
    QHash<QString, bool> ticks; // by row prefix, plus kDensityKey / kPercentKey
    QStringList resets;         // rows whose fields go back to "0", "0", "0/0"
    bool writeTexts = false;    // false: the result texts keep what they show
    QString volume;             // e.g. "3 ft³", or "" when incomplete
    QString weight;             // e.g. "1470 lbs", or ""
};

// One computation of a shape screen, from the texts of its fields.
ShapeResult computeShape(Shape shape, const ShapeInput &in);

} // namespace calc
