// The Qt front end: one window with a menu bar and the canvas, dialogs, the event pump.
#include "platform/qt/qt_backend.h"

#include "platform/event.h"
#include "platform/file_system.h"
#include "platform/key_codes.h"
#include "platform/menu_model.h"
#include "platform/platform.h"
#include "platform/qt/canvas_widget.h"
#include "platform/qt/compositor_frames.h"
#include "platform/qt/file_filter.h"
#include "platform/qt/key_map.h"
#include "platform/qt/main_window.h"
#include "platform/qt/no_alt_menu_style.h"
#include "platform/qt/shared_memory_windows.h"
#include "platform/qt/termination_signals.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {

// How long a window manager may take to answer a request for full screen.
constexpr int kFullScreenAnswerMillis = 150;

QString fromLatin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// File names as the system spells them: the file layer converts them to our Latin-1 paths.
QString fromSystemName(const std::string& name) {
    return QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
}

std::string toSystemName(const QString& name) {
    const QByteArray bytes = QFile::encodeName(name);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString actionText(const MenuEntry& entry) {
    QString text = fromLatin1(entry.text);
    const std::string hotKey = hotKeyLabel(entry.hotKey, entry.hotModifiers);
    if (!hotKey.empty()) {
        // Shown beside the item only; the platform layer fires the hot key itself.
        text += '\t' + QString::fromStdString(hotKey);
    }
    return text;
}

std::unique_ptr<QApplication> makeApplication(int& argc, char** argv) {
    keepWaylandToSharedMemory(compositorDrawsFrames());
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

QtBackend::QtBackend(int& argc, char** argv) : app_(makeApplication(argc, argv)) {
    QApplication::setStyle(new NoAltMenuStyle(QStyleFactory::create("Fusion")));
    app_->installEventFilter(this);
    wake_ = new QTimer(this);
    wake_->setSingleShot(true);
    wake_->setTimerType(Qt::PreciseTimer);
}

QtBackend::~QtBackend() {
    app_->removeEventFilter(this);
    delete window_;
}

void QtBackend::attach(Platform& platform) {
    Backend::attach(platform);
    terminationSignals_ =
        std::make_unique<TerminationSignals>([&platform] { platform.requestTermination(); });
    // The session manager's request to save (a logout) ends the game as a signal does,
    // whatever dialog is open. The close is taken in as soon as this returns, long before the
    // session ends the process. Its order to quit comes as a Quit event (eventFilter).
    QObject::connect(app_.get(), &QGuiApplication::commitDataRequest, this,
                     [&platform](QSessionManager&) { platform.requestTermination(); });
}

Size QtBackend::desktopSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {800, 600};
    }
    const QRect geometry = screen->geometry();
    return {geometry.width(), geometry.height()};
}

void QtBackend::createWindow(const std::string& title, const Shape& shape, int style) {
    window_ = new MainWindow(*platform_, [this] { releaseHeldKeys(); });
    window_->setWindowTitle(fromLatin1(title));
    canvas_ = new CanvasWidget(*platform_, window_);
    window_->setCentralWidget(canvas_);
    window_->setFocusProxy(canvas_);
    if ((style & kStyleMenuBar) != 0) {
        // The bar takes its full height from the start, so the client area is final
        // before the menus are added.
        QMenuBar* bar = window_->menuBar();
        QAction* probe = bar->addAction(QStringLiteral("X"));
        bar->setFixedHeight(bar->sizeHint().height());
        bar->removeAction(probe);
        delete probe;
    }
    setWindowShape(shape);
    if ((style & kStyleHidden) == 0) {
        showWindow();
    }
}

void QtBackend::setWindowShape(const Shape& shape) {
    if (window_ == nullptr) {
        return;
    }
    // The shape is the outer frame; Qt sizes the inside of it.
    const QRect frame = window_->frameGeometry();
    const int decorationWidth = frame.width() - window_->width();
    const int decorationHeight = frame.height() - window_->height();
    window_->move(shape.x, shape.y);
    window_->resize(std::max(1, shape.width - decorationWidth),
                    std::max(1, shape.height - decorationHeight));
    if (window_->layout() != nullptr) {
        window_->layout()->activate();
    }
}

