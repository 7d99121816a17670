#pragma once
#include <QPointF>
#include <QString>
#include <QStringView>
#include <vector>

namespace calc {

// One entry of the fraction pop-up: the text a pick writes into a fraction
// field and the same fraction as a number.
struct Fraction {
    QString text;
    double val;
};

// "0/0" (no fraction) first, then every 32nd of an inch in lowest terms,
// smallest first: 1/32, 1/16, 3/32, 1/8, ... 31/32.
const std::vector<Fraction> &fractionList();

// The value of a fraction field's text: NaN without a "/"; 0 when numerator
// and denominator written together read as 0 ("0/0" means no fraction);
// otherwise numerator / denominator, each read as a decimal number.
double toDecimal(QStringView text);

// Where the fraction pop-up opens, in application units: its right edge on
// the field's left edge, its vertical centre on the field's. `a` and `b` are
// the field's top-left and bottom-right corners in window pixels; the
// pop-up's own size (w x h) follows scaleAmt only.
QPointF popupPosition(QPointF a, QPointF b, double scaleFactor, double scaleAmt,
                      double w = 80, double h = 160);

} // namespace calc
