#pragma once
#include <QString>
#include <functional>

namespace platform {

// Hands a link to the operating system (browser, mail, dialler, maps).
// Whether anything opened it is not reported.
void openLink(const QString &url);

// Ends the application at once. Tests replace the action to observe it.
void exitApp();
void setExitAction(std::function<void()> action);

} // namespace platform
