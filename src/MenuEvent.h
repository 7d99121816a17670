#pragma once
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>

// The navigation event. It always bubbles from the item that sends it up
// through every enclosing item; it cannot be cancelled.
class MenuEvent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("sent with MenuEvents.send")
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QVariant menuItem READ menuItem CONSTANT)
    Q_PROPERTY(bool bubbles READ bubbles CONSTANT)
    Q_PROPERTY(bool cancelable READ cancelable CONSTANT)
public:
    static inline const QString DATA = QStringLiteral("mEvent");

    MenuEvent(const QString &type, const QVariant &menuItem = {}, QObject *parent = nullptr)
        : QObject(parent), m_type(type), m_menuItem(menuItem) {}

    QString type() const { return m_type; }
    QVariant menuItem() const { return m_menuItem; }
    bool bubbles() const { return true; }
    bool cancelable() const { return false; }

private:
    QString m_type;
    QVariant m_menuItem;
};

// Sends MenuEvents up the item tree and lets items listen for them.
class MenuEvents : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString DATA READ data CONSTANT)
public:
    using Handler = std::function<void(const MenuEvent &)>;

    static MenuEvents *instance();
    static MenuEvents *create(class QQmlEngine *, class QJSEngine *) { return instance(); }

    QString data() const { return MenuEvent::DATA; }

    // Builds an "mEvent" naming menuItem (undefined for none) and dispatches it from `from`.
    Q_INVOKABLE void send(QQuickItem *from, const QVariant &menuItem = {});
    // Dispatches `event` from `origin`: every listener on origin and on each
    // of its ancestors, in that order, receives it.
    void dispatch(QQuickItem *origin, const MenuEvent &event);

    // Returns an id for removeListener.
    int addListener(QQuickItem *at, const QString &type, Handler handler);
    void removeListener(int id);

private:
    // Private: QML must use create(), which hands out the one instance.
    MenuEvents() = default;
    struct Listener { int id; QPointer<QQuickItem> at; QString type; Handler handler; };
    QList<Listener> m_listeners;
    int m_nextId = 1;
};
