#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include <QQuickItem>
#include <QQuickWindow>
#include "platform/FlagStore.h"

class QQmlEngine;
class QJSEngine;

// The application object: owns the stack of screen names (only the top screen
// exists as an item), routes navigation events, and fronts the device services.
class Main : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(QStringList stack READ stack NOTIFY stackChanged)
    Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY busyChanged)
    Q_PROPERTY(int fadeDuration READ fadeDuration WRITE setFadeDuration NOTIFY fadeDurationChanged)
    Q_PROPERTY(QString initialUrl READ initialUrl CONSTANT)
    Q_PROPERTY(QString storeUrl READ storeUrl CONSTANT)
    Q_PROPERTY(QString mapServiceAddress READ mapServiceAddress CONSTANT)
    Q_PROPERTY(int densityClass READ densityClass CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QSize initialWindowSize READ initialWindowSize CONSTANT)
    Q_PROPERTY(bool droppingFocus READ droppingFocus NOTIFY droppingFocusChanged)
public:
    static inline const QString kStore = QStringLiteral("agreedtoterms");
    static inline const QString kProperty = QStringLiteral("agreedtoterms");

    // Not default-constructible on purpose: QML must reach the one instance
    // through create(), never build its own.
    explicit Main(std::unique_ptr<platform::FlagStore> store, QObject *parent = nullptr);
    ~Main() override;

    static Main *instance();
    static Main *create(QQmlEngine *, QJSEngine *);

    // Loads the fonts and the window; returns the window, or null on failure.
    QQuickWindow *start(QQmlEngine &engine);
    static void loadFonts();

    QStringList stack() const { return m_stack; }
    bool busy() const { return m_busy; }
    void setBusy(bool b);
    int fadeDuration() const { return m_fadeDuration; }
    void setFadeDuration(int ms);
    QString initialUrl() const;
    QString storeUrl() const;
    QString mapServiceAddress() const;
    int densityClass() const;
    QString fontFamily() const { return m_fontFamily; }
    // A phone-sized window on a desktop; tests and the benchmark pick others.
    static QSize initialWindowSize();
    static void setInitialWindowSize(const QSize &size);

    // Screen registry: every QML file under views/ is a screen, by file name.
    static QStringList screenNames();
    Q_INVOKABLE static bool hasScreen(const QString &name);
    Q_INVOKABLE static QString screenUrl(const QString &name);

    // Push builds a new instance of the named screen on top; pop rebuilds the
    // screen below from its name. Both are refused while a transition runs,
    // and a push of a screen that does not exist does nothing.
    Q_INVOKABLE bool push(const QString &name);
    Q_INVOKABLE bool pop();
    // The device's back key: pops while more than one screen is on the stack.
    Q_INVOKABLE bool back();

    // Routes one navigation event by its menuItem, case-sensitively.
    Q_INVOKABLE void handleEvent(const QVariant &menuItem);
    // Makes `host` the item at which bubbling navigation events are routed.
    Q_INVOKABLE void listenOn(QQuickItem *host);

    Q_INVOKABLE bool termsAccepted();
    Q_INVOKABLE void acceptTerms();
    Q_INVOKABLE void exitApp();
    Q_INVOKABLE void openLink(const QString &url);
    Q_INVOKABLE void openStore();
    // The links of a branch row: the dialler link of a number, and a map
    // search for a query at mapServiceAddress.
    Q_INVOKABLE QString phoneLink(const QString &number) const;
    Q_INVOKABLE QString mapSearchLink(const QString &query) const;

    // Every computation starts here: no control keeps the keyboard focus and
    // the soft keyboard closes. Focus-outs caused by it are flagged by
    // droppingFocus, so they start no second computation.
    Q_INVOKABLE void dropFocus();
    bool droppingFocus() const { return m_droppingFocus; }

    // The splash screen's scale computation; runs once per run.
    Q_INVOKABLE void computeScaleOnce(QQuickWindow *window);
    // Uses the app's window when `window` is null (an item not yet in a window).
    Q_INVOKABLE double backFontSize(QQuickWindow *window = nullptr) const;
    Q_INVOKABLE double pinchStep(double scale, double factor) const;
    // Device pixels of one application unit over the window's device pixel ratio.
    Q_INVOKABLE double appScale(QQuickWindow *window) const;

    platform::FlagStore &flagStore() { return *m_store; }
    QQuickWindow *window() const { return m_window; }

signals:
    void stackChanged();
    void busyChanged();
    void fadeDurationChanged();
    void droppingFocusChanged();
    // The top of the stack changed: show a new instance of this screen.
    void showScreen(const QString &url);

private:
    std::unique_ptr<platform::FlagStore> m_store;
    QPointer<QQuickWindow> m_window;
    QStringList m_stack;
    bool m_busy = false;
    int m_fadeDuration = 0;
    int m_listenerId = 0;
    bool m_droppingFocus = false;
    QString m_fontFamily = QStringLiteral("Roboto");
};
