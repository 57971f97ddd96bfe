// The Qt front end without a display: window shape, client area, menu mirror, key mapping.
#include "platform/key_codes.h"
#include "platform/platform.h"
#include "platform/qt/file_filter.h"
#include "platform/qt/key_map.h"
#include "platform/qt/qt_backend.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <Qt>
#include <csignal>
#include <cstdlib>
#include <optional>

namespace platform {
namespace {

// Drives a QtBackend owned by a real Platform, with no display. The tests act on the backend
// directly through qt, or send Qt events and signals to it, and then read the outcome back from
// platform as queued events, a dropped path or the termination flag. Dialogs block until they are
// answered, so tests that open one first set a timer that fires inside the dialog's own event
// loop. The KeyMap and FileFilter tests need no window and call plain functions with tables of
// cases.
class QtBackendTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Qt picks its platform plugin when the application object is created, so this has to be
        // set before the first fixture is constructed. The last argument overwrites a value
        // inherited from the shell.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // An inherited scale factor would change the pixel sizes that the tests compare exactly.
        unsetenv("QT_SCALE_FACTOR");
    }

    QtBackendTest() {
        auto backend = std::make_unique<QtBackend>(argc_, argv_);
        // The plain pointer is taken before the move, since backend is empty afterwards.
        qt = backend.get();
        platform = std::make_unique<Platform>(std::move(backend), std::make_unique<TestClock>());
    }

    // QApplication refers to argc and argv for as long as it lives, so they are static and not
    // locals of the constructor. The name is a writable array because argv holds plain char
    // pointers, and the list ends in a null pointer as it does for main.
    static inline int argc_ = 1;
    static inline char name_[] = "quonstravel";
    static inline char* argv_[] = {name_, nullptr};
    QtBackend* qt = nullptr;
    // Owns the backend that qt points to, so qt must not be used once this is reset.
    std::unique_ptr<Platform> platform;
};

TEST_F(QtBackendTest, HiddenWindowHasItsMenuBarRoomBeforeTheMenusExist) {
    qt->createWindow("Quon", {0, 0, 800, 600}, kStyleTitleBar | kStyleMenuBar | kStyleHidden);
    EXPECT_FALSE(qt->windowVisible());
    const Size client = qt->clientSize();
    EXPECT_EQ(client.width, 800);
    EXPECT_LT(client.height, 600);
    // The menu bar takes its room out of the 600 rows of the frame although no menu has been set
    // yet: more than 0 and fewer than 60 rows.
    EXPECT_GT(client.height, 540);

    // Growing the frame by the difference gives the wanted client area.
    qt->setWindowShape({100, 50, 800, 600 + (600 - client.height)});
    // With a bar of 22 rows, for example, the client height was 578, so the frame is set to 622
    // and 600 rows remain for the client.
    EXPECT_EQ(qt->clientSize().width, 800);
    EXPECT_EQ(qt->clientSize().height, 600);

    MenuModel menu;
    // The value returned for the popup is passed as the parent of the two entries below; the popup
    // itself has -1, for no parent.
    const int game = menu.add({true, "&Spiel", 50, -1});
    menu.add({false, "&Neues Spiel starten", 1, game, false, false, false, kKeyF1, 0});
    menu.add({false, "Sou&nd", 18, game, true, true, false, 'N', kModControl});
    qt->refreshMenu(menu);
    // Filling the menu must not shift the client area, because the room for the bar was already
    // set aside.
    EXPECT_EQ(qt->clientSize().height, 600);

    qt->showWindow();
    EXPECT_TRUE(qt->windowVisible());
}

TEST_F(QtBackendTest, ASaveRequesterSettlesOnTheNameWithItsDefaultSuffix) {
    std::string answer;
    // Takes the place of the file dialog. It captures answer by reference, so each case below sets
    // what the user typed by assigning to it.
    qt->setFileChooser([&answer](const std::string&, const std::string&, bool, const std::string&) {
        return answer;
    });
    struct Case {
        std::string typed;
        bool save;
        std::string suffix;
        std::string chosen;
    };
    // The suffix is added only when saving, when one is given and when the name is not empty. A
    // name that already ends in it is kept whatever its case, as with Mine.LvL, while another
    // extension stays and gets the suffix after it: Mine.txt becomes Mine.txt.lvl. A dot in the
    // folder part, as in old.lvl, does not count as the name's extension.
    for (const Case& c :
         {Case{"levels\\Default", true, "lvl", "levels\\Default.lvl"},
          Case{"levels\\Mine.LvL", true, "lvl", "levels\\Mine.LvL"},
          Case{"levels\\Mine.txt", true, "lvl", "levels\\Mine.txt.lvl"},
          Case{"old.lvl\\Mine", true, "lvl", "old.lvl\\Mine.lvl"},
          Case{"levels\\Default", true, "", "levels\\Default"},
          Case{"levels\\Default", false, "lvl", "levels\\Default"}, Case{"", true, "lvl", ""}}) {
        SCOPED_TRACE(c.typed);
        answer = c.typed;
        EXPECT_EQ(qt->requestFile("Save", "lvl", c.save, "levels\\", c.suffix), c.chosen);
    }
}

