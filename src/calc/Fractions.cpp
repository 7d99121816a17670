#include "calc/Fractions.h"
#include "calc/NumberText.h"

#include <cmath>
#include <numeric>

namespace calc {

const std::vector<Fraction> &fractionList()
{
    static const std::vector<Fraction> list = [] {
        std::vector<Fraction> out;
        out.push_back({QStringLiteral("0/0"), 0.0});
        for (int n = 1; n < 32; ++n) {
            const int g = std::gcd(n, 32);
            const int num = n / g, den = 32 / g;
            out.push_back({QString::number(num) + QLatin1Char('/') + QString::number(den), double(num) / den});
        }
        return out;
    }();
    return list;
}

double toDecimal(QStringView text)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return std::nan("");
    const QStringView num = text.left(slash);
    const QStringView den = text.mid(slash + 1);
    if (readDecimal(num.toString() + den.toString()) == 0.0)
        return 0.0;
    return readDecimal(num) / readDecimal(den);
}

QPointF popupPosition(QPointF a, QPointF b, double scaleFactor, double scaleAmt, double w, double h)
{
    const double x = a.x() / scaleFactor - w * scaleAmt;
    const double y = b.y() / scaleFactor - h * scaleAmt / 2 - (b.y() - a.y()) / 2 / scaleFactor;
    return {x, y};
}

} // namespace calc
