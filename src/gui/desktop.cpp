#include "gui/desktop.hpp"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QSystemTrayIcon>

#include "app/menu.hpp"
#include "app/page_table.hpp"
#include "gui/designer/copy_to_page.hpp"
#include "gui/designer/designer_window.hpp"
#include "gui/hint_tracker.hpp"
#include "gui/menus.hpp"
#include "gui/view/style.hpp"

namespace gui {

Desktop::Desktop(form::Services services, form::DecimalStyle decimalStyle)
    : program_(services, std::move(decimalStyle)) {
    onExit = [] { QCoreApplication::exit(0); };
    for (form::Window* window : program_.windows())
        views_.push_back(std::make_unique<WindowView>(*window, *this, views_.empty() ? nullptr : views_.front()->top()));
    mainWindow()->setWindowIcon(ProgramIcon());
    // The splash is a borderless picture in the middle of the screen.
    if (WindowView* splash = view("TForm4")) {
        QWidget* top = splash->top();
        top->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            top->move(screen->availableGeometry().center() - top->rect().center());
    }
    // The About box is white, with its version line in italics.
    if (WindowView* about = view("TForm2")) {
        QPalette palette = about->client()->palette();
        palette.setColor(QPalette::Window, Qt::white);
        about->client()->setPalette(palette);
        about->client()->setAutoFillBackground(true);
        if (QWidget* version = about->widget("Label6")) {
            QFont font = version->font();
            font.setItalic(true);
            version->setFont(font);
        }
    }
    BuildMenus();
    BuildTray();

    // The status bar's first panel shows the hint of the control under the mouse.
    hints_ = std::make_unique<HintTracker>([this](const form::Control* control) {
        if (!control) return;
        for (form::Control* candidate : control->window().controls()) {
            if (auto* bar = dynamic_cast<form::StatusBar*>(candidate)) {
                bar->setPanelText(0, control->hint());
                break;
            }
        }
        SyncAll();
    });
    qApp->installEventFilter(hints_.get());
}

Desktop::~Desktop() {
    if (qApp) qApp->removeEventFilter(hints_.get());
    delete tray_;
    // Dialogs first: their widgets are children of the main window's.
    while (views_.size() > 1) views_.pop_back();
    views_.clear();
}

WindowView* Desktop::view(std::string_view window) {
    for (const auto& view : views_)
        if (view->model().name() == window) return view.get();
    return nullptr;
}

void Desktop::Start() {
    mainWindow()->show();
    Act([this] { program_.Start(); });
    started_ = true;
}

void Desktop::Act(const form::Handler& handler) {
    if (busy_) return;
    busy_ = true;
    form().Dispatch(handler);
    busy_ = false;
    SyncAll();
    if (designer_) designer_->followUnits();  // a unit switch converts the designer's inputs too
    // An exit command, or the main window closed with its close box, ends the program.
    if (started_ && (form().exitRequested() || !form().shown()) && onExit) onExit();
}

void Desktop::SyncAll() {
    for (const auto& view : views_) view->Sync();
}

void Desktop::RunCommand(const std::string& handler) {
    Act([this, handler] { form().RunCommand(handler); });
}

DesignerWindow& Desktop::OpenDesigner() {
    if (!designer_) {
        DesignerWindow::Host host;
        host.units = [this] { return form().metric() ? design::Units::Metric : design::Units::Imperial; };
        host.board = [this](design::Inputs& inputs) { TakeBoardInputs(form(), inputs); };
        // Each gesture is one user event through Act(), as if typed into the page.
        host.copyToPage = [this](const design::Inputs& inputs) { return CopyToPage(form(), mainView().gestures(), inputs); };
        designer_ = new DesignerWindow(std::move(host), mainWindow());
    }
    designer_->show();
    designer_->raise();
    designer_->activateWindow();
    return *designer_;
}

void Desktop::BuildMenus() {
    // The designer is a window of the desktop, not of the form model.
    const CommandRouter router{
        [this](const std::string& handler) { return handler == app::kDesignerCommand || form().HasCommand(handler); },
        [this](const std::string& handler) {
            if (handler == app::kDesignerCommand) OpenDesigner();
            else RunCommand(handler);
        }};
    FillMenuBar(*mainWindow()->menuBar(), app::MainMenu(), router);

    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages, as in any tabbed window.
    for (int step : {1, -1}) {
        auto* shortcut = new QShortcut(QKeySequence(step > 0 ? Qt::CTRL | Qt::Key_Tab : Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                       mainWindow());
        QObject::connect(shortcut, &QShortcut::activated, mainWindow(), [this, step] {
            const int page = (form().currentPageNumber() + step + app::kPageCount) % app::kPageCount;
            mainView().gestures().ClickTab(form().TabControl1, page);
        });
    }
}

void Desktop::BuildTray() {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    tray_ = new QSystemTrayIcon(ProgramIcon());
    tray_->setToolTip(kApplicationTitle);
    auto* menu = new QMenu(mainWindow());
    FillMenu(*menu, app::TrayMenu(),
             {[this](const std::string& handler) { return form().HasCommand(handler); },
              [this](const std::string& handler) { RunCommand(handler); }});
    tray_->setContextMenu(menu);
    tray_->show();
}

}  // namespace gui
