#include "Main.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(RiggingPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("RiggingReference"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    Main main(std::make_unique<platform::SettingsFlagStore>());
    QQmlApplicationEngine engine;
    if (!main.start(engine))
        return 1;
    return app.exec();
}
