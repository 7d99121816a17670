#include "platform/FlagStore.h"
#include <QSettings>

namespace platform {

static const char *kOrganization = "RiggingReference";

QVariant SettingsFlagStore::read(const QString &store, const QString &property)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, kOrganization, store);
    return s.value(property);
}

void SettingsFlagStore::write(const QString &store, const QString &property, const QVariant &value)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, kOrganization, store);
    s.setValue(property, value);
    s.sync();
}

} // namespace platform
