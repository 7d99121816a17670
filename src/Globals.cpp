#include "Globals.h"
#include <QQmlEngine>

double Globals::s_scaleAmt = 1;
double Globals::s_scaleFactor = 1;
bool Globals::s_runOnce = false;

Globals *Globals::instance()
{
    static Globals *g = [] {
        auto *p = new Globals;
        QJSEngine::setObjectOwnership(p, QJSEngine::CppOwnership);
        return p;
    }();
    return g;
}

Globals *Globals::create(QQmlEngine *, QJSEngine *) { return instance(); }

void Globals::setScaleAmt(double v) { s_scaleAmt = v; emit instance()->changed(); }
void Globals::setScaleFactor(double v) { s_scaleFactor = v; emit instance()->changed(); }
void Globals::setRunOnce(bool v) { s_runOnce = v; emit instance()->changed(); }

void Globals::reset()
{
    s_scaleAmt = 1;
    s_scaleFactor = 1;
    s_runOnce = false;
    emit instance()->changed();
}