Shape QtBackend::windowShape() const {
    if (window_ == nullptr) {
        return {};
    }
    const QRect frame = window_->frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

Size QtBackend::clientSize() const {
    if (canvas_ == nullptr) {
        return {};
    }
    return {canvas_->width(), canvas_->height()};
}

void QtBackend::showWindow() {
    window_->show();
    activateWindow();
}

bool QtBackend::windowVisible() const {
    return window_ != nullptr && window_->isVisible();
}

bool QtBackend::windowActive() const {
    return window_ != nullptr && window_->isActiveWindow();
}

void QtBackend::activateWindow() {
    if (window_ == nullptr) {
        return;
    }
    // Without a window manager nobody else gives the window the focus. Asking an active
    // window again costs the X server round trips: tens of milliseconds at start.
    window_->raise();
    if (!window_->isActiveWindow()) {
        window_->activateWindow();
    }
    if (!canvas_->hasFocus()) {
        canvas_->setFocus(Qt::OtherFocusReason);
    }
}

void QtBackend::setFullScreen(bool on) {
    if (window_ == nullptr || on == window_->isFullScreen()) {
        return;
    }
    if (on) {
        window_->showFullScreen();
        // Without a window manager nobody answers the request: the window covers its
        // screen itself. Where one answers, the window covers it already by then.
        QTimer::singleShot(kFullScreenAnswerMillis, window_, [this] {
            const QScreen* screen = window_->screen();
            if (window_->isFullScreen() && screen != nullptr &&
                window_->frameGeometry() != screen->geometry()) {
                window_->setGeometry(screen->geometry());
            }
        });
    } else {
        window_->showNormal();
    }
    activateWindow();
}

bool QtBackend::fullScreen() const {
    return window_ != nullptr && window_->isFullScreen();
}

void QtBackend::setCanvasZoom(int zoom) {
    if (canvas_ != nullptr) {
        canvas_->setZoom(zoom);
    }
}

void QtBackend::refreshMenu(const MenuModel& menu) {
    if (window_ == nullptr) {
        return;
    }
    if (menu.size() != builtEntries_) {
        rebuildMenu(menu);
    }
    syncMenu(menu);
}

void QtBackend::rebuildMenu(const MenuModel& menu) {
    QMenuBar* bar = window_->menuBar();
    bar->clear();
    // Only the menu entries have a QMenu; the items' slots are empty.
    for (QMenu* m : menus_) {
        if (m != nullptr) {
            m->deleteLater();
        }
    }
    menus_.assign(menu.size(), nullptr);
    actions_.assign(menu.size(), nullptr);
    for (int i = 0; i < menu.size(); ++i) {
        const MenuEntry& entry = menu.at(i);
        QMenu* parent = entry.parent >= 0 ? menus_.at(entry.parent) : nullptr;
        if (entry.isMenu) {
            QMenu* created = parent != nullptr ? parent->addMenu(fromLatin1(entry.text))
                                               : bar->addMenu(fromLatin1(entry.text));
            // Key-ups are lost while a menu is open.
            connect(created, &QMenu::aboutToShow, this, [this] { releaseHeldKeys(); });
            menus_[i] = created;
            actions_[i] = created->menuAction();
            continue;
        }
        if (parent == nullptr) {
            continue;
        }
        if (entry.separator()) {
            actions_[i] = parent->addSeparator();
            continue;
        }
        QAction* action = parent->addAction(actionText(entry));
        const int tag = entry.tag;
        connect(action, &QAction::triggered, this, [this, action, i, &menu, tag] {
            // The model owns the check mark; the command toggles it when it is polled.
            action->setChecked(menu.at(i).checked);
            platform_->menuCommand(tag);
        });
        actions_[i] = action;
    }
    builtEntries_ = menu.size();
}

void QtBackend::syncMenu(const MenuModel& menu) {
    for (int i = 0; i < menu.size(); ++i) {
        const MenuEntry& entry = menu.at(i);
        QAction* action = actions_.at(i);
        if (action == nullptr || entry.separator()) {
            continue;
        }
        const QString text = actionText(entry);
        if (action->text() != text) {
            action->setText(text);
        }
        action->setCheckable(entry.checkable);
        if (entry.checkable) {
            action->setChecked(entry.checked);
        }
        action->setEnabled(!entry.disabled);
    }
}

void QtBackend::present(const Image& backBuffer, const std::vector<PixelRect>& changed) {
    if (canvas_ != nullptr) {
        canvas_->setFrame(backBuffer, changed);
    }
}

bool QtBackend::drawInPlace(const DrawInPlace& draw, const std::vector<PixelRect>& changed) {
    return canvas_ != nullptr && canvas_->drawInPlace(draw, changed);
}

int QtBackend::messageBox(const std::string& caption, const std::string& text,
                          MessageButtons buttons, MessageIcon icon) {
    if (dialogsEnded_) {
        return cancelledAnswer(buttons);
    }
    releaseHeldKeys();
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    fromLatin1(caption), fromLatin1(text), QMessageBox::NoButton, window_);
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    const int result = box.exec();
    activateWindow();
    if (dialogsEnded_) {
        return cancelledAnswer(buttons);
    }
    switch (result) {
    case QMessageBox::Ok:
        return kAnswerOk;
    case QMessageBox::Yes:
        return kAnswerYes;
    case QMessageBox::No:
        return kAnswerNo;
    default:
        return cancelledAnswer(buttons);
    }
}

