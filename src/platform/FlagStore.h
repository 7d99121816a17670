#pragma once
#include <QString>
#include <QVariant>

namespace platform {

// The persistent local key-value store that keeps the terms-accepted flag.
class FlagStore
{
public:
    virtual ~FlagStore() = default;
    // The stored value of `property` in store `store`; invalid when absent.
    virtual QVariant read(const QString &store, const QString &property) = 0;
    // Writes at once; the value reads back for the rest of the run either way.
    virtual void write(const QString &store, const QString &property, const QVariant &value) = 0;
};

// QSettings-backed store: one INI file per store name in the user's config folder.
class SettingsFlagStore : public FlagStore
{
public:
    QVariant read(const QString &store, const QString &property) override;
    void write(const QString &store, const QString &property, const QVariant &value) override;
};

} // namespace platform
