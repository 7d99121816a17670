#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>

// The unit conversions: one row per input, one or two results per row, each
// with its own factor and number of decimal places. The factors are the app's
// fixed data, shortened ones included (miles to metres is 1609).
namespace calc {

struct ConversionResult {
    double factor;
    int places;
};

struct ConversionRow {
    const char *input; // the input control's name, e.g. "fromPounds"
    ConversionResult first;
    ConversionResult second; // places < 0: the row has one result
    bool hasSecond() const { return second.places >= 0; }
};

std::span<const ConversionRow> conversionRows();
const ConversionRow *conversionRow(QStringView input);

// value x factor, where an operand that is not a number counts as 0.
double convertValue(double value, double factor);

// The texts of a row's result labels for the input's text, in label order;
// empty for an unknown row.
QStringList convertRow(QStringView input, QStringView text);

} // namespace calc
