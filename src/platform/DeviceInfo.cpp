#include "platform/DeviceInfo.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <limits>

namespace platform {

static std::optional<double> s_dpiOverride;

double DeviceInfo::dpi()
{
    if (s_dpiOverride)
        return *s_dpiOverride;
    if (const QScreen *s = QGuiApplication::primaryScreen())
        return s->physicalDotsPerInch();
    return std::numeric_limits<double>::quiet_NaN();
}

void DeviceInfo::setDpiOverride(std::optional<double> dpi) { s_dpiOverride = dpi; }

double DeviceInfo::widthPx(const QWindow *w) { return w ? w->width() * w->devicePixelRatio() : 0; }
double DeviceInfo::heightPx(const QWindow *w) { return w ? w->height() * w->devicePixelRatio() : 0; }

} // namespace platform