std::string QtBackend::requestFile(const std::string& title, const std::string& filter, bool save,
                                   const std::string& startPath, const std::string& defaultSuffix) {
    if (dialogsEnded_) {
        return {};
    }
    releaseHeldKeys();
    std::string chosen;
    if (chooser_) {
        chosen = chooser_(title, filter, save, startPath);
        if (save && !chosen.empty()) {
            chosen = withDefaultSuffix(chosen, defaultSuffix);
        }
    } else {
        chosen = runFileDialog(title, filter, save, startPath, defaultSuffix);
    }
    activateWindow();
    return dialogsEnded_ ? std::string() : chosen;
}

std::string QtBackend::runFileDialog(const std::string& title, const std::string& filter, bool save,
                                     const std::string& startPath,
                                     const std::string& defaultSuffix) {
    QFileDialog dialog(window_, fromLatin1(title), fromSystemName(toSystemPath(startPath)),
                       QString::fromStdString(toDialogFilter(filter)));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The dialog adds the suffix to a name without one before its own overwrite question.
    dialog.setDefaultSuffix(fromLatin1(defaultSuffix));
    while (!dialogsEnded_ && dialog.exec() == QDialog::Accepted &&
           !dialog.selectedFiles().isEmpty()) {
        // A file in the working folder is named from there: only its own name has to fit.
        const std::string picked =
            withinWorkingFolder(toSystemName(dialog.selectedFiles().constFirst()));
        if (!save || !fitsLatin1(picked)) {
            return chosenPath(picked);
        }
        // A name with another extension gets the suffix only now, so ask here what the
        // dialog could not.
        const std::string named = withDefaultSuffix(picked, defaultSuffix);
        if (named == picked || !QFileInfo::exists(fromSystemName(named)) ||
            confirmReplace(fromSystemName(named))) {
            return chosenPath(named);
        }
    }
    return {};
}

bool QtBackend::confirmReplace(const QString& path) {
    // Worded and named as the dialog's own question.
    const QString text = QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                             .arg(QFileInfo(path).fileName());
    return QMessageBox::warning(window_, window_ != nullptr ? window_->windowTitle() : QString(),
                                text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

void QtBackend::setDialogLanguage(const std::string& isoCode) {
    const std::string code = isoCode.empty() ? std::string("en") : isoCode;
    if (code == dialogLanguage_) {
        return;
    }
    dialogLanguage_ = code;
    // Deleting the old translator takes it out of the application.
    dialogTranslator_.reset();
    if (code == "en") {
        return;
    }
    // Looked up by locale, so that Portuguese finds Qt's Brazilian texts; a language Qt has
    // no file for keeps the English ones.
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLocale(QString::fromStdString(code)), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        dialogTranslator_ = std::move(translator);
    }
}

void QtBackend::endDialogs() {
    dialogsEnded_ = true;
    // Each open dialog's own loop ends once the handler that called this returns; the code
    // that opened it then sees a cancelled dialog.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog != nullptr && dialog->isVisible()) {
            dialog->reject();
        }
    }
}

