/*
 * Builds Qt menu bars and menus from a tree of app::MenuItem. Each command action is tied to a
 * CommandRouter by its handler name, and is enabled only when the item allows it and the router
 * knows the handler. Each menu checks its commands again whenever it opens, using the handler name
 * and the item's own flag stored on the action. The file also supplies the program icon through an
 * icon engine that draws its pixmaps only when one is first needed.
 */
#include "gui/menus.hpp"

#include <QAction>
#include <QIconEngine>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>

namespace gui {

namespace {

// The handler is copied into a local string so the lambda owns it. The router is captured by copy,
// so the action keeps working after the caller's router is gone.
QAction* AddCommand(QWidget& owner, const app::MenuItem& item, const CommandRouter& router) {
    auto* action = new QAction(QString::fromStdString(item.caption), &owner);
    if (item.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
    const std::string handler = item.handler;
    action->setEnabled(item.enabled && router.exists(handler));
    // The handler name and the item's own flag are stored on the action so that FillMenu's
    // aboutToShow check can find the handler and never enables an item the menu model disabled.
    action->setData(QString::fromStdString(handler));
    action->setProperty("menuEnabled", item.enabled);
    // The action is the connection's context object, so the connection ends when the action is
    // destroyed.
    QObject::connect(action, &QAction::triggered, action, [router, handler] { router.run(handler); });
    owner.addAction(action);
    return action;
}

}  // namespace

// Recurses into submenus, and each submenu gets its own aboutToShow check.
void FillMenu(QMenu& menu, const std::vector<app::MenuItem>& items, const CommandRouter& router) {
    for (const app::MenuItem& item : items) {
        if (item.separator()) {
            menu.addSeparator();
        } else if (!item.children.empty()) {
            QMenu* sub = menu.addMenu(QString::fromStdString(item.caption));
            FillMenu(*sub, item.children, router);
        } else {
            AddCommand(menu, item, router);
        }
    }
    // Commands of later subsystems may register while the program runs: look again on opening.
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu, router] {
        for (QAction* action : menu.actions()) {
            const QString handler = action->data().toString();
            // Submenu entries and separators carry no handler data, so they are skipped.
            if (!handler.isEmpty() && action->property("menuEnabled").toBool())
                action->setEnabled(router.exists(handler.toStdString()));
        }
    });
}

// Actions placed directly on the bar get no stored data and no aboutToShow check. Their enabled
// state is decided once, here, and an empty handler leaves them disabled.
void FillMenuBar(QMenuBar& bar, const std::vector<app::MenuItem>& items, const CommandRouter& router) {
    for (const app::MenuItem& item : items) {
        if (item.children.empty()) {
            // A bare item on the bar (the "|" divider) or a command.
            QAction* action = bar.addAction(QString::fromStdString(item.caption));
            action->setEnabled(item.enabled && !item.handler.empty() && router.exists(item.handler));
            const std::string handler = item.handler;
            QObject::connect(action, &QAction::triggered, action, [router, handler] { router.run(handler); });
            continue;
        }
        QMenu* menu = bar.addMenu(QString::fromStdString(item.caption));
        FillMenu(*menu, item.children, router);
    }
}

namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

QIcon DrawnProgramIcon() {
    QIcon icon;
    for (int size : kIconSizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The drawing is laid out on a 32-unit grid and scaled. For size 16, s is 0.5, so the
        // board is drawn at (1, 1) with a width of 14 and a corner radius of 2.
        const double s = size / 32.0;
        painter.setPen(QPen(QColor(0, 70, 30), 1.2 * s));
        painter.setBrush(QColor(0, 128, 64));
        painter.drawRoundedRect(QRectF(2 * s, 2 * s, 28 * s, 28 * s), 4 * s, 4 * s);
        QPainterPath trace;
        trace.moveTo(8 * s, 24 * s);
        trace.lineTo(8 * s, 16 * s);
        trace.lineTo(16 * s, 8 * s);
        trace.lineTo(24 * s, 8 * s);
        painter.setPen(QPen(QColor(230, 180, 60), 2.6 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(trace);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(230, 180, 60));
        painter.drawEllipse(QPointF(8 * s, 24 * s), 3.2 * s, 3.2 * s);
        painter.drawEllipse(QPointF(24 * s, 8 * s), 3.2 * s, 3.2 * s);
        painter.setBrush(QColor(0, 90, 45));
        painter.drawEllipse(QPointF(8 * s, 24 * s), 1.3 * s, 1.3 * s);
        painter.drawEllipse(QPointF(24 * s, 8 * s), 1.3 * s, 1.3 * s);
        painter.end();
        // There is one pixmap per size, so QIcon can pick the nearest size instead of stretching a
        // single image.
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The icon's sizes are drawn when one is first asked for: a window on a display that shows no
// icons never draws them.
class ProgramIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return drawn().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return drawn().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        // Drawn in the normal mode only, as the toolkit's own icons are (it derives the others).
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (int size : kIconSizes) sizes.append(QSize(size, size));
        return sizes;
    }
    // The engine always reports itself as non-null, so the icon counts as present before anything
    // has been drawn.
    bool isNull() override { return false; }
    // The copy also copies drawn_, so a clone made after the first draw does not draw again.
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    const QIcon& drawn() {
        // The icon is drawn on the first call to any engine method that needs pixmaps; later calls
        // reuse it.
        if (drawn_.isNull()) drawn_ = DrawnProgramIcon();
        return drawn_;
    }

    QIcon drawn_;
};

}  // namespace

// QIcon takes ownership of the engine and deletes it.
QIcon ProgramIcon() { return QIcon(new ProgramIconEngine); }

}  // namespace gui
