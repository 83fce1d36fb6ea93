#include "gui/screenshots.hpp"

#include <QApplication>
#include <QDir>
#include <QDeadlineTimer>
#include <QPixmap>
#include <QTabWidget>

#include "app/page_table.hpp"
#include "gui/designer/designer_window.hpp"
#include "gui/designer/field_panel.hpp"
#include "gui/designer/loss_panel.hpp"
#include "gui/desktop.hpp"

namespace gui {

namespace {

bool Save(QWidget& widget, const QDir& dir, const QString& name) {
    QApplication::processEvents();
    return widget.grab().save(dir.filePath(name), "PNG");
}

}  // namespace

int WriteScreenshots(Desktop& desktop, const QString& directory) {
    QDir dir(directory);
    if (!dir.mkpath(".")) return -1;
    int written = 0;
    for (int page = 0; page < app::kPageCount; ++page) {
        const std::string handler = app::kPages[static_cast<size_t>(page)].menuHandler;
        desktop.Act([&desktop, handler] { desktop.form().RunCommand(handler); });
        if (!Save(*desktop.mainWindow(), dir, QStringLiteral("page_%1.png").arg(page, 2, 10, QLatin1Char('0')))) return -1;
        ++written;
    }
    // The dialogs as they would open, without running the commands that open them.
    for (form::Window* window : desktop.program().windows()) {
        WindowView* view = desktop.view(window->name());
        if (!view || view == &desktop.mainView()) continue;
        if (!Save(*view->top(), dir, QString::fromStdString(window->name()) + ".png")) return -1;
        ++written;
    }
    // The designer window as the Tools menu opens it, on a microstrip with its field solution in
    // (hidden again, so its geometry is not kept).
    DesignerWindow& designer = desktop.OpenDesigner();
    designer.selectStructure("microstrip");
    for (QDeadlineTimer deadline(30000); designer.fieldPanel()->computing() && !deadline.hasExpired();)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!Save(designer, dir, "designer.png")) return -1;
    // Its loss tab, once the loss is computed.
    auto* tabs = designer.findChild<QTabWidget*>("rightTabs");
    if (tabs) {
        tabs->setCurrentWidget(designer.lossPanel());
        for (QDeadlineTimer deadline(30000); designer.lossPanel()->computing() && !deadline.hasExpired();)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!Save(designer, dir, "designer_loss.png")) return -1;
        tabs->setCurrentIndex(0);
    }
    designer.hide();
    return written + (tabs ? 2 : 1);
}

}  // namespace gui