void QtBackend::pump() {
    takeInMessages(QEventLoop::AllEvents);
}

bool QtBackend::waitForMessages(int ms) {
    // Sleeps in the system's event wait, so input wakes the program at once and nothing
    // spins between frames.
    wake_->start(ms);
    takeInMessages(QEventLoop::WaitForMoreEvents);
    wake_->stop();
    return true;
}

void QtBackend::takeInMessages(QEventLoop::ProcessEventsFlags flags) {
    QCoreApplication::processEvents(flags);
    if (!pendingReleases_.empty()) {
        // The press of a repeat may come in the next read after its release: one more look
        // before the release is passed on.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    flushReleases();
}

bool QtBackend::canvasExposed() const {
    const QWindow* handle = window_ != nullptr ? window_->windowHandle() : nullptr;
    return handle != nullptr && handle->isExposed();
}

bool QtBackend::ownsWidget(QObject* object) const {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr && window_ != nullptr && widget->window() == window_;
}

bool QtBackend::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Quit && watched == app_.get()) {
        // The session's end, or any other order to quit: the program ends as on a signal.
        // The game runs no exec() loop whose end would say aboutToQuit.
        platform_->requestTermination();
        return true;
    }
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && ownsWidget(watched) &&
        QApplication::activePopupWidget() == nullptr &&
        QApplication::activeModalWidget() == nullptr) {
        return handleKey(event);
    }
    return QObject::eventFilter(watched, event);
}

int QtBackend::virtualKeyOf(const QKeyEvent& event) const {
    // Scan codes keep press and release of one key equal (Shift+1 is not "!" then "1");
    // letters and digits follow the layout's keycaps.
    return platform::virtualKeyOf(event.nativeScanCode(), event.key());
}

bool QtBackend::handleKey(QEvent* event) {
    const auto& keyEvent = static_cast<const QKeyEvent&>(*event);
    const int key = virtualKeyOf(keyEvent);
    if (key == 0) {
        return false;
    }
    // The program repeats keys itself.
    if (keyEvent.isAutoRepeat()) {
        return true;
    }
    const int modifiers = modifierMask(keyEvent.modifiers());
    const unsigned long timestamp = keyEvent.timestamp();
    if (event->type() == QEvent::KeyPress) {
        const auto pending = std::find_if(
            pendingReleases_.begin(), pendingReleases_.end(),
            [&](const PendingRelease& r) { return r.key == key && r.timestamp == timestamp; });
        if (pending != pendingReleases_.end()) {
            // A release and press with one time stamp is a repeat in disguise.
            pendingReleases_.erase(pending);
            heldKeys_.insert(key);
            return true;
        }
        if (platform_->keyDown(key, modifiers)) {
            return true;
        }
        heldKeys_.insert(key);
        const QString text = keyEvent.text();
        if (text.size() == 1) {
            const int code = text.at(0).unicode();
            if (code >= 32 && code <= 255 && code != 127) {
                platform_->character(code, modifiers);
            }
        }
        return true;
    }
    // Key-ups of keys that went down as hot keys, or before a menu opened, are dropped.
    if (heldKeys_.erase(key) == 0) {
        return true;
    }
    pendingReleases_.push_back({key, modifiers, timestamp});
    return true;
}

void QtBackend::flushReleases() {
    for (const PendingRelease& release : pendingReleases_) {
        platform_->keyUp(release.key, release.modifiers);
    }
    pendingReleases_.clear();
}

void QtBackend::releaseHeldKeys() {
    flushReleases();
    for (const int key : heldKeys_) {
        platform_->keyUp(key, 0);
    }
    heldKeys_.clear();
}

} // namespace platform