// A drop carries the first local file, by its system path; other items are not taken.
TEST_F(QtBackendTest, ADroppedFileReachesTheProgramByItsSystemPath) {
    qt->createWindow("Quon", {0, 0, 800, 600}, kStyleTitleBar | kStyleMenuBar);
    QWidget* window = QApplication::topLevelWidgets().value(0);
    ASSERT_NE(window, nullptr);
    struct Case {
        QList<QUrl> urls;
        bool taken;
        std::string path;
    };
    // In the second case the web address is skipped and the first of the two local files wins. Its
    // path arrives as UTF-8 with the space and the umlaut intact, not in URL escapes.
    for (const Case& c :
         {Case{{QUrl("https://example.org/Set.lvl")}, false, ""},
          Case{{QUrl("https://example.org/a.pod"), QUrl::fromLocalFile("/tmp/Ä b/Set.lvl"),
                QUrl::fromLocalFile("/tmp/Other.lvl")},
               true,
               "/tmp/\xc3\x84 b/Set.lvl"}}) {
        SCOPED_TRACE(c.path);
        QMimeData data;
        data.setUrls(c.urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window, &enter);
        EXPECT_EQ(enter.isAccepted(), c.taken);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window, &drop);
        std::optional<Event> event;
        // Passes over events of other kinds. The loop ends either with the drop in event or with
        // event empty because the queue has run out, which is what has_value tells apart below.
        while ((event = platform->nextEvent()) && event->kind != kEventFileDrop) {
        }
        EXPECT_EQ(event.has_value(), c.taken);
        EXPECT_EQ(platform->takeDroppedFile().value_or(""), c.path);
        // Taking the path also clears it, so one drop is handed over once.
        EXPECT_FALSE(platform->takeDroppedFile().has_value());
    }
}

// A termination signal while a box waits for an answer: the box closes as if cancelled, the
// window close is posted, and no box or requester shows from then on.
TEST_F(QtBackendTest, ASignalClosesAnOpenBoxAsCancelledAndEveryLaterOne) {
    qt->createWindow("Quon", {0, 0, 800, 600}, kStyleTitleBar | kStyleMenuBar);
    // Rejecting a box from the guard gives the same answer as a cancel by the signal, so the
    // returned answer alone proves nothing; this flag tells the two apart.
    bool gaveUp = false;
    // Should the signal not close them, boxes are closed here so that the test ends.
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&gaveUp] {
        gaveUp = true;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
                dialog->reject();
            }
        }
    });
    guard.start(10000);
    // Has to be set up before messageBox, which does not return until the box is answered. The
    // timer runs in the box's event loop, when the box is already open.
    QTimer::singleShot(50, [] { std::raise(SIGTERM); });
    EXPECT_EQ(
        qt->messageBox("Quon", "Fill?", MessageButtons::YesNoCancel, MessageIcon::Information),
        kAnswerCancel);
    EXPECT_FALSE(gaveUp);
    EXPECT_TRUE(platform->terminationRequested());
    std::optional<Event> event;
    while ((event = platform->nextEvent()) && event->kind != kEventWindowClose) {
    }
    EXPECT_TRUE(event.has_value());

    struct Case {
        MessageButtons buttons;
        int answer;
    };
    // A cancelled box answers 0 for Ok and OkCancel, but kAnswerCancel where No is a choice of its
    // own. The guard is still running, so a box that did open would set gaveUp.
    for (const Case c : {Case{MessageButtons::Ok, 0}, Case{MessageButtons::OkCancel, 0},
                         Case{MessageButtons::YesNoCancel, kAnswerCancel}}) {
        EXPECT_EQ(qt->messageBox("Quon", "Again?", c.buttons, MessageIcon::Warning), c.answer);
    }
    bool asked = false;
    qt->setFileChooser([&asked](const std::string&, const std::string&, bool, const std::string&) {
        asked = true;
        return std::string("levels\\Mine.lvl");
    });
    // The chooser would have named a file, so the empty result together with asked still false
    // shows that the request ends before the chooser is called.
    EXPECT_EQ(qt->requestFile("Save", "lvl", true, "levels\\", "lvl"), "");
    EXPECT_FALSE(asked);
    EXPECT_FALSE(gaveUp);
}

