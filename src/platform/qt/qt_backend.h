// The Qt front end: one window with a menu bar and the canvas, dialogs, the event pump.
#pragma once

#include "platform/backend.h"

#include <QEventLoop>
#include <QObject>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QAction;
class QKeyEvent;
class QApplication;
class QMenu;
class QTimer;
class QTranslator;

namespace platform {

class CanvasWidget;
class MainWindow;
class TerminationSignals;

class QtBackend final : public QObject, public Backend {
  public:
    using FileChooser =
        std::function<std::string(const std::string& title, const std::string& filter, bool save,
                                  const std::string& startPath)>;

    QtBackend(int& argc, char** argv);
    ~QtBackend() override;

    void attach(Platform& platform) override;
    Size desktopSize() const override;
    void createWindow(const std::string& title, const Shape& shape, int style) override;
    void setWindowShape(const Shape& shape) override;
    Shape windowShape() const override;
    Size clientSize() const override;
    void showWindow() override;
    bool windowVisible() const override;
    bool windowActive() const override;
    void activateWindow() override;
    void setFullScreen(bool on) override;
    bool fullScreen() const override;
    void setCanvasZoom(int zoom) override;
    void refreshMenu(const MenuModel& menu) override;
    void present(const Image& backBuffer, const std::vector<PixelRect>& changed) override;
    bool drawInPlace(const DrawInPlace& draw, const std::vector<PixelRect>& changed) override;
    int messageBox(const std::string& caption, const std::string& text, MessageButtons buttons,
                   MessageIcon icon) override;
    std::string requestFile(const std::string& title, const std::string& filter, bool save,
                            const std::string& startPath,
                            const std::string& defaultSuffix) override;
    void setDialogLanguage(const std::string& isoCode) override;
    void endDialogs() override;
    void pump() override;
    bool waitForMessages(int ms) override;
    bool canWaitForMessages() const override { return true; }
    bool canvasExposed() const override;

    // Replaces the file dialog (tests drive this instead of a real dialog); what it answers
    // for a save still gets the default suffix.
    void setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct PendingRelease {
        int key;
        int modifiers;
        unsigned long timestamp;
    };

    bool handleKey(QEvent* event);
    int virtualKeyOf(const QKeyEvent& event) const;
    void releaseHeldKeys();
    void flushReleases();
    // Takes in what the system has for us, as the pump and the wait both do.
    void takeInMessages(QEventLoop::ProcessEventsFlags flags);
    void rebuildMenu(const MenuModel& menu);
    void syncMenu(const MenuModel& menu);
    bool ownsWidget(QObject* object) const;
    std::string runFileDialog(const std::string& title, const std::string& filter, bool save,
                              const std::string& startPath, const std::string& defaultSuffix);
    // Asks whether the file chosen may be replaced, as the dialog asks for its own names.
    bool confirmReplace(const QString& path);

    std::unique_ptr<QApplication> app_;
    // Qt's own texts in the dialog language; none for English or a language Qt lacks.
    std::unique_ptr<QTranslator> dialogTranslator_;
    std::string dialogLanguage_ = "en";
    std::unique_ptr<TerminationSignals> terminationSignals_;
    // Ends a wait for messages when the next timer tick of ours is due.
    QTimer* wake_ = nullptr;
    MainWindow* window_ = nullptr;
    CanvasWidget* canvas_ = nullptr;
    std::vector<QAction*> actions_;
    std::vector<QMenu*> menus_;
    int builtEntries_ = -1;
    std::set<int> heldKeys_;
    std::vector<PendingRelease> pendingReleases_;
    FileChooser chooser_;
    // Set once the dialogs were ended: every later one answers cancelled unseen.
    bool dialogsEnded_ = false;
};

} // namespace platform
