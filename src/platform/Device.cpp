#include "platform/Device.h"
#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <cstdlib>

namespace platform {

static std::function<void()> s_exitAction;

void openLink(const QString &url)
{
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

void exitApp()
{
    if (s_exitAction) {
        s_exitAction();
        return;
    }
    // At once: nothing of the run is kept, so there is nothing to flush.
    QCoreApplication::exit(0);
}

void setExitAction(std::function<void()> action) { s_exitAction = std::move(action); }

} // namespace platform