// The session manager's order to quit reaches the application as a Quit event: it ends an
// open box and the game as a signal does.
TEST_F(QtBackendTest, TheSessionsQuitClosesAnOpenBoxAsASignalDoes) {
    qt->createWindow("Quon", {0, 0, 800, 600}, kStyleTitleBar | kStyleMenuBar);
    bool gaveUp = false;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&gaveUp] {
        gaveUp = true;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
                dialog->reject();
            }
        }
    });
    guard.start(10000);
    QTimer::singleShot(50, [] {
        QEvent quit(QEvent::Quit);
        // sendEvent delivers before it returns and does not take ownership, so the event can live
        // on the stack.
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    });
    EXPECT_EQ(qt->messageBox("Quon", "Fill?", MessageButtons::OkCancel, MessageIcon::Information),
              0);
    EXPECT_FALSE(gaveUp);
    EXPECT_TRUE(platform->terminationRequested());
}

// The buttons of our question boxes and the file requester's labels are Qt's own texts: they
// follow the dialog language, each change replacing the last. Qt has none in Swedish.
TEST_F(QtBackendTest, QtsOwnDialogTextsFollowTheDialogLanguage) {
    qt->createWindow("Quon", {0, 0, 800, 600}, kStyleTitleBar | kStyleMenuBar);
    struct Case {
        const char* code;
        const char* yes;
        const char* no;
        const char* cancel;
        const char* lookIn;
    };
    // The order matters: Swedish follows German and the empty code follows Dutch, so texts left
    // over from the language before would show up where Qt's built-in English is expected.
    for (const Case& c : {Case{"fr", "&Oui", "&Non", "Annuler", "Voir dans :"},
                          Case{"de", "&Ja", "&Nein", "Abbrechen", "Suchen in:"},
                          Case{"sv", "&Yes", "&No", "Cancel", "Look in:"},
                          Case{"pt", "&Sim", "&Não", "Cancelar", "Procurar em:"},
                          Case{"es", "&Sí", "&No", "Cancelar", "Ver en:"},
                          Case{"en", "&Yes", "&No", "Cancel", "Look in:"},
                          Case{"it", "&Sì", "&No", "Annulla", "Cerca in:"},
                          Case{"nl", "&Ja", "&Nee", "Annuleren", "Zoeken in:"},
                          Case{"", "&Yes", "&No", "Cancel", "Look in:"}}) {
        SCOPED_TRACE(c.code);
        qt->setDialogLanguage(c.code);
        QStringList buttons;
        // messageBox blocks, so the button texts are read from inside its event loop, where the
        // box is the active modal widget.
        QTimer::singleShot(0, [&buttons] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            for (const QMessageBox::StandardButton button :
                 {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
                buttons << box->button(button)->text();
            }
            // Lets messageBox return, with the cancel answer expected below.
            box->reject();
        });
        EXPECT_EQ(
            qt->messageBox("Quon", "Fill?", MessageButtons::YesNoCancel, MessageIcon::Information),
            kAnswerCancel);
        EXPECT_EQ(buttons, QStringList({QString::fromUtf8(c.yes), QString::fromUtf8(c.no),
                                        QString::fromUtf8(c.cancel)}));
        // Looks the label up through the installed translators, without opening a file dialog.
        EXPECT_EQ(QFileDialog::tr("Look in:"), QString::fromUtf8(c.lookIn));
    }
}

TEST(KeyMap, ScanCodesAndQtKeysGiveVirtualKeys) {
    struct Case {
        unsigned scanCode;
        int key;
    };
    // The scan codes are X11 key codes, which count by position on the keyboard and lie 8 above
    // the Linux kernel's codes: Escape is 1 there and 9 here.
    for (const Case c :
         {Case{9, kKeyEscape}, Case{10, '1'}, Case{38, 'A'}, Case{53, 'X'}, Case{67, kKeyF1},
          Case{96, kKeyF1 + 11}, Case{113, kKeyLeft}, Case{111, kKeyUp}, Case{114, kKeyRight},
          Case{116, kKeyDown}, Case{50, kKeyShift}, Case{37, kKeyControl}, Case{64, kKeyAlt},
          Case{127, kKeyPause}, Case{65, kKeySpace}, Case{36, kKeyEnter}}) {
        EXPECT_EQ(virtualKeyFromScanCode(c.scanCode), c.key) << c.scanCode;
    }
    // 0 means that no virtual key belongs to the code. The same holds below for Qt::Key_Exclam, a
    // character that does not say which key was pressed.
    EXPECT_EQ(virtualKeyFromScanCode(255), 0);
    EXPECT_EQ(virtualKeyFromQtKey(Qt::Key_Z), 'Z');
    EXPECT_EQ(virtualKeyFromQtKey(Qt::Key_F12), kKeyF1 + 11);
    EXPECT_EQ(virtualKeyFromQtKey(Qt::Key_Down), kKeyDown);
    EXPECT_EQ(virtualKeyFromQtKey(Qt::Key_Exclam), 0);
}

