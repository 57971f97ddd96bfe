// Qt's Wayland client kept to shared-memory windows.
#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

// Before the application object: the game draws every pixel itself, so where the compositor
// draws the window's frame, Qt's Wayland client takes no buffer integration and loads no
// EGL, Mesa or LLVM, unless the player names one in QT_WAYLAND_CLIENT_BUFFER_INTEGRATION.
// Qt's notice that it has none is then kept from the terminal. Qt 6.4 draws its own title
// bar only with an integration, so where the compositor draws none (GNOME, Weston) the
// integration stays and the window keeps its title bar.
void keepWaylandToSharedMemory(bool compositorDrawsFrames);

// Whether a message is that notice.
bool isNoIntegrationNotice(QtMsgType type, const char* category, const QString& message);

} // namespace platform
