#include "gui/screenshots.hpp"

#include <QApplication>
#include <QDir>
#include <QDeadlineTimer>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include "app/page_table.hpp"
#include "gui/designer/designer_window.hpp"
#include "gui/designer/field_panel.hpp"
#include "gui/designer/loss_panel.hpp"
#include "gui/desktop.hpp"
#include "gui/stackup/rules_table_model.hpp"
#include "gui/stackup/stackup_window.hpp"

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
        if (!Save(*desktop.mainWindow(), dir, QStringLiteral("page_%1.png").arg(page, 2, 10, QLatin1Char('0'))))
            return -1;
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
    // The stackup window on its 8-layer template with two rules and their results in.
    StackupWindow& stackup = desktop.OpenStackup();
    stackup.newFromTemplate(8);
    // Two rules as a user adds them: a line, and a pair.
    auto* addRule = stackup.findChild<QPushButton*>("addRule");
    addRule->click();
    addRule->click();
    QAbstractItemModel* rules = stackup.findChild<QTableView*>("rulesTable")->model();
    for (int row = 0; row < rules->rowCount(); ++row) {
        if (rules->index(row, RulesTableModel::Rule).data().toString() != "Rule 2") continue;
        rules->setData(rules->index(row, RulesTableModel::Rule), "USB 90R", Qt::EditRole);
        rules->setData(rules->index(row, RulesTableModel::Kind), "differential", Qt::EditRole);
        rules->setData(rules->index(row, RulesTableModel::Target), "90", Qt::EditRole);
        break;
    }
    rules->setData(rules->index(0, RulesTableModel::Rule), "50R", Qt::EditRole);
    for (QDeadlineTimer deadline(60000); stackup.computing() && !deadline.hasExpired();)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!Save(stackup, dir, "stackup.png")) return -1;
    stackup.hide();
    return written + (tabs ? 3 : 2);
}

}  // namespace gui
