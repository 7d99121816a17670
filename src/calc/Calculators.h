#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The rigging calculators' formulas, in their fixed order of operations.
// Inputs arrive as the numbers read from the controls; a value that is not a
// number counts as 0 (see inputValue). Every result is truncated with
// roundDecimal and written with resultText.
namespace calc {

// A calculator input: decimal reading, with "not a number" counting as 0.
double inputValue(QStringView text);
// The same for a value that is already a number (a slider, a radio choice).
double inputValue(double v);

// Load factor of a sling angle from the horizontal (1 / sine, truncated to
// three places, kept as a table); NaN for an angle that is not in it.
double loadFactor(double angleDegrees);
// Short tons of 2000 lb, truncated to two places; NaN and 0 give 0.
double poundsToTons(double pounds);

struct SlingTexts {
    QString minResult;            // weight per leg, even sharing
    QString maxResult;            // weight per leg with the angle's factor
    QString minRatedCapacity;     // the whole load times the factor
    QString minRatedCapacityTons;
};
SlingTexts slingCapacity(double load, double legs, double angleDegrees);

// Resultant force on a block; `load` in any unit, the result in the same.
QString resultantForce(double includedAngleDegrees, double load);
// Drum-to-sheave distance in feet from the drum length in inches.
QString fleetAngle(double drumLengthInches, double fleetAngleDegrees);
// "q:1", or nothing when either diameter is 0: the label keeps its text.
std::optional<QString> ddRatio(double ropeDiameter, double sheaveDiameter);

struct CenterOfGravity {
    QString sideA;
    QString sideB;
};
// Distances from A and from B to the centre of gravity, or nothing (labels keep
// their texts) when the span or a load is 0 or the loads sum to 0.
std::optional<CenterOfGravity> centerOfGravity(double span, double loadA, double loadB);

} // namespace calc
