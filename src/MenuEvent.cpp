#include "MenuEvent.h"
#include <QQmlEngine>

MenuEvents *MenuEvents::instance()
{
    static MenuEvents *e = [] {
        auto *p = new MenuEvents;
        QJSEngine::setObjectOwnership(p, QJSEngine::CppOwnership);
        return p;
    }();
    return e;
}

void MenuEvents::send(QQuickItem *from, const QVariant &menuItem)
{
    QVariant item = menuItem;
    if (item.metaType().id() == QMetaType::UnknownType || item.isNull())
        item = QVariant();
    dispatch(from, MenuEvent(MenuEvent::DATA, item));
}

void MenuEvents::dispatch(QQuickItem *origin, const MenuEvent &event)
{
    for (QQuickItem *at = origin; at; at = at->parentItem()) {
        // Copy: a handler may add or remove listeners (a push replaces screens).
        const auto listeners = m_listeners;
        for (const Listener &l : listeners) {
            if (l.at == at && l.type == event.type())
                l.handler(event);
        }
    }
}

int MenuEvents::addListener(QQuickItem *at, const QString &type, Handler handler)
{
    m_listeners.removeIf([](const Listener &l) { return l.at.isNull(); });
    const int id = m_nextId++;
    m_listeners.append({id, at, type, std::move(handler)});
    return id;
}

void MenuEvents::removeListener(int id)
{
    m_listeners.removeIf([id](const Listener &l) { return l.id == id; });
}
