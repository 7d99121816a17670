#pragma once
// QTEST_MAIN for this project: prepares the environment before the app object.
#include "TestSupport.h"
#include <QGuiApplication>
#include <QLocale>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(RiggingPlugin)

#define RIGGING_TEST_MAIN(TestClass)                                   \
    int main(int argc, char **argv)                                    \
    {                                                                  \
        testsupport::initEnvironment();                                \
        QGuiApplication app(argc, argv);                               \
        if (qEnvironmentVariableIsSet("RIGGING_TEST_LOCALE"))          \
            QLocale::setDefault(QLocale(qEnvironmentVariable("RIGGING_TEST_LOCALE"))); \
        app.setAttribute(Qt::AA_Use96Dpi, true);                       \
        TestClass tc;                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                     \
        return QTest::qExec(&tc, argc, argv);                          \
    }
