#include "gui/menus.hpp"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>

namespace gui {

namespace {

QAction* AddCommand(QWidget& owner, const app::MenuItem& item, const CommandRouter& router) {
    auto* action = new QAction(QString::fromStdString(item.caption), &owner);
    if (item.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
    const std::string handler = item.handler;
    action->setEnabled(item.enabled && router.exists(handler));
    action->setData(QString::fromStdString(handler));
    action->setProperty("menuEnabled", item.enabled);
    QObject::connect(action, &QAction::triggered, action, [router, handler] { router.run(handler); });
    owner.addAction(action);
    return action;
}

}  // namespace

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
            if (!handler.isEmpty() && action->property("menuEnabled").toBool())
                action->setEnabled(router.exists(handler.toStdString()));
        }
    });
}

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

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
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
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace gui