// Key events as Qt delivers them: the X11 key code of the key's position and the Qt key of
// the active layout.
TEST(KeyMap, LettersAndDigitsFollowTheLayoutAndTheKeypadFollowsNumLock) {
    struct Case {
        const char* name;
        unsigned scanCode;
        int qtKey;
        int key;
    };
    // A Latin letter or a digit from the layout wins over the position: code 24 with Key_A gives
    // A. Otherwise the position decides, so code 10 gives 1 whether Qt reports an exclamation mark
    // or an ampersand. The keypad has to be told apart before the digit rule, or code 83 with
    // Key_4 would give the plain 4 instead of kKeyNumpad0 + 4. With NumLock off the same code
    // follows the Qt key to kKeyLeft. Without a scan code only the Qt key is left to go by.
    for (const Case& c : {
             Case{"US A", 38, Qt::Key_A, 'A'},
             Case{"AZERTY A where US has Q", 24, Qt::Key_A, 'A'},
             Case{"AZERTY Q where US has A", 38, Qt::Key_Q, 'Q'},
             Case{"QWERTZ Z where US has Y", 29, Qt::Key_Z, 'Z'},
             Case{"QWERTZ Y where US has Z", 52, Qt::Key_Y, 'Y'},
             Case{"Cyrillic falls back to the US position", 38, 0x6c4, 'A'},
             Case{"US Shift + 1", 10, Qt::Key_Exclam, '1'},
             Case{"AZERTY unshifted 1", 10, Qt::Key_Ampersand, '1'},
             Case{"AZERTY shifted 1", 10, Qt::Key_1, '1'},
             Case{"German umlaut key by position", 34, Qt::Key_Udiaeresis, kKeyOpenBracket},
             Case{"keypad 4, NumLock on", 83, Qt::Key_4, kKeyNumpad0 + 4},
             Case{"keypad 4, NumLock off", 83, Qt::Key_Left, kKeyLeft},
             Case{"keypad 7, NumLock off", 79, Qt::Key_Home, kKeyHome},
             Case{"keypad 9, NumLock off", 81, Qt::Key_PageUp, kKeyPageUp},
             Case{"keypad 3, NumLock off", 89, Qt::Key_PageDown, kKeyPageDown},
             Case{"keypad 1, NumLock off", 87, Qt::Key_End, kKeyEnd},
             Case{"keypad 0, NumLock off", 90, Qt::Key_Insert, kKeyInsert},
             Case{"keypad 0, NumLock on", 90, Qt::Key_0, kKeyNumpad0},
             Case{"keypad decimal, NumLock off", 91, Qt::Key_Delete, kKeyDelete},
             Case{"keypad decimal, NumLock on", 91, Qt::Key_Period, kKeyDecimal},
             Case{"keypad decimal comma, NumLock on", 91, Qt::Key_Comma, kKeyDecimal},
             Case{"keypad 5, NumLock off", 84, Qt::Key_Clear, 0},
             Case{"arrow key by position", 113, Qt::Key_Left, kKeyLeft},
             Case{"no scan code", 0, Qt::Key_F5, kKeyF1 + 4},
         }) {
        EXPECT_EQ(virtualKeyOf(c.scanCode, c.qtKey), c.key) << c.name;
    }
}

// A list without a colon gets the label Files, and its commas become spaces between patterns. With
// labels, a semicolon separates the groups and turns into the double semicolon that Qt expects. A
// lone star stays a star instead of becoming a pattern with a dot, which would miss files without
// an extension, and an empty list also admits every file.
TEST(FileFilter, ExtensionListsAndDescribedGroups) {
    EXPECT_EQ(toDialogFilter("lvl"), "Files (*.lvl)");
    EXPECT_EQ(toDialogFilter("lvl,txt"), "Files (*.lvl *.txt)");
    EXPECT_EQ(toDialogFilter("Level:lvl;Alle Dateien:*"), "Level (*.lvl);;Alle Dateien (*)");
    EXPECT_EQ(toDialogFilter(""), "Files (*)");
}

} // namespace
} // namespace platform
