#include "Calc.h"
#include "calc/NumberText.h"
#include "calc/RoundDecimal.h"
#include <QQmlEngine>

Calc *Calc::create(QQmlEngine *, QJSEngine *)
{
    static Calc *c = [] {
        auto *p = new Calc;
        QJSEngine::setObjectOwnership(p, QJSEngine::CppOwnership);
        return p;
    }();
    return c;
}

double Calc::readDecimal(const QString &text) { return calc::readDecimal(text); }
bool Calc::isDecimal(const QString &text) { return calc::isDecimal(text); }
double Calc::roundDecimal(double v, int places) { return calc::roundDecimal(v, places); }
QString Calc::resultText(double v) { return calc::resultText(v); }
