#pragma once
// Checks shared by the section tests: a menu's entries, an entry's round
// trip to its screen, the entry skins' four looks, and pinch zoom on menus
// and reference screens. Each fails the running test; a caller that goes on
// after one checks QTest::currentTestFailed().
#include "ContentCheck.h"
#include "TestSupport.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// The top screen's content-column zoom, vertical and horizontal.
double contentZoom(AppRun &run);
double contentZoomX(AppRun &run);

// What `item` shows in the window, once the frame with its new state is drawn.
QImage grabItem(AppRun &run, QQuickItem *item);

// The top screen's menu entries, top to bottom.
QList<QQuickItem *> menuEntries(AppRun &run);

// The top menu lists exactly `names` (entry objectNames), top to bottom and
// in that order in its tree, none overlapping, each tall enough for a gloved finger; with `allInView`
// each stands wholly inside the window, reachable without scrolling.
void checkMenuEntries(AppRun &run, const QStringList &names, bool allInView);

// The top menu keeps its title as data (not empty) and shows it nowhere.
void checkMenuTitleHidden(AppRun &run);

// Scrolls the top screen's column, as a user would, until `item`'s bottom
// edge is in view.
void reveal(AppRun &run, QQuickItem *item);

// Tapping the entry named `entry` on the top menu (scrolled into view) pushes
// `target` over it; a pinch zooms it if `zooms` (a reference screen), else
// changes nothing (a menu); back returns the menu and the stack as they were;
// a touch tap opens a fresh, unzoomed instance.
void checkEntryRoundTrip(AppRun &run, const QString &entry, const QString &target, bool zooms);

// How an entry skin must look.
struct SkinLook {
    QString captionVariant;
    QString glyphVariant;     // "glyphUnderCaption" puts the caption on top
    int glyphs = 1;           // filled shapes that draw something
    QList<qreal> tabStops;    // the caption's stops while lit ("over", "down")
    QString downShot;         // screenshot name in "down", if wanted
};

// The skin of `entry` (already in view): 300 x 45, its variants, a one-line
// caption that fits, and its four states: "over" and "down" light caption
// and glyph in the highlight, "down" alone fills with pressedFill and hides
// the overlay; a press released off the entry pushes nothing and restores
// "up" as drawn before; "disabled" is drawn exactly as "up".
void checkSkinStates(AppRun &run, QQuickItem *entry, const SkinLook &want);

// A pinch out or in on the top menu changes nothing: no zoom, no scale, bars
// untouched.
void checkPinchInert(AppRun &run);

// A pinch zooms the top screen's column on both axes with no upper bound;
// pinching in past its natural size leaves it at 1; the screen's own scale
// and the bars never move. `shot` names a screenshot taken zoomed.
void checkPinchZooms(AppRun &run, const QString &shot = {});

// The top menu's column is taller than its view and, scrolled to its end,
// shows the last entry whole. Returns that entry (null on failure).
QQuickItem *scrollToLastEntry(AppRun &run);

// One entry of a section's menus: the menu, the skin the entry wears and the
// screen it opens.
struct EntryRow {
    QString menu;
    QString skin;
    QString target;
};

// Data rows, one per entry: columns "menu", "index" (its place in its menu,
// top first, counting the rows given), "skin" and "target".
void addEntryRows(const QList<EntryRow> &rows);

// Data rows, one per menu in `rows`: columns "menu" and "skins" (the
// objectNames of its entries, in the order given).
void addMenuRows(const QList<EntryRow> &rows);

// Data rows for a per-screen test: column "index", one row per screen.
void addScreenRows(const QList<ScreenContent> &screens);

} // namespace testsupport
